// Sector walls: marking hidden, blocked and shadow-blocking faces, joining
// the coplanar faces of neighbouring cells into wall groups, cutting the
// groups into rectangular walls, and the stored wall records (writing them
// and rebuilding the walls from them).

#include <array>
#include <cmath>

#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/SectorRenderer.h"
#include "game/render/SpritePlane.h"
#include "game/world/Subsector.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallIndexData.h"
#include "game/world/WallPlane.h"
#include "runtime/Trace.h"

namespace game::map {

using ai::YGraphNode;
using facade::BrenicIsometric;
using world::WallPlane;

namespace {

using NodePtr = ai::YGraphNodePtr;
using PlanePtr = std::shared_ptr<WallPlane>;

// Turns the faces of a sector's cells into walls, and writes or reloads the result as records. In
// the full build wpOptimize flags hidden faces first, connectAllWallPlanes then joins the
// remaining faces of neighbouring cells into wallGroups by a table of rules, and makeWalls cuts
// each group into walls. buildWIDs stores each wall as cell positions and face indices, from which
// makeWallsFromWIDs rebuilds it without the joining steps. A face index is a place in its cell's
// wallPlanes list; the rules, flags and records share this numbering, so that list must keep its
// order.
PlanePtr faceOf(const NodePtr& node, std::int32_t index) {
    if (!node || index < 0 || std::size_t(index) >= node->wallPlanes.size()) return nullptr;
    return node->wallPlanes[std::size_t(index)];
}

bool isType(const NodePtr& node, std::int32_t type) { return node && node->nodeType == type; }

// The face itself must not be null. A face without a tile plane, or whose plane has no index,
// counts as light model 0.
std::int32_t lightModelOf(const PlanePtr& face) {
    return face->tilePlane && face->tilePlane->index ? face->tilePlane->index->lightModel : 0;
}

double capHeightOf(const NodePtr& node) { return node && node->tile ? node->tile->capHeight : 0.0; }

std::int32_t structureOf(const NodePtr& node) { return node && node->tile ? node->tile->structureType : 0; }

// The neighbour directions of the join table, in its column order.
enum Side { N, S, W, E, D, U, SIDES };

// The index picks the same face on both cells. The direction tells where the neighbour's face lies
// and reads like a numeric keypad: 8 north, 2 south, 4 west, 6 east.
struct Pair {
    std::int32_t index, dir;
};

// One row of the join table: the condition on the neighbour and, per side,
// the (face index, direction) pairs (at most four; count gives how many).
struct JoinRow {
    // The type of the cell being joined, not of its neighbour. Several rows may have the same
    // type, and each of them is tried.
    std::int32_t type;
    std::int32_t condition;
    struct Cell {
        // Pairs past the count are zero-filled and must not be read: index 0 would be a real face,
        // and direction 0 is one that connectWallPlanes does not know.
        std::int32_t count;
        std::array<Pair, 4> pairs;
    };
    std::array<Cell, SIDES> sides;
};

// Tests on the neighbour cell, carried out by the switch in connectAllWallPlanes. A value without
// a case there never matches, so a new condition needs both.
enum Condition {
    PILLAR_MATCH_SAME_SB,
    PILLAR_MATCH,
    IS_PILLAR,
    IS_FLOOR,
    IS_STAIRS,
    WINDOW_XZ_SAME_TILE,
    WINDOW_YZ_SAME_TILE,
    STATUE_OR_FLOOR,
    DOOR_XZ_SAME_TILE,
    DOOR_YZ_SAME_TILE,
    FRACTION_MATCH,
    FLOOR_SAME_STRUCTURE,
    WATER_SAME_STRUCTURE,
    IS_WATER,
};

using C = JoinRow::Cell;
// A zero count lets the join loop pass over this side before it looks up a neighbour.
constexpr C none{0, {}};
constexpr C one(std::int32_t i, std::int32_t d) { return {1, {{{i, d}}}}; }
constexpr C two(std::int32_t i0, std::int32_t d0, std::int32_t i1, std::int32_t d1) {
    return {2, {{{i0, d0}, {i1, d1}}}};
}
constexpr C three(std::int32_t i0, std::int32_t d0, std::int32_t i1, std::int32_t d1, std::int32_t i2, std::int32_t d2) {
    return {3, {{{i0, d0}, {i1, d1}, {i2, d2}}}};
}
constexpr C four(std::int32_t i0, std::int32_t d0, std::int32_t i1, std::int32_t d1, std::int32_t i2, std::int32_t d2,
                 std::int32_t i3, std::int32_t d3) {
    return {4, {{{i0, d0}, {i1, d1}, {i2, d2}, {i3, d3}}}};
}

// The sideways and the top/bottom faces of a floor-like cell.
constexpr std::array<C, SIDES> flat{two(0, 8, 1, 8), two(0, 2, 1, 2), two(0, 4, 1, 4), two(0, 6, 1, 6), none, none};
// Face 5 joins only across the four level sides, never up or down.
constexpr std::array<C, SIDES> bottoms{one(5, 8), one(5, 2), one(5, 4), one(5, 6), none, none};
// Faces 0, 2 and 4 join along the columns, faces 1 and 3 up and down. Faces 0 and 2 take opposite
// directions for the same step: going to the west cell is direction 4 on face 2 but 6 on face 0.
constexpr std::array<C, SIDES> xzPanes{none,  none, three(2, 4, 0, 6, 4, 6), three(2, 6, 0, 4, 4, 4),
                                       two(3, 2, 1, 2), two(3, 8, 1, 8)};
// The same scheme turned a quarter: faces 1, 3 and 4 join along the rows, faces 0 and 2 up and
// down.
constexpr std::array<C, SIDES> yzPanes{three(3, 4, 1, 6, 4, 8), three(3, 6, 1, 4, 4, 2), none, none,
                                       two(2, 2, 0, 2), two(2, 8, 0, 8)};
// The level joins of a full pillar's sides, without the up and down joins that the first pillar
// row has.
constexpr std::array<C, SIDES> pillarSides{two(3, 4, 1, 6), two(3, 6, 1, 4), two(2, 4, 0, 6), two(2, 6, 0, 4),
                                           none, none};

// A pillar uses three rows: its sides need equal shadow codes, its top (face 4) needs equal shape
// and cap height only, and its bottom (face 5) joins that of any neighbouring pillar. The array
// size must equal the number of rows, since missing ones would be filled in as zeros.
constexpr std::array<JoinRow, 15> JOIN_TABLE{{
    {YGraphNode::PILLAR,
     PILLAR_MATCH_SAME_SB,
     {two(3, 4, 1, 6), two(3, 6, 1, 4), two(2, 4, 0, 6), two(2, 6, 0, 4), four(2, 2, 0, 2, 3, 2, 1, 2),
      four(2, 8, 0, 8, 3, 8, 1, 8)}},
    {YGraphNode::PILLAR, PILLAR_MATCH, {one(4, 8), one(4, 2), one(4, 4), one(4, 6), none, none}},
    {YGraphNode::PILLAR, IS_PILLAR, bottoms},
    {YGraphNode::FLOOR, IS_FLOOR, flat},
    {YGraphNode::STAIRS, IS_STAIRS, flat},
    {YGraphNode::WINDOW_XZ, WINDOW_XZ_SAME_TILE, xzPanes},
    {YGraphNode::WINDOW_YZ, WINDOW_YZ_SAME_TILE, yzPanes},
    {YGraphNode::STATUE, STATUE_OR_FLOOR, flat},
    {YGraphNode::DOOR_XZ, DOOR_XZ_SAME_TILE, xzPanes},
    {YGraphNode::DOOR_YZ, DOOR_YZ_SAME_TILE, yzPanes},
    {YGraphNode::FRACTION_PILLAR, FRACTION_MATCH, pillarSides},
    {YGraphNode::FRACTION_PILLAR, FLOOR_SAME_STRUCTURE, flat},
    {YGraphNode::FRACTION_PILLAR, IS_PILLAR, bottoms},
    {YGraphNode::WATER, WATER_SAME_STRUCTURE, flat},
    {YGraphNode::WATER, IS_WATER, bottoms},
}};

// The face indices of each type that get a group of their own when they
// joined nothing: [first, last] or none (last < first).
std::pair<std::int32_t, std::int32_t> ownGroupRange(std::int32_t type) {
    // A type not listed gets the empty range, so the loop over its faces in connectAllWallPlanes
    // runs no turns.
    switch (type) {
        case YGraphNode::PILLAR:
        case YGraphNode::STATUE: return {0, 5};
        case YGraphNode::FLOOR:
        case YGraphNode::STAIRS:
        case YGraphNode::WATER: return {0, 1};
        case YGraphNode::WINDOW_XZ:
        case YGraphNode::WINDOW_YZ:
        case YGraphNode::DOOR_XZ:
        case YGraphNode::DOOR_YZ: return {0, 4};
        default: return {0, -1};
    }
}

// Reads the flags of the first cell only. The pillar conditions have by then checked that both
// cells have the same flags, so one side is enough for them; a first cell with neither flag passes
// whatever the heights are.
bool capHeightsClose(const NodePtr& a, const NodePtr& b) {
    if (!(a->partial || a->halfpillar)) return true;
    // Cap heights of 0.5 and 0.5004 count as equal, 0.5 and 0.502 do not. A cell without a tile
    // has height 0.
    return std::fabs(capHeightOf(a) - capHeightOf(b)) < 0.001;
}

}  // namespace

// Flags are only ever set here, not cleared, so marks from an earlier run stay. It has to run
// before the joins, because connectWallPlanes turns away blocked faces and compares the other
// flags.
void Sector::wpOptimize() {
    auto map = owner.lock();
    for (const auto& node : myNodes) {
        if (!node) continue;
        if (node->nodeType == YGraphNode::PILLAR) {
            // Sets one flag on one of the node's faces through a pointer to member. An index the
            // cell has no face for is skipped.
            auto mark = [&](std::int32_t index, bool WallPlane::*flag) {
                if (auto f = faceOf(node, index)) (*f).*flag = true;
            };
            // Faces 2 and 1 look towards higher rows and higher columns, so at the sector's last
            // row or column they sit on its outer edge.
            if (node->gridr == max_row) mark(2, &WallPlane::blocked_by_invisible);
            if (node->gridc == max_column) mark(1, &WallPlane::blocked_by_invisible);
            for (std::int32_t i = 0; i <= 5; ++i) {
                if (node->invisible) mark(i, &WallPlane::blocked_by_invisible);
                if (node->shadow_blocker) mark(i, &WallPlane::shadow_blocker);
            }
            // Without a map the neighbours cannot be looked up, so a pillar keeps just the marks
            // made from its own state.
            if (!map) continue;
            struct Side {
                std::int32_t dr, dc, theirs, mine;
            };
            // Each entry holds the step to a neighbour, the neighbour's face that looks back, and
            // the node's own face towards it. For example, the cell one row further on meets the
            // node's face 2 with its face 0.
            static constexpr std::array<Side, 4> sides{{{-1, 0, 2, 0}, {1, 0, 0, 2}, {0, -1, 1, 3}, {0, 1, 3, 1}}};
            for (const auto& s : sides) {
                auto x = map->nodeAtGrid(node->gridr + s.dr, node->gridc + s.dc, node->gridl);
                if (!x || x->sectorNum != node->sectorNum || x->nodeType != YGraphNode::PILLAR) continue;
                auto theirs = faceOf(x, s.theirs);
                auto mine = faceOf(node, s.mine);
                // Beside a partial pillar only the neighbour's face is hidden, and the node's own
                // face stays open. When both are partial, each one's face is marked on the other's
                // turn.
                if (x->partial) {
                    if (theirs) theirs->blocked = true;
                } else if (node->partial) {
                    if (mine) mine->blocked = true;
                } else {
                    if (theirs) theirs->blocked = true;
                    if (mine) (x->invisible ? mine->blocked_by_invisible : mine->blocked) = true;
                }
            }
            auto up = map->nodeAtGrid(node->gridr, node->gridc, node->gridl + 1);
            // A cell of any type above hides the top, unless its tile is invisible; a cell without
            // a tile counts as visible. The bottom below is stricter and is hidden only by a
            // pillar.
            if (up && up->sectorNum == node->sectorNum && (!up->tile || !up->tile->invisible))
                mark(4, &WallPlane::blocked);
            auto down = map->nodeAtGrid(node->gridr, node->gridc, node->gridl - 1);
            if (down && down->sectorNum == node->sectorNum && down->nodeType == YGraphNode::PILLAR)
                mark(5, &WallPlane::blocked);
        } else if ((node->nodeType == YGraphNode::FLOOR || node->nodeType == YGraphNode::STATUE) &&
                   node->gridl == max_level) {
            if (auto f = faceOf(node, 1)) f->blocked = true;
        }
    }
    // This needs a second pass: a pillar also marks faces of its neighbours, so no face's flags
    // are complete until the first loop has ended.
    for (const auto& node : myNodes) {
        if (!node) continue;
        for (const auto& face : node->wallPlanes)
            if (face) face->finalizeCPConversion();
    }
}

namespace {

// A new wall group of the sector holding the faces, in order.
std::shared_ptr<world::Wall> newGroup(const std::shared_ptr<Sector>& sector, std::int32_t nodeType,
                                      std::initializer_list<PlanePtr> faces) {
    // Starts a group from faces that must not be null and do not yet belong to a group. The
    // sector's list keeps the group alive, as the faces hold only weak links to it.
    auto group = world::Wall::create(sector);
    group->nodeType = nodeType;
    // The id is the group's place in the list, so it has to be read before the push.
    group->id = std::int32_t(sector->wallGroups.size());
    sector->wallGroups.push_back(group);
    group->graph = ai::YGraph::create();
    for (const auto& f : faces) {
        f->wallgroup = group;
        group->wallPlanes->push_back(f);
    }
    return group;
}

}  // namespace

// Joins the faces with the same index on two cells: puts them in one group and links them as
// neighbours. A missing or blocked face, or a difference in flags, tile plane or light model,
// leaves both as they were.
void Sector::connectWallPlanes(const NodePtr& a, const NodePtr& b, std::int32_t index, std::int32_t dir) {
    auto p = faceOf(a, index), q = faceOf(b, index);
    if (!p || !q || p->blocked || q->blocked) return;
    // Each new face is compared with one already in the group, so these flags, and the light model
    // tested below, stay the same throughout a group.
    if (p->blocked_by_invisible != q->blocked_by_invisible || p->no_cast != q->no_cast) return;
    if (bool(p->tilePlane) != bool(q->tilePlane)) return;
    if (p->tilePlane && lightModelOf(p) != lightModelOf(q)) return;

    auto pg = p->wallgroup.lock(), qg = q->wallgroup.lock();
    // Groups are never merged. This also makes a repeat harmless: the join table often reaches the
    // same pair again from the other cell, and by then both faces have a group.
    if (pg && qg) return;
    if (pg) {
        q->wallgroup = pg;
        if (pg->wallPlanes) pg->wallPlanes->push_back(q);
    } else if (qg) {
        p->wallgroup = qg;
        if (qg->wallPlanes) qg->wallPlanes->push_back(p);
    } else {
        newGroup(std::static_pointer_cast<Sector>(shared_from_this()), a->nodeType, {p, q});
    }
    // The links are set in pairs, so if q is north of p then p is south of q.
    switch (dir) {
        case 2: p->wpSouth = q, q->wpNorth = p; break;
        case 4: p->wpWest = q, q->wpEast = p; break;
        case 6: p->wpEast = q, q->wpWest = p; break;
        case 8: p->wpNorth = q, q->wpSouth = p; break;
        default: BrenicIsometric::brenicError("SE02", "Unimplemented dir=" + std::to_string(dir)); break;
    }
}

void Sector::connectAllWallPlanes() {
    auto map = owner.lock();
    if (!map) return;
    // The node's own type has already been matched against the row, so the tests look at the
    // neighbour and at what the two must share.
    auto matches = [this](std::int32_t condition, const NodePtr& node, const NodePtr& x) {
        switch (condition) {
            case PILLAR_MATCH_SAME_SB:
                // Comparing the shadow codes splits a run of pillar sides where the cells beyond
                // it change between blocking shadows and not.
                return isType(x, YGraphNode::PILLAR) && x->partial == node->partial &&
                       x->halfpillar == node->halfpillar && sb_code(node) == sb_code(x) && capHeightsClose(node, x);
            case PILLAR_MATCH:
                return isType(x, YGraphNode::PILLAR) && x->partial == node->partial &&
                       x->halfpillar == node->halfpillar && capHeightsClose(node, x);
            case IS_PILLAR: return isType(x, YGraphNode::PILLAR);
            case IS_FLOOR: return isType(x, YGraphNode::FLOOR);
            case IS_STAIRS: return isType(x, YGraphNode::STAIRS);
            // The tiles are compared as the same object, so equal but separate tiles do not join.
            case WINDOW_XZ_SAME_TILE: return isType(x, YGraphNode::WINDOW_XZ) && x->tile == node->tile;
            case WINDOW_YZ_SAME_TILE: return isType(x, YGraphNode::WINDOW_YZ) && x->tile == node->tile;
            case STATUE_OR_FLOOR: return isType(x, YGraphNode::STATUE) || isType(x, YGraphNode::FLOOR);
            case DOOR_XZ_SAME_TILE: return isType(x, YGraphNode::DOOR_XZ) && x->tile == node->tile;
            case DOOR_YZ_SAME_TILE: return isType(x, YGraphNode::DOOR_YZ) && x->tile == node->tile;
            case FRACTION_MATCH:
                // A cell without a tile has structure 0, so two such cells match each other.
                return isType(x, YGraphNode::FRACTION_PILLAR) && structureOf(x) == structureOf(node) &&
                       capHeightsClose(node, x);
            case FLOOR_SAME_STRUCTURE: return isType(x, YGraphNode::FLOOR) && structureOf(x) == structureOf(node);
            case WATER_SAME_STRUCTURE: return isType(x, YGraphNode::WATER) && structureOf(x) == structureOf(node);
            case IS_WATER: return isType(x, YGraphNode::WATER);
            default: return false;
        }
    };
    // Row, column and level steps in the order of the Side enum. The side number indexes both this
    // list and the table's columns, so the three must be changed together.
    static constexpr std::array<std::array<std::int32_t, 3>, SIDES> offsets{
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}};
    // Over a copy: the joins never change the list, but a node's faces may
    // reach back into this sector by name.
    const auto nodes = myNodes;
    for (const auto& node : nodes) {
        if (!node) continue;
        for (const auto& row : JOIN_TABLE) {
            if (row.type != node->nodeType) continue;
            for (std::int32_t side = 0; side < SIDES; ++side) {
                const auto& cell = row.sides[std::size_t(side)];
                if (cell.count == 0) continue;
                const auto& o = offsets[std::size_t(side)];
                auto x = map->nodeAtGrid(node->gridr + o[0], node->gridc + o[1], node->gridl + o[2]);
                if (!x || x->sectorNum != node->sectorNum || !matches(row.condition, node, x)) continue;
                for (std::int32_t k = 0; k < cell.count; ++k)
                    connectWallPlanes(node, x, cell.pairs[std::size_t(k)].index, cell.pairs[std::size_t(k)].dir);
            }
        }
    }
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    // Single faces get their groups only after all joins are done. If they got them in the loop
    // above, two such neighbours would both have a group and connectWallPlanes would refuse to
    // join them.
    for (const auto& node : nodes) {
        if (!node) continue;
        const auto [first, last] = ownGroupRange(node->nodeType);
        for (std::int32_t i = first; i <= last; ++i) {
            auto f = faceOf(node, i);
            if (f && !f->wallgroup.lock() && !f->blocked) newGroup(self, node->nodeType, {f});
        }
    }
}

