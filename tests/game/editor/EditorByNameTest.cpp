// The map editor answers by name the statics and operations its front end,
// the boot console and the facade reach it by, and the facade answers the
// editor's forwards.

#include "support/ByNameTables.h"

#include "game/editor/MapEditor.h"

namespace {

// Two rows of names held as plain text, one for the map editor and one for the facade, each
// pairing a class name with one long list of members separated by spaces. The lists are adjacent
// string literals that the compiler joins, so a piece followed by another must end in a space:
// without it "MAP_LOAD_LEVEL_CAN_EDIT" and "currentMap" would fuse into one name. No compiler
// check ties these words to the C++ members, so renaming a member leaves the table compiling with
// the old name. The test at the end hands both rows to expectByNameRows in one call.
const ByNameRow editorRows[] = {
    {"game.editor.MapEditor", "",
     // constants
     "MAX_DIM MAX_TSIZE MAX_TDEPTH CURSOR_IMG_NAME GRID_IMG_NAME NONE_SECTOR_NAME NONE2_SECTOR_NAME "
     "NUM_SECTOR_GRID_TYPES GRID_SECTOR_NAME1 GRID_SECTOR_NAME2 DIR_LIGHT_ICON_NAME FLOOD_LIGHT_ICON_NAME "
     "DIR_LIGHT2_ICON_NAME FLOOD_LIGHT2_ICON_NAME DIR_LIGHT3_ICON_NAME FLOOD_LIGHT3_ICON_NAME DOOR_DIR_2_NAME "
     "DOOR_DIR_4_NAME DOOR_DIR_6_NAME DOOR_DIR_8_NAME DOOR_DIR_D_NAME DOOR_DIR_U_NAME SPECIALTAG_NAME "
     "INVIS_TILE_NAME AIR_TILE_NAME MAP_LOAD_LEVEL_NEW MAP_LOAD_LEVEL_SET_DIM MAP_LOAD_LEVEL_SET_TILE "
     "MAP_LOAD_LEVEL_CAN_EDIT "
     // the editor's state
     "currentMap mapLoadLevel view_width view_height view_depth cursor_r cursor_c cursor_l start_r start_c "
     "start_l isHighlighting doHighlight something_highlighted showGrid sector_grid_type showCurrentSector "
     "followSector showDoors camera_r camera_c camera_l origin_x origin_y margin_x margin_y image_cursor "
     "image_grid image_none image_none2 image_sector1 image_sector2 image_dir_light image_dir_light2 "
     "image_dir_light3 image_flood_light image_flood_light2 image_flood_light3 image_door_dir_2 image_door_dir_4 "
     "image_door_dir_6 image_door_dir_8 image_door_dir_u image_door_dir_d image_specialtag currentSectorID "
     "selected_sector drawMap mlayer psuedoMapLayers mapLayerID spriteMap slayer psuedoSpriteLayers "
     "spriteLayerID gridMap glayer psuedoGridLayers gridLayerID cursor clayer cursorLayerID fxMap fxlayer "
     "psuedofxLayers fxLayerID alerts currentPalette currentTile invisTile airTile "
     // layers and alerts
     "setRenderingLayer setSpriteLayer setGridLayer setCursorLayer setfxLayer appendAlert lastAlert "
     // the view
     "displayUpdate toggleGridDisplay cycleSectorGridTypes toggleShowDoors toggleFollowSector toggleSectorView "
     "setCameraToSector setSceneCamera gridImage setGridImage onScreen xSceneAtRC ySceneAtRC "
     // cursor, box and painting
     "moveCursorTo moveCursorBy beginHighlight endHighlight clearHighlight setPaletteByDescription setTileByName "
     "getTile getTiles getTileDatas setOneTile paintTiles setTileRCL mapDeleteTile mapDeleteRCL spriteDeleteRCL "
     // images and specials
     "setImageLayer attachImageToPsuedoLayer imageAtMapLayer imageAtSpriteLayer imageAtFXLayer "
     "setImageAtMapLayer setImageAtSpriteLayer setImageAtFXLayer gridImageM canConfigureSprite canConfigureTile "
     "getSpriteSpecialData getTileSpecialData setSpriteSpecialData setTileSpecialData "
     // helper tiles and walls
     "makeAirTiles deleteAirTiles makeInvisibleWalls deleteInvisibleWalls buildWalls "
     // sectors, lights, exits and doorways
     "getSectorSID addSector addTileSector deleteTileSector moveSectorUp moveSectorDown configureSectorData "
     "importConfigureSectorData getSectorDatas getSectorAmbientBase getSectorAmbientMult setSectorAmbient "
     "computedMinRow computedMinCol computedMinLvl addSectorLight getSectorLightData getYLights "
     "getSectorLightDatas setSectorLightData deleteSectorLightData lightDataString addMapExit getMapExitData "
     "getMapExits getMapExitDatas importConfigureExitData mapExitDataString findDoorways "
     // graph views
     "buildSectorGraph buildInSectorGraph ssgWidth ssgHeight showSectorGraph isssgWidth isssgHeight "
     "showInSectorGraph ssgWidthOLD ssgHeightOLD showSectorGraphOLD "
     // maps, saving and start-up
     "saveMapAs setNewMap setCurrentMap closeMap getName setName setDescription setShortDesc setMapWidth "
     "setMapHeight setMapDepth setMapDimensions setMapInit setTileSize setTileDepth setMapTileDimensions "
     "initDrawingLayer load_images initVariables initSprites"},
    // the facade's forwards to the editor
    {"game.facade.BrenicEngine", "",
     "setMapEditorRenderingLayer setMapEditorSpriteLayer setMapEditorGridLayer setMapEditorCursorLayer "
     "setMapEditorfxLayer initMapDrawingLayer mapEditorHasAlerts mapEditorClearAlerts mapEditorLastAlert "
     "mapEditorLoadLevel setCurrentMap setMapName setMapDimensions setTileDimensions closeMap saveMap saveMapAs "
     "mapCursorRow mapCursorCol mapCursorLvl mapCursorSector mapSectorNumber mapSectorTally isGridDisplay "
     "isSectorView isFollowSector toggleGridDisplay cycleSectorGridTypes toggleShowDoors toggleFollowSector "
     "toggleSectorView moveCursorTo moveCursorBy beginHighlight endHighlight setPaletteByDescription "
     "setTileByName currentPaletteName currentPaletteDesc currentTileName getTileDatas mapSetTile mapDeleteTile "
     "canConfigureSprite canConfigureTile getSpriteSpecialData getTileSpecialData setSpriteSpecialData "
     "setTileSpecialData makeAirTiles deleteAirTiles makeInvisibleWalls deleteInvisibleWalls buildWalls "
     "getSectorSID mapAddSector mapAddTileSector mapDeleteTileSector moveSectorUp moveSectorDown "
     "configureSectorData importConfigureSectorData getSectorAmbientBase getSectorAmbientMult setSectorAmbient "
     "addSectorLight getSectorLightDatas setSectorLightData deleteSectorLightData lightDataString addMapExit "
     "getMapExitDatas importConfigureExitData mapExitDataString findDoorways buildSectorGraph buildInSectorGraph "
     "ssgWidth ssgHeight showSectorGraph isssgWidth isssgHeight showInSectorGraph"},
};

// A plain TEST without the editor fixture, so no engine, layers or map are set up here before the
// names are looked up. The two rows are kept apart because the facade often uses another name for
// the same kind of operation: the editor lists addSector, setName and setMapTileDimensions where
// the facade lists mapAddSector, setMapName and setTileDimensions. A name therefore cannot be
// copied from one row to the other unchecked. Spellings such as psuedoMapLayers belong to the
// names being looked up, so correcting one here alone would ask for a different member.
TEST(EditorByName, TheEditorAndTheFacadeAnswerTheirMembers) { expectByNameRows(editorRows); }

}  // namespace
