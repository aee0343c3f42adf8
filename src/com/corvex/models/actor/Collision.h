#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::physics {
class B2Contact;
class B2Fixture;
class B2Manifold;
}  // namespace com::corvex::physics

namespace com::corvex::models {
class Actor;
}

namespace com::corvex::models::collision {
class Mask;
}

namespace com::corvex::models::actor {

/// One collision between two actors as the actor that holds the record sees
/// it ("this" actor; the "other" actor is the one it touches). Both
/// collision paths fill it, every collision listener receives it. Records
/// are pooled (`get`, `recycle`); the records' actors are not kept alive by
/// them.
class Collision : public runtime::Object {
    RUNTIME_CLASS(Collision, runtime::Object)
public:
    bool thisFromTop = false;
    bool thisFromLeft = false;
    bool thisFromBottom = false;
    bool thisFromRight = false;
    bool thisCollidedWithActor = false;
    bool thisCollidedWithTile = false;
    bool thisCollidedWithSensor = false;
    bool thisCollidedWithTerrain = false;
    bool otherFromTop = false;
    bool otherFromLeft = false;
    bool otherFromBottom = false;
    bool otherFromRight = false;
    bool otherCollidedWithActor = false;
    bool otherCollidedWithTile = false;
    bool otherCollidedWithSensor = false;
    bool otherCollidedWithTerrain = false;
    /// The contact points (CollisionPoint), body path only; the linked
    /// record shares the same list.
    runtime::ListPtr points = std::make_shared<runtime::List>();
    std::weak_ptr<Actor> thisActor;
    std::weak_ptr<Actor> otherActor;
    /// The fixtures of the contact (body path).
    std::shared_ptr<physics::B2Fixture> thisShape;
    std::shared_ptr<physics::B2Fixture> otherShape;
    /// The pair in the order of its source: fixture A's actor first, or the
    /// moving actor in simple collision.
    std::weak_ptr<Actor> actorA;
    std::weak_ptr<Actor> actorB;
    /// This actor's and the other actor's masks (simple path).
    std::shared_ptr<collision::Mask> maskA;
    std::shared_ptr<collision::Mask> maskB;
    /// Simple path: the group of the part of this mask that hit, and the
    /// group that part recorded for what it hit.
    int32_t groupA = 0;
    int32_t groupB = 0;
    /// Simple path: the rectangle the mask test recorded for the hit.
    std::shared_ptr<platform::Rectangle> bounds = std::make_shared<platform::Rectangle>();
    bool useBounds = false;
    /// Simple path: stale, dropped at the end of the step.
    bool remove = false;
    /// The collision blocks movement (simple path).
    bool solidCollision = false;
    /// The mirrored record the other actor holds for the same collision.
    std::weak_ptr<Collision> linkedCollision;

    /// The pool of cleared records, a stack without a limit.
    static std::vector<std::shared_ptr<Collision>> recycledCollisions;
    /// Group ID to group ID to response; "sensor" lets the pair pass
    /// through each other.
    static std::map<int32_t, std::map<int32_t, std::string>> collisionResponses;

    Collision() = default;

    /// Every flag false and every reference null, the points removed (not
    /// pooled) and `bounds` emptied; `groupA` and `groupB` stay.
    void clear();
    /// Fills the target as the mirror of this record and links the two;
    /// returns the target (null changes nothing).
    std::shared_ptr<Collision> switchData(const std::shared_ptr<Collision>& target);

    /// A cleared record from the pool, or a new one.
    static std::shared_ptr<Collision> get();
    /// Clears the record and appends it to the pool.
    static void recycle(const std::shared_ptr<Collision>& record);
    /// Disables the contact for this step when the bodies' groups have the
    /// response "sensor".
    static void preSolve(const std::shared_ptr<physics::B2Contact>& contact,
                         const std::shared_ptr<physics::B2Manifold>& oldManifold);
    /// Stores the response both ways for the groups of two actor types or
    /// groups (any other object counts as group -1).
    static void addResponse(const runtime::ObjectPtr& first, const runtime::ObjectPtr& second,
                            const std::string& response);
    /// An empty pool and response table (a game restart).
    static void resetStatics();
};

using CollisionPtr = std::shared_ptr<Collision>;

}  // namespace com::corvex::models::actor
