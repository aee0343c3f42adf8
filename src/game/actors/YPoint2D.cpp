// Two-dimensional vectors of the grid plane.

#include "game/actors/YPoint2D.h"

#include <cmath>
#include <memory>

#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"

namespace game::actors {

namespace {

using Ptr = std::shared_ptr<YPoint2D>;

/// The offset from a of the foot of p on segment a-b; `code` names the
/// caller in a report.
Ptr projectOnto(const Ptr& a, const Ptr& b, double px, double py, const char* code) {
    // A null end from a script would be dereferenced: it is no segment.
    if (!a || !b) {
        facade::BrenicIsometric::brenicError(code, "Null projection");
        // The result is never null, and YPhysics::closestPoint relies on that when it reads the
        // offset unchecked.
        return std::make_shared<YPoint2D>(0, 0);
    }
    // Both vectors are taken relative to a, which is why the results are offsets and not points of
    // the grid.
    const auto v = std::make_shared<YPoint2D>(b->x - a->x, b->y - a->y);
    const auto w = std::make_shared<YPoint2D>(px - a->x, py - a->y);
    const double length = v->length();
    // With coinciding ends the division below would be 0 / 0.
    if (length == 0) {
        facade::BrenicIsometric::brenicError(code, "Zero length projection");
        return std::make_shared<YPoint2D>(0, 0);
    }
    // The distance of the foot from a along the segment. For a (1, 1), b (1, 5) and the point (4,
    // 3), t is 8 / 4 = 2 and the offset (0, 2), which means the point (1, 3).
    const double t = w->dot(v) / length;
    if (t < 0) return std::make_shared<YPoint2D>(0, 0);
    if (t > length) return std::make_shared<YPoint2D>(b->x - a->x, b->y - a->y);
    return std::make_shared<YPoint2D>(v->x * t / length, v->y * t / length);
}

}  // namespace

YPoint2D::YPoint2D(double x_, double y_) : x(x_), y(y_) {}

double YPoint2D::length() const { return std::sqrt(x * x + y * y); }

double YPoint2D::dot(const std::shared_ptr<YPoint2D>& other) const {
    // A null operand counts as a zero vector and is not reported.
    if (!other) return 0;
    return other->x * x + other->y * y;
}

void YPoint2D::do_normalize() {
    // Taken once, before x changes, so that both parts are divided by the same length: (3, 4)
    // becomes (0.6, 0.8).
    const double l = length();
    if (l == 0) return;
    x /= l;
    y /= l;
}

std::shared_ptr<YPoint2D> YPoint2D::project(const std::shared_ptr<YPoint2D>& a, const std::shared_ptr<YPoint2D>& b,
                                            double px, double py) {
    // YPhysics::nearestOnSegment reports the same code, so 2D01 can come from either place.
    return projectOnto(a, b, px, py, "2D01");
}

std::shared_ptr<YPoint2D> YPoint2D::project_me(const std::shared_ptr<YPoint2D>& a,
                                               const std::shared_ptr<YPoint2D>& b) const {
    // This vector is read as a point in the same frame as a and b, not as an offset from a.
    return projectOnto(a, b, x, y, "2D00");
}

RUNTIME_CLASS_TABLE(YPoint2D, "game.actors.YPoint2D")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(det)
    RUNTIME_FIELD(endpoint)
    RUNTIME_FIELD(endpoint_collider)
    RUNTIME_METHOD(length)
    RUNTIME_METHOD(dot)
    RUNTIME_METHOD(do_normalize)
    RUNTIME_METHOD(project_me)
    RUNTIME_STATIC_METHOD(project)
    RUNTIME_CONSTRUCTOR(double, double)
RUNTIME_CLASS_TABLE_END(YPoint2D)

}  // namespace game::actors
