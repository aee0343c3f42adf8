#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/Class.h"

namespace com::corvex::physics {

class B2Fixture;

/// A collision shape in physics units, relative to the body it is put on.
/// Shapes are the adapter's own values: a fixture copies its definition's
/// shape and makes the library's shapes from that copy. Changing the shape
/// of a fixture in place (scaling) changes the fixture.
class B2Shape : public runtime::Object {
    RUNTIME_CLASS(B2Shape, runtime::Object)
public:
    /// A new shape with the same geometry, belonging to no fixture.
    virtual std::shared_ptr<B2Shape> copy() const = 0;
    /// The bounds of the shape placed by the transform.
    virtual void computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const = 0;

protected:
    friend class B2Body;
    friend class B2Fixture;
    friend class B2World;
    /// Passes a change of the geometry on to the owning fixture, if any.
    void changed();
    /// The fixture whose shape this is (it owns the shape), or null; a
    /// change of the geometry is passed on to its library shapes.
    B2Fixture* fixture_ = nullptr;
};

using B2ShapePtr = std::shared_ptr<B2Shape>;

/// A convex polygon. It keeps any number of vertices; the library holds at
/// most 8 per polygon, so a fixture splits a larger one into pieces.
class B2PolygonShape : public B2Shape {
    RUNTIME_CLASS(B2PolygonShape, B2Shape)
public:
    B2PolygonShape() = default;

    /// A new polygon set from the first `vertexCount` vertices (all of them
    /// for 0).
    static std::shared_ptr<B2PolygonShape> asArray(const std::vector<B2Vec2Ptr>& vertices, int32_t vertexCount);

    /// Sets the outline from the first `vertexCount` vertices (all of them
    /// for 0), copied, in counter-clockwise order of the physics axes.
    void setAsArray(const std::vector<B2Vec2Ptr>& vertices, int32_t vertexCount = 0);
    /// A box of half extents hx and hy centred on the body position.
    void setAsBox(double hx, double hy);
    const std::vector<B2Vec2Ptr>& getVertices() const { return vertices_; }
    int32_t getVertexCount() const { return static_cast<int32_t>(vertices_.size()); }

    std::shared_ptr<B2Shape> copy() const override;
    void computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const override;

private:
    std::vector<B2Vec2Ptr> vertices_;
};

/// A circle of a radius about a centre given relative to the body.
class B2CircleShape : public B2Shape {
    RUNTIME_CLASS(B2CircleShape, B2Shape)
public:
    explicit B2CircleShape(double radius = 0) : radius_(radius) {}

    double getRadius() const { return radius_; }
    void setRadius(double radius);
    /// The centre relative to the body; a new circle has (0, 0).
    const B2Vec2Ptr& getLocalPosition() const { return position_; }
    void setLocalPosition(const B2Vec2Ptr& position);

    std::shared_ptr<B2Shape> copy() const override;
    void computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const override;

private:
    double radius_ = 0;
    B2Vec2Ptr position_ = std::make_shared<B2Vec2>();
};

/// A segment of a terrain outline. It collides from both sides; the
/// neighbouring vertices of the outline are kept with it.
class B2EdgeShape : public B2Shape {
    RUNTIME_CLASS(B2EdgeShape, B2Shape)
public:
    B2EdgeShape() = default;

    /// The segment from v1 to v2.
    void set(const B2Vec2Ptr& v1, const B2Vec2Ptr& v2);
    /// The outline's vertex before v1 and after v2, both marked present.
    void setAdjacent(const B2Vec2Ptr& v0, const B2Vec2Ptr& v3);
    const B2Vec2Ptr& getVertex0() const { return vertex0_; }
    const B2Vec2Ptr& getVertex1() const { return vertex1_; }
    const B2Vec2Ptr& getVertex2() const { return vertex2_; }
    const B2Vec2Ptr& getVertex3() const { return vertex3_; }
    bool hasVertex0() const { return hasVertex0_; }
    bool hasVertex3() const { return hasVertex3_; }

    std::shared_ptr<B2Shape> copy() const override;
    void computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const override;

private:
    B2Vec2Ptr vertex0_ = std::make_shared<B2Vec2>();
    B2Vec2Ptr vertex1_ = std::make_shared<B2Vec2>();
    B2Vec2Ptr vertex2_ = std::make_shared<B2Vec2>();
    B2Vec2Ptr vertex3_ = std::make_shared<B2Vec2>();
    bool hasVertex0_ = false, hasVertex3_ = false;
};

}  // namespace com::corvex::physics
