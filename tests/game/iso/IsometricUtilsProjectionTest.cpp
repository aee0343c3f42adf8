// The isometric projection, its inverses in both scene layouts, the cell
// lookups, the stacked-layout helpers and the direction conversions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"

namespace isometric_utils_projection_test {

using game::facade::BrenicIsometric;
using game::iso::IsometricUtils;

// Checks that IsometricUtils converts between grid and scene coordinates consistently under
// different layout settings. The conversions read their origin, tile size, level height, strip
// width and mode from statics of BrenicIsometric, which tests change directly. The fixture
// therefore resets them before and after each test, and expected values such as 320 and 112 rest
// on the defaults. Forward results are compared with the projection's formula, and inverse results
// with the grid point that produced them. An inverse needs the height z as well, because one scene
// point matches a different grid point at each height.
class IsometricUtilsProjectionTest : public ::testing::Test {
protected:
    void SetUp() override { BrenicIsometric::resetStatics(); }
    void TearDown() override { BrenicIsometric::resetStatics(); }
};

TEST_F(IsometricUtilsProjectionTest, AGridPointProjectsAndComesBackInTheLayerLayout) {
    BrenicIsometric::conversionMode = 1;
    // x = 320 + 64 - 32 = 352 and y = 112 + (64 + 32) / 2 - 16 = 144. Going back, the offsets are
    // 32 across and 144 - 112 + 16 = 48 down, so the grid x is 48 + 16 = 64 and the grid y is 48 -
    // 16 = 32.
    EXPECT_DOUBLE_EQ(IsometricUtils::xSceneAtGridXYZ(64, 32, 16), 352);
    EXPECT_DOUBLE_EQ(IsometricUtils::ySceneAtGridXYZ(64, 32, 16), 144);
    EXPECT_DOUBLE_EQ(IsometricUtils::xGridAtSceneXYZ(352, 144, 16), 64);
    EXPECT_DOUBLE_EQ(IsometricUtils::yGridAtSceneXYZ(352, 144, 16), 32);
}

TEST_F(IsometricUtilsProjectionTest, TheStackedLayoutTakesTheLevelStripOffFirst) {
    BrenicIsometric::conversionMode = 0;
    // Height 16 is level 1, so the scene x is 352 plus one strip of 320. Passing the bare 352 in
    // this mode takes off a strip that was never added, which moves both grid coordinates, as the
    // last two checks show.
    EXPECT_DOUBLE_EQ(IsometricUtils::xGridAtSceneXYZ(672, 144, 16), 64);
    EXPECT_DOUBLE_EQ(IsometricUtils::yGridAtSceneXYZ(672, 144, 16), 32);
    EXPECT_NE(IsometricUtils::xGridAtSceneXYZ(352, 144, 16), 64);
    EXPECT_NE(IsometricUtils::yGridAtSceneXYZ(352, 144, 16), 32);
}

TEST_F(IsometricUtilsProjectionTest, TheInversesUndoTheProjectionOverAGridOfPoints) {
    struct Settings {
        int mode, startX, startY, gridWidth, tileDepth;
    };
    // Only mode 0 has strips; mode 3 is expected to behave like mode 1. The rows also move the
    // origin, once to a negative x, and vary the strip width and level height, so a constant used
    // in place of a setting would be caught.
    const Settings settings[] = {{1, 320, 112, 320, 16}, {0, 320, 112, 320, 16}, {0, 500, 64, 256, 24},
                                 {3, -40, 7, 100, 10}};
    for (const Settings& s : settings) {
        BrenicIsometric::conversionMode = s.mode;
        BrenicIsometric::startX = s.startX;
        BrenicIsometric::startY = s.startY;
        BrenicIsometric::gridWidth = s.gridWidth;
        BrenicIsometric::tileDepth = s.tileDepth;
        for (double gx = -50; gx <= 400; gx += 37.5)
            for (double gy = -20; gy <= 300; gy += 41.25)
                for (double gz = 0; gz <= 90; gz += 13) {
                    // The forward projection from its definition: one grid
                    // pixel along x is (1, 1/2) on the scene, along y (-1, 1/2),
                    // along z (0, -1).
                    const double sx = s.startX + gx * 1 + gy * -1;
                    const double sy = s.startY + gx * 0.5 + gy * 0.5 - gz;
                    ASSERT_DOUBLE_EQ(IsometricUtils::xSceneAtGridXYZ(gx, gy, gz), sx);
                    ASSERT_DOUBLE_EQ(IsometricUtils::ySceneAtGridXYZ(gx, gy, gz), sy);
                    // The variants ending in 2 take their own origin as the last argument in place
                    // of startX or startY, so the start is removed from the expected value and the
                    // argument added.
                    ASSERT_DOUBLE_EQ(IsometricUtils::xSceneAtGridXYZ2(gx, gy, gz, 10), sx - s.startX + 10);
                    ASSERT_DOUBLE_EQ(IsometricUtils::ySceneAtGridXYZ2(gx, gy, gz, -5), sy - s.startY - 5);
                    // A stacked scene carries the level's strip in its x.
                    const double strip =
                        s.mode == 0 ? s.gridWidth * std::floor(gz / s.tileDepth) : 0;
                    // In the third setting z = 78 with a level height of 24 is level 3, so the
                    // strip is 3 x 256 = 768. The comparison has a tolerance because adding and
                    // removing offsets can round.
                    ASSERT_NEAR(IsometricUtils::xGridAtSceneXYZ(sx + strip, sy, gz), gx, 1e-9);
                    ASSERT_NEAR(IsometricUtils::yGridAtSceneXYZ(sx + strip, sy, gz), gy, 1e-9);
                }
    }
}

TEST_F(IsometricUtilsProjectionTest, ACellCornerProjectsLikeItsGridPoint) {
    // Sizes other than the usual 32 and 16 show that the cell functions read the settings.
    BrenicIsometric::tileSize = 24;
    BrenicIsometric::tileDepth = 12;
    for (int row = -3; row <= 5; ++row)
        for (int column = -2; column <= 6; ++column)
            for (int level = 0; level <= 3; ++level) {
                // The column runs along grid x and the row along grid y, although the cell
                // functions take the row first.
                const double gx = column * 24.0, gy = row * 24.0, gz = level * 12.0;
                ASSERT_DOUBLE_EQ(IsometricUtils::xSceneAtRC(row, column, level),
                                 IsometricUtils::xSceneAtGridXYZ(gx, gy, gz));
                ASSERT_DOUBLE_EQ(IsometricUtils::ySceneAtRC(row, column, level),
                                 IsometricUtils::ySceneAtGridXYZ(gx, gy, gz));
            }
    // Scene y grows downwards, so one level up lowers it by the level height.
    EXPECT_DOUBLE_EQ(IsometricUtils::ySceneAtRC(2, 3, 0) - IsometricUtils::ySceneAtRC(2, 3, 1), 12);
    // The cell projection adds no strip: even level 9 leaves x where it was.
    EXPECT_DOUBLE_EQ(IsometricUtils::xSceneAtRC(2, 3, 0), IsometricUtils::xSceneAtRC(2, 3, 9));
}

// The column minus the row is 2^31 here, one more than a 32-bit integer holds. Signed overflow is
// undefined in C++, so the result can only be relied on if the wrap is made explicitly.
TEST_F(IsometricUtilsProjectionTest, AHugeCellIndexWrapsInsteadOfOverflowing) {
    // (INT32_MAX - (-1)) x 32 wraps like a 32-bit integer: 0 + startX.
    EXPECT_DOUBLE_EQ(IsometricUtils::xSceneAtRC(-1, INT32_MAX, 0), 320);
}

TEST_F(IsometricUtilsProjectionTest, CellLookupsAgreeWithTheCellsThatContainThePoint) {
    struct Value {
        double v;
        int byTile, byDepth;
    };
    // The lookups round down, not towards zero: -0.5 belongs to cell -1, and -32.001 to tile -2
    // and level -3. A value on a border belongs to the cell that starts there, so 32 is tile 1.
    const Value values[] = {{-0.5, -1, -1}, {31.999, 0, 1}, {32, 1, 2}, {16, 0, 1}, {0, 0, 0}, {-32, -1, -2},
                            {-32.001, -2, -3}, {1000, 31, 62}};
    for (const Value& x : values) {
        EXPECT_EQ(IsometricUtils::columnAtGridX(x.v), x.byTile) << x.v;
        EXPECT_EQ(IsometricUtils::rowAtGridY(x.v), x.byTile) << x.v;
        EXPECT_EQ(IsometricUtils::levelAtGridZ(x.v), x.byDepth) << x.v;
    }
    // Brute force: the cell found is the one whose closed-open interval holds the value.
    for (double v = -100; v < 100; v += 0.75) {
        const int c = IsometricUtils::columnAtGridX(v);
        ASSERT_LE(c * 32.0, v);
        ASSERT_LT(v, (c + 1) * 32.0);
    }
}

TEST_F(IsometricUtilsProjectionTest, SceneCellLookupsFindTheCellOfTheProjectedPoint) {
    // The projected x below carries no strip, so the lookups must run in a mode that removes none;
    // z = 20 is on level 1, where mode 0 would take one off.
    BrenicIsometric::conversionMode = 1;
    for (int row = -2; row < 6; ++row)
        for (int column = -2; column < 6; ++column) {
            // The centre of the cell, projected, looked up again.
            const double gx = column * 32 + 16, gy = row * 32 + 16, gz = 20;
            const double sx = IsometricUtils::xSceneAtGridXYZ(gx, gy, gz);
            const double sy = IsometricUtils::ySceneAtGridXYZ(gx, gy, gz);
            ASSERT_EQ(IsometricUtils::columnAtSceneXY(sx, sy, gz), column);
            ASSERT_EQ(IsometricUtils::rowAtSceneXY(sx, sy, gz), row);
        }
}

TEST_F(IsometricUtilsProjectionTest, TheStackedLayoutSplitsAnXIntoItsLevelAndTheRest) {
    struct Split {
        double x;
        int level;
        double rest;
    };
    // The level rounds down and the rest stays from 0 up to, but not including, 320, also left of
    // the origin: -10 = -1 x 320 + 310. An exact multiple such as -640 starts its level with rest
    // 0.
    const Split splits[] = {{-10, -1, 310}, {650, 2, 10}, {0, 0, 0}, {320, 1, 0}, {319.5, 0, 319.5}, {-640, -2, 0}};
    for (const Split& s : splits) {
        EXPECT_EQ(IsometricUtils::mapIndex(s.x), s.level) << s.x;
        EXPECT_DOUBLE_EQ(IsometricUtils::zFlatten(s.x), s.rest) << s.x;
        EXPECT_DOUBLE_EQ(IsometricUtils::mapIndex(s.x) * 320.0 + IsometricUtils::zFlatten(s.x), s.x);
    }
}

TEST_F(IsometricUtilsProjectionTest, DirectionsConvertWithTheEnginesDegreeFactor) {
    // Angles go in as radians and come out as degrees, with the factor 57.2958. That is slightly
    // more than 180 / pi, hence 90.000032 where an exact conversion gives 90. A step along grid x
    // is (1, 1/2) on the scene, which gives the 26.565.
    EXPECT_NEAR(IsometricUtils::gridAngleToScene(0), 26.565060, 1e-5);
    EXPECT_NEAR(IsometricUtils::gridAngleToScene(M_PI / 4), 90.000032, 1e-5);
    EXPECT_NEAR(IsometricUtils::sceneAngleToGrid(0), -45.000016, 1e-5);
    // Against the projection itself: the scene direction of a unit grid step.
    for (double a = -3.1; a <= 3.1; a += 0.1) {
        // Subtracting the projected origin removes startX and leaves a pure direction.
        const double dx = IsometricUtils::xSceneAtGridXYZ(std::cos(a), std::sin(a), 0) -
                          IsometricUtils::xSceneAtGridXYZ(0, 0, 0);
        const double dy = IsometricUtils::ySceneAtGridXYZ(std::cos(a), std::sin(a), 0) -
                          IsometricUtils::ySceneAtGridXYZ(0, 0, 0);
        ASSERT_NEAR(IsometricUtils::gridAngleToScene(a), std::atan2(dy, dx) * 57.2958, 1e-9) << a;
        // And back: the grid direction of a unit scene step, by the inverse.
        const double gx = IsometricUtils::xGridAtSceneXYZ(320 + std::cos(a), 112 + std::sin(a), 0);
        const double gy = IsometricUtils::yGridAtSceneXYZ(320 + std::cos(a), 112 + std::sin(a), 0);
        ASSERT_NEAR(IsometricUtils::sceneAngleToGrid(a), std::atan2(gy, gx) * 57.2958, 1e-9) << a;
    }
}

TEST_F(IsometricUtilsProjectionTest, ADegenerateGridGivesNeutralValuesWithoutUndefinedConversions) {
    BrenicIsometric::tileSize = 0;
    BrenicIsometric::tileDepth = 0;
    BrenicIsometric::gridWidth = 0;
    // Division by zero gives infinities and NaN; the conversion of each is defined.
    EXPECT_EQ(IsometricUtils::columnAtGridX(5), 0);
    // 0 / 0 is NaN and gives INT32_MIN, whereas the infinities from 5 / 0 and -5 / 0 give 0.
    // Casting any of these straight to an integer would be undefined in C++.
    EXPECT_EQ(IsometricUtils::rowAtGridY(0), INT32_MIN);
    EXPECT_EQ(IsometricUtils::levelAtGridZ(-5), 0);
    // This function returns a double, so the NaN can pass through to the caller.
    EXPECT_TRUE(std::isnan(IsometricUtils::zFlatten(5)));
    EXPECT_EQ(IsometricUtils::mapIndex(5), 0);
}

}  // namespace isometric_utils_projection_test
