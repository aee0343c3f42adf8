#include "game/ai/AStar.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::ai {

using runtime::Dynamic;
using runtime::List;
using runtime::ListPtr;

namespace {

/// a - b as 32-bit integers wrap.
std::int32_t wrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// The open list's node of smallest f, as getLowestF picks it.
GraphNode* lowestF(const std::vector<GraphNode*>& nodes) {
    if (nodes.empty()) return nullptr;
    GraphNode* best = nodes.front();
    for (GraphNode* n : nodes)
        if (n->f < best->f) best = n;
    return best;
}

}  // namespace

double AStar::costEstimate(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, std::int32_t norm) {
    // In doubles: far-apart tiles must not wrap their squares into a
    // negative sum (and a NaN estimate).
    double dr = static_cast<double>(r1) - static_cast<double>(r2);
    double dc = static_cast<double>(c1) - static_cast<double>(c2);
    switch (norm) {
        case 2:
            return std::sqrt(dr * dr + dc * dc);
        case 1:
            return std::fabs(dr) + std::fabs(dc);
        case -1:
            return std::max(std::fabs(dr), std::fabs(dc));
        case 0:
            return 0;
        default:
            RUNTIME_TRACE("AStar.costEstimate: unsupported heuristic: " + std::to_string(norm) + ".");
            return 0;
    }
}

GraphNodePtr AStar::getLowestF(const std::vector<GraphNodePtr>& nodes) {
    GraphNodePtr best;
    for (const auto& n : nodes) {
        if (!n) continue;
        if (!best || n->f < best->f) best = n;
    }
    return best;
}

ListPtr AStar::bestPath(HashGraphPtr graph, std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2,
                        bool relative) {
    if (!graph) return std::make_shared<List>();
    // The open list keeps insertion order, which breaks ties of f; the sets
    // answer membership without scanning the lists.
    std::vector<GraphNode*> open;
    std::unordered_set<GraphNode*> inOpen, closed;
    graph->resetAStar();

    GraphNodePtr start = graph->nodeAt(r1, c1);
    if (!start) {
        RUNTIME_TRACE("Warning: There is no node at (" + std::to_string(r1) + "," + std::to_string(c1) +
                      "). Returning empty array.");
        return std::make_shared<List>();
    }
    open.push_back(start.get());
    inOpen.insert(start.get());
    start->g = 0;
    start->f = costEstimate(r1, c1, r2, c2, graph->norm);

    while (!open.empty()) {
        GraphNode* cur = lowestF(open);
        if (cur->r == r2 && cur->c == c2)
            return pathToArray(std::static_pointer_cast<GraphNode>(cur->shared_from_this()), relative);
        open.erase(std::find(open.begin(), open.end(), cur));
        inOpen.erase(cur);
        closed.insert(cur);

        // By index: nothing here changes the list, but a connection is held
        // while its target is worked on.
        for (std::size_t i = 0; i < cur->connections.size(); ++i) {
            GraphConnectionPtr k = cur->connections[i];
            if (!k || !k->to) continue;
            GraphNode* n = k->to.get();
            if (closed.count(n)) continue;
            double gNew = k->cost + cur->g;
            bool opened = inOpen.count(n) != 0;
            if (opened && gNew >= n->g) continue;  // a tie keeps the earlier route
            if (!opened) {
                open.push_back(n);
                inOpen.insert(n);
            }
            n->parent = std::static_pointer_cast<GraphNode>(cur->shared_from_this());
            n->activeConnection = k;
            n->g = gNew;
            n->f = gNew + costEstimate(n->r, n->c, r2, c2, graph->norm);
        }
    }
    return std::make_shared<List>();
}

ListPtr AStar::pathToArray(GraphNodePtr node, bool relative) {
    auto steps = std::make_shared<List>();
    // The parent links are written by name too; a walk that comes back to a
    // node it has passed stops there instead of going round for ever.
    std::unordered_set<const GraphNode*> seen;
    for (GraphNodePtr n = std::move(node); n && seen.insert(n.get()).second;) {
        GraphNodePtr p = n->parent.lock();
        if (!p) {
            if (!relative) steps->push_back(Dynamic::newList(List{Dynamic(n->r), Dynamic(n->c), Dynamic(n->name),
                                                                  Dynamic("start")}));
            break;
        }
        GraphConnectionPtr k = n->activeConnection.lock();
        Dynamic kName = k ? Dynamic(k->name) : Dynamic();
        Dynamic kCost = k ? Dynamic(k->cost) : Dynamic();
        std::int32_t row = relative ? wrappingDifference(n->r, p->r) : n->r;
        std::int32_t col = relative ? wrappingDifference(n->c, p->c) : n->c;
        steps->push_back(Dynamic::newList(List{Dynamic(row), Dynamic(col), Dynamic(n->name), kName, kCost}));
        n = p;
    }
    std::reverse(steps->begin(), steps->end());
    return steps;
}

RUNTIME_CLASS_TABLE(AStar, "game.ai.AStar")
    RUNTIME_STATIC_METHOD(bestPath)
    RUNTIME_STATIC_METHOD(costEstimate)
    RUNTIME_STATIC_METHOD(getLowestF)
    RUNTIME_STATIC_METHOD(pathToArray)
RUNTIME_CLASS_TABLE_END(AStar)

}  // namespace game::ai
