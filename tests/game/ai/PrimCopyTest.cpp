// The minimum-spanning copy: its total weight and its trees against
// Boost.Graph's Kruskal over random graphs of paired connections, one tree
// per separate part, and the picks of the rule where connections are
// one-way or differ by direction.

#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>
#include <boost/graph/kruskal_min_spanning_tree.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ai/AiTestSupport.h"
#include "game/ai/AITools.h"
#include "game/ai/HashGraph.h"
#include "game/ai/PrimCopy.h"

namespace {

using game::ai::AITools;
using game::ai::GraphNode;
using game::ai::HashGraph;
using game::ai::PrimCopy;
using namespace ai_test;

using Tile = std::pair<int, int>;

struct CostEdge {
    Tile a, b;
    double cost;
};

/// Boost.Graph's minimum spanning forest of the undirected edges over the
/// given nodes (Kruskal's): its weight, and its tree count, the connected
/// parts of the nodes and edges.
std::pair<double, int> kruskal(const std::vector<Tile>& nodes, const std::vector<CostEdge>& edges) {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, double>>;
    std::map<Tile, int> index;
    for (const auto& t : nodes) index.emplace(t, static_cast<int>(index.size()));
    Graph g(index.size());
    for (const auto& e : edges) boost::add_edge(index.at(e.a), index.at(e.b), e.cost, g);
    std::vector<Graph::edge_descriptor> tree;
    boost::kruskal_minimum_spanning_tree(g, std::back_inserter(tree));
    const auto weight = boost::get(boost::edge_weight, g);
    double total = 0;
    for (const auto& e : tree) total += weight[e];
    std::vector<int> part(index.size());
    const int parts = index.empty() ? 0 : static_cast<int>(boost::connected_components(g, part.data()));
    return {total, parts};
}

/// Every connection of a graph as (from, to, cost, name).
std::vector<std::tuple<Tile, Tile, double, std::string>> connectionsOf(const HashGraph& g) {
    std::vector<std::tuple<Tile, Tile, double, std::string>> out;
    for (const auto& nodes : g.bucket)
        for (const auto& n : nodes)
            for (const auto& k : n->connections) out.emplace_back(Tile{n->r, n->c}, Tile{k->to()->r, k->to()->c}, k->cost(), k->name());
    return out;
}

struct PrimCopyRandom : RegistryTest {};

TEST_F(PrimCopyRandom, TotalWeightMatchesKruskal) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 40; ++round) {
        AITools::createGraph("src", true);
        if (AITools::graphDefined("mst")) AITools::deleteGraph("mst");
        const int rows = 2 + round % 6, cols = 2 + (round * 5) % 7;
        std::vector<Tile> linked;
        std::vector<CostEdge> edges;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) AITools::addNode("src", r, c, "");
        auto src = AITools::getGraph("src");
        // Pairs of connections of one cost; sparse enough to leave separate
        // parts and lone nodes; small whole costs make ties.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                for (auto [dr, dc] : {Tile{0, 1}, Tile{1, 0}, Tile{1, 1}}) {
                    int r2 = r + dr, c2 = c + dc;
                    if (r2 >= rows || c2 >= cols || unit(rng) < 0.55) continue;
                    double cost = std::floor(unit(rng) * 5) + 1;
                    AITools::connectNode("src", r, c, r2, c2, cost, "e");
                    AITools::connectNode("src", r2, c2, r, c, cost, "e");
                    edges.push_back({{r, c}, {r2, c2}, cost});
                }
        for (const auto& nodes : src->bucket)
            for (const auto& n : nodes)
                if (!n->connections.empty()) linked.push_back({n->r, n->c});

        AITools::primCopy("src", "mst");
        auto mst = AITools::getGraph("mst");
        ASSERT_NE(mst, nullptr);
        auto [weight, trees] = kruskal(linked, edges);

        // The copy holds each linked node once, nothing else.
        std::vector<Tile> copied;
        for (const auto& nodes : mst->bucket)
            for (const auto& n : nodes) copied.push_back({n->r, n->c});
        std::sort(copied.begin(), copied.end());
        std::vector<Tile> expected = linked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(copied, expected) << "round " << round;

        // Two connections per tree edge, one each way with one cost; the
        // tree edges weigh what Kruskal's forest weighs.
        auto ks = connectionsOf(*mst);
        EXPECT_EQ(ks.size(), 2 * (linked.size() - trees)) << "round " << round;
        double total = 0;
        for (const auto& [from, to, cost, name] : ks) {
            total += cost;
            auto back = mst->nodeAt(to.first, to.second)->getConnectionTo(from.first, from.second);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->cost(), cost);
            EXPECT_EQ(name, "e");
            // Every tree edge is an edge of the source.
            EXPECT_NE(src->nodeAt(from.first, from.second)->getConnectionTo(to.first, to.second), nullptr);
        }
        EXPECT_DOUBLE_EQ(total / 2, weight) << "round " << round;
        // One tree per part: as many parts in the copy as in the source.
        EXPECT_EQ(kruskal(copied, [&] {
                      std::vector<CostEdge> e;
                      for (const auto& [from, to, cost, name] : ks) e.push_back({from, to, cost});
                      return e;
                  }()).second,
                  trees);
        EXPECT_EQ(mst->norm, src->norm);
    }
}

