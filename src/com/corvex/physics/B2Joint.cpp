#include "com/corvex/physics/B2Joint.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

void B2DistanceJointDef::initialize(const B2BodyPtr&, const B2BodyPtr&, const B2Vec2Ptr&, const B2Vec2Ptr&) {
    CORVEX_UNBUILT();
}
void B2RevoluteJointDef::initialize(const B2BodyPtr&, const B2BodyPtr&, const B2Vec2Ptr&) { CORVEX_UNBUILT(); }
void B2LineJointDef::initialize(const B2BodyPtr&, const B2BodyPtr&, const B2Vec2Ptr&, const B2Vec2Ptr&) {
    CORVEX_UNBUILT();
}

B2BodyPtr B2Joint::getBodyA() const { CORVEX_UNBUILT(); }
B2BodyPtr B2Joint::getBodyB() const { CORVEX_UNBUILT(); }
B2Vec2Ptr B2Joint::getAnchorA() const { CORVEX_UNBUILT(); }
B2Vec2Ptr B2Joint::getAnchorB() const { CORVEX_UNBUILT(); }
std::shared_ptr<B2Joint> B2Joint::getNext() const { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(B2JointDef, "com.corvex.physics.B2JointDef")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(bodyA)
    RUNTIME_FIELD(bodyB)
    RUNTIME_FIELD(collideConnected)
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(actor1)
    RUNTIME_FIELD(actor2)
RUNTIME_CLASS_TABLE_END(B2JointDef)

RUNTIME_CLASS_TABLE(B2DistanceJointDef, "com.corvex.physics.B2DistanceJointDef")
    RUNTIME_FIELD(localAnchorA)
    RUNTIME_FIELD(localAnchorB)
    RUNTIME_FIELD(length)
    RUNTIME_FIELD(frequencyHz)
    RUNTIME_FIELD(dampingRatio)
    RUNTIME_METHOD(initialize)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2DistanceJointDef)

RUNTIME_CLASS_TABLE(B2RevoluteJointDef, "com.corvex.physics.B2RevoluteJointDef")
    RUNTIME_FIELD(localAnchorA)
    RUNTIME_FIELD(localAnchorB)
    RUNTIME_FIELD(referenceAngle)
    RUNTIME_FIELD(enableLimit)
    RUNTIME_FIELD(lowerAngle)
    RUNTIME_FIELD(upperAngle)
    RUNTIME_FIELD(enableMotor)
    RUNTIME_FIELD(motorSpeed)
    RUNTIME_FIELD(maxMotorTorque)
    RUNTIME_METHOD(initialize)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2RevoluteJointDef)

RUNTIME_CLASS_TABLE(B2LineJointDef, "com.corvex.physics.B2LineJointDef")
    RUNTIME_FIELD(localAnchorA)
    RUNTIME_FIELD(localAnchorB)
    RUNTIME_FIELD(localAxisA)
    RUNTIME_FIELD(enableLimit)
    RUNTIME_FIELD(lowerTranslation)
    RUNTIME_FIELD(upperTranslation)
    RUNTIME_FIELD(enableMotor)
    RUNTIME_FIELD(maxMotorForce)
    RUNTIME_FIELD(motorSpeed)
    RUNTIME_METHOD(initialize)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2LineJointDef)

RUNTIME_CLASS_TABLE(B2Joint, "com.corvex.physics.B2Joint")
    RUNTIME_FIELD(ID)
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD(getBodyA)
    RUNTIME_METHOD(getBodyB)
    RUNTIME_METHOD(getAnchorA)
    RUNTIME_METHOD(getAnchorB)
    RUNTIME_METHOD(getNext)
RUNTIME_CLASS_TABLE_END(B2Joint)

RUNTIME_CLASS_TABLE(B2DistanceJoint, "com.corvex.physics.B2DistanceJoint")
RUNTIME_CLASS_TABLE_END(B2DistanceJoint)

RUNTIME_CLASS_TABLE(B2RevoluteJoint, "com.corvex.physics.B2RevoluteJoint")
RUNTIME_CLASS_TABLE_END(B2RevoluteJoint)

RUNTIME_CLASS_TABLE(B2LineJoint, "com.corvex.physics.B2LineJoint")
RUNTIME_CLASS_TABLE_END(B2LineJoint)

}  // namespace com::corvex::physics
