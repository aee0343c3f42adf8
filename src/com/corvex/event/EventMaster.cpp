#include "com/corvex/event/EventMaster.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::event {

EventMaster::EventMaster() : eventTable(std::make_shared<runtime::IntMap>()) {
    for (std::int32_t metaType : {TYPE_ADS, TYPE_GAMECENTER, TYPE_KEYBOARD})
        (*eventTable)[metaType] = runtime::Dynamic::newList();
}

void EventMaster::addAdEvent(std::shared_ptr<CorvexEvent>) { CORVEX_UNBUILT(); }
void EventMaster::addGameCenterEvent(std::shared_ptr<CorvexEvent>) { CORVEX_UNBUILT(); }
void EventMaster::addKeyboardEvent(std::shared_ptr<CorvexEvent>) { CORVEX_UNBUILT(); }
void EventMaster::clear() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(EventMaster, "com.corvex.event.EventMaster")
    RUNTIME_FIELD(eventTable)
    RUNTIME_METHOD(addAdEvent)
    RUNTIME_METHOD(addGameCenterEvent)
    RUNTIME_METHOD(addKeyboardEvent)
    RUNTIME_METHOD(clear)
    RUNTIME_STATIC_FIELD(TYPE_ADS)
    RUNTIME_STATIC_FIELD(TYPE_GAMECENTER)
    RUNTIME_STATIC_FIELD(TYPE_KEYBOARD)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(EventMaster)

}  // namespace com::corvex::event
