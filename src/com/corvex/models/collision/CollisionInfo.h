#pragma once

#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace com::corvex::models::collision {

class Mask;

/// A pooled record of a pair of masks and a projection range. No engine path
/// makes or reads one; it is reached by name.
class CollisionInfo : public runtime::Object {
    RUNTIME_CLASS(CollisionInfo, runtime::Object)
public:
    double max = 0;
    double min = 0;
    std::shared_ptr<Mask> maskA;
    std::shared_ptr<Mask> maskB;
    bool solidCollision = true;

    /// The pool, a stack without a limit.
    static std::vector<std::shared_ptr<CollisionInfo>> infoArray;

    CollisionInfo() = default;

    /// `min` and `max` 0, no masks, solid.
    void reset();
    /// The last record of the pool (taken out of it), or a new one.
    static std::shared_ptr<CollisionInfo> getCollisionInfo();
    /// Appends the record to the pool as it is.
    static void recycle(const std::shared_ptr<CollisionInfo>& info);
    /// An empty pool (a game restart).
    static void resetStatics();
};

}  // namespace com::corvex::models::collision
