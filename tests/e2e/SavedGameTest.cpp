// Temple of Orvane continued from saves a player did not make: a save of
// an older build whose inventory names an item since removed, with values
// of the wrong type, and cards that are none, plays on from the hall's
// start with the game's own values; a save of another game, or one cut
// short, is refused on the title's line.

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

/// The game's save file, once the store has written it, and its text.
fs::path theSaveFile() {
    auto& store = platform::SharedObjectStore::get();
    store.settle();
    return store.directory() / platform::SharedObjectStore::fileNameFor("mySave");
}
std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The game's save, once on disk, its fields changed by `edit` and written
/// back.
void editTheSave(const std::function<void(runtime::TextMap&)>& edit) {
    const fs::path file = theSaveFile();
    auto fields = platform::decodeSave(textOf(file));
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
    // The bars settled: the hit points' full, 20 of the game's own 20.
    runner->frames(55);
    EXPECT_NEAR(barShown(runner->screenshot(), HP_BAR), 1.0, 0.011) << "the HUD's hit points";
    EXPECT_EQ(actorsOf("Explorer").size(), 1u) << "no second player made as a card";
    EXPECT_TRUE(actorsOf("Guard").empty());

    // A save of another game: the title stays, and its line says why.
    editTheSave([](runtime::TextMap& f) { f["Game"] = Dynamic(std::string("Lost Caverns")); });
    if (HasFatalFailure()) return;
    // Continue taken on a new start of the game: the title's line after it.
    const auto continueSays = [&] {
        toTheTitle();
        if (HasFatalFailure()) return std::string("no title");
        runner->tap("DOWN", 2), runner->frames(5);
        runner->tap("ENTER");
        runner->frames(40);
        EXPECT_EQ(ScenarioRunner::sceneID(), TITLE);
        const auto title = sceneBehavior<scripts::Design_438_438_TitleScreenBehavior>("Title Screen Behavior");
        return title ? title->_Line : std::string("no title behaviour");
    };
    EXPECT_EQ(continueSays(), "The saved game belongs to another game.");
    if (HasFatalFailure()) return;
    // The line in its colour at the foot of the screen, under the menu.
    const auto shot = runner->screenshot();
    const ScreenBox foot{0, shot.height - 16, shot.width, shot.height};
    EXPECT_GT(pixelsIn(shot, foot, colourNear(0xFF8A6A, 24)), 100);

    // A save cut short, as a disk that filled up leaves one: the title says
    // it cannot be read, a line of its own.
    const fs::path file = theSaveFile();
    const std::string whole = textOf(file);
    std::ofstream(file, std::ios::trunc) << whole.substr(0, whole.size() / 2);
    EXPECT_EQ(continueSays(), "The saved game cannot be read.");
    if (HasFatalFailure()) return;
    const auto cut = runner->screenshot();
    EXPECT_GT(pixelsIn(cut, foot, colourNear(0xFF8A6A, 24)), 100);
    EXPECT_GT(changedPixels(shot, cut, foot), 50) << "another line";
}

}  // namespace
