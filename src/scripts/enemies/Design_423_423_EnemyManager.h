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

#define ENEMY_MANAGER_ATTRIBUTES(A)                                            \
    A(double, _HP, 6, "HP", FIELD)                                             \
    A(std::string, _MonsterName, {}, "Monster Name", FIELD)                    \
    A(ActorPtr, _Image, {}, "Image", FIELD_KEEP)                               \
    A(std::string, _InitialDirection, {}, "Initial Direction", FIELD)          \
    A(double, _x, 0, "x", FIELD)                                               \
    A(double, _y, 0, "y", FIELD)                                               \
    A(double, _StrikeDamageMean, 3, "Strike Damage Mean", FIELD)               \
    A(double, _WaitDelay, 0.5, "Wait Delay", FIELD)                            \
    A(bool, _NoAttack, false, "No Attack", FIELD)                              \
    A(double, _AttackNumber, 0, "Attack Number", FIELD)                        \
    A(ActorTypePtr, _ProjectileType, {}, "Projectile Type", FIELD_KEEP)        \
    A(ActorPtr, _PVar, {}, "P", FIELD_KEEP)                                    \
    A(std::string, _dir2, {}, "dir2", FIELD)                                   \
    A(double, _xVel, 8, "xVel", FIELD)                                         \
    A(double, _yVel, 8, "yVel", FIELD)                                         \
    A(bool, _Shoots, false, "Shoots", FIELD)                                   \
    A(bool, _FacePlayer, false, "Face Player", FIELD)                          \
    A(double, _A, 0, "A", FIELD)                                               \
    A(bool, _WalktoPlayer, false, "Walk to Player", FIELD)                     \
    A(double, _ShootProbability, 0.7, "Shoot Probability", FIELD)              \
    A(double, _WalkTime, 0.4, "Walk Time", FIELD)                              \
    A(double, _WalkSpeed, 6, "Walk Speed", FIELD)                              \
    A(double, _xDir, 0, "xDir", FIELD)                                         \
    A(double, _yDir, 0, "yDir", FIELD)                                         \
    A(double, _SlowingFactor, 0.7, "Slowing Factor", FIELD)                    \
    A(bool, _TouchingPlayer, false, "Touching Player", FIELD)                  \
    A(bool, _TouchingPlayerTemp, false, "Touching Player Temp", FIELD)         \
    A(bool, _Strikes, true, "Strikes", FIELD)                                  \
    A(SoundPtr, _AttackSFX, {}, "Attack SFX", FIELD_KEEP)                      \
    A(SoundPtr, _DieSFX, {}, "Die SFX", FIELD_KEEP)                            \
    A(SoundPtr, _WalkSFX, {}, "Walk SFX", FIELD_KEEP)                          \
    A(SoundPtr, _ActivateSFX, {}, "Activate SFX", FIELD_KEEP)                  \
    A(SoundPtr, _SpotPlayerSFX, {}, "Spot Player SFX", FIELD_KEEP)             \
    A(SoundPtr, _ShootSFX, {}, "Shoot SFX", FIELD_KEEP)                        \
    A(SoundPtr, _HurtSFX, {}, "Hurt SFX", FIELD_KEEP)                          \
    A(bool, _JustHit, false, "Just Hit", FIELD)                                \
    A(double, _FutureX, 0, "Future X", FIELD)                                  \
    A(double, _FutureY, 0, "Future Y", FIELD)                                  \
    A(double, _lv, 0, "lv", FIELD)                                             \
    A(double, _x2, 0, "x2", FIELD)                                             \
    A(bool, _BeginsAwake, false, "Begins Awake", FIELD)                        \
    A(bool, _awake, false, "awake", FIELD)                                     \
    A(bool, _FollowsPlayer, false, "Follows Player", FIELD)                    \
    A(bool, _Initialized, false, "Initialized", FIELD)                         \
    A(bool, _WalktoWaypoint, false, "Walk to Waypoint", FIELD)                 \
    A(double, _PathfindingSteps, 0, "Pathfinding Steps", FIELD)                \
    A(double, _CurrentPFStep, 0, "Current PF Step", FIELD)                     \
    A(bool, _UpdatePath, false, "Update Path", FIELD)                          \
    A(double, _WaypointX, 0, "Waypoint X", FIELD)                              \
    A(double, _WaypointY, 0, "Waypoint Y", FIELD)                              \
    A(double, _d, 0, "d", FIELD)                                               \
    A(runtime::ListPtr, _PathtoPlayer, {}, "Path to Player", FIELD)            \
    A(double, _GiveupDistance, 384, "Give up Distance", FIELD)                 \
    A(double, _CurrentSector, 0, "Current Sector", FIELD)                      \
    A(double, _MaxHP, 1, "Max HP", FIELD)                                      \
    A(double, _StrikeDamagevsArmor, 0, "Strike Damage vs Armor", FIELD)        \
    A(double, _Armor, 0, "Armor", FIELD)                                       \
    A(double, _StrikeDamageSTD, 3, "Strike Damage STD", FIELD)                 \
    A(double, _dmg, 0, "dmg", FIELD)                                           \
    A(double, _StunTimer, 0, "Stun Timer", FIELD)                              \
    A(double, _StunResistance, 10, "Stun Resistance", FIELD)                   \
    A(double, _StrikeTime, 0.5, "Strike Time", FIELD)                          \
    A(double, _StrikeAnimationTime, 0.7, "Strike Animation Time", FIELD)       \
    A(double, _WalkAcceleration, 0, "Walk Acceleration", FIELD)                \
    A(double, _JustHitTimer, 0, "Just Hit Timer", FIELD)                       \
    A(double, _gx, 0, "gx", FIELD)                                             \
    A(double, _gy, 0, "gy", FIELD)                                             \
    A(double, _gz, 0, "gz", FIELD)                                             \
    A(double, _sx, 0, "sx", FIELD)                                             \
    A(double, _sy, 0, "sy", FIELD)                                             \
    A(runtime::ListPtr, _FloatingText, {}, "Floating Text", FIELD)             \
    A(runtime::ListPtr, _FloatingTextItem, {}, "Floating Text Item", FIELD)    \
    A(std::string, _m, {}, "m", FIELD)                                         \
    A(std::string, _DecisionProgram, "checkattack", "Decision Program", FIELD) \
    A(std::string, _AttackProgram, "initattack", "Attack Program", FIELD)      \
    A(std::string, _StopProgram, "doStop", "Stop Program", FIELD)              \
    A(std::string, _WalkProgram, "doWalk", "Walk Program", FIELD)              \
    A(double, _NearPlayerFactor, 6, "Near Player Factor", FIELD)               \
    A(double, _WanderTime, 3, "Wander Time", FIELD)                            \
    A(std::string, _WalkInitProgram, "initwalk", "Walk Init Program", FIELD)   \
    A(double, _WanderTimer, 0, "Wander Timer", FIELD)                          \
    A(double, _RunSpeed, 12, "Run Speed", FIELD)                               \
    A(bool, _IsRunning, false, "Is Running", FIELD)                            \
    A(double, _ChargeProbability, 0.7, "Charge Probability", FIELD)            \
    A(double, _n, 0, "n", FIELD)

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
