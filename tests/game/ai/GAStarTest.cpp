// A* over generic graphs: path costs agree with a plain Dijkstra on random
// graphs for both cost functions; paths are real walks along edges; the
// reports of foreign nodes; the summed step costs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "game/ai/GAStar.h"
#include "AiTestSupport.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassRegistry.h"
#include "runtime/List.h"

namespace {

using game::ai::GAStar;
using game::ai::GAStep;
using game::ai::GAStepPtr;
using game::ai::GenGraph;
using game::ai::GenGraphPtr;
using game::ai::GenNode;
using game::ai::GenNodePtr;
using game::ai::YGraphNode;
using runtime::Dynamic;
using runtime::List;
using runtime::ListPtr;

// Marks a node that no walk reaches. It is only assigned and never summed up to, so the tests may
// compare against it with ==.
constexpr double INF = std::numeric_limits<double>::infinity();

/// Plain Dijkstra from one node over the nodes of the graph (an index per
/// node, edges read from the nodes).
std::vector<double> dijkstra(const std::vector<GenNodePtr>& nodes, std::size_t from) {
    // Edges name their target by pointer, so this map turns the pointer back into a position in
    // `dist`. An edge that leaves `nodes` would make the `at` below throw.
    std::map<GenNode*, std::size_t> index;
    for (std::size_t i = 0; i < nodes.size(); ++i) index[nodes[i].get()] = i;
    std::vector<double> dist(nodes.size(), INF);
    using Item = std::pair<double, std::size_t>;
    // `std::greater` turns the queue into a min-heap, so the nearest open node is popped first;
    // equal distances are ordered by index.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
    dist[from] = 0;
    q.push({0, from});
    while (!q.empty()) {
        auto [d, i] = q.top();
        q.pop();
        // A node is pushed again at each improvement and its older entries stay queued. If it was
        // pushed at 5 and then at 3, the 3 is popped first and the 5 is dropped here.
        if (d > dist[i]) continue;
        for (const auto& k : nodes[i]->connections) {
            std::size_t j = index.at(k->to().get());
            if (d + k->cost() < dist[j]) {
                dist[j] = d + k->cost();
                q.push({dist[j], j});
            }
        }
    }
    return dist;
}

// A null path gives an empty vector, the same as an empty list, so callers check the size before
// they index.
std::vector<GAStepPtr> steps(const ListPtr& path) {
    std::vector<GAStepPtr> out;
    if (path)
        for (const auto& s : *path) out.push_back(s.objectAs<GAStep>());
    return out;
}

struct GAStarCases : ::testing::Test {
    ai_test::Traces traces;
    void SetUp() override { game::facade::BrenicIsometric::resetStatics(); }
    void TearDown() override { game::facade::BrenicIsometric::resetStatics(); }
};

/// A random grid of cells with their map cells: edges between neighbours
/// (8 ways, some one-way, some missing) cost at least their straight
/// length, so the cell estimate never overstates.
struct RandomGrid {
    GenGraphPtr g = std::make_shared<GenGraph>(Dynamic("cells"));
    // Keeps the map cells alive as long as the grid, whatever hold the nodes themselves have on
    // them.
    std::vector<std::shared_ptr<YGraphNode>> cells;
    RandomGrid(std::mt19937& rng, int rows, int cols) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                auto n = std::make_shared<GenNode>(r, c);
                auto y = std::make_shared<YGraphNode>(r, c, nullptr);
                y->gridr = r;
                y->gridc = c;
                // Levels 0 and 1 are mixed so that the level difference also counts in the
                // estimate, not only row and column.
                y->gridl = int(rng() % 2);
                n->ygNode = y;
                cells.push_back(y);
                g->add(n);
            }
        // Edges need a second pass: `nodeAt` finds a neighbour only once it has been added.
        for (const auto& n : g->nodes)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    // Each direction of a pair gets its own draw, and about one in five is
                    // dropped, which is how one-way links and unreachable nodes arise.
                    if ((dr == 0 && dc == 0) || rng() % 5 == 0) continue;
                    auto t = g->nodeAt(n->r + dr, n->c + dc);
                    if (!t) continue;
                    // The edge costs this straight length plus 0, 0.5, 1 or 1.5. A diagonal step
                    // with a level change has length sqrt(3), so it costs from about 1.73 to 3.23.
                    // By the triangle inequality, no walk can then be cheaper than the estimate
                    // between its ends.
                    double floorCost = GAStar::cfMap(n, t);
                    n->connectTo(t, floorCost + double(rng() % 4) * 0.5, -1)
                        ->setName(std::to_string(n->r) + ":" + std::to_string(n->c));
                }
    }
};

