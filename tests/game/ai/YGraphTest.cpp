// Grid graphs and their cells: the node-type tests as a table, storage by
// key, edges and their reports, the registry, the growing-square partition,
// per-step updates of active cells, and doorways.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/ai/YGraph.h"
#include "AiTestSupport.h"
#include "game/ai/ActiveAction.h"
#include "game/ai/Doorway.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/CollisionPlane.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace {

using game::ai::Doorway;
using game::ai::YGraph;
using game::ai::YGraphNode;
using game::ai::YGraphNodePtr;
using game::ai::YGraphTools;
using runtime::Dynamic;
using runtime::List;

struct YGraphCases : ::testing::Test {
    ai_test::Traces traces;
    void SetUp() override {
        game::facade::BrenicIsometric::resetStatics();
        YGraphTools::resetStatics();
    }
    void TearDown() override {
        game::facade::BrenicIsometric::resetStatics();
        YGraphTools::resetStatics();
    }
};

TEST_F(YGraphCases, NodeTypeTests) {
    // type: seeThrough solidFloor floor window neighbouring walkableDoorway occupiable
    struct Row {
        int type;
        bool see, solid, floor, window, neighbouring, walkDoor, occupiable;
    } rows[] = {
        {-1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0},
        {2, 1, 1, 1, 0, 1, 1, 1},  {3, 1, 0, 0, 0, 1, 0, 1}, {4, 1, 0, 1, 0, 1, 1, 1},
        {5, 0, 0, 0, 1, 0, 0, 0},  {6, 0, 0, 0, 1, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0, 0},
        {8, 0, 0, 0, 0, 0, 0, 0},  {9, 0, 0, 0, 0, 1, 1, 0}, {10, 0, 0, 0, 0, 1, 1, 0},
        {11, 0, 0, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 0, 0}, {13, 0, 0, 0, 0, 0, 0, 0},
        {2147483647, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& k : rows) {
        EXPECT_EQ(YGraphNode::isSeeThrough(k.type, Dynamic("ignored")), k.see) << k.type;
        EXPECT_EQ(YGraphNode::isSolidFloorType(k.type), k.solid) << k.type;
        EXPECT_EQ(YGraphNode::isFloorType(k.type), k.floor) << k.type;
        EXPECT_EQ(YGraphNode::isWindowType(k.type), k.window) << k.type;
        EXPECT_EQ(YGraphNode::isNeighboringType(k.type), k.neighbouring) << k.type;
        EXPECT_EQ(YGraphNode::isWalkableDoorwayType(k.type), k.walkDoor) << k.type;
        EXPECT_EQ(YGraphNode::isOccupiableType(k.type), k.occupiable) << k.type;
        YGraphNode n(0, 0, nullptr);
        n.nodeType = k.type;
        EXPECT_EQ(n.nodeIsFlyable(), k.occupiable) << k.type;
        EXPECT_EQ(n.nodeIsWalkable(), k.floor) << k.type;
    }
}

TEST_F(YGraphCases, NewCells) {
    auto map = game::map::MapNode::create("keep");
    auto n = YGraphNode::create(3, 17, map);
    EXPECT_EQ(n->r, 3);
    EXPECT_EQ(n->c, 17);
    EXPECT_EQ(n->map.lock(), map);
    EXPECT_EQ(n->color, -1);
    EXPECT_EQ(n->sectorNum, -1);
    EXPECT_EQ(n->nodeType, 0);
    EXPECT_EQ(n->name, "");
    EXPECT_TRUE(n->connections.empty() && n->dconnections.empty() && n->wallPlanes.empty() &&
                n->spritePlanes.empty() && n->collisionPlanes.empty() && n->mapSpecials.empty() &&
                n->activeActions.empty() && n->placeNodes.empty());
    EXPECT_FALSE(n->tile || n->light || n->xyPlane || n->yz2Plane || n->inSectorGraphNode);
    EXPECT_FALSE(n->invisible || n->partial || n->halfpillar || n->shadow_blocker || n->noCastXY ||
                 n->floorDoorway || n->airDoorway);
    n->makeAir();
    EXPECT_EQ(n->nodeType, YGraphNode::AIR);
    EXPECT_TRUE(n->wallPlanes.empty());
    EXPECT_EQ(YGraphNode::create(0, 0, nullptr)->map.lock(), nullptr);
}

// Each storage test runs on a graph keeping every key by hash and on one
// whose map's grid of 3 rows by 4 column keys is reserved, the keys inside
// it held by index, the others by hash: both answer alike.
TEST_F(YGraphCases, StorageByKeyAndEdges) {
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid reserved" : "by hash");
        auto g = YGraph::create();
        if (grid) g->reserveGrid(3, 4);
        auto a = YGraphNode::create(1, 2, nullptr);
        auto a2 = YGraphNode::create(1, 2, nullptr);
        auto b = YGraphNode::create(-4, 2147483647, nullptr);
        g->add(a);
        g->add(a2);
        g->add(b);
        g->add(nullptr);
        EXPECT_EQ(g->size(), 3);
        EXPECT_EQ(g->nodeAt(1, 2), a);  // the first stored stays first
        EXPECT_EQ(g->nodeAt(-4, 2147483647), b);
        EXPECT_EQ(g->nodeAt(2, 1), nullptr);
        EXPECT_EQ(g->nodeAt(-4, -1), nullptr);  // keys of distinct cells never meet

        g->connect(1, 2, -4, 2147483647, 1.5, 3);
        g->connect(7, 7, 1, 2, 1, 0);
        g->connect(1, 2, 8, 9, 1, 0);
        EXPECT_EQ(traces.take(), (std::vector<std::string>{"BrenicEngine Error YG35: no node at 7,7.",
                                                           "BrenicEngine Error YG36: no node at 8,9."}));
        ASSERT_EQ(a->connections.size(), 1u);
        EXPECT_EQ(a->connections[0].to, b);
        EXPECT_EQ(a->connections[0].cost, 1.5);
        EXPECT_EQ(a->connections[0].type, 3);

        YGraphNode::metaConnectTo(a->dconnections, b, 2.0, 9);
        ASSERT_EQ(a->dconnections.size(), 1u);
        EXPECT_EQ(a->dconnections[0].type, 9);
        EXPECT_EQ(a->dconnections[0].to, b);

        g->remove(a);
        EXPECT_EQ(g->nodeAt(1, 2), a2);
        g->remove(a);  // no longer stored: nothing happens
        g->remove(a2);
        EXPECT_EQ(g->nodeAt(1, 2), nullptr);
        EXPECT_EQ(g->size(), 1);
        // A grid reserved once nodes are stored is refused: what is stored
        // stays where it is found.
        g->reserveGrid(8, 8);
        EXPECT_EQ(g->nodeAt(-4, 2147483647), b);
        g->add(a);
        EXPECT_EQ(g->nodeAt(1, 2), a);
        EXPECT_EQ(g->size(), 2);
    }
    // A grid of more keys than the graph keeps by index is refused: its
    // keys are kept by hash.
    auto big = YGraph::create();
    big->reserveGrid(1 << 11, 1 << 11);
    auto far = YGraphNode::create(2000, 2000, nullptr);
    big->add(far);
    EXPECT_EQ(big->nodeAt(2000, 2000), far);
    EXPECT_EQ(big->size(), 1);
}

