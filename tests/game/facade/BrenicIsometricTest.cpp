// The grid settings: their defaults, their initialisation from the current
// scene in both layouts, the refusals, and the facade's readers of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Scene.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/render/DrawStack.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace brenic_isometric_test {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using game::facade::BrenicIsometric;
using game::render::DrawStack;

/// An engine with a current scene of the given size and tiles, and the
/// screen of the game's window.
class BrenicIsometricTest : public ::testing::Test {
protected:
    // Checks the static grid settings that engineInitialize derives from a scene, and the facade's
    // functions that read them. A test usually calls startScene, initialises, and compares the
    // static fields with worked numbers. Initialisation also enlarges the engine's scene size, and
    // all of this state outlives a test, so the fixture resets the settings and the draw stack on
    // both sides and puts the saved engine sizes back. The trace sink gathers each traced text for
    // the test that looks for them.
    void SetUp() override {
        BrenicIsometric::resetStatics();
        DrawStack::resetStatics();
        savedScreenW = Engine::screenWidth;
        savedScreenH = Engine::screenHeight;
        savedSceneW = Engine::sceneWidth;
        savedSceneH = Engine::sceneHeight;
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traced.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed first: a later trace would otherwise
        // write into a destroyed object.
        runtime::setTraceSink({});
        Engine::engine = nullptr;
        Engine::screenWidth = savedScreenW;
        Engine::screenHeight = savedScreenH;
        Engine::sceneWidth = savedSceneW;
        Engine::sceneHeight = savedSceneH;
        BrenicIsometric::resetStatics();
        DrawStack::resetStatics();
    }
    // Writes the size both into the scene and into the engine's static fields, so the two agree
    // before initialisation. Each call replaces the engine of the call before, which lets a loop
    // start afresh for every case.
    std::shared_ptr<com::corvex::models::Scene> startScene(int width, int height, int tileW, int tileH) {
        engine = std::make_shared<Engine>();
        Engine::engine = engine;
        auto scene = std::make_shared<com::corvex::models::Scene>(3, "Level");
        scene->sceneWidth = width;
        scene->sceneHeight = height;
        scene->tileWidth = tileW;
        scene->tileHeight = tileH;
        engine->scene = scene;
        Engine::sceneWidth = width;
        Engine::sceneHeight = height;
        return scene;
    }
    // The sizes found before the test, put back by TearDown because they are static.
    std::int32_t savedScreenW = 0, savedScreenH = 0, savedSceneW = 0, savedSceneH = 0;
    std::shared_ptr<Engine> engine;
    std::vector<std::string> traced;
};

TEST_F(BrenicIsometricTest, TheDefaultsDescribeATenByTenGridOfSevenLevels) {
    // A value that differs from the default, to prove that resetAllStatics reaches this class as
    // well.
    BrenicIsometric::tileSize = 5;
    runtime::resetAllStatics();
    EXPECT_EQ(BrenicIsometric::tileSize, 32);
    EXPECT_EQ(BrenicIsometric::tileDepth, 16);
    EXPECT_EQ(BrenicIsometric::gridWidth, 320);
    EXPECT_EQ(BrenicIsometric::gridHeight, 320);
    // The depth matches the counts below: 7 levels of 16 make 112, as 10 tiles of 32 make 320.
    EXPECT_EQ(BrenicIsometric::gridDepth, 112);
    EXPECT_EQ(BrenicIsometric::nLevels, 7);
    EXPECT_EQ(BrenicIsometric::nRows, 10);
    EXPECT_EQ(BrenicIsometric::nColumns, 10);
    EXPECT_EQ(BrenicIsometric::startX, 320);
    EXPECT_EQ(BrenicIsometric::startY, 112);
    EXPECT_EQ(BrenicIsometric::conversionMode, 0);
    EXPECT_EQ(BrenicIsometric::bucketDivisor, 8);
    // This is the default only. Initialising with the same tile size 32 and depth 16 gives 2, as
    // the cases of the next test show.
    EXPECT_DOUBLE_EQ(BrenicIsometric::drawRatio, 0.5);
    EXPECT_EQ(BrenicIsometric::aspectRatio, 0);
}

