// Projectile definitions.

#include "game/player/ProjectileType.h"

#include "com/corvex/models/actor/ActorType.h"
#include "game/sound/YSound.h"
#include "runtime/ClassTable.h"

namespace game::player {

// Builds projectile definitions that carry a name and otherwise the header's default numbers, and
// lists their fields for access by name. create hands out a new shared record and adds it to no
// list itself.
ProjectileType::ProjectileType(const runtime::NullableText& name_) : name(name_) {}

std::shared_ptr<ProjectileType> ProjectileType::create(const runtime::NullableText& name) {
    return std::make_shared<ProjectileType>(name);
}

// The actor type is listed as "template", a reserved word in C++ that could not name the member
// itself.
RUNTIME_CLASS_TABLE(ProjectileType, "game.player.ProjectileType")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD_AS("template", templateType)
    RUNTIME_FIELD(yatname)
    RUNTIME_FIELD(mean)
    RUNTIME_FIELD(criticalStd)
    RUNTIME_FIELD(missStd)
    RUNTIME_FIELD(dmgVsArmor)
    RUNTIME_FIELD(explodeSound)
    RUNTIME_FIELD(max_life_ticks)
    RUNTIME_FIELD(velocity)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR_VIA(create, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(ProjectileType)

}  // namespace game::player
