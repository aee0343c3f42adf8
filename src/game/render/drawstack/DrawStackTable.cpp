// The draw stack's member table and the reset of its statics.

#include "com/corvex/models/Actor.h"
#include "game/map/MapNode.h"
#include "game/render/DrawStack.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::render {

// Puts the draw stack's static state back to its starting values and lists its members in a class
// table, through which they can be reached by name. The reset leaves a stack that holds nothing:
// its bucket slots have no lists and its sectors are hidden, so initDrawStack must run before
// images can be filed. That call then makes the lists, shows the sectors and files the actors
// already registered. A new static with a starting value needs a line in the reset, and also an
// entry in the table if it is to be found by name.
void DrawStack::resetStatics() {
    // Gives the error log fresh empty lists and sets its count of dropped reports to 0.
    resetErrors();
    // Must agree with the 14000 slots assigned to both tables below, as MAX_SECTOR must with the
    // 100 sector slots; initDrawStack grows the tables to these limits, and setAllSectors relies
    // on MAX_SECTOR.
    TDXL = 14000;
    MAX_SECTOR = 100;
    // Until this is raised, loops over sectors visit sector 0 alone.
    MAX_SECTOR_LOADED = 0;
    stackSize = 0;
    CAMERA_SPEED = 0.25;
    triangleSize = tBucketRows = tBucketColumns = 0;
    population = 0;
    cameraX = cameraY = cameraZ = cameraSector = 0;
    viewWidth = viewHeight = viewDepth = 0;
    marginX = marginY = 0;
    // With the move flag down and the position list emptied below, cameraStep does nothing until a
    // new move is begun.
    movingCamera = drawFrame = updateLights = false;
    frames = frame = 0;
    xDir = yDir = zDir = 0;
    viewBuckets = minBucket = maxBucket = 0;
    frameColor = 0;
    // Each slot is replaced by one without a list, which also lets go of the images it held. The
    // assignment brings back the full length, whatever the table's size was before.
    buckets.assign(14000, Bucket());
    tBuckets.assign(14000, Bucket());
    visibleSectors.assign(100, false);
    optimizedSectors.assign(100, false);
    // Until a map is set, setCameraSector and the sector camera getters report an error and go no
    // further.
    currentMap = nullptr;
    cameraPositions.clear();
    // A new list rather than a cleared one, so a holder of the old map keeps its contents
    // unchanged.
    sectorMap = std::make_shared<runtime::List>();
    drawRegistry.clear();
    // Both stay null until initDrawStack makes new ones.
    m = nullptr;
    p = nullptr;
    leadX = leadY = leadZ = 0;
    fadedImages.clear();
}

