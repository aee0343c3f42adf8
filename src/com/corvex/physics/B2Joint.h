#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/Class.h"

class b2Joint;

namespace com::corvex::physics {

/// Joint kinds in the numbering of the scene's joint records.
enum class B2JointType : int32_t { UNKNOWN = 0, REVOLUTE = 1, PRISMATIC = 2, DISTANCE = 3, LINE = 7 };

/// What a joint is made from. The scene's joint records carry the engine's
/// `ID` and the IDs of the two placed actors whose bodies it joins
/// (`actor2` -1: the world's ground body).
class B2JointDef : public runtime::Object {
    RUNTIME_CLASS(B2JointDef, runtime::Object)
public:
    B2JointType type = B2JointType::UNKNOWN;
    B2BodyPtr bodyA;
    B2BodyPtr bodyB;
    bool collideConnected = false;
    int32_t ID = -1;
    int32_t actor1 = -1;
    int32_t actor2 = -1;
};

using B2JointDefPtr = std::shared_ptr<B2JointDef>;

/// Holds two points of two bodies at a distance; its softness is given as
/// frequency and damping ratio, as the scene records and scripts give it.
class B2DistanceJointDef : public B2JointDef {
    RUNTIME_CLASS(B2DistanceJointDef, B2JointDef)
public:
    B2DistanceJointDef() { type = B2JointType::DISTANCE; }

    B2Vec2Ptr localAnchorA = std::make_shared<B2Vec2>();
    B2Vec2Ptr localAnchorB = std::make_shared<B2Vec2>();
    double length = 1;
    double frequencyHz = 0;
    double dampingRatio = 0;

    /// The two bodies and the two anchors in world coordinates; the length
    /// is their distance.
    void initialize(const B2BodyPtr& a, const B2BodyPtr& b, const B2Vec2Ptr& anchorA, const B2Vec2Ptr& anchorB);
};

/// Pins two bodies together at a point about which they turn.
class B2RevoluteJointDef : public B2JointDef {
    RUNTIME_CLASS(B2RevoluteJointDef, B2JointDef)
public:
    B2RevoluteJointDef() { type = B2JointType::REVOLUTE; }

    B2Vec2Ptr localAnchorA = std::make_shared<B2Vec2>();
    B2Vec2Ptr localAnchorB = std::make_shared<B2Vec2>();
    double referenceAngle = 0;
    bool enableLimit = false;
    double lowerAngle = 0;
    double upperAngle = 0;
    bool enableMotor = false;
    double motorSpeed = 0;
    double maxMotorTorque = 0;

    /// The two bodies and the anchor in world coordinates.
    void initialize(const B2BodyPtr& a, const B2BodyPtr& b, const B2Vec2Ptr& anchor);
};

/// Lets the second body slide along an axis fixed in the first, with
/// translation limits and a motor force (the scene's prismatic and line
/// joints, the scripts' sliding joint).
class B2LineJointDef : public B2JointDef {
    RUNTIME_CLASS(B2LineJointDef, B2JointDef)
public:
    B2LineJointDef() { type = B2JointType::LINE; }

    B2Vec2Ptr localAnchorA = std::make_shared<B2Vec2>();
    B2Vec2Ptr localAnchorB = std::make_shared<B2Vec2>();
    B2Vec2Ptr localAxisA = std::make_shared<B2Vec2>(1, 0);
    bool enableLimit = false;
    double lowerTranslation = 0;
    double upperTranslation = 0;
    bool enableMotor = false;
    double maxMotorForce = 0;
    double motorSpeed = 0;

    /// The two bodies, the anchor and the axis in world coordinates.
    void initialize(const B2BodyPtr& a, const B2BodyPtr& b, const B2Vec2Ptr& anchor, const B2Vec2Ptr& axis);
};

/// A joint of the physics world, wrapping the library's joint. Made and
/// destroyed by its world; after that it answers as a joint of no bodies.
class B2Joint : public runtime::Object {
    RUNTIME_CLASS(B2Joint, runtime::Object)
public:
    /// The engine's ID of the joint (its key in Engine.joints).
    int32_t ID = -1;

    B2JointType getType() const { return type_; }
    B2BodyPtr getBodyA() const;
    B2BodyPtr getBodyB() const;
    /// The anchors in world coordinates; new vectors.
    B2Vec2Ptr getAnchorA() const;
    B2Vec2Ptr getAnchorB() const;
    /// The next joint of the world's list.
    std::shared_ptr<B2Joint> getNext() const;

protected:
    friend class B2World;
    /// Owned by the library world; null once the world destroyed it.
    b2Joint* joint_ = nullptr;
    B2JointType type_ = B2JointType::UNKNOWN;
};

using B2JointPtr = std::shared_ptr<B2Joint>;

/// The joint made from a B2DistanceJointDef.
class B2DistanceJoint : public B2Joint {
    RUNTIME_CLASS(B2DistanceJoint, B2Joint)
};

/// The joint made from a B2RevoluteJointDef.
class B2RevoluteJoint : public B2Joint {
    RUNTIME_CLASS(B2RevoluteJoint, B2Joint)
};

/// The joint made from a B2LineJointDef. The library has no line joint; its
/// prismatic joint carries the axis, the limits and the motor force, and
/// keeps the second body from turning against the first.
class B2LineJoint : public B2Joint {
    RUNTIME_CLASS(B2LineJoint, B2Joint)
};

}  // namespace com::corvex::physics
