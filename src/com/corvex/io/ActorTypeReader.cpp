/*
 * Converts one actor type record into an ActorType. The physics settings go into a new body
 * definition, the snippets into a map of behaviours keyed by id text, and the remaining values
 * straight to the model's constructor. The values are copied out of the record during the call, so
 * the model does not depend on the record view.
 */
#include "com/corvex/io/ActorTypeReader.h"

#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/io/AttributeValues.h"
#include "com/corvex/io/tdx/actortype/TdxActorType.h"
#include "com/corvex/models/PhysicsMode.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/models/Resource.h"
#include "com/corvex/io/ReaderSupport.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool ActorTypeReader::accepts(const std::string& type) {
    return type == detail::typeName(io::tdx::actortype::TdxActorType::TDX_ACTOR_TYPE);
}

std::shared_ptr<models::Resource> ActorTypeReader::read(const std::shared_ptr<::tdx::TdxObject>& record) {
    auto r = std::dynamic_pointer_cast<io::tdx::actortype::TdxActorType>(record);
    // A null record and a record of another type both end here with a null result.
    if (!r) return nullptr;
    auto bodyDef = std::make_shared<physics::B2BodyDef>();
    bodyDef->fixedRotation = r->getFixedRotation();
    // Every value other than 0 and 1, negative ones included, gives a dynamic body.
    switch (r->getBodyType()) {
        case 0: bodyDef->type = physics::B2BodyType::STATIC; break;
        case 1: bodyDef->type = physics::B2BodyType::KINEMATIC; break;
        default: bodyDef->type = physics::B2BodyType::DYNAMIC; break;
    }
    bodyDef->linearDamping = r->getLinearDamping();
    bodyDef->angularDamping = r->getAngularDamping();
    bodyDef->friction = r->getFriction();
    bodyDef->bounciness = r->getRestitution();
    bodyDef->mass = r->getMass();
    bodyDef->aMass = r->getInertia();
    bodyDef->active = true;
    bodyDef->bullet = false;
    bodyDef->allowSleep = false;
    bodyDef->awake = true;
    bodyDef->ignoreGravity = r->getIgnoreGravity();
    bodyDef->bullet = r->getContinuous();

    const std::int32_t spriteID = r->getSprite();
    const std::int32_t groupID = r->getGroupID();
    const std::int32_t physicsMode = models::PhysicsMode::fromInt(r->getPhysicsMode());
    const bool autoScale = r->getAutoScale();
    const bool pausable = r->getPausable();
    // The model's flag is wider than the body's: a static body whose record has the flag off keeps
    // false in bodyDef but passes true to ActorType.
    const bool ignoreGravity = bodyDef->ignoreGravity || bodyDef->type == physics::B2BodyType::STATIC ||
                               bodyDef->type == physics::B2BodyType::KINEMATIC;
    // The map is never null, even without a snippet list, so it can be dereferenced below;
    // disabled snippets are left out of it.
    auto behaviorValues = AttributeValues::readBehaviors(r->getSnippets());
    const std::int32_t eventSnippetID = r->getEventSnippetID();
    // A negative id adds nothing. An id of 12 is stored under "12" with an empty property map,
    // replacing a snippet entry with the same id, so this must follow readBehaviors.
    if (eventSnippetID >= 0)
        (*behaviorValues)[std::to_string(eventSnippetID)] =
            std::make_shared<behavior::BehaviorInstance>(eventSnippetID, std::make_shared<runtime::TextMap>());
    return std::make_shared<models::actor::ActorType>(r->getId(), r->getAtlasID(), r->getName(), groupID, spriteID,
                                                      behaviorValues, bodyDef, physicsMode, autoScale, pausable,
                                                      ignoreGravity);
}

RUNTIME_CLASS_TABLE(ActorTypeReader, "com.corvex.io.ActorTypeReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ActorTypeReader)

}  // namespace com::corvex::io
