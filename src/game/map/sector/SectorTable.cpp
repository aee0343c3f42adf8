// The member tables of the sector and of its neighbour regions.

#include "game/actors/YObject.h"
#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/player/Mobile.h"
#include "game/map/Neighbor.h"
#include "game/map/Sector.h"
#include "game/render/SectorCanvas.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "game/world/WallIndexData.h"
#include "game/world/WindowGroup.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace game::map {

// Lists the members of two map classes in runtime tables, each under its dotted class name.
// Entries give the C++ member's own name, so a member that is renamed or removed must be changed
// here in the same step. Population is the exception among the data members: it is listed with a
// getter and a setter instead of as a plain field. Sector offers both the static create and a
// constructor from a double, while Neighbor is built from two shared sectors. Each table opens and
// closes with its class name, and the two must agree.
RUNTIME_CLASS_TABLE(Sector, "game.map.Sector")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD(referenceName)
    RUNTIME_FIELD(ram)
    RUNTIME_FIELD(cameraX)
    RUNTIME_FIELD(cameraY)
    RUNTIME_FIELD(cameraZ)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(baseAmbient)
    RUNTIME_FIELD(multAmbient)
    RUNTIME_FIELD(buckets)
    RUNTIME_FIELD(minBucket)
    RUNTIME_FIELD(maxBucket)
    RUNTIME_FIELD(myNodes)
    RUNTIME_FIELD(walls)
    RUNTIME_FIELD(wallGroups)
    RUNTIME_FIELD(wids)
    RUNTIME_FIELD(widLayers)
    RUNTIME_FIELD(myLights)
    RUNTIME_FIELD(subsectors)
    RUNTIME_FIELD(subFloors)
    RUNTIME_FIELD(mapExits)
    RUNTIME_FIELD(mapSpecials)
    RUNTIME_FIELD(objects)
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(widthOffset)
    RUNTIME_FIELD(renderer)
    RUNTIME_FIELD(diffuse)
    RUNTIME_FIELD(ambient)
    RUNTIME_FIELD(dark)
    RUNTIME_FIELD(light)
    RUNTIME_FIELD(shadowdebug)
    RUNTIME_FIELD(min_row)
    RUNTIME_FIELD(min_column)
    RUNTIME_FIELD(max_row)
    RUNTIME_FIELD(max_column)
    RUNTIME_FIELD(min_level)
    RUNTIME_FIELD(max_level)
    RUNTIME_FIELD(v0_x)
    RUNTIME_FIELD(v0_y)
    RUNTIME_FIELD(v0_z)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(depth)
    RUNTIME_FIELD(sectorGraphNode)
    RUNTIME_FIELD(inSectorGraph)
    RUNTIME_FIELD(doorways)
    RUNTIME_FIELD(neighbors)
    RUNTIME_FIELD(windows)
    RUNTIME_FIELD(mobiles)
    RUNTIME_ACCESSOR(population, getPopulation, setPopulation)
    RUNTIME_FIELD(canvas)
    RUNTIME_METHOD(setX)
    RUNTIME_METHOD(setY)
    RUNTIME_METHOD(setZ)
    RUNTIME_METHOD(setScreenOffset)
    RUNTIME_METHOD(origin_x)
    RUNTIME_METHOD(origin_y)
    RUNTIME_METHOD(addNode)
    RUNTIME_METHOD(addObject)
    RUNTIME_METHOD(removeObject)
    RUNTIME_METHOD(addSpecial)
    RUNTIME_METHOD(newBucketArray)
    RUNTIME_METHOD(bucketKey)
    RUNTIME_METHOD(addToBucket)
    RUNTIME_METHOD(sortBuckets)
    RUNTIME_METHOD(connectBuckets)
    RUNTIME_METHOD(sortNodes)
    RUNTIME_METHOD(sb_code)
    RUNTIME_METHOD(castShadows)
    RUNTIME_METHOD(reCastShadows)
    RUNTIME_METHOD(castActorShadows)
    RUNTIME_METHOD(makeRenderer)
    RUNTIME_METHOD(setDepthCanvas)
    RUNTIME_METHOD(connectWallPlanes)
    RUNTIME_METHOD(connectAllWallPlanes)
    RUNTIME_METHOD(wpOptimize)
    RUNTIME_METHOD(makeWalls)
    RUNTIME_METHOD(buildWIDs)
    RUNTIME_METHOD(makeWallsFromWIDs)
    RUNTIME_METHOD(makeWindows)
    RUNTIME_METHOD(makeAutoLights)
    RUNTIME_METHOD(makeStatues)
    RUNTIME_METHOD(makeSubsectors)
    RUNTIME_METHOD(findNeighbors)
    RUNTIME_METHOD(addNeighbor)
    RUNTIME_METHOD(makeDoorways)
    RUNTIME_METHOD(linkDoorways)
    RUNTIME_METHOD(buildInSectorGraphNodes)
    RUNTIME_METHOD(buildInSectorGraphConnections)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(double)
RUNTIME_CLASS_TABLE_END(Sector)

RUNTIME_CLASS_TABLE(Neighbor, "game.map.Neighbor")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(to)
    RUNTIME_FIELD(nodes)
    RUNTIME_FIELD(min_row)
    RUNTIME_FIELD(min_col)
    RUNTIME_FIELD(min_lvl)
    RUNTIME_FIELD(max_row)
    RUNTIME_FIELD(max_col)
    RUNTIME_FIELD(max_lvl)
    RUNTIME_METHOD(addNode)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<Sector>, std::shared_ptr<Sector>)
RUNTIME_CLASS_TABLE_END(Neighbor)

}  // namespace game::map
