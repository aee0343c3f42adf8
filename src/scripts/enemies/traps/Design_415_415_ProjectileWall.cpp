/*
 * Runs a wall that shoots in a self-renewing chain of timed cycles. init leads by two short delays
 * to _customEvent_activate, which loads the timing list; _customEvent_CheckPlayerSector then
 * starts a chain when the camera's sector is the wall's own. Each _customEvent_InitFire takes the
 * next timing item, perhaps fires, and schedules its successor while _PlayerinSector holds.
 * Delayed cycles carry the number of their chain and stop when chain_ has moved on. Events go
 * through tell, not direct calls.
 */
#include "scripts/enemies/traps/Design_415_415_ProjectileWall.h"

#include <cmath>
#include <memory>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/EnemyBody.h"
#include "scripts/enemies/EnemyLife.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

namespace {

/// The wall sends its events to itself by its name, as the design does: a
/// disabled wall hears none of them.
void tell(const std::weak_ptr<com::corvex::models::Actor>& wall, const char* event) {
    // The weak pointer is locked at the moment of sending, so a task that outlives its wall sends
    // nothing.
    if (const auto a = wall.lock()) a->say("Projectile Wall", event, nullptr);
}

}  // namespace

Design_415_415_ProjectileWall::Design_415_415_ProjectileWall(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, PROJECTILE_WALL_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
    // Looked up once here; fire tests the result for null before it shoots.
    _ProjectileType = getActorType(PROJECTILE_TYPE);
}

void Design_415_415_ProjectileWall::init() {
    const auto self = actor.lock();
    if (!self) return;
    self->makeAlwaysSimulate(true);
    // The enabled test stands inside the task, so it is the state 10 ms later that counts, not the
    // state at init.
    runLater(10, makeFunction([this](const List&) {
                 if (enabled(*this)) tell(actor, "_customEvent_Initialize");
             }),
             self);
}

void Design_415_415_ProjectileWall::_customEvent_Initialize() {
    runLater(10, makeFunction([this](const List&) { tell(actor, "_customEvent_activate"); }), actor.lock());
}

// Loads the timing list, and its presence turns programmed timing on. With empty data
// ProgrammedTiming keeps its value: if false, chance gives 1 in every cycle; if true, there is no
// list and chance gives 0.
void Design_415_415_ProjectileWall::_customEvent_activate() {
    if (support::isTrue(getGameAttribute("Generator Destroyed"))) return;
    if (TimingData.empty()) return;
    ProgrammedTiming = true;
    _TimingArray = Design_423_423_EnemyPlacement::splitDataArray(TimingData);
}

void Design_415_415_ProjectileWall::_customEvent_CheckPlayerSector() {
    const auto self = actor.lock();
    if (!self) return;
    if (support::reportedSector(self) != BrenicEngine::getCameraSector()) {
        // A cycle already due still runs once, and then the chain stops.
        _PlayerinSector = false;
        return;
    }
    RUNTIME_TRACE(self->toString() + " is awake!");
    _PlayerinSector = true;
    // Each visit starts a chain of its own; one still due from a visit
    // before (the player left and came back within a cycle) would otherwise
    // go on beside it, and every return would add to the rate.
    const std::uint64_t chain = ++chain_;
    // The delay is in seconds: 1.5 waits 1500 ms, while 0 or less fires at once.
    if (FireDelay > 0)
        runLater(support::wholeOf(FireDelay * 1000), makeFunction([this, chain](const List&) {
                     if (chain == chain_) tell(actor, "_customEvent_InitFire");
                 }),
                 self);
    else
        tell(actor, "_customEvent_InitFire");
}

// Maps the running cycle count onto the timing list, round and round. With four items, index 4
// reads item 0 and index 5 reads item 1. An empty list gives 0, which also keeps fmod from
// dividing by zero.
double Design_415_415_ProjectileWall::chance(const ActorPtr& self) {
    if (!ProgrammedTiming) return 1;
    if (!_TimingArray) {
        // The design asked for a timing list the wall was never given: such a
        // cycle does not fire.
        if (!toldNoList_)
            RUNTIME_TRACE("Projectile Wall: " + self->toString() +
                          " has programmed timing but no timing list; it does not fire.");
        toldNoList_ = true;
        return 0;
    }
    const std::size_t n = _TimingArray->size();
    if (n == 0) return 0;
    const std::size_t i = std::size_t(std::fmod(_TimingIndex, double(n)));
    return i < n ? support::numberOf((*_TimingArray)[i]) : 0;
}

// Without a projectile type it returns before the sound, so a wall that can't shoot stays silent.
void Design_415_415_ProjectileWall::fire(const ActorPtr& self) {
    if (!_ProjectileType) {
        if (!toldNoType_) RUNTIME_TRACE("Projectile Wall: " + self->toString() + " has no projectile type to shoot.");
        toldNoType_ = true;
        return;
    }
    // The wall's place is rounded before the offset is added: 10.6 with an offset of 0.25 gives
    // 11.25. Fractional offsets are thus kept.
    const ActorPtr shot =
        enemies::shoot(_ProjectileType, std::round(self->getX()) + _xOffset, std::round(self->getY()) + _yOffset,
                       enemies::levelOf(self));
    // shoot may hand back no actor, so the velocity is set only on one that exists.
    if (shot) enemies::setVelocity(shot, _xVel, _yVel);
    if (hasValue(Dynamic(_ShootSFX)))
        sayToScene("Jukebox", "_customBlock_jb_playsfx4",
                   std::make_shared<List>(List{Dynamic(_ShootSFX), Dynamic(0.5), Dynamic(self)}));
}

void Design_415_415_ProjectileWall::_customEvent_InitFire() {
    const auto self = actor.lock();
    if (!self) return;
    // The index moves on in every cycle, fired or not, so the list acts as a rhythm with rests in
    // it.
    _TimingIndex += 1;
    const double p = chance(self);
    // Not a number never fires.
    if (p > randomFloat()) fire(self);
    if (!_PlayerinSector) return;
    const double ms = FireRate * 1000;
    // The negated test also catches a rate that is not a number. A rate of 0.01 s gives 10 ms,
    // under the limit of 11, so this cycle has no successor.
    if (!(ms >= SHORTEST_CYCLE_MS)) {
        if (!toldShortRate_)
            RUNTIME_TRACE("Projectile Wall: " + self->toString() + " has a fire rate of " +
                          support::numberText(FireRate) +
                          " s, too short to repeat; it fires once each time the player comes in.");
        toldShortRate_ = true;
        return;
    }
    // Copied into the task, so it can be compared later: a cycle made in chain 3 finds chain_ at 4
    // after the player's return and ends there.
    const std::uint64_t chain = chain_;
    runLater(support::wholeOf(ms), makeFunction([this, chain](const List&) {
                 if (chain == chain_) tell(actor, "_customEvent_InitFire");
             }),
             self);
}

// chance and fire are left out, being steps of _customEvent_InitFire. The events sent by tell must
// keep their rows and their spelling in step with its strings.
RUNTIME_CLASS_TABLE(Design_415_415_ProjectileWall, "scripts.Design_415_415_ProjectileWall")
    PROJECTILE_WALL_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_activate)
    RUNTIME_METHOD(_customEvent_CheckPlayerSector)
    RUNTIME_METHOD(_customEvent_InitFire)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_415_415_ProjectileWall)

}  // namespace scripts
