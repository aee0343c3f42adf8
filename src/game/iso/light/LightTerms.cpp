// The terms every illumination mode shares: sample points, reach, fall-off,
// the cone of directional lights, the face and edge-direction tests and
// the shadows of light blockers.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricUtils.h"

namespace game::iso {

using facade::BrenicIsometric;
using Point = IsometricLight::Point;

namespace {

// Works out how much light the registered lights throw on a sample point of an actor's plane.
// lightAt and faceLight both walk illuminates and add up one contribution per light; they differ
// in the face test and in how obstacles count. A contribution passes through reach, floors,
// facing, cone and obstacles in that order, and the first failed test ends it with 0. The
// registries and the scene reach are only read here, so a result holds until one of them or an
// actor changes.
constexpr double PI = 3.14159265358979323846;

Point gridOf(const IsometricLight::ActorPtr& a) {
    return {IsometricActor::gridActorX(a), IsometricActor::gridActorY(a), a->gridZ};
}

// Unlike gridOf, this takes all three coordinates from the light-specific getters. The facing and
// cone tests use this position, while the reach is measured from gridOf.
Point lightOf(const IsometricLight::ActorPtr& l) {
    return {IsometricActor::gridActorLX(l), IsometricActor::gridActorLY(l), IsometricActor::gridActorLZ(l)};
}

/// The segment p -> q crosses the closed box [lo, hi] (slabs along the
/// three axes). A bound or point that is no number crosses nothing.
bool crossesBox(const Point& p, const Point& q, const Point& lo, const Point& hi) {
    // t0 to t1 is the part of the segment still inside all slabs seen so far, as fractions from p
    // to q. With x running from 0 to 10 and a box from 4 to 6, the first axis narrows it to 0.4 to
    // 0.6.
    double t0 = 0, t1 = 1;
    const double ps[] = {p.x, p.y, p.z}, qs[] = {q.x, q.y, q.z}, los[] = {lo.x, lo.y, lo.z}, his[] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        const double d = qs[axis] - ps[axis];
        // A segment parallel to this slab has no entry or exit, and dividing by d would be
        // meaningless. It either lies between the bounds all along or misses the box.
        if (d == 0) {
            if (!(ps[axis] >= los[axis] && ps[axis] <= his[axis])) return false;
            continue;
        }
        double ta = (los[axis] - ps[axis]) / d, tb = (his[axis] - ps[axis]) / d;
        // A segment running toward smaller coordinates meets the high bound first, so entry and
        // exit change places.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // If x leaves 0.4 to 0.6 and y gives 0.7 to 0.9, then t0 is 0.7 and t1 is 0.6, and the box
        // is missed. Equality counts as a crossing, so a touched edge blocks.
        if (!(t0 <= t1)) return false;
    }
    return true;
}

/// The light the blockers between p and q take away; stops counting at 1.
double shade(const IsometricLight::ActorPtr& a, const IsometricLight::ActorPtr& light, const Point& p,
             const Point& q) {
    double sum = 0;
    const auto& blockers = IsometricActor::lightBlockers;
    // The sum may end above 1, as with two blockers of 0.6 giving 1.2; the caller treats 1 or more
    // as full shadow.
    for (std::size_t i = 0; i < blockers.size() && sum < 1; ++i) {
        const IsometricLight::ActorPtr& b = blockers[i];
        // The actor and the light may be blockers themselves, and their own boxes would otherwise
        // darken the segment that starts or ends in them.
        if (!b || b == a || b == light) continue;
        const Point g = gridOf(b);
        // The origin offset leads from the grid position to the box corner: at x 100 with offset
        // 16 and width 32 the box runs from 84 to 116.
        const double ox = g.x - b->ioriginX, oy = g.y - b->ioriginY;
        const Point lo{ox, oy, g.z + b->zBoundMin};
        const Point hi{ox + b->getWidth(), oy + b->getHeight(), g.z + b->zBoundMax};
        if (crossesBox(p, q, lo, hi)) sum += b->shadowMultiplier;
    }
    return sum;
}

// Shadows lets each blocker take away part of the light; LineOfSight lets the light through whole
// or not at all.
enum class Occlusion { Shadows, LineOfSight };
enum class FaceTest { PlaneAndDirection, PlaneOnly };

/// One light's contribution to a sample point p of the actor's plane, in
/// the order of the tests; 0 for a light that fails one, and for a term
/// that is no number or no end.
double contribution(const IsometricLight::ActorPtr& a, const Point& ga, const IsometricLight::ActorPtr& l,
                    const Point& p, std::int32_t plane, std::int32_t slot, FaceTest face, Occlusion occlusion) {
    // The distance runs from actor to light, not from the sample point, so all samples on one
    // actor share the same reach and fall-off.
    const Point gl = gridOf(l);
    const double d = std::sqrt((ga.y - gl.y) * (ga.y - gl.y) + (ga.x - gl.x) * (ga.x - gl.x) +
                               (ga.z - gl.z) * (ga.z - gl.z));
    // Out of reach, also for a distance that is no number.
    if (!(d <= std::min(IsometricLight::sceneLightReach, l->lightReach))) return 0;
    const Point q = IsometricLight::lightPoint(l);
    if (IsometricUtils::floorsBetween(p.x, p.y, p.z, q.x, q.y, q.z)) return 0;
    // The slot matters only for PlaneAndDirection; the plane-only test never receives it.
    const bool faces = face == FaceTest::PlaneAndDirection ? IsometricLight::checkPlane(a, l, plane, slot)
                                                           : IsometricLight::checkPlaneOnly(a, l, plane);
    if (!faces) return 0;
    double f = 1;
    if (l->direction) {
        f = IsometricLight::checkDirectionalLight(a, plane, l);
        // checkDirectionalLight gives 0 at the rim of the cone and negative values beyond it or
        // without a usable direction, so one test drops them all.
        if (!(f > 0)) return 0;
    }
    // Stays 0 for LineOfSight, which leaves the factor (1 - s) below at 1.
    double s = 0;
    if (occlusion == Occlusion::Shadows) {
        s = shade(a, l, p, q);
        if (!(s < 1)) return 0;
    } else if (!IsometricUtils::xyzCanSeexyz(p.x, p.y, p.z, q.x, q.y, q.z)) {
        return 0;
    }
    // The reach test keeps d within lightReach, so the base of the power is not negative. At d 50
    // of reach 100 with specular 2 and power 1 the term is 0.25; a shadow of 0.2 and a cone factor
    // of 0.5 leave 0.1.
    const double term = std::pow(1 - d / l->lightReach, l->lightSpecular) * l->lightPower;
    const double c = term * (1 - s) * f;
    // A light with reach 0 standing exactly at the actor gives 0 / 0 above; dropping it here keeps
    // the caller's whole sum from being spoiled.
    return std::isfinite(c) ? c : 0;
}

}  // namespace

