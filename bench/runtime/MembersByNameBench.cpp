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

class Mover : public runtime::Object {
    RUNTIME_CLASS(Mover, runtime::Object)
    double x = 0;
    int steps = 0;
    bool enabled = true;
    runtime::TextMapPtr nameMap;
    std::shared_ptr<Mover> target;
    double _DistanceX = 0;
    bool scriptInit = false;
    __attribute__((noinline)) double moveBy(double dx, int times) {
        x += dx * times;
        return x;
    }
};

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
    std::int64_t n = 0;
    auto t0 = Clock::now();
    for (auto _ : state) {
        f();
        ++n;
    }
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n ? n : 1);
    state.counters["x_direct"] = baselineNs > 0 ? ns / baselineNs : 0;
    state.counters["direct_ns"] = baselineNs;
}

double directFieldReadNs(benchprobe::Mover& m) {
    return nsPer(20'000'000, [&] {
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
        benchmark::ClobberMemory();
    });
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
    runtime::Dynamic f = m->getFieldByName("moveBy");
    const runtime::List args{0.5, 2};
    timedLoop(state, base, [&] {
        runtime::Dynamic r = f.call(args);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK(BM_CallMethodValue);

void BM_CallStaticLookupMiss(benchmark::State& state) {
    auto m = std::make_shared<benchprobe::Mover>();
    double base = directFieldReadNs(*m);
    timedLoop(state, base, [&] {
        runtime::Dynamic v = m->getFieldByName("noSuchMemberAtAll");
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_CallStaticLookupMiss);

// 1,000 listeners that each remove themselves from the list they receive.
// Baseline: 1,000 std::function calls from a vector, nothing removed.
constexpr int kListeners = 1000;

void fillSelfRemoving(runtime::List& out, std::int64_t& calls) {
    for (int i = 0; i < kListeners; ++i) {
        // The closure knows itself through a weak slot, so no cycle keeps it.
        auto slot = std::make_shared<std::weak_ptr<const runtime::Function>>();
        runtime::Dynamic f = runtime::makeFunction([&calls, slot](const runtime::List& args) {
            ++calls;
            runtime::ListenerList(args.back().list()).remove(runtime::Dynamic(runtime::FunctionPtr(slot->lock())));
        });
        *slot = f.function();
        out.push_back(f);
    }
}

void BM_InvokeSelfRemovingListeners(benchmark::State& state) {
    std::int64_t calls = 0;
    std::vector<std::function<void()>> plain(kListeners, [&calls] { ++calls; });
    double base = nsPer(2000, [&] {
        for (auto& f : plain) f();
        benchmark::ClobberMemory();
    });
    std::int64_t n = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime::ListenerList list;
        fillSelfRemoving(*list.list(), calls);
        state.ResumeTiming();
        auto t0 = Clock::now();
        list.invoke();
        total += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        ++n;
        if (!list.empty()) state.SkipWithError("a listener was skipped");
    }
    state.counters["ns_per_listener"] = n ? total / static_cast<double>(n) / kListeners : 0;
    state.counters["x_direct"] = base > 0 && n ? (total / static_cast<double>(n)) / base : 0;
    state.counters["direct_ns"] = base;
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_InvokeSelfRemovingListeners)->Unit(benchmark::kMicrosecond);

// The same walk where nobody leaves the list: the cost of the walk itself.
void BM_InvokeListeners(benchmark::State& state) {
    std::int64_t calls = 0;
    std::vector<std::function<void()>> plain(kListeners, [&calls] { ++calls; });
    double base = nsPer(2000, [&] {
        for (auto& f : plain) f();
        benchmark::ClobberMemory();
    });
    runtime::ListenerList list;
    for (int i = 0; i < kListeners; ++i) list.add(runtime::makeFunction([&calls](const runtime::List&) { ++calls; }));
    timedLoop(state, base, [&] { list.invoke({1.0}); });
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_InvokeListeners)->Unit(benchmark::kMicrosecond);

}  // namespace
