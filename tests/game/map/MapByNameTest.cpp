// The map classes answer by name the members the map reader, the scene
// loader, the facade and behaviours reach them by.

#include "support/ByNameTables.h"

#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "runtime/Statics.h"

namespace {

// Each row holds a class name, the names its instances answer to and the names the class itself
// answers to, such as currentMap and create for MapNode. A class reached by static members alone,
// like ResourceHandler, leaves the middle string empty. Names are parted by single spaces and the
// compiler joins neighbouring literals, so a piece that another piece follows must end in a space:
// without it, "lastPlacement " and "tileset" would fuse into one unknown name. MapNode and
// ResourceHandler are listed without a package prefix, and the test below creates MapNode under
// that same short name.
const ByNameRow mapRows[] = {
    {"game.map.MetaNode", "behavior attribute tag value toVector", ""},
    {"game.map.MetaActor", "metaNodes type template name behaviors event addNode toNodeVector", ""},
    {"game.map.PlaceNode", "asset metaNodes sectors row column level setSector addNode addNodesFromFlag toNodeVector",
     ""},
    {"game.map.MathUtils", "", "between strictlyBetween"},
    {"MapNode",
     // fields
     "name short_description description width height depth tileSize tileDepth tileSightRadius tileSightDepth "
     "viewboxWidth viewboxHeight viewboxDepth margin_x margin_y placements metaNodes sectors flags lastPlacement "
     "tileset sightData rIndex mobiles projectiles activeTiles objects importFile doImport importMap lightData "
     "hasLightData sectorMap sectorMapLoaded populationMap wallMap aspectRatio myLights myDrawStack physics "
     "initialized sun_x sun_y sun_z player mapExits mapSpecials mapGraph mapNodes sectorGraph costMatrix mapPNTiles "
     "gridWidth gridHeight gridDepth "
     // set-up, adders and queries
     "initialize addFlag addNode addPlacement addSector getSector hasSector checkSector listSectors getFlag "
     "getMapExit gatesWithUID switchesWithUID getGoat PNTileAt PNTileAtGrid PNTileAtGridXYZ hasPNTileAt hasNodeAt "
     "floorAt graphRowAtGrid graphColumnAtGrid get_gridWidth get_gridHeight get_gridDepth "
     // graphs
     "addYGraphNode deleteYGraphNode copySectorData autoSector buildSectorGraph buildInSectorGraph buildWalls "
     "makeAIGraphCostMatrix costMatrixLookup "
     // draw data and cell placement
     "makeDrawData placeAirNode placeFloorNode placePillarNode placeStairsNode placeWindowXZNode placeWindowYZNode "
     "placeStatueNode placeDoorXZNode placeDoorYZNode placeFractionPillarNode placeWaterNode "
     // queries by cell, sector and special
     "nodeAtGrid nodeAt nodeAtGridXYZ sectorAt safeSectorAt setSectorAt sectorAtGrid sectorAtGridXYZ "
     "setPNTileAtGrid saveLightData mapSpriteSpecialAt mapTileSpecialAt mapSpriteSpecialsAt mapTileSpecialsAt "
     "rclCanSeercl setrclCanSeercl removeFromPopulationMap resetSectors sectorsConnected setYLights setTileset "
     "toNodeVector "
     // sight maps, light data and population
     "loadSightMap loadSightMap1 loadSightMap2 loadSightMap2B importSightMap importSightMapFromFile exportSightMap "
     "getLightData addToPopulationMap blockerAtPosition blockerAtScenePosition blockerAtGraphPosition "
     "checkCollisionAgainstMap",
     "currentMap create updateActorSector"},
    {"game.map.Sector",
     "id displayName referenceName ram cameraX cameraY cameraZ x y baseAmbient multAmbient buckets minBucket "
     "maxBucket myNodes walls wallGroups wids widLayers myLights subsectors subFloors mapExits mapSpecials objects "
     "owner widthOffset renderer diffuse ambient dark light shadowdebug min_row min_column max_row max_column "
     "min_level max_level v0_x v0_y v0_z width height depth sectorGraphNode inSectorGraph doorways neighbors "
     "windows mobiles population canvas origin_x origin_y "
     "setX setY setZ setScreenOffset addNode addObject removeObject addSpecial newBucketArray bucketKey addToBucket "
     "sortBuckets connectBuckets sortNodes sb_code castShadows reCastShadows castActorShadows makeRenderer "
     "setDepthCanvas connectWallPlanes connectAllWallPlanes wpOptimize makeWalls buildWIDs makeWallsFromWIDs "
     "makeWindows makeStatues makeSubsectors makeAutoLights findNeighbors addNeighbor makeDoorways linkDoorways "
     "buildInSectorGraphNodes buildInSectorGraphConnections",
     "create"},
    {"game.map.Neighbor", "owner to nodes min_row min_col min_lvl max_row max_col max_lvl addNode", ""},
    {"game.map.MapSpecial", "sector map name parameters tileSpecial spriteSpecial row col lvl used link use",
     "allSpecials create"},
    {"game.map.MapExit", "sector map referenceName mapName targetName targetMap targetExit min_row max_row isDirection",
     "create"},
    {"game.map.PMotor",
     "owner p0x p0y p0z p1x p1y p1z vx vy vz steps currentStep t setPosition setDirection setTarget setSteps "
     "setCurrentPosition stepForward stepBackward atEnd atStart pos_x pos_y pos_z reverseSync",
     ""},
    {"game.map.PGate",
     "owner uid f_motor r_motor openWait clock close_at opening closing opened closed openSound closeSound do_open "
     "do_close update objPositionUpdate yactorUpdate",
     ""},
    {"game.map.PSwitch", "owner uid type target_uid key_name", ""},
    // the map registries, the reader and the scene loading
    {"ResourceHandler", "",
     "maps mapsToProcess mapCount mData cPlacements cIndex sIndex dIndex chunksToLoad chunksLoaded getMapData "
     "listMaps readMap startMapProcessing processNextMap startLoadingSequence loadNextChunk finishMapLoading "
     "loadSceneFromMeta loadSceneFromMeta1 loadSceneFromMeta2 loadSceneFromMeta2B loadSceneFromMeta3 "
     "loadSceneFromMeta4 createActorFromMeta"},
    // the facade's forwards to the maps
    {"game.facade.BrenicEngine", "",
     "getMapWidth getMapHeight getMapDepth getMapDisplayName sectorAt getFloor getTileSightRadius exportSightMap "
     "castShadows doRecastByName getSectorImage getWallCount getOVCount "
     "getWallID getWallX getWallY getWallWidth getWallHeight getSRLayer getWallVisible startMapProcessing "
     "processNextMap startLoadingSequence loadNextChunk getOVX getOVY getOVWidth getOVHeight getOVFloorID "
     "getWallFaceShadow"},
};

// Passes the whole table to the shared checker, so a member added to or renamed in a map class for
// by-name use needs its name changed in the rows above, not a new test.
TEST(MapByName, TheMapClassesAnswerTheirMembers) { expectByNameRows(mapRows); }

// Creation by name takes its constructor arguments as a list of Dynamic values, so this checks how
// that list reaches the object: a string becomes the map's name, an empty list leaves the name
// unset, and a number becomes the sector's id.
TEST(MapByName, AMapMadeByNameTakesItsNameAndASectorItsId) {
    // Statics outlive a single test, so what earlier tests in the same process left in them is
    // reset before the first object is made.
    runtime::resetAllStatics();
    // The result of create is cast down to the concrete class. The cast gives null if the object
    // is of another type, so the assertion after it covers both a failed creation and a wrong
    // class.
    auto named = std::dynamic_pointer_cast<game::map::MapNode>(
        runtime::classes::create("MapNode", {runtime::Dynamic("keep")}));
    ASSERT_NE(named, nullptr);
    // The name is an optional, so the expected value is wrapped as well: a map with no name at all
    // would differ from one named "keep".
    EXPECT_EQ(named->name, std::optional<std::string>("keep"));
    // The sight radius and the aspect ratio were not passed in, so these are the values a new map
    // starts with. The facade test expects the same 9 for the keep once it has been read from its
    // file.
    EXPECT_EQ(named->tileSightRadius, 9);
    EXPECT_EQ(named->aspectRatio, 2);
    // With no argument the name must stay an empty optional, which is not the same as an empty
    // string: has_value would be true for the latter.
    auto unnamed = std::dynamic_pointer_cast<game::map::MapNode>(runtime::classes::create("MapNode", {}));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_FALSE(unnamed->name.has_value());
    // The id is handed over as the double 3.0 and must come out equal to the integer 3, so a
    // number held as floating point is accepted for it.
    auto sector = std::dynamic_pointer_cast<game::map::Sector>(
        runtime::classes::create("game.map.Sector", {runtime::Dynamic(3.0)}));
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(sector->id, 3);
    // Leaves fresh statics for the tests that follow. A failed ASSERT returns before this point,
    // which is one more reason for the reset at the top.
    runtime::resetAllStatics();
}

}  // namespace
