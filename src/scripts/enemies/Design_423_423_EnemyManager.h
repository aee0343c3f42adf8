#pragma once

// "Enemy Manager": the one behaviour of every kind of enemy. The class is
// large; its code is spread over the files of enemymanager/, one per area:
//   SetUp.cpp         attributes, init, the boot step, waking and sleeping,
//                     the state machine's wiring, the contact with the player
//   Walking.cpp       braking, the walk step, waypoints and planned paths,
//                     the near and sight tests
//   Facing.cpp        facing, the default decision and attack programs
//   Strike.cpp        the strike against the player, damage, the stun state
//   Ranged.cpp        the shot and the wisp programs
//   Table.cpp         the member table

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of ENEMY_MANAGER_ATTRIBUTES stand in
// Design_423_423_EnemyManager.attributes; the build makes this header of
// them.
#include "scripts/enemies/Design_423_423_EnemyManager.attributes.h"

/// The actor behaviour "Enemy Manager": what an enemy does is set by its
/// attribute values (speeds, damage, sounds, which attacks it has) and by
/// the five program attributes that name the custom events its attribute
/// state machine fires. An enemy sleeps until the player is in its sector,
/// walks to waypoints (straight at the player, or along paths planned on
/// the "General Game Manager"'s graph), faces and strikes or shoots the
/// player, takes damage, is stunned and dies.
class Design_423_423_EnemyManager : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_423_423_EnemyManager, ActorScript)
    Design_423_423_EnemyManager(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t PLAYER_GROUP = 0;
    static constexpr std::int32_t DEFAULT_PROJECTILE_TYPE = 747;
    /// A shot flies at its start offset times this.
    static constexpr double SHOT_SPEED = 2.625;

    ENEMY_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // Waking, sleeping and the state machine (SetUp.cpp).
    void _customEvent_awaken();
    void _customEvent_CheckPlayerSector();

    // Walking (Walking.cpp).
    void _customEvent_doStop();
    void _customEvent_doWalk();
    void _customEvent_getMovin();
    void _customEvent_initwalk();
    void _customEvent_updateWaypoint();
    bool _customBlock_em_nearwaypoint();
    bool _customBlock_em_nearplayer();
    bool _customBlock_em_canseeplayer();

    // Facing and the default programs (Facing.cpp).
    void _customBlock_em_facepoint(double x, double y);
    void _customEvent_facePlayer();
    void _customEvent_faceWaypoint();
    void _customEvent_checkattack();
    void _customEvent_setSwordAttack();
    void _customEvent_initattack();

    // Strikes and damage (Strike.cpp).
    void _customEvent_doStrike();
    double _customBlock_em_computedmgvsplayer(const runtime::Dynamic& unused);
    void _customBlock_em_damage(double damage);
    void _customEvent_initdmg();
    void _customEvent_dodmg();

    // The shot and the wisp programs (Ranged.cpp).
    void _customEvent_doShoot();
    void _customEvent_checkwispattack();
    void _customEvent_initwispattack();
    void _customEvent_initwispwalk();
    void _customEvent_doWisp();

    // The steps behind the listeners and tasks, open to the tests.
    /// 50 ms after init.
    void bootStep();
    /// Every 125 ms.
    void wanderTick();
    /// A contact with another actor.
    void contact(const ActorPtr& other);
    /// Each update step: the player within touch is the contact.
    void touchStep();

private:
    /// The sector "General Game Manager" answers for this actor, 0 without
    /// an answer.
    double reportedSector() const;
    /// The live members of the player's group, in list order.
    static std::vector<ActorPtr> players();
    /// The state of this actor's machine.
    std::string state() const;
    void force(const std::string& state);
    /// The sector bookkeeping of the decision programs.
    void keepSectorCurrent();
    /// The centre of this actor's box into x and y.
    void takeCentre();
    /// A sound through the scene's "Jukebox" block, when it has a value.
    static void playSFX(const SoundPtr& sound);
    /// A one-shot task of `seconds` owned by this actor.
    void later(double seconds, std::function<void()> work);
    /// The attack programs' two timers: after "Strike Animation Time" no
    /// more attacks and back to "idle" from "attack", after "Wait Delay"
    /// more attacks again.
    void holdBackAfterAttack();
};

}  // namespace scripts
