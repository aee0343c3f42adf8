// Temple of Orvane's New Game with a save of a game played far standing: the
// game's first New Game on an empty store is the reference, and a New Game
// over a save that holds what play adds (the engine destroyed, the temple's
// door open, the lamp lit, the key found) begins the same game: the same
// save, the temple's door shut on the screen, the guard room's guards there,
// and there again when that save is continued.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "FigureSeen.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/YActor.h"
#include "platform/storage/SaveCodec.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"

namespace {

using namespace temple_run;
using runtime::Dynamic;

class NewGame : public TempleRun {
protected:
    /// The game's save file, once the store has written it, and its text.
    static fs::path theSaveFile() {
        auto& store = platform::SharedObjectStore::get();
        store.settle();
        return store.directory() / platform::SharedObjectStore::fileNameFor("mySave");
    }
    static std::string saveText() {
        std::ifstream in(theSaveFile());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// The save as a played game leaves it: the engine destroyed, the door
    /// open, the lamp lit, the key and the atrium's chest taken, fewer hit
    /// points and less time, a life spent, the ivory key carried.
    static void playedFar() {
        auto fields = platform::decodeSave(saveText());
        ASSERT_TRUE(fields);
        auto& f = *fields;
        f["Generator Destroyed"] = Dynamic(true);
        f["Temple Door"] = Dynamic(0);
        f["Using Lamp"] = Dynamic(true);
        f["Has Key 1"] = Dynamic(true);
        f["Has Lamp"] = Dynamic(true);
        f["atrium_chest"] = Dynamic(std::string("1"));
        f["HP"] = Dynamic(7);
        f["Game Timer"] = Dynamic(120);
        f["Lives"] = Dynamic(1);
        auto rows = std::make_shared<runtime::List>();
        rows->push_back(Dynamic(std::make_shared<runtime::List>(
            runtime::List{Dynamic(std::string("Ivory Key")), Dynamic(std::string("false"))})));
        f["Saved Inventory List"] = Dynamic(rows);
        std::ofstream(theSaveFile(), std::ios::trunc) << platform::encodeSave(f);
    }
    /// The placed guard room's five enemies, each once.
    static bool guardsPlaced() {
        for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter"})
            if (actorsOf(t).size() != 1) return false;
        return true;
    }
    /// The last life lost on the atrium's spikes, the HUD saying so, and on
    /// through the game's end to the title, in the same run.
    void loseTheLastLife() {
        ASSERT_TRUE(walkTo(0, 1)) << where();
        leaveThrough("UP", "RIGHT", "Atrium");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(walkTo(2, 2)) << where();
        walkTo(2, 1, 300);
        ASSERT_TRUE(runner->until([] { return ScenarioRunner::gameAttribute("Lives").toFloat() == 0; }, 300))
            << where();
        // The newest of the lines the HUD draws at the screen's foot.
        const auto shown = [] {
            const auto hud = sceneBehavior<scripts::Design_319_319_HUDBehavior>("HUD Behavior");
            return hud ? hud->shownLines() : std::vector<std::string>();
        };
        ASSERT_TRUE(runner->until(
            [&] { return !shown().empty() && shown().front() == "That was your last life. The game is over."; }, 20))
            << ::testing::PrintToString(shown());
        // Until the room fades out, two seconds after the death.
        runner->frames(30);
        EXPECT_FALSE(shown().empty() || shown().front() != "That was your last life. The game is over.")
            << "still said half a second on: " << ::testing::PrintToString(shown());
        ASSERT_TRUE(runner->untilScene(9, 900)) << "the game's end";
        ASSERT_TRUE(runner->untilScene(TITLE, 300)) << "and on to the title";
        runner->frames(20);
    }
    /// The guard room's antechamber guard's colours on the screen about him.
    int guardPixels() {
        const ActorPtr g = firstOf("Guard");
        if (!g) return 0;
        return pixelsIn(runner->screenshot(), screenBoxOf(g, 12, 20), [](std::uint32_t c) {
            for (std::uint32_t k : {0x9aa4b0u, 0xf0c8a0u, 0xa8322cu, 0x5c1a16u})
                if ((c & 0xFFFFFFu) == k) return true;
            return false;
        });
    }
};

// The hall after a New Game over the save of a game played far: its save
// is the first New Game's to the letter, its screen the first New Game's
// (the temple's door shut), the door does not let the player out, and
// nothing of the save's world is in the game.
TEST_F(NewGame, OverAPlayedSaveItBeginsTheFirstNewGamesWorld) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const std::string firstSave = saveText();
    ASSERT_NE(firstSave.find("Game Exists"), std::string::npos) << firstSave;
    const platform::Image firstScreen = withoutHudLines(runner->screenshot());
    ASSERT_EQ(actorsOf("Door").size(), 1u);
    playedFar();
    if (HasFatalFailure()) return;

    // The game closed and started again; New Game.
    newGameInTheHall();
    if (HasFatalFailure()) return;
    EXPECT_EQ(saveText(), firstSave) << "the save of a new game holds nothing of the last";
    for (const char* name : {"Generator Destroyed", "Temple Door", "Using Lamp"})
        EXPECT_TRUE(ScenarioRunner::gameAttribute(name).isNull()) << name;
    EXPECT_FALSE(flag("Has Key 1"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("atrium_chest").toText(), "0");
    EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 3);
    EXPECT_EQ(game::player::Player::countInventoryByName("Ivory Key"), 0);
    EXPECT_EQ(actorsOf("Door").size(), 1u) << "the temple's door is shut";
    EXPECT_TRUE(actorsOf("Open Door").empty());
    const double differing = e2e::differingShare(withoutHudLines(runner->screenshot()), firstScreen);
    EXPECT_LT(differing, 0.01) << "the hall as the first New Game showed it";
    // The door's star: the key is not there to unlock it.
    ASSERT_TRUE(walkTo(2, 1)) << where();
    enter();
    ASSERT_TRUE(walkTo(2, 0)) << where();
    enter();
    runner->frames(60);
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM) << "no way out of a new game in seconds";
    EXPECT_EQ(actorsOf("Door").size(), 1u);
}

