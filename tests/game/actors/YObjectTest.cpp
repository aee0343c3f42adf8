// Objects: their own statistics, placement in a map, containers, the
// display row, switches, and the map specials that give chests their
// contents and doors their gates at the start of a game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actors/Statistic.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectAction.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/PGate.h"
#include "game/map/PSwitch.h"
#include "game/map/Sector.h"
#include "game/player/Consts.h"
#include "game/player/Game.h"
#include "game/player/Player.h"
#include "game/ui/YPrompt.h"
#include "resources/ResourcesTestSupport.h"

namespace {

using game::actors::YObject;
using game::actors::YObjectAction;
using game::actors::YObjectData;
using game::map::MapNode;
using game::map::MapSpecial;
using game::resources::ResourceHandler;
using Names = std::vector<std::string>;

// Checks objects through their whole life on a small map: created from a template, placed in a
// cell, filled, emptied and switched. Templates made by kind are registered with ResourceHandler,
// so that chest specials and the inventory can find them by name. A special acts on the object
// standing in its own cell, so tests place the object first, create the special there and then
// call use. Some state is static, such as MapNode::currentMap and the Player fields, and the tests
// that use it set it up before the call they check.
struct YObjectTest : resources_test::DataFolderTest {
    /// A map 8 x 8 x 2 of tile size 32 and level height 16, all of it in
    /// sector 0.
    void SetUp() override {
        DataFolderTest::SetUp();
        map = hall();
        // Comes last, so that anything reported while the map is built does not count against a
        // test.
        clearErrors();
    }
    static std::shared_ptr<MapNode> hall() {
        auto m = MapNode::create("hall");
        m->width = m->height = 8;
        m->depth = 2;
        // These sizes turn cells into coordinates: x is the column times 32, y the row times 32
        // and z the level times 16.
        m->tileSize = 32;
        m->tileDepth = 16;
        m->initialize();
        m->addSector(game::map::Sector::create(0));
        // Gives all 128 cells a sector, because an object put in a cell without one is not placed.
        for (int l = 0; l < 2; ++l)
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) m->setSectorAt(r, c, l, 0);
        return m;
    }
    /// A registered template of that name and kind.
    std::shared_ptr<YObjectData> kind(const std::string& name, const std::string& typeName, bool stacks = false) {
        auto t = YObjectData::create(name, std::string(), std::string());
        t->typeName = typeName;
        t->stacks = stacks;
        // Nothing here checks for duplicates: making two levers registers two templates named
        // "Lever". Tests that need two objects of one template create the second from the first
        // one's index.
        ResourceHandler::objects.push_back(t);
        return t;
    }
    std::shared_ptr<YObject> make(const std::string& name, const std::string& typeName) {
        return YObject::create(kind(name, typeName), false);
    }
    // Takes the row before the column, while coordinates come out as x from the column and y from
    // the row. The object is returned even when the placement fails.
    std::shared_ptr<YObject> placed(const std::string& name, const std::string& typeName, int row, int col, int lvl) {
        auto o = make(name, typeName);
        o->putInMapRCL(map, row, col, lvl);
        return o;
    }
    // Only creates the special; nothing happens to the object in the cell until use or
    // MapSpecial::useAll runs. The parameters are replaced as a whole, and their order depends on
    // the kind of special.
    std::shared_ptr<MapSpecial> special(const char* name, int row, int col, int lvl, runtime::List params) {
        auto s = MapSpecial::create(map, std::string(name), row, col, lvl);
        s->spriteSpecial = true;
        *s->parameters = std::move(params);
        return s;
    }
    static Names namesOf(const std::vector<std::shared_ptr<YObject>>& list) {
        Names out;
        for (const auto& o : list) out.push_back(o->templateName().value_or("null"));
        return out;
    }
    // Objects refer to their map through a weak pointer, so this field keeps the map alive during
    // a test.
    std::shared_ptr<MapNode> map;
};

