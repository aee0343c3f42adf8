/*
 * Measures time as fractional milliseconds from a start point, either by the steady clock or by a
 * stored number.
 */
#include "platform/app/Clock.h"

#include <thread>

namespace platform {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyClock::now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::sleepUntil(double ms) {
    auto deadline = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double, std::milli>(ms));
    std::this_thread::sleep_until(deadline);
}

void ManualClock::sleepUntil(double ms) {
    // Time never runs backwards here: at 50, waiting for 40 leaves 50, and waiting for 70 gives
    // 70.
    if (ms > now_) now_ = ms;
}

void ManualClock::advance(double ms) {
    if (ms > 0) now_ += ms;
}

}  // namespace platform