// The first row of numbers is what a case feeds in, the rest is what the settings must become.
struct InitCase {
    const char* name;
    int sceneW, sceneH, tile, gridDepth, tileDepth, mode;
    int gridWidth, nLevels, nRows, nColumns, aspect;
    double drawRatio;
};

TEST_F(BrenicIsometricTest, TheSettingsFollowTheSceneInBothLayouts) {
    // Levels are the grid depth over the tile depth, and divisions drop the remainder. In the
    // uneven case 64 / 16 gives 4 levels, 1000 / 4 a grid width of 250, 300 / 32 gives 9 rows and
    // 250 / 32 gives 7 columns. In layer mode the width is not divided, so 960 / 32 gives 30
    // columns.
    const InitCase cases[] = {
        // Stacked Map: the scene holds the levels side by side.
        {"stacked", 960, 320, 32, 48, 16, 0, 320, 3, 10, 10, 0, 2.0},
        {"stacked, uneven width", 1000, 300, 32, 64, 16, 0, 250, 4, 9, 7, 0, 2.0},
        // Layer Map: one level's width is the scene's.
        {"layered", 960, 320, 32, 48, 16, 1, 960, 3, 10, 30, 0, 2.0},
        {"layered, tall levels", 640, 640, 16, 96, 32, 2, 640, 3, 40, 40, 2, 0.5},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = startScene(c.sceneW, c.sceneH, c.tile, c.tile);
        ASSERT_TRUE(BrenicIsometric::engineInitialize(c.gridDepth, c.tileDepth, c.mode));
        EXPECT_EQ(BrenicIsometric::tileSize, c.tile);
        EXPECT_EQ(BrenicIsometric::tileDepth, c.tileDepth);
        EXPECT_EQ(BrenicIsometric::gridDepth, c.gridDepth);
        EXPECT_EQ(BrenicIsometric::conversionMode, c.mode);
        EXPECT_EQ(BrenicIsometric::gridWidth, c.gridWidth);
        EXPECT_EQ(BrenicIsometric::gridHeight, c.sceneH);
        EXPECT_EQ(BrenicIsometric::nLevels, c.nLevels);
        EXPECT_EQ(BrenicIsometric::nRows, c.nRows);
        EXPECT_EQ(BrenicIsometric::nColumns, c.nColumns);
        EXPECT_EQ(BrenicIsometric::startX, c.sceneH);
        EXPECT_EQ(BrenicIsometric::startY, c.gridDepth);
        EXPECT_EQ(BrenicIsometric::aspectRatio, c.aspect);
        EXPECT_DOUBLE_EQ(BrenicIsometric::drawRatio, c.drawRatio);
        // Room for the projected grid and one screen.
        const int wantW = c.sceneH + c.gridWidth + 480;
        // Half the sum of both sides, then the height of the levels and one screen. The first case
        // gives (320 + 320) / 2 + 48 + 432 = 800.
        const int wantH = (c.gridWidth + c.sceneH) / 2 + c.gridDepth + 432;
        // The scene only ever grows: the first case needs 320 + 320 + 480 = 1120 and is widened
        // from 960.
        EXPECT_EQ(Engine::sceneWidth, std::max(c.sceneW, wantW));
        EXPECT_EQ(Engine::sceneHeight, std::max(c.sceneH, wantH));
        // The scene object must get the new width too, not just the engine's static field.
        EXPECT_EQ(scene->sceneWidth, Engine::sceneWidth);
        EXPECT_FALSE(BrenicEngine::errorState());
    }
}