TEST_F(YObjectTest, EachObjectKeepsItsOwnStatistics) {
    auto lamp = kind("Lamp", "utility");
    lamp->actions = std::string("use,drop");
    lamp->setStatistic(std::string("Fuel"), runtime::Dynamic(std::string("10")));
    lamp->setStatistic(std::string("Max Fuel"), runtime::Dynamic(std::string("100")));
    lamp->setStatistic(std::string("Weight"), runtime::Dynamic(std::string("1")));
    // Index 2 is Weight, the third statistic set. The flag is set before any object is created and
    // has to carry over to the objects.
    lamp->statistics[2]->hidden = true;
    auto a = YObject::create(lamp, false), b = YObject::create(lamp, false);
    ASSERT_EQ(a->statistics.size(), 3u);
    EXPECT_TRUE(a->statistics[2]->hidden);
    EXPECT_EQ(a->actions, lamp->actions);
    a->setStatistic(std::string("Fuel"), runtime::Dynamic(5));
    EXPECT_EQ(a->getStatisticValue(std::string("Fuel")).toInt(), 5);
    // The 5 set on the first object must not reach the second or the template, which still hold
    // the text "10"; shared statistics would change all three.
    EXPECT_EQ(b->getStatisticValue(std::string("Fuel")).toText(), "10");
    EXPECT_EQ(lamp->getStatisticValue(std::string("Fuel")).toText(), "10");
    // A new name is appended to the object's list only.
    a->setStatistic(std::string("Lit"), runtime::Dynamic(true));
    EXPECT_EQ(a->statistics.size(), 4u);
    EXPECT_FALSE(b->hasStatistic(std::string("Lit")));
    EXPECT_TRUE(codes().empty());
    // Reading a missing statistic gives a null value and reports OB82, whereas hasStatistic above
    // asks the same question without an error. Callers that are unsure should ask first.
    EXPECT_TRUE(b->getStatisticValue(std::string("Lit")).isNull());
    EXPECT_EQ(codes(), Names{"OB82"});
    EXPECT_EQ(messages(), Names{"getStatisticValue: Object \"Lamp\" has no statistic: Lit"});
}

TEST_F(YObjectTest, PlacingFindsTheSectorOfTheCell) {
    // Sector 1 holds only row 2, column 5, level 1.
    map->addSector(game::map::Sector::create(1));
    map->setSectorAt(2, 5, 1, 1);
    auto o = placed("Lamp", "utility", 2, 5, 1);
    // Column 5 gives 5 * 32 = 160, row 2 gives 2 * 32 = 64 and level 1 gives 1 * 16 = 16.
    EXPECT_EQ(std::make_tuple(o->gx, o->gy, o->gz), std::make_tuple(160.0, 64.0, 16.0));
    EXPECT_TRUE(o->coordsSet);
    EXPECT_EQ(o->sector.lock(), map->getSector(1));
    // A placed object is listed twice, in its sector and in the map.
    EXPECT_EQ(map->getSector(1)->objects, std::vector<std::shared_ptr<YObject>>{o});
    EXPECT_EQ(map->objects, std::vector<std::shared_ptr<YObject>>{o});
    // A cell in no sector keeps the map and nothing else.
    map->setSectorAt(3, 3, 0, -1);
    auto lost = placed("Rope", "utility", 3, 3, 0);
    EXPECT_EQ(codes(), Names{"OB86"});
    EXPECT_EQ(messages(), Names{"Could putInMap( ) \"Rope\" null target sector."});
    EXPECT_EQ(lost->map.lock(), map);
    EXPECT_EQ(lost->sector.lock(), nullptr);
    EXPECT_FALSE(lost->coordsSet);
    // The lost object knows its map but the map does not list it; the one entry is the lamp placed
    // before.
    EXPECT_EQ(map->objects.size(), 1u);
    clearErrors();
    // Without coordinates the drop stops early, returns null and reports OB85.
    EXPECT_EQ(lost->drop(), nullptr);
    EXPECT_EQ(codes(), Names{"OB85"});
    EXPECT_EQ(messages(), Names{"Could not drop( ) \"Rope\" coordinates not set."});
}

