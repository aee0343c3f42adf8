#include "com/corvex/models/collision/Mask.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/CollisionInfo.h"
#include "com/corvex/models/collision/Masklist.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

std::shared_ptr<Mask> Mask::create() { CORVEX_UNBUILT(); }

bool Mask::collide(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
bool Mask::collideMask(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
bool Mask::collideMasklist(const std::shared_ptr<Masklist>&) { CORVEX_UNBUILT(); }
void Mask::assignTo(const std::shared_ptr<Actor>&) { CORVEX_UNBUILT(); }
void Mask::update() {}
void Mask::projectMask(const std::shared_ptr<platform::Point>&, const std::shared_ptr<CollisionInfo>&) {
    CORVEX_UNBUILT();
}
void Mask::debugDraw(const std::shared_ptr<platform::Graphics>&, double, double) {}

RUNTIME_CLASS_TABLE(Mask, "com.corvex.models.collision.Mask")
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(list)
    RUNTIME_FIELD(lastBounds)
    RUNTIME_FIELD(lastCheckedMask)
    RUNTIME_FIELD(lastColID)
    RUNTIME_FIELD(solid)
    RUNTIME_FIELD(collideTypes)
    RUNTIME_FIELD(_class)
    RUNTIME_FIELD(_check)
    RUNTIME_METHOD(collide)
    RUNTIME_METHOD(collideMask)
    RUNTIME_METHOD(collideMasklist)
    RUNTIME_METHOD(assignTo)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(projectMask)
    RUNTIME_METHOD(debugDraw)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Mask)

}  // namespace com::corvex::models::collision
