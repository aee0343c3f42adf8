#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace platform {
class BitmapData;
class DisplayObjectContainer;
class Sprite;
}  // namespace platform
namespace com::corvex::graphics {
class BitmapWrapper;
}
namespace game::map {
class MapExit;
class MapNode;
class Sector;
}  // namespace game::map
namespace game::resources {
class Palette;
}
namespace game::world {
class Tile;
}

namespace game::editor {

/// The back end of the built-in map editor: one class of static state and
/// static operations, reached by the editor scene and the boot console
/// through the facade. It holds the map being edited, the grid cursor and
/// the box selection, the selected sector, the palette and tile that
/// painting uses, the display switches, the view window and its images on
/// five scene layers, and the alert list whose newest entry the editor's
/// status line shows.
///
/// The view shows a fixed window of 10 x 10 x 3 cells of the map in
/// isometric projection: one image per cell on each of four layers (map
/// tiles, sprite tiles, grid marks, light and doorway markers), each image
/// in the depth sublayer (row + column + level of its window cell) of its
/// layer, so that nearer cells cover farther ones; the cursor image stands
/// on the fifth layer. A redraw replaces every cell image of the window, so
/// its cost does not depend on the map's size.
///
/// Refusals of the editor's own state are reported through the error log
/// (codes ME00 to ME56); a problem the user can fix (no sector under the
/// cursor, a missing helper tile, a save refused) is appended to the
/// alerts. Saving rebuilds the doorways, the graphs and the stored wall
/// records and writes the map file whole through the atomic writer.
///
/// The class lives in several files under mapeditor/, one per concern:
/// State.cpp (layers, alerts, shared helpers), View.cpp (the redraw, the
/// switches, the editor camera), Cursor.cpp (cursor, box, painting,
/// palette), Images.cpp (cell images and specials), Helpers.cpp (helper
/// tiles and walls), Sectors.cpp, Lights.cpp, Exits.cpp (exits and
/// doorways), GraphViews.cpp, Saving.cpp, Maps.cpp (new maps and their
/// properties), StartUp.cpp and Table.cpp (the member table).
class MapEditor : public runtime::Object {
    RUNTIME_CLASS(MapEditor, runtime::Object)
    MapEditor() = delete;

public:
    using BitmapPtr = std::shared_ptr<platform::BitmapData>;
    using WrapperPtr = std::shared_ptr<com::corvex::graphics::BitmapWrapper>;
    using ContainerPtr = std::shared_ptr<platform::DisplayObjectContainer>;
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    using MapPtr = std::shared_ptr<map::MapNode>;
    using SectorPtr = std::shared_ptr<map::Sector>;
    using ExitPtr = std::shared_ptr<map::MapExit>;
    using TilePtr = std::shared_ptr<world::Tile>;
    using PalettePtr = std::shared_ptr<resources::Palette>;

    // Constants.

    static constexpr std::int32_t MAX_DIM = 128;
    static constexpr std::int32_t MAX_TSIZE = 128;
    static constexpr std::int32_t MAX_TDEPTH = 128;
    static inline const std::string CURSOR_IMG_NAME = "ed-images/grid-cursor.png";
    static inline const std::string GRID_IMG_NAME = "ed-images/grid-empty.png";
    static inline const std::string NONE_SECTOR_NAME = "ed-images/grid-none.png";
    static inline const std::string NONE2_SECTOR_NAME = "ed-images/grid-none2.png";
    static constexpr std::int32_t NUM_SECTOR_GRID_TYPES = 3;
    static inline const std::string GRID_SECTOR_NAME1 = "ed-images/grid-my-sector1.png";
    static inline const std::string GRID_SECTOR_NAME2 = "ed-images/grid-my-sector2.png";
    static inline const std::string DIR_LIGHT_ICON_NAME = "ed-images/dir-light.png";
    static inline const std::string FLOOD_LIGHT_ICON_NAME = "ed-images/flood-light.png";
    static inline const std::string DIR_LIGHT2_ICON_NAME = "ed-images/dir-light2.png";
    static inline const std::string FLOOD_LIGHT2_ICON_NAME = "ed-images/flood-light2.png";
    static inline const std::string DIR_LIGHT3_ICON_NAME = "ed-images/dir-light3.png";
    static inline const std::string FLOOD_LIGHT3_ICON_NAME = "ed-images/flood-light3.png";
    static inline const std::string DOOR_DIR_2_NAME = "ed-images/doorway-2.png";
    static inline const std::string DOOR_DIR_4_NAME = "ed-images/doorway-4.png";
    static inline const std::string DOOR_DIR_6_NAME = "ed-images/doorway-6.png";
    static inline const std::string DOOR_DIR_8_NAME = "ed-images/doorway-8.png";
    static inline const std::string DOOR_DIR_D_NAME = "ed-images/doorway-d.png";
    static inline const std::string DOOR_DIR_U_NAME = "ed-images/doorway-u.png";
    static inline const std::string SPECIALTAG_NAME = "ed-images/specialtag.png";
    static inline const std::string INVIS_TILE_NAME = "Orvanegb Invisible Pillar";
    static inline const std::string AIR_TILE_NAME = "Orvanegb Air Tile";
    static constexpr std::int32_t MAP_LOAD_LEVEL_NEW = -20;
    static constexpr std::int32_t MAP_LOAD_LEVEL_SET_DIM = -19;
    static constexpr std::int32_t MAP_LOAD_LEVEL_SET_TILE = -18;
    static constexpr std::int32_t MAP_LOAD_LEVEL_CAN_EDIT = 0;

