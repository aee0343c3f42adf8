#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ai/GenGraph.h"
#include "game/ai/YGraphArena.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {
class YLight;
}
namespace game::iso {
class CollisionPlane;
}
namespace game::map {
class MapNode;
class MapSpecial;
class Sector;
}  // namespace game::map
namespace game::render {
class SpritePlaneInstance;
}
namespace game::world {
class Subsector;
class Tile;
class TilePlaneInstance;
class WallPlane;
}  // namespace game::world

namespace game::ai {

class YGraphNode;
class Doorway;
class ActiveAction;

/// A directed edge of a map's grid graph by value: its target (held, so a
/// cell taken out of the grid lives while a neighbour leads to it), its cost
/// and connection type. A cell's edges are a plain array of these, no
/// object per edge, in its map's cell arena.
struct GridLink {
    std::shared_ptr<YGraphNode> to;
    double cost = 0;
    std::int32_t type = 0;
};

/// A cell's edges, in the order made.
using GridLinks = std::vector<GridLink, CellArena::ListAllocator<GridLink>>;

/// A grid edge by name: what a cell's `connections` and `dconnections`
/// answer (a copy of each edge) and take back when written.
class YGraphConnection : public runtime::Object {
    RUNTIME_CLASS(YGraphConnection, runtime::Object)

    YGraphConnection(std::shared_ptr<YGraphNode> to, double cost, std::int32_t type);

    std::shared_ptr<YGraphNode> to;
    double cost = 0;
    std::int32_t type = 0;
};

using YGraphConnectionPtr = std::shared_ptr<YGraphConnection>;

/// A cell of a map's grid graph. Its key is (r, c) with c = column + level x
/// map width; gridr, gridc, gridl are its row, column and level. The
/// references to the map, its sector and subsector and its doorway point
/// back to their holders and do not keep them.
///
/// The builders (makeFloor ... makeWater2, in YGraphBuilders.cpp) give the
/// cell its faces, in map pixels of the cell's map, each face wound so that
/// its normal points out of the side it shows. Face order, which the
/// sector's wall joining names by index:
/// - pillar and fraction pillar: 0 the xz face on the low-row side (normal
///   -y), 1 the yz face on the high-column side (+x), 2 the xz face on the
///   high-row side (+y), 3 the yz face on the low-column side (-x), 4 the top
///   (+z), 5 the bottom (-z);
/// - windows and doors: the pillar's faces 0 to 4;
/// - floor and stairs: 0 the walking surface seen from above (+z), 1 the
///   same square wound the other way (-z);
/// - statue: 0 and 1 its floor as a floor's (partners; 0 carries the
///   sprite planes), 2 to 5 the pillar's faces 0 to 3;
/// - water: 0 the surface seen from above, 1 wound the other way, 2 the xz
///   side on the high-row side, 3 the yz side on the high-column side, 4 the
///   xz side on the low-row side, 5 the bed (-z), 6 the yz side on the
///   low-column side.
/// The faces facing +x, +y and +z show the front tile planes (yzPlane,
/// xzPlane, xyPlane), the ones facing away the back ones (yz2Plane, xz2Plane,
/// xy2Plane).
class YGraphNode : public runtime::Object {
    RUNTIME_CLASS(YGraphNode, runtime::Object)

    // Node types.
    static constexpr std::int32_t PILLAR = 1;
    static constexpr std::int32_t FLOOR = 2;
    static constexpr std::int32_t AIR = 3;
    static constexpr std::int32_t STAIRS = 4;
    static constexpr std::int32_t WINDOW_XZ = 5;
    static constexpr std::int32_t WINDOW_YZ = 6;
    static constexpr std::int32_t STATUE = 8;
    static constexpr std::int32_t DOOR_XZ = 9;
    static constexpr std::int32_t DOOR_YZ = 10;
    static constexpr std::int32_t FRACTION_PILLAR = 11;
    static constexpr std::int32_t WATER = 12;

    YGraphNode(std::int32_t r, std::int32_t c, const std::shared_ptr<map::MapNode>& map);
    static std::shared_ptr<YGraphNode> create(std::int32_t r, std::int32_t c,
                                              const std::shared_ptr<map::MapNode>& map);

