// The vertical physics of isometric actors.

#include "game/iso/IsometricPhysics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/physics/B2Vec2.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricUtils.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::iso {

using com::corvex::behavior::Script;
using facade::BrenicIsometric;

namespace {

/// The engine's step in milliseconds; 0 or less gives no step.
std::int64_t stepSize() { return Script::getStepSize(); }

/// The highest level a floor may stand on (the grid's top level, never past
/// the largest floor table); -1 without levels.
std::int32_t topLevel() {
    if (BrenicIsometric::tileDepth <= 0 || BrenicIsometric::gridDepth <= 0) return -1;
    const double levels = static_cast<double>(BrenicIsometric::gridDepth) / BrenicIsometric::tileDepth;
    return static_cast<std::int32_t>(std::min<double>(std::ceil(levels), IsometricFloor::MAX_CELLS)) - 1;
}

/// The cells of the five floor probes about a grid point (the point and
/// the probe radius along +x, -x, +y and -y), as `zzGetFloor` takes them:
/// they are the same on every level, so a scan over levels finds them once.
struct Probes {
    std::int32_t row[5];
    std::int32_t column[5];
    Probes(double gx, double gy) {
        const double size = BrenicIsometric::tileSize, r = IsometricPhysics::PROBE_RADIUS;
        const double xs[5] = {gx, gx + r, gx - r, gx, gx};
        const double ys[5] = {gy, gy, gy, gy + r, gy - r};
        for (int i = 0; i < 5; ++i) {
            row[i] = cellFloor(ys[i] / size);
            column[i] = cellFloor(xs[i] / size);
        }
    }
    /// `zzGetFloor` on level l.
    bool floorOn(std::int32_t l) const {
        for (int i = 0; i < 5; ++i)
            if (IsometricFloor::getFloor(row[i], column[i], l)) return true;
        return false;
    }
};

/// Where a fall from level `level` to height `newZ` lands: the surface of
/// the first floor, from `level` down through every level the fall
/// crosses, that lies above `newZ`. False when none does.
bool landing(double gx, double gy, std::int32_t level, double newZ, std::int32_t highestFloor, double& surface) {
    const double depth = BrenicIsometric::tileDepth;
    const std::int32_t lowest = std::max(cellFloor(newZ / depth), 0);
    const std::int32_t highest = std::min(level, highestFloor);
    if (highest < lowest) return false;
    const Probes probes(gx, gy);
    for (std::int32_t l = highest; l >= lowest; --l) {
        if (!probes.floorOn(l)) continue;
        // The stairs of the probes' middle cell (read only when sloped).
        const bool sloped = IsometricFloor::getSloped(probes.row[0], probes.column[0], l);
        const double top = l + (sloped ? IsometricFloor::getStairs(gx, gy, l) : 0.0);
        if (top > newZ / depth) {
            surface = top * depth;
            return true;
        }
    }
    return false;
}

/// Where a rise from level `level` whose upper end would reach `newTop`
/// stops: under the first floor, from the level above up through every
/// level the upper end crosses. False when none is in the way.
bool ceiling(double gx, double gy, std::int32_t level, double newTop, std::int32_t highestFloor, double& floorZ) {
    const double depth = BrenicIsometric::tileDepth;
    const std::int32_t highest = std::min(cellFloor(newTop / depth), highestFloor);
    if (level == INT32_MAX) return false;
    const std::int32_t lowest = std::max(level + 1, 0);
    if (highest < lowest) return false;
    const Probes probes(gx, gy);
    for (std::int32_t l = lowest; l <= highest; ++l) {
        if (!probes.floorOn(l)) continue;
        floorZ = static_cast<double>(l) * depth;
        return true;
    }
    return false;
}

/// Whether the iterations move the actor: z gravity on, and no game record
/// placing it, whose own step (the world's) moves it against the map's floors.
bool held(const IsometricPhysics::ActorPtr& a) {
    return a && a->zGravityEnabled && !IsometricActor::recordOf(a);
}

/// One step of one actor; `highestFloor` is the highest level a floor may stand on.
void step(const IsometricPhysics::ActorPtr& a, double s, std::int32_t highestFloor) {
    const double depth = BrenicIsometric::tileDepth;
    const double gx = IsometricActor::gridActorX(a);
    const double gy = IsometricActor::gridActorY(a);
    const double z = a->gridZ;
    const double v = a->gridVelocityZ;
    const std::int32_t level = cellFloor(z / depth);
    const double top = a->zBoundMax;
    const double newZ = z + v / s;
    a->onFloorTemp = false;

    if (!std::isfinite(newZ)) {
        // No height to go to: the step is dropped and the movement stops.
        IsometricActor::setGridActorVelocityZ(a, 0);
    } else if (!a->isZFloor) {
        IsometricActor::setGridActorZ(a, newZ);
    } else {
        double at = 0;
        if (v < 0 && landing(gx, gy, level, newZ, highestFloor, at)) {
            IsometricActor::setGridActorZ(a, at);
            IsometricActor::setGridActorVelocityZ(a, std::max(a->gridVelocityZ, 0.0));
            a->onFloorTemp = true;
        } else if (v > 0 && ceiling(gx, gy, level, newZ + top, highestFloor, at)) {
            IsometricActor::setGridActorZ(a, at - (top + IsometricPhysics::CLEARANCE));
            IsometricActor::setGridActorVelocityZ(a, std::min(a->gridVelocityZ, 0.0));
        } else {
            IsometricActor::setGridActorZ(a, newZ);
        }
    }
    a->onFloorBit = a->onFloorTemp;
}

}  // namespace