TEST_F(YObjectTest, ContainersTakeByObjectAndByName) {
    auto chest = make("Chest", "chest");
    EXPECT_TRUE(chest->isEmpty());
    EXPECT_FALSE(chest->containsObjectByName(std::string("Key")));
    auto back = make("Back", "utility");
    back->putInObject(chest);
    EXPECT_TRUE(chest->isEmpty());  // utility objects do not count
    // Both keys share a template and so a name, with the rope between them, which lets the test
    // tell the first match from the last.
    auto key1 = make("Key", "key"), key2 = YObject::create(key1->index, false), rope = make("Rope", "tool");
    for (const auto& o : {key1, rope, key2}) o->putInObject(chest);
    EXPECT_FALSE(chest->isEmpty());
    EXPECT_EQ(key1->contained_in.lock(), chest);
    EXPECT_EQ(namesOf(chest->contents), (Names{"Back", "Key", "Rope", "Key"}));
    // Taking by name removes the first match in the order of the contents, so key1 goes and key2
    // stays behind the rope.
    EXPECT_EQ(chest->takeObjectByName(std::string("Key")), key1);
    EXPECT_EQ(key1->contained_in.lock(), nullptr);
    EXPECT_EQ(namesOf(chest->contents), (Names{"Back", "Rope", "Key"}));
    // The search is for the object itself, not its template: key2 is still inside, but asking for
    // key1 gives null and leaves the contents as they are.
    EXPECT_EQ(chest->takeObject(key1), nullptr);  // no longer inside
    EXPECT_EQ(chest->takeObject(rope), rope);
    EXPECT_EQ(chest->takeObjectByName(std::string("Lamp")), nullptr);
    EXPECT_TRUE(chest->containsObjectByName(std::string("Key")));
    EXPECT_EQ(namesOf(chest->contents), (Names{"Back", "Key"}));
}

TEST_F(YObjectTest, TheDisplayRowListsTheObject) {
    auto t = kind("Red Potion", "healpotion");
    t->displayName = std::string("A red potion");
    t->description = std::string("Warm.");
    t->actions = std::string("drink");
    t->displayType = std::string("potions");
    t->setStatistic(std::string("Restores Raw"), runtime::Dynamic(std::string("10")));
    auto o = YObject::create(t, false);
    auto row = o->objectAsList();
    // The columns are read by position, so adding or moving one changes the meaning for every
    // reader of the row.
    ASSERT_EQ(row->size(), 13u);
    EXPECT_EQ((*row)[0].toText(), "Red Potion");
    EXPECT_TRUE((*row)[1].isNull());  // no icon
    EXPECT_TRUE((*row)[2].isNull());
    // A single object counts as 1; the rows of a container raise this column for stacked objects.
    EXPECT_EQ((*row)[3].toInt(), 1);
    EXPECT_EQ((*row)[4].toText(), "Warm.");
    EXPECT_EQ((*row)[5].toText(), "drink");
    EXPECT_EQ((*row)[6].toText(), "healpotion");
    EXPECT_FALSE((*row)[7].toBool());
    ASSERT_EQ((*row)[8].list()->size(), 1u);
    // Column 8 nests one list for each statistic, with the name first.
    EXPECT_EQ((*(*row)[8].list())[0].list()->at(0).toText(), "Restores Raw");
    EXPECT_EQ((*row)[9].toText(), "A red potion");
    // The row carries the object itself, so code that has only the row can still act on it.
    EXPECT_EQ((*row)[10].object(), o);
    EXPECT_FALSE((*row)[11].toBool());
    EXPECT_EQ((*row)[12].toText(), "potions");
    make("Cork", "tool")->putInObject(o);
    // Column 11 tells whether the object holds something: it was false above and turns true once
    // the cork is inside.
    EXPECT_TRUE((*o->objectAsList())[11].toBool());
}

TEST_F(YObjectTest, AChestSpecialGivesItsContentsOncePerGame) {
    // The special finds its contents by template name, so both must be registered before it is
    // used.
    kind("Key", "key");
    kind("Rope", "tool");
    auto chest = placed("Chest", "chest", 2, 2, 0);
    // The names are separated by commas, and a repeated name gives a separate object each time:
    // three names, three objects.
    auto s = special("chest", 2, 2, 0, {std::string("Key,Rope,Key")});
    s->use();
    EXPECT_EQ(namesOf(chest->contents), (Names{"Key", "Rope", "Key"}));
    for (const auto& o : chest->contents) EXPECT_EQ(o->contained_in.lock(), chest);
    s->use();  // used already
    EXPECT_EQ(chest->contents.size(), 3u);
    // A new game sets every special up again: the contents are replaced,
    // not added to.
    MapSpecial::useAll();
    EXPECT_EQ(namesOf(chest->contents), (Names{"Key", "Rope", "Key"}));
    EXPECT_TRUE(codes().empty());
    // Taking everything leaves it empty; a second take finds nothing.
    YObjectAction::takeAllFrom(chest, false);
    EXPECT_TRUE(chest->contents.empty());
    YObjectAction::takeAllFrom(chest, false);
    EXPECT_TRUE(chest->isEmpty());
    // An unknown name stops the filling where it stands.
    auto other = placed("Chest", "chest", 3, 3, 0);
    // Rope goes in, Gem has no template and reports SP04, and Key is never reached although its
    // template exists.
    special("chest", 3, 3, 0, {std::string("Rope,Gem,Key")})->use();
    EXPECT_EQ(namesOf(other->contents), Names{"Rope"});
    EXPECT_EQ(codes(), Names{"SP04"});
}

