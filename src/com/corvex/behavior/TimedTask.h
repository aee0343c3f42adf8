#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace com::corvex::behavior {

/// Work scheduled by a behaviour: run once after `interval` milliseconds of
/// game steps, or again every `interval`. The engine's task list holds it.
class TimedTask : public runtime::Object {
    RUNTIME_CLASS(TimedTask, runtime::Object)

    TimedTask() = default;
    TimedTask(runtime::Dynamic toExecute, std::int32_t interval, bool repeats, std::shared_ptr<models::Actor> actor)
        : toExecute(std::move(toExecute)), interval(interval), repeats(repeats), actor(std::move(actor)),
          timer(interval) {}

    /// Called with the task itself; never null.
    runtime::Dynamic toExecute;
    /// Milliseconds: the delay of a one-shot task, the period of a repeating one.
    std::int32_t interval = 0;
    bool repeats = false;
    /// The actor the task belongs to, or null; the task ends unrun once the
    /// actor is no longer alive.
    std::shared_ptr<models::Actor> actor;
    /// Milliseconds left before the next run.
    std::int32_t timer = 0;
    /// Finished; the engine then takes it out of its list.
    bool done = false;

    /// Advances the task by `elapsed` milliseconds.
    void update(std::int32_t elapsed);
};

using TimedTaskPtr = std::shared_ptr<TimedTask>;

}  // namespace com::corvex::behavior
