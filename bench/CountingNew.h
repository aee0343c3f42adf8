#pragma once

// The number of allocations made through the global operator new (every form
// of it) since the program started. A benchmark reads it before and after the
// work it measures to report allocations per call.
//
// The replaced operators live in bench/CountingNew.cpp, built into each
// benchmark binary that needs them (corvex_bench and game_bench, see
// bench/CMakeLists.txt); they are plain counting wrappers around malloc and
// free, so the other benchmarks of the binary only pay one relaxed atomic
// increment per allocation, on a counter of the allocating thread's own.
// Only one file of a binary may replace operator new: use this counter
// instead of another one.

#include <cstdint>

namespace bench {

std::uint64_t allocationCount() noexcept;

/// Allocations per run of f, over n runs.
template <class F>
double allocationsPer(int n, F&& f) {
    const std::uint64_t before = allocationCount();
    for (int i = 0; i < n; ++i) f();
    return static_cast<double>(allocationCount() - before) / n;
}

}  // namespace bench