// Nodes stored under one key (a cell being replaced) stay in the order
// added whichever of them is taken out; the first is what lookups find.
TEST_F(YGraphCases, NodesUnderOneKeyKeepTheirOrder) {
    struct Case {
        std::vector<int> removed;  // indices of the three stored nodes, in turn
        std::vector<int> left;     // those left, in order
    } cases[] = {
        {{}, {0, 1, 2}},   {{0}, {1, 2}},   {{1}, {0, 2}},      {{2}, {0, 1}},
        {{0, 1}, {2}},     {{1, 0}, {2}},   {{2, 0}, {1}},      {{0, 1, 2}, {}},
        {{1, 1}, {0, 2}},  {{0, 0, 2}, {1}},
    };
    for (const bool grid : {false, true})
        for (const auto& k : cases) {
            SCOPED_TRACE(grid ? "grid reserved" : "by hash");
            auto g = YGraph::create();
            if (grid) g->reserveGrid(3, 4);
            const YGraphNodePtr other = YGraphNode::create(1, 3, nullptr);
            const YGraphNodePtr n[3] = {YGraphNode::create(1, 2, nullptr), YGraphNode::create(1, 2, nullptr),
                                        YGraphNode::create(1, 2, nullptr)};
            for (const auto& x : n) g->add(x);
            g->add(other);
            for (int i : k.removed) g->remove(n[i]);
            std::vector<YGraphNodePtr> seen;
            g->forEachNode([&](const YGraphNodePtr& x) {
                if (x != other) seen.push_back(x);
            });
            std::vector<YGraphNodePtr> expected;
            for (int i : k.left) expected.push_back(n[i]);
            EXPECT_EQ(seen, expected) << k.removed.size();
            EXPECT_EQ(g->size(), std::int32_t(k.left.size()) + 1);
            EXPECT_EQ(g->nodeAt(1, 2), k.left.empty() ? nullptr : n[k.left[0]]);
            EXPECT_EQ(g->nodeAt(1, 3), other);
            // Stored again after all went, a node is found again.
            g->add(n[0]);
            EXPECT_EQ(g->nodeAt(1, 2), k.left.empty() ? n[0] : n[k.left[0]]);
        }
    // A node taken out is no longer held by the graph, first or not.
    auto g = YGraph::create();
    std::weak_ptr<YGraphNode> first, second;
    {
        auto a = YGraphNode::create(4, 4, nullptr), b = YGraphNode::create(4, 4, nullptr);
        first = a;
        second = b;
        g->add(a);
        g->add(b);
        g->remove(a);
    }
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(g->nodeAt(4, 4), second.lock());
    g->remove(second.lock());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(g->size(), 0);
}

