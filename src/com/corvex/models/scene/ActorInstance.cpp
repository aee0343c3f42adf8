/*
 * Holds the placement values of one actor in a scene and resolves its actor ID to an actor type
 * while being constructed. The lookup goes through the shared resource table in Data, so that has
 * to be filled beforehand for the type to be found.
 */
#include "com/corvex/models/scene/ActorInstance.h"

#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/Data.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::models::scene {

ActorInstance::ActorInstance(std::int32_t elementID, std::int32_t x, std::int32_t y, double scaleX, double scaleY,
                             std::int32_t layerID, std::int32_t angle, std::int32_t groupID, std::int32_t actorID,
                             const runtime::TextMapPtr& behaviorValues, bool isCustomized)
    : elementID(elementID), x(x), y(y), scaleX(scaleX), scaleY(scaleY), layerID(layerID), angle(angle),
      groupID(groupID), actorID(actorID), isCustomized(isCustomized), behaviorValues(behaviorValues) {
    auto data = Data::get();
    // Missing data, a missing table and a null entry all end as a null resource.
    runtime::Dynamic resource = data && data->resources ? data->resources->get(actorID) : runtime::Dynamic();
    // An unknown ID is not an error: the instance is still created, with no type assigned.
    if (resource.isNull()) return;
    actorType = resource.objectAs<actor::ActorType>();
    // A resource that exists but is no ActorType does fail, and the throw means no instance is
    // created.
    if (!actorType) throw runtime::Failure("Invalid Cast");
}

RUNTIME_CLASS_TABLE(ActorInstance, "com.corvex.models.scene.ActorInstance")
    RUNTIME_FIELD(elementID)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(scaleX)
    RUNTIME_FIELD(scaleY)
    RUNTIME_FIELD(layerID)
    RUNTIME_FIELD(angle)
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(actorID)
    RUNTIME_FIELD(isCustomized)
    RUNTIME_FIELD(behaviorValues)
    RUNTIME_FIELD(actorType)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::int32_t, double, double, std::int32_t, std::int32_t,
                        std::int32_t, std::int32_t, runtime::TextMapPtr, bool)
RUNTIME_CLASS_TABLE_END(ActorInstance)

}  // namespace com::corvex::models::scene
