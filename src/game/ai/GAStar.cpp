#include "game/ai/GAStar.h"

#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_set>
#include <utility>
#include <vector>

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

std::uint64_t lastSearch = 0;

std::string graphName(const GenGraphPtr& g) { return g ? g->name : std::string("null"); }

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
    auto estimate = [&](const GenNodePtr& n) {
        double h = cost ? cost(n, to) : 0.0;
        return std::isnan(h) ? 0.0 : h;  // an estimate that is no number tells nothing
    };

    // The open list is a heap of (f, order opened); ties go to the node
    // opened first. A node improved while open is pushed again and its old
    // entry passed over when taken. Closed nodes are never reopened.
    const std::uint64_t search = ++lastSearch;
    struct Entry {
        double f;
        std::uint64_t order;
        GenNode* node;
        bool operator>(const Entry& o) const { return f != o.f ? f > o.f : order > o.order; }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::uint64_t opened = 0;

    from->searchId = search;
    from->searchClosed = false;
    from->g = 0;
    from->f = estimate(from);
    from->parent.reset();
    from->activeConnection.reset();
    from->openedAt = opened;
    open.push({from->f, opened++, from.get()});

    GenNode* reached = nullptr;
    while (!open.empty()) {
        Entry e = open.top();
        open.pop();
        GenNode* n = e.node;
        if (n->searchClosed || e.order != n->openedAt) continue;  // closed, or improved since
        if (n == to.get()) {
            reached = n;
            break;
        }
        n->searchClosed = true;
        const std::weak_ptr<GenNode> nodeRef = std::static_pointer_cast<GenNode>(n->shared_from_this());
        for (std::size_t i = 0; i < n->connections.size(); ++i) {
            // A copy: the cost function may change the list by name.
            const GenConnectionPtr k = n->connections[i];
            if (!k || !k->to) continue;
            GenNode* t = k->to.get();
            double g = n->g + k->cost;
            double f = g + estimate(k->to);
            if (std::isnan(f)) continue;  // a cost that is no number orders nothing
            if (t->searchId == search) {
                if (t->searchClosed || !(g < t->g)) continue;
            } else {
                t->searchId = search;
                t->searchClosed = false;
            }
            t->g = g;
            t->f = f;
            t->openedAt = opened;
            t->parent = nodeRef;
            t->activeConnection = k;
            open.push({t->f, opened++, t});
        }
    }
    if (!reached) return nullptr;

    // Back along the parents; each node is met once on a path of the search.
    std::vector<GAStepPtr> back;
    std::unordered_set<GenNode*> seen;
    GenNodePtr n = to;
    while (n && seen.insert(n.get()).second) {
        GenNodePtr p = n == from ? nullptr : n->parent.lock();
        if (!p) {
            back.push_back(std::make_shared<GAStep>(n, "start", 0.0));
            break;
        }
        auto k = n->activeConnection.lock();
        back.push_back(std::make_shared<GAStep>(n, k ? k->name : std::string(), k ? k->cost : 0.0));
        n = p;
    }
    auto path = std::make_shared<List>();
    for (auto it = back.rbegin(); it != back.rend(); ++it) path->push_back(Dynamic(*it));
    return path;
}

double GAStar::cfMap(GenNodePtr a, GenNodePtr b) {
    if (!a || !b) return 0;
    auto ya = a->ygNode.lock();
    auto yb = b->ygNode.lock();
    double dr, dc, dl = 0;
    if (ya && yb) {
        dr = double(ya->gridr) - double(yb->gridr);
        dc = double(ya->gridc) - double(yb->gridc);
        dl = double(ya->gridl) - double(yb->gridl);
    } else {
        dr = double(a->r) - double(b->r);
        dc = double(a->c) - double(b->c);
    }
    return std::sqrt(dr * dr + dc * dc + dl * dl);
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
