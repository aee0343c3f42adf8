// The brains' sight lines over the current map's cells: the cell walk
// against a reference that tests every cell whose square the segment
// between the two cell centres touches (worked out in whole numbers), the
// worked cases (a cell to itself, edge and corner neighbours, a line
// through corners, leaving the table with and without missing cells
// blocking), the blocking cell reported, and lines across levels.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "BrainTestSupport.h"
#include "game/ai/AIHandler.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"

namespace {

using namespace brain_test;
using game::ai::AIHandler;
using game::ai::YGraphNode;
using game::map::MapNode;
using GridCell = std::pair<int, int>;  // row, packed column

/// A current map of `rows` x `cols` cells on `levels` levels (tile size 10,
/// level height 20) whose cells are floors except the walls given.
std::shared_ptr<MapNode> makeMap(int rows, int cols, int levels, const std::set<GridCell>& walls,
                                 const std::set<GridCell>& missing = {}) {
    auto m = MapNode::create(std::string("sight"));
    m->width = cols;
    m->height = rows;
    m->depth = levels;
    m->tileSize = 10;
    m->tileDepth = 20;
    m->initialize();
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols * levels; ++k) {
            if (missing.count({r, k})) continue;
            auto n = YGraphNode::create(r, k, m);
            n->nodeType = walls.count({r, k}) ? YGraphNode::PILLAR : YGraphNode::FLOOR;
            m->mapNodes[std::size_t(r)][std::size_t(k)] = n;
        }
    MapNode::currentMap = m;
    return m;
}

/// Whether the segment between the centres of a and b touches the closed
/// square of cell c; all in doubled whole coordinates, so exactly.
bool touches(GridCell a, GridCell b, GridCell c) {
    const long x0 = 2L * a.first + 1, y0 = 2L * a.second + 1, x1 = 2L * b.first + 1, y1 = 2L * b.second + 1;
    const long lx = 2L * c.first, hx = lx + 2, ly = 2L * c.second, hy = ly + 2;
    if (std::max(x0, x1) < lx || std::min(x0, x1) > hx || std::max(y0, y1) < ly || std::min(y0, y1) > hy)
        return false;
    // Not all four corners strictly on one side of the line.
    int above = 0, below = 0;
    for (long x : {lx, hx})
        for (long y : {ly, hy}) {
            const long side = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
            above += side > 0;
            below += side < 0;
        }
    return !(above == 4 || below == 4);
}

/// The reference: blocked when a touched cell other than the two ends holds
/// a wall (or, with missingBlocks, no node); the blocking cells.
std::set<GridCell> referenceBlockers(const MapNode& m, GridCell a, GridCell b, bool missingBlocks) {
    std::set<GridCell> out;
    const int rows = int(m.mapNodes.size());
    const int cols = rows ? int(m.mapNodes[0].size()) : 0;
    for (int r = std::min(a.first, b.first) - 1; r <= std::max(a.first, b.first) + 1; ++r)
        for (int k = std::min(a.second, b.second) - 1; k <= std::max(a.second, b.second) + 1; ++k) {
            const GridCell c{r, k};
            if (c == a || c == b || !touches(a, b, c)) continue;
            const bool inside = r >= 0 && r < rows && k >= 0 && k < cols;
            const YGraphNode* n = inside ? m.mapNodes[std::size_t(r)][std::size_t(k)].get() : nullptr;
            if (n ? !YGraphNode::isSeeThrough(n->nodeType) : missingBlocks) out.insert(c);
        }
    return out;
}

struct SightLine : BrainTest {};

TEST_F(SightLine, TheWalkTestsTheCellsTheSegmentTouches) {
    std::mt19937 rng(11);
    int blocked = 0, clear = 0;
    for (int round = 0; round < 40; ++round) {
        std::set<GridCell> walls, missing;
        for (int r = 0; r < 9; ++r)
            for (int k = 0; k < 9; ++k) {
                if (rng() % 6 == 0) walls.insert({r, k});
                if (rng() % 17 == 0) missing.insert({r, k});
            }
        auto m = makeMap(9, 9, 1, walls, missing);
        for (int q = 0; q < 30; ++q) {
            // Ends inside the table and now and then just outside it.
            const GridCell a{int(rng() % 11) - 1, int(rng() % 11) - 1}, b{int(rng() % 11) - 1, int(rng() % 11) - 1};
            for (bool missingBlocks : {false, true}) {
                const auto expected = referenceBlockers(*m, a, b, missingBlocks);
                AIHandler::rayTileR = -100;
                const bool seen = AIHandler::bsCoverTest(a.first, a.second, b.first, b.second, missingBlocks);
                EXPECT_EQ(seen, expected.empty()) << a.first << "," << a.second << " to " << b.first << ","
                                                  << b.second << " missing blocks " << missingBlocks;
                if (!seen) {
                    EXPECT_TRUE(expected.count({AIHandler::rayTileR, AIHandler::rayTileC}));
                    ++blocked;
                } else {
                    EXPECT_EQ(AIHandler::rayTileR, -100);  // kept while clear
                    ++clear;
                }
            }
        }
    }
    EXPECT_GT(blocked, 200);
    EXPECT_GT(clear, 200);
}

