#include "game/ai/GAStar.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <utility>
#include <vector>

#include "game/ai/OpenList.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using facade::BrenicIsometric;
using runtime::Dynamic;
using runtime::List;
using runtime::ListPtr;

GAStep::GAStep(GenNodePtr node, std::string name, double cost)
    : node(std::move(node)), name(std::move(name)), cost(cost) {}

double GAStep::arrayCost(const ListPtr& steps) {
    if (!steps) return -1;
    double sum = 0;
    for (const auto& s : *steps)
        if (auto step = s.objectAs<GAStep>()) sum += step->cost;
    return sum;
}

namespace {

std::uint64_t lastGraphSearch = 0;

std::string graphName(const GenGraphPtr& g) { return g ? g->name : std::string("null"); }

}  // namespace

namespace {

/// A node's position for the cell estimate: its map cell's row, column and
/// level when it stands for a cell, and its own (r, c).
struct Where {
    bool cell;
    double row, column, level;
    double r, c;
};

inline Where whereOf(const GenNode& n) {
    if (auto y = n.ygNode.lock())
        return {true, double(y->gridr), double(y->gridc), double(y->gridl), double(n.r), double(n.c)};
    return {false, 0, 0, 0, double(n.r), double(n.c)};
}

/// The straight distance between the two cells in three dimensions, or
/// between the nodes' (r, c) unless both stand for cells.
double cellDistance(const Where& a, const Where& b) {
    double dr, dc, dl = 0;
    if (a.cell && b.cell) {
        dr = a.row - b.row;
        dc = a.column - b.column;
        dl = a.level - b.level;
    } else {
        dr = a.r - b.r;
        dc = a.c - b.c;
    }
    return std::sqrt(dr * dr + dc * dc + dl * dl);
}

}  // namespace

