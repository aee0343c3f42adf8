// The player's inventory, equipment and light, and the player's member
// table.

#include <algorithm>

#include "com/corvex/behavior/Script.h"
#include "game/actors/YAStateAnimation.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/player/ObjectReads.h"
#include "game/player/Player.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Statics.h"

namespace game::player {

using facade::BrenicIsometric;

namespace {

runtime::ListPtr row(const std::string& name, bool flag) {
    return std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(name), runtime::Dynamic(flag ? "true" : "false")});
}

}  // namespace

void Player::addInventory(const runtime::ObjectPtr& object) {
    if (!object) return;
    inventory.push_back(object);
    objects::setEquipped(object, false);
}

void Player::removeInventory(const runtime::ObjectPtr& object) {
    auto at = std::find(inventory.begin(), inventory.end(), object);
    if (at == inventory.end()) return;
    const runtime::ObjectPtr keep = object;
    inventory.erase(at);
    if (shield == object) shield = nullptr;
    if (lightObject == object) put_light_out();
}

void Player::removeInventoryByName(const std::string& name) {
    if (const auto o = getObjectFromInventory(name)) removeInventory(o);
}

runtime::ObjectPtr Player::getObjectFromInventory(const std::string& name) {
    for (const auto& o : inventory)
        if (o && objects::templateName(o) == name) return o;
    return nullptr;
}

bool Player::hasInventoryByName(const std::string& name) { return getObjectFromInventory(name) != nullptr; }

std::int32_t Player::countInventoryByName(const std::string& name) {
    std::int32_t n = 0;
    for (const auto& o : inventory)
        if (o && objects::templateName(o) == name) ++n;
    return n;
}

runtime::ObjectPtr Player::addInventoryByName(const std::string& name) {
    const runtime::ObjectPtr t = objects::findTemplate(name);
    if (!t) {
        BrenicIsometric::brenicError("PL02", "addInventoryByName: No object \"" + name + "\" defined.");
        return nullptr;
    }
    const runtime::ObjectPtr o = objects::makeObject(t);
    addInventory(o);
    return o;
}

void Player::zapInventory() {
    if (lightObject) put_light_out();
    inventory.clear();
    shield = nullptr;
}

bool Player::equip(const std::string& name) {
    const runtime::ObjectPtr o = getObjectFromInventory(name);
    if (!o) return false;
    equipObject(o, true);
    return true;
}

std::int32_t Player::equipObject(const runtime::ObjectPtr& object, bool unequipSameType) {
    if (!object) return 0;
    bool any = false;
    if (unequipSameType) {
        const std::string type = objects::typeName(object);
        for (const auto& o : inventory) {
            if (!o || !objects::equipped(o) || objects::typeName(o) != type) continue;
            objects::setEquipped(o, false);
            any = true;
        }
    }
    objects::setEquipped(object, true);
    return any ? 2 : 1;
}

std::int32_t Player::unequipObject(const runtime::ObjectPtr& object) {
    if (!object) return 0;
    const bool was = objects::equipped(object);
    objects::setEquipped(object, false);
    return was ? 2 : 1;
}

bool Player::typeIsEquipped(const std::string& type) { return firstObjectOfTypeEquipped(type) != nullptr; }

runtime::ObjectPtr Player::firstObjectOfTypeEquipped(const std::string& type) {
    for (const auto& o : inventory)
        if (o && objects::equipped(o) && objects::typeName(o) == type) return o;
    return nullptr;
}

std::string Player::firstTypeEquipped(const std::string& type) {
    const auto o = firstObjectOfTypeEquipped(type);
    return o ? objects::templateName(o) : std::string();
}

runtime::Dynamic Player::getStatFromInventory(const std::string& name, const std::string& statistic) {
    for (auto it = inventory.rbegin(); it != inventory.rend(); ++it)
        if (*it && objects::templateName(*it) == name) return objects::statistic(*it, statistic);
    return {};
}

void Player::setStatFromInventory(const std::string& name, const std::string& statistic,
                                  const runtime::Dynamic& value) {
    for (auto it = inventory.rbegin(); it != inventory.rend(); ++it) {
        if (*it && objects::templateName(*it) == name) {
            objects::setEveryStatistic(*it, statistic, value);
            return;
        }
    }
}

