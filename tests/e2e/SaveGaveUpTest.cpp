// Temple of Orvane continued from a save holding what the game cannot take:
// a word for a number, an item it no longer has, an inventory over its
// bound. The first room says in one line what was not kept, and what was
// kept is kept: the inventory's first rows, the lives of the game's own.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "game/player/Player.h"
#include "platform/storage/SaveCodec.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"

namespace {

using namespace temple_run;
using runtime::Dynamic;
using SaveGaveUp = TempleRun;

Dynamic row(const char* item) {
    return Dynamic(std::make_shared<runtime::List>(
        runtime::List{Dynamic(std::string(item)), Dynamic(std::string("false"))}));
}

TEST_F(SaveGaveUp, ContinueSaysWhatTheSaveGaveUpAndKeepsTheRest) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    {
        auto& store = platform::SharedObjectStore::get();
        store.settle();
        const fs::path file = store.directory() / platform::SharedObjectStore::fileNameFor("mySave");
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto fields = platform::decodeSave(text);
        ASSERT_TRUE(fields);
        // 10,001 rows, one more than a save may hold: an item since taken
        // out of the game, the journal, the ivory key, stones, and last a
        // shield, which the bound cuts off.
        auto rows = std::make_shared<runtime::List>();
        rows->push_back(row("Rusty Sling"));
        rows->push_back(row("Journal"));
        rows->push_back(row("Ivory Key"));
        for (int i = 0; i < 9997; ++i) rows->push_back(row("Stone"));
        rows->push_back(row("Round Shield"));
        (*fields)["Saved Inventory List"] = Dynamic(rows);
        (*fields)["Lives"] = Dynamic(std::string("three"));
        std::ofstream(file, std::ios::trunc) << platform::encodeSave(*fields);
    }
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(true);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
    if (HasFatalFailure()) return;

    const std::string line = "Not kept from the save: Lives, the last items, Rusty Sling.";
    const auto hud = sceneBehavior<scripts::Design_319_319_HUDBehavior>("HUD Behavior");
    ASSERT_TRUE(hud);
    const auto shown = hud->shownLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end())
        << "among the lines drawn: " << ::testing::PrintToString(shown);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 3) << "the game's own";
    using game::player::Player;
    EXPECT_EQ(Player::countInventoryByName("Journal"), 1) << "the first rows kept";
    EXPECT_EQ(Player::countInventoryByName("Ivory Key"), 1);
    EXPECT_EQ(Player::countInventoryByName("Stone"), 9997);
    EXPECT_EQ(Player::countInventoryByName("Round Shield"), 0) << "past the bound";
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM) << "and the game goes on";
}

}  // namespace