TEST_F(YGraphCases, Registry) {
    auto first = YGraphTools::createGraph("level1", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "level1");
    EXPECT_EQ(YGraphTools::getGraph("level1"), first);
    EXPECT_EQ(YGraphTools::createGraph("level1", false), nullptr);
    EXPECT_EQ(traces.take(),
              (std::vector<std::string>{"BrenicEngine Error YG02: AI Graph \"level1\" already defined."}));
    EXPECT_EQ(YGraphTools::getGraph("level1"), first);
    auto second = YGraphTools::createGraph("level1", true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(YGraphTools::getGraph("level1"), second);
    EXPECT_TRUE(traces.take().empty());
    EXPECT_EQ(YGraphTools::getGraph("none"), nullptr);
    runtime::resetAllStatics();
    EXPECT_EQ(YGraphTools::getGraph("level1"), nullptr);
}

TEST_F(YGraphCases, PartitionOfCells) {
    // Rows 0-2 of columns 0-3 full, a hole at (1, 1), one cell coloured
    // already: rectangles are numbered from 0 and skip the hole and the
    // coloured cell. Growth is bounded by the cells, not by the corners.
    auto g = YGraph::create();
    std::map<std::pair<int, int>, YGraphNodePtr> at;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            if (r == 1 && c == 1) continue;
            auto n = YGraphNode::create(r, c, nullptr);
            if (r == 2 && c == 3) n->color = 5;
            g->add(n);
            at[{r, c}] = n;
        }
    auto cell = [&](int r, int c) { return at.at({r, c}); };
    int count = YGraphTools::growingSquarePartition(g, 0, 0, 0, 3);
    // Only row 0 may start a rectangle: (0,0) grows along the row to (0,3);
    // the row below is never whole (the hole).
    EXPECT_EQ(count, 1);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cell(0, c)->color, 0);
    EXPECT_EQ(cell(1, 0)->color, -1);
    count = YGraphTools::growingSquarePartition(g, 0, 0, 2, 3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(cell(1, 0)->color, 0);  // numbering starts again at 0
    EXPECT_EQ(cell(2, 0)->color, 0);
    EXPECT_EQ(cell(1, 2)->color, 1);
    EXPECT_EQ(cell(1, 3)->color, 1);  // row 2 under it is not whole: (2,3) is coloured
    EXPECT_EQ(cell(2, 2)->color, 2);
    EXPECT_EQ(cell(2, 1)->color, 2);
    EXPECT_EQ(cell(2, 3)->color, 5);
    EXPECT_EQ(YGraphTools::growingSquarePartition(nullptr, 0, 0, 9, 9), 0);
}

