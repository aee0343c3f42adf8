#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {
class ActorType;
}
namespace game::actors {
class YAStateAnimation;
}
namespace game::sound {
class YSound;
}

namespace game::player {

class ProjectileType;

/// An NPC type of the resource definitions, from which the mobiles placed
/// in maps are made: its engine actor type and game actor type names, its
/// brain's name, its character, strike and shooting numbers, its senses,
/// its state names and animations and its sounds. A plain record filled by
/// the NPC reader; the class-level `registry` lists the registered types
/// in registration order (a type of a name already registered, or of an
/// unknown engine actor type, stays out of it).
class MobileIndexData : public runtime::Object {
    RUNTIME_CLASS(MobileIndexData, runtime::Object)
public:
    using ActorTypePtr = std::shared_ptr<com::corvex::models::actor::ActorType>;
    using AnimationPtr = std::shared_ptr<actors::YAStateAnimation>;

    runtime::NullableText name;
    runtime::NullableText displayName;
    ActorTypePtr templateType;
    runtime::NullableText yatname;
    std::int32_t level = 1;
    std::int32_t difficulty = 0;
    bool gravity = true;
    bool movable = true;
    std::int32_t maxHP = 20;
    std::int32_t maxEN = 20;
    std::int32_t armor = 2;
    double walk_speed = 0.375;
    std::optional<std::vector<std::string>> states;
    std::string animdir;
    std::map<std::string, AnimationPtr> animations;
    std::int32_t strikeMean = 0;
    std::int32_t strikeCriticalStd = 0;
    std::int32_t strikeMissStd = 0;
    std::int32_t strikeDmgVsArmor = 0;
    double strikeTime = 0;
    double strikeAnimationTime = 0;
    double strikeDelay = 0;
    double strikeWarmup = 0;
    std::int32_t strikeMoves = 0;
    bool shooter = false;
    std::shared_ptr<ProjectileType> shootProjectile;
    double shootTime = 0;
    double shootAnimationTime = 0;
    double shootMinimumDistance = 0;
    double shootProbability = 0;
    double shootDelay = 0;
    double stunResist = 3.0;
    double angle_hfov = 80.0;
    double angle_vfov = 60.0;
    std::string defaultstate = "idle";
    std::int32_t defaultdir = 1;
    std::int32_t soundDelay = 500;
    double raisingTime = 0;
    double loweringTime = 0;
    runtime::NullableText AIHandler;
    double hearingRange = 2.0;
    bool flag_sector_guard = false;
    /// Sound name to sound.
    std::map<std::string, std::shared_ptr<sound::YSound>> soundMap;

    static inline std::vector<std::shared_ptr<MobileIndexData>> registry;

    MobileIndexData() = default;
    /// A type of that name on the engine actor type of that name, with the
    /// defaults above: registered unless a type of the name is (MD00) or
    /// the engine actor type is unknown (MD01).
    static std::shared_ptr<MobileIndexData> create(const runtime::NullableText& name,
                                                   const runtime::NullableText& templateName);
    /// The first registered type of that name, or null.
    static std::shared_ptr<MobileIndexData> getMobileIndexData(const runtime::NullableText& name);

    static void resetStatics();
};

using MobileIndexDataPtr = std::shared_ptr<MobileIndexData>;

}  // namespace game::player
