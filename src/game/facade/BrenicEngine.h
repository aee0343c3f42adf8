#pragma once

#include <cstdint>
#include <string>

#include <memory>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class WorkerPool;
}
namespace com::corvex::models {
class Actor;
}
namespace com::corvex::models::actor {
class ActorType;
}
namespace game::actors {
class YLight;
class YObject;
}  // namespace game::actors
namespace game::ai {
class YGraph;
}
namespace game::map {
class MapNode;
class Sector;
}  // namespace game::map

namespace game::facade {

/// The static facade through which behaviours reach the isometric engine.
///
/// The class lives in several files, one per concern: BrenicEngine.cpp (the
/// member table), ErrorsAndMemory.cpp (the error log's readers and the
/// memory figures), Grid.cpp (the grid settings and cells, the scene start),
/// Math.cpp (the isometric math offered to behaviours), TestImage.cpp (the
/// graphics test scene's pixel pass), Interface.cpp (the prompt line and the
/// floating labels), Objects.cpp (the objects' actions), Actors.cpp (the
/// game actors, the world step, the player and its inventory), Editor.cpp
/// (the map editor).
class BrenicEngine : public runtime::Object {
    RUNTIME_CLASS(BrenicEngine, runtime::Object)
    BrenicEngine() = delete;

    // The error log.

    /// The reported codes for a status line: at most four, separated by
    /// blanks, then " ... (" + the number of the others + " more)".
    static std::string errorCodes();
    /// True from the first report until the log is reset.
    static bool errorState();
    static bool hasErrors();
    /// The log's lines themselves (not a copy): code + ": " + message each.
    static runtime::ListPtr errors();
    static void resetErrors();
    /// A behaviour's report: its own name or tag in the place of the code.
    static void userError(const std::string& code, const std::string& message);

    // Memory.

    /// The process's memory use in whole megabytes.
    static std::int32_t rammb();
    /// The figure last stored by `updateramusage`; 0 before the first.
    static std::int32_t ramusage();
    static void updateramusage();
    static inline std::int32_t storedRamUsage = 0;

    // Grid settings and cells.

    /// 0 grid width, 1 grid height, 2 grid depth (pixels); 3 columns, 4
    /// rows, 5 levels; 6 the scene width in grid widths; -1 for any other.
    static std::int32_t getDimension(std::int32_t index);
    /// 0 and 1 the tile size, 2 the tile depth; -1 for any other.
    static std::int32_t getTileDimension(std::int32_t index);
    /// The cell of a grid coordinate, rounded toward minus infinity.
    static std::int32_t rowAtGridY(double y);
    static std::int32_t columnAtGridX(double x);
    static std::int32_t levelAtGridZ(double z);
    /// Starts the isometric engine on the current scene with the scene's
    /// own (square) tiles.
    static void newIsometricScene(std::int32_t gridDepth, std::int32_t tileDepth, std::int32_t conversionMode);

    // The isometric math offered to behaviours.

    static bool linesIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4);
    static bool pointInQuadrilateral(double px, double py, double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4);
    static double randomNormal(double mean, double deviation);
    /// Quadrilateral A clipped to quadrilateral B, as [x, y] pairs.
    static std::vector<std::vector<double>> clipQuadrilateralAsArray(double ax0, double ay0, double ax1, double ay1,
                                                                     double ax2, double ay2, double ax3, double ay3,
                                                                     double bx0, double by0, double bx1, double by1,
                                                                     double bx2, double by2, double bx3, double by3);

    // The graphics test scene's image.

    /// The image the pixel pass works on; null until a scene sets one.
    static inline std::shared_ptr<platform::BitmapData> DLit;
    static void settempimage(const std::shared_ptr<platform::BitmapData>& image);
    /// One pixel pass on `DLit`: for column i up to 383 and row j up to 319
    /// the colour (not the alpha) of the pixel (i, j) is copied to (j, i),
    /// in that order on one buffer of the image's pixels, indexed row x
    /// width + column; reads past its end give black, writes past it are
    /// dropped. Nothing without an image.
    static void drawtest();

