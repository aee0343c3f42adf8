/*
 * Scales pixel outlines to physics units and builds Box2D shapes from them. readPoints copies
 * record points into plain ones, which createPolygon turns into either one polygon shape or a
 * closed ring of edges, while createCircle works from a radius and a corner. Polygon vertices pass
 * through EnsureCorrectVertexDirection before the shape is built: it tests the winding with
 * CheckVertexDirection and, if needed, turns the list round with ReverseVertices. The scale comes
 * from Engine, and nothing is kept between calls.
 */
#include "com/corvex/io/ShapeReader.h"

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/io/tdx/shape/TdxPoint.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::io {

namespace {

using physics::B2Vec2;

// Pixels to physics units (the engine's physics scale).
double physical(double pixels) { return pixels / Engine::physicsScale; }

std::shared_ptr<B2Vec2> copyOf(const std::shared_ptr<B2Vec2>& v) { return std::make_shared<B2Vec2>(*v); }

std::shared_ptr<B2Vec2> vertexAt(const runtime::ListPtr& vertices, std::size_t i) {
    return (*vertices)[i].objectAs<B2Vec2>();
}

// Cross product of the edges a to b and b to c: positive for a turn from +x towards +y, 0 for a
// straight line. The corner (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 0 = 1, and the same corner
// walked backwards gives -1.
double winding(const B2Vec2& a, const B2Vec2& b, const B2Vec2& c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

}  // namespace

std::shared_ptr<platform::Point> ShapeReader::readPoint(const std::shared_ptr<io::tdx::shape::TdxPoint>& record) {
    return std::make_shared<platform::Point>(record->getX(), record->getY());
}

std::vector<std::shared_ptr<platform::Point>> ShapeReader::readPoints(const std::shared_ptr<::tdx::TdxList>& list) {
    std::vector<std::shared_ptr<platform::Point>> points;
    if (!list) return points;
    const std::int32_t n = list->length();
    // A negative length must not reach the cast, where it would become a huge unsigned size; it
    // reserves nothing and the loop does not run.
    points.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 0; i < n; ++i) {
        auto& p = list->next<io::tdx::shape::TdxPoint>();
        // The coordinates are copied because the next read re-seats the element that p refers to.
        points.push_back(std::make_shared<platform::Point>(p.getX(), p.getY()));
    }
    return points;
}

runtime::Dynamic ShapeReader::createPolygon(const std::string& type,
                                            const std::vector<std::shared_ptr<platform::Point>>& points,
                                            std::int32_t frameWidth, std::int32_t frameHeight) {
    if (type == "TdxPolygon" || type == "TdxPolyRegion") {
        // Half the frame is subtracted in whole pixels, cut towards zero: a frame 33 wide gives
        // -16.5 and so an offset of -16, which puts a point at x = 16 on the centre.
        const double ox = std::trunc(-frameWidth * 0.5);
        const double oy = std::trunc(-frameHeight * 0.5);
        auto vertices = std::make_shared<runtime::List>();
        for (const auto& p : points)
            vertices->push_back(std::make_shared<B2Vec2>(physical(p->x + ox), physical(p->y + oy)));
        // The direction has to be settled before setAsArray, since Box2D takes the vertices in the
        // order given.
        EnsureCorrectVertexDirection(vertices);
        std::vector<physics::B2Vec2Ptr> array;
        array.reserve(vertices->size());
        for (std::size_t i = 0; i < vertices->size(); ++i) array.push_back(vertexAt(vertices, i));
        auto shape = std::make_shared<physics::B2PolygonShape>();
        shape->setAsArray(array, static_cast<std::int32_t>(array.size()));
        return shape;
    }
    if (type == "TdxWireframe") {
        auto vertices = std::make_shared<runtime::List>();
        // Wireframe points are only scaled; the frame size is not used in this branch.
        for (const auto& p : points) vertices->push_back(std::make_shared<B2Vec2>(physical(p->x), physical(p->y)));
        auto edges = std::make_shared<runtime::List>();
        const std::size_t n = vertices->size();
        // An outline without points has no edges and no size.
        const double width = n == 0 ? 0.0 : getWidth(vertices);
        const double height = n == 0 ? 0.0 : getHeight(vertices);
        for (std::size_t k = 0; k < n; ++k) {
            auto edge = std::make_shared<physics::B2EdgeShape>();
            // The index wraps, so the last edge closes the outline. Each edge gets its own copies,
            // so edges that meet in a corner do not share a vector that a change to one would move
            // for both.
            edge->set(copyOf(vertexAt(vertices, k)), copyOf(vertexAt(vertices, (k + 1) % n)));
            // The neighbours are the vertex before the edge and the one after it. With 4 vertices,
            // edge 0 runs from 0 to 1 with neighbours 3 and 2; adding n before subtracting 1 keeps
            // the unsigned index from wrapping below zero.
            edge->setAdjacent(copyOf(vertexAt(vertices, (k + n - 1) % n)), copyOf(vertexAt(vertices, (k + 2) % n)));
            edges->push_back(edge);
        }
        auto result = std::make_shared<runtime::IntMap>();
        (*result)[0] = edges;
        (*result)[1] = width;
        (*result)[2] = height;
        return result;
    }
    return {};
}

std::shared_ptr<physics::B2CircleShape> ShapeReader::createCircle(double radius, double x, double y,
                                                                  double frameWidth, double frameHeight) {
    auto circle = std::make_shared<physics::B2CircleShape>(physical(radius));
    // A new circle belongs to no fixture: its centre is set in place.
    circle->getLocalPosition()->x = physical(x - (frameWidth - 2 * radius) * 0.5);
    // Same as x - frameWidth / 2 + radius on the other axis, that is, the square's corner moved to
    // its centre and then measured from the frame's centre. A radius of 8 at y = 4 in a frame 32
    // high gives 4 - (32 - 16) * 0.5 = -4 pixels.
    circle->getLocalPosition()->y = physical(y - (frameHeight - 2 * radius) * 0.5);
    return circle;
}

bool ShapeReader::CheckVertexDirection(const runtime::ListPtr& vertices) {
    if (!vertices || vertices->size() < 3) return true;
    const std::size_t n = vertices->size();
    double w = 0;
    // Straight corners give 0 and are passed over; the first real turn decides, which is enough
    // for a convex outline because its corners all turn the same way.
    for (std::size_t i = 0; w == 0 && i + 2 < n; ++i) {
        auto a = vertexAt(vertices, i), b = vertexAt(vertices, i + 1), c = vertexAt(vertices, i + 2);
        if (!a || !b || !c) continue;
        w = winding(*a, *b, *c);
    }
    // An outline with no turn at all, such as points on one line, counts as correct and is left in
    // its order.
    return !(w < 0);
}

bool ShapeReader::EnsureCorrectVertexDirection(const runtime::ListPtr& vertices) {
    if (CheckVertexDirection(vertices)) return true;
    ReverseVertices(vertices);
    return false;
}

void ShapeReader::ReverseVertices(const runtime::ListPtr& vertices) {
    if (!vertices) return;
    const std::size_t n = vertices->size();
    // Pairs are swapped from the ends inwards: 5 vertices swap 0 with 4 and 1 with 3, and the
    // middle one stays. Written as a sum, the test also holds for an empty list, where a
    // subtraction from n would wrap.
    for (std::size_t j = 0; j + 1 + j < n; ++j) {
        auto a = vertexAt(vertices, j), b = vertexAt(vertices, n - 1 - j);
        if (!a || !b) continue;
        // Coordinates are exchanged rather than list entries, so whoever holds one of these
        // vectors sees its values change.
        std::swap(a->x, b->x);
        std::swap(a->y, b->y);
    }
}

// The starting values are returned as a difference if nothing is measured, -10000000 for an empty
// list, which is why createPolygon sets the size of an empty outline to 0 itself.
double ShapeReader::getWidth(const runtime::ListPtr& vertices) {
    double min = 10000000, max = 0;
    if (vertices)
        for (const auto& v : *vertices)
            if (auto p = v.objectAs<B2Vec2>()) {
                min = std::min(min, p->x);
                max = std::max(max, p->x);
            }
    return max - min;
}

double ShapeReader::getHeight(const runtime::ListPtr& vertices) {
    double min = 10000000, max = 0;
    if (vertices)
        for (const auto& v : *vertices)
            if (auto p = v.objectAs<B2Vec2>()) {
                min = std::min(min, p->y);
                max = std::max(max, p->y);
            }
    return max - min;
}

RUNTIME_CLASS_TABLE(ShapeReader, "com.corvex.io.ShapeReader")
    RUNTIME_STATIC_METHOD(readPoint)
    RUNTIME_STATIC_METHOD(readPoints)
    RUNTIME_STATIC_METHOD(createPolygon, 0, 0)
    RUNTIME_STATIC_METHOD(createCircle, -1, -1)
    RUNTIME_STATIC_METHOD(CheckVertexDirection)
    RUNTIME_STATIC_METHOD(EnsureCorrectVertexDirection)
    RUNTIME_STATIC_METHOD(ReverseVertices)
    RUNTIME_STATIC_METHOD(getWidth)
    RUNTIME_STATIC_METHOD(getHeight)
RUNTIME_CLASS_TABLE_END(ShapeReader)

}  // namespace com::corvex::io
