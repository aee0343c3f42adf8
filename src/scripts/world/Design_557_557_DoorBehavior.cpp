/*
 * Swaps a closed door for an open one when its game attribute reads zero. Both events go through
 * openWhenOpen, which creates the replacement before it recycles the door; Initialize ends there,
 * while CheckOpen goes on to the lighting.
 */
#include "scripts/world/Design_557_557_DoorBehavior.h"

#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;

Design_557_557_DoorBehavior::Design_557_557_DoorBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, DOOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

Design_557_557_DoorBehavior::ActorPtr Design_557_557_DoorBehavior::openWhenOpen() {
    const Dynamic state = getGameAttribute(DoorName);
    // An attribute that was never set counts as closed, as does any number other than 0.
    if (state.isNull() || support::numberOf(state) != 0) return nullptr;
    auto door = actor.lock();
    if (!door) return nullptr;
    // Without the open door's type there is nothing to show in its place:
    // the closed door stays, rather than leave a hole.
    if (!_OpenType) {
        RUNTIME_TRACE("Door Behavior: the door \"" + DoorName + "\" has no \"Open Type\"; it stays closed.");
        return nullptr;
    }
    // Takes the closed door's position rounded to whole units, so 100.4 becomes 100.
    auto open = createRecycledActor(_OpenType, std::round(door->getX()), std::round(door->getY()), FRONT);
    if (!open) return nullptr;
    // Recycled only once the replacement exists, so a failed creation leaves the closed door
    // standing.
    recycleActor(door);
    return open;
}

void Design_557_557_DoorBehavior::_customEvent_CheckOpen() {
    RUNTIME_TRACE("CheckOpen");
    auto open = openWhenOpen();
    // Null means no swap took place, so the lighting is left as it was.
    if (!open) return;
    _NA = getLastCreatedActor();
    if (_NA) _NA->say("Floor Lighting", "_customEvent_Initialize", nullptr);
    BrenicEngine::updateAllLights();
}

void Design_557_557_DoorBehavior::_customEvent_Initialize() { openWhenOpen(); }

RUNTIME_CLASS_TABLE(Design_557_557_DoorBehavior, "scripts.Design_557_557_DoorBehavior")
    DOOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_CheckOpen)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_557_557_DoorBehavior)

}  // namespace scripts
