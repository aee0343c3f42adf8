/*
 * Holds nine small behaviours, several of them without any action of their own here. The working
 * ones share one pattern: the constructor fills nameMap, init registers listeners or timed tasks,
 * and the callback tests enabled when it runs, so a behaviour can be switched off after its init.
 * The spike floor reports damage to the HUD, the kill notice leaves remains and tells the scene,
 * and the lifetimes recycle their actor on time, at the scene's edge or in a pit. The class tables
 * at the end give the runtime each class's constructor, attributes and callable methods.
 */
#include "scripts/enemies/traps/HazardBehaviors.h"

#include <cmath>
#include <memory>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Collision.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "game/ui/EasyMath.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::args;

namespace {

// The null test comes first because the two flags are read through the pointer.
bool gone(const Script::ActorPtr& a) { return !a || a->recycled || a->dead; }

}  // namespace

// ---- the spike floor ------------------------------------------------------------------------

Design_417_417_SpikefloorBehavior::Design_417_417_SpikefloorBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // Only the actor itself is named: this behaviour has no attribute list.
    nameMap = support::names({{"Actor", "actor"}});
}

void Design_417_417_SpikefloorBehavior::init() {
    // Both ends of a collision are weak pointers, so either actor may be gone by the time the
    // listener runs; such an event is dropped. The distance is worked out here since contact also
    // takes one from the update listener, where it is measured on the grid.
    addCollisionListener(actor.lock(), makeFunction([this](const List& a) {
                             if (a.empty()) return;
                             auto event = a[0].objectAs<com::corvex::models::actor::Collision>();
                             if (!event) return;
                             const auto self = event->thisActor.lock(), other = event->otherActor.lock();
                             if (!self || !other) return;
                             contact(other, game::ui::EasyMath::distance_to_target(Dynamic(self), Dynamic(other)));
                         }));
    // The player's engine actor stands at its place on the screen, never in
    // the scene's layout where the spike floor lies, so the two never
    // collide: each step the player's grid point is measured against the
    // spike floor's own on its level as well.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               // Filled by playerOnMyLevel when it returns a player, and not read
                               // otherwise.
                               double distance = 0;
                               if (const auto p = playerOnMyLevel(distance)) contact(p, distance);
                           }));
}

// The common end of both ways to touch the spikes, so the tests on group, reach and footing hold
// for both. Damage is reported at each call that passes them: a player who stands on the spikes is
// reported again at every update step.
void Design_417_417_SpikefloorBehavior::contact(const ActorPtr& other, double distance) {
    if (!enabled(*this) || gone(other)) return;
    if (other->getGroupID() != 0) return;
    // Negated so that a distance that is not a number hurts nobody.
    if (!(distance < REACH)) return;
    // Someone above the spikes in mid-air is within reach on the grid but is not hurt.
    if (!BrenicEngine::isOnFloor(other)) return;
    sayToScene("HUD Behavior", "_customBlock_hud_dmgplayer", args({Dynamic(DAMAGE)}));
}

// Finds the player's actor if it stands on the current map and on the spike floor's level,
// otherwise returns null and leaves distance untouched. The caller must therefore test the result
// before it uses the distance.
Design_417_417_SpikefloorBehavior::ActorPtr Design_417_417_SpikefloorBehavior::playerOnMyLevel(double& distance) const {
    const auto self = actor.lock();
    const auto map = game::map::MapNode::currentMap;
    const auto record = game::player::Player::yactor;
    // The player's record must belong to the map now shown; one that still points to another map,
    // or to none, is ignored.
    if (gone(self) || !map || !record || record->map.lock() != map) return nullptr;
    const auto player = record->owner.lock();
    if (gone(player) || player == self) return nullptr;
    // Both grid points: the spike floor's is where the map placed it, its
    // place in the scene moved by its origin.
    if (BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, self)) !=
        BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, player)))
        return nullptr;
    // Plain distance on the grid's first two axes: offsets of 3 and 4 give 5. Height has been
    // dealt with by the level test.
    distance = std::hypot(BrenicEngine::gridActorPosition(0, player) - BrenicEngine::gridActorPosition(0, self),
                          BrenicEngine::gridActorPosition(1, player) - BrenicEngine::gridActorPosition(1, self));
    return player;
}

// ---- the kill notice ------------------------------------------------------------------------

