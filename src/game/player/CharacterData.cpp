// The character rules: points, armour, load and skills.

#include "game/player/CharacterData.h"

#include <algorithm>

#include "com/corvex/utils/ToInt32.h"
#include "game/actors/Statistic.h"
#include "game/actors/YObject.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "runtime/ClassTable.h"

namespace game::player {

using com::corvex::utils::clampToInt32;

namespace {

/// The sum of a statistic over the player's equipped objects.
std::int32_t sumOfEquipped(const std::string& statistic) {
    // Summed in 64 bits and clamped once at the end, so a running total beyond the 32-bit range
    // neither wraps nor loses later values of the opposite sign.
    std::int64_t sum = 0;
    for (const auto& o : Player::inventory)
        if (o && o->equipped) sum += statisticInt(o, statistic);
    return clampToInt32(sum);
}

}  // namespace

std::shared_ptr<CharacterData> CharacterData::create() { return std::make_shared<CharacterData>(); }

void CharacterData::pointsChanged(bool hitPoints) const {
    // Callers need not check whose points changed, because an NPC's change stops here.
    if (!is_player) return;
    facade::BrenicEngine::playerPointsChanged(hitPoints);
}

bool CharacterData::decrease_hp(std::int32_t amount, bool kill) {
    if (amount < 0) {
        facade::BrenicIsometric::brenicError("CD00", "decrease_hp negative amount " + std::to_string(amount));
        return true;
    }
    // Only the player is floored at 0. From 5 points, taking 8 leaves an NPC at -3 and the player
    // at 0.
    hp = clampToInt32(std::int64_t(hp) - amount);
    if (is_player) {
        if (hp < 0) hp = 0;
        pointsChanged(true);
        return true;
    }
    // Exactly 0 still counts as alive: with kill set, an NPC at 5 points returns true for an
    // amount of 5 and false for 6. Without kill the answer is true even below 0.
    return !(kill && hp < 0);
}

void CharacterData::increase_hp(std::int32_t amount) {
    hp = std::min(clampToInt32(std::int64_t(hp) + amount), max_hp);
    pointsChanged(true);
}

// Maximum and current points rise together, so the damage already taken stays the same: 12 of 20
// raised by 5 becomes 17 of 25.
void CharacterData::increase_max_hp(std::int32_t amount) {
    max_hp = clampToInt32(std::int64_t(max_hp) + amount);
    hp = clampToInt32(std::int64_t(hp) + amount);
    pointsChanged(true);
}

void CharacterData::increase_mv(std::int32_t amount) {
    // The limit uses the load last stored by reset_mv, not the equipment of this moment, so call
    // reset_mv after equipment changes. With max_en 20 and worn 6, 12 plus 5 stops at 14.
    en = std::min(clampToInt32(std::int64_t(en) + amount), clampToInt32(std::int64_t(max_en) - worn));
    pointsChanged(false);
}

void CharacterData::decrease_mv(std::int32_t amount) {
    en = std::max(clampToInt32(std::int64_t(en) - amount), 0);
    pointsChanged(false);
}

void CharacterData::increase_max_mv(std::int32_t amount) {
    max_en = clampToInt32(std::int64_t(max_en) + amount);
    en = clampToInt32(std::int64_t(en) + amount);
    pointsChanged(false);
}

void CharacterData::reset_mv() {
    // The load has to be stored before the next line, which reads it for the limit. With max_en 20
    // and a load of 6, an en of 18 drops to 14 and an en of 10 stays. A lighter load raises the
    // limit but gives no energy back.
    worn = encumbrance();
    en = std::min(en, clampToInt32(std::int64_t(max_en) - worn));
    pointsChanged(false);
}

void CharacterData::reset_ac() {
    if (is_player) armor = sumOfEquipped("AC");
}

std::int32_t CharacterData::encumbrance() const { return is_player ? sumOfEquipped("Encumbrance") : 0; }

void CharacterData::setSkill(const std::string& skill, std::int32_t level, bool keepHigher) {
    auto at = skills.find(skill);
    if (at == skills.end()) {
        // A skill not yet known is stored at whatever level is given, even with keepHigher.
        skills.emplace(skill, level);
    } else if (!keepHigher || level > at->second) {
        // With keepHigher, a stored 3 survives a new 2 and gives way to a 5. Without it the 2
        // replaces the 3.
        at->second = level;
    }
}

std::int32_t CharacterData::skillLevel(const std::string& skill) const {
    auto at = skills.find(skill);
    // An unknown skill reads as 0, just like one stored at level 0, and the lookup adds no entry.
    return at == skills.end() ? 0 : at->second;
}

std::shared_ptr<actors::YObject> CharacterData::wearing_on_slot(const runtime::Dynamic& slot) const {
    if (!is_player) return nullptr;
    for (const auto& o : Player::inventory) {
        // This local hides the member worn, which is the load. Objects that are not equipped or
        // lack the statistic leave it null and are passed over; the first match in inventory order
        // is returned.
        const auto worn = o && o->equipped ? o->getStatistic("Wear Slot") : nullptr;
        if (worn && runtime::Dynamic::equals(worn->value, slot)) return o;
    }
    return nullptr;
}

// The values after decrease_hp and setSkill repeat the default arguments in the header, so change
// both places together.
RUNTIME_CLASS_TABLE(CharacterData, "game.player.CharacterData")
    RUNTIME_FIELD(owning_mobile)
    RUNTIME_FIELD(is_player)
    RUNTIME_FIELD(hp)
    RUNTIME_FIELD(max_hp)
    RUNTIME_FIELD(en)
    RUNTIME_FIELD(max_en)
    RUNTIME_FIELD(armor)
    RUNTIME_FIELD(strikeMean)
    RUNTIME_FIELD(strikeCriticalStd)
    RUNTIME_FIELD(strikeMissStd)
    RUNTIME_FIELD(strikeDmgVsArmor)
    RUNTIME_FIELD(experience)
    RUNTIME_FIELD(earned_exp)
    RUNTIME_FIELD(stun)
    RUNTIME_FIELD(worn)
    RUNTIME_FIELD(skills)
    RUNTIME_METHOD(decrease_hp, false)
    RUNTIME_METHOD(increase_hp)
    RUNTIME_METHOD(increase_max_hp)
    RUNTIME_METHOD(increase_mv)
    RUNTIME_METHOD(decrease_mv)
    RUNTIME_METHOD(increase_max_mv)
    RUNTIME_METHOD(reset_mv)
    RUNTIME_METHOD(reset_ac)
    RUNTIME_METHOD(encumbrance)
    RUNTIME_METHOD(setSkill, 0, false)
    RUNTIME_METHOD(skillLevel)
    RUNTIME_METHOD(wearing_on_slot)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(CharacterData)

}  // namespace game::player