// The fixed seed repeats the same random sequence on each run. Only the cost of a path is compared
// with the reference, not its nodes, because several walks may be equally cheap.
TEST_F(GAStarCases, CheapestPathsAgreeWithDijkstra) {
    std::mt19937 rng(41);
    int reached = 0, unreached = 0;
    for (int round = 0; round < 30; ++round) {
        // Sides run from 2 to 9, so there are at least four nodes and the modulo by `nodes.size()`
        // below never divides by zero.
        RandomGrid grid(rng, 2 + int(rng() % 8), 2 + int(rng() % 8));
        const auto& nodes = grid.g->nodes;
        std::size_t from = rng() % nodes.size();
        auto dist = dijkstra(nodes, from);
        for (int probe = 0; probe < 6; ++probe) {
            std::size_t to = rng() % nodes.size();
            // Both estimates must give the same cost: `cfMap` steers the search by distance, while
            // `cfSector` answers 0 and leaves it to the edge costs alone.
            for (auto cf : {&GAStar::cfMap, &GAStar::cfSector}) {
                ListPtr path = GAStar::findPath(grid.g, nodes[from], nodes[to], cf);
                if (dist[to] == INF) {
                    EXPECT_EQ(path, nullptr);
                    ++unreached;
                    continue;
                }
                ASSERT_NE(path, nullptr) << "round " << round;
                ++reached;
                auto s = steps(path);
                ASSERT_FALSE(s.empty());
                EXPECT_EQ(s.front()->node, nodes[from]);
                EXPECT_EQ(s.front()->name, "start");
                EXPECT_EQ(s.front()->cost, 0);
                EXPECT_EQ(s.back()->node, nodes[to]);
                // Each step follows an edge of the step before, with its cost and name.
                for (std::size_t i = 1; i < s.size(); ++i) {
                    auto k = s[i - 1]->node->connectionTo(s[i]->node);
                    ASSERT_NE(k, nullptr);
                    EXPECT_EQ(s[i]->name, k->name());
                    // `connectionTo` answers the first matching edge only, so the cost is looked
                    // for among all edges between the two nodes.
                    bool someEdge = false;
                    for (const auto& e : s[i - 1]->node->connections)
                        someEdge = someEdge || (e->to() == s[i]->node && e->cost() == s[i]->cost);
                    EXPECT_TRUE(someEdge);
                }
                // The two sums may add square roots in a different order or along different walks
                // of equal cost, hence the tolerance.
                EXPECT_NEAR(GAStep::arrayCost(path), dist[to], 1e-9) << "round " << round;
            }
        }
    }
    // Of the 360 searches, more than 100 must find a path; otherwise the checks above could pass
    // with hardly anything compared.
    EXPECT_GT(reached, 100);
    EXPECT_TRUE(traces.take().empty());
    (void)unreached;
}

TEST_F(GAStarCases, SectorGraphPathsAreExactWithParallelEdges) {
    // Sectors as nodes with doorway edges of any cost; the sector estimate
    // is 0, so the cheapest of parallel edges is taken.
    auto g = std::make_shared<GenGraph>(Dynamic("sectors"));
    std::vector<GenNodePtr> s;
    for (int i = 0; i < 5; ++i) {
        s.push_back(std::make_shared<GenNode>(i, 0));
        g->add(s.back());
    }
    // The dear edge is added first, so taking the first match would cost 10. With the edge of 2,
    // the way through s[1] costs 2 + 2 = 4 and beats the direct 5.
    g->connectNode(s[0], s[1], 10);
    g->connectNode(s[0], s[1], 2);
    g->connectNode(s[1], s[2], 2);
    g->connectNode(s[0], s[2], 5);
    g->connectNode(s[2], s[3], 1);
    auto path = steps(GAStar::findPath(g, s[0], s[3], &GAStar::cfSector));
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[1]->node, s[1]);
    EXPECT_EQ(path[1]->cost, 2);
    EXPECT_EQ(path[2]->node, s[2]);
    EXPECT_EQ(path[3]->node, s[3]);
    EXPECT_EQ(GAStar::findPath(g, s[3], s[0], &GAStar::cfSector), nullptr);  // one way
    EXPECT_EQ(GAStar::findPath(g, s[0], s[4], &GAStar::cfSector), nullptr);  // no edge in
    // A null cost function is accepted, and a search from a node to itself gives the start step
    // alone.
    auto self = steps(GAStar::findPath(g, s[2], s[2], nullptr));
    ASSERT_EQ(self.size(), 1u);
    EXPECT_EQ(self[0]->node, s[2]);
    // A cost that is no number is never taken; an estimate that is no number tells nothing.
    g->connectNode(s[3], s[4], std::nan(""));
    EXPECT_EQ(GAStar::findPath(g, s[0], s[4], nullptr), nullptr);
    g->connectNode(s[3], s[4], 7);
    auto nanEstimate = [](GenNodePtr, GenNodePtr) { return std::nan(""); };
    // The NaN edge still lies beside the new one, so the path must take the 7: 2 + 2 + 1 + 7 = 12.
    EXPECT_EQ(GAStep::arrayCost(GAStar::findPath(g, s[0], s[4], nanEstimate)), 12);
}

