/*
 * Supplies pooled collision records, mirrors them for the second actor, and keeps the table of
 * responses between groups. A record comes from `get`, is filled by its user, may be mirrored into
 * a second record by `switchData`, and goes back through `recycle`. Mirrored records share one
 * point list, so `get` and `recycle` detach a shared list before `clear` empties it. Separately,
 * `addResponse` fills the table that `preSolve` reads to switch off contacts. The pool and the
 * table are static and last until `resetStatics`.
 */
#include "com/corvex/models/actor/Collision.h"

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Fixture.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models::actor {

std::vector<std::shared_ptr<Collision>> Collision::recycledCollisions;
std::map<int32_t, std::map<int32_t, std::string>> Collision::collisionResponses;

// Empties the point list in place, so every record sharing it loses its points as well; callers
// that must spare a mirror replace `points` first.
void Collision::clear() {
    while (!points->empty()) points->pop_back();
    thisFromTop = thisFromLeft = thisFromBottom = thisFromRight = false;
    thisCollidedWithActor = thisCollidedWithTile = thisCollidedWithSensor = thisCollidedWithTerrain = false;
    otherFromTop = otherFromLeft = otherFromBottom = otherFromRight = false;
    otherCollidedWithActor = otherCollidedWithTile = otherCollidedWithSensor = otherCollidedWithTerrain = false;
    useBounds = false;
    remove = false;
    solidCollision = false;
    thisActor.reset();
    otherActor.reset();
    thisShape = nullptr;
    otherShape = nullptr;
    actorA.reset();
    actorB.reset();
    maskA = nullptr;
    maskB = nullptr;
    linkedCollision.reset();
    // The rectangle object is kept and only zeroed, so `bounds` stays non-null for the next user.
    bounds->x = 0;
    bounds->y = 0;
    bounds->width = 0;
    bounds->height = 0;
}

// The target must be a different record, as writing into this one would overwrite values before
// they are read. This record must be owned by a shared pointer, or `shared_from_this` throws.
std::shared_ptr<Collision> Collision::switchData(const std::shared_ptr<Collision>& target) {
    if (!target) return nullptr;
    target->thisActor = otherActor;
    target->thisShape = otherShape;
    target->thisFromTop = otherFromTop;
    target->thisFromLeft = otherFromLeft;
    target->thisFromBottom = otherFromBottom;
    target->thisFromRight = otherFromRight;
    target->thisCollidedWithActor = otherCollidedWithActor;
    target->thisCollidedWithTile = otherCollidedWithTile;
    target->thisCollidedWithSensor = otherCollidedWithSensor;
    target->thisCollidedWithTerrain = otherCollidedWithTerrain;
    target->otherActor = thisActor;
    target->otherShape = thisShape;
    target->otherFromTop = thisFromTop;
    target->otherFromLeft = thisFromLeft;
    target->otherFromBottom = thisFromBottom;
    target->otherFromRight = thisFromRight;
    target->otherCollidedWithActor = thisCollidedWithActor;
    target->otherCollidedWithTile = thisCollidedWithTile;
    target->otherCollidedWithSensor = thisCollidedWithSensor;
    target->otherCollidedWithTerrain = thisCollidedWithTerrain;
    // From here the values are copied without swapping sides: A and B mean the same in both
    // records, while "this" and "other" trade places.
    target->actorA = actorA;
    target->actorB = actorB;
    // Copies the pointer, not the points: a point added through either record afterwards shows up
    // in both.
    target->points = points;
    target->useBounds = useBounds;
    target->maskA = maskA;
    target->maskB = maskB;
    target->solidCollision = solidCollision;
    target->groupA = groupA;
    target->groupB = groupB;
    // Both links are weak, so the pair does not keep itself alive in a cycle.
    target->linkedCollision = std::static_pointer_cast<Collision>(shared_from_this());
    linkedCollision = target;
    return target;
}

// Takes the record returned last, or makes a new one when the pool is empty, so callers never get
// null.
std::shared_ptr<Collision> Collision::get() {
    if (recycledCollisions.empty()) return std::make_shared<Collision>();
    auto record = std::move(recycledCollisions.back());
    // The move left a null pointer in the last slot, which has to go before the next `get`.
    recycledCollisions.pop_back();
    // A record shares its point list with its mirror; a pooled record gets a
    // list of its own so that refilling it never empties a record in use.
    if (record->points.use_count() > 1) record->points = std::make_shared<runtime::List>();
    // `recycle` has cleared the record already; this also wipes anything written through a pointer
    // that was kept while it sat in the pool.
    record->clear();
    // clear() keeps the two groups; a record handed out anew starts as a
    // new one does.
    record->groupA = 0;
    record->groupB = 0;
    return record;
}

// For a linked pair, the first record recycled sees a use count of 2 and takes a new list; the
// mirror then holds the old one alone and empties it in place when its turn comes. Recycle a
// record once per `get`: nothing checks whether it is already pooled, and a second entry would
// hand the same record to two callers.
void Collision::recycle(const std::shared_ptr<Collision>& record) {
    if (!record) return;
    // The point list may still be the one of a live mirror record: the
    // pooled record lets go of it instead of emptying it under the mirror.
    if (record->points.use_count() > 1) record->points = std::make_shared<runtime::List>();
    record->clear();
    recycledCollisions.push_back(record);
}

void Collision::preSolve(const std::shared_ptr<physics::B2Contact>& contact,
                         const std::shared_ptr<physics::B2Manifold>&) {
    // Runs for every touching contact in every step: without any response
    // set there is nothing to look up.
    if (!contact || collisionResponses.empty()) return;
    auto fixtureA = contact->getFixtureA();
    auto fixtureB = contact->getFixtureB();
    if (!fixtureA || !fixtureB) return;
    auto bodyA = fixtureA->getBody();
    auto bodyB = fixtureB->getBody();
    if (!bodyA || !bodyB) return;
    // `find` rather than `[]`, which would insert an empty row for each unknown group and so
    // defeat the early exit for an empty table.
    auto row = collisionResponses.find(bodyA->groupID);
    if (row == collisionResponses.end()) return;
    auto entry = row->second.find(bodyB->groupID);
    // One lookup is enough because `addResponse` stores both orders: "sensor" set for groups 3 and
    // 5 is found whether body A is in 3 or in 5. Any other response leaves the contact as it is.
    if (entry != row->second.end() && entry->second == "sensor") contact->setEnabled(false);
}

namespace {
// An actor type is reduced to the group it belongs to, so a response set for one type holds for
// its whole group. The fields are read by name, and a null object ends at -1 like any unknown one.
int32_t responseGroupOf(const runtime::ObjectPtr& object) {
    if (std::dynamic_pointer_cast<ActorType>(object)) return object->getField("groupID").toInt();
    if (std::dynamic_pointer_cast<Group>(object)) return object->getField("ID").toInt();
    return -1;
}
}  // namespace

void Collision::addResponse(const runtime::ObjectPtr& first, const runtime::ObjectPtr& second,
                            const std::string& response) {
    // A later call for the same pair replaces the earlier response. With both objects in one
    // group, the two writes below hit the same entry.
    int32_t a = responseGroupOf(first);
    int32_t b = responseGroupOf(second);
    collisionResponses[a][b] = response;
    collisionResponses[b][a] = response;
}

// Records still held elsewhere survive this and can be recycled into the new pool.
void Collision::resetStatics() {
    recycledCollisions = {};
    collisionResponses = {};
}

RUNTIME_CLASS_TABLE(Collision, "com.corvex.models.actor.Collision")
    RUNTIME_FIELD(thisFromTop)
    RUNTIME_FIELD(thisFromLeft)
    RUNTIME_FIELD(thisFromBottom)
    RUNTIME_FIELD(thisFromRight)
    RUNTIME_FIELD(thisCollidedWithActor)
    RUNTIME_FIELD(thisCollidedWithTile)
    RUNTIME_FIELD(thisCollidedWithSensor)
    RUNTIME_FIELD(thisCollidedWithTerrain)
    RUNTIME_FIELD(otherFromTop)
    RUNTIME_FIELD(otherFromLeft)
    RUNTIME_FIELD(otherFromBottom)
    RUNTIME_FIELD(otherFromRight)
    RUNTIME_FIELD(otherCollidedWithActor)
    RUNTIME_FIELD(otherCollidedWithTile)
    RUNTIME_FIELD(otherCollidedWithSensor)
    RUNTIME_FIELD(otherCollidedWithTerrain)
    RUNTIME_FIELD(points)
    RUNTIME_FIELD(thisActor)
    RUNTIME_FIELD(otherActor)
    RUNTIME_FIELD(thisShape)
    RUNTIME_FIELD(otherShape)
    RUNTIME_FIELD(actorA)
    RUNTIME_FIELD(actorB)
    RUNTIME_FIELD(maskA)
    RUNTIME_FIELD(maskB)
    RUNTIME_FIELD(groupA)
    RUNTIME_FIELD(groupB)
    RUNTIME_FIELD(bounds)
    RUNTIME_FIELD(useBounds)
    RUNTIME_FIELD(remove)
    RUNTIME_FIELD(solidCollision)
    RUNTIME_FIELD(linkedCollision)
    RUNTIME_METHOD(clear)
    RUNTIME_METHOD(switchData)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_METHOD(recycle)
    RUNTIME_STATIC_METHOD(preSolve)
    RUNTIME_STATIC_METHOD(addResponse)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_FIELD(recycledCollisions)
    RUNTIME_STATIC_FIELD(collisionResponses)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Collision)

// Collision records live below the engine's utilities and before the engine.
RUNTIME_STATICS_RESET(Collision, 200)

}  // namespace com::corvex::models::actor