runtime::ListPtr Player::getInventoryDisplayList(const runtime::NullableText& displayType) {
    auto out = std::make_shared<runtime::List>();
    // Rows of stacking templates by template name.
    std::vector<std::pair<std::string, runtime::ListPtr>> stacked;
    const std::vector<runtime::ObjectPtr> carried = inventory;
    for (const auto& o : carried) {
        if (!o) continue;
        if (!objects::templateOf(o)) {
            BrenicIsometric::brenicError("PL03", "getInventoryDisplayList: an object without template data");
            return std::make_shared<runtime::List>();
        }
        if (displayType && objects::displayType(o) != displayType) continue;
        const std::string name = objects::templateName(o);
        if (objects::stacks(o)) {
            auto at = std::find_if(stacked.begin(), stacked.end(), [&](const auto& e) { return e.first == name; });
            if (at != stacked.end()) {
                runtime::List& r = *at->second;
                if (r.size() > 3) r[3] = runtime::Dynamic(r[3].toInt() + 1);
                continue;
            }
        }
        const runtime::ListPtr shown = objects::displayRow(o);
        if (!shown) continue;
        auto copy = std::make_shared<runtime::List>(*shown);
        if (objects::stacks(o)) stacked.emplace_back(name, copy);
        out->push_back(runtime::Dynamic(copy));
    }
    return out;
}

runtime::ListPtr Player::savableInventoryAsList() {
    auto out = std::make_shared<runtime::List>();
    for (const auto& o : inventory)
        if (o && objects::canSave(o)) out->push_back(runtime::Dynamic(row(objects::templateName(o), objects::equipped(o))));
    return out;
}

runtime::ListPtr Player::inventoryAsList() {
    auto out = std::make_shared<runtime::List>();
    for (const auto& o : inventory)
        if (o) out->push_back(runtime::Dynamic(row(objects::templateName(o), objects::equipped(o))));
    return out;
}

void Player::setInventoryFromList(const runtime::ListPtr& rows) {
    if (lightObject) put_light_out();
    inventory.clear();
    shield = nullptr;
    if (!rows) return;
    const runtime::List list = *rows;
    for (const runtime::Dynamic& r : list) {
        const runtime::ListPtr entries = r.list();
        const std::string name = entries && !entries->empty() ? (*entries)[0].toText() : std::string();
        const runtime::ObjectPtr t = objects::findTemplate(name);
        if (!t) {
            BrenicIsometric::brenicError("PL01", "setInventoryFromList: No object \"" + name + "\" defined.");
            return;
        }
        const runtime::ObjectPtr o = objects::makeObject(t);
        if (!o) continue;
        inventory.push_back(o);
        const runtime::Dynamic flag = entries->size() > 1 ? (*entries)[1] : runtime::Dynamic();
        objects::setEquipped(o, flag.isBool() ? flag.toBool() : (flag.isText() && flag.toText() == "true"));
    }
}

// The light.

void Player::updateLightIcon() {
    com::corvex::behavior::Script::sayToScene("HUD Behavior", "_customEvent_UpdateLightIcon", nullptr);
}

bool Player::turn_first_light_on() {
    for (const auto& o : inventory) {
        if (o && objects::typeName(o) == "light") {
            turn_light_on(o);
            return true;
        }
    }
    return false;
}

void Player::turn_light_on(const runtime::ObjectPtr& object) {
    if (!object) return;
    lightObject = object;
    if (const YActorPtr ya = yactor) {
        ya->makeLight(384, 64, 1, 0.1);
        ya->updateLight();
    }
    updateLightIcon();
}

void Player::put_light_out() {
    lightObject = nullptr;
    fuel_ticks = 0;
    if (const YActorPtr ya = yactor) ya->removeLight();
    updateLightIcon();
    playSound("lightoff");
}

void Player::light_burn_fuel() {
    if (!lightObject) return;
    std::int32_t fuel = objects::statisticInt(lightObject, "Fuel");
    if (fuel <= 0) {
        put_light_out();
        return;
    }
    if (++fuel_ticks < FUEL_TICKS) return;
    fuel_ticks = 0;
    fuel -= 1;
    objects::setStatistic(lightObject, "Fuel", runtime::Dynamic(fuel));
    updateLightIcon();
    if (fuel <= 0) put_light_out();
}

