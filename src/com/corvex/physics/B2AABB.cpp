#include "com/corvex/physics/B2AABB.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

bool B2AABB::testOverlap(const std::shared_ptr<B2AABB>&) const { CORVEX_UNBUILT(); }
void B2AABB::combine(const std::shared_ptr<B2AABB>&, const std::shared_ptr<B2AABB>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2AABB, "com.corvex.physics.B2AABB")
    RUNTIME_FIELD(lowerBound)
    RUNTIME_FIELD(upperBound)
    RUNTIME_METHOD(testOverlap)
    RUNTIME_METHOD(combine)
RUNTIME_CLASS_TABLE_END(B2AABB)

}  // namespace com::corvex::physics
