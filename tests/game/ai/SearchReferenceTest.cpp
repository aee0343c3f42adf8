// The two path searches against Boost.Graph's astar_search on the same
// graphs: random grids with missing cells and one-way, missing and dearer
// steps, every step costing at least its straight length (so the estimate
// never overstates), and random queries. The cost found is the optimal one
// on every query, reached or not; a path walks real edges and may differ
// from Boost's only where costs tie. The generic search's picks also follow
// its rule (lowest f, ties to the node opened first, closed nodes never
// reopened) as a reference written from the rule.

#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "AiTestSupport.h"
#include "game/ai/AITools.h"
#include "game/ai/GAStar.h"
#include "game/ai/HashGraph.h"
#include "game/ai/YGraph.h"
#include "runtime/List.h"

namespace {

using game::ai::AITools;
using game::ai::GAStar;
using game::ai::GAStep;
using game::ai::GenGraph;
using game::ai::GenNode;
using game::ai::GenNodePtr;
using game::ai::YGraphNode;
using runtime::Dynamic;
using runtime::ListPtr;

constexpr double INF = std::numeric_limits<double>::infinity();

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, double>>;
using Vertex = Graph::vertex_descriptor;

/// A cell of a random grid: row, column, level.
struct Cell {
    int r, c, l;
};

/// Boost's optimal cost from one vertex to another with the straight
/// distance between the cells as estimate; infinity when unreached.
double boostCost(const Graph& g, const std::vector<Cell>& cells, Vertex from, Vertex to) {
    struct Found {};
    struct Visitor : boost::default_astar_visitor {
        Vertex goal;
        explicit Visitor(Vertex v) : goal(v) {}
        void examine_vertex(Vertex u, const Graph&) const {
            if (u == goal) throw Found();
        }
    };
    struct Estimate : boost::astar_heuristic<Graph, double> {
        const std::vector<Cell>* cells;
        Vertex goal;
        Estimate(const std::vector<Cell>* c, Vertex g) : cells(c), goal(g) {}
        double operator()(Vertex v) const {
            const Cell &a = (*cells)[v], &b = (*cells)[goal];
            return std::sqrt(double(a.r - b.r) * (a.r - b.r) + double(a.c - b.c) * (a.c - b.c) +
                             double(a.l - b.l) * (a.l - b.l));
        }
    };
    std::vector<double> distance(boost::num_vertices(g));
    std::vector<Vertex> predecessor(boost::num_vertices(g));
    try {
        boost::astar_search(
            g, from, Estimate(&cells, to),
            boost::distance_map(distance.data()).predecessor_map(predecessor.data()).visitor(Visitor(to)));
    } catch (const Found&) {
        return distance[to];
    }
    return INF;
}

/// A random grid of cells on up to three levels: the generic graph (its
/// nodes standing for map cells), the tile graph "grid" of the same steps
/// (levels ignored there: its cells are rows and columns) and Boost's copy
/// of each; a cut grid lacks its middle column.
struct RandomGrids {
    std::shared_ptr<GenGraph> generic = std::make_shared<GenGraph>(Dynamic("cells"));
    std::vector<std::shared_ptr<YGraphNode>> mapCells;
    std::vector<Cell> cells, tiles;
    Graph genericBoost, tileBoost;

    RandomGrids(std::mt19937& rng, int rows, int cols, bool cut) : genericBoost(0), tileBoost(0) {
        AITools::createGraph("grid", true);
        std::map<std::pair<int, int>, Vertex> index;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (rng() % 7 == 0) continue;         // a missing cell
                if (cut && c == cols / 2) continue;  // a missing column: two halves
                auto y = std::make_shared<YGraphNode>(r, c, nullptr);
                y->gridr = r;
                y->gridc = c;
                y->gridl = int(rng() % 3);
                auto n = std::make_shared<GenNode>(r, c);
                n->ygNode = y;
                mapCells.push_back(y);
                generic->add(n);
                AITools::addNode("grid", r, c, "");
                index[{r, c}] = Vertex(cells.size());
                cells.push_back({r, c, y->gridl});
                tiles.push_back({r, c, 0});
                boost::add_vertex(genericBoost);
                boost::add_vertex(tileBoost);
            }
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    auto to = index.find({cells[i].r + dr, cells[i].c + dc});
                    if ((!dr && !dc) || to == index.end() || rng() % 4 == 0) continue;
                    const Cell &a = cells[i], &b = cells[to->second];
                    // Half units on top of the straight length make ties.
                    const double extra = double(rng() % 3) * 0.5;
                    const double cost3 = std::sqrt(double(dr * dr + dc * dc) + double(a.l - b.l) * (a.l - b.l));
                    generic->connectNode(generic->nodes[i], generic->nodes[to->second], cost3 + extra);
                    boost::add_edge(Vertex(i), to->second, cost3 + extra, genericBoost);
                    const double cost2 = std::sqrt(double(dr * dr + dc * dc)) + extra;
                    AITools::connectNode("grid", a.r, a.c, b.r, b.c, cost2, "");
                    boost::add_edge(Vertex(i), to->second, cost2, tileBoost);
                }
    }
};

struct SearchReference : ai_test::RegistryTest {};

