#include "game/ai/PrimCopy.h"

#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "runtime/ClassTable.h"

namespace game::ai {

namespace {
constexpr double INF = std::numeric_limits<double>::infinity();
/// Every copy has its own number; a node is queued in the copy whose
/// number it carries.
std::uint64_t lastCopy = 0;
}

GraphNodePtr PrimCopy::minpCost(const std::vector<GraphNodePtr>& nodes) {
    GraphNodePtr best;
    for (const auto& n : nodes) {
        if (!n) continue;
        if (!best || n->pcost < best->pcost) best = n;
    }
    return best;
}

GraphConnectionPtr PrimCopy::minCostEdge(GraphNodePtr node) {
    if (!node) return nullptr;
    const auto& links = node->connections;
    std::size_t best = links.size();
    double bound = INF;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links.link(i).cost < bound) {
            best = i;
            bound = links.link(i).cost;
        }
    return best < links.size() ? links[best] : nullptr;
}

void PrimCopy::nodesCopy(HashGraphPtr source, HashGraphPtr target) {
    if (!source || !target) return;
    for (const auto& nodes : source->bucket)
        for (const auto& n : nodes)
            if (n) target->add(target->makeNode(n->r, n->c, n->name));
}

void PrimCopy::doPrimCopy(HashGraphPtr source, HashGraphPtr target) {
    if (!source || !target) return;
    // The queue in fill order; a node's place in it breaks ties of its key.
    std::vector<GraphNodePtr> queue;
    for (const auto& nodes : source->bucket)
        for (const auto& n : nodes)
            if (n && !n->connections.empty()) queue.push_back(n);
    // A node queued twice (added twice to the source) is taken once, at its
    // first place, as a scan of the queue would find it first.
    const std::uint64_t id = ++lastCopy;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GraphNode& n = *queue[i];
        if (n.copyId == id) continue;
        n.copyId = id;
        n.copyPlace = i;
        n.pcost = INF;
        n.pedge = nullptr;
    }

    // The smallest key, then the earliest place: a heap of (key, place)
    // entries, where an entry whose key is no longer the node's is stale.
    // Keys only fall, and only to values strictly below the current one, so
    // the entry of a node's current key is always in the heap.
    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    std::vector<bool> taken(queue.size(), false);
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue[i]->copyPlace == i) heap.emplace(INF, i);

    while (!heap.empty()) {
        auto [key, i] = heap.top();
        heap.pop();
        GraphNode& u = *queue[i];
        if (taken[i] || key != u.pcost) continue;
        taken[i] = true;

        target->add(target->makeNode(u.r, u.c, u.name));
        if (const GraphNodePtr p = u.pedge ? u.pedge->to() : nullptr) {
            target->connect(u.r, u.c, p->r, p->c, u.pedge->cost(), u.pedge->name());
            target->connect(p->r, p->c, u.r, u.c, u.pedge->cost(), u.pedge->name());
        }
        for (std::size_t j = 0; j < u.connections.size(); ++j) {
            const GraphLink k = u.connections.link(j);
            if (!k.to) continue;
            GraphNode& v = *k.to;
            if (v.copyId != id || taken[v.copyPlace]) continue;
            if (k.cost < v.pcost) {
                v.pcost = k.cost;
                // The connection back from the target to this tile (the
                // source's reverseConnection).
                v.pedge = v.getConnectionTo(u.r, u.c);
                heap.emplace(v.pcost, v.copyPlace);
            }
        }
    }
}

RUNTIME_CLASS_TABLE(PrimCopy, "game.ai.PrimCopy")
    RUNTIME_STATIC_METHOD(doPrimCopy)
    RUNTIME_STATIC_METHOD(minpCost)
    RUNTIME_STATIC_METHOD(minCostEdge)
    RUNTIME_STATIC_METHOD(nodesCopy)
RUNTIME_CLASS_TABLE_END(PrimCopy)

}  // namespace game::ai
