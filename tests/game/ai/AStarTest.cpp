// A* over hash graphs: the shortest costs agree with a plain Dijkstra over
// random graphs wherever the estimate never overshoots a step; the
// order of work (ties, improvements, closed nodes never reopened) shows in
// small hand-made graphs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/AiTestSupport.h"
#include "game/ai/AITools.h"
#include "game/ai/AStar.h"
#include "game/ai/HashGraph.h"

namespace {

using game::ai::AITools;
using game::ai::AStar;
using game::ai::GraphNode;
using game::ai::HashGraph;
using runtime::Dynamic;
using runtime::ListPtr;
using namespace ai_test;

using Cell = std::pair<int, int>;

/// Plain Dijkstra over a graph record (as `exportGraph` gives it): nodes
/// are tiles, every connection record an edge. Costs from `from` to every
/// tile reached.
std::map<Cell, double> dijkstra(const ListPtr& record, Cell from) {
    std::map<Cell, std::vector<std::pair<Cell, double>>> edges;
    bool startExists = false;
    for (const Dynamic& n : *record) {
        const auto& node = *n.list();
        Cell at{node[0].toInt(), node[1].toInt()};
        if (at == from) startExists = true;
        for (const Dynamic& k : *node[3].list()) {
            const auto& e = *k.list();
            edges[at].push_back({{e[0].toInt(), e[1].toInt()}, e[2].toFloat()});
        }
    }
    std::map<Cell, double> dist;
    if (!startExists) return dist;
    using Item = std::pair<double, Cell>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    dist[from] = 0;
    heap.push({0, from});
    while (!heap.empty()) {
        auto [d, t] = heap.top();
        heap.pop();
        if (d > dist[t]) continue;
        for (const auto& [to, cost] : edges[t]) {
            auto it = dist.find(to);
            if (it == dist.end() || d + cost < it->second) {
                dist[to] = d + cost;
                heap.push({d + cost, to});
            }
        }
    }
    return dist;
}

/// Checks that absolute steps walk real connections from the start to the
/// goal and returns the summed cost.
double walkedCost(HashGraph& g, const ListPtr& path, Cell from, Cell to) {
    EXPECT_FALSE(path->empty());
    const auto& first = *(*path)[0].list();
    EXPECT_EQ(Cell(first[0].toInt(), first[1].toInt()), from);
    EXPECT_EQ(first[3].toText(), "start");
    double sum = 0;
    Cell at = from;
    for (std::size_t i = 1; i < path->size(); ++i) {
        const auto& step = *(*path)[i].list();
        Cell next{step[0].toInt(), step[1].toInt()};
        // Some connection from the previous tile to this one with the
        // step's name and cost.
        bool found = false;
        for (const auto& k : g.nodeAt(at.first, at.second)->connections)
            if (k->to() && Cell(k->to()->r, k->to()->c) == next && k->name() == step[3].toText() &&
                k->cost() == step[4].toFloat())
                found = true;
        EXPECT_TRUE(found) << "no connection " << at.first << "," << at.second << " -> " << next.first << ","
                           << next.second;
        sum += step[4].toFloat();
        at = next;
    }
    EXPECT_EQ(at, to);
    return sum;
}

/// A random grid graph: some tiles missing, random connections to the
/// eight neighbours (some one-way), each costing at least the Manhattan
/// length of its step, so that no estimate of the three norms overshoots.
void randomGraph(std::mt19937& rng, const std::string& name, int rows, int cols) {
    AITools::createGraph(name, true);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (unit(rng) > 0.15) AITools::addNode(name, r, c, "n" + std::to_string(r) + "_" + std::to_string(c));
    auto g = AITools::getGraph(name);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    if ((dr == 0 && dc == 0) || !g->nodeAt(r, c) || !g->nodeAt(r + dr, c + dc)) continue;
                    if (unit(rng) < 0.3) continue;
                    double step = std::abs(dr) + std::abs(dc);
                    // Whole and half units make equal totals, and so ties.
                    double cost = step + std::floor(unit(rng) * 4) * 0.5;
                    AITools::connectNode(name, r, c, r + dr, c + dc, cost, "k" + std::to_string(dr) + std::to_string(dc));
                }
}

struct AStarRandom : RegistryTest {};

