// The computed draw order of a sector: every ordered pair of canvases
// tested, the answers made edges of a dependency graph, a depth-first
// topological sort of the graph, and the positions and layers numbered from
// the sorted order.

#include "game/render/SectorRenderer.h"

#include <algorithm>
#include <utility>

#include "com/corvex/utils/ToInt32.h"
#include "game/ai/GenGraph.h"
#include "game/map/Sector.h"
#include "game/render/SortableCanvas.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "runtime/Trace.h"

namespace game::render {

namespace {

const char* const CYCLE = "Cyclic Wall Dependency Graph or Eschering of Walls";

SortableCanvasPtr canvasOf(const ai::GenNode& node) { return std::dynamic_pointer_cast<SortableCanvas>(node.sc); }

}  // namespace

void SectorRenderer::sortWallsByDependencyGraph() {
    buildDependencyGraph();
    sortDependencyGraph();
    sortByDependencyGraph();
    computeLengths2();
}

void SectorRenderer::buildDependencyGraph() {
    wallsGraph = ai::GenGraph::create(runtime::Dynamic());
    std::vector<NodePtr> nodes;
    const std::vector<CanvasPtr> list = canvases ? *canvases : std::vector<CanvasPtr>{};
    nodes.reserve(list.size());
    // The items' kinds, geometry and screen outlines, taken once: the sector
    // keeps the walls and subsectors while they are paired.
    std::vector<SortableCanvas::Prepared> items;
    items.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        auto node = std::make_shared<ai::GenNode>(0, std::int32_t(k));
        wallsGraph->add(node);
        if (list[k]) list[k]->wallGraphNode = node;
        node->sc = list[k];
        nodes.push_back(node);
        const SortableCanvas::Item item = list[k] ? list[k]->item() : SortableCanvas::Item{SortableCanvas::SC_ROOT + 1};
        items.push_back(SortableCanvas::prepare(item));
    }
    wallGraphNodes = nodes;

    const std::size_t n = nodes.size();
    // A pair each in front of the other keeps the edge found first; the
    // first such pair is traced, and the count of them told once paired.
    std::size_t conflicts = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            const SortableCanvas::Prepared &a = items[i], &b = items[j];
            // Canvases of the renderer are walls and subsectors; any other
            // kind goes through the dispatch, which reports it.
            const bool known = (a.item.type == SortableCanvas::SC_WALL || a.item.type == SortableCanvas::SC_SUBS) &&
                               (b.item.type == SortableCanvas::SC_WALL || b.item.type == SortableCanvas::SC_SUBS);
            const std::int32_t rc =
                known ? SortableCanvas::preparedOrder(a, b) : SortableCanvas::proximityTest(list[i], list[j]);
            bool conflict = false;
            if (rc == 1)
                conflict = nodes[i]->uniqueConnectTo(nodes[j], 1.0);
            else if (rc == -1)
                conflict = nodes[j]->uniqueConnectTo(nodes[i], 1.0);
            if (!conflict || conflicts++ > 0) continue;
            const SortableCanvasPtr ca = list[i], cb = list[j];
            RUNTIME_TRACE(where() + ":" + (ca ? ca->string_id() : "null") + " <===> " +
                          (cb ? cb->string_id() : "null") + "   " +
                          runtime::formatFloat(SortableCanvas::proximityOverlap(ca, cb)) + "," +
                          runtime::formatFloat(SortableCanvas::proximityOverlap(cb, ca)));
        }
    }
    if (conflicts > 0)
        noticeCycle("SR01", std::to_string(conflicts) + (conflicts == 1 ? " pair" : " pairs") +
                                " each in front of the other keep the order found first");
}

void SectorRenderer::noticeCycle(const char* code, const std::string& what) const {
    RUNTIME_TRACE("Notice. " + where() + ": " + code + ": " + CYCLE + "; " + what + ".");
}

SectorRenderer::NodePtr SectorRenderer::getZeroMarkLevel() const {
    if (!wallGraphNodes) return nullptr;
    for (const auto& n : *wallGraphNodes)
        if (n && n->markLevel == 0) return n;
    return nullptr;
}

