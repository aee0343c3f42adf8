#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ai/GenGraph.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::ai {

class YGraphNode;
class Doorway;

/// A directed edge of a map's grid graph with its cost and connection type.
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

    YGraphNode(std::int32_t r, std::int32_t c, const runtime::ObjectPtr& map);
    static std::shared_ptr<YGraphNode> create(std::int32_t r, std::int32_t c, const runtime::ObjectPtr& map);

    std::int32_t r = 0;
    std::int32_t c = 0;
    std::int32_t gridr = 0;
    std::int32_t gridc = 0;
    std::int32_t gridl = 0;
    std::string name;
    std::weak_ptr<runtime::Object> map;
    std::int32_t nodeType = 0;
    std::int32_t color = -1;
    std::int32_t sectorNum = -1;
    std::weak_ptr<runtime::Object> sector;
    std::weak_ptr<runtime::Object> subsector;
    runtime::ObjectPtr tile;
    runtime::ObjectPtr wp;
    runtime::ObjectPtr light;
    std::vector<YGraphConnectionPtr> connections;
    std::vector<YGraphConnectionPtr> dconnections;
    std::vector<runtime::ObjectPtr> spritePlanes;
    std::vector<runtime::ObjectPtr> wallPlanes;
    std::vector<runtime::ObjectPtr> collisionPlanes;
    std::vector<runtime::ObjectPtr> mapSpecials;
    std::vector<runtime::ObjectPtr> activeActions;
    std::vector<runtime::Dynamic> placeNodes;
    // Tile-plane instances of the cell's faces (front, then back faces).
    runtime::ObjectPtr xyPlane;
    runtime::ObjectPtr xzPlane;
    runtime::ObjectPtr yzPlane;
    runtime::ObjectPtr xy2Plane;
    runtime::ObjectPtr xz2Plane;
    runtime::ObjectPtr yz2Plane;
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
    bool nodeIsFlyable() const;
    bool nodeIsWalkable() const;

    /// Appends to the list an edge to the node with that cost and tag.
    static void metaConnectTo(std::vector<YGraphConnectionPtr>& list, const std::shared_ptr<YGraphNode>& node,
                              double cost, std::int32_t tag);
    /// The same on a list value (the by-name form): the edge is appended
    /// to that very list.
    void metaConnectToList(const runtime::ListPtr& list, const std::shared_ptr<YGraphNode>& node, double cost,
                           std::int32_t tag);

    /// An air cell: no faces.
    void makeAir();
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

    /// Every stored node, key by key in no fixed order (C++ only).
    template <class F>
    void forEachNode(F&& f) const {
        for (const auto& [key, list] : cells_)
            for (const auto& n : list) f(n);
    }

private:
    static std::int64_t key(std::int32_t r, std::int32_t c) {
        return (std::int64_t(r) << 32) | std::int64_t(std::uint32_t(c));
    }
    std::unordered_map<std::int64_t, std::vector<YGraphNodePtr>> cells_;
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
    /// Rectangles of uncoloured cells in the rectangle, numbered from 0 in
    /// the cells' `color`; returns their number.
    static std::int32_t growingSquarePartition(const YGraphPtr& graph, std::int32_t firstRow,
                                               std::int32_t firstColumn, std::int32_t lastRow,
                                               std::int32_t lastColumn);
    static void resetStatics();
};

}  // namespace game::ai
