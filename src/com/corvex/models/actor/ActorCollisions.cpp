// Actor: the collision handling of Box2D contacts.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/physics/B2Contact.h"

namespace com::corvex::models {

void Actor::handleCollisions() { CORVEX_UNBUILT(); }
void Actor::addContact(const ContactPtr&) { CORVEX_UNBUILT(); }
void Actor::removeContact(const ContactPtr&) { CORVEX_UNBUILT(); }
void Actor::addRegionContact(const ContactPtr&) { CORVEX_UNBUILT(); }
void Actor::removeRegionContact(const ContactPtr&) { CORVEX_UNBUILT(); }
ActorPtr Actor::getLastCollidedActor() { return lastCollided.lock(); }

}  // namespace com::corvex::models
