// The floor tables: the bounds of the grid and the order of the setters'
// reports, ramps and the first floor below a point against a walk of the
// tables written here, tile data, and a tile layer turned into floors.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "game/iso/IsoStage.h"

namespace {

using namespace iso_test;
using runtime::Dynamic;

using FloorTables = IsoStage;

// A case that breaks several bounds expects one report per setter, since the checks run row, then
// column, then level and stop at the first failure.
TEST_F(FloorTables, CellsJustOutsideEachBoundReadFalseAndEachSetterReportsItsFirstBound) {
    // A grid whose height is not a whole number of cells: row 10 is inside
    // (10 < 330 / 32 = 10.3125) and the reported top is the quotient less 1.
    BrenicIsometric::gridHeight = 330;
    // The largest accepted indexes are row 10, column 9 and level 6. Row 11 fails because 11 is
    // not below 10.3125, while its message shows 10.3125 - 1 = 9.3125, a limit that row 10 passes
    // all the same.
    struct Case {
        std::int32_t row, column, level;
        const char* floorCode;
        const char* wallCode;
        const char* message;
    } cases[] = {
        {-1, 0, 0, "IF04", "IF34", "row out of range. -1/9.3125"},
        {11, 0, 0, "IF04", "IF34", "row out of range. 11/9.3125"},
        {0, -1, 0, "IF05", "IF35", "column out of range. -1/9"},
        {0, 10, 0, "IF05", "IF35", "column out of range. 10/9"},
        {0, 0, -1, "IF06", "IF36", "level out of range. -1/6"},
        {0, 0, 7, "IF06", "IF36", "level out of range. 7/6"},
        // Row and column both outside: only the row is reported.
        {-1, 10, 7, "IF04", "IF34", "row out of range. -1/9.3125"},
        {INT32_MIN, INT32_MAX, INT32_MAX, "IF04", "IF34", "row out of range. -2147483648/9.3125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + "," + std::to_string(c.level));
        // The error list builds up across calls, so it is emptied here to let the checks below
        // count and index this case's reports alone.
        DrawStack::resetErrors();
        EXPECT_FALSE(IsometricFloor::getFloor(c.row, c.column, c.level));
        EXPECT_FALSE(IsometricFloor::getWall(c.row, c.column, c.level));
        EXPECT_EQ(IsometricFloor::getSlopeX(c.row, c.column, c.level), 0.0);
        IsometricFloor::setSloped(c.row, c.column, c.level, true);
        IsometricFloor::setIntX(c.row, c.column, c.level, 3);
        EXPECT_TRUE(codes().empty()) << "the getters and the silent setters never report";
        IsometricFloor::setFloor(c.row, c.column, c.level, true);
        IsometricFloor::setWall(c.row, c.column, c.level, true);
        // This has to be an ASSERT: the two lines after it index the error list and would read
        // past its end if a report were missing.
        ASSERT_EQ(codes(), (std::vector<std::string>{c.floorCode, c.wallCode}));
        EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), std::string(c.floorCode) + ": setFloor: " + c.message);
        EXPECT_EQ((*DrawStack::errorStrings)[1].toText(), std::string(c.wallCode) + ": setWall: " + c.message);
    }
    // Nothing was stored anywhere: every table is still all false and 0.
    for (bool f : IsometricFloor::floorTiles) EXPECT_FALSE(f);
    // The loop above stored true and 3 through the silent setters, so a store that slipped past
    // the bounds, or landed in another cell, would show up here.
    for (bool f : IsometricFloor::floorSloped) EXPECT_FALSE(f);
    for (double v : IsometricFloor::floorIntX) EXPECT_EQ(v, 0.0);

    // Row 10 is inside this grid: it lies past the table's 700 cells, and a
    // store extends the table to it.
    DrawStack::resetErrors();
    IsometricFloor::setFloor(10, 9, 6, true);
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(IsometricFloor::getFloor(10, 9, 6));
    // The last index is 9 + 10 * (10 + 60) = 709, so the size is 710. Level 6 is needed to get
    // there: by the same formula, row 10 of a lower level has the index of row 0 on the level
    // above, which lies inside the 700 cells.
    EXPECT_EQ(IsometricFloor::floorTiles.size(), 9u + 10u * (10u + 6u * 10u) + 1u);
}

