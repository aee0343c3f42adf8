/*
 * Keeps used records in a static stack so that they can be handed out again instead of allocated.
 * Neither taking nor returning a record resets it, so that step belongs to the caller.
 */
#include "com/corvex/models/collision/CollisionInfo.h"

#include "com/corvex/models/collision/Mask.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models::collision {

std::vector<std::shared_ptr<CollisionInfo>> CollisionInfo::infoArray;

// Also drops the shared ownership of both masks; a record pooled without this call keeps them
// alive.
void CollisionInfo::reset() {
    min = 0;
    max = 0;
    maskA = nullptr;
    maskB = nullptr;
    solidCollision = true;
}

// A pooled record still carries its former values, while a new one has the defaults.
std::shared_ptr<CollisionInfo> CollisionInfo::getCollisionInfo() {
    if (infoArray.empty()) return std::make_shared<CollisionInfo>();
    auto info = std::move(infoArray.back());
    infoArray.pop_back();
    return info;
}

// Null is ignored, but duplicates are not detected: a record returned twice would later be handed
// to two takers.
void CollisionInfo::recycle(const std::shared_ptr<CollisionInfo>& info) {
    if (info) infoArray.push_back(info);
}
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
