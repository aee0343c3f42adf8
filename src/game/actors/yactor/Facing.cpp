// The game actor's facing, and its angle and closeness to another actor.

#include <cmath>

#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/map/MapNode.h"

namespace game::actors {

namespace {

// Keeps an actor's facing as one of eight direction codes and answers questions of angle and
// distance from it. Angles are in degrees, 0 along +x and growing toward +y; setters reduce an
// angle to its 45-degree sector's code, and facing_angle() gives back that sector's centre, so
// finer angles are lost. The sight and closeness tests build on these angles and on the gap
// between bounding circles.
constexpr double DEGREES = 180.0 / 3.14159265358979323846;

double radiusOf(const YActor& a) {
    return a.bounding_cyl && a.bounding_cyl->base ? a.bounding_cyl->base->radius : 0;
}

/// d wrapped into [-180, 180).
double wrapTurn(double d) { return d - 360.0 * std::floor((d + 180.0) / 360.0); }

}  // namespace

// Indexed by sector, the first centred on 45 degrees. The next table is indexed by code and must
// stay its inverse: sector 0 gives code 2, and entry 2 there is 45. Codes 0 and 5 name no sector
// and read as 0 degrees.
std::vector<std::int32_t> YActor::dirLookupCodes = {2, 1, 4, 7, 8, 9, 6, 3};
std::vector<std::int32_t> YActor::rev_dirLookupCodes = {0, 90, 45, 0, 135, 0, 315, 180, 225, 270};

std::int32_t YActor::codeOfAngle(double angle) {
    // Shifts by one turn at most, so that sectors count from 22.5: 10 becomes 370, q is 7.7, and
    // entry 7 gives code 3.
    double a = angle;
    if (a < 22.5)
        a += 360;
    else if (a >= 382.5)
        a -= 360;
    const double q = (a - 22.5) / 45;
    // Only 0 to 7 name a sector; a NaN or a far angle names none.
    if (!(q > -1 && q < 8)) return 0;
    const std::int32_t i = static_cast<std::int32_t>(q);
    if (i < 0 || static_cast<std::size_t>(i) >= dirLookupCodes.size()) return 0;
    return dirLookupCodes[static_cast<std::size_t>(i)];
}

double YActor::angleOfCode(std::int32_t code) {
    if (code < 0 || static_cast<std::size_t>(code) >= rev_dirLookupCodes.size()) return 0;
    return rev_dirLookupCodes[static_cast<std::size_t>(code)];
}

void YActor::setDirection(std::int32_t code) {
    // Setting the same code again returns early and leaves the shown animation alone.
    if (code == direction) return;
    direction = code;
    if (const auto a = owner.lock()) a->setAnimation(stateString());
}

void YActor::setDirectionToAngle(double angle) { setDirection(codeOfAngle(angle)); }

void YActor::setDirectionToPoint(double x, double y) { setDirectionToAngle(std::atan2(y - gy, x - gx) * DEGREES); }

void YActor::turn_by(double delta) { setDirectionToAngle(facing_angle() + delta); }

double YActor::facing_angle() const { return angleOfCode(direction); }

double YActor::angle_to(const Ptr& b) const {
    if (!b) return 0;
    double a = std::atan2(b->gy - gy, b->gx - gx) * DEGREES;
    if (a < 0)
        a += 360;
    else if (a >= 360)
        a -= 360;
    return a;
}

bool YActor::is_facing_h(const Ptr& b, double hfov) const {
    if (!b) return false;
    // The limit applies to each side, so 60 covers 120 degrees in all; a value below 1 means the
    // default of 60.
    const double h = hfov >= 1 ? hfov : 60;
    return std::fabs(wrapTurn(facing_angle() - angle_to(b))) <= h;
}

bool YActor::is_facing_v(const Ptr& b, double vfov) const {
    if (!b) return false;
    const auto m = map.lock();
    const double td = m ? m->tileDepth : 0;
    // Aims half a level above the target's base. At equal heights and a tileDepth of 64, dz is 32:
    // a target 32 away is at 45 degrees, one 10 away at about 73, outside the default.
    const double dz = 0.5 * td + b->gz - gz, dx = b->gx - gx, dy = b->gy - gy;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Two actors at one point with no level height: the eye is at the
    // target, which it sees.
    if (!(length > 0)) return true;
    const double e = std::asin(std::fabs(dz) / length) * DEGREES;
    const double v = vfov >= 1 ? vfov : 60;
    return e <= v;
}

bool YActor::is_facing(const Ptr& b, double hfov, double vfov) const {
    return is_facing_h(b, hfov) && is_facing_v(b, vfov);
}

double YActor::proximity_to(const Ptr& b) const {
    if (!b) return 0;
    const double dx = b->gx - gx, dy = b->gy - gy;
    // The 0.6 matches the touch test in update(): radii of 20 and centres 50 apart leave 26, and
    // overlapping circles give 0.
    return std::max(0.0, std::sqrt(dx * dx + dy * dy) - 0.6 * (radiusOf(*this) + radiusOf(*b)));
}

double YActor::z_proximity_to(const Ptr& b) const { return b ? std::fabs(gz - b->gz) : 0; }

bool YActor::is_close_to(const Ptr& b, double reach) const {
    const auto& m = map::MapNode::currentMap;
    if (!b || !m) return false;
    // The reach counts tiles and the comparison is strict; sizes come from the current map, not
    // the actor's own.
    return reach * m->tileSize > proximity_to(b) && std::fabs(gz - b->gz) <= 0.375 * m->tileDepth;
}

bool YActor::is_close_to_object(const Ptr& b) const {
    const auto& m = map::MapNode::currentMap;
    if (!b || !m) return false;
    return 0.063 * m->tileSize > proximity_to(b) && std::fabs(gz - b->gz) <= 0.5 * m->tileDepth;
}

}  // namespace game::actors
