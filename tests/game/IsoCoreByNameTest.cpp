// The isometric engine's base classes answer by name the members that
// behaviours, tools and the other classes reach them by.

#include "support/ByNameTables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/Statics.h"

namespace {

// A table of rows is checked for the presence of its members, and a fixture then calls some of
// them by name to see that they act on live state. cls finds a ClassInfo, call finds a static
// method in it and runs it on a List of Dynamic values, and both throw on an unknown name. The
// error log and settings such as tileSize are static, so what is written through one class can be
// read back through another. For that reason each fixture test begins and ends with a reset of all
// statics.
const ByNameRow isoCoreRows[] = {
    {"game.facade.BrenicIsometric", "",
     "tileSize tileDepth gridWidth gridHeight gridDepth nLevels nRows nColumns startX startY conversionMode "
     "bucketDivisor drawRatio aspectRatio engineInitialize brenicError resetStatics game beginGame getStartMap"},
    {"game.facade.BrenicEngine", "",
     "errorCodes errorState hasErrors errors resetErrors userError rammb ramusage updateramusage getDimension "
     "getTileDimension rowAtGridY columnAtGridX levelAtGridZ newIsometricScene linesIntersect "
     "pointInQuadrilateral randomNormal clipQuadrilateralAsArray DLit settempimage drawtest resetStatics "
     "readIndex readAssets restart mapCount chunksToLoad chunksLoaded listNormals listPaletteDescriptions "
     "getImageFromResource listResources jukebox_enableClock setCurrentSound ysedit_numTracks ysedit_getFilename "
     "ysedit_getCoefficient ysedit_setCoefficient ysedit_playYS ysedit_export soundTest soundEvent "
     "bootup startMapProcessing processNextMap beginGame getStartMap libraryRead"},
    {"game.player.Game",
     "name fullName date author copyright url startLives startTime startHP startMaxHP startMV startMaxMV mvRefresh "
     "maps chestflags generalflags startMap initialInventory initialEquip messages addChestflags addGeneralflags "
     "addMap addMessage",
     "create"},
    {"game.player.ChestFlag", "name", ""},
    {"game.player.GeneralFlag", "name", ""},
    {"game.render.DrawStack", "", "errorStrings errorCodes errorString errorState resetErrors"},
    {"game.iso.IsometricUtils", "",
     "rayTileR rayTileC last_s last_t generated z2 last_z "
     "xSceneAtGridXYZ ySceneAtGridXYZ xSceneAtGridXYZ2 ySceneAtGridXYZ2 xSceneAtRC ySceneAtRC xGridAtSceneXYZ "
     "yGridAtSceneXYZ columnAtSceneXY rowAtSceneXY columnAtGridX rowAtGridY levelAtGridZ mapIndex zFlatten "
     "gridAngleToScene sceneAngleToGrid "
     "linesIntersect pointInQuadrilateral quadCover pointToRight parallelogramArea parallelogramAreaIsTiny "
     "pointOnLineSegment planeFacesPoint planeProject pointOnPlane pointInClipPolygon "
     "dotProduct2 dotProduct3 vectorLength2D vectorLength shortest_angle AABBOverlap AABBProjection1 "
     "AABBProjectionX AABBProjectionY FastAABBProjectionX FastAABBProjectionY WFProjectionT WFProjectionX "
     "WFProjectionY WFProjectionZ "
     "randomNormal pnSkewRandomNormal getAlpha getRed getGreen getBlue getColorRGBA"},
    {"game.actors.YPoint2D", "x y det endpoint endpoint_collider length dot do_normalize project_me", "project"},
    {"game.actors.YPoint3D", "x y z length dot do_normalize project_me", "project zFlatten"},
    {"game.actors.YCircle", "x y radius", ""},
    {"game.actors.YCylinder", "base depth", ""},
};

TEST(IsoCoreByName, TheBaseClassesAnswerTheirMembers) { expectByNameRows(isoCoreRows); }

}  // namespace

