/*
 * Turns the scene's tile collision into graphs that AITools keeps by name, and draws a given graph
 * as lines and dots. Both generators work in passes over the same grid: nodes first, connections
 * after, so that a cell can be joined to neighbours which the scan reaches later. The side-view
 * generator passes its findings on through the node names: the floor pass writes "floor", the walk
 * pass appends the edge marks, and the jump pass looks for those marks. Its passes therefore
 * cannot be merged or reordered.
 */
#include "game/ai/AutoGraph.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/G.h"
#include "game/ai/AITools.h"
#include "runtime/ClassTable.h"

namespace game::ai {

using com::corvex::Engine;
using com::corvex::behavior::Script;

namespace {

/// Whole tiles in a scene extent; no grid without a positive tile size.
std::int32_t wholeTiles(std::int32_t extent, std::int32_t tile) { return tile > 0 ? extent / tile : 0; }

// Matches a part of the name, since names grow by appended marks: "floor,leftedge" must still
// count as "floor".
bool containsWord(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

bool hasNodeNamed(const HashGraph& g, std::int32_t r, std::int32_t c, const char* word) {
    GraphNodePtr n = g.nodeAt(r, c);
    return n && containsWord(n->name, word);
}

}  // namespace

// Without an engine the layer handed on is null.
bool AutoGraph::isCollisionAt(std::int32_t row, std::int32_t col) {
    auto layer = Engine::engine ? Engine::engine->getLayerById(-1) : nullptr;
    return Script::tileCollisionAt(row, col, layer);
}

void AutoGraph::generateGraph(const std::string& graph, bool diagonal) {
    // The division drops a partial tile: a scene 650 high with tiles of 32 gives 20 rows, and the
    // last 10 units belong to no cell.
    const std::int32_t rows = wholeTiles(Script::getSceneHeight(), Script::getTileHeight());
    const std::int32_t cols = wholeTiles(Script::getSceneWidth(), Script::getTileWidth());
    AITools::createGraph(graph, true);

    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c)
            if (!isCollisionAt(r, c)) AITools::addNode(graph, r, c, "");

    struct Neighbour {
        std::int32_t dr, dc;
        double cost;
        bool diagonal;
    };
    // Each offset has its opposite in the table, so two free neighbours are connected once from
    // either side as the loop visits both.
    static constexpr Neighbour neighbours[] = {
        {-1, 0, 1.0, false},         {1, 0, 1.0, false},         {0, -1, 1.0, false},
        {0, 1, 1.0, false},          {-1, -1, 1.414213562, true}, {1, -1, 1.414213562, true},
        {1, 1, 1.414213562, true},   {-1, 1, 1.414213562, true},
    };
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c) {
            if (isCollisionAt(r, c)) continue;
            for (const auto& n : neighbours) {
                if (n.diagonal && !diagonal) continue;
                std::int32_t nr = r + n.dr, nc = c + n.dc;
                // The bounds come first, so collision is asked only for cells inside the grid.
                if (nr < 0 || nc < 0 || nr >= rows || nc >= cols || isCollisionAt(nr, nc)) continue;
                AITools::connectNode(graph, r, c, nr, nc, n.cost, "");
            }
        }
}

