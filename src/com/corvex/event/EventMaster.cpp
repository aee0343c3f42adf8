/*
 * Queues service events in one table, with a list per meta type. The three add methods differ just
 * in the type they hand to append, and clear empties the lists for reuse.
 */
#include "com/corvex/event/EventMaster.h"

#include "runtime/ClassTable.h"

namespace com::corvex::event {

EventMaster::EventMaster() : eventTable(std::make_shared<runtime::IntMap>()) {
    for (std::int32_t metaType : {TYPE_ADS, TYPE_GAMECENTER, TYPE_KEYBOARD})
        (*eventTable)[metaType] = runtime::Dynamic::newList();
}

namespace {

// Indexing creates a missing slot, and a slot that holds no list is given a new one, so an event
// can be added even if the table was changed from outside. Appending at the end keeps arrival
// order.
void append(const runtime::IntMapPtr& table, std::int32_t metaType, std::shared_ptr<CorvexEvent> e) {
    auto& slot = (*table)[metaType];
    if (!slot.isList()) slot = runtime::Dynamic::newList();
    slot.list()->push_back(runtime::Dynamic(std::move(e)));
}

}  // namespace

void EventMaster::addAdEvent(std::shared_ptr<CorvexEvent> e) { append(eventTable, TYPE_ADS, std::move(e)); }
void EventMaster::addGameCenterEvent(std::shared_ptr<CorvexEvent> e) {
    append(eventTable, TYPE_GAMECENTER, std::move(e));
}
void EventMaster::addKeyboardEvent(std::shared_ptr<CorvexEvent> e) { append(eventTable, TYPE_KEYBOARD, std::move(e)); }

void EventMaster::clear() {
    for (auto& [metaType, list] : *eventTable) {
        (void)metaType;
        // Lists are emptied in place, so whoever holds one sees it become empty too.
        if (list.isList()) list.list()->clear();
    }
}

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
