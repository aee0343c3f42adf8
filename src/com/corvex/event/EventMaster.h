#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/event/CorvexEvent.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::event {

/// The queue of platform service events, one list per service kind (its
/// meta type). Nothing in the desktop game posts, checks or clears it; the
/// operations are reached by name only.
class EventMaster : public runtime::Object {
    RUNTIME_CLASS(EventMaster, runtime::Object)

    static constexpr std::int32_t TYPE_ADS = 1;
    static constexpr std::int32_t TYPE_GAMECENTER = 3;
    static constexpr std::int32_t TYPE_KEYBOARD = 4;

    /// Every meta type starts with an empty list.
    EventMaster();

    /// Meta type to the list of its queued CorvexEvents, oldest first.
    runtime::IntMapPtr eventTable;

    void addAdEvent(std::shared_ptr<CorvexEvent> e);
    void addGameCenterEvent(std::shared_ptr<CorvexEvent> e);
    void addKeyboardEvent(std::shared_ptr<CorvexEvent> e);
    /// Empties every list; the lists stay in the table.
    void clear();
};

using EventMasterPtr = std::shared_ptr<EventMaster>;

}  // namespace com::corvex::event
