// The player's inventory, equipment and light, and the player's member
// table.

#include <algorithm>

#include "com/corvex/behavior/Script.h"
#include "game/actors/Statistic.h"
#include "game/actors/YAStateAnimation.h"
#include "game/actors/YActor.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/CharacterData.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YSound.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::player {

using actors::YObject;
using facade::BrenicIsometric;
using resources::ResourceHandler;

namespace {

// Keeps the carried objects, their equipped flags and the lit light in Player's static state.
// Objects join at the end of the inventory; getObjectFromInventory finds the first of a name,
// while the pair that reads and writes statistics finds the last. shield and lightObject are
// pointers beside the inventory, so removing or clearing objects has to reset them too. A light is
// lit by turn_light_on, drained by light_burn_fuel and ended by put_light_out. The list methods
// write rows of a name and "true" or "false", which setInventoryFromList reads back.
runtime::ListPtr row(const std::string& name, bool flag) {
    return std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(name), runtime::Dynamic(flag ? "true" : "false")});
}

// A null template name equals no text, not even an empty one, so an object without a name is never
// found by name.
bool named(const YObject& object, const std::string& name) { return object.templateName() == name; }

// A null type name becomes "", so objects without one count as being of the same type when
// equipping.
std::string kindOf(const YObject& object) { return object.typeName().value_or(""); }

}  // namespace

std::int32_t statisticInt(const Player::YObjectPtr& object, const std::string& name) {
    const auto stat = object ? object->getStatistic(name) : nullptr;
    // 0 stands for a missing object, a missing statistic and a value of 0 alike. light_burn_fuel
    // relies on this: a light without "Fuel" counts as burnt out.
    return stat ? stat->value.toInt() : 0;
}

void Player::addInventory(const YObjectPtr& object) {
    if (!object) return;
    inventory.push_back(object);
    // The object arrives unequipped whatever its flag was before. Nothing checks for duplicates,
    // so adding the same object twice gives two entries.
    object->equipped = false;
}

void Player::removeInventory(const YObjectPtr& object) {
    auto at = std::find(inventory.begin(), inventory.end(), object);
    // The search compares pointers, so others of the same name stay. For an object that is not
    // carried, shield and light are left alone.
    if (at == inventory.end()) return;
    // The object may be the inventory's own entry, which the erase removes.
    const YObjectPtr keep = object;
    inventory.erase(at);
    if (shield == keep) shield = nullptr;
    // This goes through put_light_out instead of just clearing the pointer, so that the game
    // actor's light, the fuel count and the icon follow.
    if (lightObject == keep) put_light_out();
}

void Player::removeInventoryByName(const std::string& name) {
    // One object goes, the first of the name: of three carried, two stay.
    if (const auto o = getObjectFromInventory(name)) removeInventory(o);
}

Player::YObjectPtr Player::getObjectFromInventory(const std::string& name) {
    for (const auto& o : inventory)
        if (o && named(*o, name)) return o;
    return nullptr;
}

bool Player::hasInventoryByName(const std::string& name) { return getObjectFromInventory(name) != nullptr; }

std::int32_t Player::countInventoryByName(const std::string& name) {
    std::int32_t n = 0;
    for (const auto& o : inventory)
        if (o && named(*o, name)) ++n;
    return n;
}

Player::YObjectPtr Player::addInventoryByName(const std::string& name) {
    const auto t = ResourceHandler::getObject(name);
    // The template is checked before an object is made, so an unknown name leaves the inventory
    // unchanged.
    if (!t) {
        BrenicIsometric::brenicError("PL02", "addInventoryByName: No object \"" + name + "\" defined.");
        return nullptr;
    }
    const YObjectPtr o = YObject::create(t);
    addInventory(o);
    return o;
}

void Player::zapInventory() {
    // The check matters because put_light_out asks for its sound and updates the icon even when no
    // light is lit.
    if (lightObject) put_light_out();
    inventory.clear();
    shield = nullptr;
}

bool Player::equip(const std::string& name) {
    const YObjectPtr o = getObjectFromInventory(name);
    if (!o) return false;
    // The result of equipObject is dropped: true from here means the name was found, not that
    // another object was taken off.
    equipObject(o, true);
    return true;
}

