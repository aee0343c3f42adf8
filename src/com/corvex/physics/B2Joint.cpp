/*
 * Turns joint definitions into Box2D joints and keeps a wrapper object for each. A definition's
 * initialize converts world anchors into the frames of its bodies; createJoint then picks the
 * wrapper class, and buildJoint fills the library's definition and makes the library joint. That
 * joint carries the wrapper's address as user data, and the wrapper points back through joint_, so
 * lookups work both ways. While the world is locked, building and destroying wait in pending_;
 * until its build has run, a wrapper answers with no bodies and with the origin as its anchors.
 */
#include "com/corvex/physics/B2Joint.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "com/corvex/physics/B2World.h"
#include "com/corvex/physics/B2Values.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

namespace {

using values::f32;
using values::finite;
using values::lib;

// Without a body the world point serves as the local one, copied so that the definition does not
// share the caller's vector.
B2Vec2Ptr localOf(const B2BodyPtr& body, const B2Vec2Ptr& worldPoint) {
    return body ? body->getLocalPoint(worldPoint) : (worldPoint ? worldPoint->copy() : std::make_shared<B2Vec2>());
}
// The user data is a plain B2Body address, so that object must still be alive and held by a
// shared_ptr; shared_from_this then joins the existing ownership instead of starting a second one.
B2BodyPtr wrapperOf(b2Body* b) {
    if (!b) return nullptr;
    auto* w = reinterpret_cast<B2Body*>(b->GetUserData().pointer);
    return w ? std::static_pointer_cast<B2Body>(w->shared_from_this()) : nullptr;
}

}  // namespace

void B2DistanceJointDef::initialize(const B2BodyPtr& a, const B2BodyPtr& b, const B2Vec2Ptr& anchorA,
                                    const B2Vec2Ptr& anchorB) {
    bodyA = a;
    bodyB = b;
    localAnchorA = localOf(a, anchorA);
    localAnchorB = localOf(b, anchorB);
    // Anchors (1, 2) and (4, 6) lie 3 and 4 apart, which gives a length of 5. If either anchor is
    // missing, length keeps its earlier value.
    if (anchorA && anchorB) {
        const double dx = anchorB->x - anchorA->x, dy = anchorB->y - anchorA->y;
        length = std::sqrt(dx * dx + dy * dy);
    }
}

void B2RevoluteJointDef::initialize(const B2BodyPtr& a, const B2BodyPtr& b, const B2Vec2Ptr& anchor) {
    bodyA = a;
    bodyB = b;
    localAnchorA = localOf(a, anchor);
    localAnchorB = localOf(b, anchor);
    // The present angle between the bodies becomes the joint's zero, from which its limits count:
    // a at 0.5 and b at 2.0 give 1.5.
    referenceAngle = (b ? b->getAngle() : 0) - (a ? a->getAngle() : 0);
}

void B2LineJointDef::initialize(const B2BodyPtr& a, const B2BodyPtr& b, const B2Vec2Ptr& anchor, const B2Vec2Ptr& axis) {
    bodyA = a;
    bodyB = b;
    localAnchorA = localOf(a, anchor);
    localAnchorB = localOf(b, anchor);
    // The axis turned into the first body's frame.
    double ax = axis ? axis->x : 1, ay = axis ? axis->y : 0;
    // Turning by minus the body's angle undoes its rotation: with a at a quarter turn, the world
    // axis (0, 1) becomes (1, 0). The length stays as given; buildJoint normalizes it.
    if (a) {
        const double t = -a->getAngle();
        const double c = std::cos(t), s = std::sin(t);
        const double rx = c * ax - s * ay, ry = s * ax + c * ay;
        ax = rx;
        ay = ry;
    }
    localAxisA = B2Vec2::make(ax, ay);
}

B2BodyPtr B2Joint::getBodyA() const { return joint_ ? wrapperOf(joint_->GetBodyA()) : nullptr; }
B2BodyPtr B2Joint::getBodyB() const { return joint_ ? wrapperOf(joint_->GetBodyB()) : nullptr; }

