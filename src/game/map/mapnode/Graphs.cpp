// The map node's graphs: the node of each cell, made by its tile's
// structure type and linked to its neighbours; sector boxes and the sector
// ids of the nodes; the sector graph and its cost matrix; the drivers of
// every sector's in-sector graph and wall records.

#include <cmath>
#include <limits>
#include <unordered_map>

#include "game/ai/GAStar.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "runtime/Trace.h"

namespace game::map {

using ai::YGraphNode;
using facade::BrenicIsometric;

namespace {

using detail::rcl;

/// Links the two cells both ways with that cost and connection type.
void linkBoth(const MapNode::NodePtr& a, const MapNode::NodePtr& b, double cost, std::int32_t type) {
    // Each end keeps its own record of the link in its connections, so a path can be followed from
    // either side. Taking one node out later clears its own list and leaves this half in the
    // neighbour.
    YGraphNode::metaConnectTo(a->connections, b, cost, type);
    YGraphNode::metaConnectTo(b->connections, a, cost, type);
}

// The stored node of a cell by reference (no count taken), null outside
// the grid or where the cell has none; as `MapNode::nodeAtGrid`.
[[gnu::always_inline]] inline const MapNode::NodePtr& cellNode(const MapNode& m, std::int32_t r, std::int32_t c,
                                                                std::int32_t l) {
    // A reference is returned, so the empty answer needs an object that outlives the call.
    static const MapNode::NodePtr none;
    // The column is held against width before it is packed: with a width of 10, column 10 on level
    // 0 would pack to 10, which is column 0 of level 1.
    if (r < 0 || c < 0 || l < 0 || r >= m.height || c >= m.width || l >= m.depth) return none;
    // The sizes can be set while the rows are not made yet, so the row is also checked against
    // what mapNodes really holds.
    if (std::size_t(r) >= m.mapNodes.size()) return none;
    const auto& row = m.mapNodes[std::size_t(r)];
    // A row holds its levels one after another: with a width of 10, column 3 on level 2 is slot
    // 23. The product is taken in 64 bits.
    const std::int64_t packed = std::int64_t(c) + std::int64_t(l) * m.width;
    // The reference points into the row itself and is good only until that row is resized or the
    // slot is reset.
    return std::uint64_t(packed) < row.size() ? row[std::size_t(packed)] : none;
}

}  // namespace

/// What the eleven placements differ in.
struct MapNode::PlaceKind {
    const char* code;  ///< reported when the cell is taken
    bool sixFaces;     ///< keeps the back faces too
    bool halfpillar;   ///< copies halfpillar (partial forced when set)
    // Read only inside the halfpillar branch of place, so it has no effect on a kind whose
    // halfpillar is false.
    bool shadowBlocker;
    // Which linking runs when the node is placed. A NONE cell makes no links itself, but a floor
    // or air cell placed beside it later may still link to it.
    enum Links { NONE, FLOOR, AIR } links;
    // Selects the node's make call and is also the index into ALL, so the two orders must stay the
    // same.
    enum Maker { AIR_CELL, FLOOR_CELL, PILLAR, STAIRS, WINDOW_XZ, WINDOW_YZ, STATUE, DOOR_XZ, DOOR_YZ, FRACTION,
                 WATER } maker;