// The guard room, where a new game begins in a copy of the game: its five
// enemies after the first New Game, after a New Game over a save whose
// engine was destroyed, and after that New Game's save is continued; each
// time the antechamber's guard on the screen.
TEST_F(NewGame, OverASaveWithTheEngineDestroyedTheGuardRoomHasItsGuards) {
    const fs::path folder = e2e::copyStartingOnMap(copies.path(), "Guard Room");
    ASSERT_FALSE(folder.empty());
    const auto intoTheRoom = [&](bool continueGame) {
        bootToTheTitle(folder);
        if (HasFatalFailure()) return;
        choose(continueGame);
        if (HasFatalFailure()) return;
        arrivedIn("Guard Room");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(runner->until(guardsPlaced, 200)) << (continueGame ? "continued" : "a new game");
        runner->frames(5);
        EXPECT_GT(guardPixels(), 12) << "the guard on the screen";
    };
    intoTheRoom(false);
    if (HasFatalFailure()) return;
    playedFar();
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("New Game over the played save");
        intoTheRoom(false);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(ScenarioRunner::gameAttribute("Generator Destroyed").isNull());
    }
    {
        SCOPED_TRACE("that New Game continued");
        intoTheRoom(true);
    }
}

// A game lost in this run, to the title: its last life spent on the
// atrium's spikes after the key was found and the door opened, which no save
// holds. The HUD says the game is over; Continue goes on from the save (the
// door shut, the key not found), and New Game, after that game is lost too,
// begins the first New Game's world.
TEST_F(NewGame, AfterAGameLostInThisRunContinueAndNewGameTakeNothingOfIt) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const std::string firstSave = saveText();
    {
        auto fields = platform::decodeSave(firstSave);
        ASSERT_TRUE(fields);
        (*fields)["Lives"] = Dynamic(1);
        std::ofstream(theSaveFile(), std::ios::trunc) << platform::encodeSave(*fields);
    }

    toTheTitle();
    if (HasFatalFailure()) return;
    choose(true);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 3)) << where();
    enter();
    ASSERT_TRUE(walkTo(2, 1)) << where();
    enter();
    ASSERT_EQ(actorsOf("Open Door").size(), 1u) << "the door opened";
    ASSERT_TRUE(flag("Has Key 1"));
    loseTheLastLife();
    if (HasFatalFailure()) return;

    {
        SCOPED_TRACE("continued");
        choose(true);
        if (HasFatalFailure()) return;
        arrivedIn("Room A");
        if (HasFatalFailure()) return;
        EXPECT_EQ(actorsOf("Door").size(), 1u) << "the door the save did not see opened is shut";
        EXPECT_TRUE(actorsOf("Open Door").empty());
        EXPECT_TRUE(ScenarioRunner::gameAttribute("Temple Door").isNull());
        EXPECT_FALSE(flag("Has Key 1"));
        EXPECT_EQ(game::player::Player::countInventoryByName("Ivory Key"), 0);
        EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 1) << "the save's";
        loseTheLastLife();
        if (HasFatalFailure()) return;
    }
    {
        SCOPED_TRACE("a new game");
        choose(false);
        if (HasFatalFailure()) return;
        arrivedIn("Room A");
        if (HasFatalFailure()) return;
        EXPECT_EQ(saveText(), firstSave);
        EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 3);
        EXPECT_EQ(actorsOf("Door").size(), 1u);
    }
}


// A villager struck down in a game of this run stands again in the next:
// New Game, after that game is lost, makes every one of the hall's folk
// afresh where the map places them, and the screen draws him there.
TEST_F(NewGame, AVillagerStruckDownInAnEarlierGameStandsInTheNextNewGame) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const std::size_t folk = actorsOf("Villager").size();
    ASSERT_GT(folk, 1u);
    const ActorPtr struck = firstOf("Villager");
    const auto y = std::dynamic_pointer_cast<game::actors::YActor>(struck->brenicData);
    ASSERT_TRUE(y);
    const double row = y->gy / TILE, col = y->gx / TILE;
    com::corvex::behavior::Script::recycleActor(struck);
    runner->frames(5);
    ASSERT_EQ(actorsOf("Villager").size(), folk - 1) << "the villager struck down";
    com::corvex::behavior::Script::setGameAttribute("Lives", Dynamic(1));
    loseTheLastLife();
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Room A");
    if (HasFatalFailure()) return;
    EXPECT_EQ(actorsOf("Villager").size(), folk) << "the hall's folk, every one";
    // One of them where the struck one stood, on the screen.
    bool seen = false;
    for (const auto& a : actorsOf("Villager")) {
        const auto v = std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData);
        if (!v || std::abs(v->gy / TILE - row) > 1.5 || std::abs(v->gx / TILE - col) > 1.5) continue;
        seen |= e2e::figureSeen(*runner, *a).drawn > 0;
    }
    EXPECT_TRUE(seen) << "a villager drawn about row " << row << ", column " << col;
}

}  // namespace
