// The object cards' actions on a player in play (its game actor standing in
// the keep's hall, its character data fresh): what each action makes of the
// player's points, experience, skills, gold, inventory and light; a chest
// filled by its special gives its contents once; and a refused action
// leaves the player as it was.

#include "ActorsTestSupport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ObjectBuilders.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectAction.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapSpecial.h"
#include "game/player/CharacterData.h"
#include "game/player/Consts.h"
#include "game/iso/IsometricUtils.h"
#include "game/player/Game.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/ui/YPrompt.h"

namespace {

using game::actors::YObject;
using game::actors::YObjectAction;
using game::player::Player;
using game::ui::PromptMessage;
using game::ui::YPrompt;
using object_builders::kind;
using object_builders::Statistics;
using object_builders::thing;
using object_builders::value;
using Names = std::vector<std::string>;

/// What the actions change of the player.
struct Sheet {
    // The order matters, since the rows fill a sheet by position: {5, 40} means 5 of 40 hit points
    // with the rest at these defaults, and {} is a player with full points and nothing else.
    int hp = 20, maxHp = 20, en = 20, maxEn = 20, exp = 0, armor = 0, gold = 0, jump = 0;
    // Compares all the fields, so a row also fails when an action changes something it should have
    // left alone.
    bool operator==(const Sheet&) const = default;
};

// Lets the test library print a readable sheet when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Sheet& s) {
    return out << "hp " << s.hp << "/" << s.maxHp << " en " << s.en << "/" << s.maxEn << " exp " << s.exp
               << " armor " << s.armor << " gold " << s.gold << " jump " << s.jump;
}

/// An object carried: its template name and kind, its statistics, whether it
/// is worn, whether it is the shield in use.
struct Carried {
    const char* name;
    const char* kind;
    Statistics statistics;
    // Set directly on the object, without the "equip" action, so a row can start from a state
    // whose energy and armour points were never adjusted for it.
    bool equipped = false;
    bool shield = false;
};

// Gives each test a player in the hall and the message texts the actions look up. setUpPlayer()
// turns a row into player state, and sheet(), inventory() and prompts() read the result back in a
// form the rows can state.
class YObjectActionPlayerTest : public actors_test::KeepStage {
protected:
    void SetUp() override {
        KeepStage::SetUp();
        hero = actorType("hero");
        hero->player = true;
        auto g = game::player::Game::create(std::string("test"));
        // %0 and %1 stand for values filled in when the message is shown: "tooweak" becomes "Room
        // 10, load 11." for a load of 11 where 10 fits.
        const std::map<std::string, std::string> texts{
            {"tooweak", "Room %0, load %1."}, {"lowexp", "Too little experience."}, {"noprereq", "Needs %0 %1."},
            {"learn", "Learnt %0."},          {"nolamp", "No lamp."},               {"lampfull", "The lamp is full."},
            {"lampfill", "The lamp is filled."}, {"emptycan", "The can is empty."}};
        for (const auto& [name, text] : texts) g->messages[name] = PromptMessage::create(name, text, 0, "prompt");
        game::facade::BrenicIsometric::game = g;
        // Comes last because it places an actor of the hero type made above.
        placePlayer();
    }
    void TearDown() override {
        // The game is held by a static, so it is let go here before the stage itself is taken
        // down.
        game::facade::BrenicIsometric::game = nullptr;
        KeepStage::TearDown();
    }

