// Sector neighbour regions, doorways, their binding to the map's sector
// graph, and the in-sector graph of cells.

#include <array>
#include <cmath>

#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/Neighbor.h"
#include "game/map/Sector.h"
#include "game/world/Tile.h"
#include "runtime/Trace.h"

namespace game::map {

using ai::YGraphNode;
using facade::BrenicIsometric;

// Finds where a sector touches others, cuts those contact regions into doorways, binds the
// doorways to the map's sector graph and builds the graph of steps between the sector's own cells.
// The doorway steps depend on each other: findNeighbors fills the regions, makeDoorways partitions
// them, and linkDoorways attaches each result to a connection that must already exist in the
// sector graph. The cell graph has its own order, nodes first and connections after, because
// connections are made through the inSectorGraphNode stored on each cell.
Neighbor::Neighbor(const std::shared_ptr<Sector>& owner_, const std::shared_ptr<Sector>& to_)
    : owner(owner_), to(to_) {}

// Widens the region's box to take in the cell and keeps the cell itself. A cell of the wrong type
// is reported and leaves both unchanged. Repeats are kept: a cell that touches the same sector on
// two sides is added once for each side.
void Neighbor::addNode(const ai::YGraphNodePtr& node) {
    if (!node || !YGraphNode::isNeighboringType(node->nodeType)) {
        // The owner is held weakly and may be gone by now, hence the fallback text.
        auto o = owner.lock();
        BrenicIsometric::brenicError("NB00", "Cannot Neighbor.addNode not a neighboring type " +
                                                 (o ? o->where() : std::string("null.0")));
        return;
    }
    // Cells (3, 4, 0) and (5, 2, 1) together make rows 3 to 5, columns 2 to 4 and levels 0 to 1.
    // The box can therefore cover cells that were never added.
    min_row = std::min(min_row, node->gridr);
    min_col = std::min(min_col, node->gridc);
    min_lvl = std::min(min_lvl, node->gridl);
    max_row = std::max(max_row, node->gridr);
    max_col = std::max(max_col, node->gridc);
    max_lvl = std::max(max_lvl, node->gridl);
    nodes.push_back(node);
}

// Rebuilds the regions from scratch by looking at the six cells that share a face with each of the
// sector's cells.
void Sector::findNeighbors() {
    // Set before the map is looked up, so even without a map the list is present and empty, which
    // makeDoorways tells apart from one that was never built.
    neighbors = std::vector<std::shared_ptr<Neighbor>>{};
    auto map = owner.lock();
    if (!map) return;
    // Offsets are row, column, level. Diagonals are left out: sectors that meet only at an edge or
    // corner are not neighbours.
    static constexpr std::array<std::array<std::int32_t, 3>, 6> around{
        {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    // Only the part of the box inside the grid holds cells.
    const auto rows = detail::gridSpan(min_row, max_row, map->height);
    const auto columns = detail::gridSpan(min_column, max_column, map->width);
    const auto levels = detail::gridSpan(min_level, max_level, map->depth);
    for (std::int32_t r = rows.first; r <= rows.last; ++r)
        for (std::int32_t c = columns.first; c <= columns.last; ++c)
            for (std::int32_t l = levels.first; l <= levels.last; ++l) {
                // The box is only a bound and may hold cells of other sectors, so each cell's
                // sector is checked.
                if (map->sectorAt(r, c, l) != id) continue;
                auto own = map->nodeAtGrid(r, c, l);
                if (!own || !YGraphNode::isNeighboringType(own->nodeType)) continue;
                for (const auto& o : around) {
                    const std::int32_t rr = r + o[0], cc = c + o[1], ll = l + o[2];
                    // These coordinates can lie one step outside the grid, as no range test
                    // precedes the lookup here.
                    auto other = map->getSector(map->sectorAt(rr, cc, ll));
                    if (!other || other.get() == this) continue;
                    auto there = map->nodeAtGrid(rr, cc, ll);
                    // Both sides of the contact must be of a neighbouring type. The cell recorded
                    // is this sector's own, not the one across the border.
                    if (there && YGraphNode::isNeighboringType(there->nodeType)) addNeighbor(other, own);
                }
            }
}

// Keeps one region for each sector touched, however many separate places they touch in;
// makeDoorways splits the region later.
void Sector::addNeighbor(const std::shared_ptr<Sector>& sector, const NodePtr& node) {
    if (!neighbors) neighbors = std::vector<std::shared_ptr<Neighbor>>{};
    std::shared_ptr<Neighbor> region;
    for (const auto& n : *neighbors)
        if (n && n->to.lock() == sector) {
            region = n;
            break;
        }
    if (!region) {
        region = std::make_shared<Neighbor>(std::static_pointer_cast<Sector>(shared_from_this()), sector);
        neighbors->push_back(region);
    }
    region->addNode(node);
}

// Lays out each region's walkable cells on its lowest level, partitions them into rectangles and
// makes one doorway for each rectangle, with the cells above added to it.
void Sector::makeDoorways() {
    if (!neighbors) {
        BrenicIsometric::brenicError("SE05", "Null neighbors " + where());
        return;
    }
    // From here on the list exists even if it stays empty, so linkDoorways has something to walk.
    doorways = std::vector<ai::DoorwayPtr>{};
    auto map = owner.lock();
    if (!map) return;
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    const auto regions = *neighbors;
    for (const auto& region : regions) {
        if (!region) continue;
        auto graph = ai::GenGraph::create(runtime::Dynamic());
        for (std::int32_t r = region->min_row; r <= region->max_row; ++r)
            for (std::int32_t c = region->min_col; c <= region->max_col; ++c) {
                // Candidates come from the region's box on its lowest level, chosen by the type of
                // the map's node, and not from region->nodes.
                auto node = map->nodeAtGrid(r, c, region->min_lvl);
                if (node && YGraphNode::isWalkableDoorwayType(node->nodeType))
                    graph->add(std::make_shared<ai::GenNode>(r, c));
            }
        // A region without a walkable cell on its lowest level, such as one made of windows alone,
        // gives no doorway.
        if (graph->nodes.empty()) continue;
        // The partition marks each graph node with a colour, and the loop below takes the colours
        // 0 to n - 1 as one doorway each.
        const std::int32_t n =
            graph->growingSquarePartition(region->min_row, region->min_col, region->max_row, region->max_col);
        auto to = region->to.lock();
        for (std::int32_t e = 0; e < n; ++e) {
            auto doorway = ai::Doorway::create(self, to);
            for (const auto& g : graph->nodes) {
                if (!g || g->color != e) continue;
                // The floor cell goes in before the cells above it, column by column.
                doorway->addNode(map->nodeAtGrid(g->r, g->c, region->min_lvl));
                // Above the doorway's floor, the cells of its column that a
                // doorway takes: a cell taken out of the grid or a wall
                // there (a region of several levels need not be whole on
                // each) is passed by.
                for (std::int32_t l = region->min_lvl + 1; l <= region->max_lvl; ++l) {
                    auto above = map->nodeAtGrid(g->r, g->c, l);
                    if (above && YGraphNode::isNeighboringType(above->nodeType)) doorway->addNode(above);
                }
            }
            doorways->push_back(doorway);
        }
    }
}

// Ties each doorway to the sector graph's connection from its owner to its target. The first
// doorway that can't be matched ends the run, and those before it stay linked.
void Sector::linkDoorways() {
    if (!doorways) return;
    auto map = owner.lock();
    const auto list = *doorways;
    for (const auto& d : list) {
        if (!d) continue;
        auto from = d->owner.lock();
        auto to = d->to.lock();
        auto a = from ? from->sectorGraphNode : nullptr;
        auto b = to ? to->sectorGraphNode : nullptr;
        // Either sector may have expired or have no graph node yet, so those cases are tested
        // before the graph is asked about the pair.
        if (!map || !map->sectorGraph || !a || !b || !map->sectorGraph->isConnectedNode(a, b)) {
            BrenicIsometric::brenicError("SE09", "Doorway not found in sectorGraph " + where());
            return;
        }
        auto connection = a->getConnectionToNode(b);
        if (!connection) {
            BrenicIsometric::brenicError("SE09", "Doorway not found in sectorGraph " + where());
            return;
        }
        d->sgConnection = connection;
        // A cost of 0 counts as unset and is taken from the connection; a cost given earlier is
        // kept.
        if (d->aicost == 0) d->aicost = connection->cost();
        connection->setDoorway(d);
    }
}

// Makes one graph node for each of the sector's cells, with references in both directions. It has
// to finish before connections are built, since a cell may link to one that comes later in
// myNodes.
void Sector::buildInSectorGraphNodes() {
    inSectorGraph = ai::GenGraph::create(runtime::Dynamic());
    inSectorGraph->reserve(myNodes.size());
    for (const auto& cell : myNodes) {
        if (!cell) continue;
        auto g = inSectorGraph->makeNode(cell->r, cell->c);
        inSectorGraph->add(g);
        g->ygNode = cell;
        // The move comes last because g is still needed for the two steps above.
        cell->inSectorGraphNode = std::move(g);
    }
    RUNTIME_TRACE("Node count is " + std::to_string(inSectorGraph->nodes.size()));
}

namespace {

// One place to look for a stair next to a cell: an offset in row, column and level, the direction
// code the stair must have, and a condition on its segments.
struct StairsCandidate {
    std::int32_t dr, dc, dl;
    std::int32_t direction;
    // The segment condition: s(X) = s(N) + delta when relative, else
    // s(X) = segment (and, with ownSegment >= 0, s(N) = ownSegment).
    bool relative;
    // Read only when relative is true; segment and ownSegment are read only when it is false.
    std::int32_t delta;
    std::int32_t segment;
    // -1 means the cell itself has no condition to meet, as when it is a floor.
    std::int32_t ownSegment;
};

constexpr StairsCandidate fixed(std::int32_t dr, std::int32_t dc, std::int32_t dl, std::int32_t direction,
                                std::int32_t segment, std::int32_t ownSegment = -1) {
    return {dr, dc, dl, direction, false, 0, segment, ownSegment};
}
// The level offset is fixed at 0: relative steps stay within one level, and crossing to another
// level is left to the fixed entries.
constexpr StairsCandidate rel(std::int32_t dr, std::int32_t dc, std::int32_t direction, std::int32_t delta) {
    return {dr, dc, 0, direction, true, delta, 0, -1};
}

// Stairs next to a floor cell: going up (rows 1 to 4) and down (5 to 8).
constexpr std::array<StairsCandidate, 4> FLOOR_UP{
    {fixed(-1, 0, 0, 2, 0), fixed(1, 0, 0, 8, 0), fixed(0, -1, 0, 4, 0), fixed(0, 1, 0, 6, 0)}};
// These stairs lie one level down and are met at their top. The entry (0, -1, -1, 6, 3) is a stair
// in the column before, of direction 6, whose highest segment is 3.
constexpr std::array<StairsCandidate, 4> FLOOR_DOWN{
    {fixed(-1, 0, -1, 8, 3), fixed(1, 0, -1, 2, 3), fixed(0, -1, -1, 6, 3), fixed(0, 1, -1, 4, 3)}};

// Stairs next to stairs of direction code d (2, 4, 6, 8).
std::array<StairsCandidate, 6> stairsTable(std::int32_t d) {
    switch (d) {
        case 2:
            return {{rel(-1, 0, 2, -1), rel(1, 0, 2, 1), rel(0, -1, 2, 0), rel(0, 1, 2, 0), fixed(-1, 0, -1, 2, 3, 0),
                     fixed(1, 0, 1, 2, 0, 3)}};
        case 4:
            // A flight of code 4 rises toward lower columns. From segment 2, the cell at column -
            // 1 must start at 3 and the one at column + 1 must end at 1. At segment 0 the flight
            // goes on one level down at column + 1, and at segment 3 one level up at column - 1.
            return {{rel(-1, 0, 4, 0), rel(1, 0, 4, 0), rel(0, -1, 4, 1), rel(0, 1, 4, -1), fixed(0, 1, -1, 4, 3, 0),
                     fixed(0, -1, 1, 4, 0, 3)}};
        case 6:
            return {{rel(-1, 0, 6, 0), rel(1, 0, 6, 0), rel(0, -1, 6, -1), rel(0, 1, 6, 1), fixed(0, 1, 1, 6, 0, 3),
                     fixed(0, -1, -1, 6, 3, 0)}};
        // Stands for code 8, as the caller lets through just 2, 4, 6 and 8.
        default:
            return {{rel(-1, 0, 8, 1), rel(1, 0, 8, -1), rel(0, -1, 8, 0), rel(0, 1, 8, 0), fixed(-1, 0, 1, 8, 0, 3),
                     fixed(1, 0, -1, 8, 3, 0)}};
    }
}

// 0 stands for no tile; it equals no direction in the tables, so such a cell never matches a
// candidate.
std::int32_t directionOf(const ai::YGraphNodePtr& n) { return n && n->tile ? n->tile->stairsDirection() : 0; }

/// The quarter-level segments a stair cell rises through, lowest and
/// highest. A flight of quarter steps has one a cell (its tile's segment);
/// a stair that climbs a whole level in one cell, as the temple's does,
/// has all four, so that the floor at its foot and the floor above its
/// top both meet it.
struct Segments {
    std::int64_t low = 0, high = 0;
};
Segments segmentsOf(const ai::YGraphNodePtr& n) {
    if (!n || !n->tile) return {};
    const world::Tile& t = *n->tile;
    const std::int64_t own = t.stairsSegment();
    // slopeX decides when it is not zero, and slopeY is looked at otherwise.
    const double slope = t.slopeX != 0 ? t.slopeX : t.slopeY;
    // Whole quarters only: a NaN or a slope past a level stays one segment.
    const double quarters = std::abs(slope) * 4;
    if (!(quarters >= 1 && quarters <= 4)) return {own, own};
    // A slope of 0.25 gives one quarter and adds nothing, while a slope of 1 gives four and adds
    // 3. With own segment 0 that is 0 to 3; with slope -1 and own segment 3 it is 0 to 3 as well.
    const std::int64_t more = std::lround(quarters) - 1;
    // The tile's segment is its low end when it rises along its axis and
    // its high end when it falls.
    if (slope > 0) return {own, own + more};
    return {own - more, own};
}

std::string cellText(std::int32_t r, std::int32_t c, std::int32_t l) {
    return std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(l) + ".";
}

}  // namespace

// Links each floor to the floors around it and to stairs it meets, and each stair to the stairs
// that continue or flank it. Needs buildInSectorGraphNodes to have run for the current cells.
// Floor and stair pairs of the same kind are linked one way per visit; the way back is made when
// the other cell has its turn.
void Sector::buildInSectorGraphConnections() {
    auto map = owner.lock();
    if (!map) return;
    constexpr double SIDE = 1.0;
    // Length of a diagonal step when a side step is 1, so path costs follow the distance walked.
    const double CORNER = std::sqrt(2.0);
    auto inMap = [&](std::int32_t r, std::int32_t c) {
        return r >= 0 && r < map->height && c >= 0 && c < map->width;
    };
    // A stairs candidate that passes every test; one without a graph node
    // (it names this sector without being among its cells) is skipped.
    auto hit = [&](const NodePtr& n, const StairsCandidate& k) -> NodePtr {
        auto x = map->nodeAtGrid(n->gridr + k.dr, n->gridc + k.dc, n->gridl + k.dl);
        // The stair must belong to the same sector as the cell; crossing to another sector is the
        // doorways' part.
        if (!x || x->sector.lock() != n->sector.lock() || x->nodeType != YGraphNode::STAIRS) return nullptr;
        if (directionOf(x) != k.direction) return nullptr;
        const Segments sn = segmentsOf(n), sx = segmentsOf(x);
        // A step up meets the cell's highest segment with the next one's
        // lowest, a step down the other way; beside each other they are
        // level. Segment 0 is the foot of a flight, 3 its top.
        auto end = [](const Segments& g, std::int64_t segment) { return segment == 0 ? g.low : g.high; };
        // From a one-segment cell at 1, delta 1 needs a neighbour whose lowest segment is 2. Two
        // stairs that each span 0 to 3 never meet by delta, since 3 + 1 = 4 is no segment, but do
        // meet by the fixed entry that asks for 3 here and 0 on the level above.
        bool ok;
        if (k.relative)
            ok = k.delta > 0   ? sx.low == sn.high + k.delta
                 : k.delta < 0 ? sx.high == sn.low + k.delta
                               : sx.low == sn.low && sx.high == sn.high;
        else
            ok = end(sx, k.segment) == k.segment && (k.ownSegment < 0 || end(sn, k.ownSegment) == k.ownSegment);
        return ok && x->inSectorGraphNode ? x : nullptr;
    };
    const auto nodes = myNodes;
    for (const auto& n : nodes) {
        if (!n) continue;
        const std::int32_t R = n->gridr, C = n->gridc, L = n->gridl;
        // A cell without its graph node means the node step was skipped or is out of date. The run
        // stops there, with the links made so far left in place.
        if (!n->inSectorGraphNode) {
            BrenicIsometric::brenicError("SE06", "Null inSectorGraphNode " + cellText(R, C, L));
            return;
        }
        const auto& g = n->inSectorGraphNode;
        if (n->nodeType == YGraphNode::FLOOR) {
            auto sameSector = [&](std::int32_t r, std::int32_t c) -> NodePtr {
                if (!inMap(r, c)) return nullptr;
                auto x = map->nodeAtGrid(r, c, L);
                return x && x->sector.lock() == n->sector.lock() ? x : nullptr;
            };
            static constexpr std::array<std::array<std::int32_t, 2>, 4> sides{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
            for (const auto& s : sides) {
                auto x = sameSector(R + s[0], C + s[1]);
                if (!x) continue;
                // This check comes before the type test, so a neighbour of the same sector that is
                // not a floor must have a graph node too.
                if (!x->inSectorGraphNode) {
                    BrenicIsometric::brenicError("SE07", "Null inSectorGraphNode " + cellText(R + s[0], C + s[1], L));
                    return;
                }
                if (x->nodeType == YGraphNode::FLOOR) g->link(x->inSectorGraphNode, SIDE, 1);
            }
            static constexpr std::array<std::array<std::int32_t, 2>, 4> corners{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
            // Looks at the type alone, so a floor of another sector counts as well.
            auto isFloor = [&](std::int32_t r, std::int32_t c) {
                auto x = map->nodeAtGrid(r, c, L);
                return x && x->nodeType == YGraphNode::FLOOR;
            };
            for (const auto& s : corners) {
                auto x = sameSector(R + s[0], C + s[1]);
                if (!x) continue;
                if (!x->inSectorGraphNode) {
                    BrenicIsometric::brenicError("SE08", "Null inSectorGraphNode " + cellText(R + s[0], C + s[1], L));
                    return;
                }
                // A diagonal needs both cells beside it to be floor, so that a walker does not cut
                // across a wall's corner: from (2, 3) to (3, 4), both (2, 4) and (3, 3). Neither
                // needs a range test, as their rows and columns are those of two cells already
                // known to be in the map.
                if (isFloor(R, C + s[1]) && isFloor(R + s[0], C) && x->nodeType == YGraphNode::FLOOR)
                    g->link(x->inSectorGraphNode, CORNER, 1);
            }
            // Both links are made here because the stairs branch looks for stairs alone and would
            // never make the one back to the floor.
            auto bothWays = [&](const std::array<StairsCandidate, 4>& table) {
                for (const auto& k : table)
                    if (auto x = hit(n, k)) {
                        g->link(x->inSectorGraphNode, 1.0, 1);
                        x->inSectorGraphNode->link(g, 1.0, 1);
                    }
            };
            // These stairs start on this level but lead to the next, so they are tried only if
            // there is one. The sum is taken in 64 bits so that it can't overflow.
            if (std::int64_t(L) + 1 < map->depth) bothWays(FLOOR_UP);
            // Level 0 has nothing below it to come up from.
            if (L >= 1) bothWays(FLOOR_DOWN);
        } else if (n->nodeType == YGraphNode::STAIRS) {
            const std::int32_t d = directionOf(n);
            // A stair with no tile or another code gets no links of its own from here.
            if (d != 2 && d != 4 && d != 6 && d != 8) continue;
            // One way is enough, since the tables mirror each other: a step with delta 1 from this
            // stair is a step with delta -1 from the other, made on its turn.
            for (const auto& k : stairsTable(d))
                if (auto x = hit(n, k)) g->link(x->inSectorGraphNode, 1.0, 1);
        }
    }
}

}  // namespace game::map
