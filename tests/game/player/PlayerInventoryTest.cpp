// The player's inventory: carrying, counting and finding by template name,
// equipping (one of a kind with the flag), statistics of the last object of
// a name, the saved and display lists, the refusals, and the lit light and
// the shield that leave with their object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectBuilders.h"
#include "game/player/Player.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace {

using game::player::Player;
using object_builders::kind;
using object_builders::thing;
using object_builders::value;
using Rows = std::vector<std::vector<std::string>>;

class PlayerInventoryTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override { runtime::resetAllStatics(); }

    static std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const auto& c : *game::render::DrawStack::errorCodes) out.push_back(c.toText());
        return out;
    }
    static Rows rows(const runtime::ListPtr& list) {
        Rows out;
        for (const auto& r : *list) {
            std::vector<std::string> row;
            for (const auto& v : *r.list()) row.push_back(v.isNull() ? "null" : v.toText());
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(PlayerInventoryTest, CarriesFindsAndEquipsByTemplateName) {
    const auto sword = kind("sword", "weapon"), axe = kind("axe", "weapon"), lamp = kind("lamp", "light");
    const auto s1 = thing(sword, {{"Reach", 1}}), s2 = thing(sword, {{"Reach", 2}}), a = thing(axe),
               l = thing(lamp, {{"Fuel", 10}});
    s1->equipped = true;  // taking an object leaves it unequipped
    for (const auto& o : {s1, s2, a, l}) Player::addInventory(o);
    Player::addInventory(nullptr);
    EXPECT_EQ(Player::inventory.size(), 4u);
    EXPECT_FALSE(s1->equipped);

    struct Count {
        const char* name;
        int count;
        bool has;
    } counts[] = {{"sword", 2, true}, {"axe", 1, true}, {"lamp", 1, true}, {"shield", 0, false}, {"", 0, false}};
    for (const Count& c : counts) {
        EXPECT_EQ(Player::countInventoryByName(c.name), c.count) << c.name;
        EXPECT_EQ(Player::hasInventoryByName(c.name), c.has) << c.name;
    }
    EXPECT_EQ(Player::getObjectFromInventory("sword"), s1);  // the first of the name

    // Equipping: 1 when nothing else of the kind was worn, 2 when the flag
    // took another of the kind off.
    EXPECT_EQ(Player::equipObject(s2), 1);
    EXPECT_EQ(Player::equipObject(a), 1);
    EXPECT_TRUE(s2->equipped && a->equipped);
    EXPECT_EQ(Player::firstTypeEquipped("weapon"), "sword");
    EXPECT_EQ(Player::equipObject(s1, true), 2);
    EXPECT_TRUE(s1->equipped);
    EXPECT_FALSE(s2->equipped || a->equipped);
    EXPECT_TRUE(Player::typeIsEquipped("weapon"));
    EXPECT_FALSE(Player::typeIsEquipped("light"));
    EXPECT_EQ(Player::firstTypeEquipped("light"), "");
    EXPECT_EQ(Player::unequipObject(s1), 2);
    EXPECT_EQ(Player::unequipObject(s1), 1);
    EXPECT_EQ(Player::equipObject(nullptr), 0);
    EXPECT_TRUE(Player::equip("axe"));
    EXPECT_FALSE(Player::equip("shield"));
    EXPECT_EQ(Player::firstObjectOfTypeEquipped("weapon"), a);

    // Statistics: of the last object of the name.
    EXPECT_EQ(Player::getStatFromInventory("sword", "Reach").toInt(), 2);
    EXPECT_TRUE(Player::getStatFromInventory("sword", "Weight").isNull());
    EXPECT_TRUE(Player::getStatFromInventory("shield", "Reach").isNull());
    Player::setStatFromInventory("sword", "Reach", 5);
    EXPECT_EQ(value(*s2, "Reach").toInt(), 5);
    EXPECT_EQ(value(*s1, "Reach").toInt(), 1);
    Player::setStatFromInventory("sword", "Weight", 3);  // an object without it gains nothing
    EXPECT_TRUE(value(*s2, "Weight").isNull());

    // Removal: by object and by name (the first of the name).
    Player::removeInventoryByName("sword");
    EXPECT_EQ(Player::countInventoryByName("sword"), 1);
    EXPECT_EQ(Player::getObjectFromInventory("sword"), s2);
    Player::removeInventory(a);
    Player::removeInventory(a);
    EXPECT_EQ(Player::inventory.size(), 2u);
    Player::zapInventory();
    EXPECT_TRUE(Player::inventory.empty());
    EXPECT_TRUE(codes().empty());
}

TEST_F(PlayerInventoryTest, ListsForSavingAndDisplay) {
    const auto arrow = kind("arrow", "ammo", true), key = kind("key", "misc", false, false),
               bow = kind("bow", "weapon");
    const auto b = thing(bow);
    for (const auto& o : {thing(arrow), b, thing(arrow), thing(key), thing(arrow)}) Player::addInventory(o);
    Player::equipObject(b);
    EXPECT_EQ(rows(Player::inventoryAsList()), (Rows{{"arrow", "false"},
                                                     {"bow", "true"},
                                                     {"arrow", "false"},
                                                     {"key", "false"},
                                                     {"arrow", "false"}}));
    // The key is not saved.
    EXPECT_EQ(rows(Player::savableInventoryAsList()),
              (Rows{{"arrow", "false"}, {"bow", "true"}, {"arrow", "false"}, {"arrow", "false"}}));
    // Stacking templates show one row, its count (the fourth value) summed.
    const Rows display = rows(Player::getInventoryDisplayList());
    ASSERT_EQ(display.size(), 3u);
    EXPECT_EQ(display[0][0], "arrow");
    EXPECT_EQ(display[0][3], "3");
    EXPECT_EQ(display[1][0], "bow");
    EXPECT_EQ(display[1][3], "1");
    EXPECT_EQ(display[2][0], "key");
    for (const auto& r : display) EXPECT_EQ(r.size(), 13u);
    // One display type only.
    arrow->displayType = std::string("quiver");
    const Rows quiver = rows(Player::getInventoryDisplayList(std::string("quiver")));
    ASSERT_EQ(quiver.size(), 1u);
    EXPECT_EQ(quiver[0][3], "3");
    // An object without a template spoils the list.
    Player::addInventory(game::actors::YObject::create(nullptr, false));
    EXPECT_TRUE(Player::getInventoryDisplayList()->empty());
    EXPECT_EQ(codes(), std::vector<std::string>{"PL03"});
}

TEST_F(PlayerInventoryTest, NamesOfNoTemplateAreRefused) {
    EXPECT_EQ(Player::addInventoryByName("unicorn"), nullptr);
    EXPECT_TRUE(Player::inventory.empty());
    // A rebuild from rows of an unknown name alone: the old inventory gone.
    Player::addInventory(thing(kind("sword", "weapon")));
    auto list = std::make_shared<runtime::List>();
    list->push_back(runtime::Dynamic(std::make_shared<runtime::List>(runtime::List{std::string("unicorn"), true})));
    Player::setInventoryFromList(list);
    EXPECT_TRUE(Player::inventory.empty());
    EXPECT_EQ(codes(), (std::vector<std::string>{"PL02"})) << "a saved row is traced, not an error";
}

// A saved inventory that names an object the game no longer defines loses
// that row alone: the rows after it are restored, a trace line says which
// row was passed by, and no error stops the game.
TEST_F(PlayerInventoryTest, AnUnknownRowOfASavedInventoryIsSkippedAndTheRestRestored) {
    for (const char* name : {"Key", "Lamp"}) game::resources::ResourceHandler::objects.push_back(kind(name, "thing"));
    auto row = [](const std::string& name, runtime::Dynamic equipped) {
        return runtime::Dynamic(std::make_shared<runtime::List>(runtime::List{name, equipped}));
    };
    const struct {
        const char* what;
        std::vector<runtime::Dynamic> rows;
        std::vector<std::string> restored;  // template names, in order
        std::vector<std::string> lines;
    } cases[] = {
        {"known, unknown, known", {row("Key", false), row("Gone", false), row("Lamp", true)}, {"Key", "Lamp"},
         {"setInventoryFromList: No object \"Gone\" defined. Row 2 of 3 skipped."}},
        {"Key, Gone, Key, Key", {row("Key", false), row("Gone", true), row("Key", false), row("Key", false)},
         {"Key", "Key", "Key"}, {"setInventoryFromList: No object \"Gone\" defined. Row 2 of 4 skipped."}},
        {"a row that is no list, then a known one", {runtime::Dynamic(7), row("Key", false)}, {"Key"},
         {"setInventoryFromList: No object \"\" defined. Row 1 of 2 skipped."}},
    };
    struct Traced {
        std::vector<std::string> lines;
        bool was = runtime::traceEnabled();
        Traced() {
            runtime::setTraceEnabled(true);
            runtime::setTraceSink(
                [this](const runtime::TracePosition&, const std::string& text, const std::string&) { lines.push_back(text); });
        }
        ~Traced() {
            runtime::setTraceSink(nullptr);
            runtime::setTraceEnabled(was);
        }
    } traced;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        traced.lines.clear();
        Player::zapInventory();
        auto list = std::make_shared<runtime::List>();
        for (const auto& r : c.rows) list->push_back(r);
        Player::setInventoryFromList(list);
        std::vector<std::string> names;
        for (const auto& o : Player::inventory) names.push_back(o->templateName().value_or(""));
        EXPECT_EQ(names, c.restored);
        EXPECT_EQ(traced.lines, c.lines);
        EXPECT_TRUE(codes().empty()) << "the game goes on";
        // The equipped flag of a row after the skipped one is kept.
        if (std::string(c.what) == "known, unknown, known") {
            ASSERT_EQ(Player::inventory.size(), 2u);
            EXPECT_FALSE(Player::inventory[0]->equipped);
            EXPECT_TRUE(Player::inventory[1]->equipped);
        }
    }
}

TEST_F(PlayerInventoryTest, TheLitLightBurnsAPointAStepAndGoesOutAtZero) {
    const auto lamp = kind("lamp", "light"), torch = kind("torch", "light");
    EXPECT_FALSE(Player::turn_first_light_on());
    struct Row {
        int fuel;
        int stepsLit;  // steps after which the light is still lit
    } rows[] = {{3, 2}, {1, 0}, {0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fuel);
        Player::zapInventory();
        const auto l = thing(lamp, {{"Fuel", r.fuel}, {"Max Fuel", 150000}});
        Player::addInventory(thing(kind("sword", "weapon")));
        Player::addInventory(l);
        Player::addInventory(thing(torch, {{"Fuel", 9}}));
        ASSERT_TRUE(Player::turn_first_light_on());
        EXPECT_EQ(Player::lightObject, l);  // the first light carried
        int lit = 0;
        while (Player::lightObject && lit < 10) {
            Player::light_burn_fuel();
            if (Player::lightObject) ++lit;
        }
        EXPECT_EQ(lit, r.stepsLit);
        EXPECT_EQ(value(*l, "Fuel").toInt(), 0);
        EXPECT_EQ(Player::fuel_ticks, 0);
    }
    // Taking the lit light out of the inventory puts it out.
    const auto l = thing(lamp, {{"Fuel", 5}});
    Player::addInventory(l);
    Player::turn_light_on(l);
    Player::removeInventory(l);
    EXPECT_EQ(Player::lightObject, nullptr);
    // So do the shield and the light named by the inventory's own entry,
    // which the removal takes away.
    Player::zapInventory();
    const auto buckler = thing(kind("buckler", "shield"));
    for (const auto& o : {buckler, l, thing(kind("rope", "tool"))}) Player::addInventory(o);
    Player::shield = buckler;
    Player::turn_light_on(l);
    Player::removeInventory(Player::inventory.front());
    EXPECT_EQ(Player::shield, nullptr);
    Player::removeInventory(Player::inventory.front());
    EXPECT_EQ(Player::lightObject, nullptr);
    EXPECT_EQ(Player::inventory.size(), 1u);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
