// Display-list compositing speed of a busy frame. The operations measured
// against pixman are in detail/PixmanSideBySideBench.cpp.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {
// Renders overlapping translucent bitmaps through one scaled layer and reports frames per second.
// The bitmaps share a single generated image whose alpha grows along the diagonal and wraps at
// 256. The scene is built once, before the loop, so an iteration times the render alone.
std::shared_ptr<BitmapData> alphaImage(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y, (uint32_t((x + y) & 0xFF) << 24) | (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) | 0x40);
    return b;
}

// 200 translucent 256 x 256 bitmaps over a 480 x 432 stage; range(0) is the stage scale.
void BM_StageComposite200(benchmark::State& state) {
    double scale = double(state.range(0));
    auto stage = std::make_shared<Stage>(480, 432, 0x000000);
    auto img = alphaImage(256, 256);
    auto layer = std::make_shared<Sprite>();
    layer->setScaleX(scale);
    layer->setScaleY(scale);
    stage->addChild(layer);
    for (int i = 0; i < 200; ++i) {
        auto b = std::make_shared<Bitmap>(img);
        // The moduli are the stage less the image, 480 - 256 = 224 and 432 - 256 = 176, so no
        // bitmap crosses an edge: i = 199 lands at 195, 163.
        b->setX((i * 37) % 224);
        b->setY((i * 53) % 176);
        layer->addChild(b);
    }
    // Scale 2 makes this 960 x 864, four times the pixels of scale 1.
    BitmapData frame(int(480 * scale), int(432 * scale), false, 0);
    for (auto _ : state) {
        stage->render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageComposite200)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