// Starts at the corner of the actor's box and moves by the plane's share of width and height, then
// half a tile depth up.
Point IsometricLight::facePoint(const ActorPtr& a, std::int32_t plane) {
    const Point g = gridOf(a);
    return {g.x - a->ioriginX + a->getWidth() * entry(xOffsets, plane),
            g.y - a->ioriginY + a->getHeight() * entry(yOffsets, plane), g.z + 0.5 * BrenicIsometric::tileDepth};
}

Point IsometricLight::lightPoint(const ActorPtr& light) {
    const Point l = lightOf(light);
    return {l.x - light->ioriginX + 0.5 * light->getWidth(), l.y - light->ioriginY + 0.5 * light->getHeight(),
            l.z + 0.5 * BrenicIsometric::tileDepth};
}

// The caller picks the sample point, so one plane can be sampled at several slots. The sum is not
// capped and can exceed 1 when several lights overlap.
double IsometricLight::lightAt(const ActorPtr& a, const Point& p, std::int32_t plane, std::int32_t slot,
                               bool directionTest) {
    const Point ga = gridOf(a);
    const FaceTest face = directionTest ? FaceTest::PlaneAndDirection : FaceTest::PlaneOnly;
    double sum = 0;
    for (std::size_t i = 0; i < illuminates.size(); ++i)
        if (const ActorPtr& l = illuminates[i]) sum += contribution(a, ga, l, p, plane, slot, face, Occlusion::Shadows);
    return sum;
}

// Takes a single sample at the plane's facePoint. The slot 0 passed on is a filler, as PlaneOnly
// ignores it.
double IsometricLight::faceLight(const ActorPtr& a, std::int32_t plane) {
    const Point ga = gridOf(a);
    const Point p = facePoint(a, plane);
    double sum = 0;
    for (std::size_t i = 0; i < illuminates.size(); ++i)
        if (const ActorPtr& l = illuminates[i])
            sum += contribution(a, ga, l, p, plane, 0, FaceTest::PlaneOnly, Occlusion::LineOfSight);
    return sum;
}

