/*
 * Keeps a map's cells in a graph keyed by row and column, links them with directed edges, and
 * gives scripts access to such graphs by name. A graph stores a node either in a flat array, when
 * its key falls inside a reserved grid, or in a hash map otherwise, and lookups must consult the
 * two in that same order. Edges live by value inside the nodes and hold their targets, so a graph
 * has to clear them when it is destroyed. By-name callers go through a shared static registry:
 * each operation looks the graph up first, reports an absent name, and then works on the graph it
 * found. Conversions to and from runtime lists copy the edges.
 */
#include "game/ai/YGraph.h"

#include <algorithm>
#include <utility>

#include "game/ai/ActiveAction.h"
#include "game/actors/YLight.h"
#include "game/ai/Doorway.h"
#include "game/ai/SquarePartition.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/CollisionPlane.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "game/render/SpritePlane.h"
#include "game/world/Subsector.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "game/world/WallPlane.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::ai {

using facade::BrenicIsometric;
using runtime::Dynamic;

// Edges

YGraphConnection::YGraphConnection(std::shared_ptr<YGraphNode> to, double cost, std::int32_t type)
    : to(std::move(to)), cost(cost), type(type) {}

// Cells

YGraphNode::YGraphNode(std::int32_t r, std::int32_t c, const std::shared_ptr<map::MapNode>& map)
    : r(r),
      c(c),
      map(map),
      connections(GridLinks::allocator_type(map ? &map->cellArena() : nullptr)),
      dconnections(GridLinks::allocator_type(map ? &map->cellArena() : nullptr)),
      wallPlanes(decltype(wallPlanes)::allocator_type(map ? &map->cellArena() : nullptr)) {}

// The map may be null, as it is for nodes added by graph name; the constructor then gives the
// node's lists a null arena.
YGraphNodePtr YGraphNode::create(std::int32_t r, std::int32_t c, const std::shared_ptr<map::MapNode>& map) {
    return std::make_shared<YGraphNode>(r, c, map);
}

// The second argument has no effect on the answer, which depends on the type alone.
bool YGraphNode::isSeeThrough(std::int32_t t, const Dynamic&) { return t == FLOOR || t == AIR || t == STAIRS; }
bool YGraphNode::isSolidFloorType(std::int32_t t) { return t == FLOOR; }
bool YGraphNode::isFloorType(std::int32_t t) { return t == FLOOR || t == STAIRS; }
bool YGraphNode::isWindowType(std::int32_t t) { return t == WINDOW_XZ || t == WINDOW_YZ; }
// Differs from the walkable doorway test only by AIR: an air cell counts as a neighbour but cannot
// be walked through. Windows, pillars, statues and water fail both.
bool YGraphNode::isNeighboringType(std::int32_t t) {
    return t == FLOOR || t == AIR || t == STAIRS || t == DOOR_XZ || t == DOOR_YZ;
}
bool YGraphNode::isWalkableDoorwayType(std::int32_t t) {
    return t == FLOOR || t == STAIRS || t == DOOR_XZ || t == DOOR_YZ;
}
bool YGraphNode::isOccupiableType(std::int32_t t) { return t == FLOOR || t == AIR || t == STAIRS; }

// Builds a fresh list on each call, so two reads of the same edges give distinct objects. An edge
// with a null target is copied too, whereas toArray skips it.
runtime::ListPtr YGraphNode::listOf(const GridLinks& links) {
    auto list = std::make_shared<runtime::List>();
    list->reserve(links.size());
    for (const GridLink& k : links) list->push_back(Dynamic(std::make_shared<YGraphConnection>(k.to, k.cost, k.type)));
    return list;
}

GridLinks YGraphNode::linksOf(const runtime::ListPtr& list) {
    GridLinks links;
    // A null list gives no edges, so writing null to a node's connections clears them.
    if (!list) return links;
    links.reserve(list->size());
    for (const Dynamic& v : *list)
        if (auto k = v.objectAs<YGraphConnection>()) links.push_back(GridLink{k->to, k->cost, k->type});
    return links;
}

void YGraphNode::metaConnectToList(const runtime::ListPtr& list, const YGraphNodePtr& node, double cost,
                                   std::int32_t tag) {
    // A null list is ignored, so the edge is simply dropped. The node itself is not checked: a
    // null one is stored as an edge without a target.
    if (!list) return;
    list->push_back(Dynamic(std::make_shared<YGraphConnection>(node, cost, tag)));
}

