/*
 * Drives the player's actor through a state machine: a table binds each state and control to an
 * event of this behaviour, and the events move the player, start attacks or answer a hit. The
 * Ready event sets the machine up and must come before the per-update step places the player in
 * the world. Motion events and the step talk through a flag: an event marks that it moved the
 * player, and the step slows the player down when none did. Attack, item and hurt states end by a
 * timer that returns to idle. The state and the direction are kept both in the machine and in game
 * attributes, from which the next room restores them.
 */
#include "scripts/world/Design_321_321_StateManager.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/Macros.h"
#include "scripts/enemies/Combat.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::actors::StateManager;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::args;
using support::numberOf;

namespace {

/// A game attribute's text: a number as the behaviours write it, a missing
/// one as "null".
std::string textOf(const Dynamic& value) {
    // Goes by the value's type, because the stored direction may be a number or a text and is
    // compared and handed on as text.
    return value.isNumber() ? support::numberText(value.toFloat()) : value.toText();
}

/// The text of a stored state or direction; a new game's when none is kept.
std::string storedText(const char* name, const char* fallback) {
    const Dynamic value = Script::getGameAttribute(name);
    return value.isNull() ? std::string(fallback) : textOf(value);
}

/// The direction text the machine is given for a direction code.
std::string directionText(double code) { return std::to_string(support::wholeOf(code)); }

/// The table of the machine: state, control event, event of this behaviour.
struct Binding {
    const char *state, *control, *event;
};
// A pair without a row does nothing. So there is no attack from a jump, and "item" and "attack"
// take no control at all until their timer ends; "dmg" answers the action keys with a message
// only. isPlayerState() reads the same rows, so adding a state here also makes it a known one.
constexpr Binding CONTROL_TABLE[] = {
    {"idle", "Action1Event", "jump1"},        {"idle", "Action2Event", "sword1"},
    {"idle", "Action3Event", "bow1"},         {"idle", "ContinuousEvent", "motion1"},
    {"walk", "Action1Event", "jump1"},        {"walk", "Action2Event", "sword1"},
    {"walk", "Action3Event", "bow1"},         {"walk", "ContinuousEvent", "motion1"},
    {"jump", "ContinuousEvent", "motion2"},   {"item", "InitEvent", "inititem"},
    {"attack", "InitEvent", "initattack"},    {"dmg", "InitEvent", "initdmg"},
    {"dmg", "ContinuousEvent", "motiondmg"},  {"dmg", "Action1Event", "stunnedmsg"},
    {"dmg", "Action2Event", "stunnedmsg"},    {"dmg", "Action3Event", "stunnedmsg"},
};

}  // namespace

