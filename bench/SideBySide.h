#pragma once

// Times an operation and the library call or plain loop it is compared with,
// in the same run, interleaved: each round times a block of one and then a
// block of the other (the order alternating), and each side's time per
// operation is the median over the rounds. On a machine shared with other
// work the ratio of the two is the figure that means something; each is
// reported as a counter beside the benchmark's own timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <time.h>
#include <vector>

namespace bench {

/// A CPU-time clock of the kernel's, as a clock for sideBySide: on a
/// machine where other work takes turns on the cores, it leaves out the
/// time the work waits to run (cache sharing still shows).
template <clockid_t Id>
struct CpuTimeClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CpuTimeClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept {
        timespec ts{};
        ::clock_gettime(Id, &ts);
        return time_point(duration(std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

/// The CPU time of the calling thread.
using ThreadCpuClock = CpuTimeClock<CLOCK_THREAD_CPUTIME_ID>;
/// The CPU time of the whole process, every thread's (the worker pool's
/// too): the work done, which a loaded machine disturbs less than the wall
/// clock.
using ProcessCpuClock = CpuTimeClock<CLOCK_PROCESS_CPUTIME_ID>;

struct SideBySide {
    double mine = 0;     ///< seconds per operation
    double library = 0;  ///< seconds per operation
    double ratio() const { return library > 0 ? mine / library : 0; }
};

namespace sidebyside_detail {
template <class Clock = std::chrono::steady_clock, class F> double secondsFor(F& f, int reps) {
    auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

template <class Clock = std::chrono::steady_clock, class F> int repsForBlock(F& f, double blockSeconds) {
    int reps = 1;
    for (;;) {
        double t = secondsFor<Clock>(f, reps);
        if (t >= blockSeconds || reps >= (1 << 20)) return reps;
        reps = t > 0 ? std::max(reps * 2, int(reps * blockSeconds / t) + 1) : reps * 16;
    }
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace sidebyside_detail

/// Interleaved timing of `mine` and `library`, `rounds` blocks of about
/// `blockSeconds` each, by `Clock` (wall time unless told otherwise).
template <class Clock = std::chrono::steady_clock, class A, class B>
SideBySide sideBySide(A&& mine, B&& library, int rounds = 15, double blockSeconds = 2e-3) {
    using namespace sidebyside_detail;
    int rm = repsForBlock<Clock>(mine, blockSeconds), rl = repsForBlock<Clock>(library, blockSeconds);
    std::vector<double> tm, tl;
    for (int r = 0; r < rounds; ++r) {
        if (r % 2) {
            tl.push_back(secondsFor<Clock>(library, rl) / rl);
            tm.push_back(secondsFor<Clock>(mine, rm) / rm);
        } else {
            tm.push_back(secondsFor<Clock>(mine, rm) / rm);
            tl.push_back(secondsFor<Clock>(library, rl) / rl);
        }
    }
    return {median(tm), median(tl)};
}

/// Puts the ratio and the library's time per operation (in microseconds) on
/// the benchmark's counters.
inline void report(benchmark::State& state, const SideBySide& s, const std::string& versus = "vs_library") {
    state.counters[versus] = s.ratio();
    state.counters["library_us"] = s.library * 1e6;
    state.counters["mine_us"] = s.mine * 1e6;
}

}  // namespace bench