TEST_F(YObjectTest, ADoorOpensAndClosesThroughItsSwitch) {
    auto door = placed("Door", "door", 0, 0, 0);
    auto lever = placed("Lever", "switch", 1, 1, 0);
    auto locked = placed("Lever", "switch", 2, 2, 0);
    // The "g" that opens the door's parameters comes back as the third parameter of both switches,
    // which is how a switch finds its gate.
    special("door", 0, 0, 0, {std::string("g"), 1, 0, 0, 0.04, 0, 0.04, std::string(), std::string(),
                              std::string("closed")})
        ->use();
    special("switch", 1, 1, 0, {std::string("s1"), std::string("gate"), std::string("g")})->use();
    // The optional fourth parameter names the key this switch asks for; the lever above has none
    // and works for anyone.
    special("switch", 2, 2, 0, {std::string("s2"), std::string("gate"), std::string("g"), std::string("Brass Key")})
        ->use();
    ASSERT_NE(door->gateControl, nullptr);
    ASSERT_NE(lever->switchControl, nullptr);
    MapNode::currentMap = map;
    const auto& gate = *door->gateControl;
    // Without its key the second lever moves nothing.
    locked->useSwitch();
    EXPECT_FALSE(gate.opening);
    lever->useSwitch();
    EXPECT_TRUE(gate.opening);
    // Using the switch only starts the movement; the door moves 8 units with each update.
    door->update();
    EXPECT_EQ(door->gx, 8.0);
    // A gate that is moving is left alone.
    lever->useSwitch();
    EXPECT_FALSE(gate.closing);
    for (double x : {16.0, 24.0, 32.0}) {
        door->update();
        EXPECT_EQ(door->gx, x);
    }
    // Four updates bring the door from 0 to 32, and a fifth, which moves it no further, marks the
    // gate as opened. Only then does the switch start the closing.
    door->update();
    EXPECT_TRUE(gate.opened);
    lever->useSwitch();
    // Closing gets the same five updates: the way from 32 back to 0 and the change to closed.
    for (int i = 0; i < 5; ++i) door->update();
    EXPECT_TRUE(gate.closed);
    EXPECT_EQ(door->gx, 0.0);
    EXPECT_TRUE(codes().empty());
}

