// The temple's ways out seen and taken as a player takes them, on the built
// game: every exit of a room and every doorway between its parts lies on
// threshold stones that the screen shows where the cells are, and a single
// arrow key held toward an exit from beside it leads out (each side's exit
// as wide as the side behind it, where a single key walks a diagonal of the
// grid): the hall to the atrium, the atrium to the Trap Hall and back, to
// the guard room and back, and down to the hall again.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "IsoSteering.h"
#include "ScenarioRunner.h"
#include "com/corvex/behavior/Script.h"
#include "TempleRun.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/actors/World.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/Dynamic.h"
#include "com/corvex/Engine.h"

using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::mapName;
using temple_run::player;
using temple_run::TILE;

using Cells = std::vector<std::pair<int, int>>;

/// The threshold stone's gilded rim and ring, in the pixels about the
/// middle of the cell (row, col) of level 0 as the screen shows it: found
/// from the player's picture, the grid projected two to one. The room and
/// the player are drawn a few pixels above their actors' boxes, so the
/// pixels looked at reach up from the point the box gives.
int thresholdPixelsAt(const platform::Image& shot, int row, int col) {
    const auto p = player();
    const auto box = temple_run::screenBoxOf(p->ownerActor());
    const double dx = (col + 0.5) * TILE - p->gx, dy = (row + 0.5) * TILE - p->gy;
    const int x = int(std::lround(0.5 * (box.x0 + box.x1) + dx - dy));
    const int y = int(std::lround(box.y1 + 0.5 * (dx + dy) + p->gz));
    const temple_run::ScreenBox cell{x - 14, y - 20, x + 14, y + 4};
    const auto rim = temple_run::colourNear(0xD8B048, 12), ring = temple_run::colourNear(0xF0D070, 12);
    return temple_run::pixelsIn(shot, cell, [&](std::uint32_t c) { return rim(c) || ring(c); });
}

/// Whether the player stands in the box of one of the map's ways out: an
/// exit that reaches the map's edge, which a step off the edge takes.
bool onAWayOut() {
    const auto m = game::map::MapNode::currentMap;
    const auto p = player();
    if (!m || !p) return false;
    const int row = int(std::floor(p->gy / TILE)), col = int(std::floor(p->gx / TILE));
    for (const auto& e : m->mapExits) {
        if (!e) continue;
        const bool edge = e->min_row <= 0 || e->min_col <= 0 || e->max_row >= m->height - 1 || e->max_col >= m->width - 1;
        if (edge && row >= e->min_row && row <= e->max_row && col >= e->min_col && col <= e->max_col) return true;
    }
    return false;
}

class WaysOut : public temple_run::TempleRun {
protected:
    /// The keys of a step toward a side of the grid: straight on, and the
    /// two arrow keys alone that walk half toward it.
    using Steps = std::vector<std::vector<const char*>>;
    static Steps toward(char side) {
        switch (side) {
            case 'N': return {{"UP", "RIGHT"}, {"UP"}, {"RIGHT"}};
            case 'S': return {{"DOWN", "LEFT"}, {"DOWN"}, {"LEFT"}};
            case 'W': return {{"UP", "LEFT"}, {"UP"}, {"LEFT"}};
            default: return {{"DOWN", "RIGHT"}, {"DOWN"}, {"RIGHT"}};
        }
    }
    /// Come into `map` by its side `from`: set down off every way out's
    /// stones, seen there (where the room is lit), and a step of a third
    /// of a second (about two thirds of a cell) back toward that side keeps
    /// him in the room. Set down on the stones, half a cell from the edge,
    /// a step back carried him out again.
    void cameInOffTheStones(const std::string& map, char from, bool lit = true) {
        SCOPED_TRACE("into " + map);
        ASSERT_EQ(mapName(), map);
        EXPECT_FALSE(onAWayOut()) << "set down on a way out's stones, " << temple_run::where();
        if (lit) {
            EXPECT_TRUE(playerSeen());
        }
        const double x = player()->gx, y = player()->gy;
        for (const auto& keys : toward(from)) {
            for (const char* k : keys) runner->press(k);
            runner->frames(22);
            for (const char* k : keys) runner->release(k);
            runner->frames(10);
            ASSERT_EQ(mapName(), map) << "a step " << keys[0] << (keys.size() > 1 ? "+" : "")
                                      << (keys.size() > 1 ? keys[1] : "") << " from where he came in led out";
            ASSERT_TRUE(e2e::steerTo(*runner, x, y, 300)) << "back, " << temple_run::where();
        }
    }
    /// Each cell shows its threshold stone; a plain floor cell beside shows
    /// none.
    void seen(const Cells& cells, std::pair<int, int> plain) {
        const platform::Image shot = runner->screenshot();
        for (const auto& [row, col] : cells)
            EXPECT_GT(thresholdPixelsAt(shot, row, col), 12)
                << mapName() << ": no threshold seen at (" << row << ", " << col << ")";
        EXPECT_LT(thresholdPixelsAt(shot, plain.first, plain.second), 3)
            << mapName() << ": a plain cell (" << plain.first << ", " << plain.second << ")";
    }
    /// One arrow key held until the next map is made.
    void outBy(const char* key, const std::string& next) {
        runner->press(key);
        const bool out = runner->until([&] { return mapName() == next; }, 240);
        runner->release(key);
        ASSERT_TRUE(out) << key << " alone does not lead out of " << mapName() << " at " << temple_run::where();
        arrivedIn(next);
    }
};