    /// Every placement, by its maker.
    static const PlaceKind ALL[WATER + 1];
};

// Entry i must carry maker i, because callers pick a row by its Maker value; two rows swapped
// would build the wrong kind of cell. The size is taken from WATER, which therefore has to stay
// the last maker.
const MapNode::PlaceKind MapNode::PlaceKind::ALL[WATER + 1] = {
    {"MN13", false, false, false, AIR, AIR_CELL},
    {"MN14", false, false, false, FLOOR, FLOOR_CELL},
    {"MN16", true, true, true, NONE, PILLAR},
    {"MN17", false, false, false, FLOOR, STAIRS},
    {"MN18", false, true, false, NONE, WINDOW_XZ},
    {"MN19", false, true, false, NONE, WINDOW_YZ},
    {"MN30", false, false, false, NONE, STATUE},
    {"MN21", false, true, false, NONE, DOOR_XZ},
    {"MN22", false, true, false, NONE, DOOR_YZ},
    {"MN31", true, true, false, NONE, FRACTION},
    {"MN32", true, true, false, NONE, WATER},
};

// Shared end of every placement: it refuses a taken or outside cell, makes the node, hands it the
// faces, enters it in graph and grid, links it, and last runs the make call of its kind. The array
// must have six entries; its pointers are moved out, the back three only for a kind with sixFaces.
MapNode::NodePtr MapNode::place(const PlaceKind& kind, std::int32_t row, std::int32_t column, std::int32_t level,
                                InstancePtr* planes, const TilePtr& tile, std::int32_t quarters) {
    // A taken cell keeps its node, and that node is returned after the report. A result that is
    // not null therefore doesn't prove that a new node was made.
    if (const NodePtr& there = cellNode(*this, row, column, level)) {
        BrenicIsometric::brenicError(kind.code, "Map \"" + nameText() + "\" already has node at (" +
                                                    rcl(row, column, level) + ").");
        return there;
    }
    // The grid is the map's: a cell outside it has nowhere to go.
    if (cellIndex(row, column, level) < 0 || std::size_t(row) >= mapNodes.size() || !mapGraph) {
        // The three tests cover a position beyond the sizes, rows that were never made, and a
        // graph that doesn't exist, as when initialize has not run or has refused the grid.
        BrenicIsometric::brenicError("MN39", "Map \"" + nameText() + "\" has no cell at (" +
                                                 rcl(row, column, level) + ").");
        return nullptr;
    }
    // The graph knows a node by row and packed column, so level and column share one number; the
    // plain three coordinates are kept beside it in gridr, gridc and gridl.
    const std::int32_t packed = column + level * width;
    auto node = ai::CellArena::make<YGraphNode>(&cellArena_, row, packed,
                                                 std::static_pointer_cast<MapNode>(shared_from_this()));
    // A linked cell gets a link or two to each neighbour: room for the usual
    // number at once (a floor's 13: two to each of four sides, one to each
    // of five cells above).
    if (kind.links != PlaceKind::NONE) node->connections.reserve(kind.links == PlaceKind::FLOOR ? 13 : 8);
    node->gridr = row;
    node->gridc = column;
    node->gridl = level;
    node->xyPlane = std::move(planes[0]);
    node->xzPlane = std::move(planes[1]);
    node->yzPlane = std::move(planes[2]);
    if (kind.sixFaces) {
        node->xy2Plane = std::move(planes[3]);
        node->xz2Plane = std::move(planes[4]);
        node->yz2Plane = std::move(planes[5]);
    }
    if (tile) {
        node->noCastXY = tile->noCastXY;
        node->noCastXZ = tile->noCastXZ;
        node->noCastYZ = tile->noCastYZ;
        node->noCastXY2 = tile->noCastXY2;
        node->noCastXZ2 = tile->noCastXZ2;
        node->noCastYZ2 = tile->noCastYZ2;
    }
    mapGraph->add(node);
    auto& cells = mapNodes[std::size_t(row)];
    // A row shorter than the packed column is grown first, so the store below stays inside it.
    if (std::size_t(packed) >= cells.size()) cells.resize(std::size_t(packed) + 1);
    cells[std::size_t(packed)] = node;

    // Linking comes before the make call, so the new node's own kind is not consulted here:
    // whether a link is made rests on the neighbours, whose placement is complete.
    if (kind.links == PlaceKind::FLOOR)
        linkFloor(node, row, column, level);
    else if (kind.links == PlaceKind::AIR)
        linkAir(node, row, column, level);

    node->tile = tile;
    if (tile) {
        node->invisible = tile->invisible;
        node->partial = tile->partial;
        // Only the pillar, fraction and water kinds take these flags here, and a halfpillar is
        // always partial too, whatever the tile says of partial.
        if (kind.halfpillar) {
            node->halfpillar = tile->halfpillar;
            if (kind.shadowBlocker) node->shadow_blocker = tile->shadow_blocker;
            if (node->halfpillar) node->partial = true;
        }
    }

    // Three quarters give 0.75. The kinds without a fraction pass 0 and never read the height.
    const double height = quarters * 0.25;
    // False only for a tile of the water structure type; a placement without a tile counts as
    // having walls. Only the fraction and water makers read it.
    const bool walls = !tile || tile->structureType != world::Tile::STRUCTURE_TYPE_WATER;
    switch (kind.maker) {
        case PlaceKind::AIR_CELL: node->makeAir(); break;
        case PlaceKind::FLOOR_CELL: node->makeFloor(); break;
        case PlaceKind::PILLAR: node->makePillar(); break;
        case PlaceKind::STAIRS:
            // Stairs placed without a tile get zero for both intercepts and both slopes.
            node->makeStairs(tile ? tile->interceptX : 0, tile ? tile->interceptY : 0, tile ? tile->slopeX : 0,
                             tile ? tile->slopeY : 0);
            break;
        case PlaceKind::WINDOW_XZ: node->makeWindowXZ(); break;
        case PlaceKind::WINDOW_YZ: node->makeWindowYZ(); break;
        case PlaceKind::STATUE: node->makeStatue(); break;
        case PlaceKind::DOOR_XZ: node->makeDoorXZ(); break;
        case PlaceKind::DOOR_YZ: node->makeDoorYZ(); break;
        case PlaceKind::FRACTION: node->makeFractionPillar(height, walls); break;
        case PlaceKind::WATER: node->makeWater2(height, walls); break;
    }
    return node;
}

// Links a floor to its four sides on the same level and to five cells one level up, the one
// overhead and its four sides. Neighbours not placed yet are skipped; a floor or air cell among
// them makes its own links when its turn comes.
void MapNode::linkFloor(const NodePtr& node, std::int32_t row, std::int32_t column, std::int32_t level) {
    for (std::int32_t dr = -1; dr <= 1; ++dr) {
        for (std::int32_t dc = -1; dc <= 1; ++dc) {
            // Skipping the corners leaves five offsets of the nine: the cell itself and its four
            // sides.
            if (dr != 0 && dc != 0) continue;
            // At offset 0, 0 the same level holds the node itself, so only the cell above is
            // looked at.
            if (dr != 0 || dc != 0) {
                if (const NodePtr& side = cellNode(*this, row + dr, column + dc, level)) {
                    // The two answers are independent: a side that is both walkable and flyable
                    // gets two links each way, one of type 1 and one of type 3.
                    const bool walkable = side->nodeIsWalkable(), flyable = side->nodeIsFlyable();
                    if (walkable) linkBoth(node, side, 1, 1);
                    if (flyable) linkBoth(node, side, 1, 3);
                }
            }
            // The cost is the straight distance in cells: 1 for the cell overhead, and the root of
            // 1 + 0 + 1, about 1.41, for one that is up and to the side.
            const NodePtr& above = cellNode(*this, row + dr, column + dc, level + 1);
            if (above && above->nodeIsFlyable())
                linkBoth(node, above, std::sqrt(double(dr * dr + dc * dc + 1)), 3);
        }
    }
}

// An air cell links with type 3 only. Its four sides and the cell below are taken whatever their
// kind, while the cell above must be walkable.
void MapNode::linkAir(const NodePtr& node, std::int32_t row, std::int32_t column, std::int32_t level) {
    const std::int32_t sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : sides)
        if (const NodePtr& side = cellNode(*this, row + s[0], column + s[1], level))
            linkBoth(node, side, std::sqrt(2.0), 3);
    if (const NodePtr& below = cellNode(*this, row, column, level - 1)) linkBoth(node, below, 1, 3);
    const NodePtr& above = cellNode(*this, row, column, level + 1);
    if (above && above->nodeIsWalkable()) linkBoth(node, above, 1, 3);
}

