// Actor: simple collision (overlap queries, moves against masks, records)
// and the store and dispatch of its records.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/collision/Mask.h"

namespace com::corvex::models {

// Queries and moves.
ActorPtr Actor::collide(int32_t, double, double) { CORVEX_UNBUILT(); }
void Actor::collideInto(int32_t, double, double, const runtime::ListPtr&) { CORVEX_UNBUILT(); }
ActorPtr Actor::collideTypes(const std::vector<int32_t>&, double, double) { CORVEX_UNBUILT(); }
ActorPtr Actor::collideWith(const ActorPtr&, double, double) { CORVEX_UNBUILT(); }
void Actor::clearCollidedList() { CORVEX_UNBUILT(); }
void Actor::moveActorBy(double, double, bool, bool) { CORVEX_UNBUILT(); }
void Actor::moveActorTo(double, double, bool, bool) { CORVEX_UNBUILT(); }
void Actor::moveActorTowards(double, double, double, bool, bool) { CORVEX_UNBUILT(); }
Actor::CollisionPtr Actor::getAllCollisionInfo(double, double) { CORVEX_UNBUILT(); }
void Actor::fillCollisionInfo(const CollisionPtr&, const ActorPtr&, double, double) { CORVEX_UNBUILT(); }
void Actor::moveCollideX(const CollisionPtr&, double) {}
void Actor::moveCollideY(const CollisionPtr&, double) {}

// The store of records and their dispatch.
Actor::CollisionPtr Actor::addCollision(const CollisionPtr&) { CORVEX_UNBUILT(); }
int32_t Actor::alreadyCollided(const CollisionPtr&) { CORVEX_UNBUILT(); }
void Actor::clearCollisionInfoList() { CORVEX_UNBUILT(); }
void Actor::disposeRemovedCollisionInfo() { CORVEX_UNBUILT(); }
void Actor::handleCollisionsSimple() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