TEST_F(BrenicIsometricTest, AGivenTileSizeNeedsNoSceneTiles) {
    startScene(960, 320, 20, 24);  // not square: only the given size counts
    // The fourth argument replaces the scene's tile size, so 20 by 24 is not refused. Three levels
    // share 960, and 320 / 40 gives 8 columns.
    ASSERT_TRUE(BrenicIsometric::engineInitialize(48, 16, 0, 40));
    EXPECT_EQ(BrenicIsometric::tileSize, 40);
    EXPECT_EQ(BrenicIsometric::nColumns, 8);
    EXPECT_EQ(BrenicIsometric::nRows, 8);

    Engine::engine = nullptr;  // no scene at all: the engine's scene size
    Engine::sceneWidth = 640;
    Engine::sceneHeight = 320;
    // With 32 / 16 = 2 levels, the engine's width of 640 gives 320 for each.
    ASSERT_TRUE(BrenicIsometric::engineInitialize(32, 16, 0, 32));
    EXPECT_EQ(BrenicIsometric::gridWidth, 320);
}

TEST_F(BrenicIsometricTest, EverySettingIsTraced) {
    startScene(960, 320, 32, 32);
    BrenicIsometric::engineInitialize(48, 16, 0);
    // A sample of the settings; a whole ratio is traced without decimals, as "2".
    for (const char* expected : {"BrenicIsometric.tileSize = 32", "BrenicIsometric.nLevels = 3",
                                 "BrenicIsometric.drawRatio = 2", "BrenicIsometric.gridWidth = 320",
                                 "BrenicIsometric.startY = 48"})
        EXPECT_NE(std::find(traced.begin(), traced.end(), expected), traced.end()) << expected;
}

// The tile sizes matter only where scene is true, since no scene is built otherwise.
struct RefusalCase {
    const char* name;
    bool scene;
    int tileW, tileH, gridDepth, tileDepth;
    const char* code;
};

