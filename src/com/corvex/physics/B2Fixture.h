#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/Class.h"

class b2Fixture;

namespace com::corvex::physics {

class B2Body;

/// The library's category and mask bits. The engine leaves them at their
/// defaults: collision groups decide contacts (B2ContactFilter).
class B2Filter : public runtime::Object {
    RUNTIME_CLASS(B2Filter, runtime::Object)
public:
    int32_t categoryBits = 1;
    int32_t maskBits = 0xFFFF;
    int32_t groupIndex = 0;
};

/// What a fixture is made from. Animations keep lists of these per shape and
/// actors read their members by name.
class B2FixtureDef : public runtime::Object {
    RUNTIME_CLASS(B2FixtureDef, runtime::Object)
public:
    B2ShapePtr shape;
    /// The actor that owns the fixture's body; not kept alive by it.
    std::weak_ptr<runtime::Object> userData;
    double friction = 0.2;
    double restitution = 0;
    double density = 0;
    bool isSensor = false;
    std::shared_ptr<B2Filter> filter = std::make_shared<B2Filter>();
    /// The collision group; -1000 stands for the group of the body.
    int32_t groupID = 3;
};

using B2FixtureDefPtr = std::shared_ptr<B2FixtureDef>;

/// A shape attached to a body, with its material and collision group. The
/// shape may stand for several library fixtures (a polygon of more than 8
/// vertices is split); they share this object, its group and user data.
/// Made and destroyed by its body (B2Body::createFixture, destroyFixture);
/// a fixture whose body is gone answers as detached.
class B2Fixture : public runtime::Object {
    RUNTIME_CLASS(B2Fixture, runtime::Object)
public:
    /// The collision group; -1000 stands for the group of the body.
    int32_t groupID = 3;

    /// The body, or null once it was destroyed.
    std::shared_ptr<B2Body> getBody() const;
    /// The fixture's own copy of its definition's shape.
    const B2ShapePtr& getShape() const { return shape_; }
    /// The next fixture of the body's list (older fixtures come later).
    std::shared_ptr<B2Fixture> getNext() const;
    std::shared_ptr<runtime::Object> getUserData() const { return userData_.lock(); }
    void setUserData(const std::shared_ptr<runtime::Object>& data) { userData_ = data; }
    bool isSensor() const;
    void setSensor(bool sensor);
    double getFriction() const;
    void setFriction(double friction);
    double getRestitution() const;
    void setRestitution(double restitution);
    double getDensity() const;
    void setDensity(double density);
    /// The bounds of the fixture on its body where the world placed it last.
    const B2AABBPtr& getAABB() const;

private:
    friend class B2Body;
    friend class B2Contact;
    friend class B2ContactFilter;
    friend class B2Shape;
    friend class B2World;
    B2ShapePtr shape_;
    std::weak_ptr<runtime::Object> userData_;
    std::weak_ptr<B2Body> body_;
    /// The library's fixtures standing for the shape, owned by the library
    /// body; cleared when the body is destroyed.
    std::vector<b2Fixture*> parts_;
    B2AABBPtr aabb_ = std::make_shared<B2AABB>();
    /// The material, kept here too so that a fixture without library parts
    /// (a degenerate shape) still answers it.
    double friction_ = 0.2, restitution_ = 0, density_ = 0;
    bool sensor_ = false;
    /// Makes the library's fixtures of the shape on the body.
    void buildParts();
    /// Destroys the library's fixtures (the body must be unlocked).
    void destroyParts();
    /// The shape's geometry changed: the library's shapes follow, in place
    /// when the number of pieces stays.
    void reshape();
};

using B2FixturePtr = std::shared_ptr<B2Fixture>;

}  // namespace com::corvex::physics
