#include "com/corvex/models/actor/Collision.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Fixture.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models::actor {

std::vector<std::shared_ptr<Collision>> Collision::recycledCollisions;
std::map<int32_t, std::map<int32_t, std::string>> Collision::collisionResponses;

void Collision::clear() { CORVEX_UNBUILT(); }
std::shared_ptr<Collision> Collision::switchData(const std::shared_ptr<Collision>&) { CORVEX_UNBUILT(); }
std::shared_ptr<Collision> Collision::get() { CORVEX_UNBUILT(); }
void Collision::recycle(const std::shared_ptr<Collision>&) { CORVEX_UNBUILT(); }
void Collision::preSolve(const std::shared_ptr<physics::B2Contact>&, const std::shared_ptr<physics::B2Manifold>&) {
    CORVEX_UNBUILT();
}
void Collision::addResponse(const runtime::ObjectPtr&, const runtime::ObjectPtr&, const std::string&) {
    CORVEX_UNBUILT();
}

void Collision::resetStatics() {
    recycledCollisions = {};
    collisionResponses = {};
}

RUNTIME_CLASS_TABLE(Collision, "com.corvex.models.actor.Collision")
    RUNTIME_FIELD(thisFromTop)
    RUNTIME_FIELD(thisFromLeft)
    RUNTIME_FIELD(thisFromBottom)
    RUNTIME_FIELD(thisFromRight)
    RUNTIME_FIELD(thisCollidedWithActor)
    RUNTIME_FIELD(thisCollidedWithTile)
    RUNTIME_FIELD(thisCollidedWithSensor)
    RUNTIME_FIELD(thisCollidedWithTerrain)
    RUNTIME_FIELD(otherFromTop)
    RUNTIME_FIELD(otherFromLeft)
    RUNTIME_FIELD(otherFromBottom)
    RUNTIME_FIELD(otherFromRight)
    RUNTIME_FIELD(otherCollidedWithActor)
    RUNTIME_FIELD(otherCollidedWithTile)
    RUNTIME_FIELD(otherCollidedWithSensor)
    RUNTIME_FIELD(otherCollidedWithTerrain)
    RUNTIME_FIELD(points)
    RUNTIME_FIELD(thisActor)
    RUNTIME_FIELD(otherActor)
    RUNTIME_FIELD(thisShape)
    RUNTIME_FIELD(otherShape)
    RUNTIME_FIELD(actorA)
    RUNTIME_FIELD(actorB)
    RUNTIME_FIELD(maskA)
    RUNTIME_FIELD(maskB)
    RUNTIME_FIELD(groupA)
    RUNTIME_FIELD(groupB)
    RUNTIME_FIELD(bounds)
    RUNTIME_FIELD(useBounds)
    RUNTIME_FIELD(remove)
    RUNTIME_FIELD(solidCollision)
    RUNTIME_FIELD(linkedCollision)
    RUNTIME_METHOD(clear)
    RUNTIME_METHOD(switchData)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_METHOD(recycle)
    RUNTIME_STATIC_METHOD(preSolve)
    RUNTIME_STATIC_METHOD(addResponse)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_FIELD(recycledCollisions)
    RUNTIME_STATIC_FIELD(collisionResponses)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Collision)

// Collision records live below the engine's utilities and before the engine.
RUNTIME_STATICS_RESET(Collision, 200)

}  // namespace com::corvex::models::actor