    std::int32_t r = 0;
    std::int32_t c = 0;
    std::int32_t gridr = 0;
    std::int32_t gridc = 0;
    std::int32_t gridl = 0;
    std::string name;
    std::weak_ptr<map::MapNode> map;
    std::int32_t nodeType = 0;
    std::int32_t color = -1;
    std::int32_t sectorNum = -1;
    std::weak_ptr<map::Sector> sector;
    std::weak_ptr<world::Subsector> subsector;
    std::shared_ptr<world::Tile> tile;
    /// The face a temporary plane node of the wall cutting stands for.
    std::shared_ptr<world::WallPlane> wp;
    std::shared_ptr<actors::YLight> light;
    /// The edges to the neighbouring cells (the grid links of the map's
    /// placing) and the sector's draw-order edges. By name each is a list
    /// of `YGraphConnection` copies of the edges; a list written by name
    /// becomes the edges (an element that is no connection leads nowhere
    /// and is left out), so a change to a copy is kept once its list is
    /// written back.
    GridLinks connections;
    GridLinks dconnections;
    std::vector<std::shared_ptr<render::SpritePlaneInstance>> spritePlanes;
    /// The cell's faces, in the order the class's comment gives (the list
    /// in its map's cell arena).
    std::vector<std::shared_ptr<world::WallPlane>, CellArena::ListAllocator<std::shared_ptr<world::WallPlane>>>
        wallPlanes;
    std::vector<std::shared_ptr<iso::CollisionPlane>> collisionPlanes;
    std::vector<std::shared_ptr<map::MapSpecial>> mapSpecials;
    std::vector<std::shared_ptr<ActiveAction>> activeActions;
    std::vector<runtime::Dynamic> placeNodes;
    // Tile-plane instances of the cell's faces (front, then back faces).
    std::shared_ptr<world::TilePlaneInstance> xyPlane;
    std::shared_ptr<world::TilePlaneInstance> xzPlane;
    std::shared_ptr<world::TilePlaneInstance> yzPlane;
    std::shared_ptr<world::TilePlaneInstance> xy2Plane;
    std::shared_ptr<world::TilePlaneInstance> xz2Plane;
    std::shared_ptr<world::TilePlaneInstance> yz2Plane;
    bool noCastXY = false;
    bool noCastXZ = false;
    bool noCastYZ = false;
    bool noCastXY2 = false;
    bool noCastXZ2 = false;
    bool noCastYZ2 = false;
    bool invisible = false;
    bool partial = false;
    bool halfpillar = false;
    bool shadow_blocker = false;
    GenNodePtr inSectorGraphNode;
    bool floorDoorway = false;
    bool airDoorway = false;
    std::weak_ptr<Doorway> doorway;
    /// Position in the sector bitmap, written by the sector renderer.
    std::int32_t drawX = 0;
    std::int32_t drawY = 0;

    static bool isSeeThrough(std::int32_t nodeType, const runtime::Dynamic& ignored = runtime::Dynamic());
    static bool isSolidFloorType(std::int32_t nodeType);
    static bool isFloorType(std::int32_t nodeType);
    static bool isWindowType(std::int32_t nodeType);
    static bool isNeighboringType(std::int32_t nodeType);
    static bool isWalkableDoorwayType(std::int32_t nodeType);
    static bool isOccupiableType(std::int32_t nodeType);
    bool nodeIsFlyable() const { return nodeType == FLOOR || nodeType == AIR || nodeType == STAIRS; }
    bool nodeIsWalkable() const { return nodeType == FLOOR || nodeType == STAIRS; }
    /// A cell an actor may be in: of a kind an actor occupies, in a sector
    /// (a game actor's record is made in its cell's sector).
    bool nodeIsOccupiable() const { return isOccupiableType(nodeType) && !sector.expired(); }

    /// Appends to the list an edge to the node with that cost and tag.
    static void metaConnectTo(GridLinks& list, const std::shared_ptr<YGraphNode>& node, double cost,
                              std::int32_t tag) {
        list.push_back(GridLink{node, cost, tag});
    }
    /// The same on a list value (the by-name form): the edge is appended
    /// to that very list.
    void metaConnectToList(const runtime::ListPtr& list, const std::shared_ptr<YGraphNode>& node, double cost,
                           std::int32_t tag);