    // The editor's state.

    static inline MapPtr currentMap;
    /// The set-up stage of the current map (MAP_LOAD_LEVEL_...).
    static inline std::int32_t mapLoadLevel = 0;
    /// The view window in columns, rows and levels.
    static inline std::int32_t view_width = 0;
    static inline std::int32_t view_height = 0;
    static inline std::int32_t view_depth = 0;
    /// The cursor cell.
    static inline std::int32_t cursor_r = 0;
    static inline std::int32_t cursor_c = 0;
    static inline std::int32_t cursor_l = 0;
    /// The box selection's fixed corner; the cursor is the other.
    static inline std::int32_t start_r = 0;
    static inline std::int32_t start_c = 0;
    static inline std::int32_t start_l = 0;
    /// The box is being drawn / a box exists.
    static inline bool isHighlighting = false;
    static inline bool doHighlight = false;
    static inline bool something_highlighted = false;
    static inline bool showGrid = true;
    /// How the grid marks the selected sector's cells: 0, 1 or 2.
    static inline std::int32_t sector_grid_type = 0;
    static inline bool showCurrentSector = false;
    static inline bool followSector = false;
    static inline bool showDoors = false;
    /// The map cell in the window's first row, column and level.
    static inline std::int32_t camera_r = 0;
    static inline std::int32_t camera_c = 0;
    static inline std::int32_t camera_l = 0;
    /// Scene position of window cell (0, 0, 0), and the screen margins it
    /// is found from.
    static inline std::int32_t origin_x = 0;
    static inline std::int32_t origin_y = 0;
    static inline std::int32_t margin_x = 0;
    static inline std::int32_t margin_y = 0;
    // The editor images.
    static inline BitmapPtr image_cursor;
    static inline BitmapPtr image_grid;
    static inline BitmapPtr image_none;
    static inline BitmapPtr image_none2;
    static inline BitmapPtr image_sector1;
    static inline BitmapPtr image_sector2;
    static inline BitmapPtr image_dir_light;
    static inline BitmapPtr image_dir_light2;
    static inline BitmapPtr image_dir_light3;
    static inline BitmapPtr image_flood_light;
    static inline BitmapPtr image_flood_light2;
    static inline BitmapPtr image_flood_light3;
    static inline BitmapPtr image_door_dir_2;
    static inline BitmapPtr image_door_dir_4;
    static inline BitmapPtr image_door_dir_6;
    static inline BitmapPtr image_door_dir_8;
    static inline BitmapPtr image_door_dir_u;
    static inline BitmapPtr image_door_dir_d;
    static inline BitmapPtr image_specialtag;
    /// The selected sector and its id (-1 for none).
    static inline std::int32_t currentSectorID = -1;
    static inline SectorPtr selected_sector;
    // The four image layers: per window cell one image (the cell (vr, vc,
    // vl) at (vl x view_height + vr) x view_width + vc; null until the view
    // is built), the layer's container, its depth sublayers and its scene
    // layer id.
    static inline runtime::ListPtr drawMap;
    static inline ContainerPtr mlayer;
    static inline std::vector<SpritePtr> psuedoMapLayers;
    static inline std::int32_t mapLayerID = 0;
    static inline runtime::ListPtr spriteMap;
    static inline ContainerPtr slayer;
    static inline std::vector<SpritePtr> psuedoSpriteLayers;
    static inline std::int32_t spriteLayerID = 0;
    static inline runtime::ListPtr gridMap;
    static inline ContainerPtr glayer;
    static inline std::vector<SpritePtr> psuedoGridLayers;
    static inline std::int32_t gridLayerID = 0;
    static inline WrapperPtr cursor;
    static inline ContainerPtr clayer;
    static inline std::int32_t cursorLayerID = 0;
    static inline runtime::ListPtr fxMap;
    static inline ContainerPtr fxlayer;
    static inline std::vector<SpritePtr> psuedofxLayers;
    static inline std::int32_t fxLayerID = 0;
    /// Alert texts, oldest first; null until the first start-up.
    static inline runtime::ListPtr alerts;
    static inline PalettePtr currentPalette;
    static inline TilePtr currentTile;
    static inline TilePtr invisTile;
    static inline TilePtr airTile;
    /// The cells of the current map (or a sector's box) changed since it was
    /// opened, so the walls a sector holds (and their stored records) and
    /// its doorways no longer match them: saving drops the records, and the
    /// game joins the walls again; it finds the doorways and builds the
    /// graphs anew. Until then a save keeps those the map was read with.
    static inline bool cellsChanged = false;
    /// The map changed since it was opened or last saved to its own file (a
    /// new map: since it was made): leaving the editor would lose that.
    static inline bool unsavedEdits = false;
    /// The file of the last save holds a map the game could not build.
    static inline bool savedUnbuildable = false;

