// 10,000 mixed tweens stepped through one simulated second (100 engine steps
// of 10 ms), against a baseline that evaluates the same curves on plain
// numbers. Allocations per step are counted by the binary's counting
// operator new (bench/CountingNew.h).
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "CountingNew.h"
#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenManager.h"

using namespace com::corvex::utils::motion;

namespace {

constexpr int TWEENS = 10000;
constexpr int STEPS = 100;

// Update callbacks capture this, so a Fixture must stay at one address while its tweens can still
// run.
struct Fixture {
    std::vector<std::shared_ptr<TweenObject>> tweens;
    double sink = 0;

    Fixture() {
        // The manager's state is static, so anything an earlier benchmark left there has to go
        // before tweens are added.
        TweenManager::resetStatics();
        std::mt19937 rng(3);
        const auto& names = Easing::names();
        for (int i = 0; i < TWEENS; ++i) {
            // Drawn for timers too, which ignore it: this keeps the random sequence in step with
            // the baseline, which draws a curve and then a duration per index.
            auto easing = Easing::get(names[rng() % names.size()]);
            // 200 to 2,999 ms, so a tween lasts from 20 steps to about 300.
            int duration = 200 + static_cast<int>(rng() % 2800);
            switch (i % 3) {
                case 0: {
                    auto t = std::make_shared<TweenFloat>();
                    // The callbacks are stored in the tween itself, so capturing the shared
                    // pointer would form a cycle and keep it alive. The tweens vector holds the
                    // owning reference.
                    TweenFloat* raw = t.get();
                    t->doOnUpdate([this, raw] { sink += raw->value; });
                    // Owners restart their tweens rather than making new ones.
                    t->doOnComplete([raw, easing, duration] { raw->tween(raw->endValue, raw->startValue, easing, duration); });
                    t->tween(0, 100, easing, duration);
                    tweens.push_back(t);
                    break;
                }
                case 1: {
                    auto t = std::make_shared<TweenFloat2>();
                    TweenFloat2* raw = t.get();
                    t->doOnUpdate([this, raw] { sink += raw->value1 + raw->value2; });
                    // Restarts with the same arguments, whereas the single-value tween above swaps
                    // its ends and runs 0 to 100, then 100 to 0.
                    t->doOnComplete([raw, easing, duration] { raw->tween(0, 10, 5, -5, easing, duration); });
                    t->tween(0, 10, 5, -5, easing, duration);
                    tweens.push_back(t);
                    break;
                }
                default: {
                    auto t = TweenManager::timer(duration);
                    TweenTimer* raw = t.get();
                    t->doOnComplete([raw, duration] { raw->tween(duration); });
                    tweens.push_back(t);
                }
            }
        }
        // Room for every tween finishing in the same step, so that this list need not grow while
        // allocations are counted.
        TweenManager::finishedObjects.reserve(TWEENS);
        // Warm up so that list capacities are settled before counting.
        for (int s = 0; s < STEPS; ++s) TweenManager::update(10);
    }
    // Runs before the members are destroyed, so the manager is reset while the tweens and sink
    // still exist.
    ~Fixture() { TweenManager::resetStatics(); }
};

void BM_TweenManagerStep(benchmark::State& state) {
    Fixture f;
    long long allocs = 0, steps = 0;
    for (auto _ : state) {
        // Read right around the updates, which leaves the fixture's own setup and warm-up out of
        // the count.
        long long before = static_cast<long long>(bench::allocationCount());
        for (int s = 0; s < STEPS; ++s) TweenManager::update(10);
        allocs += static_cast<long long>(bench::allocationCount()) - before;
        steps += STEPS;
        benchmark::DoNotOptimize(f.sink);
    }
    // The rate flag divides the count by the measured time and the invert flag turns that over
    // into seconds per tween step: 10 iterations are 10,000,000 tween steps, and 0.5 s for them
    // gives 50e-9.
    state.counters["ns_per_tween_step"] = benchmark::Counter(
        static_cast<double>(steps) * TWEENS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
}
BENCHMARK(BM_TweenManagerStep)->Unit(benchmark::kMillisecond);

// Baseline: the same curves evaluated for the same number of values in a
// flat loop, without tween objects, lists or callbacks.
void BM_BaselineCurvesOnly(benchmark::State& state) {
    // The same seed and draw order as Fixture, so index i gets the same curve and duration on both
    // sides.
    std::mt19937 rng(3);
    const auto& names = Easing::names();
    std::vector<std::shared_ptr<EasingFunction>> curves;
    std::vector<int> durations;
    for (int i = 0; i < TWEENS; ++i) {
        curves.push_back(Easing::get(names[rng() % names.size()]));
        durations.push_back(200 + static_cast<int>(rng() % 2800));
    }
    double sink = 0;
    long long steps = 0;
    int time = 0;
    for (auto _ : state) {
        for (int s = 0; s < STEPS; ++s) {
            time += 10;
            for (int i = 0; i < TWEENS; ++i) {
                // The remainder restarts a curve at its end: with a duration of 250, time 240
                // gives 0.96 and time 260 gives 0.04. The ratio stays below 1.
                double r = static_cast<double>(time % durations[i]) / durations[i];
                double p = curves[i]->apply(r);
                // Blends from 0 to 100, so p = 0.25 adds 25.
                sink += (1 - p) * 0 + p * 100;
            }
        }
        steps += STEPS;
        benchmark::DoNotOptimize(sink);
    }
    state.counters["ns_per_tween_step"] = benchmark::Counter(
        static_cast<double>(steps) * TWEENS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BaselineCurvesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
