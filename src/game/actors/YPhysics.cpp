// The map's collision solver for game actors.

#include "game/actors/YPhysics.h"

#include <algorithm>
#include <cmath>

#include "game/actors/YActor.h"
#include "game/actors/YCircle.h"
#include "game/actors/YPoint2D.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "runtime/ClassTable.h"

namespace game::actors {

using facade::BrenicIsometric;

// Computes the pushes that part a moving circle from another circle or from a wall segment. The
// shared-pointer routines check their arguments for null, reduce circles to plain discs, call the
// numeric forms and wrap the result in a new point; a null result means there is nothing to push.
// The proposed move (dx, dy) is added to the moving circle's centre before a test, and the circles
// themselves are not changed. Apart from these static routines, the solver keeps a list of added
// actors, and adding or removing one also sets or clears the actor's pointer back to the solver.
YPhysics::YPhysics(const std::shared_ptr<map::MapNode>& owner_) : owner(owner_) {}

void YPhysics::addYActor(const std::shared_ptr<YActor>& ya) {
    if (!ya) return;
    yactors.push_back(ya);
    // shared_from_this needs a solver already owned by a shared_ptr, so an actor cannot be added
    // to one built on the stack or still in its constructor.
    ya->physics = std::static_pointer_cast<YPhysics>(shared_from_this());
}

void YPhysics::removeYActor(const std::shared_ptr<YActor>& ya) {
    if (!ya || !ya->physics) return;
    auto at = std::find(yactors.begin(), yactors.end(), ya);
    if (at != yactors.end()) yactors.erase(at);
    // Cleared even when the actor was not in the list, since an actor may refer to the solver
    // without having been added.
    ya->physics = nullptr;
}

YPhysics::Nearest YPhysics::nearestOnSegment(const YPoint2D& a, const YPoint2D& b, double px, double py) {
    // The projection of (px, py) onto a-b, as YPoint2D::project makes it.
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double length = std::sqrt(vx * vx + vy * vy);
    // Ends that coincide must be caught before the division by length; the segment then counts as
    // the single point a.
    if (length == 0) {
        BrenicIsometric::brenicError("2D01", "Zero length projection");
        return {a.x, a.y};
    }
    // t is a distance along the segment, not a fraction, so it is compared with length and divided
    // by it again below. For a (0, 0), b (3, 4) and the point (5, 0), t is 15 / 5 = 3 and the
    // result (1.8, 2.4).
    const double t = ((px - a.x) * vx + (py - a.y) * vy) / length;
    if (t < 0) return {a.x, a.y};
    if (t > length) return {b.x, b.y};
    return {a.x + vx * t / length, a.y + vy * t / length};
}

std::shared_ptr<YPoint2D> YPhysics::closestPoint(const PointPtr& a, const PointPtr& b, double px, double py) {
    const PointPtr o = YPoint2D::project(a, b, px, py);
    // With a null a, project has reported the error and given a zero offset, so the result is the
    // origin.
    if (!a) return std::make_shared<YPoint2D>(o->x, o->y);
    auto p = std::make_shared<YPoint2D>(a->x + o->x, a->y + o->y);
    p->endpoint_collider = o->endpoint;
    return p;
}

bool YPhysics::touchCircleCircle(const Disc& c1, const Disc& c2, double dx, double dy, double frac) {
    const double ex = c1.x - c2.x + dx, ey = c1.y - c2.y + dy;
    const double d = std::sqrt(ex * ex + ey * ey);
    // The comparison is strict: radii 2 and 3 with frac 1 do not touch when the centres are
    // exactly 5 apart.
    return (c2.radius + c1.radius) * frac > d;
}

bool YPhysics::pushCircleCircle(const Disc& c1, const Disc& c2, double dx, double dy, double frac, double& ox,
                                double& oy) {
    // A cheap rejection that spares distant pairs the square root; it does not change the answer.
    if (clearAlongAxis(c1.x, c1.y, c1.radius, c2.x, c2.y, c2.radius, dx, dy, frac)) return false;
    const double ex = c1.x - c2.x + dx, ey = c1.y - c2.y + dy;
    const double contact = (c2.radius + c1.radius) * frac;
    const double d = std::sqrt(ex * ex + ey * ey);
    // A move onto the other centre has no direction to push along.
    if (!(contact > d) || d == 0) return false;
    // k is the overlap after the move, but the direction below runs between the centres before it.
    // With both radii 2, c2 at 0 and c1 moving from 3 to 2 on the x axis, k is 4 - 2 = 2 and ox is
    // 3 * 2 / 2 = 3.
    const double k = contact - d;
    ox = -1 * (c2.x - c1.x) * k / d;
    oy = -1 * (c2.y - c1.y) * k / d;
    return true;
}

bool YPhysics::pushSegmentCircle(const YPoint2D& a, const YPoint2D& b, const Disc& c, double dx, double dy,
                                 double& ox, double& oy) {
    const double px = c.x + dx, py = c.y + dy;
    const Nearest q = nearestOnSegment(a, b, px, py);
    const double vx = px - q.x, vy = py - q.y;
    const double l = std::sqrt(vx * vx + vy * vy);
    // A distance equal to the radius still counts as contact and gives a push of zero length.
    if (l > c.radius) return false;
    // A centre on the segment has no direction to be pushed in, and l divides below.
    if (!(l > 0)) return false;
    // Scales the vector from the wall to the centre down or up to the depth of penetration. With
    // radius 5 and a centre 3 above the wall, s is 2 / 3 and the push is 2 upwards.
    const double s = (c.radius - l) / l;
    ox = s * vx;
    oy = s * vy;
    return true;
}

bool YPhysics::touchSegmentCircle(const YPoint2D& a, const YPoint2D& b, const Disc& c) {
    const Nearest q = nearestOnSegment(a, b, c.x, c.y);
    const double l = std::sqrt((c.x - q.x) * (c.x - q.x) + (c.y - q.y) * (c.y - q.y));
    // The same bounds as pushSegmentCircle with no move: l equal to the radius touches, l of 0
    // does not.
    return l > 0 && l <= c.radius;
}

namespace {

YPhysics::Disc disc(const YCircle& c) { return {c.x, c.y, c.radius}; }

}  // namespace

std::shared_ptr<YPoint2D> YPhysics::collisionOffsetCC(const CirclePtr& c1, const CirclePtr& c2, double dx,
                                                      double dy) {
    return collisionOffsetCCFrac(c1, c2, dx, dy, 1.0);
}

// Null stands for a missing circle, for no contact and for coinciding centres alike; a missing
// circle is not reported.
std::shared_ptr<YPoint2D> YPhysics::collisionOffsetCCFrac(const CirclePtr& c1, const CirclePtr& c2, double dx,
                                                          double dy, double frac) {
    if (!c1 || !c2) return nullptr;
    double ox = 0, oy = 0;
    if (!pushCircleCircle(disc(*c1), disc(*c2), dx, dy, frac, ox, oy)) return nullptr;
    return std::make_shared<YPoint2D>(ox, oy);
}

// Unlike the push form, this is true for coinciding centres when the contact distance is positive.
bool YPhysics::collisionOffsetCCFracTest(const CirclePtr& c1, const CirclePtr& c2, double dx, double dy,
                                         double frac) {
    if (!c1 || !c2) return false;
    return touchCircleCircle(disc(*c1), disc(*c2), dx, dy, frac);
}

std::shared_ptr<YPoint2D> YPhysics::collisionOffsetSC(const PointPtr& a, const PointPtr& b, const CirclePtr& c,
                                                      double dx, double dy) {
    // The ends are checked before the circle, so if both are missing only YP02 is reported. The
    // checks must precede the plain form, which takes references.
    if (!a || !b) {
        BrenicIsometric::brenicError("YP02", "Null YPoint2D");
        return nullptr;
    }
    if (!c) {
        BrenicIsometric::brenicError("YP03", "Null body");
        return nullptr;
    }
    double ox = 0, oy = 0;
    if (!pushSegmentCircle(*a, *b, disc(*c), dx, dy, ox, oy)) return nullptr;
    // The push carries the end-point mark of the segment's nearest point.
    // (A segment of no length was reported above; its nearest point is a
    // copy of a, which carries no mark.)
    auto push = std::make_shared<YPoint2D>(ox, oy);
    if (a->x != b->x || a->y != b->y)
        push->endpoint_collider = closestPoint(a, b, c->x + dx, c->y + dy)->endpoint_collider;
    return push;
}

bool YPhysics::segmentCircleCollide(const PointPtr& a, const PointPtr& b, const CirclePtr& c) {
    if (!a || !b) {
        BrenicIsometric::brenicError("YP00", "Null YPoint2D");
        return false;
    }
    if (!c) {
        BrenicIsometric::brenicError("YP01", "Null body");
        return false;
    }
    return touchSegmentCircle(*a, *b, disc(*c));
}

// The plain forms are not in this table; C++ code calls them directly.
RUNTIME_CLASS_TABLE(YPhysics, "game.actors.YPhysics")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(gravityZ)
    RUNTIME_FIELD(yactors)
    RUNTIME_METHOD(addYActor)
    RUNTIME_METHOD(removeYActor)
    RUNTIME_STATIC_METHOD(closestPoint)
    RUNTIME_STATIC_METHOD(collisionOffsetCC)
    RUNTIME_STATIC_METHOD(collisionOffsetCCFrac)
    RUNTIME_STATIC_METHOD(collisionOffsetCCFracTest)
    RUNTIME_STATIC_METHOD(collisionOffsetSC)
    RUNTIME_STATIC_METHOD(segmentCircleCollide)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<map::MapNode>)
RUNTIME_CLASS_TABLE_END(YPhysics)

}  // namespace game::actors