TEST_F(AStarRandom, ShortestCostsAgreeWithDijkstra) {
    std::mt19937 rng(20261217);
    int compared = 0, unreachable = 0;
    for (int round = 0; round < 30; ++round) {
        const int rows = 3 + round % 5, cols = 2 + (round * 7) % 6;
        randomGraph(rng, "g", rows, cols);
        auto g = AITools::getGraph("g");
        // Removed nodes and connections: the search sees only what is left.
        std::uniform_int_distribution<int> row(0, rows - 1), col(0, cols - 1);
        for (int i = 0; i < 2; ++i) {
            int r = row(rng), c = col(rng);
            if (g->nodeAt(r, c)) AITools::deleteNode("g", r, c);
            r = row(rng), c = col(rng);
            if (g->nodeAt(r, c) && !g->nodeAt(r, c)->connections.empty()) {
                auto to = g->nodeAt(r, c)->connections[0]->to();
                AITools::deleteConnection("g", r, c, to->r, to->c);
            }
        }
        auto record = AITools::exportGraph("g");
        for (int norm : {0, 1, 2, -1}) {
            AITools::setNorm("g", norm);
            for (int pair = 0; pair < 6; ++pair) {
                Cell from{row(rng), col(rng)}, to{row(rng), col(rng)};
                auto reference = dijkstra(record, from);
                auto path = AITools::findPath("g", from.first, from.second, to.first, to.second, false);
                ASSERT_NE(path, nullptr);
                auto best = reference.find(to);
                if (!g->nodeAt(from.first, from.second) || best == reference.end()) {
                    EXPECT_TRUE(path->empty()) << text(path);
                    ++unreachable;
                    continue;
                }
                double cost = walkedCost(*g, path, from, to);
                EXPECT_NEAR(cost, best->second, 1e-9) << "norm " << norm << " round " << round;
                EXPECT_NEAR(AITools::pathCost(path), cost, 1e-9);
                // The goal's g is the cost of the path it ends.
                auto goal = g->nodeAt(to.first, to.second);
                if (goal) {
                    EXPECT_NEAR(goal->g, cost, 1e-9);
                }
                // The relative form is the same walk, as differences.
                auto rel = AITools::findPath("g", from.first, from.second, to.first, to.second, true);
                ASSERT_EQ(rel->size() + 1, path->size());
                for (std::size_t i = 0; i < rel->size(); ++i) {
                    const auto& a = *(*path)[i].list();
                    const auto& b = *(*path)[i + 1].list();
                    const auto& d = *(*rel)[i].list();
                    EXPECT_EQ(d[0].toInt(), b[0].toInt() - a[0].toInt());
                    EXPECT_EQ(d[1].toInt(), b[1].toInt() - a[1].toInt());
                    EXPECT_EQ(d[3].toText(), b[3].toText());
                }
                ++compared;
            }
        }
    }
    // The rounds must have exercised both outcomes.
    EXPECT_GT(compared, 200);
    EXPECT_GT(unreachable, 20);
}

TEST_F(AStarRandom, AnOvershootingEstimateStillGivesARealPath) {
    // Manhattan over diagonal connections of cost 1.414 overshoots: the path
    // need not be the cheapest, but it walks real connections and its cost
    // is the goal's g.
    std::mt19937 rng(7);
    int worse = 0;
    for (int round = 0; round < 20; ++round) {
        AITools::createGraph("d", true);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if ((r * 8 + c + round) % 7 != 3) AITools::addNode("d", r, c, "");
        auto g = AITools::getGraph("d");
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        if ((dr || dc) && g->nodeAt(r, c) && g->nodeAt(r + dr, c + dc))
                            AITools::connectNode("d", r, c, r + dr, c + dc, dr && dc ? 1.414 : 1.0, "");
        AITools::setNorm("d", 1);
        auto record = AITools::exportGraph("d");
        std::uniform_int_distribution<int> any(0, 7);
        for (int pair = 0; pair < 10; ++pair) {
            Cell from{any(rng), any(rng)}, to{any(rng), any(rng)};
            auto reference = dijkstra(record, from);
            auto path = AITools::findPath("d", from.first, from.second, to.first, to.second, false);
            if (!g->nodeAt(from.first, from.second) || !reference.count(to)) {
                EXPECT_TRUE(path->empty());
                continue;
            }
            double cost = walkedCost(*g, path, from, to);
            EXPECT_GE(cost, reference[to] - 1e-9);
            EXPECT_NEAR(g->nodeAt(to.first, to.second)->g, cost, 1e-9);
            if (cost > reference[to] + 1e-9) ++worse;
        }
    }
    EXPECT_GT(worse, 0) << "the overshooting estimate never showed";
}

