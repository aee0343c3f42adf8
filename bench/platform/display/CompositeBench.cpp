// Display-list compositing speed. Timings that have a baseline carry it as a
// counter: "vs_pixman" is this code's time per operation over pixman's time
// for the same operation, both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/detail/Blit.h"

using namespace platform;

namespace {
std::shared_ptr<BitmapData> alphaImage(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y, (uint32_t((x + y) & 0xFF) << 24) | (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) | 0x40);
    return b;
}

template <class F> double secondsPerRun(F&& f, int runs) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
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
        b->setX((i * 37) % 224);
        b->setY((i * 53) % 176);
        layer->addChild(b);
    }
    BitmapData frame(int(480 * scale), int(432 * scale), false, 0);
    for (auto _ : state) {
        stage->render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageComposite200)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CopyPixels512(benchmark::State& state) {
    auto src = alphaImage(512, 512);
    BitmapData dst(512, 512, true, 0);
    std::vector<uint32_t> ps(src->premultiplied(), src->premultiplied() + 512 * 512), pd(512 * 512, 0);
    double base = secondsPerRun([&] { detail::blitPremultiplied(pd.data(), 512, 512, 512, ps.data(), 512, 512, 512, 0, 0, false); }, 50);
    for (auto _ : state) {
        dst.copyPixels(*src, src->rect(), {0, 0});
        benchmark::DoNotOptimize(dst.data());
    }
    double mine = secondsPerRun([&] { dst.copyPixels(*src, src->rect(), {0, 0}); }, 50);
    state.counters["vs_pixman"] = mine / base;
}
BENCHMARK(BM_CopyPixels512)->Unit(benchmark::kMicrosecond);

void BM_CopyPixelsMerge512(benchmark::State& state) {
    auto src = alphaImage(512, 512);
    BitmapData dst(512, 512, true, 0xFF336699u);
    std::vector<uint32_t> ps(src->premultiplied(), src->premultiplied() + 512 * 512), pd(512 * 512, 0xFF336699u);
    double base = secondsPerRun([&] { detail::blitPremultiplied(pd.data(), 512, 512, 512, ps.data(), 512, 512, 512, 0, 0, true); }, 20);
    for (auto _ : state) {
        dst.copyPixels(*src, src->rect(), {0, 0}, nullptr, nullptr, true);
        benchmark::DoNotOptimize(dst.data());
    }
    double mine = secondsPerRun([&] { dst.copyPixels(*src, src->rect(), {0, 0}, nullptr, nullptr, true); }, 20);
    state.counters["vs_pixman"] = mine / base;
}
BENCHMARK(BM_CopyPixelsMerge512)->Unit(benchmark::kMicrosecond);

void BM_Draw512(benchmark::State& state) {
    auto src = alphaImage(512, 512);
    BitmapData dst(512, 512, true, 0xFF336699u);
    std::vector<uint32_t> ps(src->premultiplied(), src->premultiplied() + 512 * 512), pd(512 * 512, 0xFF336699u);
    double base = secondsPerRun([&] { detail::blitPremultiplied(pd.data(), 512, 512, 512, ps.data(), 512, 512, 512, 0, 0, true); }, 20);
    for (auto _ : state) {
        dst.draw(*src);
        benchmark::DoNotOptimize(dst.data());
    }
    double mine = secondsPerRun([&] { dst.draw(*src); }, 20);
    state.counters["vs_pixman"] = mine / base;
}
BENCHMARK(BM_Draw512)->Unit(benchmark::kMicrosecond);
}  // namespace