    /// A fresh player with its game actor in the hall and an empty
    /// inventory.
    void placePlayer() {
        // Table tests call this once a row, so the actor of the row before is removed before a new
        // one is placed at the same point.
        if (Player::yactor) Player::yactor->killMe();
        Player::initialize();
        Player::gold = 0;
        Player::yactor = place(hero, 16, 80, 0);
        // A failed assertion here ends this method but not its caller, which carries on with no
        // actor.
        ASSERT_NE(Player::yactor, nullptr);
        Player::yactor->isPlayer = true;
        Player::makeStates(Player::yactor);
        // Clears what the setup may have said, so prompts() later returns just the words of the
        // action under test.
        YPrompt::clear_prompt();
    }
    /// The player of the sheet carrying the objects, the first returned.
    std::shared_ptr<YObject> setUpPlayer(const Sheet& s, const std::vector<Carried>& carried) {
        placePlayer();
        auto& c = *Player::charData;
        c.hp = s.hp;
        c.max_hp = s.maxHp;
        c.en = s.en;
        c.max_en = s.maxEn;
        c.experience = s.exp;
        c.armor = s.armor;
        // A level of 0 leaves the skill unset rather than setting it to 0; sheet() reads both as
        // 0.
        if (s.jump) c.setSkill("Jump", s.jump);
        Player::gold = s.gold;
        std::shared_ptr<YObject> first;
        for (const auto& k : carried) {
            auto o = thing(kind(k.name, k.kind), k.statistics);
            Player::addInventory(o);
            o->equipped = k.equipped;
            if (k.shield) Player::shield = o;
            if (!first) first = o;
        }
        // Taken after the loop, when the objects are in the inventory and their worn flags are
        // set, so that the load matches what the row describes.
        Player::charData->worn = Player::charData->encumbrance();
        return first;
    }
    static Sheet sheet() {
        const auto& c = *Player::charData;
        return {c.hp, c.max_hp, c.en, c.max_en, c.experience, c.armor, Player::gold, c.skillLevel("Jump")};
    }
    /// The inventory's template names, a worn object's marked "*", the
    /// shield in use "+".
    static Names inventory() {
        Names out;
        for (const auto& o : Player::inventory)
            out.push_back(o->templateName().value_or("null") + (o->equipped ? "*" : "") +
                          (o == Player::shield ? "+" : ""));
        return out;
    }
    // Reading empties the list, so a second call returns nothing new; a test that needs the texts
    // twice must keep the result.
    static Names prompts() {
        Names out;
        for (const auto& d : *YPrompt::get_prompt())
            if (auto p = d.objectAs<YPrompt>()) out.push_back(p->text);
        YPrompt::clear_prompt();
        return out;
    }

    std::shared_ptr<game::actors::YActorType> hero;
};