TEST_F(FloorTables, BeforeTheFirstSizingEveryCellIsEmpty) {
    // A size of 0 stands in for tables not sized yet, so the lookups below have no entry to find.
    IsometricFloor::initFloors(0);
    EXPECT_FALSE(IsometricFloor::getFloor(0, 0, 0));
    EXPECT_FALSE(IsometricFloor::getGridFloor(5, 5, 5));
    // The search goes down from the point's level and ends at level -1 when it meets no floor,
    // which gives -1 * 16 = -16. A point at -20 starts lower, at level floor(-20 / 16) = -2, and
    // so gives -32.
    EXPECT_EQ(IsometricFloor::firstFloorBelow(40, 40, 100), -16.0);
    EXPECT_EQ(IsometricFloor::firstFloorBelow(40, 40, 0), -16.0);
    // Below the grid: the base of the point's own level.
    EXPECT_EQ(IsometricFloor::firstFloorBelow(40, 40, -20), -32.0);
    // A point that is no number, or far away, stays outside every table.
    EXPECT_EQ(IsometricFloor::firstFloorBelow(NAN, 40, 20), -16.0);
    // 1e300 does not fit an integer, and a plain cast of it is undefined in C++, so the cell
    // numbers have to be bounded before they are used.
    EXPECT_EQ(IsometricFloor::firstFloorBelow(1e300, -1e300, 1e300), -16.0);
}

TEST_F(FloorTables, ARampAndTheFirstFloorBelowAgainstAWalkDownTheColumn) {
    IsometricFloor::setFloor(0, 0, 0, true);
    IsometricFloor::setSloped(0, 0, 0, true);
    // A slope of 1 rises one whole level, 16 units, across the 32 units of a cell.
    IsometricFloor::setSlopeX(0, 0, 0, 1);
    for (double x : {0.0, 8.0, 16.0, 31.0}) {
        EXPECT_EQ(IsometricFloor::getStairs(x, 0, 0), x / 32);
        // getStairs gives a fraction of a level and firstFloorBelow turns it into units: x = 8
        // gives 0.25, then 4. At x = 31 the result is 15.5, above the point's own height of 10, so
        // a ramp in the point's level counts even where its surface is higher than the point.
        EXPECT_EQ(IsometricFloor::firstFloorBelow(x, 0, 10), x / 32 * 16);
    }
    // Random floors, ramps and points; the reference walks the column down
    // from the point's level with the cell arithmetic written out here.
    std::mt19937 random(26);
    std::uniform_int_distribution<int> cell(0, 9), level(0, 6), coin(0, 3);
    // The grid spans 0 to 320 across and 0 to 112 in height, so these ranges also yield points
    // beyond its sides, below it and above it.
    std::uniform_real_distribution<double> slope(-0.5, 0.9), px(-40, 360), pz(-40, 150);
    // A cell can be drawn more than once and then keeps an earlier ramp. That does no harm,
    // because the reference reads the finished tables and not the draws.
    for (int i = 0; i < 120; ++i) {
        const int r = cell(random), c = cell(random), l = level(random);
        IsometricFloor::setFloor(r, c, l, true);
        if (coin(random) == 0) {
            IsometricFloor::setSloped(r, c, l, true);
            IsometricFloor::setSlopeX(r, c, l, slope(random));
            IsometricFloor::setSlopeY(r, c, l, slope(random));
            IsometricFloor::setIntX(r, c, l, slope(random) / 2);
            IsometricFloor::setIntY(r, c, l, slope(random) / 2);
        }
    }
    // Reads the table directly, not through getFloor, so that the reference does not lean on the
    // code under test. The column runs fastest, then the row, then the level: row 3, column 4,
    // level 2 is 4 + 10 * (3 + 20) = 234.
    const auto floorAt = [](int r, int c, int l) {
        if (r < 0 || r >= 10 || c < 0 || c >= 10 || l < 0 || l >= 7) return false;
        return static_cast<bool>(IsometricFloor::floorTiles[c + 10 * (r + 10 * l)]);
    };
    for (int i = 0; i < 2000; ++i) {
        const double x = px(random), y = px(random), z = pz(random);
        // The floor matters for negative points: -5 / 32 must become cell -1, where a plain cast
        // would give 0 and put the point inside the grid.
        const int r = static_cast<int>(std::floor(y / 32)), c = static_cast<int>(std::floor(x / 32));
        int l = static_cast<int>(std::floor(z / 16));
        while (l >= 0 && !floorAt(r, c, l)) --l;
        // Stays 0 for a flat floor and for a column without a floor below the point, where l has
        // ended below zero.
        double stairs = 0;
        if (l >= 0 && floorAt(r, c, l) && IsometricFloor::floorSloped[c + 10 * (r + 10 * l)]) {
            const std::size_t k = c + 10 * (r + 10 * l);
            // The offset inside the cell, scaled to 0 to 1, times the slope, plus the constant
            // part, for both axes. A slope of 0.5 alone, halfway across, gives 0.25 of a level, or
            // 4 units.
            stairs = (x - 32.0 * c) / 32 * IsometricFloor::floorSlopeX[k] + IsometricFloor::floorIntX[k] +
                     IsometricFloor::floorIntY[k] + (y - 32.0 * r) / 32 * IsometricFloor::floorSlopeY[k];
        }
        // Compares within a few units in the last place, as the tested code may add the terms in
        // another order.
        ASSERT_DOUBLE_EQ(IsometricFloor::firstFloorBelow(x, y, z), (stairs + l) * 16) << x << "," << y << "," << z;
    }
}

