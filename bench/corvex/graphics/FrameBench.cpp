// One frame of the game's 480 x 432 stage: four tile layers of 32 x 32 tiles,
// 100 animated sprites and 20 labels, composited in software and presented
// through the headless window, as the engine does every frame. The time per
// frame is reported beside the frame budget of the game's 65 frames per
// second ("vs_budget": milliseconds per frame over 15.4), with the shares of
// the update, the software composite (and within it the tile layers, the
// sprites and the labels) and the presentation measured in the same run.
#include <chrono>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/graphics/fonts/TextAlign.h"
#include "com/corvex/models/actor/Animation.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Tilemap.h"
#include "platform/display/Tileset.h"
#include "platform/window/Backend.h"

using namespace com::corvex;

namespace {

// At 65 frames per second this is about 15.38 ms. It is both the time step fed to each animation
// and the divisor of the "vs_budget" counter.
constexpr double frameBudgetMs = 1000.0 / 65.0;
// 480 / 32 gives exactly 15 columns, but 432 / 32 gives 13.5 rows, so a grid that covers the stage
// has to round up.
constexpr int stageWidth = 480, stageHeight = 432, tileSize = 32;

// The font files the tests use, beside this file in the source tree; the
// built-in font when they are not there.
std::shared_ptr<graphics::fonts::BitmapFont> frameBenchFont() {
    // The source path is cut at its last "/bench/" to find the tree's root. Without that part in
    // the path the whole string is kept, the files below it do not open, and the function returns
    // nullptr.
    std::string here = __FILE__;
    std::string root = here.substr(0, here.rfind("/bench/"));
    std::string base = root + "/tests/corvex/graphics/fonts/golden/dejavu-sans-13";
    pugi::xml_document description;
    std::ifstream png(base + ".png", std::ios::binary);
    if (!description.load_file((base + ".fnt").c_str()) || !png) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    auto image = platform::decodeImage(bytes);
    if (!image) return nullptr;
    auto font = graphics::fonts::BitmapFont::create();
    // The decoded image is moved into the bitmap, so it is empty of use after this line.
    font->loadAngelCode(std::make_shared<platform::BitmapData>(std::move(*image)), description);
    return font;
}

// A tile sheet of 64 tiles; the tiles of the upper layers are half clear.
std::shared_ptr<platform::Tileset> frameBenchTiles(bool clearHalf) {
    auto sheet = std::make_shared<platform::BitmapData>(8 * tileSize, 8 * tileSize, true, 0);
    auto tiles = std::make_shared<platform::Tileset>(sheet);
    for (int t = 0; t < 64; ++t) {
        // Tiles lie eight to a row: tile 10 starts at x = 64, y = 32.
        int tx = (t % 8) * tileSize, ty = (t / 8) * tileSize;
        for (int y = 0; y < tileSize; ++y)
            for (int x = 0; x < tileSize; ++x) {
                // A checkerboard of 8 x 8 pixel squares. Adding t swaps the clear and the solid
                // squares between neighbouring tile numbers.
                bool clear = clearHalf && ((x / 8 + y / 8 + t) % 2 == 0);
                // The masks keep each sum inside its own channel: t = 63, x = 31 gives 2424, which
                // wraps to 120 for red.
                uint32_t rgb = (uint32_t(t * 37 + x * 3) & 0xFF) << 16 | (uint32_t(t * 11 + y * 5) & 0xFF) << 8 | 0x40;
                sheet->setPixel32(tx + x, ty + y, clear ? 0 : (0xFF000000u | rgb));
            }
        // Rectangles go in by ascending t, 64 in all, which is the range that the scene's "% 64"
        // tile numbers rely on.
        tiles->addRect({double(tx), double(ty), double(tileSize), double(tileSize)});
    }
    return tiles;
}

// Builds a four-frame model without any image file. The durations list and the frames list must
// both have four entries, matching the counts passed to the constructor.
std::shared_ptr<models::actor::Animation> frameBenchAnimation(int variant) {
    auto durations = std::make_shared<runtime::List>(runtime::List{100, 80, 120, 100});
    auto model = std::make_shared<models::actor::Animation>(variant, "walk", nullptr, nullptr, nullptr, true, false,
                                                            4 * 32, 32, 0.0, 0.0, durations, 4, 4, 1);
    model->frameWidth = model->frameHeight = 32;
    model->frames = std::make_shared<runtime::List>();
    for (int f = 0; f < 4; ++f) {
        // Each frame draws a solid block on a clear ground that narrows with f, 20 pixels wide in
        // frame 0 and 14 in frame 3. Red can reach 320 for variant 4, frame 3; the extra bit falls
        // into the alpha byte, which is already full, and leaves red at 64.
        auto frame = std::make_shared<platform::BitmapData>(32, 32, true, 0);
        for (int y = 4; y < 28; ++y)
            for (int x = 6 + f; x < 26 - f; ++x)
                frame->setPixel32(x, y, 0xFF000000u | uint32_t(variant * 50 + f * 40) << 16 | uint32_t(x * 8) << 8);
        model->frames->push_back(runtime::Dynamic(frame));
    }
    return model;
}

// The order of addChild calls is the stacking order: four maps, then the actors, then the HUD. The
// actors and the HUD each sit under one sprite, so that the benchmark can hide a whole group with
// one call.
struct FrameScene {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(stageWidth, stageHeight, 0x000000);
    std::vector<std::shared_ptr<graphics::BitmapAnimation>> animations;
    std::shared_ptr<graphics::fonts::Label> counter;
    std::shared_ptr<platform::Sprite> actors, hud;
    platform::BitmapData frame{stageWidth, stageHeight, false, 0};
    int frames = 0;