/// The copy of a hand-made source as "r,c>r,c cost name" lines.
struct PrimCopyCases : RegistryTest {
    std::shared_ptr<HashGraph> source = std::make_shared<HashGraph>();
    std::shared_ptr<HashGraph> target = std::make_shared<HashGraph>();
    void node(int c, const std::string& name) { source->add(std::make_shared<GraphNode>(0, c, name)); }
    std::vector<std::string> copy() {
        target = std::make_shared<HashGraph>();
        PrimCopy::doPrimCopy(source, target);
        std::vector<std::string> out;
        for (const auto& [from, to, cost, name] : connectionsOf(*target))
            out.push_back(std::to_string(from.second) + ">" + std::to_string(to.second) + " " +
                          runtime::Dynamic(cost).toText() + " " + name);
        return out;
    }
};

TEST_F(PrimCopyCases, PicksTheCheapestConnections) {
    node(0, "A");
    node(1, "B");
    node(2, "C");
    for (auto [a, b, cost] : {std::tuple{0, 1, 1.0}, {1, 2, 2.0}, {0, 2, 5.0}}) {
        source->connect(0, a, 0, b, cost, "e");
        source->connect(0, b, 0, a, cost, "e");
    }
    EXPECT_EQ(copy(), (std::vector<std::string>{"0>1 1 e", "1>0 1 e", "1>2 2 e", "2>1 2 e"}));
    EXPECT_EQ(target->nodeAt(0, 2)->name, "C");
    // A second run over the same source gives the same copy.
    EXPECT_EQ(copy(), (std::vector<std::string>{"0>1 1 e", "1>0 1 e", "1>2 2 e", "2>1 2 e"}));
    // The search's values are left alone.
    EXPECT_EQ(source->nodeAt(0, 1)->pcost, 1);
    EXPECT_EQ(target->nodeAt(0, 1)->pcost, std::numeric_limits<double>::infinity());
}

TEST_F(PrimCopyCases, DirectionsAndLoneNodes) {
    // Nodes without connections are left out.
    node(0, "A");
    node(1, "B");
    EXPECT_TRUE(copy().empty());
    EXPECT_EQ(text(target->toArray()), "[]");

    // One-way A->B: B's key falls but it has no way back, so no tree edge;
    // B (queued for its own connection onward to C, which has none and is
    // left out) is copied as a root of its own.
    node(2, "C");
    source->connect(0, 1, 0, 2, 1, "bc");
    source->connect(0, 0, 0, 1, 1, "ab");
    EXPECT_TRUE(copy().empty());
    EXPECT_EQ(text(target->toArray()), "[[0,0,A,[]],[0,1,B,[]]]");

    // The way back costs 3 under another name: both copies carry it.
    source->connect(0, 1, 0, 0, 3, "ba");
    EXPECT_EQ(copy(), (std::vector<std::string>{"0>1 3 ba", "1>0 3 ba"}));
}

TEST_F(PrimCopyCases, EqualKeysGoToTheFirstFound) {
    // Two ways into C of equal cost, from A (taken first) and from B.
    node(0, "A");
    node(1, "B");
    node(2, "C");
    source->connect(0, 0, 0, 1, 1, "ab");
    source->connect(0, 1, 0, 0, 1, "ba");
    source->connect(0, 0, 0, 2, 2, "ac");
    source->connect(0, 2, 0, 0, 2, "ca");
    source->connect(0, 1, 0, 2, 2, "bc");
    source->connect(0, 2, 0, 1, 2, "cb");
    EXPECT_EQ(copy(), (std::vector<std::string>{"0>1 1 ba", "0>2 2 ca", "1>0 1 ba", "2>0 2 ca"}));
}

TEST_F(PrimCopyCases, Helpers) {
    auto n = std::make_shared<GraphNode>(0, 0, "n");
    EXPECT_EQ(PrimCopy::minCostEdge(n), nullptr);
    auto t = std::make_shared<GraphNode>(0, 1, "t");
    n->connections.push_back(std::make_shared<game::ai::GraphConnection>(t, std::numeric_limits<double>::infinity(), "inf"));
    EXPECT_EQ(PrimCopy::minCostEdge(n), nullptr);
    n->connections.push_back(std::make_shared<game::ai::GraphConnection>(t, 2, "two"));
    n->connections.push_back(std::make_shared<game::ai::GraphConnection>(t, 2, "again"));
    EXPECT_EQ(PrimCopy::minCostEdge(n)->name(), "two");

    n->pcost = 3;
    t->pcost = 3;
    EXPECT_EQ(PrimCopy::minpCost({n, t}), n);
    t->pcost = 1;
    EXPECT_EQ(PrimCopy::minpCost({n, t}), t);
    EXPECT_EQ(PrimCopy::minpCost({}), nullptr);

    node(4, "x");
    node(-4, "y");
    source->connect(0, 4, 0, -4, 1, "k");
    auto only = std::make_shared<HashGraph>();
    PrimCopy::nodesCopy(source, only);
    EXPECT_EQ(text(only->toArray()), "[[0,4,x,[]],[0,-4,y,[]]]");
    n->connections.clear();
}

}  // namespace
