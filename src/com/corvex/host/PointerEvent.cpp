/*
 * Lists PointerEvent's data fields in the runtime's class table under the name
 * com.corvex.host.PointerEvent; the type is plain data, so the table names fields only, and a
 * field added to the class needs its own entry here.
 */
#include "com/corvex/host/PointerEvent.h"

#include "runtime/ClassTable.h"

namespace com::corvex::host {

RUNTIME_CLASS_TABLE(PointerEvent, "com.corvex.host.PointerEvent")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(bubbles)
    RUNTIME_FIELD(cancelable)
    RUNTIME_FIELD(localX)
    RUNTIME_FIELD(localY)
    RUNTIME_FIELD(stageX)
    RUNTIME_FIELD(stageY)
    RUNTIME_FIELD(buttonDown)
    RUNTIME_FIELD(delta)
    RUNTIME_FIELD(clickCount)
    RUNTIME_FIELD(touchPointID)
    RUNTIME_FIELD(ctrlKey)
    RUNTIME_FIELD(altKey)
    RUNTIME_FIELD(shiftKey)
    RUNTIME_FIELD(commandKey)
    RUNTIME_FIELD(relatedObject)
    RUNTIME_FIELD(targetIsListener)
RUNTIME_CLASS_TABLE_END(PointerEvent)

}  // namespace com::corvex::host
