#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ai/GenGraph.h"
#include "game/ai/YGraphArena.h"
#include "game/ai/YGraph.h"
#include "game/map/CellMath.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::models {
class Actor;
}
namespace game::actors {
class YActor;
class YLight;
class YPhysics;
}  // namespace game::actors
namespace game::player {
class Flag;
class Mobile;
class Projectile;
}  // namespace game::player
namespace game::render {
class MapDrawStack;
}
namespace game::world {
class Tile;
class Tileset;
class TilePlaneInstance;
}  // namespace game::world
namespace game::actors {
class YObject;
}

namespace game::map {

class MapExit;
class MapSpecial;
class MetaNode;
class PlaceNode;
class MetaActor;
class Sector;

/// One map of the world: a grid of `width` columns, `height` rows and
/// `depth` levels of cells, each `tileSize` pixels wide and deep and
/// `tileDepth` pixels high, cut into box-shaped sectors. The map owns
/// everything on its grid: the per-cell sector map, the grid graph and its
/// cell nodes, the tiles that make no node, the sector graph and its cost
/// matrix, sight and light data, the actors standing in each cell, the
/// placements, flags, values, exits, specials, objects and lights.
///
/// Two layouts address the cells: the flat per-cell lists (`sectorMap`,
/// `populationMap`, `wallMap`, `lightData`) at column + width x (row +
/// height x level), and the row grids (`mapNodes`, `mapPNTiles`) at
/// [row][column + level x width], the packed column.
///
/// A map file is outside input: the grid is bounded before anything is
/// allocated (`MAX_CELLS`), every index from data is checked, and a number
/// that is no number or out of range converts without undefined behaviour.
///
/// The class lives in several files under mapnode/, one per concern:
/// MapNode.cpp (set-up, adders, queries), Graphs.cpp (cell nodes by
/// structure type, sector boxes, the sector graph and its costs),
/// Cells.cpp (cell, sector and special queries), Sight.cpp (sight maps,
/// light data, the population), DrawData.cpp (the one-time build of the
/// draw data) and MapNodeTable.cpp (the member table).
class MapNode : public runtime::Object {
    RUNTIME_CLASS(MapNode, runtime::Object)

    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using NodePtr = ai::YGraphNodePtr;
    using TilePtr = std::shared_ptr<world::Tile>;
    using InstancePtr = std::shared_ptr<world::TilePlaneInstance>;

    /// The most cells a map may have (32768: 32 x 32 x 32, 64 x 64 x 8 or
    /// 128 x 128 x 2): a grid above it is refused by `initialize` before any
    /// per-cell list is made. A built cell costs some kilobytes (its node,
    /// faces, links, buckets and walls), so a map at the bound stays within
    /// a few hundred megabytes and its build within seconds.
    static constexpr std::int64_t MAX_CELLS = std::int64_t(1) << 15;

    runtime::NullableText name;
    runtime::NullableText short_description;
    std::string description;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t depth = 0;
    std::int32_t tileSize = 0;
    std::int32_t tileDepth = 0;
    std::int32_t tileSightRadius = 9;
    std::int32_t tileSightDepth = 4;
    std::int32_t viewboxWidth = 0;
    std::int32_t viewboxHeight = 0;
    std::int32_t viewboxDepth = 0;
    /// The lights' reach on the actors that its "light" element gives (0
    /// without one), the light system's while the map is played.
    double lightReach = 0;
    std::int32_t margin_x = 0;
    std::int32_t margin_y = 0;
    std::vector<std::shared_ptr<PlaceNode>> placements;
    std::vector<std::shared_ptr<MetaNode>> metaNodes;
    std::vector<std::shared_ptr<Sector>> sectors;
    std::vector<std::shared_ptr<player::Flag>> flags;
    std::shared_ptr<PlaceNode> lastPlacement;
    std::shared_ptr<world::Tileset> tileset;
    /// Per cell the list of its sight entries; the map never makes it.
    runtime::ListPtr sightData;
    std::int32_t rIndex = 0;
    std::vector<std::shared_ptr<player::Mobile>> mobiles;
    /// The mobiles the map's file placed, as the map was read: a new game
    /// makes each again, the ones an earlier game killed too.
    std::vector<std::shared_ptr<player::Mobile>> placedMobiles;
    std::vector<std::shared_ptr<player::Projectile>> projectiles;
    std::vector<NodePtr> activeTiles;
    std::vector<std::shared_ptr<actors::YObject>> objects;
    std::string importFile;
    bool doImport = false;
    std::optional<std::vector<std::int32_t>> importMap;
    std::optional<std::vector<std::int32_t>> lightData;
    bool hasLightData = false;
    /// The sector id of every cell, -1 for a cell in no sector.
    std::optional<std::vector<std::int32_t>> sectorMap;
    bool sectorMapLoaded = false;
    std::vector<std::vector<ActorPtr>> populationMap;
    std::vector<bool> wallMap;
    std::int32_t aspectRatio = 2;
    std::vector<std::shared_ptr<actors::YLight>> myLights;
    /// The renderer's map draw stack, made by `makeDrawData` (the draw
    /// stacks' registry holds it too).
    std::shared_ptr<render::MapDrawStack> myDrawStack;
    /// The collision solver of the game's actors, made by `makeDrawData`.
    std::shared_ptr<actors::YPhysics> physics;
    bool initialized = false;
    double sun_x = 0.5;
    double sun_y = -0.5;
    double sun_z = 0.5;
    /// The player's actor record while the player is on this map.
    std::shared_ptr<actors::YActor> player;
    std::vector<std::shared_ptr<MapExit>> mapExits;
    std::vector<std::shared_ptr<MapSpecial>> mapSpecials;
    ai::YGraphPtr mapGraph;
    std::vector<std::vector<NodePtr>> mapNodes;
    ai::GenGraphPtr sectorGraph;
    std::optional<std::vector<std::vector<double>>> costMatrix;
    std::vector<std::vector<TilePtr>> mapPNTiles;

