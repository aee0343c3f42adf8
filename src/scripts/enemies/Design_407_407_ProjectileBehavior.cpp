/*
 * Runs a projectile from one update listener, which first samples the velocity and then looks for
 * touched actors. The search hands each one to the contact rules, which either let the projectile
 * fly on or deal the blow and burst it. A burst sets a flag that the search, the rules and the
 * burst itself check, so one projectile bursts only once.
 */
#include "scripts/enemies/Design_407_407_ProjectileBehavior.h"

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/enemies/EnemyBody.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_407_407_ProjectileBehavior::Design_407_407_ProjectileBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, PROJECTILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_407_407_ProjectileBehavior::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               // Sampling comes first so that a contact in this same update finds
                               // the velocity pair already moved on.
                               sample();
                               touchStep();
                           }));
}

void Design_407_407_ProjectileBehavior::sample() {
    auto a = actor.lock();
    if (!enabled(*this) || !a) return;
    // The older pair trails by one update: with samples of 5 and then 0, _xVel is 5 while
    // _xVeltemp is 0. A blow thus still has a direction when the projectile has just been stopped.
    _xVel = _xVeltemp;
    _yVel = _yVeltemp;
    _xVeltemp = enemies::velocityX(a);
    _yVeltemp = enemies::velocityY(a);
}

void Design_407_407_ProjectileBehavior::touchStep() {
    auto self = actor.lock();
    if (!enabled(*this) || !enemies::live(self) || burst_) return;
    // A projectile placed by a game record is drawn at its place on the
    // screen and meets other actors there only by chance: what it touches
    // in the layout is its contact. By group, over copies of their lists,
    // since a burst or a blow may end actors.
    for (std::int32_t id : {PLAYER_GROUP, ENEMY_GROUP, DOOR_GROUP}) {
        // The group order decides between overlapping targets: a projectile touching both the
        // player and a door hits the player, as the first burst ends the search.
        auto group = getActorGroup(id);
        if (!group || !group->list) continue;
        const List members = *group->list;
        for (const Dynamic& m : members) {
            auto other = m.objectAs<com::corvex::models::Actor>();
            // Liveness is tested here, for each member, because the copied list can still hold
            // actors that ended after the copy was made.
            if (!enemies::live(other) || other == self || !enemies::touching(self, other)) continue;
            if (contact(other)) return;
        }
    }
}

void Design_407_407_ProjectileBehavior::burst() {
    auto a = actor.lock();
    if (!a || burst_) return;
    // Set before the shout, so that a handler leading back here or into contact() finds the
    // projectile already spent. The shout precedes the recycling so that it goes out while the
    // actor is still in use.
    burst_ = true;
    a->shout("_customEvent_explode", nullptr);
    recycleActor(a);
}

bool Design_407_407_ProjectileBehavior::contact(const ActorPtr& other) {
    if (!enabled(*this) || !other || burst_) return false;
    const std::int32_t group = other->getGroupID();
    if (group == PLAYER_GROUP) {
        // Returning false lets the search go on, so an arrow overlapping the player can still hit
        // an enemy or a door in the same step.
        if (_PlayerArrow) return false;
        if (_DamagePlayer) {
            // A block needs both the shield and the "attack" state. It replaces the damage with a
            // message, but the projectile bursts all the same, as it does with _DamagePlayer off.
            if (support::isTrue(getGameAttribute("Has Shield")) &&
                game::actors::StateManager::getState(other) == "attack") {
                sayToScene("HUD Behavior", "_customBlock_hud_setmessage",
                           std::make_shared<List>(List{Dynamic(std::string("You block with your shield!"))}));
            } else {
                // Written before the damage call, so that code run by that call reads this blow's
                // direction and not an earlier one's.
                other->setValue("State Manager", "_dmgX", Dynamic(_xVel));
                other->setValue("State Manager", "_dmgY", Dynamic(_yVel));
                sayToScene("HUD Behavior", "_customBlock_hud_dmgplayer",
                           std::make_shared<List>(List{Dynamic(_DamagePoints)}));
            }
        }
        burst();
        return true;
    }
    if (group == ENEMY_GROUP) {
        // A killed enemy in its death handler's last second is no target:
        // the shot flies on to the next.
        if (!_DamageEnemy || !enemies::fighting(other)) return false;
        other->say("Enemy Manager", "_customBlock_em_damage", std::make_shared<List>(List{Dynamic(_DamagePoints)}));
        burst();
        return true;
    }
    if (group == DOOR_GROUP) {
        burst();
        return true;
    }
    return false;
}

RUNTIME_CLASS_TABLE(Design_407_407_ProjectileBehavior, "scripts.Design_407_407_ProjectileBehavior")
    PROJECTILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_407_407_ProjectileBehavior)

}  // namespace scripts