TEST_F(FloorTables, FloorsAtLevelsZeroAndTwo) {
    IsometricFloor::setFloor(3, 4, 0, true);
    IsometricFloor::setFloor(3, 4, 2, true);
    // The setters take the row first, but x comes from the column and y from the row. The 5 moves
    // the point off the cell's edge.
    const double x = 4 * 32 + 5, y = 3 * 32 + 5;
    EXPECT_EQ(IsometricFloor::firstFloorBelow(x, y, 3 * 16 + 2), 32.0);
    // Height 18 lies in level 1, so the floor at level 2 is above the point and is passed over for
    // the one at level 0.
    EXPECT_EQ(IsometricFloor::firstFloorBelow(x, y, 1 * 16 + 2), 0.0);
    EXPECT_EQ(IsometricFloor::firstFloorBelow(x, y, 2 * 16), 32.0) << "a point on a level's base is in that level";
    EXPECT_EQ(IsometricFloor::firstFloorBelow(x, y, 1e9), 32.0) << "a point far above the grid";
}

TEST_F(FloorTables, TileData) {
    // Items are split at spaces and read from left to right until an actor item is found or an
    // item has two equals signs. So a bad item after the actor goes unnoticed, while one before it
    // is reported and hides the actor.
    struct Case {
        const char* data;
        const char* name;
        bool reported;
    } cases[] = {{"", "", false},           {"solid", "", false},        {"type=stone", "", false},
                 {"actor=Crate type=stone", "Crate", false}, {"solid actor=Crate", "Crate", false},
                 {"actor=", "", false},     {"k=v=w", "", true},         {"a=b=c actor=Crate", "", true},
                 {"actor=Crate a=b=c", "Crate", false}, {" actor=Box", "Box", false}};
    for (const Case& c : cases) {
        DrawStack::resetErrors();
        EXPECT_EQ(IsometricFloor::parseTileActor(std::string(c.data)), c.name) << c.data;
        EXPECT_EQ(codes().size(), c.reported ? 1u : 0u) << c.data;
        if (c.reported) {
            EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
                      std::string("IF20: parseTileActor: bad tile data:") + c.data);
        }
    }
    EXPECT_EQ(IsometricFloor::parseTileActor(std::nullopt), "");
}

