// Actor: death and removal, pausing, anchoring to the screen and following.

#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ListenerList.h"

namespace com::corvex::models {

// The dying flag goes up before any listener runs, so a listener that asks isAlive already gets
// false. The actor is not taken apart here; destroy does that.
void Actor::die() {
    dying = true;
    // Holds a reference for the whole call, so a listener that drops the last outside one cannot
    // free the actor midway. The actor must already be owned by a shared_ptr, or shared_from_this
    // throws.
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    runtime::ListPtr typeListeners;
    runtime::ListPtr groupListeners;
    // The type and group lists are looked up before the actor's own listeners run, so nothing
    // those listeners do can change which lists are called afterwards.
    if (auto eng = engine.lock(); eng && eng->whenTypeGroupDiesListeners) {
        if (auto t = getType()) typeListeners = eng->whenTypeGroupDiesListeners->get(runtime::Dynamic(t));
        if (auto g = getGroup()) groupListeners = eng->whenTypeGroupDiesListeners->get(runtime::Dynamic(g));
    }
    if (whenKilledListeners) runtime::invokeListeners(whenKilledListeners);
    if (typeListeners) runtime::invokeListeners(typeListeners, {runtime::Dynamic(self)});
    if (groupListeners) runtime::invokeListeners(groupListeners, {runtime::Dynamic(self)});
    // Comes last, since clearing the listeners earlier could empty lists that are still to be
    // called.
    removeAllListeners();
}

void Actor::destroy() {
    // The flag is set before any teardown, so a second call, or one made from a callback further
    // down, returns at once.
    if (destroyed) return;
    destroyed = true;
    auto self = std::static_pointer_cast<Actor>(shared_from_this());

    if (animationMap) {
        for (auto& [animName, value] : *animationMap) {
            if (auto anim = value.objectAs<graphics::BitmapAnimation>()) anim->setVisible(false);
        }
    }
    // The children are detached while the actor's fields are still set; the fields are dropped
    // only further down.
    utils::Utils::removeAllChildren(std::static_pointer_cast<platform::DisplayObjectContainer>(self));

    if (body && physicsMode == 0) {
        auto eng = engine.lock();
        auto world = body->getWorld();
        // A copy of the list: ending a contact may change the body's contacts.
        for (const auto& contact : body->getContactList()) {
            if (!contact) continue;
            // The contact listener is told that each contact has ended while the body still
            // exists; after destroyBody there would be nothing left to report on.
            if (world && world->getContactListener()) world->getContactListener()->endContact(contact);
        }
        // The body's own world is preferred, and the engine's world serves when the body no longer
        // names one.
        if (world) world->destroyBody(body);
        else if (eng && eng->world) eng->world->destroyBody(body);
    }

    // Tweens are stopped before the fields are cleared, so none goes on working on an actor that
    // is half taken apart.
    cancelTweens();
    lastCollided.reset();

    // The actor object may live on in someone else's shared_ptr. Dropping these references lets
    // the body, animations and lists go without waiting for it, so other methods must expect null
    // here after destroy.
    shapeMap = nullptr;
    originMap = nullptr;
    defaultAnim = std::nullopt;
    animationMap = nullptr;
    currAnimation = nullptr;
    currOffset = nullptr;
    currOrigin = nullptr;
    body = nullptr;
    sprite = nullptr;
    contacts = nullptr;
    regionContacts = nullptr;
    transformPoint = nullptr;
    transformMatrix = nullptr;
    whenCreatedListeners = nullptr;
    whenUpdatedListeners = nullptr;
    whenDrawingListeners = nullptr;
    whenKilledListeners = nullptr;
    mouseOverListeners = nullptr;
    positionListeners = nullptr;
    collisionListeners = nullptr;
    allListeners = nullptr;
    allListenerReferences = nullptr;
    registry = nullptr;
    // The counters go to zero together with the lists they count, so a loop driven by a counter
    // does not reach into a null list.
    contactCount = 0;
    collisionsCount = 0;
    positionListenerCount = 0;
    collisionListenerCount = 0;

    if (collisions) {
        for (auto& [key, value] : *collisions) {
            auto record = value.objectAs<actor::Collision>();
            if (!record || !record->points) continue;
            auto& points = *record->points;
            while (!points.empty()) {
                // Each point is given back through CollisionPoint::free and then removed from its
                // record, so no record keeps a point that has been handed back.
                actor::CollisionPoint::free(points.back().objectAs<actor::CollisionPoint>());
                points.pop_back();
            }
        }
    }
    collisions = nullptr;
    simpleCollisions = nullptr;

    if (bodyDef) {
        // The user data is cleared before the reference goes, so another holder of the definition
        // no longer reaches this actor through it.
        bodyDef->userData.reset();
        bodyDef = nullptr;
    }
    // Behaviors are destroyed last, when the actor's fields are already cleared. The pointer
    // itself is kept, unlike those above.
    if (behaviors) behaviors->destroy();
}

void Actor::keepScheduledTask(const std::shared_ptr<behavior::TimedTask>& task) {
    // Finished or expired tasks are swept out only when the next push would have to grow the
    // vector, which keeps the usual call cheap. With 8 of 8 places used and 5 tasks done, 3 stay
    // and the new one fits without growing.
    if (scheduledTasks.size() >= 8 && scheduledTasks.size() == scheduledTasks.capacity())
        std::erase_if(scheduledTasks, [](const std::weak_ptr<behavior::TimedTask>& w) {
            const auto t = w.lock();
            return !t || t->done;
        });
    // Stored as a weak pointer: this list does not keep a task alive.
    scheduledTasks.push_back(task);
}

// Any one of the three flags is enough: an actor is no longer alive from the start of die, not
// just after its removal.
bool Actor::isAlive() { return !(dead || dying || recycled); }
bool Actor::isDying() { return dying; }

// Regions and terrain have no type: they are never paused.
bool Actor::isPausable() { return type && type->pausable; }
bool Actor::isPaused() { return paused; }

namespace {
void pauseScriptsTweens(behavior::BehaviorManager* manager, bool pause) {
    if (!manager || !manager->behaviors) return;
    // The copied pointer keeps the list alive if the manager drops it, and the loop reads the size
    // afresh on each turn, so a list that changes length is not overrun.
    auto list = manager->behaviors;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto b = (*list)[i].objectAs<behavior::Behavior>();
        if (!b || !b->script) continue;
        if (pause) b->script->pauseTweens();
        else b->script->unpauseTweens();
    }
}
}  // namespace

