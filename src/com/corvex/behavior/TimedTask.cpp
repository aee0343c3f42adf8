#include "com/corvex/behavior/TimedTask.h"

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

namespace {
// Integer milliseconds that do not wrap: a timer far below zero stays there.
std::int32_t addClamped(std::int32_t a, std::int64_t b) {
    std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s > INT32_MAX) return INT32_MAX;
    if (s < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(s);
}
}  // namespace

void TimedTask::update(std::int32_t elapsed) {
    if (actor) {
        if (!actor->isAlive()) {
            done = true;
            return;
        }
        if (actor->isPaused()) return;
    } else if (Script::engine && Script::engine->isPaused()) {
        return;
    }
    timer = addClamped(timer, -static_cast<std::int64_t>(elapsed));
    if (timer > 0) return;

    // The task may drop its last other holder while it runs.
    auto self = std::static_pointer_cast<TimedTask>(shared_from_this());
    toExecute.call(runtime::List{runtime::Dynamic(self)});
    done = !repeats;
    // The overshoot (timer <= 0) is carried into the next period.
    if (repeats) timer = addClamped(timer, interval);
}

RUNTIME_CLASS_TABLE(TimedTask, "com.corvex.behavior.TimedTask")
    RUNTIME_FIELD(toExecute)
    RUNTIME_FIELD(interval)
    RUNTIME_FIELD(repeats)
    RUNTIME_FIELD(actor)
    RUNTIME_FIELD(timer)
    RUNTIME_FIELD(done)
    RUNTIME_METHOD(update)
    RUNTIME_CONSTRUCTOR(runtime::Dynamic, std::int32_t, bool, std::shared_ptr<models::Actor>)
RUNTIME_CLASS_TABLE_END(TimedTask)

}  // namespace com::corvex::behavior
