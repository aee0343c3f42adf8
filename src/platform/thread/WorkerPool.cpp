#include "platform/thread/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>

#include <sched.h>

namespace platform {

WorkerPool::WorkerPool(int threads) : cores_(cores()) {
    for (int i = 0; i < threads; ++i) {
        auto w = std::make_unique<Worker>();
        w->running = true;
        Worker* raw = w.get();
        w->thread = std::thread([raw] { loop(*raw); });
        workers_.push_back(std::move(w));
    }
}

WorkerPool::~WorkerPool() { stop(); }

void WorkerPool::loop(Worker& w) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(w.mutex);
            w.wake.wait(lock, [&] { return !w.jobs.empty() || !w.running; });
            if (w.jobs.empty()) break;  // stopped and drained
            job = std::move(w.jobs.front());
            w.jobs.pop_front();
        }
        // A failing job must not take the worker (and the process) down.
        try {
            job();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "worker job failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "worker job failed\n");
        }
    }
    std::lock_guard lock(w.mutex);
    w.done = true;
}

bool WorkerPool::running(int i) const {
    if (i < 0 || i >= size()) return false;
    std::lock_guard lock(workers_[static_cast<size_t>(i)]->mutex);
    return workers_[static_cast<size_t>(i)]->running;
}

bool WorkerPool::done(int i) const {
    if (i < 0 || i >= size()) return false;
    std::lock_guard lock(workers_[static_cast<size_t>(i)]->mutex);
    return workers_[static_cast<size_t>(i)]->done;
}

bool WorkerPool::post(int i, std::function<void()> job) {
    if (i < 0 || i >= size() || !job) return false;
    Worker& w = *workers_[static_cast<size_t>(i)];
    {
        std::lock_guard lock(w.mutex);
        if (!w.running) return false;
        w.jobs.push_back(std::move(job));
    }
    w.wake.notify_one();
    return true;
}

bool WorkerPool::post(std::function<void()> job) {
    int best = -1;
    size_t shortest = SIZE_MAX;
    for (int i = 0; i < size(); ++i) {
        std::lock_guard lock(workers_[static_cast<size_t>(i)]->mutex);
        if (workers_[static_cast<size_t>(i)]->running && workers_[static_cast<size_t>(i)]->jobs.size() < shortest) {
            shortest = workers_[static_cast<size_t>(i)]->jobs.size();
            best = i;
        }
    }
    return best >= 0 && post(best, std::move(job));
}

void WorkerPool::stop() {
    for (auto& w : workers_) {
        {
            std::lock_guard lock(w->mutex);
            w->running = false;
        }
        w->wake.notify_all();
    }
    for (auto& w : workers_)
        if (w->thread.joinable()) w->thread.join();
}

// What the caller and its helpers share in one forEach; the helpers hold it,
// so it outlives the call for a helper still on its way out.
struct WorkerPool::Run {
    std::atomic<std::size_t> next{0};
    std::size_t count = 0;
    const std::function<void(std::size_t)>* job = nullptr;
    std::atomic<std::size_t> woken{0};  // helpers asked to come, worker 0 first
    std::size_t helpers = 0;            // at most this many
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;  // under `mutex`
    std::exception_ptr failure;
    // A batch announced ahead: `count` and `job` are written before `ready`
    // is set; `over` sends the helpers that wait for them back. A helper
    // that has waited long sleeps on `announced` (`sleepers` of them, under
    // `mutex`).
    std::atomic<bool> ready{true}, over{false};
    std::condition_variable announced;
    int sleepers = 0;
    // Sets `flag` and wakes the helpers asleep on the batch.
    void publish(std::atomic<bool>& flag) {
        flag.store(true, std::memory_order_release);
        std::lock_guard lock(mutex);
        if (sleepers > 0) announced.notify_all();
    }
};

void WorkerPool::wakeHelpers(const std::shared_ptr<Run>& run, std::size_t how) {
    for (std::size_t k = 0; k < how; ++k) {
        const std::size_t h = run->woken.fetch_add(1);
        if (h >= run->helpers) return;
        if (!post(static_cast<int>(h), [this, run] { take(run); })) return;
    }
}

