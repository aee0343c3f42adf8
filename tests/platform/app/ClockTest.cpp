/*
 * Checks the two clocks behind the frame loop: the manual one, which stands still until a call
 * moves it, and the steady one, which really waits.
 */
#include <gtest/gtest.h>

#include "platform/app/Clock.h"

TEST(ManualClock, MovesOnlyForwardAndOnlyWhenTold) {
    platform::ManualClock clock(5);
    EXPECT_EQ(clock.now(), 5);
    clock.sleepUntil(3);  // already past
    EXPECT_EQ(clock.now(), 5);
    clock.sleepUntil(20.5);
    EXPECT_EQ(clock.now(), 20.5);
    // A negative step is ignored; only set() can turn this clock back.
    clock.advance(-4);
    EXPECT_EQ(clock.now(), 20.5);
    clock.advance(4);
    EXPECT_EQ(clock.now(), 24.5);
    clock.set(1);
    EXPECT_EQ(clock.now(), 1);
}

TEST(SteadyClock, SleepsUntilTheDeadline) {
    platform::SteadyClock clock;
    double start = clock.now();
    EXPECT_GE(start, 0);
    clock.sleepUntil(start + 20);
    double after = clock.now();
    EXPECT_GE(after, start + 20);
    clock.sleepUntil(0);  // in the past: no wait
    // The bound leaves room for a slow machine.
    EXPECT_LT(clock.now() - after, 15);
}
