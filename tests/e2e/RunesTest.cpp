// The gallery's circle of runes played on the isometric game: without the
// wand they only puzzle the player; with it, the player is carried to the
// runes' chamber, "Room 27", to its east end, finds the platinum crown and
// walks out through the west side into the atrium.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"

using com::corvex::behavior::Script;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace runes {

using temple_run::flag;
using temple_run::mapName;
using temple_run::player;
using temple_run::TILE;
using temple_run::where;

class Runes : public temple_run::TempleRun {};

TEST_F(Runes, TheWandsBearerIsCarriedToTheRunesChamberAndFindsTheCrown) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 2)) << where();
    ASSERT_TRUE(walkTo(4, 6)) << "through the doorway, " << where();
    ASSERT_TRUE(walkTo(4, 8)) << "onto the runes, " << where();
    enter();
    EXPECT_EQ(mapName(), "Room A") << "without the wand they do nothing";

    Script::setGameAttribute("Has Wand", runtime::Dynamic(true));
    runner->frames(120);
    enter();
    ASSERT_TRUE(runner->until([] { return mapName() == "Room 27"; }, 200)) << "carried away, in " << mapName();
    arrivedIn("Room 27");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::gameAttribute("Current Scene").toText(), "Room 27");
    // The runes' place, the top-left of the player's picture at (272, 48):
    // the east end of the chamber, by row 1.
    EXPECT_EQ(std::floor(player()->gx / TILE), 8) << where();
    EXPECT_NEAR(player()->gy, 1.75 * TILE, 0.5 * TILE) << where();
    ASSERT_TRUE(walkTo(2, 4)) << "to the crown's star, " << where();
    enter();
    EXPECT_TRUE(flag("Has Crown"));
    ASSERT_TRUE(walkTo(1, 0)) << where();
    leaveThrough("LEFT", "UP", "Atrium");
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace runes