// Lays the faces of each group out as a grid graph by their r and c, lets the partition colour
// that grid, and makes one wall per colour.
void Sector::makeWalls() {
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    const auto groups = wallGroups;
    for (const auto& g : groups) {
        if (!g || !g->wallPlanes) continue;
        if (!g->graph) g->graph = ai::YGraph::create();
        // The bounds start inside out, so the first face sets all four. This works for face
        // coordinates between -32768 and 32768.
        std::int32_t minR = 32768, minC = 32768, maxR = -32768, maxC = -32768;
        for (const auto& p : *g->wallPlanes) {
            if (!p) continue;
            auto temp = YGraphNode::create(p->r, p->c, nullptr);
            temp->wp = p;
            // The face keeps a weak link to its grid node, through which its colour is read back
            // further down.
            p->wpNode = temp;
            // Two faces of a group may not share a grid place. If they do, the build stops here,
            // and the groups that follow get no walls.
            if (g->graph->nodeAt(p->r, p->c)) {
                auto o = p->owner.lock();
                BrenicIsometric::brenicError(
                    "SE03", "Mismanaged WallPlane Duplicate WP(r,c) = (" + std::to_string(p->r) + "," +
                                std::to_string(p->c) + ")  YG(r,c,l) = (" + std::to_string(o ? o->gridr : 0) + "," +
                                std::to_string(o ? o->gridc : 0) + "," + std::to_string(o ? o->gridl : 0) + ")");
                return;
            }
            minR = std::min(minR, p->r);
            minC = std::min(minC, p->c);
            maxR = std::max(maxR, p->r);
            maxC = std::max(maxC, p->c);
            g->graph->add(temp);
        }
        // Returns the number of parts. Parts are matched by colour, from 0 to n - 1, so a result
        // of 3 makes three walls out of this group.
        const std::int32_t n = ai::YGraphTools::growingSquarePartition(g->graph, minR, minC, maxR, maxC);
        for (std::int32_t i = 0; i < n; ++i) {
            auto w = world::Wall::create(self);
            w->id = std::int32_t(walls.size());
            w->nodeType = g->nodeType;
            walls.push_back(w);
            for (const auto& p : *g->wallPlanes) {
                if (!p) continue;
                auto o = p->owner.lock();
                if (p->spriteAnchor && o)
                    for (const auto& sp : o->spritePlanes) w->pushSpritePlane(sp);
                auto temp = p->wpNode.lock();
                if (temp && temp->color == i) w->wallPlanes->push_back(p);
            }
            // Reading the first face of an empty list would be undefined, so a colour that no face
            // has ends the build before the normal is taken.
            if (w->wallPlanes->empty()) {
                BrenicIsometric::brenicError("SE04", "Wall with no wall planes (" + std::to_string(w->id) + " from " +
                                                         std::to_string(g->id) + ")");
                return;
            }
            // The faces of a group lie in one plane, so the first one's normal serves for the
            // whole wall. It is set before setVertices is called.
            const auto& first = w->wallPlanes->front();
            w->nx = first->nx;
            w->ny = first->ny;
            w->nz = first->nz;
            w->setVertices();
        }
    }
}