// Writes the nine placements that need no quarters. Each copies the six pointers into an array of
// its own because place moves out of it, so the caller's pointers stay as they were.
#define BRENIC_PLACE(NAME, MAKER)                                                                                  \
    MapNode::NodePtr MapNode::NAME(std::int32_t row, std::int32_t column, std::int32_t level, const InstancePtr& xy, \
                                   const InstancePtr& xz, const InstancePtr& yz, const InstancePtr& xy2,           \
                                   const InstancePtr& xz2, const InstancePtr& yz2, const TilePtr& tile) {          \
        InstancePtr planes[6] = {xy, xz, yz, xy2, xz2, yz2};                                                       \
        return place(PlaceKind::ALL[PlaceKind::MAKER], row, column, level, planes, tile, 0);                       \
    }

BRENIC_PLACE(placeAirNode, AIR_CELL)
BRENIC_PLACE(placeFloorNode, FLOOR_CELL)
BRENIC_PLACE(placePillarNode, PILLAR)
BRENIC_PLACE(placeStairsNode, STAIRS)
BRENIC_PLACE(placeWindowXZNode, WINDOW_XZ)
BRENIC_PLACE(placeWindowYZNode, WINDOW_YZ)
BRENIC_PLACE(placeStatueNode, STATUE)
BRENIC_PLACE(placeDoorXZNode, DOOR_XZ)
BRENIC_PLACE(placeDoorYZNode, DOOR_YZ)
#undef BRENIC_PLACE

