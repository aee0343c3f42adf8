// The sector renderer's member table.

#include "game/ai/GenGraph.h"
#include "game/map/Sector.h"
#include "game/render/BitmapProjection.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/render/SortableCanvas.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "runtime/ClassTable.h"

namespace game::render {

// Binds names to the renderer's members so that the runtime can reach them by string. The walls
// entry goes through get_walls and set_walls because the list belongs to the sector: reading it
// yields a copy, and a change counts only once it is assigned back. The name markVisit leads to
// markVisitByName, which runs the same visit on a vector of its own and then puts the nodes at the
// front of the runtime list it was given. bitmapX and bitmapY are free functions entered as
// statics of the class. The constructor entry takes the same four arguments as
// SectorRenderer::create.
RUNTIME_CLASS_TABLE(SectorRenderer, "game.render.SectorRenderer")
    RUNTIME_FIELD(nRows)
    RUNTIME_FIELD(nColumns)
    RUNTIME_FIELD(nLevels)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(originX)
    RUNTIME_FIELD(originY)
    RUNTIME_FIELD(visibleWallFaces)
    RUNTIME_FIELD(sTriangles)
    RUNTIME_FIELD(wallFaces)
    RUNTIME_FIELD(wallGraphNodes)
    RUNTIME_FIELD(owner)
    RUNTIME_ACCESSOR(walls, get_walls, set_walls)
    RUNTIME_FIELD(visibleWalls)
    RUNTIME_FIELD(canvases)
    RUNTIME_FIELD(sectorDepth)
    RUNTIME_FIELD(rootCanvas)
    RUNTIME_FIELD(ambient)
    RUNTIME_FIELD(myDrawStack)
    RUNTIME_FIELD(wallsGraph)
    RUNTIME_METHOD(setDrawCoordinates)
    RUNTIME_METHOD(constructWallFaces)
    RUNTIME_METHOD(makeVisibleWalls)
    RUNTIME_METHOD(makeCanvas)
    RUNTIME_METHOD(makeVisibleWallFaces)
    RUNTIME_METHOD(computeAmbient)
    RUNTIME_METHOD(sortWallsByDependencyGraph)
    RUNTIME_METHOD(buildDependencyGraph)
    RUNTIME_METHOD(sortDependencyGraph)
    RUNTIME_METHOD(sortByDependencyGraph)
    RUNTIME_METHOD(computeLengths2)
    RUNTIME_METHOD(computeLengths)
    RUNTIME_METHOD(setLayers)
    RUNTIME_METHOD(getZeroMarkLevel)
    RUNTIME_METHOD_AS("markVisit", &SectorRenderer::markVisitByName)
    RUNTIME_METHOD(sortWallsByWIDs)
    RUNTIME_METHOD(setLayersByWIDs)
    RUNTIME_METHOD(frontWall)
    RUNTIME_METHOD(frontWallClip)
    RUNTIME_METHOD(frontWall2)
    RUNTIME_METHOD(frontWallOLD)
    RUNTIME_METHOD(frontWallFaceByRCL)
    RUNTIME_METHOD(sortWalls)
    RUNTIME_METHOD(sortWallsX)
    RUNTIME_METHOD(sortWalls2)
    RUNTIME_METHOD(sortWallsOLD)
    RUNTIME_METHOD(sortWallFacesByTile)
    RUNTIME_METHOD(wallSubsectorProximity)
    RUNTIME_METHOD(setSubsectorLayers)
    RUNTIME_METHOD(setSubsectorLayers2)
    RUNTIME_STATIC_METHOD_AS("bitmapX", &bitmapX)
    RUNTIME_STATIC_METHOD_AS("bitmapY", &bitmapY)
    RUNTIME_STATIC_METHOD(wswap)
    RUNTIME_STATIC_METHOD(polygonFunctionsTest)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::int32_t, std::shared_ptr<map::Sector>)
RUNTIME_CLASS_TABLE_END(SectorRenderer)

}  // namespace game::render