/// Small hand-made graphs: tiles in one row, named by letter.
struct AStarCases : RegistryTest {
    std::shared_ptr<HashGraph> g;
    void SetUp() override {
        RegistryTest::SetUp();
        AITools::createGraph("t", false);
        g = AITools::getGraph("t");
        AITools::setNorm("t", 0);
    }
    void nodes(const std::string& letters) {
        for (std::size_t i = 0; i < letters.size(); ++i)
            AITools::addNode("t", 0, static_cast<int>(i), std::string(1, letters[i]));
    }
    void link(int from, int to, double cost, const std::string& name) {
        AITools::connectNode("t", 0, from, 0, to, cost, name);
    }
    std::string path(int from, int to, bool relative = false) {
        return text(AITools::findPath("t", 0, from, 0, to, relative));
    }
};

TEST_F(AStarCases, StartGoalAndMissingTiles) {
    nodes("SAB");
    link(0, 1, 1, "sa");
    EXPECT_EQ(path(0, 0), "[[0,0,S,start]]");
    EXPECT_EQ(path(0, 0, true), "[]");
    EXPECT_EQ(path(0, 1, true), "[[0,1,A,sa,1]]");
    EXPECT_EQ(path(0, 1), "[[0,0,S,start],[0,1,A,sa,1]]");
    EXPECT_TRUE(traces.take().empty());
    EXPECT_EQ(path(0, 2), "[]");  // B has no way in
    EXPECT_EQ(path(0, 9), "[]");  // no node there
    EXPECT_EQ(path(1, 0), "[]");  // one-way
    EXPECT_TRUE(traces.take().empty());
    EXPECT_EQ(path(9, 0), "[]");
    EXPECT_EQ(traces.take(), std::vector<std::string>{"Warning: There is no node at (0,9). Returning empty array."});
}

TEST_F(AStarCases, OrderOfWork) {
    struct Case {
        const char* name;
        const char* letters;
        std::vector<std::tuple<int, int, double, std::string>> links;
        int goal;
        const char* path;
    } cases[] = {
        {"the cheaper of two parallel connections", "SA", {{0, 1, 3, "slow"}, {0, 1, 2, "fast"}}, 1,
         "[[0,0,S,start],[0,1,A,fast,2]]"},
        {"equal f: the node opened first is expanded first", "SABG",
         {{0, 1, 1, "sa"}, {0, 2, 1, "sb"}, {1, 3, 1, "ag"}, {2, 3, 1, "bg"}}, 3,
         "[[0,0,S,start],[0,1,A,sa,1],[0,3,G,ag,1]]"},
        {"the same, opened the other way round", "SABG",
         {{0, 2, 1, "sb"}, {0, 1, 1, "sa"}, {1, 3, 1, "ag"}, {2, 3, 1, "bg"}}, 3,
         "[[0,0,S,start],[0,2,B,sb,1],[0,3,G,bg,1]]"},
        {"an improved node keeps its latest parent", "SABG",
         {{0, 1, 5, "sa"}, {0, 2, 1, "sb"}, {2, 1, 1, "ba"}, {1, 3, 1, "ag"}}, 3,
         "[[0,0,S,start],[0,2,B,sb,1],[0,1,A,ba,1],[0,3,G,ag,1]]"},
        {"a closed node is never reopened, even for a cheaper route", "SABG",
         {{0, 1, 1, "sa"}, {0, 2, 2, "sb"}, {2, 1, -10, "ba"}, {1, 3, 5, "ag"}}, 3,
         "[[0,0,S,start],[0,1,A,sa,1],[0,3,G,ag,5]]"},
        {"the goal is tested when taken, not when reached", "SAG",
         {{0, 2, 10, "direct"}, {0, 1, 1, "sa"}, {1, 2, 1, "ag"}}, 2,
         "[[0,0,S,start],[0,1,A,sa,1],[0,2,G,ag,1]]"},
    };
    for (const auto& c : cases) {
        AITools::createGraph("t", true);
        AITools::setNorm("t", 0);
        nodes(c.letters);
        for (const auto& [from, to, cost, name] : c.links) link(from, to, cost, name);
        EXPECT_EQ(path(0, c.goal), c.path) << c.name;
        auto p = AITools::findPath("t", 0, 0, 0, c.goal, false);
        EXPECT_DOUBLE_EQ(AITools::getGraph("t")->nodeAt(0, c.goal)->g, AITools::pathCost(p)) << c.name;
    }
}

