#pragma once

#include <memory>

#include "runtime/Class.h"

namespace game::actors {

class YPoint2D;

/// A point or an offset in the isometric grid's three dimensions, in grid
/// units. Every operation that yields a vector makes a new one.
class YPoint3D : public runtime::Object {
    RUNTIME_CLASS(YPoint3D, runtime::Object)

    double x = 0;
    double y = 0;
    double z = 0;

    YPoint3D() = default;
    YPoint3D(double x, double y, double z);

    double length() const;
    double dot(const std::shared_ptr<YPoint3D>& other) const;
    /// Scales the vector to length 1 in place; a zero vector stays as it is.
    void do_normalize();
    /// The offset from a of the point of segment a-b nearest to (px, py, pz):
    /// 0 before a, b - a beyond b. A segment of zero length reports 3D01 and
    /// gives the zero offset.
    static std::shared_ptr<YPoint3D> project(const std::shared_ptr<YPoint3D>& a, const std::shared_ptr<YPoint3D>& b,
                                             double px, double py, double pz);
    /// The same for this vector as the point (3D00 on a zero-length segment).
    std::shared_ptr<YPoint3D> project_me(const std::shared_ptr<YPoint3D>& a,
                                         const std::shared_ptr<YPoint3D>& b) const;
    /// A new two-dimensional vector of p's x and y (null for null).
    static std::shared_ptr<YPoint2D> zFlatten(const std::shared_ptr<YPoint3D>& p);
};

}  // namespace game::actors
