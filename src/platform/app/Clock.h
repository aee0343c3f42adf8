#pragma once

#include <chrono>

namespace platform {

/// The time source of the frame loop, in milliseconds since the clock began.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the clock began.
    virtual double now() const = 0;
    /// Waits until now() reaches `ms`; returns at once when it has already.
    virtual void sleepUntil(double ms) = 0;
};

/// Wall time from the monotonic system clock; waiting sleeps the thread.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() const override;
    void sleepUntil(double ms) override;

private:
    std::chrono::steady_clock::time_point start_;
};

/// A clock that moves only when told to: tests step it, and the headless
/// window runs on it so that every frame lasts exactly one frame period.
/// Waiting moves the time forward to the deadline instead of sleeping.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startMs = 0) : now_(startMs) {}
    double now() const override { return now_; }
    void sleepUntil(double ms) override;
    void advance(double ms);
    void set(double ms) { now_ = ms; }

private:
    double now_;
};

}  // namespace platform
