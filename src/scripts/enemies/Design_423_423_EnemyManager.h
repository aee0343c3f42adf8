#pragma once

// "Enemy Manager": the one behaviour of every kind of enemy. The class is
// large; its code is spread over the files of this folder, one per area:
//   EnemySetUp.cpp    attributes, init, the boot step, waking and sleeping,
//                     the state machine's wiring, the contact with the player
//   EnemyWalking.cpp  braking, the walk step, waypoints and planned paths,
//                     the near and sight tests
//   EnemyFacing.cpp   facing, the default decision and attack programs
//   EnemyCombat.cpp   the strike against the player, damage, the stun state
//   EnemyRanged.cpp   the shot and the wisp programs
//   EnemyTable.cpp    the member table

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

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

    // The attributes, in the order of the name map.
    double _HP = 6;
    std::string _MonsterName;
    ActorPtr _Image;
    std::string _InitialDirection;
    double _x = 0, _y = 0;
    double _StrikeDamageMean = 3;
    double _WaitDelay = 0.5;
    bool _NoAttack = false;
    double _AttackNumber = 0;
    ActorTypePtr _ProjectileType;
    ActorPtr _PVar;
    std::string _dir2;
    double _xVel = 8, _yVel = 8;
    bool _Shoots = false;
    bool _FacePlayer = false;
    double _A = 0;
    bool _WalktoPlayer = false;
    double _ShootProbability = 0.7;
    double _WalkTime = 0.4;
    double _WalkSpeed = 6;
    double _xDir = 0, _yDir = 0;
    double _SlowingFactor = 0.7;
    bool _TouchingPlayer = false;
    bool _TouchingPlayerTemp = false;
    bool _Strikes = true;
    SoundPtr _AttackSFX, _DieSFX, _WalkSFX, _ActivateSFX, _SpotPlayerSFX, _ShootSFX, _HurtSFX;
    bool _JustHit = false;
    double _FutureX = 0, _FutureY = 0, _lv = 0, _x2 = 0;
    bool _BeginsAwake = false;
    bool _awake = false;
    bool _FollowsPlayer = false;
    bool _Initialized = false;
    bool _WalktoWaypoint = false;
    double _PathfindingSteps = 0;
    double _CurrentPFStep = 0;
    bool _UpdatePath = false;
    double _WaypointX = 0, _WaypointY = 0;
    double _d = 0;
    runtime::ListPtr _PathtoPlayer;
    double _GiveupDistance = 384;
    double _CurrentSector = 0;
    double _MaxHP = 1;
    double _StrikeDamagevsArmor = 0;
    double _Armor = 0;
    double _StrikeDamageSTD = 3;
    double _dmg = 0;
    double _StunTimer = 0;
    double _StunResistance = 10;
    double _StrikeTime = 0.5;
    double _StrikeAnimationTime = 0.7;
    double _WalkAcceleration = 0;
    double _JustHitTimer = 0;
    double _gx = 0, _gy = 0, _gz = 0, _sx = 0, _sy = 0;
    runtime::ListPtr _FloatingText;
    runtime::ListPtr _FloatingTextItem;
    std::string _m;
    std::string _DecisionProgram = "checkattack";
    std::string _AttackProgram = "initattack";
    std::string _StopProgram = "doStop";
    std::string _WalkProgram = "doWalk";
    double _NearPlayerFactor = 6;
    double _WanderTime = 3;
    std::string _WalkInitProgram = "initwalk";
    double _WanderTimer = 0;
    double _RunSpeed = 12;
    bool _IsRunning = false;
    double _ChargeProbability = 0.7;
    double _n = 0;

    void init() override;

    // Waking, sleeping and the state machine (EnemySetUp.cpp).
    void _customEvent_awaken();
    void _customEvent_CheckPlayerSector();

    // Walking (EnemyWalking.cpp).
    void _customEvent_doStop();
    void _customEvent_doWalk();
    void _customEvent_getMovin();
    void _customEvent_initwalk();
    void _customEvent_updateWaypoint();
    bool _customBlock_em_nearwaypoint();
    bool _customBlock_em_nearplayer();
    bool _customBlock_em_canseeplayer();

    // Facing and the default programs (EnemyFacing.cpp).
    void _customBlock_em_facepoint(double x, double y);
    void _customEvent_facePlayer();
    void _customEvent_faceWaypoint();
    void _customEvent_checkattack();
    void _customEvent_setSwordAttack();
    void _customEvent_initattack();

    // Strikes and damage (EnemyCombat.cpp).
    void _customEvent_doStrike();
    double _customBlock_em_computedmgvsplayer(const runtime::Dynamic& unused);
    void _customBlock_em_damage(double damage);
    void _customEvent_initdmg();
    void _customEvent_dodmg();

    // The shot and the wisp programs (EnemyRanged.cpp).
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
