#include "game/ai/AStar.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game/ai/OpenList.h"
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

namespace {

/// Every search has its own number; a node belongs to the search whose
/// number it carries.
std::uint64_t lastSearch = 0;

/// The estimate of costEstimate, its usual norms worked out here.
inline double estimate(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2, std::int32_t norm) {
    if (norm == 2) {
        const double dr = double(r1) - double(r2), dc = double(c1) - double(c2);
        return std::sqrt(dr * dr + dc * dc);
    }
    return AStar::costEstimate(r1, c1, r2, c2, norm);
}

/// pathToArray along the links of the search that ended at the node: a
/// tree of that search, so the walk needs no record of the nodes passed.
ListPtr stepsBack(GraphNode* node, bool relative) {
    std::vector<GraphNode*> back;
    for (GraphNode* n = node; n; n = n->searchParent) back.push_back(n);
    auto steps = std::make_shared<List>();
    steps->reserve(back.size());
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        GraphNode* n = *it;
        GraphNode* p = n->searchParent;
        if (!p) {
            if (!relative)
                steps->push_back(
                    Dynamic::newList(List{Dynamic(n->r), Dynamic(n->c), Dynamic(n->name), Dynamic("start")}));
            continue;
        }
        const GraphLink& k = p->connections.link(n->searchEdge);
        std::int32_t row = relative ? wrappingDifference(n->r, p->r) : n->r;
        std::int32_t col = relative ? wrappingDifference(n->c, p->c) : n->c;
        steps->push_back(Dynamic::newList(List{Dynamic(row), Dynamic(col), Dynamic(n->name),
                                               Dynamic(p->connections.nameAt(n->searchEdge)), Dynamic(k.cost)}));
    }
    return steps;
}

/// Whether the weak link refers to the object the pointer holds (by their
/// shared ownership, which reads no count).
template <class T>
bool sameTarget(const std::weak_ptr<T>& link, const std::shared_ptr<T>& target) {
    return !link.owner_before(target) && !target.owner_before(link) && target;
}


}  // namespace

