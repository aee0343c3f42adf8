#pragma once

#include <memory>

#include "runtime/Class.h"

namespace com::corvex::models {
class Actor;
}

namespace game::iso {

/// The vertical physics of isometric actors: grid z (height, pixels) under
/// a global vertical gravity, landing on the floors and ramps of the floor
/// tables and stopping under the floor of a level above, and the overlap
/// test of two actors' vertical extents.
///
/// The engine moves actors in the ground plane; `gravityIteration` and then
/// `velocityIteration` run once per engine step (not while paused) for the
/// actors of the isometric registry whose `zGravityEnabled` is set. A step
/// that would carry an actor through the floor of any level it crosses
/// lands it on that floor, and one that would carry its upper end through
/// the floor of any level above stops it 0.01 pixels below, so no speed
/// passes through a floor. A step whose height would be no number, or no
/// end, is dropped and stops the actor's vertical movement.
class IsometricPhysics : public runtime::Object {
    RUNTIME_CLASS(IsometricPhysics, runtime::Object)

public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

    /// Reachable by name only; it has no effect.
    bool gridDependent = false;

    /// The vertical gravity; positive pulls down.
    static inline double gravityZ = 0;
    /// Floor probes this far beside an actor's position also carry it.
    static constexpr double PROBE_RADIUS = 4;
    /// The upper end of an actor stopped under a floor stays this far below.
    static constexpr double CLEARANCE = 0.01;

    IsometricPhysics() = default;

    /// The engine's gravity in x and y; `gravityZ`.
    static double getGravityX();
    static double getGravityY();
    static double getGravityZ();
    /// The engine's gravity to (x, y), then `gravityZ` = z.
    static void setIsometricGravity(double x, double y, double z);
    /// Velocity z -= gravityZ / (step x step) for every participating actor
    /// (step: the engine's step in milliseconds; nothing for a step of 0).
    static void gravityIteration();
    /// Moves every participating actor by velocity z / step, landing it on
    /// floors and stopping it under them when its `isZFloor` is set.
    static void velocityIteration();
    /// The vertical extents overlap (touching counts).
    static bool zzCollision(const ActorPtr& a, const ActorPtr& b);
    /// A floor cell at the point or `r` pixels from it along x or y.
    static bool zzGetFloor(double x, double y, double z, double r);

    static void resetStatics();
};

}  // namespace game::iso
