// The isometric renderer on the hall of RenderScene.h (one sector of 20 x 20
// cells on 4 levels):
//
// - a frame of the camera's sector with 50 actors moving and 8 lights: the
//   map draw stack's step (the actors' shadows cast again, the stale walls
//   redrawn, the actors of every layer re-sorted) and the sector's layers
//   drawn headless into a 640 x 480 picture, as a share of the 15.4 ms frame;
//   and the same frame with the actors standing still (only re-sorted);
// - the depth sort of a layer of 200 actors after a step of movement,
//   against std::stable_sort of the same actors by the same key read the
//   same way, side by side, with the allocations of a sort;
// - casting the lights on the walls again after a light moved, per 100
//   walls, as a share of the frame;
// - the build-time order of the sector's canvases (pairwise tests, graph,
//   topological sort, positions) against the same pairwise tests called
//   directly on the walls and subsectors, side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "CountingNew.h"
#include "RenderScene.h"
#include "SideBySide.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/SortableCanvas.h"
#include "game/render/stack/ActorRecord.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace {

using game::render::MapDrawStack;
using game::render::SortableCanvas;
using render_bench::Scene;

constexpr double FRAME_MS = 15.4;

template <class F> double secondsOf(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

/// The scene's sector was built; the benchmark is skipped with an error if not.
bool built(const Scene& s, benchmark::State& state) {
    if (!s.sector) state.SkipWithError("the hall did not build");
    return s.sector != nullptr;
}

/// One step of movement: every actor a pixel or two in some direction.
void step(Scene& s, std::mt19937& random) {
    for (const auto& r : s.records) {
        r->gx += double(int(random() % 5) - 2);
        r->gy += double(int(random() % 5) - 2);
        r->sx = r->gx - r->gy + 640, r->sy = (r->gx + r->gy) / 2 - 40;
    }
}

void BM_Frame20x20x4(benchmark::State& state) {
    const bool moving = state.range(0) == 1;
    Scene s;
    if (!built(s, state)) return;
    s.addLights(8);
    s.load();
    s.addActors(50);
    platform::BitmapData screen(640, 480, true, 0xFF000000u);
    const platform::Matrix at(1, 0, 0, 1, -320, -40);
    std::mt19937 random(5);
    double update = 0, draw = 0;
    for (auto _ : state) {
        step(s, random);
        s.stack->sortActorsFlag();
        if (moving) s.stack->castActorShadowsFlag();
        update += secondsOf([] { MapDrawStack::update(); });
        draw += secondsOf([&] {
            screen.fillRect(platform::Rectangle(0, 0, 640, 480), 0xFF000000u);
            for (const auto& layer : s.stack->layers) screen.draw(*layer, &at);
        });
    }
    const double n = double(state.iterations());
    state.counters["update_ms"] = update * 1e3 / n;
    state.counters["draw_ms"] = draw * 1e3 / n;
    state.counters["frame_share"] = (update + draw) * 1e3 / n / FRAME_MS;
    state.counters["walls"] = double(s.sector->renderer->visible().size());
    state.counters["layers"] = double(s.stack->layers.size());
}
BENCHMARK(BM_Frame20x20x4)->Arg(1)->Arg(0)->ArgName("moving")->Unit(benchmark::kMillisecond);

void BM_ActorResort200VsStableSort(benchmark::State& state) {
    Scene s;
    if (!built(s, state)) return;
    s.load();
    // All 200 on one layer, spread over a 640 x 480 screen.
    auto layer = game::render::LayerDrawStack::create(nullptr);
    std::mt19937 random(11);
    s.addActors(200);
    for (std::size_t i = 0; i < s.actors.size(); ++i) {
        s.records[i]->sx = double(random() % 620), s.records[i]->sy = double(random() % 440);
        s.actors[i]->drawBottom = random() % 10 == 0;
        layer->addActor(s.wrappers[i]);
    }
    const auto jitter = [&] {
        for (const auto& r : s.records) {
            r->sx += double(int(random() % 3) - 1), r->sy += double(int(random() % 3) - 1);
            r->gx += double(int(random() % 3) - 1);
        }
    };
    // The plain sort: each actor's record read once, then std::stable_sort
    // by the rule's key (drawn at the bottom first, then x + y + z).
    struct Key {
        bool bottom;
        double sum;
        std::size_t index;
    };
    std::vector<Key> keys(s.actors.size());
    const auto plain = [&] {
        for (std::size_t i = 0; i < s.actors.size(); ++i) {
            game::render::stack::ActorRecord r;
            game::render::stack::readRecord(*s.actors[i], r);
            keys[i] = {s.actors[i]->drawBottom, r.gridSum(), i};
        }
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            return a.bottom != b.bottom ? a.bottom : a.sum < b.sum;
        });
        benchmark::DoNotOptimize(keys.data());
    };
    layer->sortActorsByStack();  // the working lists grown once
    double allocations = 0;
    for (auto _ : state) {
        jitter();
        const auto r = bench::sideBySide<bench::ThreadCpuClock>([&] { layer->sortActorsByStack(); }, plain);
        bench::report(state, r, "vs_stable_sort");
        allocations = bench::allocationsPer(20, [&] { layer->sortActorsByStack(); });
    }
    state.counters["allocations_per_sort"] = allocations;
}
BENCHMARK(BM_ActorResort200VsStableSort)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RecastLightsAfterALightMoves(benchmark::State& state) {
    Scene s;
    if (!built(s, state)) return;
    s.addLights(8);
    s.load();
    std::size_t walls = 0;
    for (const auto& w : s.sector->walls) walls += w && w->visible && !w->no_redraw;
    double seconds = 0;
    for (auto _ : state) {
        s.lights[0]->x += 1;
        seconds += secondsOf([&] { s.sector->reCastShadows(); });
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    state.counters["ms"] = ms;
    state.counters["lit_walls"] = double(walls);
    state.counters["ms_per_100_walls"] = ms * 100 / double(walls);
    state.counters["frame_share"] = ms / FRAME_MS;
}
BENCHMARK(BM_RecastLightsAfterALightMoves)->Unit(benchmark::kMillisecond);

void BM_BuildOrderVsPairwiseTests(benchmark::State& state) {
    Scene s(render_bench::Layout::Crowded);
    if (!built(s, state)) return;
    auto r = s.sector->renderer;
    const auto& canvases = *r->canvases;
    // The pairwise tests called directly on the walls and subsectors, every
    // ordered pair, as the build pairs them.
    std::vector<std::shared_ptr<game::world::Wall>> walls;
    std::vector<std::shared_ptr<game::world::Subsector>> subs;
    for (const auto& c : canvases) {
        walls.push_back(c->wall.lock());
        subs.push_back(c->subs.lock());
    }
    const auto direct = [&] {
        std::int64_t sum = 0;
        const std::size_t n = canvases.size();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if (i == j) continue;
                const auto &wa = walls[i], &wb = walls[j];
                if (wa && wb) sum += SortableCanvas::wallProximityTest(*wa, *wb);
                else if (!wa && !wb) sum += SortableCanvas::subsProximityTest(*subs[i], *subs[j]);
                else if (wa) sum -= SortableCanvas::wallSubsProximityTest(*wa, *subs[j]);
                else sum += SortableCanvas::wallSubsProximityTest(*wb, *subs[i]);
            }
        benchmark::DoNotOptimize(sum);
    };
    const auto build = [&] {
        r->sortWallsByDependencyGraph();
        r->setLayers();
    };
    for (auto _ : state) {
        const auto result = bench::sideBySide<bench::ThreadCpuClock>(build, direct, 5, 0.05);
        bench::report(state, result, "vs_pairwise_tests");
    }
    state.counters["canvases"] = double(canvases.size());
    state.counters["walls"] = double(r->visible().size());
}
BENCHMARK(BM_BuildOrderVsPairwiseTests)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
