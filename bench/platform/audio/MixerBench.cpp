// The mixer's cost per 10 ms of output with many voices, as a ratio to one
// voice measured in the same run (see the "ratio" counter).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

// Times a mixer filling one second of output, a hundred blocks of 441 frames, and divides the
// summed time of many voices by that of one. Each timing builds its own mixer and tone before the
// clock starts, so setup stays out of both sums.
std::shared_ptr<const platform::PcmData> tone(int rate) {
    auto pcm = std::make_shared<platform::PcmData>();
    pcm->rate = rate;
    // Ten seconds outlast the one second mixed, so no voice runs dry while it is timed.
    pcm->samples.assign(static_cast<size_t>(rate) * 2 * 10, 0.1f);  // 10 s
    return pcm;
}

double mixSeconds(int voices, int sourceRate, int blocks) {
    platform::Mixer mixer(44100);
    auto pcm = tone(sourceRate);
    for (int i = 0; i < voices; ++i)
        mixer.start(std::make_unique<platform::BufferStream>(pcm), 0, 1000, 0.5f, 0.0f);
    std::vector<float> out(441 * 2);
    auto t0 = std::chrono::steady_clock::now();
    for (int b = 0; b < blocks; ++b) mixer.mix(out.data(), 441);
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_MixVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const int rate = static_cast<int>(state.range(1));
    double base = 0, many = 0;
    for (auto _ : state) {
        // The baseline stays at 44100 in every case, so the 22050 ratio also carries whatever a
        // differing source rate costs.
        base += mixSeconds(1, 44100, 100);
        many += mixSeconds(voices, rate, 100);
    }
    state.counters["ratio"] = base > 0 ? many / base : 0;
}

BENCHMARK(BM_MixVoices)->Args({32, 44100})->Args({32, 22050})->Args({64, 44100})->Unit(benchmark::kMillisecond);

}  // namespace
