// The enemy's attributes, its init, the boot step, the wander tick, the
// contact with the player, waking and sleeping with the player's sector and
// the wiring of its state machine.

#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using game::actors::StateManager;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

namespace {

/// The state machine's table: state, control, the event fired, in the
/// order the events are added; a null event names the program attribute
/// read at the set-up.
struct Wire {
    const char *state, *control;
    // A pointer to the member, not its text: the table is shared by all enemies, while each reads
    // its own program names through it. A row sets either this or `fixed`, since awaken builds a
    // string from `fixed` whenever this is null.
    std::string Design_423_423_EnemyManager::*program;
    const char* fixed;
    // Marks the rows left out for an enemy that does not walk to the player.
    bool walk;
};
using EM = Design_423_423_EnemyManager;
const Wire WIRING[] = {
    {"idle", "FrameEvent", &EM::_DecisionProgram, nullptr, false},
    {"idle", "ContinuousEvent", &EM::_StopProgram, nullptr, false},
    {"attack", "InitEvent", &EM::_AttackProgram, nullptr, false},
    {"attack", "ContinuousEvent", &EM::_StopProgram, nullptr, false},
    {"dmg", "InitEvent", nullptr, "initdmg", false},
    {"dmg", "FrameEvent", nullptr, "dodmg", false},
    {"walk", "InitEvent", &EM::_WalkInitProgram, nullptr, true},
    {"walk", "FrameEvent", &EM::_DecisionProgram, nullptr, true},
    {"walk", "ContinuousEvent", &EM::_WalkProgram, nullptr, true},
};

}  // namespace

Design_423_423_EnemyManager::Design_423_423_EnemyManager(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, ENEMY_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
    // The type may be null when the game data lacks it; doShoot tests for that before it shoots.
    _ProjectileType = getActorType(DEFAULT_PROJECTILE_TYPE);
}

void Design_423_423_EnemyManager::init() {
    _FloatingText = std::make_shared<List>();
    auto self = actor.lock();
    runLater(50, makeFunction([this](const List&) { bootStep(); }), self);
    // The period is part of the unit of _WanderTimer: the wisp programs multiply seconds by 8 to
    // get ticks of 125 ms. Changing it here alone would change how long charges and wanders last.
    runPeriodically(125, makeFunction([this](const List&) { wanderTick(); }), self);
    // A fighter placed by a game record is drawn at its place on the
    // screen, never in the layout, so it meets the player's actor there
    // only by chance: the player within touch in the layout is the contact.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { touchStep(); }));
}

// ---- small services -------------------------------------------------------------------------

double Design_423_423_EnemyManager::reportedSector() const {
    // The sector comes from the scene's manager by message, with this actor as the one argument;
    // no answer counts as sector 0.
    const Dynamic answer =
        sayToScene("General Game Manager", "_customBlock_GMM_Sector",
                   std::make_shared<List>(List{Dynamic(runtime::ObjectPtr(actor.lock()))}));
    return answer.isNull() ? 0 : support::numberOf(answer);
}

// Gathers the live players into a list of its own at each call. Callers send events and force
// states while they loop over it, and a change to the group meanwhile does not disturb their loop.
std::vector<Design_423_423_EnemyManager::ActorPtr> Design_423_423_EnemyManager::players() {
    std::vector<ActorPtr> out;
    auto group = getActorGroup(PLAYER_GROUP);
    if (!group || !group->list) return out;
    for (std::size_t i = 0; i < group->list->size(); ++i)
        if (auto a = (*group->list)[i].objectAs<com::corvex::models::Actor>(); enemies::live(a)) out.push_back(a);
    return out;
}

std::string Design_423_423_EnemyManager::state() const {
    auto a = actor.lock();
    // An actor that is gone gives the empty string, which equals none of the state names the
    // programs compare with.
    return a ? StateManager::getState(a) : std::string();
}

void Design_423_423_EnemyManager::force(const std::string& s) {
    if (auto a = actor.lock()) StateManager::forceState(a, s);
}

// _x and _y are shared working fields: doShoot and doWisp store a heading in them. Call this right
// before reading them as a position.
void Design_423_423_EnemyManager::takeCentre() {
    const enemies::Box b = enemies::boxOf(actor.lock());
    _x = b.centreX();
    _y = b.centreY();
}

void Design_423_423_EnemyManager::playSFX(const SoundPtr& sound) {
    if (sound) sayToScene("Jukebox", "_customBlock_jb2_playsfx", std::make_shared<List>(List{Dynamic(sound)}));
}

// Runs the work after the given seconds, so 0.25 waits 250 ms. The task is handed the actor as its
// owner, and without an actor nothing is scheduled.
void Design_423_423_EnemyManager::later(double seconds, std::function<void()> work) {
    auto self = actor.lock();
    if (!self) return;
    const double ms = seconds * 1000;
    // A negative, infinite or NaN time, as attributes may yield, becomes a delay of 0 instead of
    // reaching the scheduler.
    runLater(std::isfinite(ms) && ms > 0 ? ms : 0, makeFunction([work = std::move(work)](const List&) { work(); }),
             self);
}