// The partition as its description reads, sharing nothing with the code:
// scan every coordinate of the rectangle from its first corner; the first
// uncoloured node starts a rectangle, which grows by the column on its
// right and then by the row below it while the whole new column or row is
// uncoloured nodes; then the scan starts again from the first corner.
int partitionByScanning(std::map<std::pair<int, int>, int>& labels, int r0, int c0, int r1, int c1) {
    auto open = [&](int r, int c) {
        auto it = labels.find({r, c});
        return it != labels.end() && it->second < 0;
    };
    int next = 0;
    for (bool found = true; found;) {
        found = false;
        for (int r = r0; r <= r1 && !found; ++r)
            for (int c = c0; c <= c1 && !found; ++c) {
                if (!open(r, c)) continue;
                found = true;
                labels[{r, c}] = next;
                int rows = 1, cols = 1;
                for (bool grew = true; grew;) {
                    grew = false;
                    bool whole = true;
                    for (int k = 0; k < rows; ++k) whole = whole && open(r + k, c + cols);
                    if (whole) {
                        for (int k = 0; k < rows; ++k) labels[{r + k, c + cols}] = next;
                        ++cols;
                        grew = true;
                    }
                    whole = true;
                    for (int k = 0; k < cols; ++k) whole = whole && open(r + rows, c + k);
                    if (whole) {
                        for (int k = 0; k < cols; ++k) labels[{r + rows, c + k}] = next;
                        ++rows;
                        grew = true;
                    }
                }
                ++next;
            }
    }
    return next;
}

// Random shapes partitioned by name, as the squares test does it, against
// the scan of the description; the labels of a first partition are taken
// off before the second, and cells outside the rectangle keep theirs.
TEST_F(YGraphCases, ThePartitionTestMatchesAScanOfEveryCell) {
    std::mt19937 random(48);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(YGraphTools::createGraph("graph", true));
        const int rows = 1 + int(random() % 9), cols = 1 + int(random() % 12);
        std::map<std::pair<int, int>, int> expected;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (random() % 4 != 0) {
                    YGraphTools::addNode("graph", r, c);
                    expected[{r, c}] = -1;
                }
        // A cell beyond the rectangle, coloured: the test leaves it alone.
        YGraphTools::addNode("graph", rows + 1, 0);
        YGraphTools::getGraph("graph")->nodeAt(rows + 1, 0)->color = 7;
        const int want = partitionByScanning(expected, 0, 0, rows - 1, cols - 1);
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(YGraphTools::growingSquarePartitionTest("graph", 0, 0, rows - 1, cols - 1), want);
            for (const auto& [cell, label] : expected)
                ASSERT_EQ(YGraphTools::getNodeColor("graph", cell.first, cell.second), label)
                    << cell.first << "," << cell.second;
        }
        EXPECT_EQ(YGraphTools::getNodeColor("graph", rows + 1, 0), 7);
    }
    // The cases of the squares test's screen: a block, an L, two corners.
    struct Shape {
        std::vector<std::pair<int, int>> cells;
        int rectangles;
    } shapes[] = {{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 1},
                  {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}, {5, 0}}, 2},
                  {{{0, 0}, {1, 1}}, 2}};
    for (const Shape& shape : shapes) {
        ASSERT_TRUE(YGraphTools::createGraph("graph", true));
        for (const auto& [r, c] : shape.cells) YGraphTools::addNode("graph", r, c);
        EXPECT_EQ(YGraphTools::growingSquarePartitionTest("graph", 0, 0, 9, 9), shape.rectangles);
    }
    EXPECT_TRUE(traces.take().empty());
}

