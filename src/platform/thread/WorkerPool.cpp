#include "platform/thread/WorkerPool.h"

#include <cstdio>
#include <exception>

namespace platform {

WorkerPool::WorkerPool(int threads) {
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

}  // namespace platform
