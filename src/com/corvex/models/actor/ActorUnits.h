#pragma once

// Units and roundings shared by the actor's operations.

#include <cmath>
#include <cstdint>
#include <memory>

#include "com/corvex/Engine.h"
#include "com/corvex/utils/ToInt32.h"

namespace com::corvex::models::actor::units {

/// Degrees to radians and back, the factors the engine uses everywhere
/// (they differ from pi/180 and 180/pi in the last digits).
inline constexpr double DEG_TO_RAD = 0.01745329251994278;
inline constexpr double RAD_TO_DEG = 57.29577951308402;

/// Pixels to physics units and back (Engine::physicsScale pixels a unit).
inline double toPhys(double pixels) { return pixels / Engine::physicsScale; }
inline double toPix(double units) { return units * Engine::physicsScale; }

/// floor(v + 0.5) as an integer: halves go up (2.5 gives 3, -2.5 gives -2).
inline int32_t roundHalfUp(double v) { return utils::toInt32(std::floor(v + 0.5)); }
/// floor(v) as an integer.
inline int32_t floorInt(double v) { return utils::toInt32(std::floor(v)); }

}  // namespace com::corvex::models::actor::units

namespace com::corvex::physics {
class B2Shape;
}

namespace com::corvex::models {

/// The two shapes differ in class or, for polygons and circles, in a vertex,
/// the radius or the centre (exact comparison; NaN differs).
bool actorShapesDiffer(const std::shared_ptr<physics::B2Shape>& a, const std::shared_ptr<physics::B2Shape>& b);

}  // namespace com::corvex::models