MapNode::NodePtr MapNode::placeFractionPillarNode(std::int32_t row, std::int32_t column, std::int32_t level,
                                                  const InstancePtr& xy, const InstancePtr& xz, const InstancePtr& yz,
                                                  const InstancePtr& xy2, const InstancePtr& xz2,
                                                  const InstancePtr& yz2, const TilePtr& tile, std::int32_t quarters) {
    InstancePtr planes[6] = {xy, xz, yz, xy2, xz2, yz2};
    // The quarters become the height in place: 2 gives a pillar of 0.5.
    return place(PlaceKind::ALL[PlaceKind::FRACTION], row, column, level, planes, tile, quarters);
}

MapNode::NodePtr MapNode::placeWaterNode(std::int32_t row, std::int32_t column, std::int32_t level,
                                         const InstancePtr& xy, const InstancePtr& xz, const InstancePtr& yz,
                                         const InstancePtr& xy2, const InstancePtr& xz2, const InstancePtr& yz2,
                                         const TilePtr& tile, std::int32_t quarters) {
    InstancePtr planes[6] = {xy, xz, yz, xy2, xz2, yz2};
    // The caller chooses the quarters here, while addYGraphNode passes 3 for a water tile.
    return place(PlaceKind::ALL[PlaceKind::WATER], row, column, level, planes, tile, quarters);
}

