/*
 * Delivers queued service events to one callback: checkEvents takes the list stored under the
 * listener's metaType in the queue's eventTable and calls fn for the entries whose type matches.
 * It removes nothing itself, so a second call with the same queue delivers the same events again.
 */
#include "com/corvex/event/NativeListener.h"

#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace com::corvex::event {

void NativeListener::checkEvents(std::shared_ptr<EventMaster> queue) {
    if (!queue || !queue->eventTable) return;
    auto it = queue->eventTable->find(metaType);
    if (it == queue->eventTable->end() || !it->second.isList()) return;
    runtime::ListPtr events = it->second.list();
    // The length is read again at every step: a called function may post more.
    for (std::size_t i = 0; i < events->size(); ++i) {
        auto e = (*events)[i].objectAs<CorvexEvent>();
        // An entry that is no CorvexEvent is skipped like an event of another type.
        if (!e || e->type != type) continue;
        // A matching event of a further meta type calls nothing.
        if (metaType == EventMaster::TYPE_ADS) fn.call();
        else if (metaType == EventMaster::TYPE_GAMECENTER || metaType == EventMaster::TYPE_KEYBOARD)
            fn.call(runtime::List{runtime::Dynamic(e->data1)});
    }
}

RUNTIME_CLASS_TABLE(NativeListener, "com.corvex.event.NativeListener")
    RUNTIME_FIELD(metaType)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(fn)
    RUNTIME_METHOD(checkEvents)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(NativeListener)

}  // namespace com::corvex::event
