#include "com/corvex/models/actor/ActorTweenProperties.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

void ActorTweenProperties::cancel() { CORVEX_UNBUILT(); }
void ActorTweenProperties::pause() { CORVEX_UNBUILT(); }
void ActorTweenProperties::unpause() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(ActorTweenProperties, "com.corvex.models.actor.ActorTweenProperties")
    RUNTIME_FIELD(xy)
    RUNTIME_FIELD(angle)
    RUNTIME_FIELD(alpha)
    RUNTIME_FIELD(realScaleXY)
    RUNTIME_METHOD(cancel)
    RUNTIME_METHOD(pause)
    RUNTIME_METHOD(unpause)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ActorTweenProperties)

}  // namespace com::corvex::models::actor
