#pragma once

#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace game::map {
class MapNode;
}

namespace game::actors {

class YActor;
class YCircle;
class YPoint2D;

/// The collision solver of the game actors of one map: the map's vertical
/// gravity and the routines that compute the horizontal push separating a
/// moving footprint circle from another circle or from a wall segment. The
/// routines keep no state; the moving actor chooses what to test, in which
/// order, and adds the pushes up.
///
/// The by-name routines take and make `YPoint2D`s and `YCircle`s; the
/// movement code calls the plain forms below them, which work on numbers
/// and make nothing, so a step of many actors allocates no vectors.
class YPhysics : public runtime::Object {
    RUNTIME_CLASS(YPhysics, runtime::Object)
public:
    using PointPtr = std::shared_ptr<YPoint2D>;
    using CirclePtr = std::shared_ptr<YCircle>;

    /// The map holds its solver.
    std::weak_ptr<map::MapNode> owner;
    double gravityZ = -96;
    /// Actors added by name (the game's own actors only refer to the solver).
    std::vector<std::shared_ptr<YActor>> yactors;

    explicit YPhysics(const std::shared_ptr<map::MapNode>& owner = nullptr);

    void addYActor(const std::shared_ptr<YActor>& ya);
    void removeYActor(const std::shared_ptr<YActor>& ya);

    static PointPtr closestPoint(const PointPtr& a, const PointPtr& b, double px, double py);
    static PointPtr collisionOffsetCC(const CirclePtr& c1, const CirclePtr& c2, double dx, double dy);
    static PointPtr collisionOffsetCCFrac(const CirclePtr& c1, const CirclePtr& c2, double dx, double dy, double frac);
    static bool collisionOffsetCCFracTest(const CirclePtr& c1, const CirclePtr& c2, double dx, double dy,
                                          double frac);
    static PointPtr collisionOffsetSC(const PointPtr& a, const PointPtr& b, const CirclePtr& c, double dx,
                                      double dy);
    static bool segmentCircleCollide(const PointPtr& a, const PointPtr& b, const CirclePtr& c);

    // The plain forms.

    /// A circle of the plane.
    struct Disc {
        double x, y, radius;
    };
    /// The nearest point of segment a-b to (px, py).
    struct Nearest {
        double x, y;
    };
    static Nearest nearestOnSegment(const YPoint2D& a, const YPoint2D& b, double px, double py);
    /// The push for c1 moved by (dx, dy) against c2 with the contact
    /// distance frac x the radius sum; false for no contact, and for a move
    /// that lands c1's centre on c2's.
    static bool pushCircleCircle(const Disc& c1, const Disc& c2, double dx, double dy, double frac, double& ox,
                                 double& oy);
    /// Whether c1 moved by (dx, dy) is surely clear of c2 by the contact
    /// distance frac x the radius sum: farther apart than that along one
    /// axis, by more than the root's rounding. No push follows then.
    static bool clearAlongAxis(double x1, double y1, double r1, double x2, double y2, double r2, double dx,
                               double dy, double frac) {
        const double contact = (r2 + r1) * frac;
        const double slack = (contact < 0 ? -contact : contact) * 1e-12;
        const double ex = x1 - x2 + dx, ey = y1 - y2 + dy;
        return (ex < 0 ? -ex : ex) > contact + slack || (ey < 0 ? -ey : ey) > contact + slack;
    }
    /// Whether the segment (ax, ay)-(bx, by) is surely out of reach of the
    /// circle at (cx, cy) of radius r moved by (dx, dy): the segment's box
    /// is clear of the move's box widened by the radius and one grid unit
    /// more, far beyond any rounding. The segment then neither crosses the
    /// centre's path nor pushes the circle. A segment of zero length is
    /// never clear, so that the exact tests report it.
    static bool segmentClearOfMove(double ax, double ay, double bx, double by, double cx, double cy, double r,
                                   double dx, double dy) {
        if (ax == bx && ay == by) return false;
        const double reach = (r > 0 ? r : 0) + 1;
        const double x1 = cx + dx, y1 = cy + dy;
        const double loX = (cx < x1 ? cx : x1) - reach, hiX = (cx < x1 ? x1 : cx) + reach;
        const double loY = (cy < y1 ? cy : y1) - reach, hiY = (cy < y1 ? y1 : cy) + reach;
        return (ax < bx ? bx : ax) < loX || (ax < bx ? ax : bx) > hiX || (ay < by ? by : ay) < loY ||
               (ay < by ? ay : by) > hiY;
    }
    static bool touchCircleCircle(const Disc& c1, const Disc& c2, double dx, double dy, double frac);
    /// The push for c moved by (dx, dy) against segment a-b; false for no
    /// contact (a centre on the segment included).
    static bool pushSegmentCircle(const YPoint2D& a, const YPoint2D& b, const Disc& c, double dx, double dy,
                                  double& ox, double& oy);
    static bool touchSegmentCircle(const YPoint2D& a, const YPoint2D& b, const Disc& c);
};

using YPhysicsPtr = std::shared_ptr<YPhysics>;

}  // namespace game::actors