    /// The map being played.
    static inline std::shared_ptr<MapNode> currentMap;

    explicit MapNode(const runtime::NullableText& name = std::nullopt);
    static std::shared_ptr<MapNode> create(const runtime::NullableText& name);

    // Set-up.

    /// Makes every per-cell structure for the current width, height and
    /// depth. A size below 0 or above MAX_CELLS is refused (MN37) and the
    /// map stays uninitialised.
    void initialize();

    // Adders (the arguments are stored as given).
    void addFlag(const std::shared_ptr<player::Flag>& flag);
    void addNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
                 const runtime::NullableText& tag, const runtime::NullableText& value);
    void addPlacement(const std::shared_ptr<MetaActor>& asset, double row, double column, double level,
                      const std::vector<runtime::NullableText>& sectors);
    void addSector(const std::shared_ptr<Sector>& sector);

    // Queries of Part one.
    std::shared_ptr<Sector> getSector(double id) const;
    bool hasSector(double id) const;
    /// True when every ","-separated piece names a sector of the map.
    bool checkSector(const std::string& list) const;
    std::string listSectors() const;
    /// The first flag with that name and exactly those coordinates.
    std::shared_ptr<player::Flag> getFlag(const runtime::NullableText& name, double row, double column,
                                          double level) const;
    std::shared_ptr<MapExit> getMapExit(const runtime::NullableText& name) const;
    /// The objects whose gate has that uid, in list order.
    std::vector<std::shared_ptr<actors::YObject>> gatesWithUID(const runtime::NullableText& uid) const;
    /// The first object whose template is named "Goat L" or "Goat R".
    std::shared_ptr<actors::YObject> getGoat() const;
    TilePtr PNTileAt(std::int32_t row, std::int32_t packedColumn) const;
    TilePtr PNTileAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const;
    TilePtr PNTileAtGridXYZ(double x, double y, double z) const;
    bool hasPNTileAt(std::int32_t row, std::int32_t packedColumn) const;
    bool hasNodeAt(std::int32_t row, std::int32_t packedColumn) const;
    bool floorAt(std::int32_t row, std::int32_t column, std::int32_t level) const;
    std::int32_t graphRowAtGrid(std::int32_t y) const;
    std::int32_t graphColumnAtGrid(std::int32_t x, std::int32_t z) const;
    std::int32_t get_gridWidth() const;
    std::int32_t get_gridHeight() const;
    std::int32_t get_gridDepth() const;

    // Graphs (mapnode/Graphs.cpp).

    /// The cell's node made from the tile by its structure type; null after
    /// MN20 (no tile) or MN12 (a structure type without a node).
    NodePtr addYGraphNode(const TilePtr& tile, std::int32_t row, std::int32_t column, std::int32_t level);
    void deleteYGraphNode(std::int32_t row, std::int32_t column, std::int32_t level);
    /// Where the cells' nodes and faces are made (not by name):
    /// each object made there holds it, so a cell may outlive its map.
    const ai::CellArena& cellArena() const { return cellArena_; }
    void copySectorData();
    void autoSector();
    void buildSectorGraph();
    void buildInSectorGraph();
    void buildWalls();
    void makeAIGraphCostMatrix();
    double costMatrixLookup(const std::shared_ptr<Sector>& from, const std::shared_ptr<Sector>& to) const;

