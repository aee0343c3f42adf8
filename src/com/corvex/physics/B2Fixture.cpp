#include "com/corvex/physics/B2Fixture.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/physics/B2Body.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

std::shared_ptr<B2Body> B2Fixture::getBody() const { CORVEX_UNBUILT(); }
std::shared_ptr<B2Fixture> B2Fixture::getNext() const { CORVEX_UNBUILT(); }
bool B2Fixture::isSensor() const { CORVEX_UNBUILT(); }
void B2Fixture::setSensor(bool) { CORVEX_UNBUILT(); }
double B2Fixture::getFriction() const { CORVEX_UNBUILT(); }
void B2Fixture::setFriction(double) { CORVEX_UNBUILT(); }
double B2Fixture::getRestitution() const { CORVEX_UNBUILT(); }
void B2Fixture::setRestitution(double) { CORVEX_UNBUILT(); }
double B2Fixture::getDensity() const { CORVEX_UNBUILT(); }
void B2Fixture::setDensity(double) { CORVEX_UNBUILT(); }
const B2AABBPtr& B2Fixture::getAABB() const { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2Filter, "com.corvex.physics.B2Filter")
    RUNTIME_FIELD(categoryBits)
    RUNTIME_FIELD(maskBits)
    RUNTIME_FIELD(groupIndex)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2Filter)

RUNTIME_CLASS_TABLE(B2FixtureDef, "com.corvex.physics.B2FixtureDef")
    RUNTIME_FIELD(shape)
    RUNTIME_FIELD(userData)
    RUNTIME_FIELD(friction)
    RUNTIME_FIELD(restitution)
    RUNTIME_FIELD(density)
    RUNTIME_FIELD(isSensor)
    RUNTIME_FIELD(filter)
    RUNTIME_FIELD(groupID)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2FixtureDef)

RUNTIME_CLASS_TABLE(B2Fixture, "com.corvex.physics.B2Fixture")
    RUNTIME_FIELD(groupID)
    RUNTIME_METHOD(getBody)
    RUNTIME_METHOD(getShape)
    RUNTIME_METHOD(getNext)
    RUNTIME_METHOD(getUserData)
    RUNTIME_METHOD(setUserData)
    RUNTIME_METHOD(isSensor)
    RUNTIME_METHOD(setSensor)
    RUNTIME_METHOD(getFriction)
    RUNTIME_METHOD(setFriction)
    RUNTIME_METHOD(getRestitution)
    RUNTIME_METHOD(setRestitution)
    RUNTIME_METHOD(getDensity)
    RUNTIME_METHOD(setDensity)
    RUNTIME_METHOD(getAABB)
RUNTIME_CLASS_TABLE_END(B2Fixture)

}  // namespace com::corvex::physics
