#include "com/corvex/behavior/TimedTask.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

void TimedTask::update(std::int32_t) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(TimedTask, "com.corvex.behavior.TimedTask")
    RUNTIME_FIELD(toExecute)
    RUNTIME_FIELD(interval)
    RUNTIME_FIELD(repeats)
    // table entry waits for Actor.h: RUNTIME_FIELD(actor)
    RUNTIME_FIELD(timer)
    RUNTIME_FIELD(done)
    RUNTIME_METHOD(update)
    // table entry waits for Actor.h:
    // RUNTIME_CONSTRUCTOR(runtime::Dynamic, std::int32_t, bool, std::shared_ptr<models::Actor>)
RUNTIME_CLASS_TABLE_END(TimedTask)

}  // namespace com::corvex::behavior
