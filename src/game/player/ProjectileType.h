#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {
class ActorType;
}

namespace game::sound {
class YSound;
}

namespace game::player {

/// A projectile definition of the resource definitions: its damage roll
/// numbers, explosion sound, lifetime in update steps and speed, the engine
/// actor type its actors are made from and the name of its game actor type.
/// A plain record; the resource handler's `projectileTypes` lists them.
class ProjectileType : public runtime::Object {
    RUNTIME_CLASS(ProjectileType, runtime::Object)
public:
    using ActorTypePtr = std::shared_ptr<com::corvex::models::actor::ActorType>;

    runtime::NullableText name;
    runtime::NullableText displayName = std::string("projectile");
    ActorTypePtr templateType;
    runtime::NullableText yatname;
    std::int32_t mean = 0;
    std::int32_t criticalStd = 0;
    std::int32_t missStd = 0;
    std::int32_t dmgVsArmor = 0;
    /// The explosion sound (`YSound`), or null.
    std::shared_ptr<sound::YSound> explodeSound;
    std::int32_t max_life_ticks = 100;
    double velocity = 3.0;

    explicit ProjectileType(const runtime::NullableText& name = std::nullopt);
    static std::shared_ptr<ProjectileType> create(const runtime::NullableText& name);
};

using ProjectileTypePtr = std::shared_ptr<ProjectileType>;

}  // namespace game::player
