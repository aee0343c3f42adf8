// The isometric actor layer, the floor tables, the vertical physics, the
// light system, the bucketed draw stack, the ray casts and the facade's
// forwards answer by name every member their callers reach them by.

#include "support/ByNameTables.h"

#include <stdexcept>
#include <string>

#include "runtime/List.h"
#include "runtime/Statics.h"

namespace {

// Lists the names that the isometric classes must answer to as strings, then calls a few of them
// through the runtime's class registry. A row gives a class name, the names found on an object and
// the names found on the class itself; the Actor row fills the second column and the game classes
// fill the third. Neighbouring literals are joined into one string, so a line that continues must
// keep its closing space: without it usesRawImage and secondaryImageEnabled would fuse into one
// name. The second test goes through call() and checks that a name leads to the same static state
// whichever class is asked.
const ByNameRow isoActorRows[] = {
    {"com.corvex.models.Actor",
     "owner imageActor imageActor2 isometricActor redrawFlag visibility zGravityEnabled usesRawImage "
     "secondaryImageEnabled sectorVisible lightUpdateFlag wallBit onFloorBit onFloorTemp isZFloor Lit XYLit XZLit "
     "YZLit illuminates illuminable direction lightBlocker isometricType plane dsOffset illuminableType bucket "
     "xOffset yOffset lightLevels gridZ gridVelocityZ ioriginX ioriginY zBoundMin zBoundMax directionX directionY "
     "directionZ directionA shadowMultiplier lightReach lightSpecular lightPower lightAmbient lightLevel lightX "
     "lightY lightZ redrawFlagSector sectorData lightOpacity lightActor lightImage hasSectorXY hasSectorXZ "
     "hasSectorYZ diffuse",
     ""},
    {"game.iso.IsometricActor", "",
     "resetRegistry makeIsometric makeIsometricRaw initializeArrays registerLightD registerLightF removeLight "
     "registerIlluminable registerIlluminableK registerIlluminableT registerIlluminable32 registerIlluminable33 "
     "registerIlluminable34 registerIlluminable35 removeIlluminable setDataFromMeta setDataFromMeta2 "
     "zCollisionListenerAC zCollisionListenerAG zCollisionListenerAT gridActorZ setGridActorZ gridActorVelocityZ "
     "setGridActorVelocityZ getOriginX getOriginY setOriginX setOriginY getXOffset getYOffset setXOffset "
     "setYOffset getDrawStackOffset setDrawStackOffset getActorBucket setActorBucket isIsometric setIsometric "
     "getIsometricType setIsometricType zMinBound zMaxBound setZMinBound setZMaxBound zGravity setZGravity zFloor "
     "setZFloor isOnFloor setFloorBit tempFloorBit setFloorTemp getWallBit setWallBit isVisible setVisibility "
     "getRedrawFlag setRedrawFlag getOwner getPlane getImageActor getImageActor2 setImageActor setImageActor2 "
     "usesRaw usesSecondaryImage getDiffuse setDiffuse gridActorX gridActorY gridActorVelocityX gridActorVelocityY "
     "setGridActorVelocityX setGridActorVelocityY gridActorWidth gridActorHeight gridActorDepth setGridActorX "
     "setGridActorY isIsometricActor isIsometricWall isIsometricFloor updateBucket imageActorAnimation "
     "setImageActorAnimation getActorAmbientLight setActorAmbientLight getActorLightDirA setActorLightDirA "
     "getActorLightDirX getActorLightDirY getActorLightDirZ setActorLightDirX setActorLightDirY setActorLightDirZ "
     "getActorLightLevel setActorLightLevel getActorLightPower setActorLightPower getActorLightReach "
     "setActorLightReach getActorLightSpecularity setActorLightSpecularity gridLightOffsetX gridLightOffsetY "
     "gridLightOffsetZ setGridLightOffsetX setGridLightOffsetY setGridLightOffsetZ getShadowMultiplier "
     "setShadowMultiplier isLightBlocker setLightBlocker isDirectionalLight isLight isIlluminable illuminableMode "
     "getLightUpdateFlag setLightUpdateFlag isXYLit isXZLit isYZLit isXYPlaneLit isXZPlaneLit isYZPlaneLit "
     "setXYLit setXZLit setYZLit isSectorVisible setSectorVisible getSectors setSectorData gridActorLX gridActorLY "
     "gridActorLZ isLit isFaceLit setFaceLit isPlaneLit isPlaneLit2 setPlaneLit setLightActor getLightActor "
     "getLightActor2 deleteLightActor flushLights setLightImage getLightImage getLightImage2 setLightOpacity "
     "getLightOpacity getLightOpacity2 setLightOpacityA setLightBoolean setLightBooleans addSector deleteSector "
     "hasSector setSectorFace hasSectorFace setSectorRedrawFlag getSectorRedrawFlag isometricRegistry"},
    {"game.iso.IsometricFloor", "",
     "floorTiles wallTiles floorSloped floorSlopeX floorSlopeY floorIntX floorIntY initFloors getFloor getWall "
     "getSloped getSlopeX getSlopeY getIntX getIntY setFloor setWall setSloped setSlopeX setSlopeY setIntX setIntY "
     "getGridFloor getStairs firstFloorBelow parseTileActor layerToFloor"},
    {"game.iso.IsometricPhysics", "",
     "getGravityX getGravityY getGravityZ setIsometricGravity gravityIteration velocityIteration zzCollision "
     "zzGetFloor"},
    {"game.iso.IsometricLight", "",
     "illuminates illuminable sceneLightReach sceneLightPower xOffsets yOffsets pNormals dirs0 dark0 dirs1 dark1 "
     "kXOffset kYOffset kZOffset kXOffset2 kYOffset2 kZOffset2 setLightReach resetLightSystem resetLights "
     "updateAllLights updateViewboxLights forceLightUpdate doOneLightUpdate doLightUpdate illuminateActor0 "
     "illuminateActor6 checkDirectionalLight checkPlane checkPlaneOnly checkXYDir checkXZDir checkYZDir "
     "illuminateActor1 illuminateActor2 illuminateActor3 illuminateActor4 illuminateActor5"},
    {"game.render.DrawStack", "",
     "TDXL MAX_SECTOR MAX_SECTOR_LOADED stackSize CAMERA_SPEED triangleSize tBucketRows tBucketColumns population "
     "cameraX cameraY cameraZ cameraSector viewWidth viewHeight viewDepth marginX marginY movingCamera drawFrame "
     "updateLights frames frame xDir yDir zDir viewBuckets minBucket maxBucket frameColor buckets tBuckets "
     "visibleSectors optimizedSectors currentMap cameraPositions sectorMap drawRegistry m p errorStrings "
     "errorCodes errorString errorState initDrawStack bucketIndex safeBucketIndex setViewWidth setViewHeight "
     "setViewDepth updateMargins drawActorX drawActorY xShift pushActor pullActor setCameraX setCameraY setCameraZ "
     "moveCameraToXYZ moveCameraToXYZ2 setCameraSector getCameraSectorX getCameraSectorY getCameraSectorZ "
     "showSector hideSector showXORSector hideXORSector showAllSectors hideAllSectors updateSector sectorArray "
     "setSectorArray sectorMapReset doDrawStack drawActor drawLight doDrawFrame tBucketRow tBucketCol "
     "preOptimizeWalls optimizeWalls"},
    {"game.iso.IsometricUtils", "",
     "bsCover bsCoverList rayCastXY2 rayCastXYZ2 xyzCanSeexyz floorsBetween rayCastXY rayCastXYZ "
     "XYDistanceBetweenActors XYZDistanceBetweenActors XYZDistanceBetweenPoints samePosition sameTile "
     "sameTileonLevel sameSector sameSectorAs sameWall addCollisionListener addWhenKilledListener rayTileR "
     "rayTileC"},
    {"game.facade.BrenicEngine", "",
     "makeActorIsometric makeActorIsometric2 isIsometric getImageActor setImageActor2 setOffset setOriginX "
     "setOriginY setDrawStackOffset setZMaxBound setZGravity setZFloor isOnFloor setLightBlocker isLightBlocker "
     "setDataFromMeta gridActorPosition gridActorVelocity setActorPosition setActorVelocity setVisibility "
     "addSector deleteSector registerLightD registerLightF removeLight registerIlluminableK registerIlluminable32 "
     "registerIlluminable33 registerIlluminable34 registerIlluminable35 setLightActor setLightImage "
     "setActorLightDirX setActorLightDirY setActorLightDirZ setActorLightDirA setActorLightSpecularity "
     "setActorLightReach setActorLightPower setActorLightLevel setGridLightOffsetX setGridLightOffsetY "
     "setGridLightOffsetZ setShadowMultiplier setLightReach updateAllLights updateViewboxLights forceLightUpdate "
     "getFloor setFloor setSloped setSlopeX setSlopeY setIntX setIntY firstFloorBelow layerToFloor "
     "gravityIteration velocityIteration setIsometricGravity getIsometricGravity zzCollision bsCover bsCoverList "
     "sameSector sameSectorAs xyzCanSeexyz aCanSeeb drawActorX drawActorY setViewWidth setViewHeight setViewDepth "
     "setCameraX setCameraY setCameraZ moveCameraToXYZ moveCameraToXYZ2 setCameraSector getCameraSectorX "
     "getCameraSectorY getCameraSectorZ showSector hideSector showXORSector hideXORSector showAllSectors "
     "hideAllSectors updateSector optimizeWalls renderScene drawStackPopulation setDrawFrame setFrameColor "
     "getCameraX getCameraY getCameraZ getViewWidth getViewHeight getViewDepth getCameraSector isMovingCamera"},
};

// A caller that holds a member's name in a string still compiles after that member is renamed, so
// the mismatch has to be caught at run time. When a member is renamed on purpose, its entry in the
// table and the strings used by its callers must change together.
TEST(IsoActorsByName, EveryClassAnswersItsMembers) { expectByNameRows(isoActorRows); }

// Finds the class by its full dotted name, then one of its static methods, and runs that entry
// with the arguments in a List. The result comes back as a Dynamic, which the tests convert with
// toText, toInt or toBool. Static fields are not reached this way; they are read with
// getStaticByName.
runtime::Dynamic call(const char* className, const char* method, const runtime::List& args) {
    const runtime::ClassInfo* c = runtime::classes::find(className);
    // An unknown class leaves c null, and the conditional then skips the method lookup. A missing
    // class and a missing method therefore both end in the same throw below, and no null pointer
    // is followed.
    const runtime::MethodEntry* m = c ? c->findStaticMethod(method) : nullptr;
    // An exception that leaves the test body is reported by GoogleTest as a failure, so a wrong
    // name shows up with its class and method in the text. The explicit std::string is needed
    // because two character pointers cannot be joined with +.
    if (!m) throw std::runtime_error(std::string(className) + " has no " + method);
    // The null first argument stands where an object would go; a static method has none to work
    // on.
    return m->call(nullptr, args);
}

// These calls share the class statics, so their order matters: the floor tables are set up before
// a floor is written, and a value written through one class is read back from another.
TEST(IsoActorsByName, CallsByNameReachTheSameState) {
    // The statics outlive a single test in the same process, so values left by an earlier test
    // could change the answers expected here.
    runtime::resetAllStatics();
    using runtime::Dynamic;
    // For the line from cell 0,0 to cell 1,1 the start is left out, while both cells beside the
    // diagonal and the end are listed. The comparison is on text, so the order of the cells and
    // the absence of spaces count too.
    EXPECT_EQ(call("game.iso.IsometricUtils", "bsCoverList", {Dynamic(0), Dynamic(0), Dynamic(1), Dynamic(1)}).toText(),
              "[[0,1],[1,0],[1,1]]");
    EXPECT_EQ(call("game.render.DrawStack", "bucketIndex", {Dynamic(16), Dynamic(8), Dynamic(16), Dynamic(1)}).toInt(),
              5);
    // 700 is 10 x 10 cells times 7 levels, the same product of columns, rows and levels that
    // IsoStage passes. The tables get their size here, ahead of the write and the read that
    // follow.
    call("game.iso.IsometricFloor", "initFloors", {Dynamic(700)});
    // The arguments are row, column, level and value, so this marks row 2, column 3 on level 1.
    // The read below must give them in the same order; swapping the first two would ask about
    // another cell.
    call("game.iso.IsometricFloor", "setFloor", {Dynamic(2), Dynamic(3), Dynamic(1), Dynamic(true)});
    EXPECT_TRUE(call("game.iso.IsometricFloor", "getFloor", {Dynamic(2), Dynamic(3), Dynamic(1)}).toBool());
    // The width is set through the facade but read from DrawStack, which shows that the forward
    // reaches the draw stack's own field. A width of 0 is not stored as given: it ends up as 1.
    call("game.facade.BrenicEngine", "setViewWidth", {Dynamic(0)});
    // The lookup returns a pair, a flag for whether the field exists and its value. The flag is
    // checked separately, so a missing name is reported as such and not just as a wrong number.
    const auto [found, width] = runtime::classes::find("game.render.DrawStack")->getStaticByName("viewWidth");
    EXPECT_TRUE(found);
    EXPECT_EQ(width.toInt(), 1);
    // Puts back the marked floor and the changed view width, so that tests running later in this
    // process do not start from them.
    runtime::resetAllStatics();
}

}  // namespace
