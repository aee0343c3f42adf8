// Mouse motion over an editor screen of shown interface elements, where each
// hover change draws the two buttons whose state changed again: the cost of
// one hover change among 300 shown elements beside the same among 30 (the
// count should not show), beside the two redraws alone, and a motion that
// changes nothing beside a plain scan of the same boxes. Timed interleaved
// (bench/SideBySide.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"

namespace {

using com::corvex::Engine;
using com::corvex::Input;
using game::ui::InterfaceElement;
using IM = game::ui::InterfaceManager;

constexpr int kCols = 20, kW = 24, kH = 16;

/// An engine with a HUD on a 480 by 432 screen, and `count` shown buttons
/// of 24 by 16 pixels in rows of 20 (an editor's tile palette and tools).
struct Screen {
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::vector<std::shared_ptr<InterfaceElement>> buttons;

    explicit Screen(int count) {
        IM::resetStatics();
        Engine::engine = engine;
        com::corvex::behavior::Script::engine = engine;
        Engine::SCALE = 1;
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
        engine->hudLayer =
            std::make_shared<com::corvex::models::scene::Layer>(-1, "hud", 0, 1, 1, 1, std::nullopt, nullptr);
        IM::mouseEnabled = true;
        for (int i = 0; i < count; ++i) {
            const std::string name = "B" + std::to_string(i);
            auto b = IM::createInterfaceElementWithName((i % kCols) * kW, (i / kCols) * kH, name, -1, 0);
            b->width = kW;
            b->height = kH;
            IM::setClick(name, true);
            b->draw_mouseover = true;
            IM::renderElement(name);
            IM::showElement(name, false);
            buttons.push_back(b);
        }
    }
    ~Screen() {
        IM::resetStatics();
        Engine::engine = nullptr;
        com::corvex::behavior::Script::engine = nullptr;
    }
    /// The pointer inside button i, (dx, dy) from its corner.
    static void pointAt(int i, int dx = 4, int dy = 4) {
        Input::mouseX = (i % kCols) * kW + dx + 1;
        Input::mouseY = (i / kCols) * kH + dy + 1;
    }
};

/// One motion of the pointer to the other of two neighbouring buttons: one
/// loses its highlight, the other gains it.
struct HoverToggle {
    int a, b;
    bool onA = false;
    void operator()() {
        onA = !onA;
        Screen::pointAt(onA ? a : b);
        IM::processMouseMotion();
    }
};

void BM_HoverChangeAmong300Shown(benchmark::State& state) {
    bench::SideBySide s;
    for (auto _ : state) {
        Screen many(300);
        HoverToggle mine{150, 151};
        // The same change on a screen of 30: built second, it is the one the
        // manager holds; the first screen's buttons are put back for each
        // block.
        std::vector<std::shared_ptr<InterfaceElement>> shownMany(many.buttons.begin(), many.buttons.end());
        std::vector<std::shared_ptr<InterfaceElement>> shownFew(many.buttons.begin() + 140,
                                                                many.buttons.begin() + 170);
        HoverToggle few{150, 151};
        s = bench::sideBySide(
            [&] {
                if (IM::activeElements().size() != shownMany.size()) IM::set_activeInterfaceElements(shownMany);
                mine();
            },
            [&] {
                if (IM::activeElements().size() != shownFew.size()) IM::set_activeInterfaceElements(shownFew);
                few();
            });
    }
    bench::report(state, s, "vs_30_shown");
}
BENCHMARK(BM_HoverChangeAmong300Shown)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_HoverChangeBesideItsTwoRedraws(benchmark::State& state) {
    bench::SideBySide s;
    for (auto _ : state) {
        Screen screen(300);
        HoverToggle mine{150, 151};
        auto a = screen.buttons[150], b = screen.buttons[151];
        bool flip = false;
        s = bench::sideBySide(mine, [&] {
            flip = !flip;
            a->mouse_is_over = flip;
            a->render();
            a->show();
            b->mouse_is_over = !flip;
            b->render();
            b->show();
        });
    }
    bench::report(state, s, "vs_two_redraws");
}
BENCHMARK(BM_HoverChangeBesideItsTwoRedraws)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_MotionWithoutChangeAmong300Shown(benchmark::State& state) {
    bench::SideBySide s;
    for (auto _ : state) {
        Screen screen(300);
        Screen::pointAt(150);
        IM::processMouseMotion();
        bool flip = false;
        // The plain scan: the same boxes, edges included, last one wins.
        std::vector<std::shared_ptr<InterfaceElement>> boxes = screen.buttons;
        int found = -1;
        s = bench::sideBySide(
            [&] {
                flip = !flip;
                Screen::pointAt(150, flip ? 3 : 5, 4);
                IM::processMouseMotion();
            },
            [&] {
                flip = !flip;
                const double x = (150 % kCols) * kW + (flip ? 4 : 6), y = (150 / kCols) * kH + 5;
                found = -1;
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    const auto& e = *boxes[i];
                    if (e.sx <= x && x <= e.sx + e.width && e.sy <= y && y <= e.sy + e.height)
                        found = static_cast<int>(i);
                }
                benchmark::DoNotOptimize(found);
            });
    }
    bench::report(state, s, "vs_plain_scan");
}
BENCHMARK(BM_MotionWithoutChangeAmong300Shown)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