B2Vec2Ptr B2Joint::getAnchorA() const {
    if (!joint_) return std::make_shared<B2Vec2>();
    const b2Vec2 p = joint_->GetAnchorA();
    return B2Vec2::make(p.x, p.y);
}

B2Vec2Ptr B2Joint::getAnchorB() const {
    if (!joint_) return std::make_shared<B2Vec2>();
    const b2Vec2 p = joint_->GetAnchorB();
    return B2Vec2::make(p.x, p.y);
}

std::shared_ptr<B2Joint> B2Joint::getNext() const {
    if (!joint_) return nullptr;
    // Box2D puts new joints at the head of its list, so this walks from newer to older, passing
    // over library joints that have no user data.
    for (b2Joint* j = joint_->GetNext(); j; j = j->GetNext()) {
        if (auto* w = reinterpret_cast<B2Joint*>(j->GetUserData().pointer))
            return std::static_pointer_cast<B2Joint>(w->shared_from_this());
    }
    return nullptr;
}

void B2World::buildJoint(B2Joint& joint, const B2JointDef& def) {
    b2Body* a = def.bodyA ? def.bodyA->body_ : nullptr;
    b2Body* b = def.bodyB ? def.bodyB->body_ : nullptr;
    // createJoint checks the bodies too, but a queued build runs later, when their state may have
    // changed. Returning here leaves joint_ null, which createJoint takes as failure on both of
    // its paths.
    if (!world_ || !a || !b || a == b || def.bodyA->world_ != this || def.bodyB->world_ != this) return;
    const auto userData = reinterpret_cast<uintptr_t>(&joint);
    // What every kind's library definition takes alike.
    auto join = [&](b2JointDef& jd) {
        jd.bodyA = a;
        jd.bodyB = b;
        jd.collideConnected = def.collideConnected;
        jd.userData.pointer = userData;
    };
    if (auto* d = dynamic_cast<const B2DistanceJointDef*>(&def)) {
        b2DistanceJointDef jd;
        join(jd);
        jd.localAnchorA = lib(d->localAnchorA);
        jd.localAnchorB = lib(d->localAnchorB);
        // A length of 0, or one that f32 turned into 0, is raised to b2_linearSlop.
        jd.length = std::max(f32(d->length), b2_linearSlop);
        const float hz = f32(d->frequencyHz);
        if (hz > 0) {
            // A spring about the length, softness from frequency and ratio.
            b2LinearStiffness(jd.stiffness, jd.damping, hz, f32(d->dampingRatio), a, b);
            // Box2D enforces minLength and maxLength as hard stops beside the spring, so the range
            // is opened wide to leave the distance to the spring.
            jd.minLength = 0;
            jd.maxLength = FLT_MAX;
        } else {
            // A rod: the distance is held.
            jd.minLength = jd.length;
            jd.maxLength = jd.length;
        }
        joint.joint_ = world_->CreateJoint(&jd);
    } else if (auto* r = dynamic_cast<const B2RevoluteJointDef*>(&def)) {
        b2RevoluteJointDef jd;
        join(jd);
        jd.localAnchorA = lib(r->localAnchorA);
        jd.localAnchorB = lib(r->localAnchorB);
        jd.referenceAngle = f32(r->referenceAngle);
        jd.enableLimit = r->enableLimit;
        // Limits given the wrong way round are swapped: lower 1 and upper -1 become -1 to 1.
        jd.lowerAngle = std::min(f32(r->lowerAngle), f32(r->upperAngle));
        jd.upperAngle = std::max(f32(r->lowerAngle), f32(r->upperAngle));
        jd.enableMotor = r->enableMotor;
        jd.motorSpeed = f32(r->motorSpeed);
        jd.maxMotorTorque = f32(r->maxMotorTorque);
        joint.joint_ = world_->CreateJoint(&jd);
    } else if (auto* l = dynamic_cast<const B2LineJointDef*>(&def)) {
        // The library's prismatic joint stands for the line joint.
        b2PrismaticJointDef jd;
        join(jd);
        jd.localAnchorA = lib(l->localAnchorA);
        jd.localAnchorB = lib(l->localAnchorB);
        b2Vec2 axis = lib(l->localAxisA);
        // Normalize returns the length it found. A zero axis, or one that lib turned into the
        // origin, has no direction, so the first body's x axis takes its place.
        if (axis.Normalize() < b2_epsilon) axis.Set(1, 0);
        jd.localAxisA = axis;
        // The line definition has no reference angle: the joint holds the angle the bodies have
        // when it is built, which for a queued joint is later than the createJoint call.
        jd.referenceAngle = b->GetAngle() - a->GetAngle();
        jd.enableLimit = l->enableLimit;
        jd.lowerTranslation = std::min(f32(l->lowerTranslation), f32(l->upperTranslation));
        jd.upperTranslation = std::max(f32(l->lowerTranslation), f32(l->upperTranslation));
        jd.enableMotor = l->enableMotor;
        jd.maxMotorForce = f32(l->maxMotorForce);
        jd.motorSpeed = f32(l->motorSpeed);
        joint.joint_ = world_->CreateJoint(&jd);
    }
}

