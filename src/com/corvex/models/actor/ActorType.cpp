#include "com/corvex/models/actor/ActorType.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

ActorType::ActorType(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t groupID,
                     std::int32_t spriteID, const runtime::TextMapPtr& behaviorValues,
                     const std::shared_ptr<physics::B2BodyDef>& bodyDef, std::int32_t physicsMode, bool autoScale,
                     bool pausable, bool ignoreGravity)
    : Resource(ID, name, atlasID), groupID(groupID), spriteID(spriteID), behaviorValues(behaviorValues),
      bodyDef(bodyDef), physicsMode(physicsMode), autoScale(autoScale), pausable(pausable),
      ignoreGravity(ignoreGravity) {}

void ActorType::loadGraphics() { CORVEX_UNBUILT(); }
void ActorType::unloadGraphics() { CORVEX_UNBUILT(); }

// `bodyDef` and the constructor join the table with the physics adapter's header.
RUNTIME_CLASS_TABLE(ActorType, "com.corvex.models.actor.ActorType")
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(spriteID)
    RUNTIME_FIELD(behaviorValues)
    RUNTIME_FIELD(physicsMode)
    RUNTIME_FIELD(autoScale)
    RUNTIME_FIELD(pausable)
    RUNTIME_FIELD(ignoreGravity)
RUNTIME_CLASS_TABLE_END(ActorType)

}  // namespace com::corvex::models::actor