TEST_F(WaysOut, EveryWayOutIsSeenAndASingleArrowKeyTakesIt) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    // The hall: the three cells of its north edge, the doorway's two.
    seen({{0, 0}, {0, 1}, {0, 2}, {3, 5}, {4, 5}}, {3, 3});
    ASSERT_TRUE(walkTo(1, 2)) << temple_run::where();
    outBy("UP", "Atrium");
    if (HasFatalFailure()) return;
    seen({{5, 1}, {5, 2}, {5, 3}, {2, 5}, {3, 5}, {4, 5}, {2, 0}, {3, 0}, {4, 0}, {0, 5}}, {3, 2});

    // East into the Trap Hall, and back by the edge it came in by. (A key
    // alone walks a diagonal of the grid: from beside the middle of an exit
    // it meets the edge within the exit.)
    ASSERT_TRUE(walkTo(4, 4)) << temple_run::where();
    outBy("RIGHT", "Trap Hall");
    if (HasFatalFailure()) return;
    seen({{1, 0}, {2, 0}, {3, 0}, {2, 6}}, {1, 2});
    // The player comes in a cell inside: back beside the exit's middle.
    ASSERT_TRUE(walkTo(2, 1)) << temple_run::where();
    outBy("LEFT", "Atrium");
    if (HasFatalFailure()) return;

    // West into the guard room, and back.
    ASSERT_TRUE(walkTo(4, 1)) << temple_run::where();
    outBy("UP", "Guard Room");
    if (HasFatalFailure()) return;
    seen({{1, 5}, {2, 5}, {3, 5}, {4, 2}, {4, 3}}, {1, 1});
    ASSERT_TRUE(walkTo(2.5, 4)) << temple_run::where();
    outBy("RIGHT", "Atrium");
    if (HasFatalFailure()) return;

    // South to the hall, and through its doorway into the gallery.
    ASSERT_TRUE(walkTo(4, 1)) << temple_run::where();
    outBy("DOWN", "Room A");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 5)) << temple_run::where();
    ASSERT_TRUE(walkTo(4, 7)) << "through the doorway, " << temple_run::where();
    runner->frames(40);
    seen({{3, 6}, {4, 6}, {3, 10}}, {6, 9});
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The hall's exit cell in its north-west corner left by its west side, from
// the cell's southern half: the player arrives on the atrium's place of
// arrival before its south side, drawn on the screen, and plays on (it was
// once set down past the atrium's south edge, on no floor, and the error
// scene ended the game).
TEST_F(WaysOut, AnExitsCornerCellLeftByItsOtherSideLeadsOntoTheArrivalsCells) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(0.3, 0)) << temple_run::where();
    // Up and Left together walk the grid's west.
    ASSERT_TRUE(walk("UP", "LEFT", [] { return mapName() == "Atrium"; }, 240)) << temple_run::where();
    arrivedIn("Atrium");
    if (HasFatalFailure()) return;
    EXPECT_NE(ScenarioRunner::sceneID(), 33) << "the error scene";
    const auto p = player();
    ASSERT_TRUE(p);
    EXPECT_GE(p->gy, 4 * TILE) << temple_run::where();
    EXPECT_LT(p->gy, 5 * TILE) << temple_run::where();
    EXPECT_GE(p->gx, 1 * TILE) << temple_run::where();
    EXPECT_LT(p->gx, 4 * TILE) << temple_run::where();
    const auto box = temple_run::screenBoxOf(p->ownerActor());
    EXPECT_TRUE(box.x0 >= 0 && box.x1 <= 480 && box.y0 >= 0 && box.y1 <= 272)
        << "the player drawn inside the screen: " << box.x0 << "," << box.y0 << " to " << box.x1 << "," << box.y1;
    // It walks on into the room.
    ASSERT_TRUE(walkTo(3, 2)) << temple_run::where();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Every way into every room, from the atrium and back, and down to the
