/*
 * Holds the geometry of polygons, circles and edges and computes their bounds. The setters copy
 * coordinates into vectors the shape owns and then call changed, which has the owning fixture
 * rebuild its library shapes; the geometry must therefore be complete before that call. A copy
 * starts without a fixture, so changing it affects no body. Bounds are found by placing the
 * shape's points with the transform and writing the extremes into the caller's box.
 */
#include "com/corvex/physics/B2Shape.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/physics/B2Fixture.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

namespace {

/// The point placed by the transform.
inline void place(const B2Transform* xf, double x, double y, double& ox, double& oy) {
    // Without a transform or its position the point stays as it is, and any angle is ignored too.
    // Otherwise it is turned first and then moved: (1, 0) at a quarter turn and position (10, 0)
    // lands on (10, 1).
    if (!xf || !xf->position) {
        ox = x;
        oy = y;
        return;
    }
    const double c = std::cos(xf->angle), s = std::sin(xf->angle);
    ox = xf->position->x + c * x - s * y;
    oy = xf->position->y + s * x + c * y;
}

// Existing bound vectors are written in place, so whoever holds them sees the new values.
void setBox(const B2AABBPtr& aabb, double lx, double ly, double ux, double uy) {
    if (!aabb) return;
    if (!aabb->lowerBound) aabb->lowerBound = std::make_shared<B2Vec2>();
    if (!aabb->upperBound) aabb->upperBound = std::make_shared<B2Vec2>();
    aabb->lowerBound->set(lx, ly);
    aabb->upperBound->set(ux, uy);
}

}  // namespace

void B2Shape::changed() {
    if (fixture_) fixture_->reshape();
}

std::shared_ptr<B2PolygonShape> B2PolygonShape::asArray(const std::vector<B2Vec2Ptr>& vertices, int32_t vertexCount) {
    auto shape = std::make_shared<B2PolygonShape>();
    shape->setAsArray(vertices, vertexCount);
    return shape;
}

void B2PolygonShape::setAsArray(const std::vector<B2Vec2Ptr>& vertices, int32_t vertexCount) {
    std::size_t n = vertices.size();
    // A count of 0, a negative one or one beyond the list takes all vertices. Null entries are
    // skipped but still use up the count: 4 of 5 with one null among them leaves 3.
    if (vertexCount > 0 && static_cast<std::size_t>(vertexCount) < n) n = static_cast<std::size_t>(vertexCount);
    std::vector<B2Vec2Ptr> fresh;
    fresh.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (vertices[i]) fresh.push_back(std::make_shared<B2Vec2>(vertices[i]->x, vertices[i]->y));
    }
    // The new list is finished before the old one goes, so the shape's own getVertices() may be
    // passed in.
    vertices_ = std::move(fresh);
    changed();
}

void B2PolygonShape::setAsBox(double hx, double hy) {
    // Counter-clockwise from the lower left for positive extents: 2 and 1 give (-2, -1), (2, -1),
    // (2, 1), (-2, 1).
    vertices_ = {B2Vec2::make(-hx, -hy), B2Vec2::make(hx, -hy), B2Vec2::make(hx, hy), B2Vec2::make(-hx, hy)};
    changed();
}

std::shared_ptr<B2Shape> B2PolygonShape::copy() const {
    auto shape = std::make_shared<B2PolygonShape>();
    shape->vertices_.reserve(vertices_.size());
    for (const auto& v : vertices_) shape->vertices_.push_back(v ? v->copy() : std::make_shared<B2Vec2>());
    return shape;
}

void B2PolygonShape::computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const {
    double lx = 0, ly = 0, ux = 0, uy = 0;
    bool first = true;
    for (const auto& v : vertices_) {
        if (!v) continue;
        double px, py;
        place(xf.get(), v->x, v->y, px, py);
        // The first vertex starts the bounds; starting from 0 would draw the origin in, making x
        // from 5 to 7 into 0 to 7.
        if (first) {
            lx = ux = px;
            ly = uy = py;
            first = false;
        } else {
            lx = std::min(lx, px);
            ly = std::min(ly, py);
            ux = std::max(ux, px);
            uy = std::max(uy, py);
        }
    }
    // A polygon without vertices gets an empty box at the body's position.
    if (first) place(xf.get(), 0, 0, lx, ly), ux = lx, uy = ly;
    setBox(aabb, lx, ly, ux, uy);
}

