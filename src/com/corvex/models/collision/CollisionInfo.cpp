#include "com/corvex/models/collision/CollisionInfo.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/collision/Mask.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models::collision {

std::vector<std::shared_ptr<CollisionInfo>> CollisionInfo::infoArray;

void CollisionInfo::reset() { CORVEX_UNBUILT(); }
std::shared_ptr<CollisionInfo> CollisionInfo::getCollisionInfo() { CORVEX_UNBUILT(); }
void CollisionInfo::recycle(const std::shared_ptr<CollisionInfo>&) { CORVEX_UNBUILT(); }
void CollisionInfo::resetStatics() { infoArray = {}; }

RUNTIME_CLASS_TABLE(CollisionInfo, "com.corvex.models.collision.CollisionInfo")
    RUNTIME_FIELD(max)
    RUNTIME_FIELD(min)
    RUNTIME_FIELD(maskA)
    RUNTIME_FIELD(maskB)
    RUNTIME_FIELD(solidCollision)
    RUNTIME_METHOD(reset)
    RUNTIME_STATIC_METHOD(getCollisionInfo)
    RUNTIME_STATIC_METHOD(recycle)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_FIELD(infoArray)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CollisionInfo)

RUNTIME_STATICS_RESET(CollisionInfo, 200)

}  // namespace com::corvex::models::collision