bool SectorRenderer::markVisit(std::vector<NodePtr>& sorted, const NodePtr& start) {
    if (!start) return true;
    if (start->markLevel == 2) return true;
    if (start->markLevel == 1) return false;
    // The path of nodes under visit, each with the next of its edges to
    // follow. A node is placed at the front of `sorted` once all its edges
    // are followed. An edge back to a node under visit closes a cycle: it is
    // left out, and the visit goes on, so that every node is placed.
    std::vector<std::pair<NodePtr, std::size_t>> path;
    start->markLevel = 1;
    path.emplace_back(start, 0);
    std::vector<NodePtr> finished;
    bool acyclic = true;
    while (!path.empty()) {
        auto& [node, next] = path.back();
        if (next < node->connections.size()) {
            ai::GenNode* target = node->connections.link(next++).to;
            if (!target || target->markLevel == 2) continue;
            if (target->markLevel == 1) {
                acyclic = false;
                continue;
            }
            NodePtr to = std::static_pointer_cast<ai::GenNode>(target->shared_from_this());
            to->markLevel = 1;
            path.emplace_back(std::move(to), 0);
            continue;
        }
        node->markLevel = 2;
        finished.push_back(node);
        path.pop_back();
    }
    // Each node goes to the front as it is finished: the last finished
    // comes first, before what earlier visits placed.
    sorted.insert(sorted.begin(), finished.rbegin(), finished.rend());
    return acyclic;
}

bool SectorRenderer::markVisitByName(const runtime::ListPtr& sorted, const NodePtr& node) {
    std::vector<NodePtr> list;
    const bool ok = markVisit(list, node);
    if (sorted) {
        runtime::List placed;
        for (const auto& n : list) placed.push_back(runtime::Dynamic(runtime::ObjectPtr(n)));
        sorted->insert(sorted->begin(), placed.begin(), placed.end());
    }
    return ok;
}

void SectorRenderer::sortDependencyGraph() {
    if (!wallGraphNodes) wallGraphNodes = std::vector<NodePtr>{};
    for (const auto& n : *wallGraphNodes)
        if (n) n->markLevel = 0;
    std::vector<NodePtr> sorted;
    sorted.reserve(wallGraphNodes->size());
    // Marks never return to 0 during the sort, so the first unmarked node
    // is found by a cursor that only moves on.
    std::size_t cursor = 0;
    const std::vector<NodePtr> nodes = *wallGraphNodes;
    bool acyclic = true;
    for (;;) {
        while (cursor < nodes.size() && (!nodes[cursor] || nodes[cursor]->markLevel != 0)) ++cursor;
        if (cursor == nodes.size()) break;
        if (!markVisit(sorted, nodes[cursor])) acyclic = false;
    }
    if (!acyclic) noticeCycle("SR00", "the edges that close its cycles are left out");
    wallGraphNodes = std::move(sorted);
}

void SectorRenderer::sortByDependencyGraph() {
    std::vector<WallPtr> list;
    if (wallGraphNodes)
        for (const auto& n : *wallGraphNodes) {
            const auto c = n ? canvasOf(*n) : nullptr;
            if (!c || !c->isWall()) continue;
            if (auto w = c->wall.lock()) list.push_back(std::move(w));
        }
    for (std::size_t k = 0; k < list.size(); ++k) list[k]->drawStackPosition = std::int32_t(k);
    visibleWalls = std::move(list);
}

void SectorRenderer::computeLengths2() {
    if (!wallGraphNodes) return;
    const auto& nodes = *wallGraphNodes;
    for (std::size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k]) nodes[k]->depth = double(k);
    sectorDepth = std::int32_t(nodes.size());
}

void SectorRenderer::computeLengths() {
    if (!wallGraphNodes || wallGraphNodes->empty()) return;
    const auto& nodes = *wallGraphNodes;
    std::vector<double> dist(nodes.size(), 0.0);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            const ai::GenLink* edge = nodes[j] ? nodes[i]->connections.linkTo(nodes[j].get()) : nullptr;
            if (!edge) continue;
            const double sum = dist[i] + edge->cost;
            if (sum >= dist[j]) dist[j] = sum;
        }
    }
    double deepest = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k]) nodes[k]->depth = dist[k];
        if (dist[k] > deepest) deepest = dist[k];
    }
    sectorDepth = com::corvex::utils::toInt32(deepest);
}

void SectorRenderer::setLayers() {
    if (!wallGraphNodes) return;
    const auto& nodes = *wallGraphNodes;
    using com::corvex::utils::toInt32;
    for (const auto& n : nodes) {
        const auto c = n ? canvasOf(*n) : nullptr;
        if (!c || !c->isWall()) continue;
        if (auto w = c->wall.lock()) w->layerIndex = toInt32(n->depth);
    }
    for (const auto& n : nodes) {
        const auto c = n ? canvasOf(*n) : nullptr;
        if (!c || !c->isSubs()) continue;
        auto s = c->subs.lock();
        if (!s) continue;
        // A subsector without its floor takes its own position.
        const double floorLayer = s->floor ? double(s->floor->layerIndex) : n->depth;
        s->layerIndex = toInt32(std::max(n->depth, floorLayer));
    }
}

}  // namespace game::render