    FrameScene() {
        // One cell more than the whole division each way: 16 columns and 14 rows, 224 cells.
        const int across = stageWidth / tileSize + 1, down = stageHeight / tileSize + 1;
        // Layer 0 fills all 224 cells with opaque tiles. Each upper layer leaves out four cells in
        // every row of 16, which makes 168 tiles, or 728 over the four layers.
        for (int layer = 0; layer < 4; ++layer) {
            auto map = std::make_shared<platform::Tilemap>(stageWidth, stageHeight, frameBenchTiles(layer > 0));
            for (int row = 0; row < down; ++row)
                for (int column = 0; column < across; ++column)
                    if (layer == 0 || (row * 7 + column * 3 + layer) % 4 != 0)
                        map->addTile(std::make_shared<platform::Tile>((row * across + column + layer * 5) % 64,
                                                                      column * tileSize, row * tileSize));
            stage->addChild(map);
        }
        actors = std::make_shared<platform::Sprite>();
        stage->addChild(actors);
        std::vector<std::shared_ptr<models::actor::Animation>> models;
        for (int m = 0; m < 5; ++m) models.push_back(frameBenchAnimation(m));
        for (int i = 0; i < 100; ++i) {
            // An actor: a sprite holding its current animation, centred on it.
            auto actor = std::make_shared<platform::Sprite>();
            // The remainder keeps x within 24 to 455 and y within 24 to 407, so a 32 x 32 picture
            // centred there stays on the stage. Actor 10 lands at 62, 314.
            actor->setX(24 + (i * 47) % (stageWidth - 48));
            actor->setY(24 + (i * 29) % (stageHeight - 48));
            // The 100 animations share five models, 20 to each, while the starting frame varies
            // separately with i % 4.
            auto animation = std::make_shared<graphics::BitmapAnimation>(models[i % 5]);
            animation->setFrame(i % 4);
            actor->addChild(animation);
            actors->addChild(actor);
            animations.push_back(animation);
        }
        auto font = frameBenchFont();
        hud = std::make_shared<platform::Sprite>();
        stage->addChild(hud);
        for (int i = 0; i < 20; ++i) {
            auto label = std::make_shared<graphics::fonts::Label>(font);
            // The remainders mix the label settings: ten fixed widths, five outlines, five
            // shadows, and alignments 1 to 3 in turn. Outline falls on odd labels and shadow on
            // even ones, so no label has both.
            label->set_fixedWidth(i % 2 == 0);
            label->setWidth(150);
            label->set_multiLine(true);
            label->set_alignment(1 + i % 3);
            label->set_color(0xFFFFFF);
            if (i % 4 == 1) label->set_outline(true);
            if (i % 4 == 2) label->set_shadow(true);
            label->set_text("Label " + std::to_string(i) + ": a few words to wrap in the field");
            // Three columns 156 apart hold labels 150 wide, leaving gaps of 6. Label 19 is in the
            // seventh row, at x = 166, y = 368.
            label->setX(10 + (i % 3) * 156);
            label->setY(8 + (i / 3) * 60);
            hud->addChild(label);
            // Only the first label is kept as the counter; its text is the one that update()
            // replaces.
            if (!counter) counter = label;
        }
    }