Design_379_379_WhenKilled::Design_379_379_WhenKilled(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

// The listener is tied to this actor, so the deaths of others don't reach killed.
void Design_379_379_WhenKilled::init() {
    addWhenKilledListener(actor.lock(), makeFunction([this](const List&) { killed(); }));
}

void Design_379_379_WhenKilled::killed() {
    if (!enabled(*this)) return;
    const auto a = actor.lock();
    // A map change takes the player's actor away too, on its way to the
    // next map: that is no death.
    if (game::player::Player::save_state_transition) return;
    // The remains appear where the actor stood. If the actor or the remains' type is missing they
    // are left out, but the scene is still told of the death below.
    if (a)
        if (const auto remains = getActorType(REMAINS_TYPE))
            createRecycledActor(remains, a->getX(), a->getY(), FRONT);
    shoutToScene("_customEvent_KillPlayer", nullptr);
}

// ---- the switched-off behaviours --------------------------------------------------------------

Design_408_408_ExplodeDebris::Design_408_408_ExplodeDebris(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, EXPLODE_DEBRIS_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Answers the event that a dying enemy shouts in _customBlock_em_damage. It leaves a trace line
// and changes nothing.
void Design_408_408_ExplodeDebris::_customEvent_explode() { RUNTIME_TRACE("Explode Debris disabled"); }

Design_412_412_FireballLauncher::Design_412_412_FireballLauncher(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

Design_35_35_CollisionHandler::Design_35_35_CollisionHandler(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // The attributes stay readable by name although no method is listed for this class.
    nameMap = support::names({{"Actor", "actor"}, COLLISION_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// ---- the lifetimes ----------------------------------------------------------------------------

Design_415_415_DieonLeaveScene::Design_415_415_DieonLeaveScene(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, DIEON_LEAVE_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// The step listener is there from the start but does nothing until _Ready is set 50 ms later. An
// actor created at or beyond the edge thus has time to move in before the bounds apply to it.
void Design_415_415_DieonLeaveScene::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
    // Runs once: if the behaviour is disabled at that moment, this task leaves _Ready unset and
    // doesn't try again.
    runLater(50, makeFunction([this](const List&) {
                 if (enabled(*this)) _Ready = true;
             }),
             actor.lock());
}

void Design_415_415_DieonLeaveScene::step() {
    const auto a = actor.lock();
    if (!a || !enabled(*this) || !_Ready) return;
    const double width = BrenicEngine::getDimension(0), height = BrenicEngine::getDimension(1);
    // The outermost unit on each side counts as outside: with a height of 100, a y of 0.5 or 99.5
    // is recycled and 1 or 99 stays.
    if (a->getY() < 1)
        recycleActor(a);
    else if (a->getY() > height - 1)
        recycleActor(a);
    // On whole numbers with the dividend's sign; a grid of no width has one
    // column, and no x is inside it.
    const double left = std::floor(a->getX());
    // Levels lie side by side along x, each one grid width wide, so the edge test needs the column
    // within the level. With a width of 100, an x of 250.7 gives column 50 on level 2.
    _x = width > 0 ? std::fmod(left, width) : left;
    _lv = width > 0 ? std::floor(left / width) : 0;
    // Tested per level: with a width of 100, an x of 200 gives column 0 and is recycled, while 201
    // to 299 stay. A negative x keeps its sign through fmod and is caught here too.
    if (_x < 1)
        recycleActor(a);
    else if (_x > width - 1)
        recycleActor(a);
}

Design_409_409_Expires::Design_409_409_Expires(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, EXPIRES_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// The lifetime is read once, at init, in seconds: 2.5 gives 2500 ms, and a later change to
// _ExpireTime has no effect. A behaviour disabled when the task falls due lets the actor live on,
// as no second task is made.
void Design_409_409_Expires::init() {
    runLater(support::wholeOf(_ExpireTime * 1000), makeFunction([this](const List&) {
                 if (enabled(*this)) recycleActor(actor.lock());
             }),
             actor.lock());
}

Design_378_378_DieinPit::Design_378_378_DieinPit(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

// The depth is polled at each update step; no collision with a pit is needed.
void Design_378_378_DieinPit::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
}

void Design_378_378_DieinPit::step() {
    const auto a = actor.lock();
    if (!a || !enabled(*this)) return;
    // Goes on only below the pit's depth; a height that is not a number leaves the actor alone.
    if (!(BrenicEngine::gridActorPosition(2, a) < PIT_DEPTH)) return;
    // The falling sound belongs to group 0 alone; actors of other groups vanish without it. It is
    // sent before the recycling, while the actor is still in place.
    if (a->getGroupID() == 0)
        sayToScene("Jukebox", "_customBlock_play_sfx2", args({Dynamic(getSound(FALL_SOUND)), Dynamic(1)}));
    recycleActor(a);
}

Design_322_322_StayinScene::Design_322_322_StayinScene(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // Gives its attributes names and nothing more; its table below lists no method either.
    nameMap = support::names({{"Actor", "actor"}, STAYIN_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// One table for each class. step, contact and killed have no rows because the lambdas made in init
// call them directly; an event sent by name, such as _customEvent_explode, needs its row. Classes
// with an attribute list repeat it here with the table macro, so the names match those put into
// nameMap.
RUNTIME_CLASS_TABLE(Design_417_417_SpikefloorBehavior, "scripts.Design_417_417_SpikefloorBehavior")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_417_417_SpikefloorBehavior)

RUNTIME_CLASS_TABLE(Design_379_379_WhenKilled, "scripts.Design_379_379_WhenKilled")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_379_379_WhenKilled)

RUNTIME_CLASS_TABLE(Design_408_408_ExplodeDebris, "scripts.Design_408_408_ExplodeDebris")
    EXPLODE_DEBRIS_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_explode)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_408_408_ExplodeDebris)

RUNTIME_CLASS_TABLE(Design_412_412_FireballLauncher, "scripts.Design_412_412_FireballLauncher")
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_412_412_FireballLauncher)

RUNTIME_CLASS_TABLE(Design_35_35_CollisionHandler, "scripts.Design_35_35_CollisionHandler")
    COLLISION_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_35_35_CollisionHandler)

RUNTIME_CLASS_TABLE(Design_415_415_DieonLeaveScene, "scripts.Design_415_415_DieonLeaveScene")
    DIEON_LEAVE_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_415_415_DieonLeaveScene)

RUNTIME_CLASS_TABLE(Design_409_409_Expires, "scripts.Design_409_409_Expires")
    EXPIRES_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_409_409_Expires)

RUNTIME_CLASS_TABLE(Design_378_378_DieinPit, "scripts.Design_378_378_DieinPit")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_378_378_DieinPit)

RUNTIME_CLASS_TABLE(Design_322_322_StayinScene, "scripts.Design_322_322_StayinScene")
    STAYIN_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_322_322_StayinScene)

}  // namespace scripts