TEST_F(SightLine, WorkedCases) {
    const struct Case {
        const char* name;
        std::set<GridCell> walls;
        GridCell from, to;
        bool missingBlocks;
        bool clear;
        GridCell blocker;
    } cases[] = {
        {"a cell to itself", {{2, 2}}, {2, 2}, {2, 2}, false, true, {}},
        {"edge neighbours, both walls", {{1, 1}, {1, 2}}, {1, 1}, {1, 2}, false, true, {}},
        {"corner neighbours test both side cells: the first", {{0, 1}}, {0, 0}, {1, 1}, false, false, {0, 1}},
        {"corner neighbours test both side cells: the second", {{1, 0}}, {0, 0}, {1, 1}, false, false, {1, 0}},
        {"through corners: side cells at each step", {{2, 3}}, {0, 1}, {4, 5}, false, false, {2, 3}},
        {"a wall on the row", {{3, 2}}, {3, 0}, {3, 5}, false, false, {3, 2}},
        {"a wall beside a shallow line", {{0, 3}}, {0, 0}, {2, 5}, false, true, {}},
        {"a wall under a shallow line", {{1, 3}}, {0, 0}, {2, 5}, false, false, {1, 3}},
        {"leaving the table, missing cells see through", {}, {2, 2}, {2, 9}, false, true, {}},
        {"leaving the table, missing cells block", {}, {2, 2}, {2, 9}, true, false, {2, 6}},
        {"far outside the table", {}, {1, 1}, {1, 2000000000}, false, true, {}},
    };
    for (const auto& c : cases) {
        makeMap(6, 6, 1, c.walls);
        AIHandler::rayTileR = AIHandler::rayTileC = -1;
        EXPECT_EQ(AIHandler::bsCoverTest(c.from.first, c.from.second, c.to.first, c.to.second, c.missingBlocks),
                  c.clear)
            << c.name;
        // The blocking cell, or the statics left as they were.
        EXPECT_EQ(GridCell(AIHandler::rayTileR, AIHandler::rayTileC), c.clear ? GridCell(-1, -1) : c.blocker) << c.name;
    }
}

TEST_F(SightLine, AcrossLevels) {
    // 4 x 4 cells on two levels; packed columns of level 1 are 4 to 7.
    auto m = makeMap(4, 4, 2, {{1, 4 + 2}});
    // Grid points: x across columns, y across rows, z up (level 20 high).
    EXPECT_TRUE(AIHandler::bsCoverTestGrid(5, 5, 5, 35, 5, 5));                      // level 0 only
    EXPECT_FALSE(AIHandler::bsCoverTestGrid2D(5, 15, 25, 35, 15, 25));              // the wall on level 1
    EXPECT_EQ(std::make_pair(AIHandler::rayTileR, AIHandler::rayTileC), std::make_pair(1, 6));
    EXPECT_FALSE(AIHandler::bsCoverTestGrid(5, 15, 15, 35, 15, 35));                // rising across it
    EXPECT_EQ(std::make_pair(AIHandler::rayTileR, AIHandler::rayTileC), std::make_pair(1, 6));
    // Each level's part of the line leaves its own end cells untested: the
    // wall where the line enters level 1 does not block it.
    EXPECT_TRUE(AIHandler::bsCoverTestGrid(5, 15, 5, 35, 15, 35));
    EXPECT_TRUE(AIHandler::bsCoverTestGrid(5, 5, 5, 35, 5, 35));                    // beside it
    // A floor of the upper level in another sector than the viewer's cuts
    // the line where it enters that level.
    m->setSectorAt(0, 2, 1, 7);
    EXPECT_FALSE(AIHandler::bsCoverTestGrid(5, 5, 5, 35, 5, 35));
    m->setSectorAt(0, 2, 1, -1);
    m->setSectorAt(0, 0, 0, -1);
    EXPECT_TRUE(AIHandler::bsCoverTestGrid(5, 5, 5, 35, 5, 35));
    // Points that are no numbers or lie far off give an answer, not a hang.
    AIHandler::bsCoverTestGrid(std::nan(""), 5, 5, 1e300, -1e300, 1e300, true);
    AIHandler::bsCoverTestGrid(5, 5, -1e12, 5, 5, 1e12);
    MapNode::currentMap = nullptr;
    EXPECT_TRUE(AIHandler::bsCoverTestGrid(5, 5, 5, 35, 5, 35));
}

}  // namespace