    // One frame's work before the picture: the animations step, the HUD's
    // counter changes.
    void update() {
        // The step is fixed rather than measured, so the animations advance equally however slow
        // the machine is.
        for (auto& animation : animations) animation->update(frameBudgetMs);
        // The number grows with each call, so the label is never handed the text it already has.
        counter->set_text("Frame " + std::to_string(++frames));
    }
    void composite() { stage->render(frame); }
};

// Returns the mean wall time of one call in seconds. The count of runs must be above zero, as it
// is the divisor.
template <class F>
double frameBenchSeconds(F&& f, int runs) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

void BM_GameFrame(benchmark::State& state) {
    FrameScene scene;
    platform::WindowSettings settings;
    // With vsync on, a swap could wait for the display and the wait would count as work.
    settings.vsync = false;
    std::unique_ptr<platform::Window> window;
    try {
        window = platform::openWindow(settings, platform::BackendChoice::Headless).window;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto present = [&] {
        // The view points at the scene's own pixels, with rows of 480 * 4 = 1920 bytes, so the
        // frame must outlive the call.
        window->present(platform::PixelView{scene.frame.data(), stageWidth, stageHeight, stageWidth * 4});
        window->swap();
    };
    auto wholeFrame = [&] {
        scene.update();
        scene.composite();
        present();
    };
    // Ten frames run untimed first, to keep first-use costs out of the figures.
    for (int i = 0; i < 10; ++i) wholeFrame();
    for (auto _ : state) {
        wholeFrame();
        benchmark::DoNotOptimize(scene.frame.data());
    }
    const int runs = 60;
    double whole = frameBenchSeconds(wholeFrame, runs);
    // Each part is timed in a loop of its own, so the parts need not add up exactly to the whole
    // frame. The composite here redraws a scene that does not change between runs.
    double update = frameBenchSeconds([&] { scene.update(); }, runs);
    double composite = frameBenchSeconds([&] { scene.composite(); }, runs);
    double presentation = frameBenchSeconds(present, runs);
    // What the sprites and the labels add to the composite.
    scene.hud->setVisible(false);
    // The groups are hidden one after the other, labels first, and never shown again. The
    // whole-frame and full composite timings therefore have to come before this point.
    double withoutLabels = frameBenchSeconds([&] { scene.composite(); }, runs);
    scene.actors->setVisible(false);
    double tilesOnly = frameBenchSeconds([&] { scene.composite(); }, runs);
    state.counters["ms_per_frame"] = whole * 1000;
    state.counters["vs_budget"] = whole * 1000 / frameBudgetMs;
    state.counters["update_ms"] = update * 1000;
    state.counters["composite_ms"] = composite * 1000;
    state.counters["present_ms"] = presentation * 1000;
    state.counters["tiles_ms"] = tilesOnly * 1000;
    // The shares are differences: a composite of 5 ms, 4 without labels and 3 with tiles only
    // gives 1 ms each to labels and sprites. Timing noise can push a very small share below zero.
    state.counters["sprites_ms"] = (withoutLabels - tilesOnly) * 1000;
    state.counters["labels_ms"] = (composite - withoutLabels) * 1000;
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
