// NPC types and their registry.

#include "game/player/MobileIndexData.h"

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/YAStateAnimation.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/ProjectileType.h"
#include "game/sound/YSound.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::player {

using facade::BrenicIsometric;

// Makes NPC types and keeps them in one registry, which getMobileIndexData searches by name.
// create looks there first, then finds the engine actor type by the template's name, and only a
// type that passes both checks is filled in and added. A refused one is still returned, blank and
// unregistered, so the caller gets an object in every case and learns of the failure through MD00
// or MD01. resetStatics empties the registry.
std::shared_ptr<MobileIndexData> MobileIndexData::create(const runtime::NullableText& name,
                                                         const runtime::NullableText& templateName) {
    auto d = std::make_shared<MobileIndexData>();
    const std::string text = name.value_or("null");
    if (getMobileIndexData(name)) {
        BrenicIsometric::brenicError("MD00", "Already a MobIndexData called " + text);
        return d;
    }
    // A null template name skips the lookup and ends in the same error as an unknown one.
    auto type = templateName ? com::corvex::behavior::Script::getActorTypeByName(*templateName) : nullptr;
    if (!type) {
        BrenicIsometric::brenicError("MD01", "MobIndexData " + text + " cannot find template \"" +
                                                 templateName.value_or("null") + "\"");
        return d;
    }
    d->templateType = type;
    d->name = name;
    // Only a starting value, which can be replaced later without changing the name the registry is
    // searched by.
    d->displayName = name;
    // Added last, so a refused type never takes up a name.
    registry.push_back(d);
    return d;
}

std::shared_ptr<MobileIndexData> MobileIndexData::getMobileIndexData(const runtime::NullableText& name) {
    // Without this a null name would match a registered type whose own name is null.
    if (!name) return nullptr;
    for (const auto& d : registry)
        if (d && d->name == name) return d;
    return nullptr;
}

// Mobiles hold their type by shared pointer and keep it; only the lookup by name is emptied, and
// the names are free again.
void MobileIndexData::resetStatics() { registry.clear(); }

// templateType appears as "template" here, a name C++ reserves and a member cannot have.
RUNTIME_CLASS_TABLE(MobileIndexData, "game.player.MobileIndexData")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD_AS("template", templateType)
    RUNTIME_FIELD(yatname)
    RUNTIME_FIELD(level)
    RUNTIME_FIELD(difficulty)
    RUNTIME_FIELD(gravity)
    RUNTIME_FIELD(movable)
    RUNTIME_FIELD(maxHP)
    RUNTIME_FIELD(maxEN)
    RUNTIME_FIELD(armor)
    RUNTIME_FIELD(walk_speed)
    RUNTIME_FIELD(states)
    RUNTIME_FIELD(animdir)
    RUNTIME_FIELD(animations)
    RUNTIME_FIELD(strikeMean)
    RUNTIME_FIELD(strikeCriticalStd)
    RUNTIME_FIELD(strikeMissStd)
    RUNTIME_FIELD(strikeDmgVsArmor)
    RUNTIME_FIELD(strikeTime)
    RUNTIME_FIELD(strikeAnimationTime)
    RUNTIME_FIELD(strikeDelay)
    RUNTIME_FIELD(strikeWarmup)
    RUNTIME_FIELD(strikeMoves)
    RUNTIME_FIELD(shooter)
    RUNTIME_FIELD(shootProjectile)
    RUNTIME_FIELD(shootTime)
    RUNTIME_FIELD(shootAnimationTime)
    RUNTIME_FIELD(shootMinimumDistance)
    RUNTIME_FIELD(shootProbability)
    RUNTIME_FIELD(shootDelay)
    RUNTIME_FIELD(stunResist)
    RUNTIME_FIELD(angle_hfov)
    RUNTIME_FIELD(angle_vfov)
    RUNTIME_FIELD(defaultstate)
    RUNTIME_FIELD(defaultdir)
    RUNTIME_FIELD(soundDelay)
    RUNTIME_FIELD(raisingTime)
    RUNTIME_FIELD(loweringTime)
    RUNTIME_FIELD(AIHandler)
    RUNTIME_FIELD(hearingRange)
    RUNTIME_FIELD(flag_sector_guard)
    RUNTIME_FIELD(soundMap)
    RUNTIME_STATIC_FIELD(registry)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_STATIC_METHOD(getMobileIndexData)
    RUNTIME_CONSTRUCTOR_VIA(create, runtime::NullableText, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(MobileIndexData)

RUNTIME_STATICS_RESET(MobileIndexData, 300)

}  // namespace game::player