TEST_F(SearchReference, BothSearchesFindTheOptimalCostOfEveryQuery) {
    std::mt19937 rng(2026);
    int found = 0, none = 0;
    for (int round = 0; round < 12; ++round) {
        // One draw after the other: the order of a call's arguments is the
        // compiler's choice.
        const int rows = 4 + int(rng() % 10);
        const int cols = 4 + int(rng() % 10);
        RandomGrids grids(rng, rows, cols, round % 3 == 2);
        const auto& nodes = grids.generic->nodes;
        if (nodes.size() < 2) continue;
        for (int query = 0; query < 12; ++query) {
            const Vertex a = rng() % nodes.size(), b = rng() % nodes.size();
            // The generic search with the cell estimate.
            const double expected = boostCost(grids.genericBoost, grids.cells, a, b);
            ListPtr path = GAStar::findPath(grids.generic, nodes[a], nodes[b], &GAStar::cfMap);
            if (expected == INF) {
                EXPECT_EQ(path, nullptr);
                ++none;
            } else {
                ASSERT_NE(path, nullptr) << "round " << round << " query " << query;
                double walked = 0;
                for (std::size_t i = 1; i < path->size(); ++i) {
                    auto from = (*path)[i - 1].objectAs<GAStep>(), to = (*path)[i].objectAs<GAStep>();
                    auto k = from->node->connectionTo(to->node);
                    ASSERT_NE(k, nullptr);
                    walked += to->cost;
                }
                EXPECT_EQ((*path).back().objectAs<GAStep>()->node, nodes[b]);
                EXPECT_NEAR(walked, expected, 1e-9);
                EXPECT_NEAR(GAStep::arrayCost(path), expected, 1e-9);
                ++found;
            }
            // The tile search with the graph's straight estimate.
            const Cell &ta = grids.tiles[a], &tb = grids.tiles[b];
            const double tileExpected = boostCost(grids.tileBoost, grids.tiles, a, b);
            ListPtr tilePath = AITools::findPath("grid", ta.r, ta.c, tb.r, tb.c, false);
            ASSERT_NE(tilePath, nullptr);
            if (tileExpected == INF) {
                EXPECT_TRUE(tilePath->empty());
            } else {
                ASSERT_FALSE(tilePath->empty());
                EXPECT_NEAR(AITools::pathCost(tilePath), tileExpected, 1e-9);
                const auto& last = *tilePath->back().list();
                EXPECT_EQ(last[0].toInt(), tb.r);
                EXPECT_EQ(last[1].toInt(), tb.c);
            }
        }
    }
    EXPECT_GT(found, 60);
    EXPECT_GT(none, 0);
    EXPECT_TRUE(traces.take().empty());
}

/// The generic search's rule, written out plainly: the open node of lowest
/// f, ties to the one opened (or improved) first; closed nodes are never
/// reopened; a step whose cost is no number is never taken.
std::vector<GenNode*> ruleSearch(const std::vector<GenNodePtr>& nodes, GenNode* from, GenNode* to,
                                 double (*estimate)(GenNodePtr, GenNodePtr), const GenNodePtr& goal) {
    std::map<GenNode*, GenNodePtr> held;
    for (const auto& n : nodes) held[n.get()] = n;
    struct State {
        double g = 0, f = 0;
        long opened = -1;
        bool closed = false;
        GenNode* parent = nullptr;
    };
    std::map<GenNode*, State> state;
    long order = 0;
    auto h = [&](GenNode* n) { return estimate(held[n], goal); };
    state[from] = {0, h(from), order++, false, nullptr};
    for (;;) {
        GenNode* best = nullptr;
        for (auto& [n, s] : state)
            if (!s.closed && s.opened >= 0 &&
                (!best || s.f < state[best].f || (s.f == state[best].f && s.opened < state[best].opened)))
                best = n;
        if (!best) return {};
        if (best == to) break;
        state[best].closed = true;
        for (const auto& k : best->connections) {
            GenNode* t = k->to().get();
            const double g = state[best].g + k->cost(), f = g + h(t);
            if (std::isnan(f)) continue;
            auto it = state.find(t);
            if (it != state.end() && (it->second.closed || !(g < it->second.g))) continue;
            state[t] = {g, f, order++, false, best};
        }
    }
    std::vector<GenNode*> path;
    for (GenNode* n = to; n; n = state[n].parent) path.insert(path.begin(), n);
    return path;
}

TEST_F(SearchReference, GenericPicksFollowTheRuleThroughTies) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        // Whole costs and the zero estimate tie often; the cell estimate
        // ties along lines.
        auto g = std::make_shared<GenGraph>(Dynamic("ties"));
        const int n = 6 + int(rng() % 20);
        for (int i = 0; i < n; ++i) {
            auto node = std::make_shared<GenNode>(int(rng() % 5), i);
            g->add(node);
        }
        for (int e = 0; e < n * 3; ++e) {
            const auto& from = g->nodes[rng() % n];
            const auto& to = g->nodes[rng() % n];
            g->connectNode(from, to, double(1 + rng() % 3));
        }
        for (auto estimate : {&GAStar::cfSector, &GAStar::cfMap}) {
            const auto& a = g->nodes[rng() % n];
            const auto& b = g->nodes[rng() % n];
            auto expected = ruleSearch(g->nodes, a.get(), b.get(), estimate, b);
            ListPtr path = GAStar::findPath(g, a, b, estimate);
            std::vector<GenNode*> got;
            if (path)
                for (const auto& s : *path) got.push_back(s.objectAs<GAStep>()->node.get());
            EXPECT_EQ(got, expected) << "round " << round;
        }
    }
}

}  // namespace