ListPtr AStar::bestPath(HashGraphPtr graph, std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2,
                        bool relative) {
    if (!graph) return std::make_shared<List>();

    GraphNodePtr start = graph->nodeAt(r1, c1);
    if (!start) {
        graph->resetAStar();
        RUNTIME_TRACE("Warning: There is no node at (" + std::to_string(r1) + "," + std::to_string(c1) +
                      "). Returning empty array.");
        return std::make_shared<List>();
    }

    // The open list in insertion order is `opened` without its closed nodes.
    // Its lowest f comes from a heap; once an f is no number (a cost written
    // as NaN), comparisons no longer order the nodes and the search goes on
    // with the plain scan of the open list, whose picks then are the rule.
    const std::uint64_t id = ++lastSearch;
    const std::int32_t norm = graph->norm;
    const GraphLinkStore* graphStore = graph->linkStore().get();
    std::vector<GraphNode*> opened;
    // Entries of (f, place in the open list when first opened): the
    // smallest f, then the earliest place, is the node that a scan of the
    // open list in insertion order picks; an entry whose f is no longer the
    // node's, or whose node is closed, is stale.
    OpenList<GraphNode> heap;
    // As many places as the graph's links reach nodes (the start one more).
    const std::size_t reachable = graphStore ? graphStore->heldCount() + 1 : 1;
    heap.reserveOrders(reachable);
    opened.reserve(reachable);
    std::vector<GraphNode*> scanned;  // the open list, in scan mode
    bool scanning = false;

    // A node's mark: 2 x id while open in this search, one more once closed.
    const std::uint64_t openMark = 2 * id, closedMark = openMark + 1;
    auto isOpen = [&](const GraphNode* n) { return n->searchMark == openMark; };
    auto isClosed = [&](const GraphNode* n) { return n->searchMark == closedMark; };
    auto toScanning = [&] {
        scanning = true;
        for (GraphNode* n : opened)
            if (n->searchMark != closedMark) scanned.push_back(n);
    };
    // The place in the open list fits the node's number: a search opens
    // each node once, and no memory holds 2^32 nodes.
    auto open = [&](GraphNode* n) {
        n->searchMark = openMark;
        n->openedAt = std::uint32_t(opened.size());
        opened.push_back(n);
        if (scanning) scanned.push_back(n);
    };
    auto filed = [&](GraphNode* n) {
        if (scanning) return;
        if (std::isnan(n->f))
            toScanning();
        else
            heap.push(n->f, n->openedAt, n);
    };

    start->g = 0;
    start->f = costEstimate(r1, c1, r2, c2, norm);
    start->searchParent = nullptr;
    start->searchParentHolder = nullptr;
    start->searchEdge = 0;
    start->searchObject = 0;
    open(start.get());
    filed(start.get());

    // Nothing outside runs during the search, so it neither clears the
    // graph's search values first nor writes its links back as it goes: its
    // links are plain pointers into the graph (which the caller holds). A
    // node's `parent` and `activeConnection` are written once the search is
    // done with it: when it is closed (its links no longer change), and at
    // the end for the nodes still open; then a pass over the graph clears
    // the nodes it did not reach. That leaves what clearing and then
    // searching would: the values and links of this search on the nodes it
    // reached, zero values and no links on the others. A reached node's
    // links are the parent and the object of the parent's link that led to
    // it (made once, the first time a search takes that link), and a link
    // that already holds the same target is left as it is.
    auto linkBack = [&](GraphNode* n) {
        GraphNode* p = n->searchParent;
        if (!p) {
            n->parent.reset();
            n->activeConnection.reset();
            return;
        }
        if (const GraphNodePtr* from = n->searchParentHolder) {
            if (!sameTarget(n->parent, *from)) n->parent = *from;
        } else if (n->parent.lock().get() != p) {
            n->parent = std::static_pointer_cast<GraphNode>(p->shared_from_this());
        }
        const GraphConnectionPtr& by = n->searchObject ? graphStore->objects[n->searchObject - 1]
                                                       : p->connections.objectRef(n->searchEdge);
        if (!sameTarget(n->activeConnection, by)) n->activeConnection = by;
    };
    auto finish = [&] {
        for (GraphNode* n : opened)
            if (n->searchMark == openMark) linkBack(n);
        // The nodes of the graph this search did not reach; only their
        // marks are read, ahead of the walk.
        const auto& buckets = graph->bucket;
        for (std::size_t b = 0; b < buckets.size(); ++b) {
            if (b + 4 < buckets.size())
                for (const auto& ahead : buckets[b + 4])
                    if (ahead) __builtin_prefetch(&ahead->searchMark);
            for (const auto& held : buckets[b]) {
                GraphNode* n = held.get();
                if (!n || n->searchMark == openMark || n->searchMark == closedMark) continue;
                n->g = 0;
                n->f = 0;
                n->parent.reset();
                n->activeConnection.reset();
            }
        }
    };

    for (;;) {
        GraphNode* cur = nullptr;
        if (scanning) {
            cur = lowestF(scanned);
        } else {
            for (; !heap.empty(); heap.pop()) {
                const auto top = heap.top();
                if (top.node->searchMark != closedMark && top.f == top.node->f) break;
            }
            if (!heap.empty()) cur = heap.top().node;
        }
        if (!cur) break;
        if (cur->r == r2 && cur->c == c2) {
            finish();
            return stepsBack(cur, relative);
        }
        if (scanning)
            scanned.erase(std::find(scanned.begin(), scanned.end(), cur));
        else
            heap.pop();
        cur->searchMark = closedMark;
        linkBack(cur);

        // By index; nothing here changes the links. Their targets lie apart
        // in memory: ask for them all first.
        const std::size_t count = cur->connections.size();
        const GraphLink* edges = cur->connections.data();
        for (std::size_t i = 0; i < count; ++i)
            if (const GraphNode* n = edges[i].to) {
                // The target's place and range, and its search values.
                __builtin_prefetch(n);
                __builtin_prefetch(&n->g);
            }
        // What the nodes reached from here record of it: its holder, and
        // whether its links' objects are the graph's.
        const GraphLinkStore* store = cur->connections.store().get();
        const GraphNodePtr* holder = cur == start.get() ? &start : store ? store->holder(cur) : nullptr;
        const bool graphObjects = store == graphStore;
        for (std::size_t i = 0; i < count; ++i) {
            const GraphLink& k = edges[i];
            GraphNode* n = k.to;
            if (!n || isClosed(n)) continue;
            double gNew = k.cost + cur->g;
            bool wasOpen = isOpen(n);
            if (wasOpen && gNew >= n->g) continue;  // a tie keeps the earlier route
            if (!wasOpen) {
                open(n);
                // Its range of links and its links back, for when it is
                // taken (asked for without waiting for the lines).
                __builtin_prefetch(&n->connections);
                __builtin_prefetch(&n->parent);
            }
            n->searchParent = cur;
            n->searchParentHolder = holder;
            n->searchEdge = std::uint32_t(i);
            n->searchObject = graphObjects ? k.object : 0;
            n->g = gNew;
            n->f = gNew + estimate(n->r, n->c, r2, c2, norm);
            filed(n);
        }
    }
    finish();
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
        Dynamic kName = k ? Dynamic(k->name()) : Dynamic();
        Dynamic kCost = k ? Dynamic(k->cost()) : Dynamic();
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