RUNTIME_CLASS_TABLE(Player, "game.player.Player")
    RUNTIME_STATIC_FIELD(start_hp)
    RUNTIME_STATIC_FIELD(start_en)
    RUNTIME_STATIC_FIELD(curr_hp)
    RUNTIME_STATIC_FIELD(curr_en)
    RUNTIME_STATIC_FIELD(gold)
    RUNTIME_STATIC_FIELD(curr_exp)
    RUNTIME_STATIC_FIELD(perm_exp)
    RUNTIME_STATIC_FIELD(jump_vz)
    RUNTIME_STATIC_FIELD(WALK_SPEED)
    RUNTIME_STATIC_FIELD(animdir)
    RUNTIME_STATIC_FIELD(animations)
    RUNTIME_STATIC_FIELD(soundMap)
    RUNTIME_STATIC_FIELD(yactor)
    RUNTIME_STATIC_FIELD(charData)
    RUNTIME_STATIC_FIELD(inventory)
    RUNTIME_STATIC_FIELD(shield)
    RUNTIME_STATIC_FIELD(nearObject)
    RUNTIME_STATIC_FIELD(nearObject_temp)
    RUNTIME_STATIC_FIELD(lightObject)
    RUNTIME_STATIC_FIELD(ticks)
    RUNTIME_STATIC_FIELD(boost_multiplier)
    RUNTIME_STATIC_FIELD(boost_ticks)
    RUNTIME_STATIC_FIELD(strength_modifier)
    RUNTIME_STATIC_FIELD(en_refill)
    RUNTIME_STATIC_FIELD(fuel_ticks)
    RUNTIME_STATIC_FIELD(save_gx)
    RUNTIME_STATIC_FIELD(save_gy)
    RUNTIME_STATIC_FIELD(save_gz)
    RUNTIME_STATIC_FIELD(save_state)
    RUNTIME_STATIC_FIELD(save_dir)
    RUNTIME_STATIC_FIELD(save_state_transition)
    RUNTIME_STATIC_METHOD(initialize)
    RUNTIME_STATIC_METHOD(update)
    RUNTIME_STATIC_METHOD(clear)
    RUNTIME_STATIC_METHOD(makeStates)
    RUNTIME_STATIC_METHOD(start_walk)
    RUNTIME_STATIC_METHOD(do_walk)
    RUNTIME_STATIC_METHOD(stop_walk)
    RUNTIME_STATIC_METHOD(do_jump1)
    RUNTIME_STATIC_METHOD(start_attack)
    RUNTIME_STATIC_METHOD(do_strike)
    RUNTIME_STATIC_METHOD(shot)
    RUNTIME_STATIC_METHOD(start_damage)
    RUNTIME_STATIC_METHOD(end_damage)
    RUNTIME_STATIC_METHOD(addGold)
    RUNTIME_STATIC_METHOD(gainExperience)
    RUNTIME_STATIC_METHOD(loseExperience)
    RUNTIME_STATIC_METHOD(gainExperienceFromMobile)
    RUNTIME_STATIC_METHOD(strengthBoost)
    RUNTIME_STATIC_METHOD(skillLevel)
    RUNTIME_STATIC_METHOD(parrySkill)
    RUNTIME_STATIC_METHOD(projectileShieldBlockSkill)
    RUNTIME_STATIC_METHOD(shieldBlockSkill)
    RUNTIME_STATIC_METHOD(shieldBlockProjectile)
    RUNTIME_STATIC_METHOD(shieldBlockStrike)
    RUNTIME_STATIC_METHOD(addInventory)
    RUNTIME_STATIC_METHOD(removeInventory)
    RUNTIME_STATIC_METHOD(removeInventoryByName)
    RUNTIME_STATIC_METHOD(getObjectFromInventory)
    RUNTIME_STATIC_METHOD(hasInventoryByName)
    RUNTIME_STATIC_METHOD(countInventoryByName)
    RUNTIME_STATIC_METHOD(addInventoryByName)
    RUNTIME_STATIC_METHOD(zapInventory)
    RUNTIME_STATIC_METHOD(equip)
    RUNTIME_STATIC_METHOD(equipObject, false)
    RUNTIME_STATIC_METHOD(unequipObject)
    RUNTIME_STATIC_METHOD(typeIsEquipped)
    RUNTIME_STATIC_METHOD(firstObjectOfTypeEquipped)
    RUNTIME_STATIC_METHOD(firstTypeEquipped)
    RUNTIME_STATIC_METHOD(getStatFromInventory)
    RUNTIME_STATIC_METHOD(setStatFromInventory)
    RUNTIME_STATIC_METHOD(getInventoryDisplayList)
    RUNTIME_STATIC_METHOD(savableInventoryAsList)
    RUNTIME_STATIC_METHOD(inventoryAsList)
    RUNTIME_STATIC_METHOD(setInventoryFromList)
    RUNTIME_STATIC_METHOD(turn_first_light_on)
    RUNTIME_STATIC_METHOD(turn_light_on)
    RUNTIME_STATIC_METHOD(put_light_out)
    RUNTIME_STATIC_METHOD(light_burn_fuel)
RUNTIME_CLASS_TABLE_END(Player)

RUNTIME_STATICS_RESET(Player, 300)

}  // namespace game::player