TEST_F(YObjectActionPlayerTest, EachActionChangesThePlayerAsItsRulesSay) {
    // Hides the fixture's hero, the actor type, within this test: here it is the name that begins
    // the player's messages.
    const std::string hero = game::player::Consts::CHAR_NAME;
    const Statistics heal{{"Restores Raw", 10}, {"Restores Percent", 25}};
    // 5 and 50 % of a maximum of 20 make 15, so energy 2 becomes 17. With 6 worn the ceiling is 20
    // - 6 = 14, and the same potion stops there.
    const Statistics regen{{"Restores Raw", 5}, {"Restores Percent", 50}};
    const struct Row {
        const char* name;
        Sheet before;
        std::vector<Carried> carried;  // the first is acted on
        const char* action;
        // Energy moves one way with armour: putting on a load of 4 caps it at 20 - 4 = 16, and
        // taking the piece off leaves it at 16. With Plate 4 and Helm 1 worn the cap is 15 and the
        // armour 3 + 2 = 5.
        Sheet after;
        // What is left afterwards. A drunk potion and a book that was read are gone, while a book
        // the player could not use stays. A skill book below the known level is used up and paid
        // for, yet the level stays at 3.
        Names inventory;
        // The prompts in the order they were given; a skill book names the skill first and then
        // the experience left, 10 - 5 = 5.
        Names said;
    } rows[] = {
        // Potions: 25 % of 40 and 10 more hit points; a full player feels
        // nothing unless the maximum rises.
        {"a heal potion", {5, 40}, {{"Potion", "healpotion", heal}}, "drink", {25, 40}, {}, {}},
        {"a heal potion at full health", {40, 40}, {{"Potion", "healpotion", heal}}, "drink", {40, 40}, {}, {}},
        {"a heal potion that raises the maximum", {40, 40},
         {{"Potion", "healpotion", {{"Restores Raw", 10}, {"Restores Percent", 25}, {"HP Gain", 5}}}}, "drink",
         {45, 45}, {}, {}},
        {"a regen potion", {20, 20, 2, 20}, {{"Tonic", "regenpotion", regen}}, "drink", {20, 20, 17, 20}, {}, {}},
        {"a regen potion that raises the maximum", {20, 20, 20, 20},
         {{"Tonic", "regenpotion", {{"Restores Raw", 5}, {"Restores Percent", 50}, {"MV Gain", 3}}}}, "drink",
         {20, 20, 23, 23}, {}, {}},
        {"a regen potion against a worn load", {20, 20, 2, 20},
         {{"Tonic", "regenpotion", regen}, {"Mail", "armor", {{"Encumbrance", 6}}, true}}, "drink",
         {20, 20, 14, 20}, {"Mail*"}, {}},
        // Equipping: a weapon takes the others' place; armour must fit in
        // half the energy beside what is worn, takes off the piece of its
        // slot, caps the energy by the new load and sets the armour.
        {"a weapon", {}, {{"Sword", "weapon", {}}, {"Axe", "weapon", {}, true}}, "equip", {}, {"Sword*", "Axe"}, {}},
        {"armour that fits", {},
         {{"Plate", "armor", {{"Encumbrance", 4}, {"Wear Slot", "body"}, {"AC", 3}}}}, "equip",
         {20, 20, 16, 20, 0, 3}, {"Plate*"}, {}},
        {"armour too heavy", {},
         {{"Plate", "armor", {{"Encumbrance", 11}, {"Wear Slot", "body"}, {"AC", 3}}}}, "equip", {}, {"Plate"},
         {"Room 10, load 11."}},
        {"armour that must fit beside the piece it replaces", {},
         {{"Plate", "armor", {{"Encumbrance", 6}, {"Wear Slot", "body"}, {"AC", 3}}},
          {"Mail", "armor", {{"Encumbrance", 5}, {"Wear Slot", "body"}, {"AC", 1}}, true}},
         "equip", {}, {"Plate", "Mail*"}, {"Room 5, load 6."}},
        {"armour in place of the piece of its slot", {20, 20, 20, 20, 0, 1},
         {{"Plate", "armor", {{"Encumbrance", 4}, {"Wear Slot", "body"}, {"AC", 3}}},
          {"Mail", "armor", {{"Encumbrance", 2}, {"Wear Slot", "body"}, {"AC", 1}}, true},
          {"Helm", "armor", {{"Encumbrance", 1}, {"Wear Slot", "head"}, {"AC", 2}}, true}},
         "equip", {20, 20, 15, 20, 0, 5}, {"Plate*", "Mail", "Helm*"}, {}},
        {"a shield in place of the one in use", {},
         {{"Tower", "shield", {{"Encumbrance", 3}}}, {"Buckler", "shield", {{"Encumbrance", 1}}, true, true}},
         "equip", {20, 20, 17, 20}, {"Tower*+", "Buckler"}, {}},
        // Taking off: armour and its armour points, a shield, a weapon for
        // the fists.
        {"armour taken off", {20, 20, 16, 20, 0, 3},
         {{"Plate", "armor", {{"Encumbrance", 4}, {"Wear Slot", "body"}, {"AC", 3}}, true}}, "remove",
         {20, 20, 16, 20, 0, 0}, {"Plate"}, {}},
        {"a shield taken off", {}, {{"Buckler", "shield", {{"Encumbrance", 1}}, true, true}}, "remove", {},
         {"Buckler"}, {}},
        {"a weapon laid down for the fists", {}, {{"Sword", "weapon", {}, true}, {"Fists", "weapon", {}}},
         "disarm", {}, {"Sword", "Fists*"}, {}},
        // Reading: experience, a skill for its price, energy.
        {"a book of experience", {}, {{"Tome", "book", {{"ExpBonus", 15}}}}, "read", {20, 20, 20, 20, 15}, {},
         {hero + " has 15 experience."}},
        {"a skill book", {20, 20, 20, 20, 10},
         {{"Manual", "book", {{"Skill", "Jump"}, {"SkillLevel", 2}, {"Exp", 5}}}}, "read",
         {20, 20, 20, 20, 5, 0, 0, 2}, {}, {"Learnt Jump.", hero + " has 5 experience."}},
        {"a skill book beyond the experience", {20, 20, 20, 20, 3},
         {{"Manual", "book", {{"Skill", "Jump"}, {"SkillLevel", 2}, {"Exp", 5}}}}, "read", {20, 20, 20, 20, 3},
         {"Manual"}, {"Too little experience."}},
        {"a skill book without its prerequisite", {20, 20, 20, 20, 10},
         {{"Manual", "book",
           {{"Skill", "Leap"}, {"SkillLevel", 1}, {"PrereqSkill", "Jump"}, {"PrereqSkillLevel", 1}}}},
         "read", {20, 20, 20, 20, 10}, {"Manual"}, {"Needs Jump 1."}},
        {"a skill book below the level known", {20, 20, 20, 20, 10, 0, 0, 3},
         {{"Manual", "book", {{"Skill", "Jump"}, {"SkillLevel", 2}, {"Exp", 5}, {"PrereqSkill", "none"}}}}, "read",
         {20, 20, 20, 20, 5, 0, 0, 3}, {}, {"Learnt Jump.", hero + " has 5 experience."}},
        {"a book of energy", {20, 20, 20, 20, 5}, {{"Scroll", "book", {{"MvGain", 4}, {"Exp", 2}}}}, "read",
         {20, 20, 20, 24, 3}, {}, {hero + " has 3 experience."}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto o = setUpPlayer(r.before, r.carried);
        // Errors of the setup are dropped here, so that the codes checked below come from the
        // action.
        clearErrors();
        // "OK" also for armour too heavy or a book out of reach: the rules of the game turn those
        // down with a prompt, not with an error code.
        EXPECT_EQ(YObjectAction::objectAction(o, r.action), "OK");
        EXPECT_EQ(sheet(), r.after);
        EXPECT_EQ(inventory(), r.inventory);
        EXPECT_EQ(prompts(), r.said);
        EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    }
}

TEST_F(YObjectActionPlayerTest, ABoostPotionMakesThePlayerStrongerForAWhile) {
    const Statistics boost{{"MV Regen Rate Boost", 2}, {"MV Regen Rate Time", 3}, {"Strength Z Boost", 1.5}};
    const auto o = setUpPlayer({}, {{"Elixir", "boostpotion", boost}});
    EXPECT_EQ(YObjectAction::objectAction(o, "drink"), "OK");
    EXPECT_EQ(Player::boost_multiplier, 2);
    // The statistic gives a time of 3 and the player counts 300 ticks, 100 for each unit.
    EXPECT_EQ(Player::boost_ticks, 300);
    EXPECT_EQ(Player::strength_modifier, 1.5);
    EXPECT_TRUE(Player::inventory.empty());
    EXPECT_EQ(prompts(), Names{"You feel strong!"});
    EXPECT_TRUE(codes().empty());
}

TEST_F(YObjectActionPlayerTest, AFuelCanFillsItsLampAndLightsItInTheDark) {
    const struct {
        const char* name;
        // The amount poured is the smaller of what the can holds and what the lamp lacks: 30
        // against 100 - 80 = 20 pours 20 and leaves 10, while a can of 5 is emptied and brings the
        // lamp to 85.
        int canFuel, lampFuel;
        bool lamp, dark;
        int canAfter, lampAfter;
        bool lit;
        Names said;
    } rows[] = {
        {"20 of 30 poured into a lamp at 80 of 100", 30, 80, true, false, 10, 100, false, {"The lamp is filled."}},
        {"all of a can of 5", 5, 80, true, false, 0, 85, false, {"The lamp is filled."}},
        {"a full lamp", 30, 100, true, false, 30, 100, false, {"The lamp is full."}},
        {"an empty can", 0, 80, true, false, 0, 80, false, {"The can is empty."}},
        {"no lamp carried", 30, 80, false, false, 30, 80, false, {"No lamp."}},
        {"in a dark sector the lamp is lit", 30, 80, true, true, 10, 100, true, {"The lamp is filled."}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The can names the object it fills by template name. Without a lamp the player carries a
        // Candle with the same fuel figures, so the name alone makes the difference.
        std::vector<Carried> carried{{"Oil", "fuel", {{"Fuel For", "Lamp"}, {"Fuel", r.canFuel}}}};
        carried.push_back({r.lamp ? "Lamp" : "Candle", "light", {{"Fuel", r.lampFuel}, {"Max Fuel", 100}}});
        const auto can = setUpPlayer({}, carried);
        // The lamp was added after the can, so it is the last in the inventory.
        const auto lamp = Player::inventory.back();
        const auto hall = Player::yactor->sector.lock();
        ASSERT_NE(hall, nullptr);
        // Dark: no light of the sector's own and almost no ambient light.
        const auto lights = hall->myLights;
        if (r.dark) hall->myLights.clear();
        // Set in both cases, because the sector is the stage's own and would otherwise keep the
        // value of the row before.
        hall->baseAmbient = r.dark ? 0 : 0.2;
        // The answer is "OK" even when nothing is poured; the prompt and the unchanged fuel tell a
        // full lamp or an empty can apart.
        EXPECT_EQ(YObjectAction::objectAction(can, "use"), "OK");
        EXPECT_EQ(value(*can, "Fuel").toInt(), r.canAfter);
        EXPECT_EQ(value(*lamp, "Fuel").toInt(), r.lampAfter);
        EXPECT_EQ(Player::lightObject == lamp, r.lit);
        EXPECT_EQ(Player::inventory.size(), 2u);  // the can stays, also when empty
        EXPECT_EQ(prompts(), r.said);
        EXPECT_TRUE(codes().empty());
        // The dark row leaves a lit lamp behind, so it is put out, and the hall gets its own
        // lights back before the next row.
        Player::put_light_out();
        hall->myLights = lights;
    }
}

// The lamp's card lights the lamp (it becomes the player's light and the
// lamp in use) or puts it out; the action is no action of any other object.
TEST_F(YObjectActionPlayerTest, TheLampsCardLightsItAndPutsItOut) {
    using com::corvex::behavior::Script;
    const auto lamp = setUpPlayer({}, {{"Lamp", "light", {{"Fuel", 50}, {"Max Fuel", 100}}}});
    ASSERT_NE(Player::yactor, nullptr);
    EXPECT_EQ(YObjectAction::objectAction(lamp, "light"), "OK");
    EXPECT_EQ(Player::lightObject, lamp);
    EXPECT_NE(Player::yactor->light, nullptr);
    // The script attribute follows the lamp in use by its template name and goes back to empty
    // text when the lamp is put out.
    EXPECT_EQ(Script::getGameAttribute("Current Lamp").toText(), "Lamp");
    EXPECT_EQ(YObjectAction::objectAction(lamp, "putout"), "OK");
    EXPECT_EQ(Player::lightObject, nullptr);
    EXPECT_EQ(Player::yactor->light, nullptr);
    EXPECT_EQ(Script::getGameAttribute("Current Lamp").toText(), "");
    // Out already: nothing more happens.
    EXPECT_EQ(YObjectAction::objectAction(lamp, "putout"), "OK");
    EXPECT_EQ(Player::yactor->light, nullptr);
    // Checked before the bread below, whose "light" is meant to fail.
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

    const auto bread = setUpPlayer({}, {{"Bread", "food", {}}});
    // The action depends on the kind of object: food answers "FAIL" and no light is set.
    EXPECT_EQ(YObjectAction::objectAction(bread, "light"), "FAIL");
    EXPECT_EQ(Player::lightObject, nullptr);
}

TEST_F(YObjectActionPlayerTest, AChestFilledByItsSpecialGivesItsContentsOnce) {
    for (const auto& [name, type] : {std::pair{"Key", "key"}, {"Rope", "tool"}, {"Coin", "gold"}}) {
        auto t = kind(name, type);
        // The type is a plain character pointer here, so it is made a string to compare the text
        // and not the address.
        if (std::string(type) == "gold") t->gold = 5;
        // Registered as templates so that the special can find the objects its parameter names.
        game::resources::ResourceHandler::objects.push_back(t);
    }
    auto chest = thing(kind("Chest", "chest"));
    chest->putInMapRCL(map, 1, 0, 0);
    // Placed at the same 1, 0, 0 as the chest, whose contents it is to fill.
    auto special = game::map::MapSpecial::create(map, std::string("chest"), 1, 0, 0);
    special->spriteSpecial = true;
    *special->parameters = {std::string("Key,Coin,Rope,Coin")};
    setUpPlayer({}, {{"Sword", "weapon", {}, true}});
    special->use();
    // Coin is named twice and counts twice, so four objects and not three.
    ASSERT_EQ(chest->contents.size(), 4u);

    EXPECT_EQ(YObjectAction::objectAction(chest, "open"), "OK");
    game::facade::BrenicEngine::takeAllFrom(chest, true);
    EXPECT_EQ(inventory(), (Names{"Sword*", "Key", "Rope"}));  // gold goes to the purse
    // Two coins of 5 each. The purse grows coin by coin, which is why the prompts checked below
    // report 5 gold and then 10.
    EXPECT_EQ(Player::gold, 10);
    EXPECT_TRUE(chest->contents.empty());
    // Used once: the special gives nothing again, nor does the empty chest.
    special->use();
    game::facade::BrenicEngine::takeAllFrom(chest, true);
    EXPECT_EQ(inventory(), (Names{"Sword*", "Key", "Rope"}));
    EXPECT_EQ(Player::gold, 10);
    EXPECT_EQ(prompts(), (Names{game::player::Consts::CHAR_NAME + " has 5 gold.",
                                game::player::Consts::CHAR_NAME + " has 10 gold."}));
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

    // Taking one object takes every object of its template, gold into the
    // purse, though the object named is the container's own entry, which
    // the take removes.
    game::map::MapSpecial::useAll();
    // The chest was empty and use() had stopped giving, but useAll() fills it again with the same
    // four objects.
    ASSERT_EQ(chest->contents.size(), 4u);
    // Entry 1 is a Coin. Both coins go with it, 10 + 2 * 5 = 20 gold, which leaves Key and Rope,
    // so the Key is still entry 0 for the next take.
    EXPECT_EQ(YObjectAction::objectAction(chest->contents[1], "take"), "OK");
    EXPECT_EQ(Player::gold, 20);
    EXPECT_EQ(YObjectAction::objectAction(chest->contents[0], "take"), "OK");
    EXPECT_EQ(inventory(), (Names{"Sword*", "Key", "Rope", "Key"}));
    // The Rope is left: taking the Key reaches objects of the same template, not the whole chest.
    EXPECT_EQ(chest->contents.size(), 1u);
}

TEST_F(YObjectActionPlayerTest, ARefusedActionLeavesThePlayerAsItWas) {
    // None of these values is a default of the sheet, so a field that was reset instead of left
    // alone would show.
    const Sheet before{12, 30, 9, 24, 7, 2, 4, 1};
    const struct {
        const char* action;
        Carried object;
        // The refusals differ by what is lacking: a book with a skill but no level gives OA09, one
        // with a prerequisite but no level for it OA10, and one with none of the known statistics
        // OA07.
        Names codes;
    } rows[] = {
        {"eat", {"Bread", "food", {}}, {"OA00"}},
        {"equip", {"Bread", "food", {}}, {"OA01"}},
        {"use", {"Bread", "food", {}}, {"OA08"}},
        {"disarm", {"Mail", "armor", {}}, {"OA11"}},
        {"remove", {"Axe", "weapon", {}}, {"OA12"}},
        {"read", {"Manual", "book", {{"Skill", "Jump"}}}, {"OA09"}},
        {"read", {"Manual", "book", {{"Skill", "Jump"}, {"SkillLevel", 2}, {"PrereqSkill", "Run"}}}, {"OA10"}},
        {"read", {"Note", "book", {{"Words", 3}}}, {"OA07"}},
        {"drink", {"Potion", "healpotion", {{"Restores Percent", 25}}}, {"OA02"}},
        {"drink", {"Tonic", "regenpotion", {{"Restores Raw", 5}}}, {"OA14"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.action + std::string(" ") + r.object.name);
        // The object acted on comes first, beside a worn weapon and a shield in use, so a refused
        // action that touched the equipment would change the marks.
        const auto o =
            setUpPlayer(before, {r.object, {"Sword", "weapon", {}, true}, {"Buckler", "shield", {}, true, true}});
        clearErrors();
        YObjectAction::objectAction(o, r.action);
        EXPECT_EQ(codes(), r.codes);
        EXPECT_EQ(sheet(), before);
        // A drink is swallowed whatever it did; nothing else leaves.
        const Names carried{r.object.name, "Sword*", "Buckler*+"};
        EXPECT_EQ(inventory(), std::string(r.action) == "drink" ? Names(carried.begin() + 1, carried.end()) : carried);
        // These refusals are reported as error codes and say nothing to the player, unlike the
        // ones the game's rules make.
        EXPECT_TRUE(prompts().empty());
    }
}

// The strike uses the weapon the inventory's "equip" made the wielded one:
// its mean hits a rat next to the player (every spread 0), and the next
// weapon equipped takes its place.
TEST_F(YObjectActionPlayerTest, TheStrikeDealsTheDamageOfTheWeaponEquipped) {
    // Replaces the random numbers with a constant, so that together with spreads of 0 a strike
    // deals exactly its mean.
    game::iso::IsometricUtils::uniformSource = [] { return 0.75; };
    namedEngineType(3);
    actorType("rat");
    const auto index = game::player::MobileIndexData::create(std::string("rat"), std::string("T3"));
    ASSERT_NE(index, nullptr);
    // Ties the mobile to the actor type "rat" made above, before a mobile is created from this
    // index.
    index->yatname = std::string("rat");
    const Statistics blade{{"Strike Mean", 6}, {"Strike Critical Std", 0}, {"Strike Miss Std", 0}, {"Reach", 2}};
    const Statistics haft{{"Strike Mean", 3}, {"Strike Critical Std", 0}, {"Strike Miss Std", 0}, {"Reach", 2}};
    const auto sword = setUpPlayer({}, {{"Sword", "weapon", blade}, {"Axe", "weapon", haft}});
    // Objects are kept in the order they were added, so the axe is entry 1.
    const auto axe = Player::inventory[1];
    const auto rat = game::player::Mobile::create(index);
    rat->putInMap(map, 2, 1, 0);
    rat->enable();
    // The actor is needed from here on, both to turn the player towards the rat and to be hit.
    ASSERT_NE(rat->yactor, nullptr);
    rat->charData->hp = 20;
    // The player turned to face the rat.
    for (int d = 1; d <= 9 && !Player::yactor->is_facing_h(rat->yactor); ++d) Player::yactor->direction = d;
    ASSERT_TRUE(Player::yactor->is_facing_h(rat->yactor));

    EXPECT_EQ(YObjectAction::objectAction(sword, "equip"), "OK");
    Player::do_strike();
    // 20 - 6 = 14 with the sword; the axe below takes 3 more, leaving 11. A strike that still used
    // the sword would leave 8.
    EXPECT_EQ(rat->charData->hp, 14);
    EXPECT_EQ(YObjectAction::objectAction(axe, "equip"), "OK");
    // Equipping the axe lays the sword down, so one weapon at a time is wielded.
    EXPECT_FALSE(sword->equipped);
    Player::do_strike();
    EXPECT_EQ(rat->charData->hp, 11);
    // The source is a static, so it is cleared to keep the constant out of whatever runs next.
    game::iso::IsometricUtils::uniformSource = nullptr;
}

}  // namespace