// Turns a tile into a placed node: the structure type picks the maker, each face the tile has gets
// an instance for this map, place does the rest, and the tile's flags are written last. Null comes
// back for a null tile, an unsupported type or a cell outside the grid.
MapNode::NodePtr MapNode::addYGraphNode(const TilePtr& tile, std::int32_t row, std::int32_t column,
                                        std::int32_t level) {
    if (!tile) {
        BrenicIsometric::brenicError("MN20", "Null tile: (" + rcl(row, column, level) + ")");
        return nullptr;
    }
    // The placement of each structure type, with the quarters of a fraction
    // pillar or of water.
    PlaceKind::Maker maker;
    std::int32_t quarters = 0;
    switch (tile->structureType) {
        case 0: maker = PlaceKind::AIR_CELL; break;
        case 1: maker = PlaceKind::FLOOR_CELL; break;
        case 2: maker = PlaceKind::PILLAR; break;
        case 3: maker = PlaceKind::STAIRS; break;
        case 8: maker = PlaceKind::WINDOW_XZ; break;
        case 9: maker = PlaceKind::WINDOW_YZ; break;
        case 10: maker = PlaceKind::STATUE; break;
        case 11: maker = PlaceKind::DOOR_XZ; break;
        case 12: maker = PlaceKind::DOOR_YZ; break;
        case 13:
        case 14:
        case 15:
            maker = PlaceKind::FRACTION;
            // Types 13, 14 and 15 give 1, 2 and 3 quarters, so heights of 0.25, 0.5 and 0.75.
            quarters = tile->structureType - 12;
            break;
        case 16:
            maker = PlaceKind::WATER;
            quarters = 3;
            break;
        // Types 4 to 7 and everything outside 0 to 16 end here, before any face is made, and the
        // cell is left as it was.
        default:
            BrenicIsometric::brenicError("MN12", "Map \"" + nameText() + "\" does not support structure type \"" +
                                                     std::to_string(tile->structureType) + "\" at (" +
                                                     rcl(row, column, level) + ").");
            return nullptr;
    }
    // The order must be the one place reads: the three front faces, then the three back ones in
    // the same sequence.
    const std::shared_ptr<world::TilePlane>* const slots[6] = {&tile->xyPlane,  &tile->xzPlane,  &tile->yzPlane,
                                                               &tile->xy2Plane, &tile->xz2Plane, &tile->yz2Plane};
    // Each face's instance with its offsets for this map, as the new node's
    // (this map's) would give them.
    InstancePtr p[6];
    for (int i = 0; i < 6; ++i) {
        // A face the tile lacks stays null in the array and so on the node.
        if (!*slots[i]) continue;
        p[i] = ai::CellArena::make<world::TilePlaneInstance>(&cellArena_, *slots[i]);
        p[i]->convertOffsets(tileSize, tileDepth);
    }
    NodePtr node = place(PlaceKind::ALL[maker], row, column, level, p, tile, quarters);
    if (!node) return nullptr;
    // The node holds its map from its making (place).
    node->invisible = tile->invisible;
    // Written for every kind and after the make call, so these values stand: place copies
    // halfpillar for a few kinds only, while here a floor or stairs cell gets it too and becomes
    // partial with it.
    node->halfpillar = tile->halfpillar;
    node->partial = tile->partial || tile->halfpillar;
    if (tile->illuminates) RUNTIME_TRACE("BI-WARN: tile.illuminates deprecated...");
    return node;
}

void MapNode::deleteYGraphNode(std::int32_t row, std::int32_t column, std::int32_t level) {
    // Held by value, so the node lives on through its removal from the graph and the grid until
    // its links are cleared.
    NodePtr node = nodeAtGrid(row, column, level);
    if (!node) return;
    if (mapGraph) mapGraph->remove(node);
    // The slot is emptied and not erased: erasing would shift the packed column of every later
    // cell in the row.
    mapNodes[std::size_t(row)][std::size_t(column + level * width)] = nullptr;
    // A node out of the grid leads nowhere: the links of its neighbours to
    // it stay, its own go, so that nodes taken out side by side (a box
    // repainted) do not keep each other alive.
    node->connections.clear();
    node->dconnections.clear();
}

// Stamps each placed node with the sector id of its cell. It has to run after both are there,
// since the draw build gathers a sector's cells by sectorNum; nodes placed later are not reached.
void MapNode::copySectorData() {
    for (std::int32_t r = 0; r < height; ++r)
        for (std::int32_t c = 0; c < width; ++c)
            for (std::int32_t l = 0; l < depth; ++l)
                if (const NodePtr& node = cellNode(*this, r, c, l)) node->sectorNum = sectorAt(r, c, l);
}

