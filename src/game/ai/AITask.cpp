/*
 * Implements one unit of a brain's work together with its own queue of sub-tasks. Sub-tasks enter
 * through contemplate, are ranked by their scoring functions, and are picked by nextTaskFromQueue,
 * which counts their delays down and yields the first ready one for the brain's thought handler.
 * The helpers in the detail namespace take any vector of tasks, not just a task's own queue.
 */
#include "game/ai/AITask.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "game/ai/AIHandler.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using facade::BrenicIsometric;
using runtime::Dynamic;

// The delay is kept twice: one copy counts down, the other stays as given so that a permanent
// sub-task can be re-armed.
AITask::AITask(const std::shared_ptr<AIHandler>& owner, std::string event, std::int32_t delay,
               Dynamic scoringFunction, Dynamic isDoneFunction, Dynamic actFunction, runtime::ListPtr parameters)
    : owner(owner),
      event(std::move(event)),
      delay(delay),
      original_delay(delay),
      scoringFunction(std::move(scoringFunction)),
      isDoneFunction(std::move(isDoneFunction)),
      actFunction(std::move(actFunction)),
      parameters(std::move(parameters)) {}

AITaskPtr AITask::create(const std::shared_ptr<AIHandler>& owner, const std::string& event, std::int32_t delay,
                         const Dynamic& scoringFunction, const Dynamic& isDoneFunction, const Dynamic& actFunction,
                         const runtime::ListPtr& parameters) {
    return std::make_shared<AITask>(owner, event, delay, scoringFunction, isDoneFunction, actFunction, parameters);
}

void AITask::act() {
    if (actFunction.callable()) actFunction.call();
}

bool AITask::isDone() {
    if (!hasDoneTest()) return true;
    return isDoneFunction.call().toBool();
}

// Asking changes the task, so ask once per selection pass. A delay of 0 is ready at the first
// call; a delay of 2 goes 1, 0, -1 and is ready at the third.
bool AITask::isReady() {
    // Saturates: a task asked forever stays ready instead of wrapping.
    if (delay > INT_MIN) --delay;
    return delay < 0;
}

double AITask::scorePriority() {
    // A delay of 0 already gets its real score, since the next isReady takes it below 0.
    if (delay >= 1) return WAITING_SCORE;
    if (!scoringFunction.callable()) return 0;
    const double score = scoringFunction.call().toFloat();
    // NaN compares false with everything and would break the ordering that sortByScore relies on.
    return std::isnan(score) ? 0 : score;
}

void AITask::contemplate(const AITaskPtr& task, bool permanentTask, bool sort, bool think, bool allowDuplicate) {
    if (task) {
        detail::enqueueTask(queue, task, allowDuplicate);
        if (permanentTask) task->permanent = true;
    }
    // Sorting comes before picking because nextTaskFromQueue takes the first ready entry in queue
    // order, not the best score.
    if (sort) detail::sortByScore(queue);
    if (!think) return;
    auto brain = owner.lock();
    // Sub-tasks of a task that is not current just stay queued here.
    if (brain && brain->currentTask.get() == this) do_task_thought(nullptr);
}

void AITask::do_task_thought(const AITaskPtr& task) {
    AITaskPtr next = task ? task : nextTaskFromQueue();
    if (!next) return;
    if (auto brain = owner.lock()) brain->thoughtHandler(next);
}

AITaskPtr AITask::nextTaskFromQueue() {
    // Readiness runs no outside code, so the queue stays as it is during
    // the walk.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        AITaskPtr t = queue[i];
        // The walk stops at the first ready entry, so those behind it do not count down in this
        // pass. With delays 3, 0 and 5 the second is returned, the first is left at 2 and the
        // third still at 5.
        if (!t || !t->isReady()) continue;
        if (t->permanent) {
            // Re-armed with no delay, it would be ready again at the very next asking.
            if (t->original_delay < 1) {
                BrenicIsometric::brenicError("AJ00", "Contemplation \"" + t->event +
                                                         "\" permanent but with no delay. Preventing infinite cycling.");
                return nullptr;
            }
            // It keeps its place in the queue; with an original delay of 10 it is ready again at
            // the eleventh asking.
            t->delay = t->original_delay;
        } else {
            queue.erase(queue.begin() + std::ptrdiff_t(i));
        }
        return t;
    }
    return nullptr;
}

namespace detail {

bool enqueueTask(std::vector<AITaskPtr>& queue, const AITaskPtr& task, bool allowDuplicate) {
    if (!task) return false;
    // The event alone decides: a second "goto" is refused even when its parameters differ.
    if (!allowDuplicate)
        for (const auto& t : queue)
            if (t && t->event == task->event) return false;
    queue.push_back(task);
    return true;
}

void removeTask(std::vector<AITaskPtr>& queue, const AITask* task) {
    auto at = std::find_if(queue.begin(), queue.end(), [task](const AITaskPtr& t) { return t.get() == task; });
    if (at != queue.end()) queue.erase(at);
}

void sortByScore(std::vector<AITaskPtr>& queue) {
    if (queue.size() < 2) return;
    struct Scored {
        double score;
        AITaskPtr task;
    };
    // Score a copy: the scoring functions are outside code.
    const std::vector<AITaskPtr> before = queue;
    std::vector<Scored> scored;
    scored.reserve(before.size());
    for (const auto& t : before) scored.push_back({t ? t->scorePriority() : 0.0, t});
    // Scores are numbers (no NaN), so "strictly greater" is a strict weak
    // order; the stable sort keeps equal scores in their order.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });

    // Compares the pointers in order, so any addition, removal or reordering made during scoring
    // is noticed.
    if (queue == before) {
        for (std::size_t i = 0; i < scored.size(); ++i) queue[i] = std::move(scored[i].task);
        return;
    }
    // A scoring function changed the queue: the sorted tasks that are still
    // queued, then those it added, in their order.
    std::unordered_map<const AITask*, int> live, old;
    // Counts rather than sets, because allowDuplicate lets the same task stand in the queue twice.
    // Suppose A and B were queued and scoring removed A and added C: A has no live count and is
    // dropped, B is kept, and C has no old count and is appended, giving B, C.
    for (const auto& t : queue) ++live[t.get()];
    for (const auto& t : before) ++old[t.get()];
    std::vector<AITaskPtr> out;
    out.reserve(queue.size());
    for (auto& s : scored)
        if (live[s.task.get()]-- > 0) out.push_back(std::move(s.task));
    for (const auto& t : queue)
        if (old[t.get()]-- <= 0) out.push_back(t);
    queue = std::move(out);
}

}  // namespace detail

RUNTIME_CLASS_TABLE(AITask, "game.ai.AITask")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(event)
    RUNTIME_FIELD(delay)
    RUNTIME_FIELD(original_delay)
    RUNTIME_FIELD(scoringFunction)
    RUNTIME_FIELD(isDoneFunction)
    RUNTIME_FIELD(actFunction)
    RUNTIME_FIELD(parameters)
    RUNTIME_FIELD(queue)
    RUNTIME_FIELD(permanent)
    RUNTIME_METHOD(act)
    RUNTIME_METHOD(isDone)
    RUNTIME_METHOD(isReady)
    RUNTIME_METHOD(scorePriority)
    RUNTIME_METHOD(contemplate, false, true, true, false)
    RUNTIME_METHOD(do_task_thought)
    RUNTIME_METHOD(nextTaskFromQueue)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<AIHandler>, std::string, std::int32_t, runtime::Dynamic, runtime::Dynamic,
                        runtime::Dynamic, runtime::ListPtr)
RUNTIME_CLASS_TABLE_END(AITask)

}  // namespace game::ai
