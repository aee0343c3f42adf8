// Actor: position, motion and forces in the three physics modes.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/physics/B2Body.h"

namespace com::corvex::models {

// Position readers.
double Actor::getX(bool) { CORVEX_UNBUILT(); }
double Actor::getY(bool) { CORVEX_UNBUILT(); }
double Actor::getXCenter() { CORVEX_UNBUILT(); }
double Actor::getYCenter() { CORVEX_UNBUILT(); }
double Actor::getScreenX() { CORVEX_UNBUILT(); }
double Actor::getScreenY() { CORVEX_UNBUILT(); }

// Position writers.
void Actor::setX(double, bool, bool) { CORVEX_UNBUILT(); }
void Actor::setY(double, bool, bool) { CORVEX_UNBUILT(); }
void Actor::setXY(double, double, bool, bool) { CORVEX_UNBUILT(); }
void Actor::setXCenter(double) { CORVEX_UNBUILT(); }
void Actor::setYCenter(double) { CORVEX_UNBUILT(); }
void Actor::setScreenX(double) { CORVEX_UNBUILT(); }
void Actor::setScreenY(double) { CORVEX_UNBUILT(); }
void Actor::setLocation(double, double) { CORVEX_UNBUILT(); }

// Velocity.
double Actor::getXVelocity() { CORVEX_UNBUILT(); }
double Actor::getYVelocity() { CORVEX_UNBUILT(); }
void Actor::setXVelocity(double) { CORVEX_UNBUILT(); }
void Actor::setYVelocity(double) { CORVEX_UNBUILT(); }
void Actor::setVelocity(double, double) { CORVEX_UNBUILT(); }
void Actor::accelerateX(double) { CORVEX_UNBUILT(); }
void Actor::accelerateY(double) { CORVEX_UNBUILT(); }
void Actor::accelerate(double, double) { CORVEX_UNBUILT(); }

// Forces and impulses.
void Actor::push(double, double, double) { CORVEX_UNBUILT(); }
void Actor::pushInDirection(double, double) { CORVEX_UNBUILT(); }
void Actor::applyImpulse(double, double, double) { CORVEX_UNBUILT(); }
void Actor::applyImpulseInDirection(double, double) { CORVEX_UNBUILT(); }

// Rotation.
double Actor::getAngle() { CORVEX_UNBUILT(); }
double Actor::getAngleInDegrees() { CORVEX_UNBUILT(); }
void Actor::setAngle(double, bool) { CORVEX_UNBUILT(); }
void Actor::rotate(double, bool) { CORVEX_UNBUILT(); }
double Actor::getAngularVelocity() { CORVEX_UNBUILT(); }
void Actor::setAngularVelocity(double) { CORVEX_UNBUILT(); }
void Actor::changeAngularVelocity(double) { CORVEX_UNBUILT(); }
void Actor::applyTorque(double) { CORVEX_UNBUILT(); }
void Actor::enableRotation() { CORVEX_UNBUILT(); }
void Actor::disableRotation() { CORVEX_UNBUILT(); }

// Body properties.
void Actor::setIgnoreGravity(bool) { CORVEX_UNBUILT(); }
bool Actor::ignoresGravity() { CORVEX_UNBUILT(); }
double Actor::getFriction() { CORVEX_UNBUILT(); }
double Actor::getBounciness() { CORVEX_UNBUILT(); }
double Actor::getMass() { CORVEX_UNBUILT(); }
double Actor::getAngularMass() { CORVEX_UNBUILT(); }
double Actor::getLinearDamping() { CORVEX_UNBUILT(); }
double Actor::getAngularDamping() { CORVEX_UNBUILT(); }
void Actor::setFriction(double) { CORVEX_UNBUILT(); }
void Actor::setBounciness(double) { CORVEX_UNBUILT(); }
void Actor::setMass(double) { CORVEX_UNBUILT(); }
void Actor::setAngularMass(double) { CORVEX_UNBUILT(); }
void Actor::setLinearDamping(double) { CORVEX_UNBUILT(); }
void Actor::setAngularDamping(double) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
