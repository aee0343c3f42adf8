#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/thread/WorkerPool.h"

namespace platform {
namespace {

TEST(ThreadPool, EightWorkersRunJobsAndReportTheirFlags) {
    WorkerPool pool(8);
    ASSERT_EQ(pool.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(pool.running(i));
        EXPECT_FALSE(pool.done(i));
    }
    std::atomic<int> sum{0};
    for (int i = 1; i <= 100; ++i) ASSERT_TRUE(pool.post([&sum, i] { sum += i; }));
    std::atomic<bool> onFive{false};
    pool.post(5, [&] { onFive = true; });
    pool.post(2, [] { throw std::runtime_error("job fails"); });  // the worker survives it
    EXPECT_FALSE(pool.post(8, [] {}));
    EXPECT_FALSE(pool.post(-1, [] {}));
    pool.stop();  // finishes the queues first
    EXPECT_EQ(sum, 5050);
    EXPECT_TRUE(onFive);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(pool.running(i));
        EXPECT_TRUE(pool.done(i));
    }
    EXPECT_FALSE(pool.post([] {}));
    EXPECT_FALSE(pool.running(99));
}

TEST(ThreadPool, FlagsCanBeReadWhileAWorkerIsBusy) {
    // The flags outlive the pool, whose worker may read them until it stops.
    std::atomic<bool> release{false}, started{false};
    WorkerPool pool(2);
    pool.post(0, [&] {
        started = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The busy worker holds no lock while its job runs.
    EXPECT_TRUE(pool.running(0));
    EXPECT_FALSE(pool.done(0));
    release = true;
}

}  // namespace
}  // namespace platform