    // Layers and alerts (mapeditor/State.cpp).

    static void setRenderingLayer(std::int32_t id);
    static void setSpriteLayer(std::int32_t id);
    static void setGridLayer(std::int32_t id);
    static void setCursorLayer(std::int32_t id);
    static void setfxLayer(std::int32_t id);
    /// Nothing before the first start-up made the list.
    static void appendAlert(const std::string& text);
    /// The newest alert; "" without any.
    static std::string lastAlert();

    // The view (mapeditor/View.cpp).

    /// Redraws every window cell and the markers; false draws nothing
    /// (null and no argument redraw).
    static void displayUpdate(const runtime::Dynamic& redraw = runtime::Dynamic());
    static void toggleGridDisplay();
    static void cycleSectorGridTypes();
    static void toggleShowDoors();
    static void toggleFollowSector();
    static void toggleSectorView();
    static bool setCameraToSector(const SectorPtr& sector);
    static bool setSceneCamera(std::int32_t row, std::int32_t column, std::int32_t level);
    static BitmapPtr gridImage(std::int32_t row, std::int32_t column, std::int32_t level);
    static void setGridImage(std::int32_t row, std::int32_t column, std::int32_t level);
    static bool onScreen(std::int32_t x, std::int32_t y);
    /// After the least scroll that puts the cursor into the window, the
    /// least further scroll that shows its picture on the screen with the
    /// map's cells beside it in the window; the steps of the move choose
    /// between two as near. Without a screen, nothing.
    static void keepCursorOnScreen(std::int32_t rowStep, std::int32_t columnStep);
    static double xSceneAtRC(std::int32_t row, std::int32_t column, std::int32_t level);
    static double ySceneAtRC(std::int32_t row, std::int32_t column, std::int32_t level);

    // Cursor, box and painting (mapeditor/Cursor.cpp).

    static bool moveCursorTo(std::int32_t row, std::int32_t column, std::int32_t level);
    static bool moveCursorBy(std::int32_t rows, std::int32_t columns, std::int32_t levels);
    static bool beginHighlight();
    static bool endHighlight();
    static void clearHighlight();
    static bool setPaletteByDescription(const std::string& description);
    static bool setTileByName(const runtime::NullableText& name);
    static TilePtr getTile(const runtime::NullableText& name);
    /// The current palette's tiles; none without a palette.
    static std::optional<std::vector<TilePtr>> getTiles();
    /// [name, id, editor image] per tile of the palette; null without one.
    static runtime::ListPtr getTileDatas();
    static bool setOneTile();
    static bool paintTiles();
    static void setTileRCL(std::int32_t row, std::int32_t column, std::int32_t level, bool redraw = true);
    static bool mapDeleteTile();
    static bool mapDeleteRCL(std::int32_t row, std::int32_t column, std::int32_t level);
    static bool spriteDeleteRCL(std::int32_t row, std::int32_t column, std::int32_t level);

    // Cell images and specials (mapeditor/Images.cpp).