void YGraphNode::makeAir() { nodeType = AIR; }

void YGraphNode::update() {
    // The copy also shares ownership, so an action that removes itself stays alive until its
    // do_action returns. An action removed by an earlier one still runs in this step, and one
    // added during the step first runs in the next.
    const std::vector<std::shared_ptr<ActiveAction>> actions = activeActions;
    for (const auto& a : actions)
        if (a) a->do_action();
}

// The grid graph

YGraph::~YGraph() {
    // Two neighbours linked both ways hold each other, so releasing the cells alone would never
    // bring their counts to zero. A node that someone else still holds survives the graph, but
    // with both edge lists empty.
    forEachNode([](const YGraphNodePtr& n) {
        if (n) {
            n->connections.clear();
            n->dconnections.clear();
        }
    });
}

// Keeps the rule that first_ is null only when nothing is stored, which empty(), size() and
// forEach() rely on.
void YGraph::Cell::remove(const YGraphNodePtr& node) {
    if (!first_) return;
    if (first_ == node) {
        if (rest_.empty()) {
            first_.reset();
        } else {
            // The next oldest node moves up, then its emptied slot is erased. With A, B, C stored,
            // removing A leaves B as first_ and C in rest_, so lookups now find B.
            first_ = std::move(rest_.front());
            rest_.erase(rest_.begin());
        }
        return;
    }
    // Compares pointers, not keys: another node with the same row and column is left alone, and a
    // node not stored here changes nothing.
    auto at = std::find(rest_.begin(), rest_.end(), node);
    if (at != rest_.end()) rest_.erase(at);
}

YGraphPtr YGraph::create() { return std::make_shared<YGraph>(); }

void YGraph::reserveGrid(std::int32_t rows, std::int32_t columns) {
    // The product is taken in 64 bits because 65536 x 65536 would overflow 32. A 1024 x 1024 grid
    // is exactly at the limit and accepted; 1024 x 1025 is refused. The graph must be empty
    // because nodes already hashed under keys inside the new grid would no longer be found, since
    // the grid answers first for those keys.
    if (rows <= 0 || columns <= 0 || std::int64_t(rows) * columns > MAX_GRID_KEYS || size() != 0) return;
    grid_.clear();
    // Cells are laid out row by row, so with 10 columns the key (2, 4) is index 24.
    grid_.resize(std::size_t(rows) * std::size_t(columns));
    gridRows_ = rows;
    gridColumns_ = columns;
}

const YGraph::Cell* YGraph::find(std::int32_t r, std::int32_t c) const {
    // Inside the grid this returns a place even when nothing is stored there, so callers must test
    // empty() as well as null.
    if (const Cell* g = gridCell(r, c)) return g;
    // The key packs the row into the high 32 bits and the column into the low 32, so (1, 2)
    // becomes 4294967298. The column goes through an unsigned type so that a negative one does not
    // overwrite the row bits.
    auto it = cells_.find(key(r, c));
    return it == cells_.end() ? nullptr : &it->second;
}

// The place is chosen from the node's r and c at this moment. They must not change while the node
// is stored, or remove() will look under the wrong key.
void YGraph::add(const YGraphNodePtr& node) {
    if (!node) return;
    if (Cell* g = gridCell(node->r, node->c)) g->push_back(node);
    else cells_[key(node->r, node->c)].push_back(node);
}

YGraphNodePtr YGraph::nodeAt(std::int32_t r, std::int32_t c) const {
    const Cell* cell = find(r, c);
    // Covers both kinds of absence: no hashed entry, or a grid place with no node in it.
    if (!cell || cell->empty()) return nullptr;
    return cell->front();
}

// Edges leading to the node are not touched; neighbours that link to it keep it alive.
void YGraph::remove(const YGraphNodePtr& node) {
    if (!node) return;
    if (Cell* g = gridCell(node->r, node->c)) {
        g->remove(node);
        return;
    }
    auto it = cells_.find(key(node->r, node->c));
    if (it == cells_.end()) return;
    it->second.remove(node);
    // Hashed entries exist only while they hold a node, so an emptied one is erased. Grid places
    // are never erased, because their position in the array is their key.
    if (it->second.empty()) cells_.erase(it);
}

