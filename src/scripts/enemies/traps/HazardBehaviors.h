#pragma once

// What ends actors' lives: the spike floor that kills the player, the
// player's kill notice, the actors that die when they leave the map, when
// their time is up or when they fall into a pit; and the behaviours that
// the game data attaches whose work is switched off (the explosion debris,
// the fireball launcher, the collision handler, the stay-in-scene holder).

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

/// A spike floor: a member of the players' group that stands on a floor
/// with its centre less than 8 pixels from the spike floor's centre gets a
/// blow of 999999 from "HUD Behavior", at every contact.
class Design_417_417_SpikefloorBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_417_417_SpikefloorBehavior, ActorScript)
    Design_417_417_SpikefloorBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr double REACH = 8;
    static constexpr std::int32_t DAMAGE = 999999;

    void init() override;

    /// One contact with another actor, its centre `distance` pixels from
    /// the spike floor's: the blow when the tests pass.
    void contact(const ActorPtr& other, double distance);
    /// The player's actor and the distance between the grid points of the
    /// two (the spike floor's is its place moved by its origin), when the
    /// player stands on this spike floor's level; none otherwise.
    ActorPtr playerOnMyLevel(double& distance) const;
};

/// The player's kill notice: when its actor is killed, leaves an actor of
/// type 1019 where it was and shouts KillPlayer to the scene.
class Design_379_379_WhenKilled : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_379_379_WhenKilled, ActorScript)
    Design_379_379_WhenKilled(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t REMAINS_TYPE = 1019;

    void init() override;
    /// The when-killed listener's work.
    void killed();
};

// The rows of EXPLODE_DEBRIS_ATTRIBUTES, COLLISION_HANDLER_ATTRIBUTES,
// DIEON_LEAVE_SCENE_ATTRIBUTES, EXPIRES_ATTRIBUTES, STAYIN_SCENE_ATTRIBUTES
// stand in HazardBehaviors.attributes; the build makes this header of them.
#include "scripts/enemies/traps/HazardBehaviors.attributes.h"

/// Answers "explode" with a trace: the debris and its sound are switched off.
class Design_408_408_ExplodeDebris : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_408_408_ExplodeDebris, ActorScript)
    Design_408_408_ExplodeDebris(std::int32_t, ActorPtr actor, runtime::Dynamic);

    EXPLODE_DEBRIS_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_explode();
};

/// A launcher without work.
class Design_412_412_FireballLauncher : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_412_412_FireballLauncher, ActorScript)
    Design_412_412_FireballLauncher(std::int32_t, ActorPtr actor, runtime::Dynamic);
};

/// Holds "Dying" and does nothing.
class Design_35_35_CollisionHandler : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_35_35_CollisionHandler, ActorScript)
    Design_35_35_CollisionHandler(std::int32_t, ActorPtr actor, runtime::Dynamic);

    COLLISION_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)
};

/// Recycles its actor once its top-left corner leaves the band from 1 to
/// the grid's height - 1 in y, or from 1 to the grid's width - 1 of its
/// level's column in x; the test starts 50 ms after init.
class Design_415_415_DieonLeaveScene : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_415_415_DieonLeaveScene, ActorScript)
    Design_415_415_DieonLeaveScene(std::int32_t, ActorPtr actor, runtime::Dynamic);

    DIEON_LEAVE_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// One update step's test.
    void step();
};

/// Recycles its actor "Expire Time" seconds after init.
class Design_409_409_Expires : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_409_409_Expires, ActorScript)
    Design_409_409_Expires(std::int32_t, ActorPtr actor, runtime::Dynamic);

    EXPIRES_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
};

/// Recycles its actor once its grid z is below -32, with the fall's sound
/// for a player.
class Design_378_378_DieinPit : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_378_378_DieinPit, ActorScript)
    Design_378_378_DieinPit(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr double PIT_DEPTH = -32;
    static constexpr std::int32_t FALL_SOUND = 779;

    void init() override;
    /// One update step's test.
    void step();
};

/// Holds its attributes and does nothing.
class Design_322_322_StayinScene : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_322_322_StayinScene, ActorScript)
    Design_322_322_StayinScene(std::int32_t, ActorPtr actor, runtime::Dynamic);

    STAYIN_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)


};

}  // namespace scripts