void AutoGraph::generateGraph2(const std::string& graph, double jumpRange) {
    const std::int32_t rows = wholeTiles(Script::getSceneHeight(), Script::getTileHeight());
    const std::int32_t cols = wholeTiles(Script::getSceneWidth(), Script::getTileWidth());
    AITools::createGraph(graph, true);
    // Nodes are read and renamed through this pointer while AITools adds to the graph by name;
    // both must mean the same graph.
    HashGraphPtr g = AITools::getGraph(graph);
    if (!g) return;

    // Floors: the free cell above each solid one.
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c)
            if (isCollisionAt(r, c) && r >= 1 && !isCollisionAt(r - 1, c)) AITools::addNode(graph, r - 1, c, "floor");

    // Walks along each platform; a floor without a neighbour on a side is
    // that side's edge, except at the border of the scene.
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c) {
            // Needs all the floors in place: the test at c + 1 looks at a cell this loop has not
            // visited. A platform over columns 3 to 5 gets its left mark at 3 and its right mark
            // at 5; a platform of one tile gets both.
            GraphNodePtr node = g->nodeAt(r, c);
            if (!node || !containsWord(node->name, "floor")) continue;
            if (c >= 1) {
                if (hasNodeNamed(*g, r, c - 1, "floor"))
                    AITools::connectNode(graph, r, c, r, c - 1, 1.0, "walk");
                else
                    node->name += ",leftedge";
            }
            if (c < cols - 1) {
                if (hasNodeNamed(*g, r, c + 1, "floor"))
                    AITools::connectNode(graph, r, c, r, c + 1, 1.0, "walk");
                else
                    node->name += ",rightedge";
            }
        }

    // Jumps from each platform end to the opposite ends within the range.
    // The window is the range rounded up, kept inside the grid: no node
    // stands outside it, and a huge range must not scan a huge window.
    if (!(jumpRange > 0)) return;
    // A range of 2.5 scans 3 cells each way. The offset (1, 2) has the square 5, within 6.25, and
    // costs about 2.236; (2, 2) has 8 and is left out.
    const double reach = std::ceil(jumpRange);
    const double rangeSquared = jumpRange * jumpRange;
    auto jumps = [&](std::int32_t u, std::int32_t w, const char* toWord) {
        // The limits are clamped as doubles before the cast, because converting a value that does
        // not fit the integer type is undefined.
        auto lo = [&](std::int32_t at) { return static_cast<std::int32_t>(std::max(0.0, at - reach)); };
        auto hi = [&](std::int32_t at, std::int32_t size) {
            return static_cast<std::int32_t>(std::min(static_cast<double>(size - 1), at + reach));
        };
        for (std::int32_t h = lo(u), hEnd = hi(u, rows); h <= hEnd; ++h)
            for (std::int32_t n = lo(w), nEnd = hi(w, cols); n <= nEnd; ++n) {
                double dh = h - u, dn = n - w;
                double squared = dh * dh + dn * dn;
                // The cheap distance test runs before the node lookup, and the root is taken only
                // for a jump that is made.
                if (squared <= rangeSquared && hasNodeNamed(*g, h, n, toWord))
                    AITools::connectNode(graph, u, w, h, n, std::sqrt(squared), "jump");
            }
    };
    for (std::int32_t u = 0; u < rows; ++u)
        for (std::int32_t w = 0; w < cols; ++w) {
            GraphNodePtr b = g->nodeAt(u, w);
            if (!b) continue;
            // Two separate tests, as one node can carry both marks. The distance is the same both
            // ways, so the jump back is added when the loop reaches the other end.
            if (containsWord(b->name, "leftedge")) jumps(u, w, "rightedge");
            if (containsWord(b->name, "rightedge")) jumps(u, w, "leftedge");
        }
}

void AutoGraph::drawGraph(HashGraphPtr graph, bool onScreen) {
    if (!graph || !Engine::engine || !Engine::engine->g) return;
    auto& g = *Engine::engine->g;
    const double tw = Script::getTileWidth(), th = Script::getTileHeight();
    const double ox = onScreen ? Script::getScreenX() : 0.0;
    const double oy = onScreen ? Script::getScreenY() : 0.0;
    // Tiles 32 wide put the centre of column 3 at 16 + 96 = 112; with the screen at 100 it is
    // drawn at 12.
    auto centreX = [&](std::int32_t c) { return tw / 2 + tw * c - ox; };
    auto centreY = [&](std::int32_t r) { return th / 2 + th * r - oy; };
    for (const auto& nodes : graph->bucket)
        for (const auto& node : nodes) {
            if (!node) continue;
            for (std::size_t i = 0; i < node->connections.size(); ++i) {
                const GraphNode* to = node->connections.link(i).to;
                if (!to) continue;
                double fx = centreX(node->c), fy = centreY(node->r);
                g.drawLine(fx, fy, centreX(to->c), centreY(to->r));
                // Drawn once per connection, so a node without connections shows no dot. The
                // radius follows the stroke size.
                g.fillCircle(fx, fy, 2.0 * g.strokeSize);
            }
        }
}

// No constructor is listed: the class deletes its own and is used through its static methods.
RUNTIME_CLASS_TABLE(AutoGraph, "game.ai.AutoGraph")
    RUNTIME_STATIC_METHOD(drawGraph)
    RUNTIME_STATIC_METHOD(generateGraph)
    RUNTIME_STATIC_METHOD(generateGraph2)
    RUNTIME_STATIC_METHOD(isCollisionAt)
RUNTIME_CLASS_TABLE_END(AutoGraph)

}  // namespace game::ai