// Gives 0 for a null object, 2 when an equipped object of the type was taken off first, and 1
// otherwise. Without unequipSameType the others keep their flags, so two objects of one type can
// be equipped at once.
std::int32_t Player::equipObject(const YObjectPtr& object, bool unequipSameType) {
    if (!object) return 0;
    bool any = false;
    if (unequipSameType) {
        const std::string type = kindOf(*object);
        for (const auto& o : inventory) {
            // The object itself is not left out of this walk. If it is carried and already
            // equipped, it is taken off here and put on again below, and the result is 2.
            if (!o || !o->equipped || kindOf(*o) != type) continue;
            o->equipped = false;
            any = true;
        }
    }
    object->equipped = true;
    return any ? 2 : 1;
}

// Gives 0 for a null object, 2 when it was equipped and 1 when it was not; in both latter cases it
// ends unequipped.
std::int32_t Player::unequipObject(const YObjectPtr& object) {
    if (!object) return 0;
    const bool was = object->equipped;
    object->equipped = false;
    return was ? 2 : 1;
}

bool Player::typeIsEquipped(const std::string& type) { return firstObjectOfTypeEquipped(type) != nullptr; }

// With several equipped objects of the type, the one taken earliest wins, as the walk follows the
// order of the inventory.
Player::YObjectPtr Player::firstObjectOfTypeEquipped(const std::string& type) {
    for (const auto& o : inventory)
        if (o && o->equipped && kindOf(*o) == type) return o;
    return nullptr;
}

std::string Player::firstTypeEquipped(const std::string& type) {
    const auto o = firstObjectOfTypeEquipped(type);
    // An equipped object with a null template name also gives "", so use typeIsEquipped to learn
    // whether anything is equipped.
    return o ? o->templateName().value_or("") : std::string();
}

runtime::Dynamic Player::getStatFromInventory(const std::string& name, const std::string& statistic) {
    // The walk runs from the newest entry back and stops at the first object of the name, even if
    // it lacks the statistic. With two lamps carried, the one taken later answers and the earlier
    // is not asked.
    for (auto it = inventory.rbegin(); it != inventory.rend(); ++it) {
        if (*it && named(**it, name)) {
            const auto stat = (*it)->getStatistic(statistic);
            return stat ? stat->value : runtime::Dynamic();
        }
    }
    return {};
}

void Player::setStatFromInventory(const std::string& name, const std::string& statistic,
                                  const runtime::Dynamic& value) {
    // The search runs in the same direction as in getStatFromInventory, so a write and a later
    // read of the same name reach the same object.
    for (auto it = inventory.rbegin(); it != inventory.rend(); ++it) {
        if (*it && named(**it, name)) {
            // Every statistic of that name; an object without one gains none.
            for (const auto& stat : (*it)->statistics)
                if (stat && stat->name == statistic) stat->value = value;
            return;
        }
    }
}

runtime::ListPtr Player::getInventoryDisplayList(const runtime::NullableText& displayType) {
    auto out = std::make_shared<runtime::List>();
    // Rows of stacking templates by template name.
    std::vector<std::pair<std::string, runtime::ListPtr>> stacked;
    // The walk calls out to the objects and the error display; the copy keeps the loop valid and
    // the objects alive should the inventory change meanwhile.
    const std::vector<YObjectPtr> carried = inventory;
    for (const auto& o : carried) {
        if (!o) continue;
        const auto t = o->index;
        if (!t) {
            BrenicIsometric::brenicError("PL03", "getInventoryDisplayList: an object without template data");
            return std::make_shared<runtime::List>();
        }
        // A null displayType lets every template through. A given one must match exactly, so
        // templates without a display type are then left out.
        if (displayType && t->displayType != displayType) continue;
        const std::string name = t->name.value_or("");
        if (t->stacks) {
            auto at = std::find_if(stacked.begin(), stacked.end(), [&](const auto& e) { return e.first == name; });
            if (at != stacked.end()) {
                runtime::List& r = *at->second;
                // The row held in stacked is the same list that already stands in out, so raising
                // its fourth value changes the shown row. If that value starts at 1, three objects
                // of one stacking template end as a single row with 3. Shorter rows are left as
                // they are, and the object still gets no row of its own.
                if (r.size() > 3) r[3] = runtime::Dynamic(r[3].toInt() + 1);
                continue;
            }
        }
        const runtime::ListPtr shown = o->objectAsList();
        if (!shown) continue;
        // The name is remembered only once a row exists, so when one object of a stack yields
        // none, the next of that name is asked for its own.
        if (t->stacks) stacked.emplace_back(name, shown);
        out->push_back(runtime::Dynamic(shown));
    }
    return out;
}

runtime::ListPtr Player::savableInventoryAsList() {
    auto out = std::make_shared<runtime::List>();
    // Order is kept, and an object without a template is left out along with those whose template
    // cannot be saved.
    for (const auto& o : inventory)
        if (o && o->index && o->index->canSave)
            out->push_back(runtime::Dynamic(row(o->templateName().value_or(""), o->equipped)));
    return out;
}