namespace iso_core_by_name_calls {

/// Calls through the member tables reach the same state as direct calls.
class IsoCoreByNameCalls : public ::testing::Test {
protected:
    // The log has to start empty: a code left by another test would add to the "BI07" and "2D01"
    // that the tests expect alone.
    void SetUp() override { runtime::resetAllStatics(); }
    // Runs even after a failed ASSERT, so a changed tileSize or a reported error does not reach
    // the tests that follow.
    void TearDown() override { runtime::resetAllStatics(); }
    // Throws instead of using ASSERT, which works only in functions returning void. GoogleTest
    // turns the exception into a failure of the running test.
    static const runtime::ClassInfo& cls(const char* name) {
        const runtime::ClassInfo* c = runtime::classes::find(name);
        if (!c) throw std::runtime_error(std::string(name) + " is not registered");
        return *c;
    }
    // A static method has no object to work on, hence the null first argument to the member's
    // call.
    static runtime::Dynamic call(const char* className, const char* method, const runtime::List& args) {
        const auto* m = cls(className).findStaticMethod(method);
        if (!m) throw std::runtime_error(std::string(className) + " has no " + method);
        return m->call(nullptr, args);
    }
};

TEST_F(IsoCoreByNameCalls, AReportByNameWithoutItsOptionalValueReachesTheLog) {
    // Only code and message are given; the optional third value is left out of the list.
    call("game.facade.BrenicIsometric", "brenicError", {runtime::Dynamic("BI07"), runtime::Dynamic("No such map")});
    EXPECT_TRUE(call("game.facade.BrenicEngine", "errorState", {}).toBool());
    EXPECT_EQ(call("game.facade.BrenicEngine", "errorCodes", {}).toText(), "BI07");
    // The list read by name is the log's own list, live.
    const auto [found, list] = cls("game.render.DrawStack").getStaticByName("errorStrings");
    ASSERT_TRUE(found);
    // Compares the list pointers, not their contents: both names must lead to one and the same
    // list.
    EXPECT_EQ(list.list(), call("game.facade.BrenicEngine", "errors", {}).list());
    // An entry is the code, a colon with a space, and the message.
    EXPECT_EQ((*list.list())[0].toText(), "BI07: No such map");
    // Null or another kind written over a list by name leaves the log whole.
    (void)cls("game.render.DrawStack").setStaticByName("errorCodes", runtime::Dynamic());
    (void)cls("game.render.DrawStack").setStaticByName("errorStrings", runtime::Dynamic(3));
    // Neither the null nor the number 3 may have replaced a list, so the code reported earlier is
    // still there.
    EXPECT_EQ(call("game.facade.BrenicEngine", "errorCodes", {}).toText(), "BI07");
    EXPECT_EQ(call("game.facade.BrenicEngine", "errors", {}).list(), list.list());
    call("game.facade.BrenicEngine", "resetErrors", {});
    EXPECT_FALSE(call("game.facade.BrenicEngine", "hasErrors", {}).toBool());
}

TEST_F(IsoCoreByNameCalls, SettingsWrittenByNameAreTheOnesTheMathReads) {
    // Fatal, since the results below are worked out for a tile size of 24.
    ASSERT_TRUE(cls("game.facade.BrenicIsometric").setStaticByName("tileSize", runtime::Dynamic(24)));
    // 47.9 / 24 is about 1.996, which must be cut down to column 1; rounding to nearest would give
    // 2.
    EXPECT_EQ(call("game.iso.IsometricUtils", "columnAtGridX", {runtime::Dynamic(47.9)}).toInt(), 1);
    EXPECT_EQ(call("game.facade.BrenicEngine", "getTileDimension", {runtime::Dynamic(0)}).toInt(), 24);
    // With the second and third arguments 0 the random part has no effect, and the first comes
    // back as exactly 1.0.
    EXPECT_DOUBLE_EQ(call("game.iso.IsometricUtils", "pnSkewRandomNormal",
                          {runtime::Dynamic(1.0), runtime::Dynamic(0.0), runtime::Dynamic(0.0)})
                         .toFloat(),
                     1.0);  // the shift left out
}

TEST_F(IsoCoreByNameCalls, VectorsAreMadeAndProjectedByName) {
    const runtime::ObjectPtr made = cls("game.actors.YPoint2D").create({runtime::Dynamic(3.0), runtime::Dynamic(4.0)});
    ASSERT_NE(made, nullptr);
    // An instance method is looked up with lookupMethod and needs the object passed to its call,
    // unlike the static ones.
    const auto* length = cls("game.actors.YPoint2D").lookupMethod("length");
    ASSERT_NE(length, nullptr);
    // The root of 3 * 3 + 4 * 4 = 25 is 5.
    EXPECT_DOUBLE_EQ(length->call(made.get(), {}).toFloat(), 5);
    // A null end by name is reported, not followed.
    const runtime::Dynamic offset =
        call("game.actors.YPoint2D", "project", {runtime::Dynamic(), runtime::Dynamic(made), runtime::Dynamic(1.0),
                                                 runtime::Dynamic(1.0)});
    // The caller still gets an object back, not null, and the error shows only in the log, as code
    // 2D01.
    EXPECT_TRUE(offset.isObject());
    EXPECT_EQ(call("game.facade.BrenicEngine", "errorCodes", {}).toText(), "2D01");
}

TEST_F(IsoCoreByNameCalls, TheFacadeHandsOnTheClippedQuadrilateral) {
    // The square from (0, 0) to (2, 2) clipped to the one from (1, 1) to (3, 3): the unit square at (1, 1).
    runtime::List args;
    // Sixteen numbers make eight x, y corners: the first four are the square to clip, the last
    // four the one it is clipped to.
    for (double v : {0.0, 0.0, 2.0, 0.0, 2.0, 2.0, 0.0, 2.0, 1.0, 1.0, 3.0, 1.0, 3.0, 3.0, 1.0, 3.0})
        args.push_back(runtime::Dynamic(v));
    const runtime::Dynamic clipped = call("game.facade.BrenicEngine", "clipQuadrilateralAsArray", args);
    const runtime::Dynamic direct = call("game.render.ClipManager", "clipQuadrilateralAsArray", args);
    ASSERT_TRUE(clipped.isList());
    // Compared as text because each call may build its own list.
    EXPECT_EQ(clipped.toText(), direct.toText());
    // Exactly four corners: a repeated closing corner would fail here.
    ASSERT_EQ(clipped.list()->size(), 4u);
    // The starting values lie outside the 0 to 3 range of the input, so the first corner replaces
    // all four.
    double minX = 9, minY = 9, maxX = -9, maxY = -9;
    // Only the extremes are collected, so it does not matter at which corner the result starts or
    // which way round it runs.
    for (const auto& pair : *clipped.list()) {
        ASSERT_EQ(pair.list()->size(), 2u);
        minX = std::min(minX, (*pair.list())[0].toFloat());
        maxX = std::max(maxX, (*pair.list())[0].toFloat());
        minY = std::min(minY, (*pair.list())[1].toFloat());
        maxY = std::max(maxY, (*pair.list())[1].toFloat());
    }
    // The corners come from floating-point intersections, hence a tolerance and not equality.
    EXPECT_NEAR(minX, 1, 1e-9);
    EXPECT_NEAR(maxX, 2, 1e-9);
    EXPECT_NEAR(minY, 1, 1e-9);
    EXPECT_NEAR(maxY, 2, 1e-9);
}

}  // namespace iso_core_by_name_calls