std::shared_ptr<B2Joint> B2World::createJoint(const B2JointDefPtr& def) {
    if (!def || !world_) return nullptr;
    std::shared_ptr<B2Joint> joint;
    B2JointType type = B2JointType::UNKNOWN;
    if (dynamic_cast<const B2DistanceJointDef*>(def.get())) joint = std::make_shared<B2DistanceJoint>(), type = B2JointType::DISTANCE;
    else if (dynamic_cast<const B2RevoluteJointDef*>(def.get())) joint = std::make_shared<B2RevoluteJoint>(), type = B2JointType::REVOLUTE;
    else if (dynamic_cast<const B2LineJointDef*>(def.get())) joint = std::make_shared<B2LineJoint>(), type = def->type == B2JointType::PRISMATIC ? B2JointType::PRISMATIC : B2JointType::LINE;
    else return nullptr;
    // Two bodies of this world, not one body twice: the library cannot
    // join anything else.
    auto usable = [this](const B2BodyPtr& b) { return b && b->world_ == this; };
    if (!usable(def->bodyA) || !usable(def->bodyB) || def->bodyA == def->bodyB) return nullptr;
    joint->type_ = type;
    joint->ID = def->ID;
    if (isLocked()) {
        std::weak_ptr<B2Joint> weak = joint;
        // The definition is shared, not copied, so changes made to its fields before the queue
        // runs still count. The joint is held weakly, and a build whose joint is gone does
        // nothing.
        pending_.push_back([this, weak, def] {
            auto j = weak.lock();
            if (!j) return;
            buildJoint(*j, *def);
            // The caller already holds this joint, so a failed build can only take it off the
            // list; it stays a joint without bodies.
            if (!j->joint_) joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
        });
    } else {
        buildJoint(*joint, *def);
        if (!joint->joint_) return nullptr;
    }
    // The front position keeps the list newest first. For a queued joint, this entry is also what
    // keeps it alive until its build if the caller drops the result.
    joints_.insert(joints_.begin(), joint);
    return joint;
}

void B2World::destroyJoint(const std::shared_ptr<B2Joint>& joint) {
    if (!joint || !world_) return;
    if (isLocked()) {
        // The queue keeps the joint alive until then. A build queued earlier stands ahead of this
        // entry in pending_.
        pending_.push_back([this, joint] { destroyJoint(joint); });
        return;
    }
    auto it = std::find(joints_.begin(), joints_.end(), joint);
    if (it == joints_.end()) return;
    joints_.erase(it);
    if (joint->joint_) {
        b2Joint* j = joint->joint_;
        // Cleared before the library frees its joint, so that the wrapper is not left with a
        // dangling pointer.
        joint->joint_ = nullptr;
        world_->DestroyJoint(j);
    }
}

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
