// Three-dimensional vectors of the grid.

#include "game/actors/YPoint3D.h"

#include <cmath>
#include <memory>

#include "game/actors/YPoint2D.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"

namespace game::actors {

namespace {

using Point3DPtr = std::shared_ptr<YPoint3D>;

// Does the vector arithmetic of the grid in three dimensions. Both public projections go through
// projectOnto, which works relative to a and returns a new offset that is never null; they differ
// in where the point comes from and in the code they report. Null or coinciding ends are reported
// and give the zero offset, while a null operand of dot silently counts as zero. zFlatten leads
// from here to the two-dimensional vectors.
Point3DPtr projectOnto(const Point3DPtr& a, const Point3DPtr& b, double px, double py, double pz, const char* code) {
    if (!a || !b) {
        facade::BrenicIsometric::brenicError(code, "Null projection");
        return std::make_shared<YPoint3D>(0, 0, 0);
    }
    const auto v = std::make_shared<YPoint3D>(b->x - a->x, b->y - a->y, b->z - a->z);
    const auto w = std::make_shared<YPoint3D>(px - a->x, py - a->y, pz - a->z);
    const double length = v->length();
    // Must come before the division by length, which would otherwise be 0 / 0.
    if (length == 0) {
        facade::BrenicIsometric::brenicError(code, "Zero length projection");
        return std::make_shared<YPoint3D>(0, 0, 0);
    }
    // A distance along the segment in grid units. For a at the origin, b (0, 3, 4) and the point
    // (7, 5, 0), t is 15 / 5 = 3 and the offset (0, 1.8, 2.4).
    const double t = w->dot(v) / length;
    if (t < 0) return std::make_shared<YPoint3D>(0, 0, 0);
    // A foot beyond b is held at b: in the same segment the point (0, 0, 10) gives t = 8, more
    // than 5, and so the offset (0, 3, 4).
    if (t > length) return std::make_shared<YPoint3D>(b->x - a->x, b->y - a->y, b->z - a->z);
    return std::make_shared<YPoint3D>(v->x * t / length, v->y * t / length, v->z * t / length);
}

}  // namespace

YPoint3D::YPoint3D(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

double YPoint3D::length() const { return std::sqrt(x * x + y * y + z * z); }

double YPoint3D::dot(const std::shared_ptr<YPoint3D>& other) const {
    if (!other) return 0;
    return other->x * x + other->y * y + other->z * z;
}

void YPoint3D::do_normalize() {
    // Kept in a local because the parts are overwritten one after another.
    const double l = length();
    if (l == 0) return;
    x /= l;
    y /= l;
    z /= l;
}

std::shared_ptr<YPoint3D> YPoint3D::project(const std::shared_ptr<YPoint3D>& a, const std::shared_ptr<YPoint3D>& b,
                                            double px, double py, double pz) {
    return projectOnto(a, b, px, py, pz, "3D01");
}

std::shared_ptr<YPoint3D> YPoint3D::project_me(const std::shared_ptr<YPoint3D>& a,
                                               const std::shared_ptr<YPoint3D>& b) const {
    return projectOnto(a, b, x, y, z, "3D00");
}

// Points that differ only in height flatten to equal vectors: (1, 2, 9) and (1, 2, 0) both give
// (1, 2).
std::shared_ptr<YPoint2D> YPoint3D::zFlatten(const std::shared_ptr<YPoint3D>& p) {
    if (!p) return nullptr;
    return std::make_shared<YPoint2D>(p->x, p->y);
}

RUNTIME_CLASS_TABLE(YPoint3D, "game.actors.YPoint3D")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(z)
    RUNTIME_METHOD(length)
    RUNTIME_METHOD(dot)
    RUNTIME_METHOD(do_normalize)
    RUNTIME_METHOD(project_me)
    RUNTIME_STATIC_METHOD(project)
    RUNTIME_STATIC_METHOD(zFlatten)
    RUNTIME_CONSTRUCTOR(double, double, double)
RUNTIME_CLASS_TABLE_END(YPoint3D)

}  // namespace game::actors