TEST_F(BrenicIsometricTest, ARefusedInitialisationReportsAndChangesNothing) {
    // A grid depth of 8 over a tile depth of 16 holds no whole level, so it is refused just like a
    // zero or negative depth.
    const RefusalCase cases[] = {
        {"tiles not square", true, 32, 16, 48, 16, "BI01"},
        {"zero tile depth", true, 32, 32, 48, 0, "BI02"},
        {"negative tile depth", true, 32, 32, 48, -16, "BI02"},
        {"grid lower than a level", true, 32, 32, 8, 16, "BI02"},
        {"zero tile size", true, 0, 0, 48, 16, "BI02"},
        {"no scene", false, 0, 0, 48, 16, "BI03"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        BrenicIsometric::resetStatics();
        // Errors add up, so they are cleared for each case to have exactly one code of its own.
        DrawStack::resetErrors();
        Engine::engine = nullptr;
        if (c.scene) startScene(960, 320, c.tileW, c.tileH);
        // Taken after startScene, which sets the width itself, so that only a change by the
        // refused call would show.
        const int sceneW = Engine::sceneWidth;
        EXPECT_FALSE(BrenicIsometric::engineInitialize(c.gridDepth, c.tileDepth, 0));
        ASSERT_EQ(DrawStack::errorCodes->size(), 1u);
        EXPECT_EQ((*DrawStack::errorCodes)[0].toText(), c.code);
        EXPECT_EQ(BrenicIsometric::tileSize, 32);
        EXPECT_EQ(BrenicIsometric::tileDepth, 16);
        EXPECT_EQ(BrenicIsometric::gridWidth, 320);
        // Accepting 48 and 16 would have made this 3, so the default of 7 shows that nothing was
        // stored.
        EXPECT_EQ(BrenicIsometric::nLevels, 7);
        EXPECT_EQ(Engine::sceneWidth, sceneW);
    }
}

TEST_F(BrenicIsometricTest, TheFacadeStartsAnIsometricSceneWithTheScenesTiles) {
    startScene(960, 320, 32, 32);
    BrenicEngine::newIsometricScene(48, 16, 0);
    EXPECT_EQ(BrenicIsometric::nLevels, 3);
    EXPECT_EQ(BrenicIsometric::gridWidth, 320);
    // Its bucketed draw stack is prepared for the grid: a bucket for every
    // grid point, the view box from the camera at the grid's origin.
    using game::render::DrawStack;
    // Bucket indexes start at 0, so the index of the grid's far corner plus one is the number of
    // buckets.
    EXPECT_EQ(DrawStack::stackSize, DrawStack::bucketIndex(320, 320, 48, 0) + 1);
    // The slot just past the counted ones is filled as well, so code that sizes the buckets must
    // keep it.
    EXPECT_TRUE(DrawStack::buckets[std::size_t(DrawStack::stackSize)].has_value());
    EXPECT_EQ(DrawStack::viewDepth, 48);
    EXPECT_GT(DrawStack::maxBucket, 0);
    EXPECT_FALSE(DrawStack::errorState);
}

TEST_F(BrenicIsometricTest, TheFacadeReadsTheDimensions) {
    startScene(960, 320, 32, 32);
    BrenicIsometric::engineInitialize(48, 16, 0);  // scene becomes 320 + 320 + 480 = 1120 wide
    // By index: grid width, height and depth, the rows and columns, the levels, and last how many
    // whole grid widths fit in the widened scene, 1120 / 320 = 3.
    const int expected[] = {320, 320, 48, 10, 10, 3, 1120 / 320};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(BrenicEngine::getDimension(i), expected[i]) << i;
    // Indexes outside the known ones give -1 on either side of the range.
    EXPECT_EQ(BrenicEngine::getDimension(7), -1);
    EXPECT_EQ(BrenicEngine::getDimension(-1), -1);
    EXPECT_EQ(BrenicEngine::getTileDimension(0), 32);
    EXPECT_EQ(BrenicEngine::getTileDimension(1), 32);
    EXPECT_EQ(BrenicEngine::getTileDimension(2), 16);
    EXPECT_EQ(BrenicEngine::getTileDimension(3), -1);
    BrenicIsometric::gridWidth = 0;  // never divides by zero
    EXPECT_EQ(BrenicEngine::getDimension(6), 0);
}

TEST_F(BrenicIsometricTest, TheFacadesCellsRoundTowardMinusInfinity) {
    struct Cell {
        double v;
        int row, column, level;
    };
    // SetUp has restored tiles of 32 and levels of 16. So 31.999 is still row 0 but already level
    // 1, and -0.5 falls in cell -1, where plain truncation would give 0.
    const Cell cells[] = {{0, 0, 0, 0}, {31.999, 0, 0, 1}, {32, 1, 1, 2}, {-0.5, -1, -1, -1}, {-32, -1, -1, -2},
                          {16, 0, 0, 1}, {100, 3, 3, 6}};
    for (const Cell& c : cells) {
        EXPECT_EQ(BrenicEngine::rowAtGridY(c.v), c.row) << c.v;
        EXPECT_EQ(BrenicEngine::columnAtGridX(c.v), c.column) << c.v;
        EXPECT_EQ(BrenicEngine::levelAtGridZ(c.v), c.level) << c.v;
    }
    // Not a number is no cell of any grid, and no undefined conversion.
    EXPECT_EQ(BrenicEngine::rowAtGridY(std::nan("")), INT32_MIN);
}

TEST_F(BrenicIsometricTest, MemoryUseIsAWholeNumberOfMegabytes) {
    const int now = BrenicEngine::rammb();
    EXPECT_GT(now, 0);
    // The bound tells megabytes from bytes: ten megabytes counted in bytes would be 10485760, well
    // above 1048576.
    EXPECT_LT(now, 1 << 20);
    // This reads a stored figure, which stays 0 until updateramusage takes a measurement, while
    // rammb gives a value at once.
    EXPECT_EQ(BrenicEngine::ramusage(), 0);
    BrenicEngine::updateramusage();
    EXPECT_GT(BrenicEngine::ramusage(), 0);
    BrenicEngine::resetStatics();
    EXPECT_EQ(BrenicEngine::ramusage(), 0);
}

}  // namespace brenic_isometric_test
