#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}
namespace game::actors {
class YActor;
}

namespace game::player {

class ProjectileType;

/// A projectile in flight: its type's damage numbers, speed and lifetime,
/// its engine actor and its game actor, which flies straight along its
/// velocity until it hits a wall, a refused cell or an actor, or its life
/// runs out. The map it flies in lists it (`MapNode.projectiles`); the
/// projectile holds its game actor, which refers back to it weakly.
class Projectile : public runtime::Object {
    RUNTIME_CLASS(Projectile, runtime::Object)
public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using YActorPtr = std::shared_ptr<actors::YActor>;

    std::shared_ptr<ProjectileType> type;
    runtime::NullableText displayName;
    std::int32_t mean = 0;
    std::int32_t criticalStd = 0;
    std::int32_t missStd = 0;
    std::int32_t dmgVsArmor = 0;
    double velocity = 0;
    std::int32_t max_life_ticks = 0;
    /// Update steps flown.
    std::int32_t ticks = 0;
    ActorPtr actor;
    YActorPtr yactor;

    explicit Projectile(const std::shared_ptr<ProjectileType>& type = nullptr);

    /// A projectile of the type whose centre stands at the grid point
    /// (x, y, z) of the current map, at rest (the shooter sets its game
    /// actor's velocity): its engine actor and game actor, placed and
    /// registered with the World's map. Null for a point whose cell cannot
    /// be occupied, and after PR00 for a type whose game actor type or
    /// engine actor type is missing.
    static YActorPtr makeProjectile(const std::shared_ptr<ProjectileType>& type, double x, double y, double z);
    /// One update step: its game actor's update; once it has flown
    /// `max_life_ticks` steps (when above 0) it is killed. PR01 without a
    /// game actor.
    void update();
    /// Plays the explosion sound and kills the game actor, when it has one.
    static void kill(const std::shared_ptr<Projectile>& projectile);
    /// Kills the game actor, when it has one, without a sound (a shot that
    /// went with the scene it flew in).
    static void endQuietly(const std::shared_ptr<Projectile>& projectile);
};

using ProjectilePtr = std::shared_ptr<Projectile>;

}  // namespace game::player
