// Temple of Orvane continued from saves a player did not make: a save of
// an older build whose inventory names an item since removed, with values
// of the wrong type, and cards that are none, plays on from the hall's
// start with the game's own values; a save of another game is refused on
// the title's line.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "platform/storage/SaveCodec.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/scene/TitleBehaviors.h"

namespace {

using namespace temple_run;
using runtime::Dynamic;
using SavedGames = TempleRun;

/// The game's save, once on disk, its fields changed by `edit` and written
/// back.
void editTheSave(const std::function<void(runtime::TextMap&)>& edit) {
    auto& store = platform::SharedObjectStore::get();
    store.settle();
    const fs::path file = store.directory() / platform::SharedObjectStore::fileNameFor("mySave");
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto fields = platform::decodeSave(text);
    ASSERT_TRUE(fields) << file;
    edit(*fields);
    std::ofstream(file, std::ios::trunc) << platform::encodeSave(*fields);
}

/// The HUD's message lines hold the text.
bool hudSays(const std::string& text) {
    const auto messages = com::corvex::behavior::Script::getValueForScene("HUD Behavior", "_Messages").list();
    if (messages)
        for (const auto& m : *messages)
            if (const auto record = m.list(); record && !record->empty() && record->front().toText() == text)
                return true;
    return false;
}

TEST_F(SavedGames, AHostileSaveGoesOnWithTheGamesValuesOrIsRefusedOnTheTitle) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const double startX = player()->gx, startY = player()->gy;

    // An item the game no longer has before the journal, an entrance that
    // is a text, lives and hit points that are no numbers, cards of types
    // that are no cards.
    editTheSave([](runtime::TextMap& f) {
        auto rows = f["Saved Inventory List"].list();
        ASSERT_TRUE(rows);
        rows->insert(rows->begin(), Dynamic(std::make_shared<runtime::List>(
                                        runtime::List{Dynamic(std::string("Rusty Sling")), Dynamic(std::string("false"))})));
        // Cards whose types are the player's and an enemy's.
        auto cards = std::make_shared<runtime::List>();
        for (const char* type : {"Explorer", "Guard"})
            cards->push_back(Dynamic(std::make_shared<runtime::List>(
                runtime::List{Dynamic(std::string(type)), Dynamic(40), Dynamic(40)})));
        f["Saved Cards"] = Dynamic(cards);
        f["Entrance X"] = Dynamic(std::string("abc"));
        f["Lives"] = Dynamic(std::string("three"));
        f["HP"] = Dynamic(std::string("lots"));
    });
    if (HasFatalFailure()) return;
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(true);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM) << "no error screen";
    EXPECT_DOUBLE_EQ(player()->gx, startX) << "at the hall's start, " << where();
    EXPECT_DOUBLE_EQ(player()->gy, startY);
    EXPECT_EQ(game::player::Player::countInventoryByName("Journal"), 1) << "the known item kept";
    EXPECT_EQ(hp(), 20) << "the game's own hit points";
    EXPECT_TRUE(hudSays("You have three chances remaining.")) << "the game's own three lives";
    runner->frames(10);
    EXPECT_EQ(actorsOf("Explorer").size(), 1u) << "no second player made as a card";
    EXPECT_TRUE(actorsOf("Guard").empty());

    // A save of another game: the title stays, and its line says why.
    editTheSave([](runtime::TextMap& f) { f["Game"] = Dynamic(std::string("Lost Caverns")); });
    if (HasFatalFailure()) return;
    toTheTitle();
    if (HasFatalFailure()) return;
    runner->tap("DOWN", 2), runner->frames(5);
    runner->tap("ENTER");
    runner->frames(40);
    EXPECT_EQ(ScenarioRunner::sceneID(), TITLE);
    const auto title = sceneBehavior<scripts::Design_438_438_TitleScreenBehavior>("Title Screen Behavior");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->_Line, "The saved game belongs to another game.");
    // The line in its colour at the foot of the screen, under the menu.
    const auto shot = runner->screenshot();
    EXPECT_GT(pixelsIn(shot, {0, shot.height - 16, shot.width, shot.height}, colourNear(0xFF8A6A, 24)), 100);
}

}  // namespace