TEST_F(GAStarCases, ForeignNodesAreReported) {
    auto g = std::make_shared<GenGraph>(Dynamic("mine"));
    auto h = std::make_shared<GenGraph>(Dynamic("theirs"));
    auto a = std::make_shared<GenNode>(0, 0), b = std::make_shared<GenNode>(0, 1);
    // Has the same coordinates as `a`, so only the owning graph can tell the two apart.
    auto x = std::make_shared<GenNode>(0, 0);
    g->add(a);
    g->add(b);
    h->add(x);
    g->connectNode(a, b, 1);
    auto loose = std::make_shared<GenNode>(3, 3);
    struct Case {
        GenGraphPtr graph;
        GenNodePtr from, to;
        std::string trace;
    } cases[] = {
        {g, x, b, "BrenicEngine Error PF02: PF Graph Mismatch. theirs mine"},
        {g, a, x, "BrenicEngine Error PF06: PF Graph Mismatch. theirs mine"},
        {g, loose, b, "BrenicEngine Error PF02: PF Graph Mismatch. null mine"},
        {g, a, nullptr, "BrenicEngine Error PF06: PF Graph Mismatch. null mine"},
        {nullptr, a, b, "BrenicEngine Error PF02: PF Graph Mismatch. mine null"},
    };
    // Each trace names the node's graph first, then the searched one. With a null graph both ends
    // are foreign, yet only PF02 is expected: the start is checked first and ends the search.
    for (const auto& k : cases) {
        EXPECT_EQ(GAStar::findPath(k.graph, k.from, k.to, &GAStar::cfMap), nullptr);
        EXPECT_EQ(traces.take(), std::vector<std::string>{k.trace});
    }
}

TEST_F(GAStarCases, CostEstimatesAndSums) {
    auto a = std::make_shared<GenNode>(0, 0), b = std::make_shared<GenNode>(3, 4);
    // Without map cells the node keys count: sqrt(9 + 16) = 5.
    EXPECT_EQ(GAStar::cfMap(a, b), 5);
    auto ya = std::make_shared<YGraphNode>(0, 0, nullptr), yb = std::make_shared<YGraphNode>(0, 0, nullptr);
    yb->gridr = 2;
    yb->gridc = 3;
    yb->gridl = 6;
    a->ygNode = ya;
    b->ygNode = yb;
    // Row, column and level differences of 2, 3 and 6 give sqrt(4 + 9 + 36) = 7.
    EXPECT_EQ(GAStar::cfMap(a, b), 7);  // the cells, not the node keys
    EXPECT_EQ(GAStar::cfMap(a, nullptr), 0);
    EXPECT_EQ(GAStar::cfSector(a, b), 0);

    auto list = [](std::vector<Dynamic> items) { return std::make_shared<List>(List(items.begin(), items.end())); };
    auto step = [](double cost) { return Dynamic(std::make_shared<GAStep>(nullptr, "", cost)); };
    struct Case {
        ListPtr steps;
        double sum;
    } cases[] = {
        {nullptr, -1},
        {list({}), 0},
        {list({step(0), step(1.5), step(2)}), 3.5},
        {list({step(1), Dynamic(7), Dynamic("x"), step(-4)}), -3},
    };
    // A null list gives -1, which tells it from an empty one at 0. Elements that are no steps are
    // skipped and negative costs count, so 1 - 4 = -3.
    for (const auto& k : cases) EXPECT_EQ(GAStep::arrayCost(k.steps), k.sum);
}

TEST_F(GAStarCases, ReachedByName) {
    auto g = std::make_shared<GenGraph>(Dynamic("g"));
    auto a = std::make_shared<GenNode>(0, 0), b = std::make_shared<GenNode>(0, 1);
    g->add(a);
    g->add(b);
    g->connectNode(a, b, 2.5);
    const auto* cls = runtime::classes::find("game.ai.GAStar");
    ASSERT_NE(cls, nullptr);
    // The cost function is fetched as a value and handed to `findPath` by name, so this also
    // covers turning it back into a callable.
    auto [found, cfValue] = cls->getStaticProperty("cfSector");
    ASSERT_TRUE(found);
    Dynamic path = cls->findStaticMethod("findPath")->call(nullptr, {Dynamic(g), Dynamic(a), Dynamic(b), cfValue});
    ASSERT_TRUE(path.isList());
    EXPECT_EQ(path.list()->size(), 2u);
    const auto* stepClass = runtime::classes::find("game.ai.GAStep");
    ASSERT_NE(stepClass, nullptr);
    EXPECT_EQ(stepClass->findStaticMethod("arrayCost")->call(nullptr, {path}).toFloat(), 2.5);
    auto made = stepClass->create({Dynamic(a), Dynamic("n"), Dynamic(1.0)});
    EXPECT_EQ(made->getField("name").toText(), "n");
}

}  // namespace