// The operations by graph name: the export's entries, and the code of each
// operation for a name of no graph or a cell of no node.
TEST_F(YGraphCases, TheGraphByNameAndItsExport) {
    ASSERT_TRUE(YGraphTools::createGraph("g", false));
    EXPECT_TRUE(YGraphTools::graphDefined("g"));
    EXPECT_FALSE(YGraphTools::graphDefined("h"));
    YGraphTools::addNode("g", 2, 5);
    YGraphTools::addNode("g", 0, 9);
    YGraphTools::addNode("g", 2, 1);
    auto g = YGraphTools::getGraph("g");
    g->nodeAt(2, 5)->name = "door";
    g->nodeAt(2, 5)->nodeType = YGraphNode::FLOOR;
    g->nodeAt(2, 5)->sectorNum = 3;
    YGraphTools::connectNode("g", 2, 5, 0, 9, 1.5, 2);
    YGraphNode::metaConnectTo(g->nodeAt(2, 5)->dconnections, g->nodeAt(2, 1), 4, 7);
    EXPECT_TRUE(YGraphTools::isNodeAt("g", 0, 9));
    EXPECT_FALSE(YGraphTools::isNodeAt("g", 9, 0));
    EXPECT_EQ(YGraphTools::getNodeColor("g", 2, 1), -1);
    EXPECT_TRUE(traces.take().empty());
    // Entries by key, row then column key.
    EXPECT_EQ(runtime::Dynamic(YGraphTools::exportGraph("g")).toText(),
              "[[0,9,,0,-1,[],[]],[2,1,,0,-1,[],[]],[2,5,door,2,3,[[0,9,1.5,,2]],[[2,1,4,,7]]]]");
    EXPECT_EQ(runtime::Dynamic(YGraphTools::exportGraph("g")).toText(), runtime::Dynamic(g->toArray()).toText());

    EXPECT_EQ(YGraphTools::exportGraph("h"), nullptr);
    YGraphTools::addNode("h", 0, 0);
    YGraphTools::connectNode("h", 0, 0, 0, 1, 1, 1);
    EXPECT_FALSE(YGraphTools::isNodeAt("h", 0, 0));
    EXPECT_EQ(YGraphTools::getNodeColor("h", 0, 0), -1);
    EXPECT_EQ(YGraphTools::growingSquarePartitionTest("h", 0, 0, 1, 1), 0);
    EXPECT_EQ(YGraphTools::getNodeColor("g", 9, 9), -1);
    EXPECT_EQ(traces.take(), (std::vector<std::string>{
                                 "BrenicEngine Error YG11: No Graph \"h\" defined.",
                                 "BrenicEngine Error YG04: No Graph \"h\" defined.",
                                 "BrenicEngine Error YG08: No Graph \"h\" defined.",
                                 "BrenicEngine Error YG14: No Graph \"h\" defined.",
                                 "BrenicEngine Error YG38: No Graph \"h\" defined.",
                                 "BrenicEngine Error YG37: No Graph \"h\" defined.",
                                 "BrenicEngine Error YG39: No node located at 9,9 in Graph \"g\"",
                             }));
}

