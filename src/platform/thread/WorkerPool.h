#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A fixed set of worker threads. Each worker keeps its own queue and its two
/// flags, `running` (it takes work) and `done` (its thread has ended), every
/// one guarded by the worker's own mutex. Jobs run on the worker's thread;
/// they must not touch main-thread state. Stopping finishes the queued jobs
/// first. The pool owns its threads and joins them when destroyed.
class WorkerPool {
    // What the caller and its helpers share in one batch.
    struct Run;

public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return static_cast<int>(workers_.size()); }
    bool running(int worker) const;
    bool done(int worker) const;

    /// Queues a job on one worker; false when the index is out of range or
    /// the worker has stopped.
    bool post(int worker, std::function<void()> job);
    /// Queues a job on the worker with the shortest queue.
    bool post(std::function<void()> job);

    /// Asks every worker to finish its queue and end, and waits for them.
    void stop();

    /// Runs job(i) for every i below `count`, on the workers and the calling
    /// thread together, and returns when every call has returned. The calls
    /// run in no fixed order and at once: each must touch only what belongs
    /// to its own i (and read what none of them writes). With fewer than two
    /// items, or no running worker, everything runs on the calling thread. The
    /// first failure a call throws is thrown again here once all have ended.
    /// The calling thread takes items too, so a call from inside a job of
    /// the same pool cannot wait on itself. Workers are woken as the work
    /// lasts: each thread that takes its first item while more are waiting
    /// wakes two more, so a batch of small items stays on the caller and
    /// the few workers that come first, and a long batch reaches every
    /// helper after a few wake-ups.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& job);
    /// The same with at most `helpers` workers beside the caller, for a
    /// caller that knows how much work the batch holds: each helper woken
    /// costs the process a wake-up and a sleep (and a cold core's caches),
    /// which a short batch does not earn back.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t helpers);

    /// A batch announced before its items are known: making it wakes its
    /// first two helpers at once, who wake two more each as forEach's do and
    /// then wait for the items (a millisecond yielding their core, then
    /// asleep); `forEach` then runs them as WorkerPool::forEach does. A batch
    /// that is not run (dropped, or `cancel`) sends its helpers back. While
    /// they wait, their workers take no other job (a forEach of the caller's
    /// meanwhile runs on the caller). For a caller with serial work to do
    /// before a batch it knows to be long: the helpers' wake-ups, tens of
    /// microseconds each on a loaded machine, overlap that work.
    class Ahead {
    public:
        ~Ahead();
        Ahead(Ahead&&) noexcept;
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;
        Ahead& operator=(Ahead&&) = delete;
        /// At most once; as WorkerPool::forEach(count, job, helpers) with
        /// the helpers given when the batch was announced.
        void forEach(std::size_t count, const std::function<void(std::size_t)>& job);
        void cancel();

    private:
        friend class WorkerPool;
        Ahead(WorkerPool& pool, std::shared_ptr<Run> run) : pool_(&pool), run_(std::move(run)) {}
        WorkerPool* pool_;
        std::shared_ptr<Run> run_;
    };
    /// Announces a batch of at most `helpers` workers beside the caller (no
    /// more than there are cores beside the caller's).
    Ahead ahead(std::size_t helpers);

    /// The process's pool, which the platform owns: eight workers, or one
    /// fewer than the process's cores where it has more (at most 15), started
    /// at its first use and joined when the process ends. `forEach` posts to
    /// no more workers than there are cores beside the caller's.
    static WorkerPool& shared();

    /// The cores this process may run on (its affinity, as `taskset` or a
    /// container's limit sets it; the machine's count where that cannot be
    /// read), at least 1.
    static unsigned cores();

private:
    struct Worker {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool running = false;
        bool done = false;
        std::thread thread;
    };
    static void loop(Worker& w);
    void wakeHelpers(const std::shared_ptr<Run>& run, std::size_t how);
    /// Takes the batch's items until none is left; first, with `wake`, asks
    /// two more helpers while two items or more are waiting.
    void take(const std::shared_ptr<Run>& run, bool wake = true);

    std::vector<std::unique_ptr<Worker>> workers_;
    /// The process's cores when the pool was made: read once, not each batch.
    unsigned cores_ = 1;
};

}  // namespace platform