void Sector::makeWallsFromWIDs() {
    // No record list at all is an error; an empty one is valid and simply builds no walls.
    if (!wids) {
        BrenicIsometric::brenicError("SE10", "null wids " + where());
        return;
    }
    auto map = owner.lock();
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    const auto records = *wids;
    for (const auto& d : records) {
        if (!d) continue;
        auto w = world::Wall::create(self);
        walls.push_back(w);
        // Wall and record point to each other, the same links that buildWIDs makes when it writes.
        w->index = d;
        d->wall = w;
        w->id = d->id;
        w->nodeType = d->nodeType;
        const auto& a = d->wparray;
        // A list whose length is not a multiple of four is read as if zeros followed, never past
        // its end.
        auto at = [&](std::size_t i) { return i < a.size() ? a[i] : 0; };
        // The cells whose statues stand on this wall, as the full build gives
        // them their wall: placed once the wall has its normal.
        std::vector<NodePtr> statues;
        // Four numbers name one face: {3, 4, 0, 2} is face 2 of the cell at row 3, column 4, level
        // 0.
        for (std::size_t i = 0; i < a.size(); i += 4) {
            const std::int32_t r = at(i), c = at(i + 1), l = at(i + 2), face = at(i + 3);
            auto node = map ? map->nodeAtGrid(r, c, l) : nullptr;
            // A record that names a cell the map does not have stops the rebuild. Walls made
            // before it stay in the list.
            if (!node) {
                BrenicIsometric::brenicError("SE11", "null ygnode (" + std::to_string(r) + "," + std::to_string(c) +
                                                         "," + std::to_string(l) + ") referenced by wids at " +
                                                         where());
                return;
            }
            // A stored face index past the cell's faces names no face: it is
            // skipped rather than leaving an empty place in the wall.
            if (auto p = faceOf(node, face)) {
                w->wallPlanes->push_back(p);
                if (p->spriteAnchor) statues.push_back(node);
            }
        }
        // The normal comes from the record, not from the faces, so it is there even when every
        // stored face was skipped.
        w->nx = d->nx;
        w->ny = d->ny;
        w->nz = d->nz;
        w->setVertices();
        for (const auto& node : statues)
            for (const auto& sp : node->spritePlanes) w->pushSpritePlane(sp);
    }
}

