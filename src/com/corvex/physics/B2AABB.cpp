/*
 * Tests and merges boxes given by two corner vectors. Nothing here sorts the corners, so
 * `lowerBound` must not exceed `upperBound` on either axis.
 */
#include "com/corvex/physics/B2AABB.h"

#include <algorithm>

#include "runtime/ClassTable.h"

namespace com::corvex::physics {

// A gap on one axis is enough to rule out an overlap. Strict comparisons let touching boxes pass:
// for 0..2 and 2..3, 2 > 2 is false. A missing box or corner gives false.
bool B2AABB::testOverlap(const std::shared_ptr<B2AABB>& other) const {
    if (!other || !lowerBound || !upperBound || !other->lowerBound || !other->upperBound) return false;
    if (other->lowerBound->x > upperBound->x || other->lowerBound->y > upperBound->y) return false;
    if (lowerBound->x > other->upperBound->x || lowerBound->y > other->upperBound->y) return false;
    return true;
}

void B2AABB::combine(const std::shared_ptr<B2AABB>& a, const std::shared_ptr<B2AABB>& b) {
    // Incomplete input leaves this box unchanged.
    if (!a || !b || !a->lowerBound || !a->upperBound || !b->lowerBound || !b->upperBound) return;
    // Computed before writing: `a` or `b` may be this box.
    const double lx = std::min(a->lowerBound->x, b->lowerBound->x), ly = std::min(a->lowerBound->y, b->lowerBound->y);
    const double ux = std::max(a->upperBound->x, b->upperBound->x), uy = std::max(a->upperBound->y, b->upperBound->y);
    if (!lowerBound) lowerBound = std::make_shared<B2Vec2>();
    if (!upperBound) upperBound = std::make_shared<B2Vec2>();
    // The corner vectors are changed in place, so whoever shares them sees the new bounds.
    lowerBound->set(lx, ly);
    upperBound->set(ux, uy);
}

RUNTIME_CLASS_TABLE(B2AABB, "com.corvex.physics.B2AABB")
    RUNTIME_FIELD(lowerBound)
    RUNTIME_FIELD(upperBound)
    RUNTIME_METHOD(testOverlap)
    RUNTIME_METHOD(combine)
RUNTIME_CLASS_TABLE_END(B2AABB)

}  // namespace com::corvex::physics
