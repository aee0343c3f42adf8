// The grid mask: cells, rectangles, the cell range of a box and the tests
// against hitboxes and plain masks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "MaskTestSupport.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Pixelmask.h"
#include "platform/display/BitmapData.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

using namespace com::corvex::models::collision;
using masktest::Box;
using masktest::boxActor;
using masktest::boxOf;

namespace {

/// A grid attached to an actor at the scene origin.
GridPtr grid(int32_t w, int32_t h, int32_t tw, int32_t th) {
    // The actor's corner is (0, 0), so scene pixels count straight from the grid's first cell:
    // with 16 by 16 cells, pixel (33, 20) lies in cell (2, 1).
    auto g = Grid::create(w, h, tw, th);
    g->assignTo(boxActor(0, 0, w, h, 1));
    return g;
}

HitboxPtr hitboxAt(double x, double y, int32_t w, int32_t h) {
    auto box = Hitbox::create(w, h);
    box->assignTo(boxActor(x, y, w, h));
    return box;
}

}  // namespace

// 100 / 16 leaves 6 whole columns covering pixels 0 to 95; the 4 pixels left over get no cell,
// though _width keeps the full 100. data has one entry per row, here 48 / 16 = 3.
TEST(GridTest, SizeGivesWholeCellsOnly) {
    auto g = Grid::create(100, 48, 16, 16);
    EXPECT_EQ(g->columns, 6);
    EXPECT_EQ(g->rows, 3);
    EXPECT_EQ(g->data.size(), 3u);
    EXPECT_EQ(g->get_tileWidth(), 16);
    EXPECT_EQ(g->groupID, 1);
    EXPECT_TRUE(g->solid);
    EXPECT_EQ(boxOf(*g->lastBounds), (Box{0, 0, 1, 1}));
    EXPECT_EQ(g->_width, 100);
    EXPECT_EQ(g->getProperty("tileHeight").toInt(), 16);
}

// A zero in any of the four sizes makes create throw. Negative sizes pass: -64 / 16 gives -4
// columns and empty data, so writes must drop out and reads must give false instead of indexing
// into nothing.
TEST(GridTest, ZeroSizesAreRefusedNegativeOnesHaveNoCells) {
    const int32_t zero[][4] = {{0, 16, 16, 16}, {16, 0, 16, 16}, {16, 16, 0, 16}, {16, 16, 16, 0}};
    for (const auto& z : zero) {
        try {
            Grid::create(z[0], z[1], z[2], z[3]);
            ADD_FAILURE() << "no failure";
        } catch (const runtime::Failure& f) {
            EXPECT_EQ(f.text(), "Illegal Grid, sizes cannot be 0.");
        }
    }
    auto g = grid(-64, -64, 16, 16);
    EXPECT_EQ(g->columns, -4);
    EXPECT_TRUE(g->data.empty());
    g->setTile(0, 0, true);
    g->setRect(0, 0, 10, 10, true);
    EXPECT_FALSE(g->getTile(0, 0));
    EXPECT_FALSE(g->collide(hitboxAt(0, 0, 16, 16)));
    // One negative cell size is enough for the grid to meet nothing, even with a positive width
    // and height.
    auto odd = grid(64, 64, -16, 16);
    EXPECT_FALSE(odd->collide(hitboxAt(0, 0, 16, 16)));
}

// The cells are columns 0 to 5 and rows 0 to 2, so {6, 0} and {0, 3} are the first ones past the
// end, and the INT32 limits must be turned away by the same range test.
TEST(GridTest, CellsOutsideTheGridReadFalseAndStayUnwritten) {
    auto g = Grid::create(100, 48, 16, 16);
    const int32_t outside[][2] = {{-1, 0}, {6, 0}, {0, -1}, {0, 3}, {INT32_MIN, 0}, {0, INT32_MAX}};
    for (const auto& c : outside) {
        g->setTile(c[0], c[1], true);
        EXPECT_FALSE(g->getTile(c[0], c[1]));
        EXPECT_FALSE(g->checkTile(c[0], c[1]));
    }
    // Rows start empty and grow when written. Looking at data itself proves that the refused
    // writes stored nothing, which getTile alone could hide.
    for (const auto& row : g->data) EXPECT_TRUE(row.empty());
    g->setTile(4, 1, true);
    EXPECT_TRUE(g->getTile(4, 1));
    EXPECT_FALSE(g->getTile(2, 1));  // never written, in a grown row
    EXPECT_FALSE(g->getTile(5, 1));
    g->clearTile(4, 1);
    EXPECT_FALSE(g->getTile(4, 1));
}