TEST_F(AStarCases, EstimatesByNorm) {
    struct Case {
        int r1, c1, r2, c2, norm;
        double estimate;
    } cases[] = {
        {0, 0, 3, 4, 2, 5},  {0, 0, 3, 4, 1, 7},  {0, 0, 3, -4, -1, 4}, {0, 0, 3, 4, 0, 0},
        {-2, 1, 1, -3, 2, 5}, {5, 5, 5, 5, 2, 0},  {1, 1, -2, 5, 1, 7},
        // Far-apart tiles: no wrapped squares, no NaN.
        {0, 0, 0, 50000, 2, 50000}, {-2000000000, 0, 2000000000, 0, 1, 4e9}, {2147483647, 0, -2147483647 - 1, 0, -1, 4294967295.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AStar::costEstimate(c.r1, c.c1, c.r2, c.c2, c.norm), c.estimate)
            << c.r1 << "," << c.c1 << " " << c.r2 << "," << c.c2 << " norm " << c.norm;
    EXPECT_TRUE(traces.take().empty());
    EXPECT_EQ(AStar::costEstimate(0, 0, 1, 1, 5), 0);
    EXPECT_EQ(traces.take(), std::vector<std::string>{"AStar.costEstimate: unsupported heuristic: 5."});
}

TEST_F(AStarCases, AnUnsupportedNormTracesEachEstimateAndSearchesUniformly) {
    nodes("SABCG");
    link(0, 1, 1, "sa");
    link(0, 2, 1, "sb");
    link(1, 3, 1, "ac");
    link(2, 4, 3, "bg");
    link(3, 4, 1, "cg");
    const std::string uniform = path(0, 4);
    EXPECT_TRUE(traces.take().empty());
    AITools::setNorm("t", 5);
    EXPECT_EQ(path(0, 4), uniform);
    // The start's estimate and one per relaxation: A, B, C, G from B, G from C.
    EXPECT_EQ(traces.take(),
              std::vector<std::string>(6, "AStar.costEstimate: unsupported heuristic: 5."));
}

TEST_F(AStarCases, LowestFAndParentWalks) {
    auto a = std::make_shared<GraphNode>(0, 0, "a"), b = std::make_shared<GraphNode>(0, 1, "b"),
         c = std::make_shared<GraphNode>(0, 2, "c");
    a->f = 2;
    b->f = 1;
    c->f = 1;
    EXPECT_EQ(AStar::getLowestF({a, b, c}), b);
    EXPECT_EQ(AStar::getLowestF({}), nullptr);
    // A parent chain written into a cycle by hand ends instead of looping.
    b->parent = a;
    a->parent = b;
    auto steps = AStar::pathToArray(b, false);
    EXPECT_EQ(steps->size(), 2u);
    EXPECT_EQ(AStar::pathToArray(nullptr, false)->size(), 0u);
    a->parent.reset();
    b->parent.reset();
}

/// The search exactly as its rule reads, over plain lists: the open list
/// in insertion order scanned for the lowest f (strict <), the closed list
/// searched, nodes never reopened. Absolute steps as text.
std::string literalSearch(HashGraph& g, int r1, int c1, int r2, int c2) {
    struct Work {
        double g = 0, f = 0;
        GraphNode* parent = nullptr;
        const game::ai::GraphConnection* via = nullptr;
    };
    std::map<GraphNode*, Work> work;
    std::vector<GraphNode*> open, closed;
    auto h = [&](int r, int c) { return AStar::costEstimate(r, c, r2, c2, g.norm); };
    auto has = [](const std::vector<GraphNode*>& l, GraphNode* n) { return std::find(l.begin(), l.end(), n) != l.end(); };
    GraphNode* start = g.nodeAt(r1, c1).get();
    if (!start) return "[]";
    open.push_back(start);
    work[start] = {0, h(r1, c1), nullptr, nullptr};
    while (!open.empty()) {
        GraphNode* cur = open.front();
        for (GraphNode* n : open)
            if (work[n].f < work[cur].f) cur = n;
        if (cur->r == r2 && cur->c == c2) {
            std::vector<std::string> steps;
            for (GraphNode* n = cur; n; n = work[n].parent) {
                const Work& w = work[n];
                std::string step = "[" + std::to_string(n->r) + "," + std::to_string(n->c) + "," + n->name + ",";
                step += w.parent ? w.via->name() + "," + Dynamic(w.via->cost()).toText() + "]" : "start]";
                steps.insert(steps.begin(), step);
            }
            std::string out = "[";
            for (std::size_t i = 0; i < steps.size(); ++i) out += (i ? "," : "") + steps[i];
            return out + "]";
        }
        open.erase(std::find(open.begin(), open.end(), cur));
        closed.push_back(cur);
        for (const auto& k : cur->connections) {
            GraphNode* n = k->to().get();
            if (!n || has(closed, n)) continue;
            double gNew = k->cost() + work[cur].g;
            bool opened = has(open, n);
            if (opened && gNew >= work[n].g) continue;
            if (!opened) open.push_back(n);
            work[n] = {gNew, gNew + h(n->r, n->c), cur, k.get()};
        }
    }
    return "[]";
}

TEST_F(AStarRandom, PicksFollowTheRuleWithTiesNegativeAndNaNCosts) {
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> costPick(0, 11);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int withNaN = 0;
    for (int round = 0; round < 40; ++round) {
        const int side = 3 + round % 4;
        AITools::createGraph("r", true);
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) AITools::addNode("r", r, c, std::to_string(r * side + c));
        std::uniform_int_distribution<int> any(0, side - 1);
        bool nanRound = round % 2 == 1;
        for (int i = 0; i < side * side * 3; ++i) {
            int pick = costPick(rng);
            // Small whole costs for ties, some negative ones, and in every
            // other round some that are no number.
            double cost = pick < 8 ? pick % 3 + 1 : pick < 10 ? -1.0 : (nanRound ? nan : 2.0);
            AITools::connectNode("r", any(rng), any(rng), any(rng), any(rng), cost, "k" + std::to_string(i));
        }
        auto g = AITools::getGraph("r");
        for (int norm : {0, 1, 2, -1}) {
            AITools::setNorm("r", norm);
            for (int pair = 0; pair < 8; ++pair) {
                int r1 = any(rng), c1 = any(rng), r2 = any(rng), c2 = any(rng);
                std::string expected = literalSearch(*g, r1, c1, r2, c2);
                EXPECT_EQ(text(AITools::findPath("r", r1, c1, r2, c2, false)), expected)
                    << "round " << round << " norm " << norm;
                if (expected.find("nan") != std::string::npos || expected.find("NaN") != std::string::npos) ++withNaN;
            }
        }
    }
    EXPECT_GT(withNaN, 0) << "no path went through a cost that is no number";
}

}  // namespace