    // The resource definitions (handed on to ResourceHandler).
    static std::vector<std::string> readIndex(const std::string& file);
    static void readAssets(const std::string& file);
    /// Empties every resource registry; the map count becomes 0.
    static void restart();
    static std::int32_t mapCount();
    static std::int32_t chunksToLoad();
    static std::int32_t chunksLoaded();
    static std::vector<std::string> listNormals();
    static std::vector<std::string> listPaletteDescriptions();
    /// The image of that image resource, or null.
    static std::shared_ptr<platform::BitmapData> getImageFromResource(const runtime::NullableText& name);
    /// The names registered of one kind ("actor", "game", "image", "map",
    /// "normal", "npc", "object", "palette", "projectile", "sound",
    /// "spriteplane", "text", "tileplane", "tileset", "yactor"), in registry order; null
    /// for any other word.
    static runtime::Dynamic listResources(const std::string& kind);

    // The prompt line and the floating labels (handed on to YPrompt and
    // YLabel; the texts behaviours send have kind 0).
    static void send_to_char_gb(const std::string& text);
    static void send_to_char(const std::string& text);
    static void updatePrompt();
    /// The prompt line's list itself, oldest first.
    static runtime::ListPtr getPrompt();
    static void clearPrompt();
    static void updateMessages();
    /// The floating labels' list itself, in the order made.
    static runtime::ListPtr getMessages();
    static void clearMessages();

    // Objects and their actions (Objects.cpp), handed on unchanged.
    /// The object action of that name ("OK" or "FAIL").
    static std::string objectAction(const std::shared_ptr<actors::YObject>& object, const std::string& action);
    static void takeAllFrom(const std::shared_ptr<actors::YObject>& container, bool add = true);
    /// The item card of the object template of that name; null for none.
    static runtime::ListPtr objectDataAsList(const runtime::NullableText& name);
    // The object next to the player: its display row, its shown name,
    // whether it holds nothing to take, and its switch operated. Without
    // such an object: null, null, true, nothing.
    static runtime::ListPtr nearObjectAsList();
    static runtime::NullableText nearObjectDisplayName();
    static bool nearObjectEmpty();
    static void nearObjectSwitch();