// Gives a box to each sector that lacks one, that is, whose width, height or depth is below 1; a
// box that is already complete is left alone.
void MapNode::autoSector() {
    struct Box {
        // The bounds start inside out, so the first cell found sets both ends, and a maximum still
        // below its minimum marks a sector without cells.
        std::int32_t minR = 999999999, minC = 999999999, minL = 999999999;
        std::int32_t maxR = -999999999, maxC = -999999999, maxL = -999999999;
    };
    // The boxes of every sector id in one walk over the cells (rows, then
    // columns, then levels), so many sectors cost no more than one.
    std::unordered_map<std::int32_t, Box> boxes;
    // The last loop repeats this condition, so each sector it handles has an entry here. Sectors
    // with the same id share one box.
    for (const auto& s : sectors)
        if (s && !(s->width >= 1 && s->height >= 1 && s->depth >= 1)) boxes.try_emplace(s->id);
    if (boxes.empty()) return;
    for (std::int32_t r = 0; r < height; ++r)
        for (std::int32_t c = 0; c < width; ++c)
            for (std::int32_t l = 0; l < depth; ++l) {
                auto it = boxes.find(sectorAt(r, c, l));
                // Cells of sectors that already have a box, or of no listed sector, have no entry
                // and are passed over.
                if (it == boxes.end()) continue;
                Box& b = it->second;
                b.minR = std::min(b.minR, r), b.maxR = std::max(b.maxR, r);
                b.minC = std::min(b.minC, c), b.maxC = std::max(b.maxC, c);
                b.minL = std::min(b.minL, l), b.maxL = std::max(b.maxL, l);
            }
    for (const auto& s : sectors) {
        if (!s || (s->width >= 1 && s->height >= 1 && s->depth >= 1)) continue;
        const Box& b = boxes[s->id];
        // A sector of no cells keeps the box it has.
        if (b.maxR < b.minR) continue;
        // Columns run along x, rows along y and levels along z.
        s->setX(b.minC);
        s->setY(b.minR);
        s->setZ(b.minL);
        s->min_row = b.minR, s->min_column = b.minC, s->max_row = b.maxR;
        s->max_column = b.maxC, s->min_level = b.minL, s->max_level = b.maxL;
        // Both ends belong to the box, hence the 1: columns 4 to 7 make a width of 4.
        s->width = b.maxC - b.minC + 1;
        s->height = b.maxR - b.minR + 1;
        s->depth = b.maxL - b.minL + 1;
        s->setScreenOffset();
    }
}

namespace {

/// The Euclidean distance between the centres of the two sectors' boxes,
/// in cells.
double centreDistance(const Sector& a, const Sector& b) {
    // The ends are added as doubles, so the sum can't overflow and halves are kept: 2 to 5 has its
    // centre at 3.5.
    auto centre = [](std::int32_t lo, std::int32_t hi) { return (double(lo) + double(hi)) / 2; };
    const double dr = centre(a.min_row, a.max_row) - centre(b.min_row, b.max_row);
    const double dc = centre(a.min_column, a.max_column) - centre(b.min_column, b.max_column);
    const double dl = centre(a.min_level, a.max_level) - centre(b.min_level, b.max_level);
    // A level counts as much as a row or column, whatever the tile sizes: centres 3 rows and 4
    // columns apart on one level are at distance 5.
    return std::sqrt(dr * dr + dc * dc + dl * dl);
}

}  // namespace

