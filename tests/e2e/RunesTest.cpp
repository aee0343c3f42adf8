// The gallery's circle of runes played on the isometric game: without the
// wand they only puzzle the player; with it, the player is carried to the
// runes' chamber, "Room 27", to its east end, finds the platinum crown (its
// star's prompt one line, as every star's) and walks out through the south
// side's stones into the atrium.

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
    runner->frames(10);
    // What the thing is on the message line, the one prompt on the prompt
    // line: the message once asked for Enter too, over "Press Enter.".
    const auto hudValue = [](const char* field) { return Script::getValueForScene("HUD Behavior", field); };
    EXPECT_EQ(hudValue("_PromptString").toText(), "Press Enter to pick it up.");
    EXPECT_TRUE(temple_run::hudSaid("Something glints on the floor."));
    for (const auto& line : temple_run::hudLines()) EXPECT_EQ(line.find("Press Enter"), std::string::npos) << line;
    enter();
    EXPECT_TRUE(flag("Has Crown"));
    ASSERT_TRUE(walkTo(2, 2)) << where();
    leaveThrough("DOWN", "LEFT", "Atrium");
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace runes