// Pausing stops the actor's own tweens, those of its scripts and, in mode 0, the body. The flag
// also freezes the drawing matrix.
void Actor::pause() {
    if (!isPausable()) return;
    if (tweenProps) tweenProps->pause();
    pauseScriptsTweens(behaviors.get(), true);
    paused = true;
    if (physicsMode == 0 && body) body->setPaused(true);
}

// Undoes pause step by step. The state is a flag and not a count, so one unpause ends any number
// of pauses.
void Actor::unpause() {
    if (!isPausable()) return;
    if (tweenProps) tweenProps->unpause();
    pauseScriptsTweens(behaviors.get(), false);
    paused = false;
    if (physicsMode == 0 && body) body->setPaused(false);
}

void Actor::anchorToScreen() {
    if (isHUD) return;
    auto eng = engine.lock();
    // Without a HUD layer the actor stays in the scene.
    if (!eng || !eng->hudLayer) return;
    eng->moveActorToLayer(std::static_pointer_cast<Actor>(shared_from_this()), eng->hudLayer);
}

void Actor::unanchorFromScreen() {
    if (!isHUD) return;
    auto eng = engine.lock();
    // Goes back to the layer remembered in cachedLayer. If that layer is gone, the actor stays on
    // the HUD.
    auto back = cachedLayer.lock();
    if (!eng || !back) return;
    eng->moveActorToLayer(std::static_pointer_cast<Actor>(shared_from_this()), back);
}

bool Actor::isAnchoredToScreen() { return isHUD; }

void Actor::follow(const ActorPtr& leader) {
    if (!leader) return;
    if (physicsMode != 0) {
        // Outside mode 0 the actor is moved by the gap to the leader's centre: a leader at 100 and
        // a realX of 70 give a step of 30.
        moveActorBy(leader->getXCenter() - realX, leader->getYCenter() - realY, true, false);
        return;
    }
    if (!body || !leader->body) return;
    auto centre = leader->body->getWorldCenter();
    // A new vector is passed, so the two bodies do not end up sharing the leader's centre. The
    // values are already in physics units and need no conversion.
    body->setPosition(std::make_shared<physics::B2Vec2>(centre->x, centre->y));
}

// Works like follow, with an offset given in pixels.
void Actor::followWithOffset(const ActorPtr& leader, int32_t offsetX, int32_t offsetY) {
    if (!leader) return;
    if (physicsMode != 0) {
        moveActorBy(leader->getXCenter() + offsetX - realX, leader->getYCenter() + offsetY - realY, true, false);
        return;
    }
    if (!body || !leader->body) return;
    auto centre = leader->body->getWorldCenter();
    // The centre is in physics units, so the pixel offset is converted before the two are added.
    auto target = std::make_shared<physics::B2Vec2>(centre->x + actor::units::toPhys(offsetX),
                                                    centre->y + actor::units::toPhys(offsetY));
    body->setPosition(target);
}

}  // namespace com::corvex::models
