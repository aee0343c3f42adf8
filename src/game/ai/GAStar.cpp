#include "game/ai/GAStar.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <utility>
#include <vector>

#include "game/ai/SearchSlots.h"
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

/// A node's state in a search, by its number: its g, its mark, and the
/// number of the node it was reached from.
struct Hot {
    double g;
    std::uint32_t mark;
    std::uint32_t parent;
};
/// The estimate of a node with the round of the search that took it, and
/// the place of the link that reached the node in its parent's list (or
/// among the edges held, with outside code).
struct Cold {
    double h;
    std::uint32_t hMark;
    std::uint32_t edge;
};

/// The searches' state by the nodes' numbers, kept for the next search
/// (each search a round of its own).
struct SearchState {
    NodeIndex<GenNode> index;
    SlotHeap open;
    std::vector<Hot> hot;
    std::vector<Cold> cold;
    std::uint32_t round = 0;
    bool busy = false;

    /// State for every number given.
    void cover() {
        if (hot.size() < index.size()) {
            const std::size_t n = std::max<std::size_t>(index.size(), 2 * hot.size());
            hot.resize(n, Hot{0, 0, SlotHeap::NONE});
            cold.resize(n, Cold{0, 0, 0});
        }
    }
};

SearchState shared;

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

    // The search's state by the nodes' numbers; a search run from inside
    // another (by an outside estimate) has its own.
    SearchState own;
    SearchState& st = shared.busy ? own : shared;
    st.busy = true;
    struct Done {
        SearchState& st;
        ~Done() { st.busy = false; }
    } done{st};
    st.index.trim(graph->nodes.size());
    st.open.clear();
    if (++st.round >= (std::uint32_t(1) << 31)) {
        // The marks would wrap: none of them belongs to a search from here.
        for (Hot& h : st.hot) h.mark = 0;
        for (Cold& c : st.cold) c.hMark = 0;
        st.round = 1;
    }
    const std::uint32_t round = st.round;
    // A node's mark: 2 x round while open in this search, one more once
    // closed; any other value is a node this search has not reached.
    const std::uint32_t openMark = 2 * round, closedMark = openMark + 1;

    auto number = [&](const GenNode* n) {
        const std::uint32_t i = st.index.of(n);
        st.cover();
        return i;
    };
    // Each node's estimate is asked once per search.
    auto estimate = [&](std::uint32_t i) {
        if (st.cold[i].hMark == round) return st.cold[i].h;
        GenNode* n = const_cast<GenNode*>(st.index.node(i));
        double h = 0;
        if (kind == Kind::Cells) {
            h = cellDistance(whereOf(*n), goal);
        } else if (kind == Kind::Outside) {
            h = cost(std::static_pointer_cast<GenNode>(n->shared_from_this()), to);
        }
        if (std::isnan(h)) h = 0;  // an estimate that is no number tells nothing
        st.cold[i].hMark = round;
        st.cold[i].h = h;
        return h;
    };

    // The open list is a heap of the nodes' numbers by (f, order opened);
    // ties go to the node opened (or improved) first. Closed nodes are
    // never reopened.
    std::vector<GenNodePtr> held;
    // With outside code, the edge each node was reached by, as the object
    // it was then (the node's list may change meanwhile).
    std::vector<GenConnectionPtr> heldEdges;
    std::uint64_t opened = 0;

    const std::uint32_t first = number(from.get());
    const double fFirst = estimate(first);
    st.hot[first] = {0, openMark, SlotHeap::NONE};
    st.cold[first].edge = 0;
    from->g = 0;
    from->f = fFirst;
    st.open.set(first, fFirst, opened++);

    std::uint32_t reached = SlotHeap::NONE;
    while (!st.open.empty()) {
        const std::uint32_t at = st.open.top();
        st.open.pop();
        GenNode* n = const_cast<GenNode*>(st.index.node(at));
        if (n == to.get()) {
            reached = at;
            break;
        }
        st.hot[at].mark = closedMark;
        // Outside code may write a node's g by name while the search runs:
        // then the search reads it from the node.
        const double gn = outside ? n->g : st.hot[at].g;
        const std::size_t count = n->connections.size();
        const GenLink* edges = n->connections.data();
        // The numbers of the targets beside the links.
        std::uint32_t* beside = nullptr;
        if (!outside && count) {
            const auto& store = n->connections.store();
            beside = st.index.besideLinks(store.get(), store->links.size()) + (edges - store->links.data());
        }
        // The links of the node likely taken next (its range was asked for
        // when it was opened), for its turn.
        if (!outside && !st.open.empty()) {
            const GenConnections& next = st.index.node(st.open.top())->connections;
            prefetchLines(next.data(), next.size());
        }
        for (std::size_t i = 0;; ++i) {
            // Outside code may change the list while the search runs: then
            // it is read afresh at each step.
            if (outside ? i >= n->connections.size() : i >= count) break;
            const GenLink& k = outside ? n->connections.link(i) : edges[i];
            GenNode* t = k.to;
            if (!t) continue;
            const double g = gn + k.cost;
            std::uint32_t edge = std::uint32_t(i);
            if (outside) {
                held.push_back(std::static_pointer_cast<GenNode>(t->shared_from_this()));
                edge = std::uint32_t(heldEdges.size());
                heldEdges.push_back(n->connections[i]);
            }
            std::uint32_t ti = outside ? st.index.of(t) : st.index.target(beside[i], t);
            st.cover();
            const Hot& h = st.hot[ti];
            if (h.mark == closedMark) continue;
            if (h.mark == openMark && !(g < (outside ? t->g : h.g))) continue;
            const double f = g + estimate(ti);
            if (std::isnan(f)) continue;  // a cost that is no number orders nothing
            st.hot[ti] = {g, openMark, at};
            st.cold[ti].edge = edge;
            t->g = g;
            t->f = f;
            st.open.set(ti, f, opened++);
            // Its range of links, for when it is taken (asked for without
            // waiting for the line that holds it).
            if (!outside) __builtin_prefetch(&t->connections);
        }
    }
    if (reached == SlotHeap::NONE) return nullptr;

    // Back along the search's links (a tree of this search), writing the
    // path's nodes' parent and connection.
    std::vector<std::uint32_t> back;
    for (std::uint32_t i = reached;; i = st.hot[i].parent) {
        back.push_back(i);
        if (i == first) break;
    }
    auto path = std::make_shared<List>();
    path->reserve(back.size());
    GenNodePtr previous;
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        GenNode* n = const_cast<GenNode*>(st.index.node(*it));
        GenNodePtr node = std::static_pointer_cast<GenNode>(n->shared_from_this());
        GenConnectionPtr k;
        if (*it != first) {
            const std::uint32_t edge = st.cold[*it].edge;
            k = outside ? heldEdges[edge] : st.index.node(st.hot[*it].parent)->connections[edge];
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