    // The edges by name (see `connections`).
    runtime::ListPtr connectionList() const { return listOf(connections); }
    void setConnectionList(const runtime::ListPtr& list) { connections = linksOf(list); }
    runtime::ListPtr dconnectionList() const { return listOf(dconnections); }
    void setDconnectionList(const runtime::ListPtr& list) { dconnections = linksOf(list); }
    static runtime::ListPtr listOf(const GridLinks& links);
    static GridLinks linksOf(const runtime::ListPtr& list);

    /// An air cell: no faces.
    void makeAir();

    // The builders of the cell's faces (YGraphBuilders.cpp). Each sets the
    // node type; a cell without a map reports its code (YG00 floor, YG01
    // pillar, YG42 fraction pillar, YG02 stairs, YG03 and YG04 windows, YG05
    // statue, YG40 and YG41 doors, YG43 water) and gets no faces.

    /// The floor square at the cell's level, both windings (floor planes).
    void makeFloor();
    /// Six faces; the top at capHeight for a partial or half pillar.
    void makePillar();
    /// A pillar `height` levels high (a fraction); its sides are walls only
    /// when `walls`.
    void makeFractionPillar(double height, bool walls);
    /// The walking surface at l + interceptX + interceptY + slopeX fx +
    /// slopeY fy levels, both windings.
    void makeStairs(double interceptX, double interceptY, double slopeX, double slopeY);
    /// The water surface `height` levels up, its sides and its bed; walls
    /// only when `walls`.
    void makeWater2(double height, bool walls);
    /// A floor with the tile's sprite plane standing on it and four sides.
    void makeStatue();
    void makeDoorXZ();
    void makeDoorYZ();
    void makeWindowXZ();
    void makeWindowYZ();
    /// Lists the special with the cell; a projectile wall ("fbwall") also
    /// gets its action and joins its map's active tiles.
    void addSpecial(const std::shared_ptr<map::MapSpecial>& special);
    /// One step of the cell: each active action's do_action, in list order
    /// (over a copy: an action may end itself).
    void update();
};

using YGraphNodePtr = std::shared_ptr<YGraphNode>;

/// A map's grid graph: cells stored under their (r, c) key.
class YGraph : public runtime::Object {
    RUNTIME_CLASS(YGraph, runtime::Object)

    YGraph() = default;
    /// Edges may form cycles between the cells; they are broken here so that
    /// a dropped graph frees its cells.
    ~YGraph() override;
    static std::shared_ptr<YGraph> create();

    std::string name;

    /// Stores the node under its key; a node already stored there stays
    /// first (lookups find it).
    void add(const YGraphNodePtr& node);
    YGraphNodePtr nodeAt(std::int32_t r, std::int32_t c) const;
    /// Removes this very node from the place of its key.
    void remove(const YGraphNodePtr& node);
    /// An edge from the cell at (r1, c1) to the cell at (r2, c2); a missing
    /// cell is reported (YG35, YG36) and nothing is added.
    void connect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, double cost,
                 std::int32_t type);
    /// The number of stored nodes.
    std::int32_t size() const;
    /// The keys of a map's grid, rows 0 to rows - 1 and column keys 0 to
    /// columns - 1, held in an array by index: storing or finding a cell
    /// there is an index, not a hash and a node of its own. Other keys are
    /// stored as before. Only a graph still empty takes it, and only a grid
    /// of at most MAX_GRID_KEYS keys (else it keeps every key by hash).
    void reserveGrid(std::int32_t rows, std::int32_t columns);
    static constexpr std::int64_t MAX_GRID_KEYS = std::int64_t(1) << 20;
    /// The graph as a list: one entry per stored node, in the order of the
    /// keys (row, then column key) and under one key in the order stored,
    /// each [r, c, name, nodeType, sectorNum, connections, dconnections]; a
    /// connection is [target r, target c, cost, name, type] (the edges are
    /// not named: the name is the empty text).
    runtime::ListPtr toArray() const;