// Writes a record for each wall that has none of its faces drawn from a statue's own wall, and
// ties the two together. The walls must be complete, and the renderer must be in place if visible
// positions are wanted.
void Sector::buildWIDs() {
    auto self = std::static_pointer_cast<Sector>(shared_from_this());
    // The list is replaced, not added to, so a second run leaves no old records. It also exists
    // when there are no walls, which makeWallsFromWIDs accepts.
    wids = std::vector<std::shared_ptr<world::WallIndexData>>{};
    RUNTIME_TRACE("WID Writer");
    RUNTIME_TRACE("   Number of the walls is " + std::to_string(walls.size()));
    // Without a renderer this list is empty, and each finished record keeps -1 as its visible
    // position.
    const std::vector<WallPtr> visible = renderer ? renderer->visible() : std::vector<WallPtr>{};
    for (const auto& w : walls) {
        // A statue's own wall is made again by the statue step on either
        // path, from its sprite plane: a record of it has no faces to build
        // a wall from, and the map it was written into would not load.
        if (!w || w->isSPWall) continue;
        auto d = world::WallIndexData::create(self);
        wids->push_back(d);
        w->index = d;
        d->wall = w;
        d->id = w->id;
        d->nodeType = w->nodeType;
        d->wparray.clear();
        RUNTIME_TRACE("   Building the wall " + std::to_string(w->id));
        if (!w->wallPlanes) continue;
        RUNTIME_TRACE("   ... Number of the wallPlanes is " + std::to_string(w->wallPlanes->size()));
        for (const auto& p : *w->wallPlanes) {
            auto o = p ? p->owner.lock() : nullptr;
            // Stays at -1 unless the owner cell lists this very face, compared by identity and not
            // by content.
            std::int32_t position = -1;
            if (o) {
                d->wparray.push_back(o->gridr);
                d->wparray.push_back(o->gridc);
                d->wparray.push_back(o->gridl);
                for (std::size_t i = 0; i < o->wallPlanes.size(); ++i)
                    if (o->wallPlanes[i] == p) {
                        position = std::int32_t(i);
                        break;
                    }
            }
            // A face without an owner, or one its owner does not list, cannot be named by cell and
            // index, so writing stops at this wall.
            if (position < 0) {
                BrenicIsometric::brenicError("SE13", "writeWIDs ipos error " + std::to_string(o ? o->gridr : 0) + "," +
                                                         std::to_string(o ? o->gridc : 0) + "," +
                                                         std::to_string(o ? o->gridl : 0));
                return;
            }
            // This is the fourth number of the face's entry, after row, column and level;
            // makeWallsFromWIDs reads in steps of four and relies on that order.
            d->wparray.push_back(position);
        }
        d->nx = w->nx;
        d->ny = w->ny;
        d->nz = w->nz;
        // The wall's place in the renderer's visible list, or -1 for a wall that is not in it.
        d->visibleWallPosition = -1;
        for (std::size_t i = 0; i < visible.size(); ++i)
            if (visible[i] == w) {
                d->visibleWallPosition = std::int32_t(i);
                break;
            }
        d->drawStackPosition = w->drawStackPosition;
        d->layerIndex = w->layerIndex;
        // A wall without a live subsector leaves both subsector fields as the new record had them.
        if (auto ss = w->subsector.lock()) {
            d->hasSubs = true;
            d->subsLayerIndex = ss->layerIndex;
        }
    }
}

}  // namespace game::map