runtime::ListPtr Player::inventoryAsList() {
    auto out = std::make_shared<runtime::List>();
    // Neither the template nor canSave is asked here, so a null template name gives a row with ""
    // as its name.
    for (const auto& o : inventory)
        if (o) out->push_back(runtime::Dynamic(row(o->templateName().value_or(""), o->equipped)));
    return out;
}

void Player::setInventoryFromList(const runtime::ListPtr& rows) {
    // The old light is put out while its state is still set, before the entries go, and just when
    // one is lit, as in zapInventory.
    if (lightObject) put_light_out();
    inventory.clear();
    shield = nullptr;
    // The clearing above has already happened, so a null list leaves the player with an empty
    // inventory, not the former one.
    if (!rows) return;
    const runtime::List list = *rows;
    // A row naming no template (an object the game no longer defines, in a
    // save of an older build) is traced and passed by: a saved game keeps
    // every object it can read, and goes on. An error here would stop the
    // game at the error screen whenever such a save is continued.
    std::size_t at = 0;
    for (const runtime::Dynamic& r : list) {
        ++at;
        const runtime::ListPtr entries = r.list();
        const std::string name = entries && !entries->empty() ? (*entries)[0].toText() : std::string();
        // A row that is no list skips the lookup and is passed by like an unknown name; an empty
        // list is looked up under "".
        const auto t = entries ? ResourceHandler::getObject(name) : nullptr;
        if (!t) {
            RUNTIME_TRACE("setInventoryFromList: No object \"" + name + "\" defined. Row " + std::to_string(at) +
                          " of " + std::to_string(list.size()) + " skipped.");
            continue;
        }
        const YObjectPtr o = YObject::create(t);
        inventory.push_back(o);
        // A row holding just a name has no flag, and its object ends unequipped.
        const runtime::Dynamic flag = entries->size() > 1 ? (*entries)[1] : runtime::Dynamic();
        // Both a real bool and the text "true", as written by row(), equip the object. The match
        // is exact: "True" leaves it unequipped.
        o->equipped = flag.isBool() ? flag.toBool() : (flag.isText() && flag.toText() == "true");
    }
}

// The light.

void Player::updateLightIcon() {
    com::corvex::behavior::Script::sayToScene("HUD Behavior", "_customEvent_UpdateLightIcon", nullptr);
}

bool Player::turn_first_light_on() {
    for (const auto& o : inventory) {
        // The first light carried is taken without a look at its fuel. If it has none, the next
        // light_burn_fuel puts it out.
        if (o && o->isType("light")) {
            turn_light_on(o);
            return true;
        }
    }
    return false;
}

void Player::turn_light_on(const YObjectPtr& object) {
    if (!object) return;
    lightObject = object;
    // Without a game actor the light still counts as lit and burns fuel; just the drawn light is
    // left out.
    if (const YActorPtr ya = yactor) {
        ya->makeLight(384, 64, 1, 0.1);
        ya->updateLight();
    }
    updateLightIcon();
}

void Player::put_light_out() {
    // The state is cleared before the icon message goes out, so a receiver that reads it finds no
    // light lit. Resetting fuel_ticks lets the next light start on a full interval.
    lightObject = nullptr;
    fuel_ticks = 0;
    if (const YActorPtr ya = yactor) ya->removeLight();
    updateLightIcon();
    playSound("lightoff");
}

void Player::light_burn_fuel() {
    if (!lightObject) return;
    std::int32_t fuel = statisticInt(lightObject, "Fuel");
    // This catches a light that was lit empty or lost its fuel elsewhere, before anything is
    // counted or written.
    if (fuel <= 0) {
        put_light_out();
        return;
    }
    // The count is raised before the comparison. With FUEL_TICKS at 1 it reaches the limit at
    // once, so each call burns a point; at 5 it would be every fifth call.
    if (++fuel_ticks < FUEL_TICKS) return;
    fuel_ticks = 0;
    fuel -= 1;
    // The new value is stored before the light may go out below, because put_light_out clears
    // lightObject.
    lightObject->setStatistic("Fuel", runtime::Dynamic(fuel));
    updateLightIcon();
    // The light goes out in the same call that burns the last point: "Fuel" 1 becomes 0, is
    // stored, and put_light_out follows without waiting for another step.
    if (fuel <= 0) put_light_out();
}

// The false beside equipObject matches the header's default for unequipSameType; keep the two
// equal when changing either.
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