// cellar and up (the runes' chamber's below): the player is set down a cell
// inside the way he came by, off its stones and seen, where a step in any
// direction keeps him in the room. Set down on the stones, random walking
// bounced him between the atrium and the Trap Hall seven times in 26 s,
// once after 0.06 s, and Up+Right on coming into the guard room took him
// straight back out.
TEST_F(WaysOut, ComingInThePlayerIsSetDownOffTheStonesWhereAStepKeepsHimIn) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(1, 2)) << temple_run::where();
    outBy("UP", "Atrium");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Atrium", 'S'));

    ASSERT_TRUE(walkTo(4, 4)) << temple_run::where();
    outBy("RIGHT", "Trap Hall");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Trap Hall", 'W'));
    ASSERT_TRUE(walkTo(2, 1)) << temple_run::where();
    outBy("LEFT", "Atrium");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Atrium", 'E'));

    // The guard room without its guards, who would stand in the way of the
    // steps: the engine destroyed, the room's placement makes none.
    com::corvex::behavior::Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(true));
    ASSERT_TRUE(walkTo(4, 1)) << temple_run::where();
    outBy("UP", "Guard Room");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Guard Room", 'E'));
    com::corvex::behavior::Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(false));
    ASSERT_TRUE(walkTo(2.5, 4)) << temple_run::where();
    outBy("RIGHT", "Atrium");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Atrium", 'W'));

    // Down the stair in the north-east corner; the cellar is dark to a
    // player without the lamp.
    ASSERT_TRUE(walkTo(0, 3)) << temple_run::where();
    ASSERT_TRUE(walkTo(0, 5)) << temple_run::where();
    leaveThrough("UP", "RIGHT", "Cellar");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Cellar", 'N', false));
    ASSERT_TRUE(walkTo(0, 2)) << temple_run::where();
    outBy("UP", "Atrium");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Atrium", 'N'));

    ASSERT_TRUE(walkTo(4, 1)) << temple_run::where();
    outBy("DOWN", "Room A");
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Room A", 'N'));

    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The runes' chamber, where the runes set the player down at its east end:
// its way out is three threshold stones of its south side, seen from there
// and nowhere under the HUD's bars, and the player seen on them; they lead
// to the atrium, before its south side, off the stones. Its way out was a
// single plain cell beside the top corner, under the bars, that two
// minutes of walking every edge did not find.
TEST_F(WaysOut, TheRunesChambersWayOutIsSeenClearOfTheHudAndLeadsBeforeTheAtriumsSouthSide) {
    newGameIn("Room 27");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(1, 7)) << "by the runes' place, " << temple_run::where();
    runner->frames(20);
    seen({{3, 1}, {3, 2}, {3, 3}}, {3, 5});
    // The HUD's bars and their labels: the stones' middles lie below them.
    const auto p = player();
    const auto box = temple_run::screenBoxOf(p->ownerActor());
    for (int col = 1; col <= 3; ++col) {
        const double dx = (col + 0.5) * TILE - p->gx, dy = 3.5 * TILE - p->gy;
        EXPECT_GT(box.y1 + 0.5 * (dx + dy) - 24, temple_run::MV_BAR.y + 4) << "the stone of column " << col;
    }
    ASSERT_TRUE(walkTo(3, 2)) << "onto the stones, " << temple_run::where();
    EXPECT_TRUE(playerSeen()) << "on the chamber's way out";
    ASSERT_TRUE(walkTo(2, 2)) << temple_run::where();
    leaveThrough("DOWN", "LEFT", "Atrium");
    if (HasFatalFailure()) return;
    EXPECT_EQ(std::floor(player()->gy / TILE), 4) << "before the atrium's south side, " << temple_run::where();
    ASSERT_NO_FATAL_FAILURE(cameInOffTheStones("Atrium", 'S'));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Seeds 7071 and 7075 of the stress player: pushed toward the guard room's
// way out from its corner stone beside the quiver, and toward the atrium's
// south side from its corner stone beside the chest of stones, the player
// stayed in the room: the game stood paused. Paused, the arrow keys held
// toward the edge keep him where he stands; P again, and the same keys lead
// out within two seconds. What lies on a way out's stones (the quiver, the
// chests of stones and of the sling, the stone at the stele's foot) stands
// in no one's way out.
TEST_F(WaysOut, AWayOutsStonesLeadOutOnceTheGameRunsWhatLiesOnThem) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    const struct {
        const char* map;
        double row, col;
        const char *a, *b, *to;
        bool paused;
    } ways[] = {
        {"Guard Room", 1.52, 5.38, "DOWN", "RIGHT", "Atrium", true},
        {"Atrium", 5.19, 1.95, "DOWN", "LEFT", "Room A", true},
        {"Atrium", 5.12, 1.5, "DOWN", "LEFT", "Room A", false},
        {"Atrium", 3.5, 0.88, "UP", "LEFT", "Guard Room", false},
        {"Atrium", 2.5, 5.12, "DOWN", "RIGHT", "Trap Hall", false},
        {"Guard Room", 1.5, 5.12, "DOWN", "RIGHT", "Atrium", false},
    };
    // The guard room without its guards, who would stand in the way.
    com::corvex::behavior::Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(true));
    const auto engine = com::corvex::Engine::engine;
    ASSERT_TRUE(engine);
    for (const auto& w : ways) {
        SCOPED_TRACE(std::string(w.map) + " at " + std::to_string(w.row) + ", " + std::to_string(w.col));
        const auto data = game::resources::ResourceHandler::getMapData(w.map);
        ASSERT_TRUE(data);
        // The arrival point lies a type's origin (a quarter and a half of a
        // cell) before where the player is made.
        game::actors::World::changeMap(data, (w.col - 0.25) * TILE, (w.row - 0.5) * TILE, 0);
        ASSERT_TRUE(runner->untilScene(temple_run::ROOM, 120));
        arrivedIn(w.map);
        const auto p = player();
        p->set_gx(w.col * TILE), p->set_gy(w.row * TILE), p->set_gz(0);
        runner->frames(2);
        if (w.paused) {
            runner->tap("P", 2);
            runner->frames(5);
            ASSERT_TRUE(engine->isPaused());
            EXPECT_FALSE(walk(w.a, w.b, [&] { return mapName() != w.map; }, 150)) << "paused, " << temple_run::where();
            EXPECT_EQ(mapName(), w.map);
            EXPECT_NEAR(p->gx, w.col * TILE, 0.01);
            EXPECT_NEAR(p->gy, w.row * TILE, 0.01);
            runner->tap("P", 2);
            runner->frames(5);
            ASSERT_FALSE(engine->isPaused());
        }
        EXPECT_TRUE(walk(w.a, w.b, [&] { return mapName() == w.to; }, 130)) << temple_run::where();
        if (mapName() == w.to) arrivedIn(w.to);
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
}

}  // namespace