double IsometricPhysics::getGravityX() {
    auto g = Script::getGravity();
    return g ? g->x : 0.0;
}

double IsometricPhysics::getGravityY() {
    auto g = Script::getGravity();
    return g ? g->y : 0.0;
}

double IsometricPhysics::getGravityZ() { return gravityZ; }

void IsometricPhysics::setIsometricGravity(double x, double y, double z) {
    Script::setGravity(x, y);
    gravityZ = z;
}

void IsometricPhysics::gravityIteration() {
    const std::int64_t s = stepSize();
    if (s <= 0) return;
    const double pull = gravityZ / static_cast<double>(s * s);
    auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const ActorPtr& a = registry[i];
        if (held(a)) IsometricActor::setGridActorVelocityZ(a, a->gridVelocityZ - pull);
    }
}

void IsometricPhysics::velocityIteration() {
    const std::int64_t s = stepSize();
    if (s <= 0) return;
    const std::int32_t top = topLevel();
    auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        // By reference: a step calls no listener and changes no registry
        // (it moves the actor's x and nothing else of the engine's).
        const ActorPtr& a = registry[i];
        if (held(a)) step(a, static_cast<double>(s), top);
    }
}

bool IsometricPhysics::zzCollision(const ActorPtr& a, const ActorPtr& b) {
    if (!a || !b) return false;
    return a->gridZ + a->zBoundMax >= b->gridZ + b->zBoundMin && b->gridZ + b->zBoundMax >= a->gridZ + a->zBoundMin;
}

bool IsometricPhysics::zzGetFloor(double x, double y, double z, double r) {
    return IsometricFloor::getGridFloor(x, y, z) || IsometricFloor::getGridFloor(x + r, y, z) ||
           IsometricFloor::getGridFloor(x - r, y, z) || IsometricFloor::getGridFloor(x, y + r, z) ||
           IsometricFloor::getGridFloor(x, y - r, z);
}

void IsometricPhysics::resetStatics() { gravityZ = 0; }

RUNTIME_CLASS_TABLE(IsometricPhysics, "game.iso.IsometricPhysics")
    RUNTIME_FIELD(gridDependent)
    RUNTIME_STATIC_FIELD(gravityZ)
    RUNTIME_STATIC_METHOD(getGravityX)
    RUNTIME_STATIC_METHOD(getGravityY)
    RUNTIME_STATIC_METHOD(getGravityZ)
    RUNTIME_STATIC_METHOD(setIsometricGravity)
    RUNTIME_STATIC_METHOD(gravityIteration)
    RUNTIME_STATIC_METHOD(velocityIteration)
    RUNTIME_STATIC_METHOD(zzCollision)
    RUNTIME_STATIC_METHOD(zzGetFloor)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(IsometricPhysics)

RUNTIME_STATICS_RESET(IsometricPhysics, 300)

}  // namespace game::iso
