/*
 * Stores the settings shared by all actors of one kind and passes graphics requests on to their
 * sprite. The sprite is looked up by its ID in the resources of Data on each call and no pointer
 * to it is kept, so a replaced resource is picked up the next time. The class table at the end
 * makes the fields, methods and constructor available to the runtime.
 */
#include "com/corvex/models/actor/ActorType.h"

#include "com/corvex/Data.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

// The behaviour map and body settings are held by shared pointer, not copied, so a later change to
// either is seen by every holder.
ActorType::ActorType(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t groupID,
                     std::int32_t spriteID, const runtime::TextMapPtr& behaviorValues,
                     const std::shared_ptr<physics::B2BodyDef>& bodyDef, std::int32_t physicsMode, bool autoScale,
                     bool pausable, bool ignoreGravity)
    : Resource(ID, name, atlasID), groupID(groupID), spriteID(spriteID), behaviorValues(behaviorValues),
      bodyDef(bodyDef), physicsMode(physicsMode), autoScale(autoScale), pausable(pausable),
      ignoreGravity(ignoreGravity) {}

namespace {

std::shared_ptr<Resource> spriteOf(std::int32_t spriteID) {
    auto data = Data::get();
    if (!data || !data->resources) return nullptr;
    return data->resources->get(spriteID).objectAs<Resource>();
}

}  // namespace

void ActorType::loadGraphics() {
    if (auto sprite = spriteOf(spriteID)) sprite->loadGraphics();
}

// No users are counted here: types with the same spriteID reach the same resource, so unloading
// through one affects the others.
void ActorType::unloadGraphics() {
    if (auto sprite = spriteOf(spriteID)) sprite->unloadGraphics();
}

RUNTIME_CLASS_TABLE(ActorType, "com.corvex.models.actor.ActorType")
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(spriteID)
    RUNTIME_FIELD(behaviorValues)
    RUNTIME_FIELD(bodyDef)
    RUNTIME_FIELD(physicsMode)
    RUNTIME_FIELD(autoScale)
    RUNTIME_FIELD(pausable)
    RUNTIME_FIELD(ignoreGravity)
    RUNTIME_METHOD(toString)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, std::int32_t, runtime::TextMapPtr,
                        std::shared_ptr<physics::B2BodyDef>, std::int32_t, bool, bool, bool)
RUNTIME_CLASS_TABLE_END(ActorType)

}  // namespace com::corvex::models::actor