// Adds one direction only; a two-way link takes a second call with the ends swapped. Repeated
// calls add parallel edges, as nothing checks for an existing one.
void YGraph::connect(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, double cost,
                     std::int32_t type) {
    YGraphNodePtr a = nodeAt(r1, c1);
    if (!a) {
        BrenicIsometric::brenicError("YG35", "no node at " + std::to_string(r1) + "," + std::to_string(c1) + ".");
        return;
    }
    YGraphNodePtr b = nodeAt(r2, c2);
    if (!b) {
        BrenicIsometric::brenicError("YG36", "no node at " + std::to_string(r2) + "," + std::to_string(c2) + ".");
        return;
    }
    a->connections.push_back(GridLink{std::move(b), cost, type});
}

runtime::ListPtr YGraph::toArray() const {
    // Raw pointers are enough here, since the graph holds the nodes for the whole call and sorting
    // them costs no reference counting.
    std::vector<const YGraphNode*> nodes;
    forEachNode([&](const YGraphNodePtr& n) {
        if (n) nodes.push_back(n.get());
    });
    // Under one key the nodes come in the order stored: a stable sort keeps it.
    std::stable_sort(nodes.begin(), nodes.end(), [](const YGraphNode* a, const YGraphNode* b) {
        // Row decides first and column key only breaks ties, so (1, 9) comes before (2, 0). This
        // hides the unordered hash traversal from the exported list.
        return a->r != b->r ? a->r < b->r : a->c < b->c;
    });
    auto edges = [](const GridLinks& list) {
        auto out = std::make_shared<runtime::List>();
        for (const GridLink& k : list) {
            // The target's row and column are read below, so an edge without a target has to be
            // skipped.
            if (!k.to) continue;
            out->push_back(Dynamic(std::make_shared<runtime::List>(runtime::List{
                Dynamic(k.to->r), Dynamic(k.to->c), Dynamic(k.cost), Dynamic(std::string()), Dynamic(k.type)})));
        }
        return Dynamic(out);
    };
    auto out = std::make_shared<runtime::List>();
    out->reserve(nodes.size());
    for (const YGraphNode* n : nodes)
        out->push_back(Dynamic(std::make_shared<runtime::List>(
            runtime::List{Dynamic(n->r), Dynamic(n->c), Dynamic(n->name), Dynamic(n->nodeType), Dynamic(n->sectorNum),
                          edges(n->connections), edges(n->dconnections)})));
    return out;
}

// Counts by walking every grid place, empty ones included, so its cost follows the reserved grid
// and not the number of nodes. Several nodes under one key each count.
std::int32_t YGraph::size() const {
    std::size_t n = 0;
    for (const Cell& cell : grid_) n += cell.size();
    for (const auto& [key, cell] : cells_) n += cell.size();
    // Clamped before narrowing, so a huge count gives 2147483647 and not a negative number.
    return static_cast<std::int32_t>(std::min<std::size_t>(n, 0x7fffffff));
}

// Registry and tools

YGraphPtr YGraphTools::createGraph(const std::string& name, bool force) {
    if (graphs.count(name)) {
        if (!force) {
            BrenicIsometric::brenicError("YG02", "AI Graph \"" + name + "\" already defined.");
            return nullptr;
        }
        // Only the registry's reference is dropped: a caller still holding the old graph keeps it,
        // but the name now leads to the new one.
        graphs.erase(name);
        if (graphs.count(name)) {
            BrenicIsometric::brenicError("YG01", "Old instance of AI Graph \"" + name + "\" not removed.");
            return nullptr;
        }
    }
    auto g = YGraph::create();
    g->name = name;
    graphs[name] = g;
    return g;
}

YGraphPtr YGraphTools::getGraph(const std::string& name) {
    // Uses find and not the index operator, which would insert a null graph under every unknown
    // name.
    auto it = graphs.find(name);
    return it == graphs.end() ? nullptr : it->second;
}

bool YGraphTools::graphDefined(const std::string& name) { return getGraph(name) != nullptr; }

namespace {

/// The named graph; reports its absence under the caller's code.
YGraphPtr graphFor(const char* code, const std::string& name) {
    YGraphPtr g = YGraphTools::getGraph(name);
    if (!g) BrenicIsometric::brenicError(code, "No Graph \"" + name + "\" defined.");
    return g;
}

}  // namespace