TEST_F(YObjectTest, LockedSwitchesWantTheKeyInTheInventory) {
    using game::player::Player;
    using game::ui::YPrompt;
    auto game = game::player::Game::create(std::string("test"));
    // The %0 is filled with the name of the missing key, so "Brass Key" gives "You need the Brass
    // Key."
    game->messages["nokey"] = game::ui::PromptMessage::create("nokey", "You need the %0.", 0, "prompt");
    game->messages["swnone"] = game::ui::PromptMessage::create("swnone", "Nothing happens.", 0, "prompt");
    game::facade::BrenicIsometric::game = game;
    kind("Brass Key", "key");
    kind("Trash", "junk");
    // Reads the texts and empties the prompt list, so each call returns only what was said since
    // the last one. Entries that are not a YPrompt are skipped.
    const auto prompts = [] {
        Names out;
        for (const auto& d : *YPrompt::get_prompt())
            if (auto p = d.objectAs<YPrompt>()) out.push_back(p->text);
        YPrompt::clear_prompt();
        return out;
    };
    // A gate switch leaves the key in the inventory. The statue uses up the trash and pays 1 gold,
    // but only if it stands in the map; otherwise the trash is kept and no gold is given. Where
    // nothing is held, keyKept is false simply because there was no key.
    const struct {
        const char* name;
        const char* type;
        const char* key;
        bool held;
        bool goat;  // the statue stands in the map
        Names said;
        bool keyKept;
        std::int32_t gold;
    } cases[] = {
        {"a gate without its key", "gate", "Brass Key", false, false, {"You need the Brass Key."}, false, 0},
        {"a gate with its key", "gate", "Brass Key", true, false, {}, true, 0},
        {"the statue without trash", "goat", "Trash", false, true, {"Need trash"}, false, 0},
        {"the statue fed", "goat", "Trash", true, true,
         {"You feed the statue", game::player::Consts::CHAR_NAME + " has 1 gold."}, false, 1},
        {"no statue in the map", "goat", "Trash", true, false, {"Nothing happens."}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new map, or the statue placed for one row would still be found in the
        // row without one.
        map = hall();
        Player::gold = 0;
        Player::inventory.clear();
        YPrompt::clear_prompt();
        auto door = placed("Door", "door", 0, 0, 0);
        special("door", 0, 0, 0, {std::string("g"), 1, 0, 0, 0.04, 0, 0.04, std::string(), std::string(),
                                  std::string("closed")})
            ->use();
        if (c.goat) placed("Goat L", "statue", 3, 3, 0);
        auto lever = placed("Lever", "switch", 1, 1, 0);
        // The switch is built directly rather than by a special, so its target and key are set by
        // hand. The statue rows name gate "g" as well, which lets the check below show that they
        // leave the door alone.
        lever->switchControl = std::make_shared<game::map::PSwitch>(lever, std::string("s"), std::string(c.type));
        lever->switchControl->target_uid = std::string("g");
        lever->switchControl->key_name = std::string(c.key);
        if (c.held) {
            // Adding by name needs the templates registered at the top of the test.
            ASSERT_NE(Player::addInventoryByName(c.key), nullptr);
        }
        MapNode::currentMap = map;
        lever->useSwitch();
        EXPECT_EQ(prompts(), c.said);
        EXPECT_EQ(Player::hasInventoryByName(c.key), c.keyKept);
        EXPECT_EQ(Player::gold, c.gold);
        ASSERT_NE(door->gateControl, nullptr);
        // Of the five rows only "a gate with its key" may start the door.
        EXPECT_EQ(door->gateControl->opening, std::string(c.type) == "gate" && c.held);
        EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
        MapNode::currentMap = nullptr;
    }
    // The game and the inventory are static and would otherwise carry over into later tests.
    game::facade::BrenicIsometric::game = nullptr;
    Player::inventory.clear();
}

TEST_F(YObjectTest, SwitchesOfOtherTypesAreReported) {
    MapNode::currentMap = map;
    auto plain = make("Rock", "generic");
    plain->useSwitch();  // no switch: nothing
    EXPECT_TRUE(codes().empty());
    for (const char* type : {"lamp", ""}) {
        clearErrors();
        auto o = make("Lever", "switch");
        o->switchControl = std::make_shared<game::map::PSwitch>(o, std::string("s"), std::string(type));
        o->useSwitch();
        // Both types end in the same report, which puts the type in brackets: "lamp" gives
        // "(lamp)".
        EXPECT_EQ(codes(), Names{"OB87"});
        EXPECT_EQ(messages(), Names{"Could not useSwitch( ) (" + std::string(type) + ") not a valid switchType."});
    }
}

TEST_F(YObjectTest, TheFacadeReachesTheObjectNextToThePlayer) {
    using game::facade::BrenicEngine;
    using game::player::Player;
    // With no object near, the facade answers neutrally: no list, no name, empty, and a switch
    // call that does nothing. Callers need no check of their own.
    Player::nearObject = nullptr;
    EXPECT_EQ(BrenicEngine::nearObjectAsList(), nullptr);
    EXPECT_FALSE(BrenicEngine::nearObjectDisplayName().has_value());
    EXPECT_TRUE(BrenicEngine::nearObjectEmpty());
    BrenicEngine::nearObjectSwitch();
    auto chest = make("Chest", "chest");
    chest->index->displayName = std::string("Old chest");
    make("Gem", "jewel")->putInObject(chest);
    // The type "lid" is not a valid switch type. The OB87 it causes below proves that the facade's
    // call reached this object's switch.
    chest->switchControl = std::make_shared<game::map::PSwitch>(chest, std::string("s"), std::string("lid"));
    Player::nearObject = chest;
    EXPECT_EQ(BrenicEngine::nearObjectAsList()->at(0).toText(), "Chest");
    EXPECT_EQ(BrenicEngine::nearObjectDisplayName(), std::optional<std::string>("Old chest"));
    EXPECT_FALSE(BrenicEngine::nearObjectEmpty());
    BrenicEngine::nearObjectSwitch();
    EXPECT_EQ(codes(), Names{"OB87"});
    // The actions pass through unchanged.
    EXPECT_EQ(BrenicEngine::objectAction(chest, "stats"), "OK");
    BrenicEngine::takeAllFrom(chest, false);
    EXPECT_TRUE(chest->contents.empty());
    // The pointer is static and owns the chest, so it is released before the test ends.
    Player::nearObject = nullptr;
}

}  // namespace
