#pragma once

// "Action Trigger": makes an actor of the world answer the player's Enter.
// While the player is within reach it keeps its prompt on the HUD and takes
// "enter"; on Enter it queues its actor with the HUD, which sends back
// DoAction, and DoAction fires "Trigger Event" on the actor's behaviours or
// the scene's.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of ACTION_TRIGGER_ATTRIBUTES stand in
// Design_657_657_ActionTrigger.attributes; the build makes this header of
// them.
#include "scripts/hud/Design_657_657_ActionTrigger.attributes.h"

class Design_657_657_ActionTrigger : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_657_657_ActionTrigger, ActorScript)
    Design_657_657_ActionTrigger(std::int32_t, ActorPtr actor, runtime::Dynamic);

    /// The reach, in tile widths, from the trigger's centre to the player's.
    static constexpr double REACH = 1.5;

    ACTION_TRIGGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_DoAction();
    bool _customBlock_rte_didenter();
    void _customBlock_rte_setflag();

    /// One contact with another actor, whose centre is or is not nearer
    /// than the reach (the collision listener's work, and the update
    /// listener's for the player, see init).
    void contact(const ActorPtr& other, bool withinReach);
};

}  // namespace scripts