void B2CircleShape::setRadius(double radius) {
    radius_ = radius;
    changed();
}

void B2CircleShape::setLocalPosition(const B2Vec2Ptr& position) {
    if (!position) return;
    position_->set(position->x, position->y);
    changed();
}

std::shared_ptr<B2Shape> B2CircleShape::copy() const {
    auto shape = std::make_shared<B2CircleShape>(radius_);
    shape->position_->set(position_->x, position_->y);
    return shape;
}

void B2CircleShape::computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const {
    double cx, cy;
    place(xf.get(), position_->x, position_->y, cx, cy);
    // A negative radius would swap the lower and upper bounds.
    const double r = std::abs(radius_);
    setBox(aabb, cx - r, cy - r, cx + r, cy + r);
}

void B2EdgeShape::set(const B2Vec2Ptr& v1, const B2Vec2Ptr& v2) {
    if (v1) vertex1_->set(v1->x, v1->y);
    if (v2) vertex2_->set(v2->x, v2->y);
    changed();
}

void B2EdgeShape::setAdjacent(const B2Vec2Ptr& v0, const B2Vec2Ptr& v3) {
    if (v0) vertex0_->set(v0->x, v0->y);
    if (v3) vertex3_->set(v3->x, v3->y);
    // A null neighbour is marked absent though its old coordinates remain, so check the flag
    // before reading the vertex.
    hasVertex0_ = v0 != nullptr;
    hasVertex3_ = v3 != nullptr;
    changed();
}

// Values are assigned into the new shape's own vectors, so the two edges share none.
std::shared_ptr<B2Shape> B2EdgeShape::copy() const {
    auto shape = std::make_shared<B2EdgeShape>();
    *shape->vertex0_ = *vertex0_;
    *shape->vertex1_ = *vertex1_;
    *shape->vertex2_ = *vertex2_;
    *shape->vertex3_ = *vertex3_;
    shape->hasVertex0_ = hasVertex0_;
    shape->hasVertex3_ = hasVertex3_;
    return shape;
}

void B2EdgeShape::computeAABB(const B2AABBPtr& aabb, const std::shared_ptr<B2Transform>& xf) const {
    double ax, ay, bx, by;
    place(xf.get(), vertex1_->x, vertex1_->y, ax, ay);
    place(xf.get(), vertex2_->x, vertex2_->y, bx, by);
    // The neighbouring vertices do not count, and a level edge gives a box of no height.
    setBox(aabb, std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
}

RUNTIME_CLASS_TABLE(B2Shape, "com.corvex.physics.B2Shape")
    RUNTIME_METHOD(copy)
    RUNTIME_METHOD(computeAABB)
RUNTIME_CLASS_TABLE_END(B2Shape)

RUNTIME_CLASS_TABLE(B2PolygonShape, "com.corvex.physics.B2PolygonShape")
    RUNTIME_METHOD(setAsArray, 0)
    RUNTIME_METHOD(setAsBox)
    RUNTIME_METHOD(getVertices)
    RUNTIME_METHOD(getVertexCount)
    RUNTIME_STATIC_METHOD(asArray, 0)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2PolygonShape)

RUNTIME_CLASS_TABLE(B2CircleShape, "com.corvex.physics.B2CircleShape")
    RUNTIME_METHOD(getRadius)
    RUNTIME_METHOD(setRadius)
    RUNTIME_METHOD(getLocalPosition)
    RUNTIME_METHOD(setLocalPosition)
    RUNTIME_CONSTRUCTOR(double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0.0)
RUNTIME_CLASS_TABLE_END(B2CircleShape)

RUNTIME_CLASS_TABLE(B2EdgeShape, "com.corvex.physics.B2EdgeShape")
    RUNTIME_METHOD(set)
    RUNTIME_METHOD(setAdjacent)
    RUNTIME_METHOD(getVertex0)
    RUNTIME_METHOD(getVertex1)
    RUNTIME_METHOD(getVertex2)
    RUNTIME_METHOD(getVertex3)
    RUNTIME_METHOD(hasVertex0)
    RUNTIME_METHOD(hasVertex3)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2EdgeShape)

}  // namespace com::corvex::physics
