#pragma once

#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace com::corvex::models::actor {

/// A contact point of a body collision with the contact normal, as the
/// physics world's manifold gives them (physics units, the normal from
/// fixture A towards fixture B). Pooled.
class CollisionPoint : public runtime::Object {
    RUNTIME_CLASS(CollisionPoint, runtime::Object)
public:
    double x = 0;
    double y = 0;
    double normalX = 0;
    double normalY = 0;

    /// The pool of free points, a stack without a limit.
    static std::vector<std::shared_ptr<CollisionPoint>> freedCollisionPoints;

    CollisionPoint() = default;
    CollisionPoint(double x_, double y_, double normalX_, double normalY_)
        : x(x_), y(y_), normalX(normalX_), normalY(normalY_) {}

    /// The last point of the pool with the four values written over, or a
    /// new one.
    static std::shared_ptr<CollisionPoint> get(double x, double y, double normalX, double normalY);
    /// Appends the point to the pool; a point freed twice is in it twice.
    static void free(const std::shared_ptr<CollisionPoint>& point);
    /// An empty pool (a game restart).
    static void resetStatics();
};

using CollisionPointPtr = std::shared_ptr<CollisionPoint>;

}  // namespace com::corvex::models::actor