// ---- the listeners and tasks ------------------------------------------------------------------

void Design_423_423_EnemyManager::bootStep() {
    if (!enabled(*this)) return;
    // An enemy that does not begin awake is left asleep here, to be woken by
    // _customEvent_CheckPlayerSector when its sector is the camera's.
    if (_BeginsAwake) {
        if (auto a = actor.lock()) {
            a->say("Enemy Manager", "_customEvent_awaken", nullptr);
            a->shout("_customEvent_EMBootup", nullptr);
        }
        _MaxHP = _HP;
    }
    // Comes last, so in lab mode the enemy is still woken and wired; afterwards the steps that ask
    // enabled do nothing.
    if (support::isTrue(getGameAttribute("Lab Mode"))) disableThisBehavior();
}

void Design_423_423_EnemyManager::wanderTick() {
    if (!enabled(*this)) return;
    // The timer may end below zero, as 2.5 goes to 1.5, 0.5 and -0.5 in three ticks, so its
    // readers test for > 0 and not for 0.
    if (_WanderTimer > 0) _WanderTimer -= 1;
}

void Design_423_423_EnemyManager::touchStep() {
    auto self = actor.lock();
    if (!enabled(*this) || !enemies::live(self)) return;
    // Runs on every update, so contact is called again and again while the touch lasts, not once
    // when it begins.
    for (const ActorPtr& p : players())
        if (enemies::touching(self, p)) contact(p);
}

void Design_423_423_EnemyManager::contact(const ActorPtr& other) {
    if (!enabled(*this) || !other || other->getGroupID() != PLAYER_GROUP) return;
    // A stunned enemy ignores the touch altogether: no flag is set and no attack follows.
    if (_StunTimer > 0) return;
    _TouchingPlayerTemp = true;
    // The walk is stopped only while _TouchingPlayer is still down; the line above raises the
    // separate _TouchingPlayerTemp, so it does not affect this test.
    if (!_TouchingPlayer && state() == "walk") force("idle");
    // The pause after an attack keeps a lasting touch from starting the next strike at once.
    if (!_NoAttack)
        if (auto a = actor.lock()) a->say("Enemy Manager", "_customEvent_setSwordAttack", nullptr);
}

// ---- waking and sleeping ----------------------------------------------------------------------

void Design_423_423_EnemyManager::_customEvent_CheckPlayerSector() {
    auto self = actor.lock();
    if (!self) return;
    const double sector = reportedSector();
    const double camera = BrenicEngine::getCameraSector();
    // Written as a negated equality so that a sector that is NaN also counts as being elsewhere.
    if (!(sector == camera)) {
        // A follower stays awake outside the camera's sector until the player is farther off than
        // _GiveupDistance. With no player known it keeps its present state, awake or asleep.
        if (_FollowsPlayer) {
            if (!hasValue(Dynamic(_PVar))) return;
            if (!(enemies::centreDistance(self, _PVar) > _GiveupDistance)) return;
        }
        RUNTIME_TRACE(self->toString() + " sleepy time...");
        // Sleep only lowers this flag. The state machine stays wired, and the decision programs
        // return early while the flag is down.
        _awake = false;
        return;
    }
    // An enemy already awake is not woken again, which would repeat its activation sound.
    if (!_awake) {
        RUNTIME_TRACE(self->toString() + " rises!");
        self->say("Enemy Manager", "_customEvent_awaken", nullptr);
    }
}

// Runs at every waking: sector, player and path request are refreshed each time, while the state
// machine is set up only at the first.
void Design_423_423_EnemyManager::_customEvent_awaken() {
    auto a = actor.lock();
    if (!a) return;
    _awake = true;
    _CurrentSector = reportedSector();
    // With several live players the last of the group is kept; with none, _PVar keeps what it held
    // before.
    for (const ActorPtr& p : players()) _PVar = p;
    if (_PathfindingSteps > 0) _UpdatePath = true;
    if (!_Initialized) {
        // The flag persists through sleep, so a second waking neither adds the events again nor
        // resets state and direction.
        _Initialized = true;
        StateManager::initStateManager2(a);
        StateManager::initControlContinuous(a);
        for (const Wire& w : WIRING) {
            if (w.walk && !_WalktoPlayer) continue;
            // The program names are read here, once; changing such an attribute after the first
            // waking does not rewire the enemy.
            const std::string event = w.program ? this->*(w.program) : std::string(w.fixed);
            StateManager::addControlEvent(a, std::string(w.state), std::string(w.control), event);
        }
        // Idle is entered only after the whole table is added, so its events are in place when the
        // state begins.
        StateManager::forceState(a, std::string("idle"));
        StateManager::setDirection(a, _InitialDirection);
    }
    if (_ActivateSFX)
        sayToScene("Jukebox", "_customBlock_jb_distancesfx3",
                   std::make_shared<List>(List{Dynamic(_ActivateSFX), Dynamic(3.0),
                                               Dynamic(BrenicEngine::gridActorPosition(0, a)),
                                               Dynamic(BrenicEngine::gridActorPosition(1, a)),
                                               Dynamic(BrenicEngine::gridActorPosition(2, a))}));
}

}  // namespace scripts