TEST_F(YGraphCases, UpdateRunsEachActiveActionInOrder) {
    YGraphNode n(0, 0, nullptr);
    std::vector<int> log;
    auto action = [&](int id) {
        auto a = game::ai::ActiveAction::create(nullptr, nullptr);
        a->active = true;
        a->action = runtime::makeFunction([&log, id](const List&) { log.push_back(id); });
        return a;
    };
    auto a = action(1), b = action(2), off = action(3);
    off->active = false;
    n.activeActions = {a, nullptr, off, b};  // a gap and an action switched off
    n.update();
    n.update();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(YGraphCases, DoorwayTakesCellsOfNeighbouringTypes) {
    auto map = game::map::MapNode::create("keep");
    auto owner = game::map::Sector::create(4), to = game::map::Sector::create(5);
    owner->owner = map;
    auto d = Doorway::create(owner, to);
    EXPECT_EQ(d->owner.lock(), owner);
    EXPECT_EQ(d->to.lock(), to);
    EXPECT_EQ(d->min_row, 99999999);
    EXPECT_EQ(d->max_lvl, -99999999);
    EXPECT_EQ(d->aicost, 0);

    struct Cell {
        int type, row, col, lvl;
        bool taken, walk;
    } cells[] = {
        {2, 5, 6, 1, true, true},   {3, 4, 9, 2, true, false}, {4, 7, 6, 0, true, true},
        {9, 6, 3, 1, true, true},   {10, 6, 2, 1, true, true}, {1, 0, 0, 0, false, false},
        {5, 0, 0, 0, false, false}, {12, 99, 0, 9, false, false},
    };
    std::size_t all = 0, walk = 0, fly = 0;
    for (const auto& k : cells) {
        auto n = YGraphNode::create(k.row, k.col, map);
        n->nodeType = k.type;
        n->gridr = k.row;
        n->gridc = k.col;
        n->gridl = k.lvl;
        d->addNode(n);
        if (!k.taken) {
            EXPECT_EQ(traces.take(), (std::vector<std::string>{
                                         "BrenicEngine Error DO00: Cannot Doorway.addNode not a neighboring type keep.4"}))
                << k.type;
            EXPECT_TRUE(n->doorway.expired());
            continue;
        }
        ++all;
        (k.walk ? walk : fly)++;
        EXPECT_EQ(n->doorway.lock(), d);
        EXPECT_EQ(n->floorDoorway, k.walk);
        EXPECT_EQ(n->airDoorway, !k.walk);
    }
    EXPECT_EQ(d->allNodes.size(), all);
    EXPECT_EQ(d->walkNodes.size(), walk);
    EXPECT_EQ(d->flyNodes.size(), fly);
    EXPECT_EQ(d->min_row, 4);
    EXPECT_EQ(d->max_row, 7);
    EXPECT_EQ(d->min_col, 2);
    EXPECT_EQ(d->max_col, 9);
    EXPECT_EQ(d->min_lvl, 0);
    EXPECT_EQ(d->max_lvl, 2);

    d->addNode(nullptr);
    EXPECT_EQ(traces.take(),
              (std::vector<std::string>{"BrenicEngine Error DO01: Cannot Doorway.addNode null node keep.4"}));
    EXPECT_EQ(d->allNodes.size(), all);
    Doorway lost(nullptr, nullptr);
    lost.addNode(nullptr);
    EXPECT_EQ(traces.take(),
              (std::vector<std::string>{"BrenicEngine Error DO01: Cannot Doorway.addNode null node null.null"}));
    // A sector without its map.
    Doorway::create(to, owner)->addNode(nullptr);
    EXPECT_EQ(traces.take(),
              (std::vector<std::string>{"BrenicEngine Error DO01: Cannot Doorway.addNode null node null.5"}));
}

// A doorway's and a graph node's sectors and a collision plane's cell read
// and write by name as the objects they are; a value of another class
// clears the reference (the plane's cell keeps its own).
TEST_F(YGraphCases, SectorAndCellReferencesByName) {
    auto map = game::map::MapNode::create("keep");
    auto hall = game::map::Sector::create(1), stair = game::map::Sector::create(2);
    auto cell = YGraphNode::create(0, 0, map);
    auto d = Doorway::create(hall, stair);
    auto n = std::make_shared<game::ai::GenNode>(0, 1);
    auto cp = std::make_shared<game::iso::CollisionPlane>(cell);
    EXPECT_EQ(d->getField("owner").object(), hall);
    EXPECT_EQ(d->getField("to").object(), stair);
    EXPECT_EQ(cp->getField("owner").object(), cell);

    d->setField("to", Dynamic(hall));
    n->setField("sector", Dynamic(stair));
    EXPECT_EQ(d->to.lock(), hall);
    EXPECT_EQ(n->sector.lock(), stair);
    EXPECT_EQ(n->getField("sector").object(), stair);

    d->setField("owner", Dynamic(cell));
    n->setField("sector", Dynamic(map));
    cp->setField("owner", Dynamic(hall));
    EXPECT_TRUE(d->owner.expired());
    EXPECT_TRUE(n->sector.expired());
    EXPECT_EQ(cp->owner.lock(), cell);

    const auto* doorwayClass = runtime::classes::find("game.ai.Doorway");
    ASSERT_TRUE(doorwayClass);
    auto made = std::dynamic_pointer_cast<Doorway>(doorwayClass->create({Dynamic(stair), Dynamic(hall)}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->owner.lock(), stair);
    EXPECT_EQ(made->to.lock(), hall);
}

TEST_F(YGraphCases, ReachedByName) {
    const auto* nodeClass = runtime::classes::find("game.ai.YGraphNode");
    const auto* graphClass = runtime::classes::find("game.ai.YGraph");
    const auto* toolsClass = runtime::classes::find("game.ai.YGraphTools");
    ASSERT_TRUE(nodeClass && graphClass && toolsClass);
    auto n = nodeClass->create({Dynamic(2), Dynamic(3), Dynamic()});
    auto m = nodeClass->findStaticMethod("create")->call(nullptr, {Dynamic(2), Dynamic(4), Dynamic()});
    ASSERT_NE(n, nullptr);
    auto g = graphClass->findStaticMethod("create")->call(nullptr, {}).object();
    g->getField("add").call(List{Dynamic(n)});
    g->getField("add").call(List{m});
    g->getField("connect").call(List{Dynamic(2), Dynamic(3), Dynamic(2), Dynamic(4), Dynamic(1.0), Dynamic(1)});
    EXPECT_EQ(n->getField("connections").list()->size(), 1u);
    auto list = std::make_shared<List>();
    n->getField("metaConnectTo").call(List{Dynamic(list), m, Dynamic(3.0), Dynamic(2)});
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].objectIn()->getField("type").toInt(), 2);
    EXPECT_TRUE(nodeClass->findStaticMethod("isFloorType")->call(nullptr, {Dynamic(4)}).toBool());
    n->getField("makeAir").call();
    EXPECT_TRUE(n->getField("nodeIsFlyable").call().toBool());
    auto made = toolsClass->findStaticMethod("createGraph")->call(nullptr, {Dynamic("byname"), Dynamic(false)});
    EXPECT_TRUE(made.isObject());
    EXPECT_EQ(toolsClass->findStaticMethod("growingSquarePartition")
                  ->call(nullptr, {made, Dynamic(0), Dynamic(0), Dynamic(9), Dynamic(9)})
                  .toInt(),
              0);
}