runtime::ListPtr YGraphTools::exportGraph(const std::string& name) {
    const YGraphPtr g = graphFor("YG11", name);
    return g ? g->toArray() : nullptr;
}

void YGraphTools::addNode(const std::string& name, std::int32_t r, std::int32_t c) {
    // Adding twice under one key stores two nodes; lookups keep returning the first.
    if (const YGraphPtr g = graphFor("YG04", name)) g->add(YGraphNode::create(r, c, nullptr));
}

void YGraphTools::connectNode(const std::string& name, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                              std::int32_t c2, double cost, std::int32_t type) {
    if (const YGraphPtr g = graphFor("YG08", name)) g->connect(r1, c1, r2, c2, cost, type);
}

// An absent graph is reported, while an absent node is just a quiet false.
bool YGraphTools::isNodeAt(const std::string& name, std::int32_t r, std::int32_t c) {
    const YGraphPtr g = graphFor("YG14", name);
    return g && g->nodeAt(r, c);
}

std::int32_t YGraphTools::getNodeColor(const std::string& name, std::int32_t r, std::int32_t c) {
    const YGraphPtr g = graphFor("YG38", name);
    if (!g) return -1;
    const YGraphNodePtr n = g->nodeAt(r, c);
    if (!n) {
        BrenicIsometric::brenicError("YG39", "No node located at " + std::to_string(r) + "," + std::to_string(c) +
                                                 " in Graph \"" + name + "\"");
        return -1;
    }
    // May itself be -1, the label of a node not yet coloured, so the return value alone does not
    // tell that case from a failed lookup.
    return n->color;
}

std::int32_t YGraphTools::growingSquarePartitionTest(const std::string& name, std::int32_t firstRow,
                                                     std::int32_t firstColumn, std::int32_t lastRow,
                                                     std::int32_t lastColumn) {
    const YGraphPtr g = graphFor("YG37", name);
    if (!g) return 0;
    g->forEachNode([&](const YGraphNodePtr& n) {
        // Both bounds are inclusive, and labels outside the rectangle stay. Without this reset,
        // cells coloured by an earlier run would not count as uncoloured in the next one.
        if (n && n->r >= firstRow && n->r <= lastRow && n->c >= firstColumn && n->c <= lastColumn) n->color = -1;
    });
    return growingSquarePartition(g, firstRow, firstColumn, lastRow, lastColumn);
}

// Does not clear labels itself, so callers that want a fresh partition must set them to -1 first.
// A null graph gives 0.
std::int32_t YGraphTools::growingSquarePartition(const YGraphPtr& graph, std::int32_t firstRow,
                                                 std::int32_t firstColumn, std::int32_t lastRow,
                                                 std::int32_t lastColumn) {
    if (!graph) return 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    graph->forEachNode([&](const YGraphNodePtr& n) {
        // Gathers the keys of the whole graph, not just those in the rectangle, whose bounds are
        // passed on separately. A key holding two nodes is listed twice, but the lookup below
        // reaches only the first of them.
        if (n) cells.emplace_back(n->r, n->c);
    });
    return detail::growingSquarePartition(
        std::move(cells), [&](std::int32_t a, std::int32_t b) { return graph->nodeAt(a, b); }, firstRow,
        firstColumn, lastRow, lastColumn);
}

// Graphs held by nobody else are destroyed here, which also clears their nodes' edges; the others
// live on without a registered name.
void YGraphTools::resetStatics() { graphs.clear(); }

RUNTIME_STATICS_RESET(YGraphTools, 300)

RUNTIME_CLASS_TABLE(YGraphConnection, "game.ai.YGraphConnection")
    RUNTIME_FIELD(to)
    RUNTIME_FIELD(cost)
    RUNTIME_FIELD(type)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<YGraphNode>, double, std::int32_t)
RUNTIME_CLASS_TABLE_END(YGraphConnection)

