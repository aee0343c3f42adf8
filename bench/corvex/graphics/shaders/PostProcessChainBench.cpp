// A chain of three full-screen passes (sepia, blur, grain) over a 480 x 432
// frame, headless on Mesa's software GL, against the same frame presented
// without passes in the same run: "vs_plain" is the chain's time per frame
// over the plain frame's. Each frame is read back, so that the GL work is
// finished inside the measured time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/graphics/shaders/BlurShader.h"
#include "com/corvex/graphics/shaders/GrainShader.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/graphics/shaders/SepiaShader.h"
#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/window/headless/HeadlessWindow.h"

using namespace com::corvex;
using namespace com::corvex::graphics::shaders;

namespace {

// Members are destroyed in reverse order, so the host goes before the stage and the application it
// was built on. The window pointer does not own anything; the application does, and the pointer is
// valid only while it lives.
struct ChainBenchStage {
    platform::HeadlessWindow* window;
    std::unique_ptr<platform::Application> app;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(480, 432);
    std::unique_ptr<platform::StageHost> host;
    std::vector<std::shared_ptr<PostProcess>> passes;

    ChainBenchStage() {
        platform::WindowSettings settings;
        settings.width = 480;
        settings.height = 432;
        auto w = std::make_unique<platform::HeadlessWindow>(settings);
        // The pointer has to be taken before the window is moved into the application.
        window = w.get();
        app = std::make_unique<platform::Application>(std::move(w), nullptr, 65);
        auto picture = std::make_shared<platform::BitmapData>(480, 432, false, 0);
        // Red follows x and green follows y, each wrapping at 256, so x = 300 gives red 44.
        for (int y = 0; y < 432; ++y)
            for (int x = 0; x < 480; ++x)
                picture->setPixel32(x, y, 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | 0x80);
        stage->addChild(std::make_shared<platform::Bitmap>(picture));
        host = std::make_unique<platform::StageHost>(*app, stage);
        // These are static values shared by the whole process, set to an unscaled 480 x 432 stage
        // and a step of about 15.38 ms.
        Engine::stage = stage;
        Engine::SCALE = 1;
        Engine::screenScaleX = Engine::screenScaleY = 1;
        Engine::elapsedTime = 1000.0 / 65;
        Universal::windowWidth = 480;
        Universal::windowHeight = 432;
        // The listener holds this object's address, so the object must stay where it was built.
        // Only the first pass captures, and with no passes installed the handler does nothing.
        stage->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) {
            if (!passes.empty()) passes.front()->capture();
        });
    }
    // The passes leave the stage while the host still exists, then the host goes. Clearing the
    // static pointer last keeps it from holding the stage beyond this object.
    ~ChainBenchStage() {
        for (auto& p : passes) stage->removeChild(p);
        passes.clear();
        host.reset();
        Engine::stage = nullptr;
    }
    // Replaces the installed passes. They are added after the picture and in chain order, so
    // passes.front() is the first shader's pass; an empty chain leaves the bare picture.
    void install(const std::vector<std::shared_ptr<BasicShader>>& chain) {
        for (auto& p : passes) stage->removeChild(p);
        passes.clear();
        for (auto& s : chain) {
            passes.push_back(s->model);
            stage->addChild(s->model);
        }
    }
    // The read-back is part of both the plain and the chained time, so the ratio includes its cost
    // on both sides.
    void frame() {
        app->run(1);
        benchmark::DoNotOptimize(window->readFrame().pixels.data());
    }
};

// Mean wall time of one call, in seconds; runs must not be zero.
template <class F>
double chainBenchSecondsPerRun(F&& f, int runs) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

void BM_PostProcessChainOfThree(benchmark::State& state) {
    ChainBenchStage s;
    auto sepia = std::make_shared<SepiaShader>();
    auto blur = std::make_shared<BlurShader>(1.5, 1, 0);
    auto grain = std::make_shared<GrainShader>(0.08);
    // The shaders are linked in the same order as the list below, which sets the order on the
    // stage.
    sepia->combine(blur)->combine(grain);
    const std::vector<std::shared_ptr<BasicShader>> chain = {sepia, blur, grain};

    s.install({});
    // One untimed frame follows each install, so that work done only on the first frame stays out
    // of the mean.
    s.frame();
    const double plain = chainBenchSecondsPerRun([&] { s.frame(); }, 20);
    s.install(chain);
    s.frame();
    for (auto _ : state) s.frame();
    const double chained = chainBenchSecondsPerRun([&] { s.frame(); }, 20);
    state.counters["plain_ms"] = plain * 1000;
    // A plain frame of 2 ms and a chained one of 6 ms would give 3.
    state.counters["vs_plain"] = chained / plain;
    // The library divides the iteration count by the elapsed time, which UseRealTime makes wall
    // time.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PostProcessChainOfThree)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