// Not all statics are listed: leadX, leadY, leadZ and fadedImages are reset above but have no
// entry here. errorsDropped is entered as read-only, while the other fields of the error log are
// not.
RUNTIME_CLASS_TABLE(DrawStack, "game.render.DrawStack")
    // sizes
    RUNTIME_STATIC_FIELD(TDXL)
    RUNTIME_STATIC_FIELD(MAX_SECTOR)
    RUNTIME_STATIC_FIELD(MAX_SECTOR_LOADED)
    RUNTIME_STATIC_FIELD(stackSize)
    RUNTIME_STATIC_FIELD(CAMERA_SPEED)
    RUNTIME_STATIC_FIELD(triangleSize)
    RUNTIME_STATIC_FIELD(tBucketRows)
    RUNTIME_STATIC_FIELD(tBucketColumns)
    RUNTIME_STATIC_FIELD(population)
    // the camera and the view box
    RUNTIME_STATIC_FIELD(cameraX)
    RUNTIME_STATIC_FIELD(cameraY)
    RUNTIME_STATIC_FIELD(cameraZ)
    RUNTIME_STATIC_FIELD(cameraSector)
    RUNTIME_STATIC_FIELD(viewWidth)
    RUNTIME_STATIC_FIELD(viewHeight)
    RUNTIME_STATIC_FIELD(viewDepth)
    RUNTIME_STATIC_FIELD(marginX)
    RUNTIME_STATIC_FIELD(marginY)
    RUNTIME_STATIC_FIELD(movingCamera)
    RUNTIME_STATIC_FIELD(drawFrame)
    RUNTIME_STATIC_FIELD(updateLights)
    RUNTIME_STATIC_FIELD(frames)
    RUNTIME_STATIC_FIELD(frame)
    RUNTIME_STATIC_FIELD(xDir)
    RUNTIME_STATIC_FIELD(yDir)
    RUNTIME_STATIC_FIELD(zDir)
    RUNTIME_STATIC_FIELD(viewBuckets)
    RUNTIME_STATIC_FIELD(minBucket)
    RUNTIME_STATIC_FIELD(maxBucket)
    RUNTIME_STATIC_FIELD(frameColor)
    // tables
    RUNTIME_STATIC_FIELD(buckets)
    RUNTIME_STATIC_FIELD(tBuckets)
    RUNTIME_STATIC_FIELD(visibleSectors)
    RUNTIME_STATIC_FIELD(optimizedSectors)
    RUNTIME_STATIC_FIELD(currentMap)
    RUNTIME_STATIC_FIELD(cameraPositions)
    RUNTIME_STATIC_FIELD_NONNULL(sectorMap)
    RUNTIME_STATIC_FIELD(drawRegistry)
    RUNTIME_STATIC_FIELD(m)
    RUNTIME_STATIC_FIELD(p)
    // buckets and view geometry
    RUNTIME_STATIC_METHOD(initDrawStack)
    RUNTIME_STATIC_METHOD(bucketIndex)
    RUNTIME_STATIC_METHOD(safeBucketIndex)
    RUNTIME_STATIC_METHOD(setViewWidth)
    RUNTIME_STATIC_METHOD(setViewHeight)
    RUNTIME_STATIC_METHOD(setViewDepth)
    RUNTIME_STATIC_METHOD(updateMargins)
    RUNTIME_STATIC_METHOD(drawActorX)
    RUNTIME_STATIC_METHOD(drawActorY)
    RUNTIME_STATIC_METHOD(xShift)
    RUNTIME_STATIC_METHOD(pushActor)
    RUNTIME_STATIC_METHOD(pullActor)
    // the camera and sector visibility
    RUNTIME_STATIC_METHOD(setCameraX)
    RUNTIME_STATIC_METHOD(setCameraY)
    RUNTIME_STATIC_METHOD(setCameraZ)
    RUNTIME_STATIC_METHOD(moveCameraToXYZ)
    RUNTIME_STATIC_METHOD(moveCameraToXYZ2)
    RUNTIME_STATIC_METHOD(setCameraSector)
    RUNTIME_STATIC_METHOD(getCameraSectorX)
    RUNTIME_STATIC_METHOD(getCameraSectorY)
    RUNTIME_STATIC_METHOD(getCameraSectorZ)
    RUNTIME_STATIC_METHOD(showSector)
    RUNTIME_STATIC_METHOD(hideSector)
    RUNTIME_STATIC_METHOD(showXORSector)
    RUNTIME_STATIC_METHOD(hideXORSector)
    RUNTIME_STATIC_METHOD(showAllSectors)
    RUNTIME_STATIC_METHOD(hideAllSectors)
    RUNTIME_STATIC_METHOD(updateSector)
    RUNTIME_STATIC_METHOD(sectorArray)
    RUNTIME_STATIC_METHOD(setSectorArray)
    RUNTIME_STATIC_METHOD(sectorMapReset)
    // the frame
    RUNTIME_STATIC_METHOD(doDrawStack)
    RUNTIME_STATIC_METHOD(drawActor)
    RUNTIME_STATIC_METHOD(drawLight)
    RUNTIME_STATIC_METHOD(doDrawFrame)
    // triangle buckets and the wall optimisation
    RUNTIME_STATIC_METHOD(tBucketRow)
    RUNTIME_STATIC_METHOD(tBucketCol)
    RUNTIME_STATIC_METHOD(preOptimizeWalls)
    RUNTIME_STATIC_METHOD(optimizeWalls)
    // the error log
    RUNTIME_STATIC_FIELD_NONNULL(errorStrings)
    RUNTIME_STATIC_FIELD_NONNULL(errorCodes)
    RUNTIME_STATIC_FIELD(errorString)
    RUNTIME_STATIC_FIELD(errorState)
    RUNTIME_STATIC_FIELD_READONLY(errorsDropped)
    RUNTIME_STATIC_METHOD(recordError)
    RUNTIME_STATIC_METHOD(resetErrors)
    RUNTIME_STATIC_METHOD(fitMessage)
    RUNTIME_STATIC_METHOD(errorCodeListing)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(DrawStack)

RUNTIME_STATICS_RESET(DrawStack, 300)

}  // namespace game::render