Design_321_321_StateManager::Design_321_321_StateManager(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // The actor is not in the attribute list and is therefore named by hand.
    nameMap = support::names({{"Actor", "actor"}, STATE_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_321_321_StateManager::init() {
    // Fills in a default only; a type set before is kept.
    if (!_ProjectileType) _ProjectileType = getActorType(745);
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
}

bool Design_321_321_StateManager::isPlayerState(const std::string& state) {
    // A state counts when at least one row begins with it: "jump" does, a name without rows does
    // not.
    for (const Binding& b : CONTROL_TABLE)
        if (state == b.state) return true;
    return false;
}

std::shared_ptr<game::actors::YActor> Design_321_321_StateManager::record() const {
    auto a = actor.lock();
    // Gives null when the actor is gone or its game data is of another type, so every caller tests
    // the result before moving anything.
    return a ? std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData) : nullptr;
}

// ---- set-up, the blocks and the lock -------------------------------------------------------

void Design_321_321_StateManager::_customEvent_Ready() {
    auto a = actor.lock();
    if (!a) return;
    setValueForScene("General Game Manager", "_Player", Dynamic(a));
    // The order is the axis number given to the engine: 0 for x, 1 for y, 2 for z, the axis a jump
    // uses.
    const char* velocities[] = {"Entrance xVel", "Entrance yVel", "Entrance zVel"};
    for (std::int32_t axis = 0; axis < 3; ++axis)
        BrenicEngine::setActorVelocity(axis, a, numberOf(getGameAttribute(velocities[axis])));

    // The machine is made before any control, binding or state is given to it. The rows of the
    // table are bound again on every Ready, unlike the controls.
    StateManager::initStateManager2(a);
    // The controls send whatever the machine binds now: bound once, a second
    // Ready does not make every event run twice.
    if (!controlsBound) {
        StateManager::initControlAction1(a, "action1");
        StateManager::initControlAction2(a, "action2");
        StateManager::initControlAction3(a, "action3");
        StateManager::initControlContinuous(a);
        controlsBound = true;
    }
    for (const Binding& b : CONTROL_TABLE)
        StateManager::addControlEvent(a, std::string(b.state), std::string(b.control), std::string(b.event));

    // A fresh machine has no state: the kept one is always entered anew.
    StateManager::forceState(a, storedText("Player State", "idle"));
    // Direction "1" serves when none has been kept yet, as "idle" does for the state.
    StateManager::setDirection(a, storedText("Player Direction", "1"));

    auto joined = [](const char* x, const char* y, const char* z) {
        return textOf(getGameAttribute(x)) + "," + textOf(getGameAttribute(y)) + "," + textOf(getGameAttribute(z));
    };
    RUNTIME_TRACE("Enter room with state positions: " + joined("Entrance X", "Entrance Y", "Entrance Z"));
    RUNTIME_TRACE("Enter room with state velocities: " + joined("Entrance xVel", "Entrance yVel", "Entrance zVel"));
    BrenicEngine::updatePlayerPosition(a, true);
    // The camera placed on the player's sector: its notice wakes the
    // sector's enemies, which a camera that never moves would not send.
    a->say("Camera Follow", "_customEvent_CameraInitialize", nullptr);
    // Set last: until then step() leaves the position alone, so the player is not moved while the
    // set-up is incomplete.
    _Ready = true;
}

// Stops the motion, jump, sword and bow events and the recoil. step() does not ask for it, so a
// locked player who was walking slows down as usual, and running timers still end their states.
void Design_321_321_StateManager::_customEvent_Lock() { _Lock = true; }

void Design_321_321_StateManager::_customBlock_sm_setstate(const std::string& state) {
    // The attribute is written even when the actor is gone, so that Ready can enter this state in
    // the next room. Changing the machine alone would let the two drift apart.
    setGameAttribute("Player State", Dynamic(state));
    if (auto a = actor.lock()) StateManager::forceState(a, state);
}

void Design_321_321_StateManager::_customBlock_sm_setdir(const Dynamic& direction) {
    // Takes a number or a text and stores one text in both places, the form the motion events
    // compare with.
    const std::string text = textOf(direction);
    setGameAttribute("Player Direction", Dynamic(text));
    if (auto a = actor.lock()) StateManager::setDirection(a, text);
}

// ---- motion --------------------------------------------------------------------------------

void Design_321_321_StateManager::readDirectionControls() {
    // The keys are read once, and the code and both axis directions are derived from that one
    // reading, so they cannot disagree.
    const std::int32_t mask = Macros::motionCode();
    _MotionCode = mask;
    _Direction = Macros::directionCode(mask);
    _xDir = Macros::xDirKey(mask);
    _yDir = Macros::yDirKey(mask);
}

void Design_321_321_StateManager::_customEvent_motion1() {
    auto a = actor.lock();
    if (_Lock || !a) return;
    readDirectionControls();
    auto ya = record();
    // Code 0 means that no direction is held. The branch below then waits: the state stays "walk"
    // while step() slows the player, and turns to "idle" only below REST_SPEED, or at once without
    // a game record.
    if (_Direction != 0) {
        if (ya) ya->XYAccelerate(_xDir, _yDir, _WalkSpeed, 1, WALK_STEP);
        sayToScene("Jukebox", "_customBlock_play_sfx2",
                   args({Dynamic(getSound(WALKING_SOUND)), Dynamic(WALKING_SOUND_DELAY)}));
        // State and direction are set only when they differ; a held key would otherwise enter the
        // same state again at every call.
        if (StateManager::getState(a) != "walk") _customBlock_sm_setstate("walk");
        const std::string direction = directionText(_Direction);
        if (StateManager::getDirection(a) != direction) _customBlock_sm_setdir(Dynamic(direction));
        // Tells the next step() that the player was moved, so it does not brake.
        _WalkingTemp = true;
    } else if (!ya || ya->velocity() < REST_SPEED) {
        // At rest: the stored state changes without the block.
        if (ya) ya->XYDecelerate(0);
        setGameAttribute("Player State", Dynamic(std::string("idle")));
        StateManager::forceState(a, std::string("idle"));
    }
}

void Design_321_321_StateManager::_customEvent_motion2() {
    auto a = actor.lock();
    if (_Lock || !a) return;
    // In the air a key counts only when its direction equals the one the machine holds. With any
    // other, the method leaves before the flag is set, and step() brakes the flight instead.
    readDirectionControls();
    // No turning in the air: only the way the jump began.
    if (_Direction == 0 || directionText(_Direction) != StateManager::getDirection(a)) return;
    if (auto ya = record()) ya->XYAccelerate(_xDir, _yDir, _WalkSpeed, 1, WALK_STEP);
    _WalkingTemp = true;
}

void Design_321_321_StateManager::_customEvent_motion3() { _customEvent_motion2(); }

void Design_321_321_StateManager::_customEvent_jump1() {
    auto a = actor.lock();
    // A jump needs the floor, so a held or repeated key gives no second push in the air.
    if (_Lock || !a || !BrenicEngine::isOnFloor(a)) return;
    BrenicEngine::setActorVelocity(2, a, _JumpPower);
    if (StateManager::getState(a) != "jump") _customBlock_sm_setstate("jump");
}

void Design_321_321_StateManager::_customEvent_motiondmg() {
    auto a = actor.lock();
    if (_Lock || !a) return;
    // This case must be taken out first, because the other branch divides by the length of the hit
    // vector.
    if (_dmgX == 0 && _dmgY == 0) {
        // Hit from nowhere: pushed back from the way the player faces.
        const double code = numberOf(Dynamic(StateManager::getDirection(a)));
        // A direction text that is no number gives NaN, which would spread into the velocity; it
        // becomes 0.
        _Direction = std::isnan(code) ? 0 : code;
        _xDir = Macros::xDir(support::wholeOf(_Direction));
        _yDir = Macros::yDir(support::wholeOf(_Direction));
    } else {
        // Only the direction of the hit counts, not its size: a hit of 3 and 4 has the length 5
        // and gives 0.6 and 0.8.
        const double l = std::sqrt(_dmgX * _dmgX + _dmgY * _dmgY);
        _xDir = _dmgX / l;
        _yDir = _dmgY / l;
    }
    // The player moves by its game record, as its walk does: pushed on its
    // engine actor, the player stayed where it was while its figure drifted
    // off it, and went on drifting after the hurt was over.
    if (auto ya = record()) {
        ya->vx = _WalkSpeed * RECOIL_SHARE * _xDir;
        ya->vy = _WalkSpeed * RECOIL_SHARE * _yDir;
    }
    // Without the flag step() would brake the recoil that was just set.
    _WalkingTemp = true;
}

void Design_321_321_StateManager::step() {
    auto a = actor.lock();
    if (!a || !enabled(*this)) return;
    // The flag is taken over and cleared, so a motion event has to raise it again before the next
    // step, or the player is slowed.
    _Walking = _WalkingTemp;
    _WalkingTemp = false;
    if (_Ready) BrenicEngine::updatePlayerPosition(a, false);
    // Asked after the position is updated, so that the answer belongs to the place the player has
    // now.
    const bool onFloor = BrenicEngine::isOnFloor(a);
    if (!_Walking)
        if (auto ya = record()) ya->XYDecelerate(onFloor ? _SlowingFactor : std::sqrt(_SlowingFactor));
    // Two ways to land: _InAir notices a fall without a jump, such as a walk over an edge, and the
    // stored state notices a jump.
    if (onFloor && (_InAir || textOf(getGameAttribute("Player State")) == "jump")) {
        sayToScene("Jukebox", "_customBlock_jb2_playsfx", args({Dynamic(getSound(LANDING_SOUND))}));
        _customBlock_sm_setstate("idle");
    }
    // _InAir takes the reading of the step before, so it must be assigned before _InAirTemp gets
    // the new one.
    _InAir = _InAirTemp;
    _InAirTemp = !BrenicEngine::isOnFloor(a);
}

// ---- fighting and the timed states -----------------------------------------------------------

void Design_321_321_StateManager::idleLater(double ms, bool clearHit) {
    auto a = actor.lock();
    if (!a) return;
    runLater(support::wholeOf(ms), makeFunction([this, clearHit](const List&) {
                 _customBlock_sm_setstate("idle");
                 if (clearHit) _dmgX = _dmgY = 0;
             }),
             a);
}

void Design_321_321_StateManager::_customEvent_sword1() {
    if (_Lock) return;
    // Without a weapon only the message appears; the state stays, and the player can go on
    // walking.
    if (support::isTrue(getGameAttribute("Weapon Equipped"))) {
        // Set before the state, because the timer that entering "attack" starts picks the kind of
        // blow by this number.
        _AttackNumber = 1;
        _customBlock_sm_setstate("attack");
    } else {
        support::tellHUD("You don't have a weapon equipped!");
    }
}

void Design_321_321_StateManager::_customEvent_bow1() {
    if (_Lock) return;
    // The bow is asked for before the arrows, so a player who lacks both is told about the bow.
    if (!support::isTrue(getGameAttribute("Has Bow"))) {
        support::tellHUD("You don't have a bow!");
    } else if (!support::isTrue(getGameAttribute("Has Arrows"))) {
        support::tellHUD("You don't have any arrows!");
    } else {
        _AttackNumber = 2;
        _customBlock_sm_setstate("attack");
    }
}

void Design_321_321_StateManager::_customEvent_initattack() {
    auto a = actor.lock();
    if (!a) return;
    // Two timers start together: this one lets the blow fall after STRIKE_DELAY, the other below
    // ends the state. The actor is locked again inside, since it may be gone by then.
    runLater(STRIKE_DELAY, makeFunction([this](const List&) {
                 auto self = actor.lock();
                 if (!self) return;
                 self->say("State Manager", _AttackNumber == 1 ? "_customEvent_swordAttack" : "_customEvent_arrowAttack",
                           nullptr);
                 // The cost is paid whether or not anything is struck. It is sent after the attack
                 // because the damage is worked out from the move points still there.
                 sayToScene("HUD Behavior", "_customBlock_hud_reducemv",
                            args({Dynamic(numberOf(getGameAttribute("Move Points Required")))}));
             }),
             a);
    // The attribute holds seconds: 0.5 becomes 500 ms.
    idleLater(numberOf(getGameAttribute("Attack Time")) * 1000, false);
}

void Design_321_321_StateManager::_customEvent_swordAttack() {
    auto a = actor.lock();
    if (!a) return;
    BrenicEngine::do_strike();
    const enemies::Box b = enemies::boxOf(a);
    double dx = 0, dy = 0;
    enemies::aheadOf(StateManager::getDirection(a), dx, dy);
    // The blow is centred on a point ahead of the player and not on the player, so reach is
    // measured from there and enemies behind are farther from it.
    _x = b.centreX() + dx;
    _y = b.centreY() + dy;
    auto group = getActorGroup(ENEMY_GROUP);
    if (!group || !group->list) return;
    // A copy: a blow may end the enemy it strikes.
    const List members = *group->list;
    // Every fighting enemy in reach is struck, not just the nearest, and each gets its own damage
    // roll with its own armour.
    for (const Dynamic& m : members) {
        auto enemy = m.objectAs<com::corvex::models::Actor>();
        if (!enemies::fighting(enemy)) continue;
        const enemies::Box e = enemies::boxOf(enemy);
        if (!(std::hypot(e.centreX() - _x, e.centreY() - _y) < enemies::STRIKE_REACH)) continue;
        const double damage = _customBlock_compute_dmg(Dynamic(runtime::ObjectPtr(enemy)));
        enemy->say("Enemy Manager", "_customBlock_em_damage", args({Dynamic(damage)}));
    }
}

void Design_321_321_StateManager::_customEvent_arrowAttack() {
    auto a = actor.lock();
    if (!a) return;
    // The arrow flies from the point ahead of the player the way it faces,
    // at the speed of the enemies' shots; without a projectile type the
    // bow only spends its time and movement points.
    if (!_ProjectileType) return;
    const enemies::Box b = enemies::boxOf(a);
    double dx = 0, dy = 0;
    _dir2 = StateManager::getDirection(a);
    enemies::aheadOf(_dir2, dx, dy);
    // Without a direction the arrow would have no velocity, so none is shot.
    if (dx == 0 && dy == 0) return;
    // The same offset serves twice: as the starting point ahead of the player and, times the
    // speed, as the velocity.
    _xVel = dx * ARROW_SPEED;
    _yVel = dy * ARROW_SPEED;
    // The velocity is given only when a shot was really made.
    if (const auto arrow = enemies::shoot(_ProjectileType, b.centreX() + dx, b.centreY() + dy, enemies::levelOf(a)))
        enemies::setVelocity(arrow, _xVel, _yVel);
}

void Design_321_321_StateManager::_customEvent_initdmg() {
    // The time is in seconds, as the factor of 1000 in the next line shows; the timer also clears
    // the hit vector that _customEvent_motiondmg reads.
    _DamageTimer = DAMAGE_TIME;
    idleLater(_DamageTimer * 1000, true);
}

// The state has no other row in the table, so this timer is its way back to idle.
void Design_321_321_StateManager::_customEvent_inititem() { idleLater(ITEM_TIME * 1000, false); }

void Design_321_321_StateManager::_customEvent_stunnedmsg() {
    sayToScene("HUD Behavior", "_customBlock_hud_msg2", args({Dynamic(std::string("You are in too much pain!"))}));
}

// Works in a fixed order: the best of up to three rolls, then the loss from exhaustion, then the
// armour. Exhaustion thus weakens the roll itself, and the armour is taken from what is left.
double Design_321_321_StateManager::_customBlock_compute_dmg(const Dynamic& target) {
    const double mean = numberOf(getGameAttribute("Wielded Mean")), std = numberOf(getGameAttribute("Wielded STD"));
    _dmg = enemies::damageRoll(mean, std);
    // The second and third attacks: another roll each with their chance,
    // the larger kept.
    const struct {
        const char* skill;
        double base, step;
    } extra[] = {{"skill_2ndattack", 0.55, 0.05}, {"skill_3rdattack", 0.40, 0.03}};
    // Each skill is tested by itself, so the third attack can come without the second. At level 3
    // the chances are 3 * 0.05 + 0.55 = 0.70 and 3 * 0.03 + 0.40 = 0.49.
    for (const auto& e : extra) {
        const Dynamic skill = getGameAttribute(e.skill);
        const double level = numberOf(skill);
        // A skill that is missing or at level 0 gives no chance at all, not even the base one.
        if (!hasValue(skill) || !(level > 0)) continue;
        if (randomFloat() < level * e.step + e.base)
            _dmg = std::max(_dmg, enemies::roundHalfUp(BrenicEngine::randomNormal(mean, std)));
    }
    const double mv = numberOf(getGameAttribute("MV")), required = numberOf(getGameAttribute("Move Points Required"));
    // The damage shrinks by the share of the needed points that is left: with 4 of 10 points, 12
    // becomes 4.8 and rounds to 5. A hit that did damage keeps at least 1: with 1 of 30 points, 12
    // gives 0.4, which rounds to 0 and is raised to 1.
    if (required > mv && _dmg > 0) {
        _dmg = std::max(enemies::roundHalfUp(mv / required * _dmg), 1.0);
        support::tellHUD("You are feeling exhausted!");
    }
    auto enemy = target.objectAs<com::corvex::models::Actor>();
    // Comes after that minimum, so the minimum does not hold against armour. A target without an
    // enemy manager has no armour taken into account.
    if (enemy && enemy->hasBehavior("Enemy Manager"))
        _dmg -= enemies::armourTakes(numberOf(enemy->getValue("Enemy Manager", "_Armor")),
                                     numberOf(getGameAttribute("Wielded DMG vs Armor")));
    return _dmg;
}

// Every event named in CONTROL_TABLE has its method listed here under the _customEvent_ prefix; a
// new event needs its row there, its method and its entry here.
RUNTIME_CLASS_TABLE(Design_321_321_StateManager, "scripts.Design_321_321_StateManager")
    STATE_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Ready)
    RUNTIME_METHOD(_customEvent_Lock)
    RUNTIME_METHOD(_customEvent_motion1)
    RUNTIME_METHOD(_customEvent_motion2)
    RUNTIME_METHOD(_customEvent_motion3)
    RUNTIME_METHOD(_customEvent_jump1)
    RUNTIME_METHOD(_customEvent_motiondmg)
    RUNTIME_METHOD(_customEvent_sword1)
    RUNTIME_METHOD(_customEvent_bow1)
    RUNTIME_METHOD(_customEvent_initattack)
    RUNTIME_METHOD(_customEvent_swordAttack)
    RUNTIME_METHOD(_customEvent_arrowAttack)
    RUNTIME_METHOD(_customEvent_initdmg)
    RUNTIME_METHOD(_customEvent_inititem)
    RUNTIME_METHOD(_customEvent_stunnedmsg)
    RUNTIME_METHOD(_customBlock_sm_setstate)
    RUNTIME_METHOD(_customBlock_sm_setdir)
    RUNTIME_METHOD(_customBlock_compute_dmg)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_321_321_StateManager)

}  // namespace scripts