// Returns 1 on the axis of the cone, falls evenly to 0 at directionA degrees from it and goes
// negative outside. The plane argument has no effect.
double IsometricLight::checkDirectionalLight(const ActorPtr& a, std::int32_t, const ActorPtr& light) {
    if (!a || !light) return -100;
    // The direction is turned round so that it can be compared with the vector from actor to
    // light. A light straight above that points down then gives a cosine of 1.
    const double sx = -light->directionX, sy = -light->directionY, sz = -light->directionZ;
    const double sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    const Point ga = gridOf(a), l = lightOf(light);
    const double vx = l.x - ga.x, vy = l.y - ga.y, vz = l.z - ga.z;
    const double vl = std::sqrt(vx * vx + vy * vy + vz * vz);
    // Tested before vl, so a light without a direction fails even when it shares the actor's
    // position.
    if (sl == 0) return -100;
    if (vl == 0) return 1;
    double c = light->directionA;
    // Keeps the divisor below at 1 degree or more, also for an unset or negative angle.
    if (c < 1) c = 1;
    // Rounding may carry the cosine a hair past 1; the angle is then 0.
    const double cosine = std::clamp((vx * sx + vy * sy + vz * sz) / (vl * sl), -1.0, 1.0);
    const double angle = std::acos(cosine) * 180 / PI;
    // With c 30, an angle of 15 gives 0.5 and an angle of 45 gives -0.5.
    return (c - angle) / c;
}

// Planes 0, 1 and 2 look toward larger y, x and z. The first two need the light strictly beyond
// the actor, while plane 2 also accepts equal height, so a light at the same position reaches
// plane 2 alone.
bool IsometricLight::checkPlaneOnly(const ActorPtr& a, const ActorPtr& light, std::int32_t plane) {
    if (!a || !light) return false;
    const Point g = gridOf(a), l = lightOf(light);
    switch (plane) {
        case 0: return l.y > g.y;
        case 1: return l.x > g.x;
        case 2: return l.z >= g.z;
        default: return false;
    }
}

// Slots 0 to 3 each ask for the light on one side along y or x. Both slots of an opposite pair
// pass when the coordinates are equal, and slots 4 and 5 pass wherever the light is.
bool IsometricLight::checkXYDir(const ActorPtr& a, const ActorPtr& light, std::int32_t slot) {
    if (!a || !light) return false;
    const Point g = gridOf(a), l = lightOf(light);
    switch (slot) {
        case 0: return g.y >= l.y;
        case 1: return l.x >= g.x;
        case 2: return l.y >= g.y;
        case 3: return g.x >= l.x;
        case 4:
        case 5: return true;
        default: return false;
    }
}

bool IsometricLight::checkXZDir(const ActorPtr& a, const ActorPtr& light, std::int32_t slot) {
    if (!a || !light) return false;
    const Point g = gridOf(a), l = lightOf(light);
    switch (slot) {
        case 0: return l.z >= g.z;
        case 1: return l.x >= g.x;
        case 2: return g.z >= l.z;
        case 3: return g.x >= l.x;
        case 4:
        case 5: return true;
        default: return false;
    }
}

// Same scheme as the other two, but the axes belonging to a slot number differ per plane: slot 1
// means smaller y here and larger x in checkXZDir.
bool IsometricLight::checkYZDir(const ActorPtr& a, const ActorPtr& light, std::int32_t slot) {
    if (!a || !light) return false;
    const Point g = gridOf(a), l = lightOf(light);
    switch (slot) {
        case 0: return l.z >= g.z;
        case 1: return g.y >= l.y;
        case 2: return g.z >= l.z;
        case 3: return l.y >= g.y;
        case 4:
        case 5: return true;
        default: return false;
    }
}

// Each plane is paired with the test over the two axes it spans: plane 0 faces y and so uses x and
// z.
bool IsometricLight::checkPlane(const ActorPtr& a, const ActorPtr& light, std::int32_t plane, std::int32_t slot) {
    if (!checkPlaneOnly(a, light, plane)) return false;
    switch (plane) {
        case 0: return checkXZDir(a, light, slot);
        case 1: return checkYZDir(a, light, slot);
        case 2: return checkXYDir(a, light, slot);
        default: return false;
    }
}

}  // namespace game::iso
