#include "com/corvex/event/NativeListener.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::event {

void NativeListener::checkEvents(std::shared_ptr<EventMaster>) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(NativeListener, "com.corvex.event.NativeListener")
    RUNTIME_FIELD(metaType)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(fn)
    RUNTIME_METHOD(checkEvents)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(NativeListener)

}  // namespace com::corvex::event
