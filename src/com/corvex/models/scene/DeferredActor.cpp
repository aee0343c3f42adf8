/*
 * Stores what is needed to create an actor later: its type, position and layer. The constructor
 * copies its arguments unchecked, so a null type is kept as null until the object is used.
 */
#include "com/corvex/models/scene/DeferredActor.h"

#include "com/corvex/models/actor/ActorType.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

DeferredActor::DeferredActor(const std::shared_ptr<actor::ActorType>& type, double x, double y, std::int32_t layer)
    : type(type), x(x), y(y), layer(layer) {}

RUNTIME_CLASS_TABLE(DeferredActor, "com.corvex.models.scene.DeferredActor")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(layer)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<actor::ActorType>, double, double, std::int32_t)
RUNTIME_CLASS_TABLE_END(DeferredActor)

}  // namespace com::corvex::models::scene