// Starts a fresh graph and works in two passes: every sector gets its node first, because a
// doorway may lead to a sector further down the list.
void MapNode::buildSectorGraph() {
    sectorGraph = ai::GenGraph::create(runtime::Dynamic());
    for (const auto& s : sectors) {
        if (!s) continue;
        auto node = std::make_shared<ai::GenNode>(0, s->id);
        sectorGraph->add(node);
        s->sectorGraphNode = node;
    }
    for (const auto& s : sectors) {
        if (!s || !s->doorways) continue;
        for (const auto& d : *s->doorways) {
            if (!d) continue;
            // The doorway doesn't keep its target alive, so the target may be gone by now. A
            // doorway back into its own sector adds nothing and is skipped too.
            auto to = d->to.lock();
            if (!to || to == s || !to->sectorGraphNode) continue;
            const double cost = centreDistance(*to, *s);
            // One doorway opens both directions at the same cost, so a passage recorded on one
            // side only can still be crossed from the other.
            sectorGraph->connectNode(s->sectorGraphNode, to->sectorGraphNode, cost);
            sectorGraph->connectNode(to->sectorGraphNode, s->sectorGraphNode, cost);
        }
    }
}

void MapNode::buildInSectorGraph() {
    RUNTIME_TRACE("Building in-sector AI graph...");
    // The loops run over a copy, so a step that changes the map's list can't upset them.
    const std::vector<std::shared_ptr<Sector>> list = sectors;
    for (const auto& s : list) {
        if (!s) continue;
        RUNTIME_TRACE("Nodes for sector=" + std::to_string(s->id));
        s->buildInSectorGraphNodes();
    }
    // A separate pass, so that no sector starts on its connections before every sector has built
    // its nodes.
    for (const auto& s : list) {
        if (!s) continue;
        RUNTIME_TRACE("Connections for sector=" + std::to_string(s->id));
        s->buildInSectorGraphConnections();
    }
}

void MapNode::buildWalls() {
    const std::vector<std::shared_ptr<Sector>> list = sectors;
    for (const auto& s : list)
        if (s) s->buildWIDs();
}

// Fills a square table by position in sectors, not by id, with one path search for each ordered
// pair: 5 sectors take 20 searches. Without a sector graph nothing is done and an earlier matrix
// stays, so buildSectorGraph has to come first.
void MapNode::makeAIGraphCostMatrix() {
    if (!sectorGraph) return;
    std::vector<std::vector<double>> matrix;
    matrix.reserve(sectors.size());
    for (const auto& a : sectors) {
        std::vector<double> row;
        row.reserve(sectors.size());
        for (const auto& b : sectors) {
            if (a == b) {
                row.push_back(0);
                continue;
            }
            runtime::ListPtr steps;
            if (a && b) steps = ai::GAStar::findPath(sectorGraph, a->sectorGraphNode, b->sectorGraphNode, &ai::GAStar::cfSector);
            // A cost of -1 marks a pair with no path, or with an empty entry in the list; the
            // diagonal is 0.
            row.push_back(steps ? ai::GAStep::arrayCost(steps) : -1.0);
        }
        matrix.push_back(std::move(row));
    }
    costMatrix = std::move(matrix);
}

// Finds both sectors by identity and reads the matrix at their positions. An answer of -1 means an
// unknown or null sector, or a pair stored as having no path; 0 can also mean that no cost is
// known yet.
double MapNode::costMatrixLookup(const std::shared_ptr<Sector>& from, const std::shared_ptr<Sector>& to) const {
    std::int64_t i = -1, j = -1;
    for (std::size_t k = 0; k < sectors.size(); ++k) {
        if (i < 0 && sectors[k] == from) i = std::int64_t(k);
        if (j < 0 && sectors[k] == to) j = std::int64_t(k);
    }
    // A null argument could match an empty entry of the list, so it is refused even when a
    // position was found.
    if (i < 0 || j < 0 || !from || !to) return -1;
    // Before any cost matrix, and for a row shorter than the position: 0.
    if (!costMatrix || std::size_t(i) >= costMatrix->size()) return 0;
    const auto& row = (*costMatrix)[std::size_t(i)];
    return std::size_t(j) < row.size() ? row[std::size_t(j)] : 0;
}

}  // namespace game::map