    /// Replaces the image of the window cell showing map cell (row, column,
    /// level) by a new wrapper of `image` (the empty image for none) in the
    /// old one's place; ME32, ME33 outside the arrays.
    static void setImageLayer(std::int32_t row, std::int32_t column, std::int32_t level, const runtime::ListPtr& images,
                              const std::vector<SpritePtr>& pseudo, const BitmapPtr& image,
                              const runtime::Dynamic& tag = runtime::Dynamic(-1));
    static void attachImageToPsuedoLayer(const WrapperPtr& image, std::int32_t layerId,
                                         const std::vector<SpritePtr>& pseudo, std::int32_t x, std::int32_t y,
                                         std::int32_t level, std::int32_t row, std::int32_t column);
    static WrapperPtr imageAtMapLayer(std::int32_t row, std::int32_t column, std::int32_t level);
    static WrapperPtr imageAtSpriteLayer(std::int32_t row, std::int32_t column, std::int32_t level);
    static WrapperPtr imageAtFXLayer(std::int32_t row, std::int32_t column, std::int32_t level);
    static void setImageAtMapLayer(std::int32_t row, std::int32_t column, std::int32_t level, const TilePtr& tile);
    static void setImageAtSpriteLayer(std::int32_t row, std::int32_t column, std::int32_t level,
                                      const BitmapPtr& image);
    static void setImageAtFXLayer(std::int32_t row, std::int32_t column, std::int32_t level, const BitmapPtr& image);
    static BitmapPtr gridImageM(std::int32_t row, std::int32_t column, std::int32_t level);
    /// The special kind the sprite tile at the cursor offers ("" none,
    /// "nullpnt" without a sprite tile).
    static std::string canConfigureSprite();
    /// The same for the cell's node ("nullyg" without one).
    static std::string canConfigureTile();
    /// [special, row, column, level, name, tile, sprite, n, parameters...]
    /// of the special of that kind at the cursor, made with its kind's
    /// defaults when `create`; null when there is none.
    static runtime::ListPtr getSpriteSpecialData(bool create, const runtime::NullableText& kind);
    static runtime::ListPtr getTileSpecialData(bool create, const runtime::NullableText& kind);
    /// False, with an alert, for a chest's contents that name no object of
    /// the game (or nothing at all): the game would stop on them.
    static bool setSpriteSpecialData(const runtime::ListPtr& data);
    static bool setTileSpecialData(const runtime::ListPtr& data);
    /// Takes the special of the data list out of the map (a dialog made it
    /// and its Cancel takes it back).
    static bool deleteSpecialData(const runtime::ListPtr& data);

    // Helper tiles and walls (mapeditor/Helpers.cpp).

    static void makeAirTiles();
    static void deleteAirTiles();
    static void makeInvisibleWalls();
    static void deleteInvisibleWalls();
    static void buildWalls();

    // Sectors (mapeditor/Sectors.cpp).

    static std::int32_t getSectorSID();
    static void addSector(const std::string& referenceName, const std::string& displayName);
    static bool addTileSector();
    static bool deleteTileSector();
    static bool moveSectorUp();
    static bool moveSectorDown();
    /// [refname, displayname, min row, min column, min level, width,
    /// height, depth, camera row, camera column, camera level].
    static runtime::ListPtr configureSectorData();
    /// False, writing nothing, without a selected sector or when the box
    /// would leave the map (a size of 0 takes the box of its cells when
    /// the map is saved).
    static bool importConfigureSectorData(const runtime::ListPtr& data);
    /// [id, refname, displayname] per sector.
    static runtime::ListPtr getSectorDatas();
    static double getSectorAmbientBase(std::int32_t sector);
    static double getSectorAmbientMult(std::int32_t sector);
    static void setSectorAmbient(std::int32_t sector, double base, double mult);
    static std::int32_t computedMinRow(std::int32_t id);
    static std::int32_t computedMinCol(std::int32_t id);
    static std::int32_t computedMinLvl(std::int32_t id);

    // Sector lights (mapeditor/Lights.cpp).

    /// [number, type, row, column, level, radius, full radius, power %,
    /// ambient %] of a new light at the cursor; null while the game's
    /// light class is missing.
    static runtime::ListPtr addSectorLight(std::int32_t sector);
    static runtime::ListPtr getSectorLightData(const runtime::ObjectPtr& light);
    static std::vector<runtime::ObjectPtr> getYLights();
    static runtime::ListPtr getSectorLightDatas(std::int32_t sector);
    static bool setSectorLightData(const runtime::ListPtr& data);
    static bool deleteSectorLightData(const runtime::ListPtr& data);
    static std::string lightDataString(const runtime::ListPtr& data, bool padded);

    // Exits and doorways (mapeditor/Exits.cpp).

