// Collision dispatch to the scene collision listeners.

#include <functional>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"

namespace com::corvex {

namespace {

// Tells the scene's collision listeners about a contact, first by the pair of actor types and then
// by the pair of groups. Both kinds share one two-level table, with group keys raised by an offset
// to keep them apart from type IDs. Listeners registered for the reverse order get a record with
// the two sides switched. Where collisionPairs exists, it marks handled pairs so that the same
// contact reported by the other actor is dropped.
constexpr std::int32_t GROUP_OFFSET = 1000000;

// The fixture's own group goes before the actor's, and -1000 on a fixture means the group of the
// body's owner. Group 4 becomes key 1000004.
std::int32_t groupKey(const std::shared_ptr<physics::B2Fixture>& shape, const std::shared_ptr<models::Actor>& actor) {
    std::int32_t group = actor ? actor->groupID : 0;
    if (!Engine::NO_PHYSICS && shape) {
        group = shape->groupID;
        if (group == -1000) {
            if (auto body = shape->getBody()) {
                if (auto owner = std::dynamic_pointer_cast<models::Actor>(body->getUserData())) group = owner->groupID;
            }
        }
    }
    return GROUP_OFFSET + group;
}

runtime::IntMapPtr mapUnder(const runtime::IntMapPtr& table, std::int32_t key) {
    if (!table) return nullptr;
    auto it = table->find(key);
    return it != table->end() && it->second.isIntMap() ? it->second.intMap() : nullptr;
}

/// Calls the list under (first, second) with the record; drops the entry
/// when the list is empty afterwards.
void dispatch(const runtime::IntMapPtr& listeners, std::int32_t first, std::int32_t second,
              const std::function<std::shared_ptr<models::actor::Collision>()>& record) {
    auto inner = mapUnder(listeners, first);
    if (!inner) return;
    auto it = inner->find(second);
    if (it == inner->end() || !it->second.isList()) return;
    auto list = it->second.list();
    // The record is made only once a list is found, so no switched copy is built when nobody
    // listens.
    Engine::invokeListeners2(list, runtime::Dynamic(record()));
    if (list->empty()) {
        // Listeners may have changed the table during the call, so the entry is looked up again
        // and erased only if it still holds the same list.
        auto again = inner->find(second);
        if (again != inner->end() && again->second.isList() && again->second.list() == list) inner->erase(again);
    }
}

}  // namespace

void Engine::handleCollision(ActorPtr actor, CollisionPtr event) {
    if (!actor || !event) return;
    // A missing other actor counts as type -1 and ID 0.
    auto other = event->otherActor.lock();
    auto self = event->thisActor.lock();
    const std::int32_t thisType = actor->typeID;
    const std::int32_t otherType = other ? other->typeID : -1;
    const std::int32_t thisGroup = groupKey(event->thisShape, self ? self : actor);
    const std::int32_t otherGroup = groupKey(event->otherShape, other);
    const std::int32_t otherID = other ? other->ID : 0;

    if (collisionPairs) {
        auto mine = mapUnder(collisionPairs, actor->ID);
        if (!mine) {
            mine = std::make_shared<runtime::IntMap>();
            (*collisionPairs)[actor->ID] = runtime::Dynamic(mine);
        }
        auto theirs = mapUnder(collisionPairs, otherID);
        if (!theirs) {
            theirs = std::make_shared<runtime::IntMap>();
            (*collisionPairs)[otherID] = runtime::Dynamic(theirs);
        }
        // Presence of a key is the mark; its value is not read. After 5 meets 9, a report from
        // either side is dropped while the marks stand.
        if (mine->count(otherID) || theirs->count(actor->ID)) return;
    }

    auto same = [&] { return event; };
    auto swapped = [&] {
        auto r = models::actor::Collision::get();
        return event->switchData(r);
    };

    if (!(thisType < 0 && otherType < 0)) {
        // For types 2 and 5, the list under (2, 5) gets the event and the one under (5, 2) the
        // switched record. Equal types are served once, and terrain on the other side suppresses
        // only the first call.
        if (!event->otherCollidedWithTerrain) dispatch(collisionListeners, thisType, otherType, same);
        if (thisType != otherType) dispatch(collisionListeners, otherType, thisType, swapped);
    }
    if (!(thisGroup < 1 || otherGroup < 1)) {
        dispatch(collisionListeners, thisGroup, otherGroup, same);
        if (thisGroup != otherGroup) dispatch(collisionListeners, otherGroup, thisGroup, swapped);
    }

    // The marks are set after the listeners have run, and the maps are fetched again because a
    // listener may have replaced or removed them.
    if (collisionPairs) {
        if (auto mine = mapUnder(collisionPairs, actor->ID)) (*mine)[otherID] = runtime::Dynamic(false);
        if (auto theirs = mapUnder(collisionPairs, otherID)) (*theirs)[actor->ID] = runtime::Dynamic(false);
    }
}

}  // namespace com::corvex
