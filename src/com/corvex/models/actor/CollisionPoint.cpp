/*
 * Hands out contact points from a static stack, so that a point given to `free` is reused by a
 * later `get`.
 */
#include "com/corvex/models/actor/CollisionPoint.h"

#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models::actor {

std::vector<std::shared_ptr<CollisionPoint>> CollisionPoint::freedCollisionPoints;

std::shared_ptr<CollisionPoint> CollisionPoint::get(double x, double y, double normalX, double normalY) {
    if (freedCollisionPoints.empty()) return std::make_shared<CollisionPoint>(x, y, normalX, normalY);
    // A pooled point keeps its old values until here, so each field must be overwritten; a field
    // added to the class needs its own line.
    auto point = std::move(freedCollisionPoints.back());
    freedCollisionPoints.pop_back();
    point->x = x;
    point->y = y;
    point->normalX = normalX;
    point->normalY = normalY;
    return point;
}

// Null is ignored. The caller must be done with the point, since a later `get` rewrites it for
// someone else.
void CollisionPoint::free(const std::shared_ptr<CollisionPoint>& point) {
    if (point) freedCollisionPoints.push_back(point);
}

void CollisionPoint::resetStatics() { freedCollisionPoints = {}; }

RUNTIME_CLASS_TABLE(CollisionPoint, "com.corvex.models.actor.CollisionPoint")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(normalX)
    RUNTIME_FIELD(normalY)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_METHOD(free)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_FIELD(freedCollisionPoints)
    RUNTIME_CONSTRUCTOR(double, double, double, double)
RUNTIME_CLASS_TABLE_END(CollisionPoint)

RUNTIME_STATICS_RESET(CollisionPoint, 200)

}  // namespace com::corvex::models::actor