RUNTIME_CLASS_TABLE(YGraphNode, "game.ai.YGraphNode")
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(gridr)
    RUNTIME_FIELD(gridc)
    RUNTIME_FIELD(gridl)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(nodeType)
    RUNTIME_FIELD(color)
    RUNTIME_FIELD(sectorNum)
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(subsector)
    RUNTIME_FIELD(tile)
    RUNTIME_FIELD(wp)
    RUNTIME_FIELD(light)
    RUNTIME_ACCESSOR(connections, connectionList, setConnectionList)
    RUNTIME_ACCESSOR(dconnections, dconnectionList, setDconnectionList)
    RUNTIME_FIELD(spritePlanes)
    RUNTIME_FIELD(wallPlanes)
    RUNTIME_FIELD(collisionPlanes)
    RUNTIME_FIELD(mapSpecials)
    RUNTIME_FIELD(activeActions)
    RUNTIME_FIELD(placeNodes)
    RUNTIME_FIELD(xyPlane)
    RUNTIME_FIELD(xzPlane)
    RUNTIME_FIELD(yzPlane)
    RUNTIME_FIELD(xy2Plane)
    RUNTIME_FIELD(xz2Plane)
    RUNTIME_FIELD(yz2Plane)
    RUNTIME_FIELD(noCastXY)
    RUNTIME_FIELD(noCastXZ)
    RUNTIME_FIELD(noCastYZ)
    RUNTIME_FIELD(noCastXY2)
    RUNTIME_FIELD(noCastXZ2)
    RUNTIME_FIELD(noCastYZ2)
    RUNTIME_FIELD(invisible)
    RUNTIME_FIELD(partial)
    RUNTIME_FIELD(halfpillar)
    RUNTIME_FIELD(shadow_blocker)
    RUNTIME_FIELD(inSectorGraphNode)
    RUNTIME_FIELD(floorDoorway)
    RUNTIME_FIELD(airDoorway)
    RUNTIME_FIELD(doorway)
    RUNTIME_FIELD(drawX)
    RUNTIME_FIELD(drawY)
    RUNTIME_METHOD(nodeIsFlyable)
    RUNTIME_METHOD(nodeIsWalkable)
    RUNTIME_METHOD_AS("metaConnectTo", &YGraphNode::metaConnectToList)
    RUNTIME_METHOD(makeAir)
    RUNTIME_METHOD(makeFloor)
    RUNTIME_METHOD(makePillar)
    RUNTIME_METHOD(makeFractionPillar)
    RUNTIME_METHOD(makeStairs)
    RUNTIME_METHOD(makeWater2)
    RUNTIME_METHOD(makeStatue)
    RUNTIME_METHOD(makeDoorXZ)
    RUNTIME_METHOD(makeDoorYZ)
    RUNTIME_METHOD(makeWindowXZ)
    RUNTIME_METHOD(makeWindowYZ)
    RUNTIME_METHOD(addSpecial)
    RUNTIME_METHOD(update)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_STATIC_METHOD(isSeeThrough)
    RUNTIME_STATIC_METHOD(isSolidFloorType)
    RUNTIME_STATIC_METHOD(isFloorType)
    RUNTIME_STATIC_METHOD(isWindowType)
    RUNTIME_STATIC_METHOD(isNeighboringType)
    RUNTIME_STATIC_METHOD(isWalkableDoorwayType)
    RUNTIME_STATIC_METHOD(isOccupiableType)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::shared_ptr<map::MapNode>)
RUNTIME_CLASS_TABLE_END(YGraphNode)

RUNTIME_CLASS_TABLE(YGraph, "game.ai.YGraph")
    RUNTIME_FIELD(name)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(nodeAt)
    RUNTIME_METHOD(remove)
    RUNTIME_METHOD(connect)
    RUNTIME_METHOD(size)
    RUNTIME_METHOD(toArray)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(YGraph)

RUNTIME_CLASS_TABLE(YGraphTools, "game.ai.YGraphTools")
    RUNTIME_STATIC_METHOD(createGraph)
    RUNTIME_STATIC_METHOD(getGraph)
    RUNTIME_STATIC_METHOD(growingSquarePartition)
    RUNTIME_STATIC_METHOD(graphDefined)
    RUNTIME_STATIC_METHOD(exportGraph)
    RUNTIME_STATIC_METHOD(addNode)
    RUNTIME_STATIC_METHOD(connectNode)
    RUNTIME_STATIC_METHOD(isNodeAt)
    RUNTIME_STATIC_METHOD(getNodeColor)
    RUNTIME_STATIC_METHOD(growingSquarePartitionTest)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(YGraphTools)

}  // namespace game::ai
