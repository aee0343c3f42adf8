// The isometric math's member table and the reset of its statics.

#include "game/iso/IsometricUtils.h"
#include "com/corvex/models/Actor.h"
#include "game/world/Wall.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::iso {

// Puts the shared static values of the isometric math back to their starting state and lists its
// static members in a class table. The seven assignments here correspond one to one to the field
// entries of the table, so a new static belongs in both places. The values are scratch state that
// outlives a single call, such as the crossing fractions of linesIntersect, and a reset between a
// call and the reading of its results would lose them. resetStatics is itself an entry of the
// table.
void IsometricUtils::resetStatics() {
    rayTileR = 0;
    rayTileC = 0;
    // The reset value 0 differs from the -1 that linesIntersect leaves for parallel segments.
    // Since 0 is also a valid fraction at the start of a segment, these two fields mean something
    // only after a call.
    last_s = 0;
    last_t = 0;
    // The flag and the stored numbers beneath it are cleared in the same reset, so none of them
    // carries over from before it.
    generated = false;
    z2 = 0.0;
    last_z = 0.0;
}

// The entries are the bare C++ identifiers, so each must match its declaration letter for letter,
// including mixed spellings such as shortest_angle and sameTileonLevel. Renaming a member in the
// class means renaming it here as well. pointInClipPolygon keeps its entry although it only traces
// and returns false.
RUNTIME_CLASS_TABLE(IsometricUtils, "game.iso.IsometricUtils")
    RUNTIME_STATIC_FIELD(rayTileR)
    RUNTIME_STATIC_FIELD(rayTileC)
    RUNTIME_STATIC_FIELD(last_s)
    RUNTIME_STATIC_FIELD(last_t)
    RUNTIME_STATIC_FIELD(generated)
    RUNTIME_STATIC_FIELD(z2)
    RUNTIME_STATIC_FIELD(last_z)
    // projection and grid math
    RUNTIME_STATIC_METHOD(xSceneAtGridXYZ)
    RUNTIME_STATIC_METHOD(ySceneAtGridXYZ)
    RUNTIME_STATIC_METHOD(xSceneAtGridXYZ2)
    RUNTIME_STATIC_METHOD(ySceneAtGridXYZ2)
    RUNTIME_STATIC_METHOD(xSceneAtRC)
    RUNTIME_STATIC_METHOD(ySceneAtRC)
    RUNTIME_STATIC_METHOD(xGridAtSceneXYZ)
    RUNTIME_STATIC_METHOD(yGridAtSceneXYZ)
    RUNTIME_STATIC_METHOD(columnAtSceneXY)
    RUNTIME_STATIC_METHOD(rowAtSceneXY)
    RUNTIME_STATIC_METHOD(columnAtGridX)
    RUNTIME_STATIC_METHOD(rowAtGridY)
    RUNTIME_STATIC_METHOD(levelAtGridZ)
    RUNTIME_STATIC_METHOD(mapIndex)
    RUNTIME_STATIC_METHOD(zFlatten)
    RUNTIME_STATIC_METHOD(gridAngleToScene)
    RUNTIME_STATIC_METHOD(sceneAngleToGrid)
    // segment, plane and quadrilateral tests
    RUNTIME_STATIC_METHOD(linesIntersect)
    RUNTIME_STATIC_METHOD(pointInQuadrilateral)
    RUNTIME_STATIC_METHOD(quadCover)
    RUNTIME_STATIC_METHOD(pointToRight)
    RUNTIME_STATIC_METHOD(parallelogramArea)
    RUNTIME_STATIC_METHOD(parallelogramAreaIsTiny)
    RUNTIME_STATIC_METHOD(pointOnLineSegment)
    RUNTIME_STATIC_METHOD(planeFacesPoint)
    RUNTIME_STATIC_METHOD(planeProject)
    RUNTIME_STATIC_METHOD(pointOnPlane)
    RUNTIME_STATIC_METHOD(pointInClipPolygon)
    // vector functions and basis projections
    RUNTIME_STATIC_METHOD(dotProduct2)
    RUNTIME_STATIC_METHOD(dotProduct3)
    RUNTIME_STATIC_METHOD(vectorLength2D)
    RUNTIME_STATIC_METHOD(vectorLength)
    RUNTIME_STATIC_METHOD(shortest_angle)
    RUNTIME_STATIC_METHOD(AABBOverlap)
    RUNTIME_STATIC_METHOD(AABBProjection1)
    RUNTIME_STATIC_METHOD(AABBProjectionX)
    RUNTIME_STATIC_METHOD(AABBProjectionY)
    RUNTIME_STATIC_METHOD(FastAABBProjectionX)
    RUNTIME_STATIC_METHOD(FastAABBProjectionY)
    RUNTIME_STATIC_METHOD(WFProjectionT)
    RUNTIME_STATIC_METHOD(WFProjectionX)
    RUNTIME_STATIC_METHOD(WFProjectionY)
    RUNTIME_STATIC_METHOD(WFProjectionZ)
    // normal random numbers and colour channels
    RUNTIME_STATIC_METHOD(randomNormal)
    RUNTIME_STATIC_METHOD(pnSkewRandomNormal)
    RUNTIME_STATIC_METHOD(getAlpha)
    RUNTIME_STATIC_METHOD(getRed)
    RUNTIME_STATIC_METHOD(getGreen)
    RUNTIME_STATIC_METHOD(getBlue)
    RUNTIME_STATIC_METHOD(getColorRGBA)
    RUNTIME_STATIC_METHOD(bsCover)
    RUNTIME_STATIC_METHOD(bsCoverList)
    RUNTIME_STATIC_METHOD(rayCastXY2)
    RUNTIME_STATIC_METHOD(rayCastXYZ2)
    RUNTIME_STATIC_METHOD(xyzCanSeexyz)
    RUNTIME_STATIC_METHOD(floorsBetween)
    RUNTIME_STATIC_METHOD(rayCastXY)
    RUNTIME_STATIC_METHOD(rayCastXYZ)
    RUNTIME_STATIC_METHOD(XYDistanceBetweenActors)
    RUNTIME_STATIC_METHOD(XYZDistanceBetweenActors)
    RUNTIME_STATIC_METHOD(XYZDistanceBetweenPoints)
    RUNTIME_STATIC_METHOD(samePosition)
    RUNTIME_STATIC_METHOD(sameTile)
    RUNTIME_STATIC_METHOD(sameTileonLevel)
    RUNTIME_STATIC_METHOD(sameSector)
    RUNTIME_STATIC_METHOD(sameSectorAs)
    RUNTIME_STATIC_METHOD(sameWall)
    RUNTIME_STATIC_METHOD(addCollisionListener)
    RUNTIME_STATIC_METHOD(addWhenKilledListener)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(IsometricUtils)

RUNTIME_STATICS_RESET(IsometricUtils, 300)

}  // namespace game::iso
