#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of DOOR_BEHAVIOR_ATTRIBUTES stand in
// Design_557_557_DoorBehavior.attributes; the build makes this header of
// them.
#include "scripts/world/Design_557_557_DoorBehavior.attributes.h"

/// "Door Behavior": a closed door of the world whose state is the game
/// attribute named by its "Door Name" (0 is open). When the door is found
/// open, on its placement (Initialize) or after the star-tile manager has
/// unlocked it (CheckOpen), an actor of its "Open Type" takes its place and
/// the closed door is recycled; CheckOpen also lights the open door's floor
/// and relights the world. A door without an "Open Type" stays closed and
/// says so in the log.
class Design_557_557_DoorBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_557_557_DoorBehavior, ActorScript)
    Design_557_557_DoorBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    DOOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_CheckOpen();
    void _customEvent_Initialize();

private:
    /// The open door made in the closed door's place when the door's
    /// attribute says open; null when it stays closed.
    ActorPtr openWhenOpen();
};

}  // namespace scripts
