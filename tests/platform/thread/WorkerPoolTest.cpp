#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sched.h>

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

TEST(ThreadPool, ForEachRunsEveryItemOnceOnTheWorkersAndTheCaller) {
    platform::WorkerPool pool(4);
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{500}}) {
        std::vector<int> runs(count, 0);
        std::vector<std::thread::id> by(count);
        pool.forEach(count, [&](std::size_t i) {
            ++runs[i];  // each item's own slot
            by[i] = std::this_thread::get_id();
        });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i << " of " << count;
        if (count == 1) {
            EXPECT_EQ(by[0], std::this_thread::get_id()) << "one item runs on the caller";
        }
    }
    // A failure of one item comes back to the caller once every item ran.
    std::vector<int> ran(64, 0);
    EXPECT_THROW(pool.forEach(64,
                              [&](std::size_t i) {
                                  ran[i] = 1;
                                  if (i == 10) throw std::runtime_error("item 10");
                              }),
                 std::runtime_error);
    for (int r : ran) EXPECT_EQ(r, 1);
    // Called from inside one of its own jobs it does not wait on itself.
    std::atomic<int> inner{0};
    pool.forEach(8, [&](std::size_t) { pool.forEach(8, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 64);
    // A stopped pool runs everything on the caller.
    pool.stop();
    int alone = 0;
    pool.forEach(5, [&](std::size_t) { ++alone; });
    EXPECT_EQ(alone, 5);
    EXPECT_GE(platform::WorkerPool::shared().size(), 8);
}

TEST(ThreadPool, ForEachWakesEveryHelperItMayUseWhileItsItemsLast) {
    // Each item waits until as many items run at once as the pool may run:
    // the caller and every helper, who are woken a few at a time while items
    // wait, up to the most the caller allows. Were one never woken, the items
    // would wait out the deadline; were one too many woken, more threads
    // would run items than may.
    platform::WorkerPool pool(6);
    const unsigned cores = platform::WorkerPool::cores();
    constexpr std::size_t ANY = SIZE_MAX;
    const struct {
        std::size_t count, allowed;
    } cases[] = {{2, ANY}, {4, ANY}, {7, ANY}, {20, ANY}, {20, 0}, {20, 1}, {20, 3}, {3, 5}};
    for (const auto& [count, allowed] : cases) {
        const std::size_t helpers =
            std::min({count - 1, allowed, std::size_t{6}, std::size_t{cores > 1 ? cores - 1 : 0}});
        const std::size_t together = helpers + 1;
        std::atomic<std::size_t> inside{0}, most{0};
        std::atomic<int> timedOut{0};
        std::mutex byMutex;
        std::set<std::thread::id> by;  // the threads that ran an item
        const auto item = [&](std::size_t) {
            const std::size_t now = ++inside;
            for (std::size_t m = most.load(); m < now && !most.compare_exchange_weak(m, now);) {
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (most.load() < together)
                if (std::chrono::steady_clock::now() > deadline) {
                    ++timedOut;
                    break;
                } else {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            {
                std::lock_guard lock(byMutex);
                by.insert(std::this_thread::get_id());
            }
            --inside;
        };
        if (allowed == ANY)
            pool.forEach(count, item);
        else
            pool.forEach(count, item, allowed);
        EXPECT_EQ(timedOut.load(), 0) << count << " items, " << allowed << " helpers allowed";
        EXPECT_EQ(most.load(), together) << count << " items, " << allowed << " helpers allowed";
        EXPECT_EQ(by.size(), together) << count << " items, " << allowed << " helpers allowed";
    }
}

TEST(ThreadPool, ABatchAnnouncedAheadRunsOnEveryHelperAndSendsThemBackWhenNotRun) {
    platform::WorkerPool pool(4);
    const unsigned cores = platform::WorkerPool::cores();
    const std::size_t helpers = std::min<std::size_t>(4, cores > 1 ? cores - 1 : 0);
    // Every item runs once, however long the caller takes before the items
    // come (the helpers yield a millisecond, then sleep).
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{500}})
        for (const int waitUs : {0, 300, 5000}) {
            auto ahead = pool.ahead(SIZE_MAX);
            std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
            std::vector<int> runs(count, 0);
            ahead.forEach(count, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i << " of " << count << ", " << waitUs;
        }
    // Every helper the batch may use comes to it: each item waits until all
    // of them and the caller run items at once.
    const auto together = [&](const std::function<void(std::size_t, const std::function<void(std::size_t)>&)>& run) {
        std::atomic<std::size_t> inside{0}, most{0};
        std::atomic<int> timedOut{0};
        run(20, [&](std::size_t) {
            const std::size_t now = ++inside;
            for (std::size_t m = most.load(); m < now && !most.compare_exchange_weak(m, now);) {
            }
            // Once one item gave up waiting, the others do not wait.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (most.load() < helpers + 1 && timedOut.load() == 0)
                if (std::chrono::steady_clock::now() > deadline) {
                    ++timedOut;
                    break;
                } else {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            --inside;
        });
        return timedOut.load() == 0 && most.load() == helpers + 1;
    };
    for (const int waitUs : {0, 3000}) {
        EXPECT_TRUE(together([&](std::size_t count, const std::function<void(std::size_t)>& item) {
            auto ahead = pool.ahead(SIZE_MAX);
            std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
            ahead.forEach(count, item);
        })) << "announced " << waitUs << " us ahead";
    }
    // A batch called off, dropped or given no item sends its helpers back:
    // the next batch finds every one of them free.
    for (int how = 0; how < 3; ++how) {
        {
            auto ahead = pool.ahead(SIZE_MAX);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (how == 0) ahead.cancel();
            if (how == 1) ahead.forEach(0, [](std::size_t) {});
        }
        EXPECT_TRUE(together([&](std::size_t count, const std::function<void(std::size_t)>& item) {
            pool.forEach(count, item);
        })) << "after a batch not run, " << how;
    }
}

TEST(ThreadPool, CoresAreThoseTheProcessMayRunOn) {
    // Narrowed to one of its cores, as taskset narrows a process, the thread
    // counts one; put back, it counts what it had.
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(platform::WorkerPool::cores(), static_cast<unsigned>(CPU_COUNT(&before)));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned narrowed = platform::WorkerPool::cores();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(narrowed, 1u);
    EXPECT_EQ(platform::WorkerPool::cores(), static_cast<unsigned>(CPU_COUNT(&before)));
}