void WorkerPool::take(const std::shared_ptr<Run>& run, bool wake) {
    Run& r = *run;
    if (!r.ready.load(std::memory_order_acquire)) {
        // Announced ahead: more helpers first, then the items awaited.
        wakeHelpers(run, 2);
        wake = false;
        // A millisecond yielding the core, then asleep until the items come
        // or the batch is called off.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        const auto settled = [&r] {
            return r.ready.load(std::memory_order_acquire) || r.over.load(std::memory_order_acquire);
        };
        while (!settled() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        if (!settled()) {
            std::unique_lock lock(r.mutex);
            ++r.sleepers;
            r.announced.wait(lock, settled);
            --r.sleepers;
        }
        if (!r.ready.load(std::memory_order_acquire)) return;
    }
    // Whoever comes while two items or more are still waiting asks two more
    // helpers first: the helpers grow in number while the work lasts, and a
    // batch that the first few finish wakes no one else. The wake-ups come
    // before it takes an item, so that an item waits for no one's wake-up.
    if (wake && r.next.load() + 1 < r.count) wakeHelpers(run, 2);
    for (std::size_t i; (i = r.next.fetch_add(1)) < r.count;) {
        std::exception_ptr failed;
        try {
            (*r.job)(i);
        } catch (...) {
            failed = std::current_exception();
        }
        // `job` is not touched once the last item is done, so the caller may
        // return then.
        std::lock_guard lock(r.mutex);
        if (failed && !r.failure) r.failure = failed;
        if (++r.done == r.count) r.finished.notify_all();
    }
}

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    forEach(count, job, SIZE_MAX);
}

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t helpers) {
    if (count == 0 || !job) return;
    auto run = std::make_shared<Run>();
    run->count = count;
    run->job = &job;
    // No more helpers than the process has cores beside the caller's.
    run->helpers = std::min({count - 1, helpers, static_cast<std::size_t>(size()),
                             static_cast<std::size_t>(cores_ > 1 ? cores_ - 1 : 0)});
    take(run);
    std::unique_lock lock(run->mutex);
    run->finished.wait(lock, [&] { return run->done == run->count; });
    if (run->failure) std::rethrow_exception(run->failure);
}

WorkerPool::Ahead WorkerPool::ahead(std::size_t helpers) {
    auto run = std::make_shared<Run>();
    run->ready.store(false);
    run->helpers = std::min({helpers, static_cast<std::size_t>(size()),
                             static_cast<std::size_t>(cores_ > 1 ? cores_ - 1 : 0)});
    wakeHelpers(run, 2);
    return Ahead(*this, std::move(run));
}

WorkerPool::Ahead::Ahead(Ahead&& o) noexcept : pool_(o.pool_), run_(std::move(o.run_)) {}

WorkerPool::Ahead::~Ahead() { cancel(); }

void WorkerPool::Ahead::cancel() {
    if (run_ && !run_->ready.load()) run_->publish(run_->over);
    run_.reset();
}

void WorkerPool::Ahead::forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (!run_) return;
    const std::shared_ptr<Run> run = std::move(run_);
    if (count == 0 || !job) {
        run->publish(run->over);
        return;
    }
    run->count = count;
    run->job = &job;
    // Helpers woken ahead that find no item left leave; this thread woke
    // its two when the batch was announced.
    run->publish(run->ready);
    pool_->take(run, false);
    std::unique_lock lock(run->mutex);
    run->finished.wait(lock, [&] { return run->done == run->count; });
    if (run->failure) std::rethrow_exception(run->failure);
}

unsigned WorkerPool::cores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int n = CPU_COUNT(&allowed);
        if (n > 0) return static_cast<unsigned>(n);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool([] {
        const unsigned cores = WorkerPool::cores();
        return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 8u, 15u));
    }());
    return pool;
}

}  // namespace platform