namespace {

/// The link a node was left with: its parent's name and the connection's,
/// "-" for none.
std::string linkOf(const GraphNode& n) {
    auto p = n.parent.lock();
    auto k = n.activeConnection.lock();
    return (p ? p->name : "-") + "/" + (k ? k->name() : "-");
}

TEST_F(AStarCases, EveryNodeReachedIsLeftWithItsLinkAndTheOthersWithNone) {
    // S -> A -> B, S -> X -> Y where X and Y are no nodes of the graph (X's
    // link in a store of its own), and A filed twice; C is unreached and
    // carries links from an earlier search.
    nodes("SABC");
    auto a = g->nodeAt(0, 1), b = g->nodeAt(0, 2), c = g->nodeAt(0, 3), s = g->nodeAt(0, 0);
    g->add(a);
    auto x = std::make_shared<GraphNode>(5, 5, "X");
    auto y = std::make_shared<GraphNode>(6, 6, "Y");
    link(0, 1, 1, "sa");
    link(1, 2, 1, "ab");
    s->connections.push_back(std::make_shared<game::ai::GraphConnection>(x, 1, "sx"));
    x->connections.push_back(std::make_shared<game::ai::GraphConnection>(y, 1, "xy"));
    link(3, 0, 1, "cs");
    AITools::findPath("t", 0, 3, 0, 0, false);  // C -> S: S's link is C's
    EXPECT_EQ(linkOf(*s), "C/cs");
    for (bool found : {true, false}) {
        // A path to B, and one to the unreachable C: the same links either
        // way, since both searches reach every node they can.
        EXPECT_EQ(path(0, found ? 2 : 3), found ? "[[0,0,S,start],[0,1,A,sa,1],[0,2,B,ab,1]]" : "[]");
        EXPECT_EQ(linkOf(*s), "-/-");
        EXPECT_EQ(linkOf(*a), "S/sa");
        EXPECT_EQ(linkOf(*b), "A/ab");
        EXPECT_EQ(linkOf(*x), "S/sx") << "a node reached outside the graph";
        EXPECT_EQ(linkOf(*y), "X/xy") << "by a link of another store";
        EXPECT_EQ(linkOf(*c), "-/-");
        EXPECT_EQ(c->g, 0);
    }
    s->connections.clear();
    x->connections.clear();
}

}  // namespace