// A cell's edges are values; by name each list answers a connection copy of
// every edge, and a list written by name becomes the edges: a copy changed
// and written back is kept, an element that is no connection left out.
TEST_F(YGraphCases, EdgesByNameAreCopiesTakenBackWhenWritten) {
    const auto a = YGraphNode::create(0, 0, nullptr), b = YGraphNode::create(0, 1, nullptr),
               c = YGraphNode::create(1, 0, nullptr);
    using Edges = game::ai::GridLinks YGraphNode::*;
    const std::pair<const char*, Edges> lists[] = {{"connections", &YGraphNode::connections},
                                                   {"dconnections", &YGraphNode::dconnections}};
    for (const auto& [field, edges] : lists) {
        auto& own = (*a).*edges;
        own.clear();
        YGraphNode::metaConnectTo(own, b, 1.5, 3);
        YGraphNode::metaConnectTo(own, c, 2.0, 1);
        auto read = a->getField(field).list();
        ASSERT_TRUE(read) << field;
        ASSERT_EQ(read->size(), 2u) << field;
        const auto first = (*read)[0].objectAs<game::ai::YGraphConnection>();
        ASSERT_TRUE(first) << field;
        EXPECT_EQ(first->to, b) << field;
        EXPECT_EQ((*read)[0].objectIn()->getField("cost").toFloat(), 1.5) << field;
        EXPECT_EQ((*read)[1].objectIn()->getField("type").toInt(), 1) << field;
        EXPECT_EQ((*read)[1].objectIn()->getField("to").object(), c) << field;
        // A copy changed is not the edge until its list is written back.
        (*read)[0].objectIn()->setField("cost", Dynamic(9.0));
        EXPECT_EQ(own[0].cost, 1.5) << field;
        auto written = std::make_shared<List>(List{Dynamic(7), (*read)[1], Dynamic(), (*read)[0], Dynamic(b)});
        a->setField(field, Dynamic(written));
        ASSERT_EQ(own.size(), 2u) << field;
        EXPECT_EQ(own[0].to, c) << field;
        EXPECT_EQ(own[0].type, 1) << field;
        EXPECT_EQ(own[1].to, b) << field;
        EXPECT_EQ(own[1].cost, 9.0) << field;
        // A new connection made by name joins the edges; null empties them.
        auto made = runtime::classes::find("game.ai.YGraphConnection")->create({Dynamic(a), Dynamic(0.5), Dynamic(4)});
        a->setField(field, Dynamic(std::make_shared<List>(List{Dynamic(made)})));
        ASSERT_EQ(own.size(), 1u) << field;
        EXPECT_EQ(own[0].to, a) << field;
        EXPECT_EQ(own[0].cost, 0.5) << field;
        own.clear();  // the node's edge to itself
        a->setField(field, Dynamic());
        EXPECT_TRUE(own.empty()) << field;
        EXPECT_TRUE(a->getField(field).list()->empty()) << field;
    }
}