TEST(CellNumbers, OfAnyDoubleAgainstTheLibrarysFloorAndTrunc) {
    using game::iso::cellFloor;
    using game::iso::cellTrunc;
    // The reference: the library's rounding, held at the ends of the range.
    const auto held = [](double r) -> std::int32_t {
        // Both range checks must come before the cast, which is undefined for a value that is no
        // number or does not fit. No number counts as the lowest cell.
        if (std::isnan(r) || r <= -2147483648.0) return INT32_MIN;
        if (r >= 2147483647.0) return INT32_MAX;
        return static_cast<std::int32_t>(r);
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The values near the ends of the range separate the two roundings: -2147483647.5 floors to
    // -2147483648 but truncates to -2147483647.
    std::vector<double> values{0.0, -0.0, 0.5, -0.5, 1, -1, 1.999999, -1.000001, 31.99, 32, -32.01,
                               2147483646.5, 2147483647, 2147483647.5, 2147483648.0, -2147483647.5,
                               -2147483648.0, -2147483648.5, -2147483649.0, 1e300, -1e300, inf, -inf,
                               std::nan(""), std::nextafter(-2147483648.0, 0.0),
                               std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min()};
    std::mt19937 random(11);
    // The wide range runs past both ends of a 32-bit integer, about 2.147e9, so that held values
    // are drawn as well as ordinary ones.
    std::uniform_real_distribution<double> wide(-3e9, 3e9), narrow(-100, 100);
    for (int i = 0; i < 2000; ++i) values.push_back(i % 2 ? wide(random) : narrow(random));
    for (double v : values) {
        EXPECT_EQ(cellFloor(v), held(std::floor(v))) << v;
        EXPECT_EQ(cellTrunc(v), held(std::trunc(v))) << v;
    }
}

TEST_F(FloorTables, TableSizesAreBounded) {
    // A negative size gives empty tables without a report, whereas a size above MAX_CELLS is
    // reported and cut down to it.
    IsometricFloor::initFloors(-5);
    EXPECT_TRUE(IsometricFloor::floorTiles.empty());
    EXPECT_TRUE(codes().empty());
    IsometricFloor::initFloors(INT32_MAX);
    EXPECT_EQ(codes(), std::vector<std::string>{"IF00"});
    EXPECT_EQ(IsometricFloor::floorTiles.size(), static_cast<std::size_t>(IsometricFloor::MAX_CELLS));
    // The tables share one index per cell, so a second table must have been cut to the same size.
    EXPECT_EQ(IsometricFloor::floorIntY.size(), static_cast<std::size_t>(IsometricFloor::MAX_CELLS));
}

/// A scene tile layer of the stacked scene (7 levels of 10 columns, 10
/// rows) for `layerToFloor`.
struct LayerConversion : IsoStage {
    std::shared_ptr<com::corvex::models::Scene> scene = std::make_shared<com::corvex::models::Scene>(1, "Iso");
    std::shared_ptr<com::corvex::models::scene::Tileset> tileset =
        std::make_shared<com::corvex::models::scene::Tileset>(7, -1, "Floors", 2, 2, 32, 32, false,
                                                              std::make_shared<runtime::List>());
    std::shared_ptr<com::corvex::models::scene::Layer> layer;

    // The base set-up has to run first, because the engine is used right after it.
    void SetUp() override {
        IsoStage::SetUp();
        engine->scene = scene;
        auto tiles = std::make_shared<com::corvex::models::scene::TileLayer>(4, scene, 70, 10);
        tiles->rows = std::make_shared<runtime::List>();
        // Each row needs a list of its own; with one shared list, a tile put in one row would
        // appear in all ten.
        for (int r = 0; r < 10; ++r) tiles->rows->push_back(Dynamic(std::make_shared<runtime::List>(70, Dynamic())));
        layer = std::make_shared<com::corvex::models::scene::Layer>(4, "Floor", 4, 1.0, 1.0, 1.0, std::nullopt, tiles);
        engine->layers = std::make_shared<runtime::IntMap>();
        (*engine->layers)[4] = Dynamic(layer);
    }
    // Whether the tile is solid comes from the 1 or -1 and not from the word in its data. The
    // cell's row must already exist, and an earlier tile there is replaced.
    void put(int r, int c, bool solid, const std::string& data) {
        auto tile = std::make_shared<com::corvex::models::scene::Tile>(r * 100 + c, solid ? 1 : -1, data, 0, nullptr,
                                                                        nullptr, nullptr, tileset);
        (*(*layer->tiles->rows)[r].list())[c] = Dynamic(tile);
    }
};

TEST_F(LayerConversion, StackedLevelTwoReadsItsOwnBandOfColumns) {
    // Level 2's band is scene columns 20 to 29; columns 19 and 30 carry
    // solid tiles that must not be read.
    for (int r = 0; r < 10; ++r) {
        // The actor item lets the conversion run through the whole band, and a type name that
        // matches nothing adds no report. Only every third tile is solid, although all of them say
        // so in their data.
        for (int c = 19; c <= 30; ++c) put(r, c, (r + c) % 3 == 0, "solid actor=NoSuchType");
    }
    IsometricFloor::layerToFloor(2, 99, std::string("4"));
    EXPECT_TRUE(codes().empty());
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            // Column c of the floor comes from scene column c + 20: row 0, column 1 reads column
            // 21, and 21 % 3 is 0, so it holds a floor. A band shifted by one column would break
            // the pattern.
            EXPECT_EQ(IsometricFloor::getFloor(r, c, 2), (r + c + 20) % 3 == 0) << r << "," << c;
            EXPECT_FALSE(IsometricFloor::getFloor(r, c, 1));
            EXPECT_FALSE(IsometricFloor::getFloor(r, c, 3));
        }
}

TEST_F(LayerConversion, ACellWithoutAnActorItemEndsTheConversion) {
    // Cells are visited along each row, so the one without an actor item comes second. The floor
    // is stored before the data is read.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) put(r, c, true, r == 0 && c == 1 ? "solid" : "actor=NoSuchType");
    IsometricFloor::layerToFloor(0, 0, std::string("4"));
    ASSERT_EQ(codes(), std::vector<std::string>{"IF11"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
              "IF11: layerToFloor: bad or missing tile data at row:0 col:1 layer:4");
    EXPECT_TRUE(IsometricFloor::getFloor(0, 0, 0));
    EXPECT_TRUE(IsometricFloor::getFloor(0, 1, 0)) << "the failing cell's floor is stored";
    EXPECT_FALSE(IsometricFloor::getFloor(0, 2, 0)) << "later cells are not visited";

    DrawStack::resetErrors();
    BrenicIsometric::conversionMode = 5;
    IsometricFloor::layerToFloor(0, 0, std::string("4"));
    // The layer still holds the cell that gave IF11, so IF10 alone shows that the mode is rejected
    // before that cell's data is reached.
    EXPECT_EQ(codes(), std::vector<std::string>{"IF10"});
}

}  // namespace
