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
#include "TempleRun.h"
#include "game/facade/BrenicEngine.h"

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

class WaysOut : public temple_run::TempleRun {
protected:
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
    outBy("LEFT", "Atrium");
    if (HasFatalFailure()) return;

    // West into the guard room, and back.
    ASSERT_TRUE(walkTo(4, 1)) << temple_run::where();
    outBy("UP", "Guard Room");
    if (HasFatalFailure()) return;
    seen({{1, 5}, {2, 5}, {3, 5}, {4, 2}, {4, 3}}, {1, 1});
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
// the cell's southern half: the player arrives on the atrium's exit cells,
// drawn on the screen, and plays on (it was once set down past the atrium's
// south edge, on no floor, and the error scene ended the game).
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
    EXPECT_GE(p->gy, 5 * TILE) << temple_run::where();
    EXPECT_LT(p->gy, 6 * TILE) << temple_run::where();
    EXPECT_GE(p->gx, 1 * TILE) << temple_run::where();
    EXPECT_LT(p->gx, 4 * TILE) << temple_run::where();
    const auto box = temple_run::screenBoxOf(p->ownerActor());
    EXPECT_TRUE(box.x0 >= 0 && box.x1 <= 480 && box.y0 >= 0 && box.y1 <= 272)
        << "the player drawn inside the screen: " << box.x0 << "," << box.y0 << " to " << box.x1 << "," << box.y1;
    // It walks on into the room.
    ASSERT_TRUE(walkTo(3, 2)) << temple_run::where();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
