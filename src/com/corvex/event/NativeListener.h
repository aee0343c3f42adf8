#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "com/corvex/event/EventMaster.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::event {

/// A behaviour's subscription to one event type of one service kind.
/// Listeners live in the engine's nativeListeners of the running scene.
class NativeListener : public runtime::Object {
    RUNTIME_CLASS(NativeListener, runtime::Object)

    NativeListener() = default;
    NativeListener(std::int32_t metaType, std::int32_t type, runtime::Dynamic fn)
        : metaType(metaType), type(type), fn(std::move(fn)) {}

    /// An EventMaster meta type.
    std::int32_t metaType = 0;
    /// A CorvexEvent type.
    std::int32_t type = 0;
    /// Called without arguments for advertising events, with the event's
    /// text for game-centre and keyboard events. Answers by name but is not
    /// among the listed field names.
    runtime::Dynamic fn;

    /// Calls fn once for each queued event of this kind and type; events
    /// stay queued.
    void checkEvents(std::shared_ptr<EventMaster> queue);
};

using NativeListenerPtr = std::shared_ptr<NativeListener>;

}  // namespace com::corvex::event
