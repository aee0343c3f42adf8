#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::ai {

class AIHandler;
class AITask;

using AITaskPtr = std::shared_ptr<AITask>;

/// One thing a brain means to do: the event its thought handler dispatches
/// on, a delay in selection passes before it may be picked, a scoring
/// function that ranks it, an optional done test that keeps it as the
/// brain's current task until it reports done, an optional act function run
/// at every think cycle while it is current, parameters, and sub-tasks of
/// its own, handed to the thought handler one per think cycle while it is
/// current. A permanent sub-task is re-armed with its first delay after it
/// runs.
///
/// The task refers to its brain without holding it (the brain holds its
/// tasks). The three functions are function values called with no
/// arguments; a value that is not callable counts as no function.
class AITask : public runtime::Object {
    RUNTIME_CLASS(AITask, runtime::Object)

    /// The score of a task that still waits: behind every ready task.
    static constexpr double WAITING_SCORE = -99999999.0;

    AITask(const std::shared_ptr<AIHandler>& owner, std::string event, std::int32_t delay,
           runtime::Dynamic scoringFunction, runtime::Dynamic isDoneFunction, runtime::Dynamic actFunction,
           runtime::ListPtr parameters);
    static AITaskPtr create(const std::shared_ptr<AIHandler>& owner, const std::string& event, std::int32_t delay,
                            const runtime::Dynamic& scoringFunction, const runtime::Dynamic& isDoneFunction,
                            const runtime::Dynamic& actFunction, const runtime::ListPtr& parameters);

    std::weak_ptr<AIHandler> owner;
    std::string event;
    std::int32_t delay = 0;
    std::int32_t original_delay = 0;
    runtime::Dynamic scoringFunction;
    runtime::Dynamic isDoneFunction;
    runtime::Dynamic actFunction;
    runtime::ListPtr parameters;
    std::vector<AITaskPtr> queue;
    bool permanent = false;

    /// Calls the act function when there is one.
    void act();
    /// True without a done test; otherwise the test's result.
    bool isDone();
    /// Lowers the delay by one (every call counts) and tells whether the
    /// task is now ready (its delay below 0).
    bool isReady();
    /// WAITING_SCORE while the delay is 1 or more; otherwise the scoring
    /// function's result as a number, 0 without a function, for null and for
    /// a result that is no number (so that scores always order).
    double scorePriority();
    /// Queues the sub-task unless one with its event is queued (always with
    /// allowDuplicate), marks it permanent when asked, re-sorts the
    /// sub-tasks by score, and, when this task is its brain's current task
    /// and think is set, hands the next ready sub-task to the thought handler.
    void contemplate(const AITaskPtr& task, bool permanent = false, bool sort = true, bool think = true,
                     bool allowDuplicate = false);
    /// Hands the given sub-task, or else the next ready one, to the brain's
    /// thought handler.
    void do_task_thought(const AITaskPtr& task);
    /// The first ready sub-task, asking each in order until one is ready; a
    /// permanent one is re-armed and stays, any other leaves the queue. A
    /// permanent one without delay is refused (AJ00) and null returned.
    AITaskPtr nextTaskFromQueue();

    // C++ helpers.

    /// Whether the task has a done test (a callable value).
    bool hasDoneTest() const { return isDoneFunction.callable() != nullptr; }
};

namespace detail {

/// Appends the task unless the queue holds one with the same event; with
/// allowDuplicate always. True when it was appended.
bool enqueueTask(std::vector<AITaskPtr>& queue, const AITaskPtr& task, bool allowDuplicate);
/// Reorders the queue by descending score, equal scores in their present
/// order. Each task is scored once, on a copy of the queue; a scoring
/// function that changes the queue keeps its change: tasks it removed stay
/// out and tasks it added follow the sorted ones.
void sortByScore(std::vector<AITaskPtr>& queue);
/// Takes the first entry that is this very task out of the queue.
void removeTask(std::vector<AITaskPtr>& queue, const AITask* task);

}  // namespace detail

}  // namespace game::ai