    // Cell placement by structure type (mapnode/Graphs.cpp). Each returns the
    // cell's node: the new one, or the one already there (reported).
    NodePtr placeAirNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                         const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                         const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeFloorNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                           const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                           const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placePillarNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                            const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                            const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeStairsNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                            const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                            const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeWindowXZNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                              const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                              const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeWindowYZNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                              const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                              const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeStatueNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                            const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                            const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeDoorXZNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                            const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                            const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    NodePtr placeDoorYZNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                            const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                            const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile);
    /// quarters: 1, 2 or 3 quarters of a level.
    NodePtr placeFractionPillarNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                                    const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                                    const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile,
                                    std::int32_t quarters);
    NodePtr placeWaterNode(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy,
                           const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,
                           const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile,
                           std::int32_t quarters);

    // Cell, sector and special queries (mapnode/Cells.cpp).
    NodePtr nodeAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const;
    NodePtr nodeAt(std::int32_t row, std::int32_t packedColumn) const;
    NodePtr nodeAtGridXYZ(double x, double y, double z) const;
    /// The same cells lent rather than counted: the map's own pointer, or
    /// `NO_NODE`. For the per-step paths (moves, placement) that only look
    /// at a cell or copy its node when they keep it; the reference stays
    /// good while the grid is not rebuilt.
    const NodePtr& nodeRefAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const;
    const NodePtr& nodeRefAtGridXYZ(double x, double y, double z) const;
    static inline const NodePtr NO_NODE{};
    /// The sector map at (row + level x height) x width + column, without a
    /// check of the coordinates; 0 for an index outside the list.
    std::int32_t sectorAt(std::int32_t row, std::int32_t column, std::int32_t level) const;
    std::int32_t safeSectorAt(std::int32_t row, std::int32_t column, std::int32_t level) const;
    /// Stores the id at the sectorAt index; the list grows no further than
    /// the grid's cell count, and an index past that stores nothing.
    void setSectorAt(std::int32_t row, std::int32_t column, std::int32_t level, std::int32_t id);
    std::shared_ptr<Sector> sectorAtGrid(std::int32_t row, std::int32_t column, std::int32_t level) const;
    std::shared_ptr<Sector> sectorAtGridXYZ(double x, double y, double z) const;
    /// How far a sound carries from grid point 0 to grid point 1, in grid
    /// pixels: the straight distance less eight tiles (at least 0), raised
    /// to the path cost between their sectors when they differ.
    double soundPathDistance(double x0, double y0, double z0, double x1, double y1, double z1) const;
    void setPNTileAtGrid(std::int32_t row, std::int32_t column, std::int32_t level, const TilePtr& tile);
    void saveLightData(std::int32_t row, std::int32_t column, std::int32_t level, double value);
    std::int32_t origin_x() const;
    std::int32_t origin_y() const;
    std::shared_ptr<MapSpecial> mapSpriteSpecialAt(std::int32_t row, std::int32_t col, std::int32_t lvl,
                                                   const runtime::NullableText& name) const;
    std::shared_ptr<MapSpecial> mapTileSpecialAt(std::int32_t row, std::int32_t col, std::int32_t lvl,
                                                 const runtime::NullableText& name) const;
    std::vector<std::shared_ptr<MapSpecial>> mapSpriteSpecialsAt(std::int32_t row, std::int32_t col,
                                                                 std::int32_t lvl) const;
    std::vector<std::shared_ptr<MapSpecial>> mapTileSpecialsAt(std::int32_t row, std::int32_t col,
                                                               std::int32_t lvl) const;
    bool rclCanSeercl(std::int32_t r, std::int32_t c, std::int32_t l, std::int32_t r2, std::int32_t c2,
                      std::int32_t l2) const;
    void setrclCanSeercl(std::int32_t r, std::int32_t c, std::int32_t l, std::int32_t r2, std::int32_t c2,
                         std::int32_t l2, bool value);
    void removeFromPopulationMap(const ActorPtr& actor);
    void resetSectors();
    bool sectorsConnected(const std::shared_ptr<Sector>& a, const std::shared_ptr<Sector>& b) const;
    /// Hands every light to the light list of its sector.
    void setYLights();
    /// Recomputes the sector that the actor's record stands in on the
    /// current map; true when it changed (or with force).
    static bool updateActorSector(const ActorPtr& actor, bool force);
    void setTileset(const runtime::NullableText& name);
    std::vector<std::shared_ptr<actors::YObject>> switchesWithUID(const runtime::NullableText& uid) const;
    runtime::ListPtr toNodeVector() const;

    // Sight maps, light data and the population (mapnode/Sight.cpp).
    void loadSightMap();
    void loadSightMap1();
    void loadSightMap2(std::int32_t cell);
    void loadSightMap2B(std::int32_t cell);
    bool importSightMap(const std::optional<std::vector<std::int32_t>>& data);
    bool importSightMapFromFile(const runtime::NullableText& name);
    std::vector<std::int32_t> exportSightMap();
    std::int32_t getLightData(std::int32_t row, std::int32_t column, std::int32_t level) const;
    void addToPopulationMap(const ActorPtr& actor);
    bool blockerAtPosition(std::int32_t row, std::int32_t column, std::int32_t level) const;
    bool blockerAtScenePosition(std::int32_t row, std::int32_t packedColumn) const;
    bool blockerAtGraphPosition(std::int32_t row, std::int32_t packedColumn, bool emptyIsBlocker = false) const;
    bool checkCollisionAgainstMap(std::int32_t row, std::int32_t column, std::int32_t level, double x1,
                                  double y1, double x2, double y2) const;

    // The draw data (mapnode/DrawData.cpp).

    /// The one-time build of every sector's renderer, buckets, walls,
    /// subsectors and order, then the cost matrix, the draw stack and the
    /// collision solver.
    void makeDrawData();
    /// The first part of that build, every sector's, before the cost
    /// matrix, the draw stack (which is registered by the map's name) and
    /// the collision solver; false when the map's tile sizes stop it.
    bool buildSectors();
    /// The number of build steps of a sector, and the label of each in the
    /// build's memory table ("" past the last).
    static constexpr std::size_t BUILD_STEPS = 17;
    static const char* buildStepLabel(std::size_t index);

    // C++ helpers.

    /// The flat index of a cell inside the grid, or -1.
    std::int64_t cellIndex(std::int32_t row, std::int32_t column, std::int32_t level) const;
    /// The number of cells, width x height x depth (0 for a grid that
    /// `gridFits` refuses).
    std::int64_t cellCount() const;
    /// Whether the width, height and depth make a grid `initialize` makes:
    /// none below 0 and at most MAX_CELLS cells.
    bool gridFits() const;
    /// The flat index of the cell an engine actor stands in, from the
    /// engine-wide grid settings (row and column rounded down); -1 outside.
    std::int64_t populationCell(com::corvex::models::Actor& actor) const;
    /// The map's name for messages ("null" when it has none).
    std::string nameText() const;

    static void resetStatics();