TEST(GridTest, RectanglesSetOnlyTheCellsInside) {
    auto g = Grid::create(64, 64, 16, 16);
    // A width of 0 or -3 spans no column, so neither call may set a cell.
    g->setRect(2, 3, 0, 5);
    g->setRect(1, 1, -3, 2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_FALSE(g->getTile(c, r));
    // This asks for columns and rows 2 to 6; clipped to the 4 by 4 grid, columns 2 and 3 of rows 2
    // and 3 remain, hence 4 solid cells.
    g->setRect(2, 2, 5, 5);
    int solid = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) solid += g->getTile(c, r);
    EXPECT_EQ(solid, 4);
    EXPECT_TRUE(g->getTile(3, 3));
    g->clearRect(3, 3);
    EXPECT_FALSE(g->getTile(3, 3));
    // Data-sized rectangles far past the grid touch only its cells, quickly.
    g->setRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true);
    // The call before ends at INT32_MIN + INT32_MAX = -1, short of the grid. This one ends at
    // -2000000000 + 2000000001 = 1, so column 0 of row 0 is the one cell reached.
    g->setRect(-2000000000, 0, 2000000001, 1, true);
    EXPECT_TRUE(g->getTile(0, 0));
    // Cell (3, 3) was cleared above, so finding it solid shows that this call wrote it.
    g->setRect(0, 0, INT32_MAX, INT32_MAX, true);
    EXPECT_TRUE(g->getTile(3, 3));
}

TEST(GridTest, HitboxMeetsTheCellsUnderItsBox) {
    struct Case {
        const char* what;
        double x, y;
        int32_t w, h;
        int32_t solidColumn, solidRow;
        bool hit;
    };
    // One cell is solid per case, so a hit tells which cell was reached. A box 16 wide at x 16
    // covers pixels 16 to 31, column 1 alone; at 15.5 it also touches column 0. At x -30 its last
    // pixel is -15, and since C++ division truncates, -15 / 16 is 0: a range test made after
    // dividing would report column 0.
    const Case cases[] = {
        {"on cell 1 exactly", 16, 0, 16, 16, 1, 0, true},
        {"on cell 1 does not reach cell 0", 16, 0, 16, 16, 0, 0, false},
        {"on cell 1 does not reach cell 2", 16, 0, 16, 16, 2, 0, false},
        {"half a pixel left reaches cell 0", 15.5, 0, 16, 16, 0, 0, true},
        {"half a pixel left reaches cell 1", 15.5, 0, 16, 16, 1, 0, true},
        {"rows like columns", 0, 17, 4, 4, 0, 1, true},
        {"right strip without cells", 96, 0, 4, 16, 5, 0, false},
        {"past the bottom", 0, 48, 16, 16, 0, 2, false},
        // Left of and above the grid nothing is solid: no phantom cell 0.
        {"rightmost pixel at -1", -16, 0, 16, 16, 0, 0, false},
        {"rightmost pixel at -15", -30, 0, 16, 16, 0, 0, false},
        {"bottom pixel at -1", 0, -16, 16, 16, 0, 0, false},
        {"straddling the left edge", -8, 0, 16, 16, 0, 0, true},
        {"far away", -1e12, 1e12, 16, 16, 0, 0, false},
        {"empty box", 0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto g = grid(100, 48, 16, 16);
        g->setTile(c.solidColumn, c.solidRow, true);
        auto box = hitboxAt(c.x, c.y, c.w, c.h);
        EXPECT_EQ(g->collide(box), c.hit) << c.what;
        EXPECT_EQ(box->collide(g), c.hit) << c.what << " (asked by the hitbox)";
    }
}

TEST(GridTest, AHitRecordsTheCellAndTheGridsGroup) {
    auto g = grid(64, 64, 16, 16);
    g->setTile(2, 1, true);
    // The box covers pixels 30 to 37 by 20 to 27, columns 1 and 2 of row 1. The solid one is (2,
    // 1), whose corner is (32, 16) in pixels.
    auto box = hitboxAt(30, 20, 8, 8);
    EXPECT_TRUE(box->collide(g));
    EXPECT_EQ(boxOf(*g->lastBounds), (Box{32, 16, 16, 16}));
    EXPECT_EQ(box->lastColID, 1);
    EXPECT_TRUE(g->lastCheckedMask.expired());
    // A miss leaves the last hit.
    auto away = hitboxAt(0, 0, 8, 8);
    EXPECT_FALSE(away->collide(g));
    EXPECT_EQ(boxOf(*g->lastBounds), (Box{32, 16, 16, 16}));
    EXPECT_EQ(away->lastColID, -1);
    // The hitbox's offset counts; the grid's own offset does not.
    auto offset = Hitbox::create(4, 4, 34, 18);
    offset->assignTo(boxActor(0, 0, 1, 1));
    // Offset (34, 18) on an actor at the origin puts the hitbox on pixels 34 to 37 by 18 to 21,
    // inside cell (2, 1).
    EXPECT_TRUE(g->collide(offset));
}

TEST(GridTest, PlainMaskIsPlacedRelativeToTheGridsActor) {
    auto g = Grid::create(64, 64, 16, 16);
    g->assignTo(boxActor(100, 100, 64, 64, 1));
    // With the grid's actor at 100, cell (1, 1) covers scene pixels 116 to 131 on both axes, and
    // the mask at 120 to 123 lies within it.
    g->setTile(1, 1, true);
    auto m = Mask::create();
    m->assignTo(boxActor(120, 120, 4, 4));
    EXPECT_TRUE(g->collide(m));
    EXPECT_TRUE(m->collide(g));
    EXPECT_EQ(boxOf(*g->lastBounds), (Box{0, 0, 1, 1}));  // nothing recorded
    // Relative to the grid the mask now starts at x 0, in column 0, which is empty.
    m->parent.lock()->colX = 100;
    EXPECT_FALSE(g->collide(m));
}

TEST(GridTest, NonNumbersAndHugePositionsMissWithoutHarm) {
    auto g = grid(64, 64, 16, 16);
    // With all 16 cells solid, a miss can come from the position alone. Converting NaN, infinity
    // or 1e300 to int32_t is undefined in C++, so the range has to be settled while the value is
    // still a double.
    g->setRect(0, 0, 4, 4, true);
    const double odd[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300};
    for (double v : odd) {
        EXPECT_FALSE(g->collide(hitboxAt(v, 0, 8, 8))) << v;
        EXPECT_FALSE(g->collide(hitboxAt(0, v, 8, 8))) << v;
    }
}

TEST(GridTest, GridsMeetNeitherGridsNorPixelmasks) {
    std::string traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) { traced += text; });
    auto a = grid(64, 64, 16, 16);
    auto b = grid(64, 64, 16, 16);
    a->setTile(0, 0, true);
    b->setTile(0, 0, true);
    // Both grids have a solid cell at the same place, so the miss comes from the pair of classes,
    // not from their positions.
    EXPECT_FALSE(a->collide(b));
    auto pm = Pixelmask::create(std::make_shared<platform::BitmapData>(4, 4));
    pm->assignTo(boxActor(0, 0, 4, 4));
    EXPECT_FALSE(a->collide(pm));
    EXPECT_FALSE(pm->collide(a));
    // The sink refers to the local string, so it must be taken out before the string goes.
    runtime::setTraceSink({});
    EXPECT_NE(traced.find("Pixelmasks will not work in targets other than flash"), std::string::npos);
}

