// Choosing, finishing and ranking a brain's tasks.

#include <cmath>

#include "game/ai/AIHandler.h"
#include "game/actors/YActor.h"
#include "game/player/Mobile.h"
#include "com/corvex/utils/ToInt32.h"
#include "runtime/Function.h"

namespace game::ai {

using runtime::Dynamic;

AITaskPtr AIHandler::nextTaskFromQueue() {
    AITaskPtr best = currentTask;
    if (queue.empty()) return best;
    // Readiness and scores on a copy: scoring functions are outside code.
    const std::vector<AITaskPtr> tasks = queue;
    for (const auto& t : tasks) {
        if (!t || !t->isReady()) continue;
        if (!best) {
            best = t;
            continue;
        }
        // Scoring functions are outside code that may count or change
        // state: the queued task is scored first, then the best so far.
        const double queued = t->scorePriority();
        const double held = best->scorePriority();
        if (queued > held) best = t;
    }
    if (best && best != currentTask) detail::removeTask(queue, best.get());
    return best;
}

void AIHandler::checkDone() {
    if (currentTask && currentTask->hasDoneTest()) {
        AITaskPtr current = currentTask;
        if (current->isDone() && currentTask == current) currentTask = nullptr;
    }
    // Done tests are outside code (and a path walk's step): walk a copy.
    const std::vector<AITaskPtr> tasks = queue;
    for (const auto& t : tasks)
        if (t && t->delay < 0 && t->hasDoneTest() && t->isDone()) detail::removeTask(queue, t.get());
    if (AITaskPtr current = currentTask) current->act();
}

bool AIHandler::isDone() {
    if (!currentTask || !currentTask->hasDoneTest()) return true;
    AITaskPtr current = currentTask;
    return current->isDone();
}

void AIHandler::forceDone(const AITaskPtr& t) {
    if (t) t->isDoneFunction = forceDoneFunction();
}

bool AIHandler::forceDone_fn() { return true; }

void AIHandler::delayedAction(double delay, const Dynamic& action) {
    // A delay past the int range waits as long as an int counts (the
    // engine's conversion would wrap it to a short or no wait).
    if (double(waitState) < delay)
        waitState = delay >= 2147483647.0 ? INT32_MAX : com::corvex::utils::toInt32(delay);
    auto o = owner.lock();
    if (o && o->yactor) o->yactor->doLater(delay, action);
}

std::int32_t AIHandler::priority_low() { return 10; }
std::int32_t AIHandler::priority_normal() { return 100; }
std::int32_t AIHandler::priority_important() { return 1000; }
std::int32_t AIHandler::priority_urgent() { return 10000; }
std::int32_t AIHandler::priority_immediate() { return 100000; }
std::int32_t AIHandler::huntScore() { return 200; }
std::int32_t AIHandler::whileHuntingScore() { return 201; }

namespace {

template <std::int32_t (*priority)()>
Dynamic constant() {
    return runtime::makeFunction([](const runtime::List&) { return Dynamic(priority()); }, 0);
}

}  // namespace

const Dynamic& AIHandler::priorityFunction(std::int32_t (*priority)()) {
    // One function value per priority, made once.
    static const Dynamic low = constant<&priority_low>(), normal = constant<&priority_normal>(),
                         important = constant<&priority_important>(), urgent = constant<&priority_urgent>(),
                         immediate = constant<&priority_immediate>(), none;
    if (priority == &priority_low) return low;
    if (priority == &priority_normal) return normal;
    if (priority == &priority_important) return important;
    if (priority == &priority_urgent) return urgent;
    if (priority == &priority_immediate) return immediate;
    return none;
}

const Dynamic& AIHandler::forceDoneFunction() {
    static const Dynamic done = runtime::makeFunction([](const runtime::List&) { return Dynamic(forceDone_fn()); }, 0);
    return done;
}

}  // namespace game::ai
