// The star tiles and the locked door played on the isometric game: the test
// hall "StarHall" (a row of cells: the start flag, a chest star with the
// ivory key, the door's star and the locked "Door 1") made the game's start
// map; the player walks onto the chest's star and takes the key, walks on
// to the door's star and unlocks the door, which swaps open, and the room
// made again shows the door open from the start; the game saved at the
// save star and restored shows it open too.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::actorsOf;
using temple_run::player;
using temple_run::TILE;

class StarTiles : public temple_run::TempleRun {
protected:
    /// The game with "StarHall" for its start map, booted silently through
    /// the splash and the title's New Game into the hall, the player made.
    void inTheHall() {
        toTheTitleOf("StarHall");
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        madeInTheRoom();
    }
    /// Holds RIGHT and DOWN (the grid's east) until the player's record
    /// stands in that column, then lets it come to rest.
    bool walkEastTo(int column) {
        return walk("RIGHT", "DOWN", [&] { return player()->gx >= column * TILE + 6; }, 600) && inTheRow(column);
    }
    /// LEFT and UP, the grid's west.
    bool walkWestTo(int column) {
        return walk("LEFT", "UP", [&] { return player()->gx < (column + 1) * TILE - 6; }, 600) && inTheRow(column);
    }
    /// The player in the hall's row, in that column.
    static bool inTheRow(int column) {
        return std::floor(player()->gx / TILE) == column && std::floor(player()->gy / TILE) == 1;
    }
    /// Enter on a star tile as the HUD passes it on: DoAction to the star
    /// tile that the player is within reach of (the one whose prompt is up).
    /// Returns the number of tiles within reach.
    int enterOnTheStar() {
        int reached = 0;
        for (const auto& star : actorsOf("Star Tile"))
            if (star->getValue("Star Tile Behavior", "_CanPressEnter").toBool()) {
                ++reached;
                star->say("Star Tile Behavior", "_customEvent_DoAction", nullptr);
            }
        runner->frames(2);
        return reached;
    }
};

TEST_F(StarTiles, TheKeyFromTheChestOpensTheLockedDoorAndItStaysOpen) {
    inTheHall();
    if (HasFatalFailure()) return;
    ASSERT_EQ(actorsOf("Star Tile").size(), 3u);
    ASSERT_EQ(actorsOf("Door").size(), 1u);
    EXPECT_EQ(actorsOf("Open Door").size(), 0u);
    auto shut = actorsOf("Door")[0];
    EXPECT_TRUE(BrenicEngine::isIsometric(shut));

    // The door's star without the key: the door stays shut.
    ASSERT_TRUE(walkEastTo(4)) << player()->gx << "," << player()->gy;
    EXPECT_EQ(enterOnTheStar(), 1);
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Door 1").isNull());
    EXPECT_EQ(actorsOf("Door").size(), 1u);

    // Back to the chest: the ivory key.
    ASSERT_TRUE(walkWestTo(2)) << player()->gx << "," << player()->gy;
    EXPECT_EQ(enterOnTheStar(), 1);
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Has Key 1").toBool());
    EXPECT_EQ(com::corvex::behavior::Script::getGameAttribute("Player State").toText(), "item");

    // On to the door's star, once the player is idle again after its
    // find (1.5 s): the door opens in its place.
    runner->frames(130);
    ASSERT_TRUE(walkEastTo(4)) << player()->gx << "," << player()->gy;
    EXPECT_EQ(enterOnTheStar(), 1);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Door 1").toFloat(), 0);
    EXPECT_EQ(actorsOf("Door").size(), 0u);
    ASSERT_EQ(actorsOf("Open Door").size(), 1u);
    auto open = actorsOf("Open Door")[0];
    EXPECT_TRUE(BrenicEngine::isIsometric(open));
    EXPECT_EQ(BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, open)), 5);
    EXPECT_EQ(BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, open)), 1);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();

    // The hall made again, as a room exit makes it: the door is open from
    // the start.
    com::corvex::behavior::Script::shoutToScene("_customEvent_ExitReload", nullptr);
    madeAgain();
    if (HasFatalFailure()) return;
    EXPECT_EQ(actorsOf("Door").size(), 0u);
    ASSERT_EQ(actorsOf("Open Door").size(), 1u);
    EXPECT_EQ(BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, actorsOf("Open Door")[0])), 5);

    // Saved at the save star; then the door's attribute changes, and the
    // save restored (the room made with "Load Bit", as Continue and a lost
    // life make it) brings the door back open and the player to the star.
    ASSERT_TRUE(walkEastTo(3)) << player()->gx << "," << player()->gy;
    EXPECT_EQ(enterOnTheStar(), 1);
    auto& attributes = *com::corvex::Engine::engine->gameAttributes;
    EXPECT_FALSE(attributes["Load Bit"].toBool());
    attributes["Door 1"] = runtime::Dynamic(1);
    attributes["Load Bit"] = runtime::Dynamic(true);
    com::corvex::behavior::Script::shoutToScene("_customEvent_ExitReload", nullptr);
    madeAgain();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::gameAttribute("Door 1").toFloat(), 0);
    EXPECT_EQ(actorsOf("Door").size(), 0u);
    EXPECT_EQ(actorsOf("Open Door").size(), 1u);
    EXPECT_EQ(std::floor(player()->gx / TILE), 3) << player()->gx;
    EXPECT_EQ(std::floor(player()->gy / TILE), 1) << player()->gy;
}

// The atrium's bomb, in the heavy chest between the pillars: the screen
// shows a chest there, in the rooms' chests' wood, not a star, and Enter on
// it still gives the bomb. It was drawn as a star.
TEST_F(StarTiles, TheBombsChestIsDrawnAsAChestAndGivesTheBomb) {
    newGameIn("Atrium");
    if (HasFatalFailure()) return;
    const auto chests = actorsOf("Heavy Chest");
    ASSERT_EQ(chests.size(), 1u) << "the bomb's chest";
    runner->frames(2);
    const platform::Image shot = runner->screenshot();
    const auto box = temple_run::screenBoxOf(chests.front(), 4, 4);
    const auto wood = [](std::uint32_t c) {
        return temple_run::colourIs(0x8a5a30)(c) || temple_run::colourIs(0x5a3818)(c);
    };
    EXPECT_GT(temple_run::pixelsIn(shot, box, wood), 12) << "a chest's wood at its place";
    EXPECT_LT(temple_run::pixelsIn(shot, box, temple_run::colourIs(0xf0d040)), 3) << "no star's gold there";
    ASSERT_TRUE(walkTo(1, 2)) << temple_run::where();
    runner->frames(10);
    enter();
    EXPECT_TRUE(temple_run::flag("Has Bomb"));
    EXPECT_TRUE(game::player::Player::hasInventoryByName("Bomb"));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
