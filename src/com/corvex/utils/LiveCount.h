#pragma once

// A count of the live objects of one class, for the tests that check a scene
// switch or a game reload frees what it made. A class holds one as a member:
// it counts up when the object is made (also by copy) and down when it goes.

#include <atomic>

namespace com::corvex::utils {

template <class Counted>
class LiveCount {
public:
    LiveCount() noexcept { live_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) noexcept { live_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount& operator=(const LiveCount&) noexcept { return *this; }
    ~LiveCount() { live_.fetch_sub(1, std::memory_order_relaxed); }

    /// The objects of the class alive now.
    static long live() noexcept { return live_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<long> live_{0};
};

}  // namespace com::corvex::utils
