// The links of a graph in one array (LinkStore.h), through the tile graph
// that edits them most: random connects, disconnects, node removals and
// changes through the connection objects, each checked against a plain
// list of edges per tile; the array and the nodes it holds stay bounded by
// what the links use, and an object kept across the array's packing still
// answers for its link.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AiTestSupport.h"
#include "game/ai/AStar.h"
#include "game/ai/HashGraph.h"
#include "runtime/Dynamic.h"

namespace {

using game::ai::GraphConnectionPtr;
using game::ai::GraphNode;
using game::ai::GraphNodePtr;
using game::ai::HashGraph;
using runtime::Dynamic;

using Tile = std::pair<std::int32_t, std::int32_t>;

struct Edge {
    Tile to;
    double cost;
    std::string name;
    bool operator==(const Edge& o) const { return to == o.to && cost == o.cost && name == o.name; }
};

void PrintTo(const Edge& e, std::ostream* os) {
    *os << "(" << e.to.first << "," << e.to.second << " " << e.cost << " '" << e.name << "')";
}

/// The edges of every tile as the graph lists them, by value.
std::map<Tile, std::vector<Edge>> listed(const HashGraph& g) {
    std::map<Tile, std::vector<Edge>> out;
    for (const auto& nodes : g.bucket)
        for (const auto& n : nodes) {
            auto& edges = out[{n->r, n->c}];
            for (std::size_t i = 0; i < n->connections.size(); ++i) {
                const auto& l = n->connections.link(i);
                edges.push_back({l.to ? Tile{l.to->r, l.to->c} : Tile{-1, -1}, l.cost, n->connections.nameAt(i)});
            }
        }
    return out;
}

TEST(LinkStore, RandomEditsMatchPlainListsAndStayBounded) {
    ai_test::Traces traces;  // the searches from tiles taken out say so
    std::mt19937 rng(31);
    for (int round = 0; round < 8; ++round) {
        HashGraph g;
        std::map<Tile, std::vector<Edge>> model;
        const int side = 3 + int(rng() % 6);
        auto add = [&](Tile t) {
            if (g.nodeAt(t.first, t.second)) return;
            g.add(g.makeNode(t.first, t.second, ""));
            model[t];
        };
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) add({r, c});
        auto any = [&] { return Tile{int(rng() % side), int(rng() % side)}; };
        // Objects taken on the way, with the tile and place of their link.
        std::vector<std::pair<GraphConnectionPtr, Tile>> kept;
        for (int step = 0; step < 400; ++step) {
            const Tile a = any(), b = any();
            const unsigned op = rng() % 6;
            const std::string what = std::to_string(op) + " " + std::to_string(a.first) + "," +
                                     std::to_string(a.second) + " " + std::to_string(b.first) + "," +
                                     std::to_string(b.second);
            switch (op) {
                case 0:
                case 1: {  // connect
                    if (!g.nodeAt(a.first, a.second) || !g.nodeAt(b.first, b.second)) break;
                    const double cost = double(1 + rng() % 5);
                    const std::string name = rng() % 3 ? "" : "k" + std::to_string(step);
                    g.connect(a.first, a.second, b.first, b.second, cost, name);
                    model[a].push_back({b, cost, name});
                    break;
                }
                case 2: {  // disconnect the first to b
                    if (!g.nodeAt(a.first, a.second)) break;
                    g.disconnect(a.first, a.second, b.first, b.second);
                    auto& edges = model[a];
                    for (auto it = edges.begin(); it != edges.end(); ++it)
                        if (it->to == b) {
                            edges.erase(it);
                            break;
                        }
                    break;
                }
                case 3: {  // a node destroyed and taken out
                    GraphNodePtr n = g.nodeAt(a.first, a.second);
                    if (!n || rng() % 3) break;
                    n->destroy();
                    g.remove(n);
                    // Each target of its own loses its first edge back to the
                    // tile; edges of others to it stay (to the node taken
                    // out, which they keep).
                    const std::vector<Edge> own = model[a];
                    for (const Edge& e : own) {
                        auto at = model.find(e.to);
                        if (at == model.end()) continue;  // a node taken out before
                        auto& edges = at->second;
                        for (auto it = edges.begin(); it != edges.end(); ++it)
                            if (it->to == a) {
                                edges.erase(it);
                                break;
                            }
                    }
                    model.erase(a);
                    break;
                }
                case 4: {  // a cost written by name through a kept object
                    GraphNodePtr n = g.nodeAt(a.first, a.second);
                    if (!n || n->connections.empty()) break;
                    const std::size_t i = rng() % n->connections.size();
                    auto k = n->connections[i];
                    const double cost = double(10 + rng() % 5);
                    k->setField("cost", Dynamic(cost));
                    model[a][i].cost = cost;
                    kept.emplace_back(k, a);
                    break;
                }
                default: {  // a search, which makes the objects of the links it takes
                    game::ai::AStar::bestPath(std::shared_ptr<HashGraph>(&g, [](HashGraph*) {}), a.first, a.second,
                                              b.first, b.second, false);
                    break;
                }
            }
            const auto got = listed(g);
            for (const auto& [tile, edges] : model) {
                auto it = got.find(tile);
                ASSERT_TRUE(it != got.end()) << tile.first << "," << tile.second;
                ASSERT_EQ(it->second, edges) << "tile " << tile.first << "," << tile.second << ", round " << round
                                             << " step " << step << " (" << what << ")";
            }
            ASSERT_EQ(got.size(), model.size());
            // An object kept whose link is still there answers its values.
            for (const auto& [k, tile] : kept) {
                GraphNodePtr n = g.nodeAt(tile.first, tile.second);
                if (!n) continue;
                for (std::size_t i = 0; i < n->connections.size(); ++i)
                    if (n->connections[i] == k) {
                        EXPECT_EQ(k->cost(), n->connections.link(i).cost);
                        EXPECT_EQ(k->to().get(), n->connections.link(i).to);
                    }
            }
            std::size_t live = 0;
            for (const auto& [tile, edges] : model) live += edges.size();
            const auto& store = *g.linkStore();
            ASSERT_LE(store.links.size(), 4 * live + 2 * model.size() + 64) << step;
            ASSERT_LE(store.heldCount(), 2 * live + 64) << step;
        }
    }
}

// A node taken out of its graph is freed once no link reaches it, though the
// graph lives on.
TEST(LinkStore, ANodeNoLinkReachesIsFreed) {
    auto g = std::make_shared<HashGraph>();
    for (int c = 0; c < 20; ++c) g->add(g->makeNode(0, c, ""));
    for (int c = 0; c + 1 < 20; ++c) {
        g->connect(0, c, 0, c + 1, 1, "");
        g->connect(0, c + 1, 0, c, 1, "");
    }
    std::weak_ptr<GraphNode> gone = g->nodeAt(0, 7);
    {
        GraphNodePtr n = gone.lock();
        n->destroy();
        g->remove(n);
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(g->nodeAt(0, 6)->connections.size(), 1u);
    EXPECT_EQ(g->nodeAt(0, 8)->connections.size(), 1u);
}

}  // namespace