ListPtr GAStar::findPath(const GenGraphPtr& graph, const GenNodePtr& from, const GenNodePtr& to,
                         const CostFunction& cost) {
    if (!from || !graph || from->owner.lock() != graph) {
        BrenicIsometric::brenicError("PF02", "PF Graph Mismatch. " + graphName(from ? from->owner.lock() : nullptr) +
                                                 " " + graphName(graph));
        return nullptr;
    }
    if (!to || to->owner.lock() != graph) {
        BrenicIsometric::brenicError(
            "PF06", "PF Graph Mismatch. " + graphName(to ? to->owner.lock() : nullptr) + " " + graphName(graph));
        return nullptr;
    }
    // The two estimates of the system are worked out here; any other is
    // outside code, which may change the graph by name while the search
    // runs: then the search holds every node and edge it reaches.
    using Plain = double (*)(GenNodePtr, GenNodePtr);
    const Plain* plain = cost ? cost.target<Plain>() : nullptr;
    enum class Kind { None, Cells, Outside } kind = Kind::Outside;
    if (!cost || (plain && *plain == &GAStar::cfSector)) kind = Kind::None;
    if (plain && *plain == &GAStar::cfMap) kind = Kind::Cells;
    const bool outside = kind == Kind::Outside;
    const Where goal = kind == Kind::Cells ? whereOf(*to) : Where{};

    const std::uint64_t search = ++lastGraphSearch;
    // Each node's estimate is asked once per search.
    auto estimate = [&](GenNode* n) {
        if (n->estimateId == search) return n->searchEstimate;
        double h = 0;
        if (kind == Kind::Cells) {
            h = cellDistance(whereOf(*n), goal);
        } else if (kind == Kind::Outside) {
            h = cost(std::static_pointer_cast<GenNode>(n->shared_from_this()), to);
        }
        if (std::isnan(h)) h = 0;  // an estimate that is no number tells nothing
        n->estimateId = search;
        n->searchEstimate = h;
        return h;
    };

    // The open list is a heap of (f, order opened); ties go to the node
    // opened first. A node improved while open is pushed again and its old
    // entry passed over when taken. Closed nodes are never reopened.
    OpenList<GenNode> open;
    open.reserveOrders(graph->nodes.size() + 1);
    std::vector<GenNodePtr> held;
    // With outside code, the edge each node was reached by, as the object
    // it was then (the node's list may change meanwhile).
    std::vector<GenConnectionPtr> heldEdges;
    std::uint64_t opened = 0;

    // A node's mark: 2 x search while open in this search, one more once
    // closed; any other value is a node this search has not reached.
    const std::uint64_t openMark = 2 * search, closedMark = openMark + 1;
    from->searchMark = openMark;
    from->g = 0;
    from->f = estimate(from.get());
    from->searchParent = nullptr;
    from->searchEdge = 0;
    from->openedAt = opened;
    open.push(from->f, opened++, from.get());

    GenNode* reached = nullptr;
    while (!open.empty()) {
        const auto e = open.top();
        open.pop();
        GenNode* n = e.node;
        if (n->searchMark != openMark || e.order != n->openedAt) continue;  // closed, or improved since
        if (n == to.get()) {
            reached = n;
            break;
        }
        n->searchMark = closedMark;
        const std::size_t count = n->connections.size();
        const GenLink* edges = n->connections.data();
        // The targets lie apart from the links: ask for them all before
        // the first is needed.
        for (std::size_t i = 0; i < count; ++i)
            if (const GenNode* t = edges[i].to) {
                __builtin_prefetch(t);
                __builtin_prefetch(&t->g);
                // The cell estimate reads the target's cell, further on.
                if (kind == Kind::Cells) __builtin_prefetch(&t->ygNode);
            }
        for (std::size_t i = 0;; ++i) {
            // Outside code may change the list while the search runs: then
            // it is read afresh at each step.
            if (outside ? i >= n->connections.size() : i >= count) break;
            const GenLink& k = outside ? n->connections.link(i) : edges[i];
            GenNode* t = k.to;
            if (!t) continue;
            const double g = n->g + k.cost;
            std::uint32_t edge = std::uint32_t(i);
            if (outside) {
                held.push_back(std::static_pointer_cast<GenNode>(t->shared_from_this()));
                edge = std::uint32_t(heldEdges.size());
                heldEdges.push_back(n->connections[i]);
            }
            const bool reachedBefore = t->searchMark == openMark || t->searchMark == closedMark;
            if (reachedBefore && (t->searchMark == closedMark || !(g < t->g))) continue;
            const double f = g + estimate(t);
            if (std::isnan(f)) continue;  // a cost that is no number orders nothing
            t->searchMark = openMark;
            t->g = g;
            t->f = f;
            t->openedAt = opened;
            t->searchParent = n;
            t->searchEdge = edge;
            // Its range of links, for when it is taken (asked for without
            // waiting for the line that holds it).
            if (!outside) __builtin_prefetch(&t->connections);
            open.push(f, opened++, t);
        }
    }
    if (!reached) return nullptr;

    // Back along the search's links (a tree of this search), writing the
    // path's nodes' parent and connection.
    std::vector<GenNode*> back;
    for (GenNode* n = reached; n; n = n == from.get() ? nullptr : n->searchParent) back.push_back(n);
    auto path = std::make_shared<List>();
    path->reserve(back.size());
    GenNodePtr previous;
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        GenNodePtr node = std::static_pointer_cast<GenNode>((*it)->shared_from_this());
        GenConnectionPtr k;
        if (node != from) {
            const std::uint32_t edge = node->searchEdge;
            k = outside ? heldEdges[edge] : (*it)->searchParent->connections[edge];
        }
        if (k) {
            node->parent = previous;
            node->activeConnection = k;
        } else {
            node->parent.reset();
            node->activeConnection.reset();
        }
        path->push_back(Dynamic(k ? std::make_shared<GAStep>(node, k->name(), k->cost())
                                  : std::make_shared<GAStep>(node, "start", 0.0)));
        previous = std::move(node);
    }
    return path;
}

double GAStar::cfMap(GenNodePtr a, GenNodePtr b) {
    if (!a || !b) return 0;
    return cellDistance(whereOf(*a), whereOf(*b));
}

double GAStar::cfSector(GenNodePtr, GenNodePtr) { return 0; }

RUNTIME_CLASS_TABLE(GAStep, "game.ai.GAStep")
    RUNTIME_FIELD(node)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(cost)
    RUNTIME_STATIC_METHOD(arrayCost)
    RUNTIME_CONSTRUCTOR(GenNodePtr, std::string, double)
RUNTIME_CLASS_TABLE_END(GAStep)

RUNTIME_CLASS_TABLE(GAStar, "game.ai.GAStar")
    RUNTIME_STATIC_METHOD(findPath)
    RUNTIME_STATIC_METHOD(cfMap)
    RUNTIME_STATIC_METHOD(cfSector)
RUNTIME_CLASS_TABLE_END(GAStar)

}  // namespace game::ai
