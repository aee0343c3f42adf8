// The player in sight where a player goes, on the built game: on the hall's
// spring, in the north-west corner where the pillar hides no one, and in
// the cellar's south-east corner at the foot of the screen without the
// lamp and in every corner with it: the whole figure on the screen and its
// coat seen.

#include <gtest/gtest.h>

#include <string>

#include "TempleRun.h"
#include "game/actors/World.h"
#include "game/resources/ResourceHandler.h"

namespace {

using namespace temple_run;

using PlayerSeen = TempleRun;

TEST_F(PlayerSeen, OnTheSpringAndInEveryCornerOfTheCellar) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const auto prompt = [] {
        return ScenarioRunner::sceneBehavior("HUD Behavior")->script->getFieldByName("_PromptString").toText();
    };
    ASSERT_TRUE(walkTo(1, 0)) << "to the spring, " << where();
    EXPECT_EQ(prompt(), "Press Enter to drink.");
    EXPECT_TRUE(playerSeen()) << "on the spring";

    // Into the map at the middle of the cell (row, col).
    const auto into = [&](const char* map, int scene, int row, int col) {
        const auto data = game::resources::ResourceHandler::getMapData(std::string(map));
        ASSERT_TRUE(data) << map;
        game::actors::World::changeMap(data, (col + 0.5) * TILE, (row + 0.5) * TILE, 0);
        ASSERT_TRUE(runner->untilScene(scene, 120)) << map << "'s scene";
        arrivedIn(map);
    };
    // Into a corner from its cell, the key held until the walls or the
    // map's edges stop the player.
    const auto intoTheCorner = [&](int row, int col, const char* key) {
        ASSERT_TRUE(walkTo(row, col)) << where();
        runner->press(key);
        runner->frames(60);
        runner->release(key);
        runner->frames(10);
    };
    // Without the lamp the cellar stays dark but for the light of its
    // window and torches on what stands as it was drawn, and the player.
    ASSERT_NO_FATAL_FAILURE(into("Cellar", CELLAR, 2, 3));
    ASSERT_NO_FATAL_FAILURE(intoTheCorner(6, 6, "DOWN"));
    EXPECT_TRUE(playerSeen()) << "in the dark cellar's south-east corner";

    ASSERT_NO_FATAL_FAILURE(into("Room A", ROOM, 1, 1));
    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp, " << where();
    enter();
    ASSERT_TRUE(flag("Has Lamp"));
    ASSERT_NO_FATAL_FAILURE(into("Cellar", CELLAR, 2, 3));
    const struct {
        int row, col;
        const char* key;
        const char* corner;
    } corners[] = {{6, 6, "DOWN", "south-east"}, {6, 1, "LEFT", "south-west"}, {1, 1, "UP", "north-west"},
                   {1, 7, "RIGHT", "north-east"}};
    for (const auto& c : corners) {
        SCOPED_TRACE(std::string("the ") + c.corner + " corner");
        ASSERT_NO_FATAL_FAILURE(intoTheCorner(c.row, c.col, c.key));
        EXPECT_TRUE(playerSeen());
    }
}

}  // namespace
