// Listener walks against plain calls of as many std::function values in the
// same run. "x_plain" is the walk's time over the plain calls' time, and
// "x_plain_cpu" the same by the thread's CPU time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "../SideBySide.h"
#include "runtime/Function.h"
#include "runtime/ListenerList.h"

namespace {

using ListenerClock = std::chrono::steady_clock;

// Listeners that each remove themselves from the list they receive.
void fillSelfRemoving(runtime::List& out, int count, std::int64_t& calls) {
    for (int i = 0; i < count; ++i) {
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

// Listeners as an actor's behaviour adds them: the actor keeps each listener
// its scripts add (Actor::registerListener) until it dies, and the
// behaviour holds the value it added; each removes that value, by value,
// from the list it receives. Nothing is freed in the walk: the listeners
// live on in `kept` (the actor's record) until the next fill.
void fillRemovingKeptValue(runtime::List& out, int count, std::int64_t& calls, std::vector<runtime::Dynamic>& kept) {
    kept.assign(static_cast<std::size_t>(count), runtime::Dynamic());
    for (int i = 0; i < count; ++i) {
        const runtime::Dynamic* self = &kept[static_cast<std::size_t>(i)];
        kept[static_cast<std::size_t>(i)] = runtime::makeFunction([&calls, self](const runtime::List& args) {
            ++calls;
            runtime::ListenerList(args.back().list()).remove(*self);
        });
        out.push_back(*self);
    }
}

// Listeners that each know themselves (a plain pointer kept beside them, so
// no reference to themselves) and leave the list they receive by identity.
void fillLeavingByIdentity(runtime::List& out, int count, std::int64_t& calls,
                           std::vector<const runtime::Function*>& selves) {
    selves.assign(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const runtime::Function** self = &selves[static_cast<std::size_t>(i)];
        runtime::Dynamic f = runtime::makeFunction([&calls, self](const runtime::List& args) {
            ++calls;
            runtime::ListenerList::removeCallableFrom(args.back(), **self);
        });
        *self = f.callable();
        out.push_back(f);
    }
}

// range(0) listeners that each remove themselves, one walk; the list is
// filled again before each walk, outside the timing. `Form` picks one of
// the fillers above (0 weak slot, 1 identity, 2 kept value). Each round
// times one walk and then a block of plain calls; each side is the median
// over the rounds, by the wall clock ("x_plain") and by the thread's CPU
// time ("x_plain_cpu").
template <int Form>
void selfRemovingWalks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::int64_t calls = 0;
    std::vector<const runtime::Function*> selves;
    std::vector<runtime::Dynamic> kept;
    std::vector<std::function<void()>> plain(static_cast<std::size_t>(count), [&calls] { ++calls; });
    auto walk = [&](auto clock) {
        using Clock = decltype(clock);
        runtime::ListenerList list;
        if (Form == 0) fillSelfRemoving(*list.list(), count, calls);
        else if (Form == 1) fillLeavingByIdentity(*list.list(), count, calls, selves);
        else fillRemovingKeptValue(*list.list(), count, calls, kept);
        auto t0 = Clock::now();
        list.invoke();
        double t = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!list.empty()) state.SkipWithError("a listener was skipped");
        return t;
    };
    auto plainCalls = [&] {
        for (auto& f : plain) f();
        benchmark::ClobberMemory();
    };
    auto rounds = [&](auto clock) {
        using Clock = decltype(clock);
        using namespace bench::sidebyside_detail;
        const int reps = repsForBlock<Clock>(plainCalls, 1e-3);
        std::vector<double> walks, plains;
        for (int r = 0; r < 31; ++r) {
            walks.push_back(walk(clock));
            plains.push_back(secondsFor<Clock>(plainCalls, reps) / reps);
        }
        return bench::SideBySide{median(walks), median(plains)};
    };
    for (auto _ : state) walk(ListenerClock{});
    bench::SideBySide s = rounds(ListenerClock{});
    bench::report(state, s, "x_plain");
    state.counters["ns_per_listener"] = s.mine * 1e9 / count;
    state.counters["x_plain_cpu"] = rounds(bench::ThreadCpuClock{}).ratio();
    benchmark::DoNotOptimize(calls);
}

// Each listener removes, by value, the value its behaviour added and its
// actor still keeps: the engine's own form.
void BM_InvokeSelfRemovingListeners(benchmark::State& state) { selfRemovingWalks<2>(state); }
BENCHMARK(BM_InvokeSelfRemovingListeners)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Each listener makes a value of itself from a weak slot and removes it by
// value; the list held the last reference, so each is freed in the walk.
void BM_InvokeSelfRemovingListenersFromWeakSlot(benchmark::State& state) { selfRemovingWalks<0>(state); }
BENCHMARK(BM_InvokeSelfRemovingListenersFromWeakSlot)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Each listener leaves by identity (ListenerList::removeCallableFrom).
void BM_InvokeListenersLeavingByIdentity(benchmark::State& state) { selfRemovingWalks<1>(state); }
BENCHMARK(BM_InvokeListenersLeavingByIdentity)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The same walk where nobody leaves the list: the cost of the walk itself.
void BM_InvokeListeners(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::int64_t calls = 0;
    std::vector<std::function<void()>> plain(static_cast<std::size_t>(count), [&calls] { ++calls; });
    runtime::ListenerList list;
    for (int i = 0; i < count; ++i) list.add(runtime::makeFunction([&calls](const runtime::List&) { ++calls; }));
    auto mine = [&] { list.invoke({1.0}); };
    auto plainCalls = [&] {
        for (auto& f : plain) f();
        benchmark::ClobberMemory();
    };
    for (auto _ : state) mine();
    bench::report(state, bench::sideBySide(mine, plainCalls), "x_plain");
    state.counters["x_plain_cpu"] = bench::sideBySide<bench::ThreadCpuClock>(mine, plainCalls).ratio();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_InvokeListeners)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
