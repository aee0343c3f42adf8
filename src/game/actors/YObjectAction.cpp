// The actions of the object cards: what drinking, equipping, removing,
// reading, refuelling, opening and taking do to the player, and the
// interface messages that close or refresh the cards.

#include "game/actors/YObjectAction.h"

#include <algorithm>
#include <cstdint>

#include "com/corvex/behavior/Script.h"
#include "game/actors/YActor.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/Consts.h"
#include "game/player/Game.h"
#include "game/player/Player.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"

namespace game::actors {

using com::corvex::behavior::Script;
using facade::BrenicIsometric;

namespace {

// The handlers here reach the interface only by message: card and inventory messages go to the
// behaviour of this name, the skills and stats pages to the Inventory Manager. Both strings are
// looked up by text, so they must match the scene's behaviour names exactly.
const std::string HUD = "HUD Behavior";
const std::string INVENTORY_MANAGER = "Inventory Manager";

using ObjectPtr = YObjectAction::ObjectPtr;

using player::Player;

void show(const std::string& name, const runtime::ListPtr& arguments = nullptr) {
    player::Game::show(name, arguments);
}

// A statistic's value truncated toward zero (a missing one reports OB82 and
// reads as 0; NaN never reaches an integer conversion of its own).
std::int32_t integerOf(const ObjectPtr& object, const char* name) {
    // Truncation drops the fraction toward zero, so 7.9 reads as 7 and -7.9 as -7.
    return runtime::truncateToInt(object->getStatisticValue(name).toFloat());
}

double numberOf(const ObjectPtr& object, const char* name) { return object->getStatisticValue(name).toFloat(); }

// Every entry becomes a text, so callers turn numbers into strings before passing them.
runtime::ListPtr arguments(std::initializer_list<std::string> texts) {
    auto list = std::make_shared<runtime::List>();
    for (const auto& t : texts) list->push_back(runtime::Dynamic(t));
    return list;
}

// The player's name is put directly before the text, so each text passed in must begin with its
// own space, as " feels stronger." does.
void prompt(const std::string& text) { ui::YPrompt::send_to_char(player::Consts::CHAR_NAME + text, std::nullopt); }

// The verb needs a space on both sides, as " equips " has, since the name follows it directly. The
// object is dereferenced unchecked: callers test its kind first, which also rules out null.
void promptAbout(const ObjectPtr& object, const char* verb) {
    prompt(verb + object->displayName().value_or("null") + ".");
}

// Accepts a null object, because handlers come here for a missing object as well as for one of the
// wrong kind. The action and the kind end the message, as in "drink,armor"; a null object or an
// unknown kind prints as "null".
void undefinedHandler(const char* code, const std::string& action, const ObjectPtr& object) {
    BrenicIsometric::brenicError(code, "Undefined object action handler for " + action + "," +
                                           (object ? object->typeName() : std::nullopt).value_or("null"));
}

// An object's sound plays once at full volume, at most four at a time.
const sound::YJukebox::Volumes FULL_VOLUME = std::vector<double>{1.0};
constexpr double REPEAT_EXPIRY = 0, MAX_REPEATS = 4;

std::string requiresStatistic(const char* handler, const char* statistic) {
    return std::string("\"") + handler + "\" object action handler requires statistic \"" + statistic + "\"";
}

// The load check of armour and shields: the room left beside the pieces
// already worn. False (with "tooweak" shown) when the piece does not fit.
bool fits(const ObjectPtr& object, const player::CharacterData& cd) {
    // Worked example: with max_en 101 half is 50.5, truncated to 50; if the worn pieces weigh 30
    // the room is 20, so a load of 20 still fits and 21 does not. When the worn pieces already
    // exceed the capacity the room is negative, and even a piece without load is refused.
    const std::int32_t load = integerOf(object, "Encumbrance");
    // Held in 64 bits so that the subtraction on the next line cannot overflow.
    const std::int64_t capacity = runtime::truncateToInt(cd.max_en * 0.5);
    const std::int64_t room = capacity - cd.encumbrance();
    if (room >= load) return true;
    show("tooweak", arguments({std::to_string(room), std::to_string(load)}));
    return false;
}

// The rows are stored in the scene before the open message is sent, so whatever answers that
// message finds the current list and not the one of an earlier container.
void openView(const ObjectPtr& container) {
    Script::setValueForScene(HUD, "_Inventory", runtime::Dynamic(YObjectAction::getContentsDisplayList(container)));
    Script::sayToScene(HUD, "_customEvent_OpenInventory", nullptr);
}

}  // namespace

// Dispatches on the exact, case-sensitive action name. Most branches run their handler first and
// close the cards after it; "open" and "take" close first, because they may go on to open a view
// that a later close would shut again. The result tells whether an action was handled, not whether
// the player gained by it: a refusal such as a piece too heavy to wear is also "OK".
std::string YObjectAction::objectAction(const ObjectPtr& object, const std::string& action) {
    if (action == "disarm") {
        const std::string result = disarm(object, action);
        closeInventory();
        // The icon shows the weapon wielded: none once it is put away.
        Script::sayToScene(HUD, "_customEvent_UpdateA2Icon", nullptr);
        return result;
    }
    if (action == "drink") {
        if (object && object->hasStatistic("DrinkSound")) {
            // The statistic holds a key of Player::soundMap, not a sound itself; a key the map
            // lacks stays silent. "ReadSound" below is instead handed to the jukebox by name.
            const auto found = Player::soundMap.find(object->getStatisticValue("DrinkSound").toText());
            if (found != Player::soundMap.end())
                sound::YJukebox::playYSound(found->second, FULL_VOLUME, REPEAT_EXPIRY, MAX_REPEATS);
        }
        const std::string result = drink(object, action);
        consumeObject(object);
        closeInventory();
        return result;
    }
    if (action == "equip") {
        const std::string result = equip(object, action);
        closeInventory();
        Script::sayToScene(HUD, "_customEvent_UpdateA2Icon", nullptr);
        return result;
    }
    // The lamp's card offers to light the lamp or to put it out, as the lamp
    // in use ("Current Lamp") is or is not this one: lit, it is the
    // player's light, whose fuel the HUD's meter shows.
    if (action == "light") {
        // The cards close before the check, so they close even when the object is not a lamp and
        // the result is "FAIL".
        closeInventory();
        if (!object || !object->isType("light")) return "FAIL";
        Script::setGameAttribute("Current Lamp", runtime::Dynamic(object->templateName().value_or("")));
        Player::turn_light_on(object);
        return "OK";
    }
    if (action == "putout") {
        closeInventory();
        // The attribute is cleared even when no light burns, so the lamp's card offers lighting
        // again in either case.
        Script::setGameAttribute("Current Lamp", runtime::Dynamic(std::string()));
        if (Player::lightObject) Player::put_light_out();
        return "OK";
    }
    if (action == "open") {
        // Must come before openView, which sends the open message; sent afterwards, the close
        // would undo it.
        closeInventory();
        // An emptied container has no card to list: a list without cards
        // would leave the player a blank screen. Its word, as Enter beside an
        // empty chest gives it, and the game goes on.
        if (!object || object->isEmpty()) {
            ui::YPrompt::send_to_char_gb("Empty!", std::nullopt);
            return "OK";
        }
        openView(object);
        return "OK";
    }
    if (action == "read") {
        if (object && object->hasStatistic("ReadSound"))
            sound::YJukebox::playYSoundByName(object->getStatisticValue("ReadSound").toNullableText(), FULL_VOLUME,
                                              REPEAT_EXPIRY, MAX_REPEATS);
        // A piece that is used up is consumed inside read itself, since literature the player
        // cannot afford or learn yet has to stay in the inventory. That is why no consumeObject
        // call follows here.
        const std::string result = read(object);
        closeInventory();
        return result;
    }
    if (action == "remove") {
        const std::string result = remove(object, action);
        closeInventory();
        return result;
    }
    // This page and the next are shown by the Inventory Manager, so the inventory is left open and
    // the object is not looked at.
    if (action == "skills") {
        Script::sayToScene(INVENTORY_MANAGER, "_customEvent_skills", nullptr);
        return "OK";
    }
    if (action == "stats") {
        Script::sayToScene(INVENTORY_MANAGER, "_customEvent_stats", nullptr);
        return "OK";
    }
    if (action == "take") {
        // Closing first lets takeFrom open the container's view again when something is left in
        // it.
        closeInventory();
        // The back-reference is weak: a container that is gone, or an object that lies in none,
        // gives null and the action does nothing but close the cards.
        const auto container = object ? object->contained_in.lock() : nullptr;
        // The last argument is false for gold, because takeFrom credits gold separately from its
        // add flag; with true the gold object would land in the inventory as well.
        if (container) takeFrom(container, object, !object->isType("gold"));
        return "OK";
    }
    if (action == "use") {
        const std::string result = use(object, action);
        closeInventory();
        return result;
    }
    BrenicIsometric::brenicError("OA00", "Undefined object action handler " + action);
    return "FAIL";
}

// With add false the objects still leave the container and gold is still credited, but nothing
// else reaches the player.
void YObjectAction::takeAllFrom(const ObjectPtr& container, bool add) {
    if (!container) return;
    // Each walk starts again from the front: a taken object leaves the list.
    for (;;) {
        ObjectPtr taken;
        // The walk must stop right after a take, since takeObject changes the list being walked.
        // Null entries and pseudo objects are stepped over and stay behind.
        for (const auto& o : container->contents) {
            if (!o || (o->index && o->index->psuedo)) continue;
            const ObjectPtr candidate = o;  // the entry goes away with the take
            taken = container->takeObject(candidate);
            break;
        }
        // Ends the loop both when no object qualifies and when takeObject returns null, so an
        // object that cannot be taken does not make it run forever.
        if (!taken) break;
        if (taken->isType("gold"))
            Player::addGold(taken->index ? taken->index->gold : 0);
        else if (add)
            Player::addInventory(taken);
    }
    // Done once, after the last take, because the chest's look and its chest flag depend on
    // whether the container is now empty.
    container->setYActorState();
}

// Matches by template name, so choosing one card takes all objects of that template, as the
// stacked row with its count suggests. A null container or object changes nothing.
void YObjectAction::takeFrom(const ObjectPtr& container, const ObjectPtr& named, bool add) {
    if (!container || !named) return;
    // The object may be the container's own entry, which the take removes.
    const ObjectPtr object = named;
    // Name and kind are read once before the loop and hold for every object it takes, since all of
    // them share the template name.
    const runtime::NullableText name = object->templateName();
    const bool gold = object->isType("gold");
    while (const ObjectPtr taken = container->takeObjectByName(name)) {
        // The template's gold is credited once per object taken: three piles of a template worth 5
        // give 15.
        if (gold) Player::addGold(object->index ? object->index->gold : 0);
        if (add) Player::addInventory(taken);
    }
    // Read after the loop, so this is what remains. A single object named "Back" counts as nothing
    // left, and so do contents that isEmpty ignores; in those cases the view, closed by the "take"
    // action, stays closed.
    const auto& left = container->contents;
    const bool onlyBack =
        left.size() == 1 && left.front() && left.front()->templateName() == runtime::NullableText("Back");
    if (!left.empty() && !onlyBack && !container->isEmpty()) openView(container);
    container->setYActorState();
}

runtime::ListPtr YObjectAction::getContentsDisplayList(const ObjectPtr& container) {
    auto rows = std::make_shared<runtime::List>();
    if (!container) return rows;
    // Template names that already have a row. A name is noted for non-stacking objects too, but
    // only a template whose stacks flag is set looks it up, so two equal non-stacking objects get
    // two rows.
    std::vector<runtime::NullableText> seen;
    for (const auto& o : container->contents) {
        if (!o) continue;
        const runtime::NullableText name = o->templateName();
        if (o->index && o->index->stacks && std::find(seen.begin(), seen.end(), name) != seen.end()) {
            for (auto& row : *rows) {
                // Relies on the row layout of objectAsList: entry 0 is the template name and entry
                // 3 the count, which starts at 1. Three stacking potions thus make one row whose
                // count goes 1, 2, 3. A change to that layout must be followed here and at entry
                // 5, the actions, which is overwritten with "take".
                auto& entries = *row.list();
                if (entries[0].toNullableText() == name) entries[3] = runtime::Dynamic(entries[3].toInt() + 1);
            }
            continue;
        }
        // The row is built from the first object of a stack, so its statistics and display name
        // are that object's; later ones only raise the count.
        seen.push_back(name);
        auto row = o->objectAsList();
        (*row)[5] = runtime::Dynamic(std::string("take"));
        rows->push_back(runtime::Dynamic(row));
    }
    return rows;
}

// Sends both messages without asking what is open, so it can be called from any handler, whichever
// of the two is showing.
void YObjectAction::closeInventory() {
    Script::sayToScene(HUD, "_customEvent_CloseCard", nullptr);
    Script::sayToScene(HUD, "_customEvent_CloseInventory", nullptr);
}

void YObjectAction::consumeObject(const ObjectPtr& object) {
    Player::removeInventory(object);
}

std::string YObjectAction::disarm(const ObjectPtr& object, const std::string& action) {
    if (!object || !object->isType("weapon")) {
        undefinedHandler("OA11", action, object);
        return "FAIL";
    }
    // The prompt appears only if something was really unequipped, while the fists are equipped in
    // either case, so the player is never left without a weapon entry.
    if (Player::unequipObject(object) >= 1) promptAbout(object, " disarms ");
    Player::equip("Fists");
    return "OK";
}

std::string YObjectAction::drink(const ObjectPtr& object, const std::string& action) {
    // Handled apart from the other potions: it does not check its statistics first, so a missing
    // one is reported as OB82 and counts as 0.
    if (object && object->isType("boostpotion")) {
        Player::strengthBoost(numberOf(object, "MV Regen Rate Boost"), integerOf(object, "MV Regen Rate Time"),
                              numberOf(object, "Strength Z Boost"));
        return "OK";
    }
    // Healing and regeneration potions share one path from here on; heal picks the error code, the
    // points restored and the wording. Past the check below exactly one of the two flags is true.
    const bool heal = object && object->isType("healpotion");
    const bool regen = object && object->isType("regenpotion");
    if (!heal && !regen) {
        undefinedHandler("OA05", action, object);
        return "FAIL";
    }
    const char* handler = heal ? "heals" : "regen";
    if (!object->hasStatistic("Restores Raw")) {
        BrenicIsometric::brenicError(heal ? "OA02" : "OA13", requiresStatistic(handler, "Restores Raw"));
        return "FAIL";
    }
    if (!object->hasStatistic("Restores Percent")) {
        BrenicIsometric::brenicError(heal ? "OA03" : "OA14", requiresStatistic(handler, "Restores Percent"));
        return "FAIL";
    }
    const auto cd = Player::charData;
    if (!Player::yactor || !cd) {
        BrenicIsometric::brenicError(heal ? "OA04" : "OA15",
                                     std::string("\"") + handler + "\" object action handler requires Player.yactor");
        return "FAIL";
    }
    // Both parts add up before truncation: 25 percent of 80 maximum points plus 5 raw restores 25,
    // while 10 percent of 45 plus 0 is 4.5 and restores 4.
    const double raw = numberOf(object, "Restores Raw");
    const double percent = numberOf(object, "Restores Percent");
    const char* gainName = heal ? "HP Gain" : "MV Gain";
    // Taken before anything is restored, for the comparison that chooses the prompt at the end.
    const std::int32_t before = heal ? cd->hp : cd->en;
    if (heal)
        cd->increase_hp(runtime::truncateToInt(percent / 100 * cd->max_hp + raw));
    else
        cd->increase_mv(runtime::truncateToInt(raw + percent / 100 * cd->max_en));
    // Optional, unlike the two restoring statistics. It is applied after restoring, so the
    // percentage above counts from the old maximum. Gains below 1 are ignored, so a potion cannot
    // lower a maximum.
    if (object->hasStatistic(gainName)) {
        const std::int32_t gain = integerOf(object, gainName);
        if (gain >= 1 && heal) cd->increase_max_hp(gain);
        if (gain >= 1 && !heal) cd->increase_max_mv(gain);
    }
    const std::int32_t after = heal ? cd->hp : cd->en;
    prompt(after <= before ? " doesn't feel any different." : heal ? " feels warm inside." : " feels stronger.");
    return "OK";
}

std::string YObjectAction::equip(const ObjectPtr& object, const std::string& action) {
    const auto cd = Player::charData;
    const bool armor = object && object->isType("armor");
    const bool shield = object && object->isType("shield");
    // Weapons are settled first: they need neither the load check nor the character data.
    if (object && object->isType("weapon")) {
        if (Player::equipObject(object, true) >= 1) promptAbout(object, " equips ");
        return "OK";
    }
    if (!armor && !shield) {
        undefinedHandler("OA01", action, object);
        return "FAIL";
    }
    if (!cd) return "FAIL";  // no player yet
    // Checked before the worn piece comes off, so a refusal leaves the player's equipment as it
    // was. The result is still "OK", since fits has told the player why.
    if (!fits(object, *cd)) return "OK";
    if (armor) {
        // One piece per wear slot: the old one is removed through the same handler the card uses,
        // with its own prompt. The action name passed along serves only the OA12 report.
        if (auto worn = cd->wearing_on_slot(object->getStatisticValue("Wear Slot"))) remove(worn, "");
        if (Player::equipObject(object, false) >= 1) promptAbout(object, " equips ");
        // Movement points and armour class are recomputed only once the new piece is on; earlier
        // they would reflect the slot still empty.
        cd->reset_mv();
        cd->reset_ac();
        return "OK";
    }
    // The copy keeps the old shield alive while remove clears Player::shield. For the same reason
    // the new shield is assigned only after this call, or remove would wipe it.
    if (auto old = Player::shield) remove(old, "");
    if (Player::equipObject(object, true) >= 1) promptAbout(object, " equips ");
    Player::shield = object;
    cd->reset_mv();
    return "OK";
}

std::string YObjectAction::remove(const ObjectPtr& object, const std::string& action) {
    const auto cd = Player::charData;
    const bool armor = object && object->isType("armor");
    const bool shield = object && object->isType("shield");
    if (!armor && !shield) {
        undefinedHandler("OA12", action, object);
        return "FAIL";
    }
    if (!cd) return "FAIL";  // no player yet
    if (Player::unequipObject(object) >= 1) promptAbout(object, " removes ");
    if (shield) Player::shield = nullptr;
    cd->reset_mv();
    // Armour class is reset for armour only, just as equip does; both kinds reset the movement
    // points, as both are subject to the load check.
    if (armor) cd->reset_ac();
    return "OK";
}

std::string YObjectAction::read(const ObjectPtr& object) {
    const auto cd = Player::charData;
    if (!object || !cd) return "FAIL";  // nothing to read, or no player yet
    const std::string quotedName = "\"" + object->templateName().value_or("null") + "\".";
    // The statistics are tried in a fixed order, "ExpBonus", "Skill", "MvGain", and the first one
    // present decides; the others are then ignored. An experience bonus has no price.
    if (object->hasStatistic("ExpBonus")) {
        Player::gainExperience(integerOf(object, "ExpBonus"));
        consumeObject(object);
        return "OK";
    }
    // Literature without an "Exp" statistic is free. Testing for it first avoids the OB82 report
    // that reading a missing statistic makes.
    const auto cost = [&] { return object->hasStatistic("Exp") ? integerOf(object, "Exp") : 0; };
    if (object->hasStatistic("Skill")) {
        const std::string skill = object->getStatisticValue("Skill").toText();
        // The configuration is checked completely before the player's experience is, so faulty
        // literature is reported even to a player who could not afford it, and nothing has changed
        // when "FAIL" is returned.
        if (!object->hasStatistic("SkillLevel")) {
            BrenicIsometric::brenicError("OA09", "read: No SkillLevel in literature configuration for " + quotedName);
            return "FAIL";
        }
        const std::int32_t level = integerOf(object, "SkillLevel");
        const std::int32_t price = cost();
        const std::string prereq =
            object->hasStatistic("PrereqSkill") ? object->getStatisticValue("PrereqSkill").toText() : "none";
        // Stays 0 when the prerequisite is "none", a word reserved for having no prerequisite; the
        // skill test below is skipped then.
        std::int32_t required = 0;
        if (prereq != "none") {
            if (!object->hasStatistic("PrereqSkillLevel")) {
                BrenicIsometric::brenicError("OA10",
                                             "read: No PrereqSkillLevel in literature configuration for " + quotedName);
                return "FAIL";
            }
            required = integerOf(object, "PrereqSkillLevel");
        }
        // Experience equal to the price is enough: 100 points buy a skill priced 100. The refusals
        // here and below keep the literature, so it can be read again later.
        if (cd->experience < price) {
            show("lowexp");
            return "OK";
        }
        if (prereq != "none" && cd->skillLevel(prereq) < required) {
            show("noprereq", arguments({prereq, std::to_string(required)}));
            return "OK";
        }
        cd->setSkill(skill, level, true);
        show("learn", arguments({skill}));
        Player::loseExperience(price);
        consumeObject(object);
        return "OK";
    }
    if (object->hasStatistic("MvGain")) {
        const std::int32_t price = cost();
        const std::int32_t gain = integerOf(object, "MvGain");
        if (cd->experience < price) {
            show("lowexp");
            return "OK";
        }
        // Added as doubles so that the sum cannot overflow 32 bits before it is truncated;
        // reset_mv has to follow, since it works from the changed maximum.
        cd->max_en = runtime::truncateToInt(double(cd->max_en) + double(gain));
        cd->reset_mv();
        Player::loseExperience(price);
        consumeObject(object);
        return "OK";
    }
    BrenicIsometric::brenicError("OA07", "read: Unhandled literature configuration for " + quotedName);
    return "OK";
}

std::string YObjectAction::use(const ObjectPtr& object, const std::string& action) {
    if (!object || !object->isType("fuel")) {
        undefinedHandler("OA08", action, object);
        return "FAIL";
    }
    // "Fuel For" names the lamp this fuel belongs to, and only a lamp in the inventory is
    // considered.
    const auto lamp = Player::getObjectFromInventory(object->getStatisticValue("Fuel For").toText());
    if (!lamp) {
        show("nolamp");
        return "OK";
    }
    const std::int32_t lampFuel = integerOf(lamp, "Fuel");
    const std::int32_t capacity = integerOf(lamp, "Max Fuel");
    // Tested before the can, so a full lamp is what the player hears of even when the can is empty
    // too.
    if (lampFuel >= capacity) {
        show("lampfull");
        return "OK";
    }
    const std::int32_t canFuel = integerOf(object, "Fuel");
    if (canFuel < 1) {
        show("emptycan");
        return "OK";
    }
    // Pours what the can holds or what the lamp has room for, whichever is less: a lamp at 70 of
    // 100 and a can of 50 pour 30, leaving 100 and 20. The room is computed in 64 bits so that
    // extreme values cannot overflow.
    const std::int64_t poured = std::min<std::int64_t>(canFuel, std::int64_t(capacity) - lampFuel);
    lamp->setStatistic("Fuel", runtime::Dynamic(std::int32_t(lampFuel + poured)));
    // The can is not consumed, even when this leaves 0 in it; its next use then ends at
    // "emptycan".
    object->setStatistic("Fuel", runtime::Dynamic(std::int32_t(canFuel - poured)));
    show("lampfill");
    // In the dark the refilled lamp is lit at once.
    const auto ya = Player::yactor;
    // The sector is null without a player actor, so the test on sector below also covers the use
    // of ya inside the block.
    const auto sector = ya ? ya->sector.lock() : nullptr;
    if (sector && sector->myLights.empty() && sector->baseAmbient < 0.01) {
        Player::turn_first_light_on();
        ya->updateLight();
    }
    return "OK";
}

// The true given to takeAllFrom and takeFrom repeats the header's default for add, so the two
// places have to change together.
RUNTIME_CLASS_TABLE(YObjectAction, "game.actors.YObjectAction")
    RUNTIME_STATIC_METHOD(objectAction)
    RUNTIME_STATIC_METHOD(takeAllFrom, true)
    RUNTIME_STATIC_METHOD(takeFrom, true)
    RUNTIME_STATIC_METHOD(getContentsDisplayList)
    RUNTIME_STATIC_METHOD(closeInventory)
    RUNTIME_STATIC_METHOD(consumeObject)
    RUNTIME_STATIC_METHOD(disarm)
    RUNTIME_STATIC_METHOD(drink)
    RUNTIME_STATIC_METHOD(equip)
    RUNTIME_STATIC_METHOD(remove)
    RUNTIME_STATIC_METHOD(use)
    RUNTIME_STATIC_METHOD(read)
RUNTIME_CLASS_TABLE_END(YObjectAction)

}  // namespace game::actors