    /// Every stored node, key by key in no fixed order (C++ only).
    template <class F>
    void forEachNode(F&& f) const {
        for (const Cell& cell : grid_) cell.forEach(f);
        for (const auto& [key, cell] : cells_) cell.forEach(f);
    }

private:
    static std::int64_t key(std::int32_t r, std::int32_t c) {
        return (std::int64_t(r) << 32) | std::int64_t(std::uint32_t(c));
    }
    class Cell;
    /// The grid's place of the key, or null for a key outside the grid.
    const Cell* gridCell(std::int32_t r, std::int32_t c) const {
        if (r < 0 || r >= gridRows_ || c < 0 || c >= gridColumns_) return nullptr;
        return &grid_[std::size_t(r) * std::size_t(gridColumns_) + std::size_t(c)];
    }
    Cell* gridCell(std::int32_t r, std::int32_t c) {
        return const_cast<Cell*>(static_cast<const YGraph&>(*this).gridCell(r, c));
    }
    /// The cell of the key wherever it is kept, or null when none is.
    const Cell* find(std::int32_t r, std::int32_t c) const;
    /// The nodes stored under one key, in the order added: the first held
    /// in place (a key holds one node but while a cell is replaced), so a
    /// stored cell costs no list of its own.
    class Cell {
    public:
        bool empty() const { return !first_; }
        const YGraphNodePtr& front() const { return first_; }
        void push_back(const YGraphNodePtr& node) {
            if (!first_) first_ = node;
            else rest_.push_back(node);
        }
        /// Takes out the first stored node that is this one.
        void remove(const YGraphNodePtr& node);
        template <class F>
        void forEach(F&& f) const {
            if (!first_) return;
            f(first_);
            for (const auto& n : rest_) f(n);
        }
        std::size_t size() const { return first_ ? 1 + rest_.size() : 0; }

    private:
        YGraphNodePtr first_;  // null only when nothing is stored
        std::vector<YGraphNodePtr> rest_;
    };
    std::vector<Cell> grid_;
    std::int32_t gridRows_ = 0;
    std::int32_t gridColumns_ = 0;
    std::unordered_map<std::int64_t, Cell> cells_;
};

using YGraphPtr = std::shared_ptr<YGraph>;

/// The registry of grid graphs by name and the tools over them.
class YGraphTools : public runtime::Object {
    RUNTIME_CLASS(YGraphTools, runtime::Object)

    static inline std::unordered_map<std::string, YGraphPtr> graphs;

    /// A new graph under the name. An existing name with force is replaced;
    /// without force it is reported (YG02) and gives null.
    static YGraphPtr createGraph(const std::string& name, bool force);
    /// The graph of that name, or null.
    static YGraphPtr getGraph(const std::string& name);
    static bool graphDefined(const std::string& name);

    // The operations behaviours call by graph name. A name of no graph is
    // reported under the operation's code (YG11 export, YG04 addNode, YG08
    // connectNode, YG14 isNodeAt, YG37 growingSquarePartitionTest, YG38
    // getNodeColor) and gives the neutral result.

    /// The graph's `toArray`; null for no graph.
    static runtime::ListPtr exportGraph(const std::string& name);
    /// A new node (no map) under the key (r, c).
    static void addNode(const std::string& name, std::int32_t r, std::int32_t c);
    /// `YGraph::connect` on the named graph.
    static void connectNode(const std::string& name, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                            std::int32_t c2, double cost, std::int32_t type);
    static bool isNodeAt(const std::string& name, std::int32_t r, std::int32_t c);
    /// The node's label (`color`); -1 for no graph, and for no node there
    /// (reported as YG39).
    static std::int32_t getNodeColor(const std::string& name, std::int32_t r, std::int32_t c);
    /// Takes the labels off every node in the rectangle, then partitions it;
    /// the number of rectangles.
    static std::int32_t growingSquarePartitionTest(const std::string& name, std::int32_t firstRow,
                                                   std::int32_t firstColumn, std::int32_t lastRow,
                                                   std::int32_t lastColumn);
    /// Rectangles of uncoloured cells in the rectangle, numbered from 0 in
    /// the cells' `color`; returns their number.
    static std::int32_t growingSquarePartition(const YGraphPtr& graph, std::int32_t firstRow,
                                               std::int32_t firstColumn, std::int32_t lastRow,
                                               std::int32_t lastColumn);
    static void resetStatics();
};

}  // namespace game::ai
