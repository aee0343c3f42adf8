#include "com/corvex/physics/B2Body.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/physics/B2Contact.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

std::shared_ptr<B2Fixture> B2Body::createFixture(const B2FixtureDefPtr&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Fixture> B2Body::createFixture2(const B2ShapePtr&, double) { CORVEX_UNBUILT(); }
void B2Body::destroyFixture(const std::shared_ptr<B2Fixture>&) { CORVEX_UNBUILT(); }
std::shared_ptr<B2Fixture> B2Body::getFixtureList() const { CORVEX_UNBUILT(); }
std::vector<std::shared_ptr<B2Contact>> B2Body::getContactList() const { CORVEX_UNBUILT(); }
std::shared_ptr<B2Body> B2Body::getNext() const { CORVEX_UNBUILT(); }
B2BodyType B2Body::getType() const { CORVEX_UNBUILT(); }
void B2Body::setType(B2BodyType) { CORVEX_UNBUILT(); }
const B2Vec2Ptr& B2Body::getPosition() { CORVEX_UNBUILT(); }
void B2Body::setPosition(const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
double B2Body::getAngle() const { CORVEX_UNBUILT(); }
void B2Body::setAngle(double) { CORVEX_UNBUILT(); }
const B2Vec2Ptr& B2Body::getWorldCenter() { CORVEX_UNBUILT(); }
const B2Vec2Ptr& B2Body::getLocalCenter() { CORVEX_UNBUILT(); }
const B2Vec2Ptr& B2Body::getLinearVelocity() { CORVEX_UNBUILT(); }
void B2Body::setLinearVelocity(const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
double B2Body::getAngularVelocity() const { CORVEX_UNBUILT(); }
void B2Body::setAngularVelocity(double) { CORVEX_UNBUILT(); }
void B2Body::applyForce(const B2Vec2Ptr&, const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
void B2Body::applyImpulse(const B2Vec2Ptr&, const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
void B2Body::applyTorque(double) { CORVEX_UNBUILT(); }
B2Vec2Ptr B2Body::getWorldPoint(const B2Vec2Ptr&) const { CORVEX_UNBUILT(); }
B2Vec2Ptr B2Body::getLocalPoint(const B2Vec2Ptr&) const { CORVEX_UNBUILT(); }
double B2Body::getLinearDamping() const { CORVEX_UNBUILT(); }
void B2Body::setLinearDamping(double) { CORVEX_UNBUILT(); }
double B2Body::getAngularDamping() const { CORVEX_UNBUILT(); }
void B2Body::setAngularDamping(double) { CORVEX_UNBUILT(); }
double B2Body::getMass() const { CORVEX_UNBUILT(); }
double B2Body::getInertia() const { CORVEX_UNBUILT(); }
void B2Body::setMassData(const B2MassDataPtr&) { CORVEX_UNBUILT(); }
bool B2Body::isAwake() const { CORVEX_UNBUILT(); }
void B2Body::setAwake(bool) { CORVEX_UNBUILT(); }
bool B2Body::isActive() const { CORVEX_UNBUILT(); }
void B2Body::setActive(bool) { CORVEX_UNBUILT(); }
bool B2Body::isBullet() const { CORVEX_UNBUILT(); }
void B2Body::setBullet(bool) { CORVEX_UNBUILT(); }
bool B2Body::isFixedRotation() const { CORVEX_UNBUILT(); }
void B2Body::setFixedRotation(bool) { CORVEX_UNBUILT(); }
bool B2Body::isSleepingAllowed() const { CORVEX_UNBUILT(); }
void B2Body::setSleepingAllowed(bool) { CORVEX_UNBUILT(); }
void B2Body::setIgnoreGravity(bool) { CORVEX_UNBUILT(); }
void B2Body::setAlwaysActive(bool) { CORVEX_UNBUILT(); }
void B2Body::setPaused(bool) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2BodyDef, "com.corvex.physics.B2BodyDef")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(position)
    RUNTIME_FIELD(angle)
    RUNTIME_FIELD(linearVelocity)
    RUNTIME_FIELD(angularVelocity)
    RUNTIME_FIELD(linearDamping)
    RUNTIME_FIELD(angularDamping)
    RUNTIME_FIELD(allowSleep)
    RUNTIME_FIELD(awake)
    RUNTIME_FIELD(fixedRotation)
    RUNTIME_FIELD(bullet)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(userData)
    RUNTIME_FIELD(friction)
    RUNTIME_FIELD(bounciness)
    RUNTIME_FIELD(mass)
    RUNTIME_FIELD(aMass)
    RUNTIME_FIELD(ignoreGravity)
    RUNTIME_FIELD(groupID)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2BodyDef)

RUNTIME_CLASS_TABLE(B2MassData, "com.corvex.physics.B2MassData")
    RUNTIME_FIELD(mass)
    RUNTIME_FIELD(center)
    RUNTIME_FIELD(I)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2MassData)

RUNTIME_CLASS_TABLE(B2Body, "com.corvex.physics.B2Body")
    RUNTIME_FIELD(groupID)
    RUNTIME_FIELD(origin)
    RUNTIME_FIELD(size)
    RUNTIME_METHOD(createFixture)
    RUNTIME_METHOD(createFixture2)
    RUNTIME_METHOD(destroyFixture)
    RUNTIME_METHOD(getFixtureList)
    RUNTIME_METHOD(getFixtureCount)
    RUNTIME_METHOD(getContactList)
    RUNTIME_METHOD(getNext)
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD(setType)
    RUNTIME_METHOD(getPosition)
    RUNTIME_METHOD(setPosition)
    RUNTIME_METHOD(getAngle)
    RUNTIME_METHOD(setAngle)
    RUNTIME_METHOD(getWorldCenter)
    RUNTIME_METHOD(getLocalCenter)
    RUNTIME_METHOD(getLinearVelocity)
    RUNTIME_METHOD(setLinearVelocity)
    RUNTIME_METHOD(getAngularVelocity)
    RUNTIME_METHOD(setAngularVelocity)
    RUNTIME_METHOD(applyForce)
    RUNTIME_METHOD(applyImpulse)
    RUNTIME_METHOD(applyTorque)
    RUNTIME_METHOD(getWorldPoint)
    RUNTIME_METHOD(getLocalPoint)
    RUNTIME_METHOD(getLinearDamping)
    RUNTIME_METHOD(setLinearDamping)
    RUNTIME_METHOD(getAngularDamping)
    RUNTIME_METHOD(setAngularDamping)
    RUNTIME_METHOD(getMass)
    RUNTIME_METHOD(getInertia)
    RUNTIME_METHOD(setMassData)
    RUNTIME_METHOD(isAwake)
    RUNTIME_METHOD(setAwake)
    RUNTIME_METHOD(isActive)
    RUNTIME_METHOD(setActive)
    RUNTIME_METHOD(isBullet)
    RUNTIME_METHOD(setBullet)
    RUNTIME_METHOD(isFixedRotation)
    RUNTIME_METHOD(setFixedRotation)
    RUNTIME_METHOD(isSleepingAllowed)
    RUNTIME_METHOD(setSleepingAllowed)
    RUNTIME_METHOD(isIgnoringGravity)
    RUNTIME_METHOD(setIgnoreGravity)
    RUNTIME_METHOD(isAlwaysActive)
    RUNTIME_METHOD(setAlwaysActive)
    RUNTIME_METHOD(isPaused)
    RUNTIME_METHOD(setPaused)
    RUNTIME_METHOD(getUserData)
    RUNTIME_METHOD(setUserData)
RUNTIME_CLASS_TABLE_END(B2Body)

}  // namespace com::corvex::physics
