#pragma once

#include <memory>

#include "runtime/Class.h"

namespace game::actors {

/// A point or an offset in the horizontal plane of the isometric grid, in
/// grid units: the ends of wall segments, the offsets the map physics
/// returns. Every operation that yields a vector makes a new one.
class YPoint2D : public runtime::Object {
    RUNTIME_CLASS(YPoint2D, runtime::Object)

    double x = 0;
    double y = 0;
    /// Kept for the record layout; nothing reads or sets it.
    double det = 0;
    /// Set on the two ends of a wall segment by the collision planes.
    bool endpoint = false;
    /// Copied in by the map physics on the vectors it returns.
    bool endpoint_collider = false;

    YPoint2D(double x, double y);

    double length() const;
    double dot(const std::shared_ptr<YPoint2D>& other) const;
    /// Scales the vector to length 1 in place; a zero vector stays as it is.
    void do_normalize();
    /// The offset from a of the point of segment a-b nearest to (px, py): 0
    /// before a, b - a beyond b. A segment of zero length reports 2D01 and
    /// gives the zero offset.
    static std::shared_ptr<YPoint2D> project(const std::shared_ptr<YPoint2D>& a, const std::shared_ptr<YPoint2D>& b,
                                             double px, double py);
    /// The same for this vector as the point (2D00 on a zero-length segment).
    std::shared_ptr<YPoint2D> project_me(const std::shared_ptr<YPoint2D>& a,
                                         const std::shared_ptr<YPoint2D>& b) const;
};

}  // namespace game::actors