    // The maps (Map.cpp): sizes by map name, the current map's cells,
    // sectors and sight, a sector's walls, subsectors, images and
    // shadows, and map processing and chunked scene loading. A missing map
    // gives -1, a missing sector -2 (the counts) or -1, a missing wall -1.
    static std::int32_t getMapWidth(const runtime::NullableText& name);
    static std::int32_t getMapHeight(const runtime::NullableText& name);
    static std::int32_t getMapDepth(const runtime::NullableText& name);
    static std::string getMapDisplayName();
    static std::int32_t sectorAt(std::int32_t row, std::int32_t column, std::int32_t level);
    static std::int32_t getTileSightRadius();
    static std::vector<std::int32_t> exportSightMap();
    static void castShadows(const runtime::NullableText& mapName, double sectorId);
    static void doRecastByName(const runtime::NullableText& mapName, double sectorId);
    static std::shared_ptr<platform::BitmapData> getSectorImage(const runtime::NullableText& mapName, double sectorId,
                                                                std::int32_t type);
    static std::int32_t getWallCount(const runtime::NullableText& mapName, double sectorId);
    static std::int32_t getOVCount(const runtime::NullableText& mapName, double sectorId);
    static std::int32_t getWallID(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getWallX(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getWallY(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getWallWidth(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getWallHeight(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getSRLayer(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getWallVisible(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static void startMapProcessing();
    static bool processNextMap();
    /// The maps whose reading or build reported errors, refused one by one
    /// so that the rest boots: a line for each (ResourceHandler).
    static std::vector<std::string> refuseFaultyMaps();
    /// The line the boot said of the map of that name when it refused it;
    /// empty for a map it did not refuse.
    static std::string mapRefusal(const std::string& name);
    static bool startLoadingSequence(std::int32_t layerID);
    static bool loadNextChunk();
    static bool loadFirstChunk();
    /// The name of the map the world plays; empty without a world or a map.
    static std::string worldMapName();
    /// Makes the named map the world's, as a saved game's room: the mobiles
    /// of the map left are disabled, as a map exit does, and the next
    /// loading sequence loads it. False, and nothing changed, without a
    /// world or a map of that name.
    static bool setWorldMap(const runtime::NullableText& name);
    // The map editor (Editor.cpp): forwards to MapEditor with unchanged
    // arguments and results unless said otherwise.
    using BitmapDataPtr = std::shared_ptr<platform::BitmapData>;
    static void setMapEditorRenderingLayer(std::int32_t id);
    static void setMapEditorSpriteLayer(std::int32_t id);
    static void setMapEditorGridLayer(std::int32_t id);
    static void setMapEditorCursorLayer(std::int32_t id);
    static void setMapEditorfxLayer(std::int32_t id);
    static void initMapDrawingLayer();
    static bool mapEditorHasAlerts();
    /// A new empty list in place of one with entries.
    static void mapEditorClearAlerts();
    static std::string mapEditorLastAlert();
    /// The editor's map holds changes its own file does not.
    static bool mapEditorUnsaved();
    /// The editor's last save wrote a map the game could not build, which
    /// its boot refuses.
    static bool mapEditorSavedUnbuildable();
    static std::int32_t mapEditorLoadLevel();
    /// "new" or "NEW": a new map named "Untitled"; any other name opens that
    /// registered map.
    static bool setCurrentMap(const runtime::NullableText& name);
    static bool setMapName(const runtime::NullableText& name);
    static bool setMapDimensions(std::int32_t rows, std::int32_t columns, std::int32_t levels);
    static bool setTileDimensions(std::int32_t tileSize, std::int32_t tileDepth);
    /// The flag is not read.
    static bool closeMap(bool flag);
    /// saveMapAs with the map's name + ".xml".
    static bool saveMap();
    static bool saveMapAs(const std::string& fileName);
    static std::int32_t mapCursorRow();
    static std::int32_t mapCursorCol();
    static std::int32_t mapCursorLvl();
    /// The cursor cell's sector number as text, "-" for none.
    static std::string mapCursorSector();
    /// The selected sector's id, -1 for none.
    static std::int32_t mapSectorNumber();
    /// The current map's sector count, -1 without a map.
    static std::int32_t mapSectorTally();
    static bool isGridDisplay();
    static bool isSectorView();
    static bool isFollowSector();
    static void toggleGridDisplay();
    static void cycleSectorGridTypes();
    static void toggleShowDoors();
    static void toggleFollowSector();
    static void toggleSectorView();
    static bool moveCursorTo(std::int32_t row, std::int32_t column, std::int32_t level);
    static bool moveCursorBy(std::int32_t rows, std::int32_t columns, std::int32_t levels);
    static bool beginHighlight();
    static bool endHighlight();
    static bool setPaletteByDescription(const std::string& description);
    static bool setTileByName(const runtime::NullableText& name);
    /// "" without a palette or tile.
    static std::string currentPaletteName();
    static std::string currentPaletteDesc();
    static std::string currentTileName();
    static runtime::ListPtr getTileDatas();
    static bool mapSetTile();
    static bool mapDeleteTile();
    static std::string canConfigureSprite();
    static std::string canConfigureTile();
    static runtime::ListPtr getSpriteSpecialData(bool create, const runtime::NullableText& kind);
    static runtime::ListPtr getTileSpecialData(bool create, const runtime::NullableText& kind);
    static bool setSpriteSpecialData(const runtime::ListPtr& data);
    static bool setTileSpecialData(const runtime::ListPtr& data);
    static bool deleteSpecialData(const runtime::ListPtr& data);
    /// The exit tile at the cursor: [side, map behind it, door], and those
    /// written back as the map's (MapEditor::getExitTileData).
    static runtime::ListPtr getExitTileData();
    static bool setExitTileData(const runtime::ListPtr& data);
    static void makeAirTiles();
    static void deleteAirTiles();
    static void makeInvisibleWalls();
    static void deleteInvisibleWalls();
    /// FD08 without a map.
    static void buildWalls();
    static std::int32_t getSectorSID();
    static void mapAddSector(const std::string& referenceName, const std::string& displayName);
    static bool mapAddTileSector();
    static bool mapDeleteTileSector();
    static bool moveSectorUp();
    static bool moveSectorDown();
    static runtime::ListPtr configureSectorData();
    static bool importConfigureSectorData(const runtime::ListPtr& data);
    static double getSectorAmbientBase(std::int32_t sector);
    static double getSectorAmbientMult(std::int32_t sector);
    static void setSectorAmbient(std::int32_t sector, double base, double mult);
    static runtime::ListPtr addSectorLight(std::int32_t sector);
    static runtime::ListPtr getSectorLightDatas(std::int32_t sector);
    static bool setSectorLightData(const runtime::ListPtr& data);
    static bool deleteSectorLightData(const runtime::ListPtr& data);
    static std::string lightDataString(const runtime::ListPtr& data, bool padded);
    static runtime::ListPtr addMapExit(std::int32_t sector);
    static runtime::ListPtr getMapExitDatas(std::int32_t sector);
    static bool importConfigureExitData(const runtime::ListPtr& data);
    static std::string mapExitDataString(const runtime::ListPtr& data, bool flag);
    static void findDoorways();
    static bool buildSectorGraph();
    static bool buildInSectorGraph();
    static std::int32_t ssgWidth();
    static std::int32_t ssgHeight();
    static BitmapDataPtr showSectorGraph();
    static std::int32_t isssgWidth();
    static std::int32_t isssgHeight();
    static BitmapDataPtr showInSectorGraph();
    // Isometric actors, floors, physics, light and the bucketed draw stack
    // (IsoActors.cpp): forwards with unchanged arguments and results unless
    // said otherwise.

    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using ActorTypePtr = std::shared_ptr<com::corvex::models::actor::ActorType>;
    /// FD01 for a null type; the flag is not read.
    static void makeActorIsometric(const ActorPtr& actor, std::int32_t kind, const ActorTypePtr& type, bool flag);
    static void makeActorIsometric2(const ActorPtr& actor, std::int32_t kind, const runtime::NullableText& image);
    static bool isIsometric(const ActorPtr& actor);
    static ActorPtr getImageActor(const ActorPtr& actor);
    /// FD04 for a null type.
    static void setImageActor2(const ActorPtr& actor, const ActorTypePtr& type);
    /// Axis 1 the x offset, 2 the y offset; any other nothing.
    static void setOffset(std::int32_t axis, std::int32_t value, const ActorPtr& actor);
    static void setOriginX(const ActorPtr& actor, double v);
    static void setOriginY(const ActorPtr& actor, double v);
    static void setDrawStackOffset(const ActorPtr& actor, std::int32_t v);
    static void setZMaxBound(const ActorPtr& actor, double v);
    static void setZGravity(const ActorPtr& actor, bool v);
    static void setZFloor(const ActorPtr& actor, bool v);
    static bool isOnFloor(const ActorPtr& actor);
    static void setLightBlocker(const ActorPtr& actor, bool v);
    static bool isLightBlocker(const ActorPtr& actor);
    static void setDataFromMeta(const ActorPtr& actor, const runtime::NullableText& meta,
                                const runtime::NullableText& event);
    /// Axis 0, 1, 2: the grid x, y, z (position) or velocity; 0 for another.
    static double gridActorPosition(std::int32_t axis, const ActorPtr& actor);
    static double gridActorVelocity(std::int32_t axis, const ActorPtr& actor);
    /// Axis 0, 1, 2; another axis does nothing.
    static void setActorPosition(std::int32_t axis, const ActorPtr& actor, double v);
    static void setActorVelocity(std::int32_t axis, const ActorPtr& actor, double v);
    static void setVisibility(const ActorPtr& actor, bool v);
    static void addSector(const ActorPtr& actor, std::int32_t n);
    static void deleteSector(const ActorPtr& actor, std::int32_t n);
    static void registerLightD(const ActorPtr& actor);
    static void registerLightF(const ActorPtr& actor);
    static void removeLight(const ActorPtr& actor);
    static void registerIlluminableK(const ActorPtr& actor);
    static void registerIlluminable32(const ActorPtr& actor);
    static void registerIlluminable33(const ActorPtr& actor);
    static void registerIlluminable34(const ActorPtr& actor);
    static void registerIlluminable35(const ActorPtr& actor);
    /// FD03 for a null type.
    static void setLightActor(const ActorPtr& actor, const ActorTypePtr& type, std::int32_t plane, std::int32_t slot);
    static void setLightImage(const ActorPtr& actor, const runtime::NullableText& image, std::int32_t plane,
                              std::int32_t slot);
    static void setActorLightDirX(const ActorPtr& actor, double v);
    static void setActorLightDirY(const ActorPtr& actor, double v);
    static void setActorLightDirZ(const ActorPtr& actor, double v);
    static void setActorLightDirA(const ActorPtr& actor, double v);
    static void setActorLightSpecularity(const ActorPtr& actor, double v);
    static void setActorLightReach(const ActorPtr& actor, double v);
    static void setActorLightPower(const ActorPtr& actor, double v);
    static void setActorLightLevel(const ActorPtr& actor, double v);
    static void setGridLightOffsetX(const ActorPtr& actor, double v);
    static void setGridLightOffsetY(const ActorPtr& actor, double v);
    static void setGridLightOffsetZ(const ActorPtr& actor, double v);
    static void setShadowMultiplier(const ActorPtr& actor, double v);
    static void setLightReach(double reach);
    static void updateAllLights();
    static void updateViewboxLights();
    static void forceLightUpdate();
    static bool getFloor(std::int32_t row, std::int32_t column, std::int32_t level);
    static void setFloor(std::int32_t row, std::int32_t column, std::int32_t level, bool v);
    static void setSloped(std::int32_t row, std::int32_t column, std::int32_t level, bool v);
    static void setSlopeX(std::int32_t row, std::int32_t column, std::int32_t level, double v);
    static void setSlopeY(std::int32_t row, std::int32_t column, std::int32_t level, double v);
    static void setIntX(std::int32_t row, std::int32_t column, std::int32_t level, double v);
    static void setIntY(std::int32_t row, std::int32_t column, std::int32_t level, double v);
    static double firstFloorBelow(double x, double y, double z);
    static void layerToFloor(std::int32_t level, std::int32_t unused, const runtime::NullableText& layerId);
    static void gravityIteration();
    static void velocityIteration();
    static void setIsometricGravity(double x, double y, double z);
    /// Axis 0, 1, 2: the gravity's x, y, z; 0 for another.
    static double getIsometricGravity(std::int32_t axis);
    static bool zzCollision(const ActorPtr& a, const ActorPtr& b);
    static bool bsCover(std::int32_t row1, std::int32_t column1, std::int32_t row2, std::int32_t column2);
    static std::vector<std::vector<std::int32_t>> bsCoverList(std::int32_t row1, std::int32_t column1,
                                                              std::int32_t row2, std::int32_t column2);
    static bool sameSector(std::int32_t x1, std::int32_t y1, std::int32_t level1, std::int32_t x2, std::int32_t y2,
                           std::int32_t level2);
    static bool sameSectorAs(const ActorPtr& a, const ActorPtr& b);
    static bool xyzCanSeexyz(double x1, double y1, double z1, double x2, double y2, double z2);
    /// Line of sight from a's grid position to b's.
    static bool aCanSeeb(const ActorPtr& a, const ActorPtr& b);
    /// Where the running scene draws the grid point on the screen: as the
    /// map's layers place it, less the view's place in the scene, while a
    /// map's draw stack draws the scene (a room); else as the bucketed draw
    /// stack projects it.
    static double drawActorX(double x, double y, double z);
    static double drawActorY(double x, double y, double z);
    static void setViewWidth(std::int32_t w);
    static void setViewHeight(std::int32_t h);
    static void setViewDepth(std::int32_t d);
    static void setCameraX(std::int32_t x);
    static void setCameraY(std::int32_t y);
    static void setCameraZ(std::int32_t z);
    static void moveCameraToXYZ(std::int32_t x, std::int32_t y, std::int32_t z, double time);
    /// `DrawStack.moveCameraToXYZ` with the same four arguments.
    static void moveCameraToXYZ2(std::int32_t x, std::int32_t y, std::int32_t z, double time);
    static void setCameraSector(std::int32_t n, double time);
    static double getCameraSectorX(std::int32_t n);
    static double getCameraSectorY(std::int32_t n);
    static double getCameraSectorZ(std::int32_t n);
    static void showSector(std::int32_t n);
    static void hideSector(std::int32_t n);
    static void showXORSector(std::int32_t n);
    static void hideXORSector(std::int32_t n);
    static void showAllSectors();
    static void hideAllSectors();
    static void updateSector();
    static void optimizeWalls();
    /// One frame of the bucketed draw stack.
    static void renderScene();
    static std::int32_t drawStackPopulation();
    static void setDrawFrame(bool v);
    static void setFrameColor(std::int32_t colour);
    static std::int32_t getCameraX();
    static std::int32_t getCameraY();
    static std::int32_t getCameraZ();
    static std::int32_t getViewWidth();
    static std::int32_t getViewHeight();
    static std::int32_t getViewDepth();
    static std::int32_t getCameraSector();
    static bool isMovingCamera();
    // The AI (Ai.cpp).
    /// The test command of the first brain among the current map's mobiles
    /// ("goto" to (72, 72, 32)); false when no mobile there has a brain.
    static bool testAITarget();

    // The isometric renderer (Render.cpp): the map draw stack's frame and
    // the player's sector, the sector viewer's pictures and traces of a
    // sector's renderer, the renderer's self-tests. A missing map, sector or
    // item gives no picture.

    /// One drawn frame of the map's draw stacks: the camera, then the
    /// camera's sector.
    static void MDSUpdate();
    static void updatePlayerPosition(const ActorPtr& actor, bool force);
    /// Does nothing.
    static void initializePlayerPosition(const ActorPtr& actor);
    /// One trace line per entry of the current sector draw stack.
    static void traceSDW();
    /// The sector renderer's dependency graph: its nodes by their items'
    /// labels and its adjacency matrix; a trace of what is missing instead.
    static void traceSectorGraph(const runtime::NullableText& mapName, double sectorId);
    static void polygonFunctionsTest();
    /// The quad cover's longest chain of a fixed set of squares (2), traced.
    static double quadCoverTest();
    /// Wall i's screen outline filled in a picture of the renderer's size:
    /// 0xB4B400 hidden, 0x00B4B4 visible with faces, 0xB40000 visible
    /// without; the wall's id becomes the current wall id.
    static std::shared_ptr<platform::BitmapData> getWallImage(const runtime::NullableText& mapName, double sectorId,
                                                              std::int32_t i);
    /// The same picture, the current wall id kept.
    static std::shared_ptr<platform::BitmapData> getWallImageWithShadow(const runtime::NullableText& mapName,
                                                                        double sectorId, std::int32_t i);
    static std::int32_t getCurrentWallId();
    /// Subsector i's outline filled in 0xF08237.
    static std::shared_ptr<platform::BitmapData> getOVImage(const runtime::NullableText& mapName, double sectorId,
                                                            std::int32_t i);
    /// Every wall of the sector's renderer that has faces drawn again.
    static void drawtest2(const runtime::NullableText& mapName, double sectorId);
    static inline std::int32_t currentWallId = 0;
    static inline std::int32_t currentSubsectorIndex = 0;
    /// The walls drawn by the last drawtest2.
    static inline std::int32_t renderCounter = 0;

    // Game actors, the world step, lights, the player and its inventory
    // (Actors.cpp).

    static void worldUpdate();
    /// FD05 for a name of no actor type.
    static void makeYActor(const ActorPtr& actor, double x, double y, double z, const runtime::NullableText& name);
    /// The same from a scene point of the stacked levels; nothing for an
    /// actor that has a record.
    static void makeYActor2(const ActorPtr& actor, double x, double y, const runtime::NullableText& name);
    /// The actor's record becomes the player; FD09 without a record.
    static void flagPlayer(const ActorPtr& actor);
    static bool reloadPlayer();
    static double reloadPlayerX();
    static double reloadPlayerY();
    /// FD07 without a player record.
    static void playerRebirth(const ActorPtr& actor);
    static std::shared_ptr<actors::YLight> addYLight(const std::shared_ptr<map::MapNode>& map,
                                                     const std::shared_ptr<map::Sector>& sector, double x, double y,
                                                     double z);
    static void addYLightByName(const runtime::NullableText& mapName, std::int32_t sectorId, double x, double y,
                                double z);
    static void setLightColor(double red, double green, double blue);
    static void setLightSpot(double spot, double dx, double dy, double dz);
    static void updateBar_hp();
    static void updateBar_mv();
    /// The player's points are one: the game's "HP", "Max HP", "MV" and
    /// "Max MV", which the HUD keeps and a save holds, and the engine's
    /// character data, which the engine's rules change (a potion, the
    /// movement points' refill, a trap) and the bars show. The game's into
    /// the character data, after the HUD or a load changed them; the bars
    /// are told.
    static void takePlayerPoints();
    /// The character data's hit points (or movement points) into the
    /// game's, after the engine's rules changed them; the bar is told.
    static void playerPointsChanged(bool hitPoints);
    static void do_strike();
    static std::int32_t player_hp();
    static std::int32_t player_mv();
    static std::int32_t player_max_hp();
    static std::int32_t player_max_mv();
    static std::int32_t player_armor();
    static std::int32_t player_experience();
    static std::int32_t player_earned_exp();
    static std::int32_t player_gold();
    static std::int32_t player_light();
    static std::int32_t player_max_light();
    static bool player_light_equipped();
    static std::int32_t playerSkillLevel(const std::string& skill);
    static std::int32_t countInventoryByName(const std::string& name);
    static runtime::ObjectPtr addInventoryByName(const std::string& name);
    static void zapInventory();
    static runtime::ListPtr inventoryAsList();
    static runtime::ListPtr savableInventoryAsList();
    static void setInventoryFromList(const runtime::ListPtr& rows);
    static bool typeIsEquipped(const std::string& type);
    static std::string firstTypeEquipped(const std::string& type);
    static runtime::Dynamic getStatFromInventory(const std::string& name, const std::string& statistic);
    static void setStatFromInventory(const std::string& name, const std::string& statistic,
                                     const runtime::Dynamic& value);
    static runtime::ListPtr getInventoryDisplayList(const runtime::NullableText& displayType);
    static bool isNearObject();
    static std::string nearObjectType();
    /// Traces the current map's mobiles and objects and the player.
    static void printStuff();
    // The room scene's loading (Room.cpp).

    /// Queues every sector of the current map draw stack again, so that the
    /// following loading steps rebuild their draw stacks.
    static void forceRegenerate();

    // Sound: the jukebox, the sound editor and the scene's "Jukebox" behaviour
    // (code in Sound.cpp).
    /// Adds the jukebox's clock to the running engine's update list.
    static void jukebox_enableClock();
    /// Makes the registered sound of that name the sound editor's current
    /// sound; false (the current sound kept) when there is none.
    static bool setCurrentSound(const runtime::NullableText& name);
    static std::int32_t ysedit_numTracks();
    static std::string ysedit_getFilename(std::int32_t track);
    static double ysedit_getCoefficient(const std::string& coefficient, std::int32_t track);
    static bool ysedit_setCoefficient(const std::string& coefficient, std::int32_t track, double value);
    static void ysedit_playYS(double x);
    static bool ysedit_export(const std::string& file);
    /// Why the last export wrote nothing; "" after one that wrote its file.
    static std::string ysedit_lastAlert();
    /// Plays every track of the named sound at the volumes of a text of
    /// percentages separated by ","; false when there is no such sound or
    /// the count differs from its number of tracks.
    static bool soundTest(const runtime::NullableText& name, const std::string& volumes);
    /// Sends "_customEvent_SFX_" + name to the scene's "Jukebox".
    static void soundEvent(const std::string& name);

    // The boot: the AI layer, the worker threads and the game start (code in
    // Bootstrap.cpp; the maps' processing is with the maps above).
    /// Starts the pool of worker threads (once per run) and the AI layer;
    /// FD06 "AIHandler bootup FAIL" when the AI layer does not start.
    static void bootup();
    /// The pool of 8 worker threads started by bootup, or null before it.
    static platform::WorkerPool* workerPool();
    static bool beginGame(const std::string& name);
    static std::string getStartMap(const std::string& name);
    /// The file's text has been read (as a definition file or a text) since
    /// the program began or the registries were last emptied: the boot and
    /// the console read each library once. A file that could not be read
    /// counts as unread.
    static bool libraryRead(const std::string& file);

    static void resetStatics();

    // ---- Added for the HUD behaviour (code in HudServices.cpp) ----
    /// Plays every track of the named sound of the sound library, each at
    /// its volume of the list (0..1), on the jukebox's free effect channels,
    /// with the jukebox's repeat window and repeat limit; true once started.
    /// False, and nothing played, when no sound has that name or the list
    /// does not hold one number per track. Too few free channels for all
    /// tracks: a warning is traced and nothing plays (still true).
    static bool yjbPlay(const runtime::NullableText& name, const runtime::ListPtr& volumes,
                        double repeatExpiry = -1, double maxRepeats = 0);
    // ---- end of the HUD behaviour's additions ----

    // ---- Added for the developer tools ----
    // The grid graphs by name (Ai.cpp, handed on to YGraphTools with its
    // reports): the map viewer reads a map's, the squares test builds its own.
    static bool graphDefined(const std::string& graph);
    /// Null, reported as YG11, for no graph.
    static runtime::ListPtr exportGraph(const std::string& graph);
    static std::shared_ptr<ai::YGraph> createGraph(const std::string& graph, bool force);
    static void addNode(const std::string& graph, std::int32_t r, std::int32_t c);
    static void connectNode(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                            std::int32_t c2, double cost, std::int32_t type);
    static bool isNodeAt(const std::string& graph, std::int32_t r, std::int32_t c);
    static std::int32_t getNodeColor(const std::string& graph, std::int32_t r, std::int32_t c);
    static std::int32_t growingSquarePartitionTest(const std::string& graph, std::int32_t firstRow,
                                                   std::int32_t firstColumn, std::int32_t lastRow,
                                                   std::int32_t lastColumn);
    // A sector's subsector i for the sector viewer (Map.cpp): its box in the
    // sector bitmap and its floor's id; -1 without the map or the sector, -3
    // for an index outside the list (or a subsector without a floor).
    static std::int32_t getOVX(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getOVY(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getOVWidth(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getOVHeight(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    static std::int32_t getOVFloorID(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    /// Always null: a wall keeps no shadow picture of its own.
    static BitmapDataPtr getWallFaceShadow(const runtime::NullableText& mapName, double sectorId, std::int32_t i);
    // ---- end of the developer tools' additions ----
};

}  // namespace game::facade
