// The isometric engine's base classes answer by name the members that
// behaviours, tools and the other classes reach them by.

#include "support/ByNameTables.h"

namespace {

const ByNameRow isoCoreRows[] = {
    {"game.facade.BrenicIsometric", "",
     "tileSize tileDepth gridWidth gridHeight gridDepth nLevels nRows nColumns startX startY conversionMode "
     "bucketDivisor drawRatio aspectRatio engineInitialize brenicError resetStatics"},
    {"game.facade.BrenicEngine", "",
     "errorCodes errorState hasErrors errors resetErrors userError rammb ramusage updateramusage getDimension "
     "getTileDimension rowAtGridY columnAtGridX levelAtGridZ newIsometricScene linesIntersect "
     "pointInQuadrilateral randomNormal resetStatics"},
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