TEST(GridTest, PositionModeTakesPixels) {
    auto g = Grid::create(64, 64, 16, 16);
    g->usePositions = true;
    // Pixel (40, 20) is cell (40 / 16, 20 / 16) = (2, 1), and pixel (33, 31) falls in that same
    // cell. The flag changes how coordinates are read, not what is stored.
    g->setTile(40, 20, true);
    EXPECT_TRUE(g->getTile(33, 31));
    g->usePositions = false;
    EXPECT_TRUE(g->getTile(2, 1));
    g->usePositions = true;
    g->setRect(0, 48, 20, 8, true);  // pixels 0-19 by 48-55: cells (0,3), (1,3)
    g->usePositions = false;
    EXPECT_TRUE(g->getTile(0, 3));
    EXPECT_TRUE(g->getTile(1, 3));
    EXPECT_FALSE(g->getTile(2, 3));
}

// The smaller component goes to x: (3, 1) becomes (1, 3), while (-1, 2) is in order already. The
// caller supplies the result point, and it is overwritten by the second call.
TEST(GridTest, SquareProjectionOrdersTheComponents) {
    auto g = Grid::create(16, 16, 16, 16);
    auto result = std::make_shared<platform::Point>();
    g->squareProjection(std::make_shared<platform::Point>(3, 1), result);
    EXPECT_EQ(result->x, 1);
    EXPECT_EQ(result->y, 3);
    g->squareProjection(std::make_shared<platform::Point>(-1, 2), result);
    EXPECT_EQ(result->x, -1);
    EXPECT_EQ(result->y, 2);
}
