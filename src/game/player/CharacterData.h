#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::actors {
class YObject;
}

namespace game::player {

class Mobile;

/// The character rules of the player or one NPC: hit points, energy
/// (movement points) and their maxima, armour, the strike numbers, the
/// experience, the skills and a stun countdown. The player's points are
/// held at 0 and the player never dies by them; every change of the
/// player's points tells the HUD's bars. Equipment is the player's
/// inventory (Player), read through the objects' statistics "AC",
/// "Encumbrance" and "Wear Slot".
class CharacterData : public runtime::Object {
    RUNTIME_CLASS(CharacterData, runtime::Object)
public:
    /// The NPC holds its character data.
    std::weak_ptr<Mobile> owning_mobile;
    bool is_player = false;
    std::int32_t hp = 20;
    std::int32_t max_hp = 20;
    std::int32_t en = 20;
    std::int32_t max_en = 20;
    std::int32_t armor = 0;
    std::int32_t strikeMean = 0;
    std::int32_t strikeCriticalStd = 0;
    std::int32_t strikeMissStd = 0;
    std::int32_t strikeDmgVsArmor = 0;
    std::int32_t experience = 0;
    std::int32_t earned_exp = 0;
    /// Think cycles an NPC stays stunned.
    std::int32_t stun = 0;
    /// The load worn, stored by `reset_mv`.
    std::int32_t worn = 0;
    /// Skill name to level.
    std::map<std::string, std::int32_t> skills;

    CharacterData() = default;
    static std::shared_ptr<CharacterData> create();

    /// Takes hit points; CD00 for a negative amount (nothing changes). With
    /// `kill`, false only when an NPC's points fell below 0.
    bool decrease_hp(std::int32_t amount, bool kill = false);
    /// Adds hit points up to `max_hp`.
    void increase_hp(std::int32_t amount);
    void increase_max_hp(std::int32_t amount);
    /// Adds energy up to `max_en` less the worn load.
    void increase_mv(std::int32_t amount);
    /// Takes energy, not below 0.
    void decrease_mv(std::int32_t amount);
    void increase_max_mv(std::int32_t amount);
    /// Stores the worn load and lowers `en` to `max_en` less that load.
    void reset_mv();
    /// Armour: the sum of the "AC" statistics of the equipped objects (the
    /// player's; an NPC keeps its own).
    void reset_ac();
    /// The sum of the "Encumbrance" statistics of the player's equipped
    /// objects; 0 for an NPC.
    std::int32_t encumbrance() const;
    void setSkill(const std::string& skill, std::int32_t level = 0, bool keepHigher = false);
    std::int32_t skillLevel(const std::string& skill) const;
    /// The player's equipped object whose "Wear Slot" equals the value, or null.
    std::shared_ptr<actors::YObject> wearing_on_slot(const runtime::Dynamic& slot) const;

private:
    void pointsChanged(bool hitPoints) const;
};

using CharacterDataPtr = std::shared_ptr<CharacterData>;

}  // namespace game::player