private:
    /// The skeleton every placement shares (see Graphs.cpp).
    struct PlaceKind;
    NodePtr place(const PlaceKind& kind, std::int32_t row, std::int32_t column, std::int32_t level,
                  InstancePtr* planes, const TilePtr& tile, std::int32_t quarters);
    void linkFloor(const NodePtr& node, std::int32_t row, std::int32_t column, std::int32_t level);
    void linkAir(const NodePtr& node, std::int32_t row, std::int32_t column, std::int32_t level);

    ai::CellArena cellArena_;
};

inline const MapNode::NodePtr& MapNode::nodeRefAtGrid(std::int32_t row, std::int32_t column,
                                                      std::int32_t level) const {
    if (row < 0 || row >= height || column < 0 || column >= width || level < 0 || level >= depth) return NO_NODE;
    if (std::size_t(row) >= mapNodes.size()) return NO_NODE;
    const auto& r = mapNodes[std::size_t(row)];
    const std::size_t packed = std::size_t(column) + std::size_t(level) * std::size_t(width);
    return packed < r.size() ? r[packed] : NO_NODE;
}

inline const MapNode::NodePtr& MapNode::nodeRefAtGridXYZ(double x, double y, double z) const {
    // Written so that NaN fails every test.
    if (!(x >= 0 && y >= 0 && z >= 0)) return NO_NODE;
    if (!(x < double(tileSize) * width && y < double(tileSize) * height && z < double(depth) * tileDepth))
        return NO_NODE;
    return nodeRefAtGrid(detail::truncCell(y / tileSize), detail::truncCell(x / tileSize),
                         detail::truncCell(z / tileDepth));
}

using MapNodePtr = std::shared_ptr<MapNode>;

}  // namespace game::map
