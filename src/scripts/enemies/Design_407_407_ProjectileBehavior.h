#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of PROJECTILE_BEHAVIOR_ATTRIBUTES stand in
// Design_407_407_ProjectileBehavior.attributes; the build makes this header
// of them.
#include "scripts/enemies/Design_407_407_ProjectileBehavior.attributes.h"

/// The actor behaviour of projectiles: a projectile that touches the
/// player hurts it (unless the player blocks with the shield, or it is the
/// player's own arrow), one that touches an enemy hurts it when it may,
/// and one that touches a door bursts; each burst shouts "explode" to its
/// actor and recycles it. It keeps its velocity of one update earlier,
/// which it hands to the player's "State Manager" as the blow's way.
class Design_407_407_ProjectileBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_407_407_ProjectileBehavior, ActorScript)
    Design_407_407_ProjectileBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t PLAYER_GROUP = 0, DOOR_GROUP = 6, ENEMY_GROUP = 9;

    PROJECTILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    /// The update listener's velocity samples.
    void sample();
    /// The three rules for a touched actor; true when the projectile burst.
    bool contact(const ActorPtr& other);
    /// Each update step: the actors the projectile touches, as contacts.
    void touchStep();

private:
    void burst();
    bool burst_ = false;
};

}  // namespace scripts