    /// [number, refname, map, target, min row, min column, min level, max
    /// row, max column, max level] of a new exit over the box.
    static runtime::ListPtr addMapExit(std::int32_t sector);
    static runtime::ListPtr getMapExitData(const ExitPtr& exit);
    static std::vector<ExitPtr> getMapExits();
    static runtime::ListPtr getMapExitDatas(std::int32_t sector);
    /// False, writing nothing, for no exit at entry 0 or a target map that
    /// is neither a map of the game nor this one.
    static bool importConfigureExitData(const runtime::ListPtr& data);
    static std::string mapExitDataString(const runtime::ListPtr& data, bool unused);
    /// [side, map, door] of the exit tile at the cursor: the map behind its
    /// side and the key of its door ("" where the map says nothing), the
    /// values of the room's exit manager the map gives; null for another
    /// sprite.
    static runtime::ListPtr getExitTileData();
    /// Those two values written as the map's; false, with an alert, for a
    /// map that is neither one of the game nor this one, or a door that no
    /// key 1 to 3 opens (a tile of an open side does nothing).
    static bool setExitTileData(const runtime::ListPtr& data);
    static void findDoorways();

    // Path-graph views (mapeditor/GraphViews.cpp).

    static bool buildSectorGraph();
    static bool buildInSectorGraph();
    static std::int32_t ssgWidth();
    static std::int32_t ssgHeight();
    static BitmapPtr showSectorGraph();
    static std::int32_t isssgWidth();
    static std::int32_t isssgHeight();
    static BitmapPtr showInSectorGraph();
    static std::int32_t ssgWidthOLD();
    static std::int32_t ssgHeightOLD();
    static BitmapPtr showSectorGraphOLD();
    /// The largest side and area of a view image.
    static constexpr std::int64_t MAX_VIEW_SIDE = 16384;
    static constexpr std::int64_t MAX_VIEW_PIXELS = std::int64_t(1) << 26;

    // Saving (mapeditor/Saving.cpp).

    /// Rebuilds what the file carries of the map's derived data (sector
    /// boxes, doorways, the sector graph, the in-sector graphs, the stored
    /// wall records), then writes the map to "./assets/data/" + the file
    /// name, whole or not at all. A name that is no plain file name of the
    /// data folder, a missing map or a failed write is refused with an
    /// alert; true when the file was written. A file the game could not
    /// build (its boot would refuse the map) is kept, and the newest alert
    /// says so with the first report.
    static bool saveMapAs(const std::string& fileName);
    /// Saves the map as its name + ".xml" and lists that file in the master
    /// index when the index does not list it yet (a new map), with the same
    /// word on a file the game could not build.
    static bool saveMap();
    /// Adds a library entry of the file at the index's end, unless listed;
    /// false (with an alert) when the index could not be read or written.
    static bool listInIndex(const std::string& fileName);
    /// Whether writing the file would replace the master index or a file
    /// of the data folder that holds anything but the current map alone
    /// (the game's data, a library, another map's file).
    static bool replacesGameFile(const std::string& fileName);
    /// The current map's own file: its name + ".xml".
    static std::string ownFile();
    /// The map written to the file, with an alert when it is refused.
    static bool writeMap(const std::string& fileName);
    /// The saved file read and built apart as the boot does: an alert of
    /// its first report when the boot would refuse it (`savedUnbuildable`).
    static void checkAsTheBootReads(const std::string& fileName);
    /// The derived data brought up to date with the cells and sectors, as
    /// saving does first.
    static void prepareForSaving();
    /// Each sector takes the cells the sector map gives it: its cell list
    /// (rows, then packed columns, as the game's draw-data build orders it)
    /// and each cell's sector and sector number.
    static void adoptCells();
    /// Whether a text can name a file of the data folder: not empty, no
    /// folder separator, not "." or "..", not hidden (a leading "."), no
    /// NUL; the reason when not.
    static std::optional<std::string> refusedFileName(const std::string& fileName);

    // New maps, properties and dimensions (mapeditor/Maps.cpp).

    static bool setNewMap(const std::string& name);
    static bool setCurrentMap(const runtime::NullableText& name);
    static bool closeMap();
    static std::string getName();
    static bool setName(const runtime::NullableText& name);
    static bool setDescription(const std::string& text);
    static bool setShortDesc(const runtime::NullableText& text);
    static bool setMapWidth(std::int32_t value);
    static bool setMapHeight(std::int32_t value);
    static bool setMapDepth(std::int32_t value);
    static bool setMapDimensions(std::int32_t rows, std::int32_t columns, std::int32_t levels);
    static bool setMapInit();
    static bool setTileSize(std::int32_t value);
    static bool setTileDepth(std::int32_t value);
    static bool setMapTileDimensions(std::int32_t tileSize, std::int32_t tileDepth);

    // Start-up (mapeditor/StartUp.cpp).

    static void initDrawingLayer();
    static void load_images();
    static void initVariables();
    static void initSprites();

    /// Every static back at its program-start value.
    static void resetStatics();
};

}  // namespace game::editor