// Objects made in a cell arena hold it: it outlives every handle while one
// of them is held, and takes each one's room back; without an arena an
// object is made on the heap.
TEST(CellArena, ObjectsHoldTheArena) {
    using game::ai::CellArena;
    using game::ai::YGraphConnection;
    auto handle = std::make_unique<CellArena>();
    auto a = CellArena::make<YGraphConnection>(handle.get(), nullptr, 2.5, 3);
    auto b = CellArena::make<YGraphConnection>(handle.get(), nullptr, 1.0, 1);
    EXPECT_EQ(handle->arena().blocksInUse(), 2u);
    const CellArena copy = *handle;
    handle.reset();
    a.reset();
    EXPECT_EQ(copy.arena().blocksInUse(), 1u);
    EXPECT_EQ(b->cost, 1.0);

    std::shared_ptr<YGraphConnection> last;
    {
        const CellArena only;
        last = CellArena::make<YGraphConnection>(&only, nullptr, 4.0, 2);
        const auto other = last;
        EXPECT_EQ(only.arena().blocksInUse(), 1u);
    }
    // The sanitizers see a read of freed room or a lost arena.
    EXPECT_EQ(last->cost, 4.0);
    EXPECT_EQ(last->type, 2);
    last.reset();

    const auto heap = CellArena::make<YGraphConnection>(nullptr, nullptr, 1.5, 0);
    EXPECT_EQ(heap->cost, 1.5);
    EXPECT_EQ(copy.arena().blocksInUse(), 1u);
}

// A cell's lists lie in the arena they were made with and hold it as its
// objects do (a list that grows gives its old room back); a list made
// without an arena lies on the heap.
TEST(CellArena, ListsLieInTheArenaAndHoldIt) {
    using game::ai::CellArena;
    using List = std::vector<double, CellArena::ListAllocator<double>>;
    auto map = std::make_unique<CellArena>();
    List list{List::allocator_type(map.get())};
    for (int i = 0; i < 100; ++i) list.push_back(i);
    EXPECT_EQ(map->blocksInUse(), 1u);
    const CellArena copy = *map;
    map.reset();
    List onHeap(list.begin(), list.end());
    EXPECT_EQ(copy.blocksInUse(), 1u);
    list = List{List::allocator_type(&copy)};
    EXPECT_EQ(copy.blocksInUse(), 0u);
    list.assign(onHeap.begin(), onHeap.end());
    EXPECT_EQ(copy.blocksInUse(), 1u);
    // The sanitizers see a read of freed room or a lost arena.
    EXPECT_EQ(list.back(), 99);
    EXPECT_EQ(onHeap.back(), 99);
}

// A map's cells freed and made again, round after round: in an arena whose
// map is still there (the room is taken again), and after the map has gone,
// when the last cell frees the arena, then a new map's arena. An object too
// large for the arena's blocks (made on the heap) holds it too. The address
// sanitizer sees a freed arena still read; the leak checker, one never freed.
TEST(CellArena, CellsFreedAndMadeAgainOutliveTheirMap) {
    using game::ai::CellArena;
    using game::ai::YGraphConnection;
    using Big = std::array<double, 300>;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::shared_ptr<YGraphConnection>> cells;
        std::shared_ptr<Big> big;
        {
            const CellArena map;
            for (int i = 0; i < 64; ++i) cells.push_back(CellArena::make<YGraphConnection>(&map, nullptr, i, round));
            for (int i = 0; i < 64; i += 2) cells[std::size_t(i)].reset();
            const std::size_t reserved = map.arena().bytesReserved();
            for (int i = 0; i < 64; i += 2)
                cells[std::size_t(i)] = CellArena::make<YGraphConnection>(&map, nullptr, i, round);
            EXPECT_EQ(map.arena().bytesReserved(), reserved);
            big = CellArena::make<Big>(&map);
            (*big)[299] = round;
            EXPECT_EQ(map.blocksInUse(), 65u);
        }
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(cells[std::size_t(i)]->cost, i);
            EXPECT_EQ(cells[std::size_t(i)]->type, round);
        }
        cells.clear();
        // The large object is the arena's last block now.
        EXPECT_EQ((*big)[299], round);
        big.reset();
    }
}

}  // namespace
