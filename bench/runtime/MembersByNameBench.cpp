// Lookup by name against direct C++ access. Each benchmark measures its own
// direct baseline in the same run and reports "x_direct": how many times
// slower the by-name path is than the direct one.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/ListenerList.h"

namespace benchprobe {

// Times reads, writes and calls that go through a runtime member table, using a small probe class
// with a few fields and one method. A benchmark creates a probe, measures the plain C++ form with
// nsPer, then passes that figure to timedLoop, which runs the by-name form and divides. The
// baseline has to come first because timedLoop takes it as an argument. Optimizer barriers on both
// sides keep the compiler from deleting work whose result nobody uses.
class Mover : public runtime::Object {
    RUNTIME_CLASS(Mover, runtime::Object)
    double x = 0;
    int steps = 0;
    bool enabled = true;
    runtime::TextMapPtr nameMap;
    std::shared_ptr<Mover> target;
    double _DistanceX = 0;
    bool scriptInit = false;
    // Kept out of line so the baseline pays for a real call; inlined, it would shrink to a
    // multiply and an add.
    __attribute__((noinline)) double moveBy(double dx, int times) {
        x += dx * times;
        return x;
    }
};

// The strings looked up by the benchmarks repeat identifiers from this list. Renaming a member in
// one place only would turn a timed hit into a miss.
RUNTIME_CLASS_TABLE(Mover, "bench.Mover")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(steps)
    RUNTIME_FIELD(enabled)
    RUNTIME_FIELD(nameMap)
    RUNTIME_FIELD(target)
    RUNTIME_FIELD(_DistanceX)
    RUNTIME_FIELD(scriptInit)
    RUNTIME_METHOD(moveBy)
RUNTIME_CLASS_TABLE_END(Mover)

}  // namespace benchprobe

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds per run of f, over n runs.
template <class F>
double nsPer(std::int64_t n, F&& f) {
    auto t0 = Clock::now();
    for (std::int64_t i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n);
}

// Runs the benchmark loop timed by hand as well, to put it beside the baseline.
template <class F>
void timedLoop(benchmark::State& state, double baselineNs, F&& f) {
    // The library may run a benchmark function several times while it settles on an iteration
    // count, so this counter and the baseline start afresh on each run.
    std::int64_t n = 0;
    auto t0 = Clock::now();
    for (auto _ : state) {
        f();
        ++n;
    }
    // The divisor falls back to 1 so that a loop that never ran does not divide by zero.
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n ? n : 1);
    // With a baseline of 0.5 ns and 20 ns by name this reports 40; a baseline of zero reports 0
    // instead of infinity.
    state.counters["x_direct"] = baselineNs > 0 ? ns / baselineNs : 0;
    state.counters["direct_ns"] = baselineNs;
}

double directFieldReadNs(benchprobe::Mover& m) {
    return nsPer(20'000'000, [&] {
        // Letting the address escape makes the compiler assume the object may have changed, so the
        // field is loaded again on each run rather than once before the loop.
        benchmark::DoNotOptimize(&m);
        double v = m._DistanceX;
        benchmark::DoNotOptimize(v);
    });
}

double directCallNs(benchprobe::Mover& m) {
    return nsPer(20'000'000, [&] {
        benchmark::DoNotOptimize(&m);
        double v = m.moveBy(0.5, 2);
        benchmark::DoNotOptimize(v);
    });
}

void BM_GetFieldByName(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = directFieldReadNs(*m);
    timedLoop(state, base, [&] {
        runtime::Dynamic v = m->getFieldByName("_DistanceX");
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_GetFieldByName);

void BM_SetFieldByName(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = nsPer(20'000'000, [&] {
        benchmark::DoNotOptimize(&m);
        m->_DistanceX = 2.5;
        // Forces the store out to memory each time; otherwise twenty million equal stores could
        // collapse into one.
        benchmark::ClobberMemory();
    });
    // Built outside the loop, so wrapping the number in a Dynamic is not part of the measured set.
    runtime::Dynamic value(2.5);
    timedLoop(state, base, [&] {
        runtime::Dynamic r = m->setFieldByName("_DistanceX", value);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK(BM_SetFieldByName);

void BM_SetFieldByNameUnknown(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = directFieldReadNs(*m);
    runtime::Dynamic value(1);
    timedLoop(state, base, [&] {
        // The catch sits inside the timed body, so when the set throws, the cost of throwing and
        // unwinding is counted too.
        try {
            m->setFieldByName("notAField", value);
        } catch (const std::exception& e) {
            benchmark::DoNotOptimize(e.what());
        }
    });
}
BENCHMARK(BM_SetFieldByNameUnknown);

// Looks the method up, then calls the value: what dispatch by message name does.
void BM_CallByName(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = directCallNs(*m);
    const runtime::List args{0.5, 2};
    timedLoop(state, base, [&] {
        runtime::Dynamic r = m->getFieldByName("moveBy").call(args);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK(BM_CallByName);

// Calls a method value taken once, as a listener list does.
void BM_CallMethodValue(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = directCallNs(*m);
    // The lookup happens once, here, which leaves only the call through the value in the loop;
    // BM_CallByName repeats both.
    runtime::Dynamic f = m->getFieldByName("moveBy");
    const runtime::List args{0.5, 2};
    timedLoop(state, base, [&] {
        runtime::Dynamic r = f.call(args);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK(BM_CallMethodValue);

// Reads a name absent from the table, so the search ends without a match. It is set against a
// direct field read, not a call.
void BM_CallStaticLookupMiss(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = directFieldReadNs(*m);
    timedLoop(state, base, [&] {
        runtime::Dynamic v = m->getFieldByName("noSuchMemberAtAll");
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_CallStaticLookupMiss);


}  // namespace
