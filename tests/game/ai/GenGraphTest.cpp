// Generic graphs: keys and lookups, edges and their checks, the depth sort
// against an independent longest-path reference, and the growing-square
// partition against a literal scan that starts again after each rectangle.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/ai/GAStar.h"
#include "game/ai/GenGraph.h"
#include "AiTestSupport.h"
#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassRegistry.h"
#include "runtime/List.h"

namespace {

using game::ai::GenConnectionPtr;
using game::ai::GenGraph;
using game::ai::GenGraphPtr;
using game::ai::GenNode;
using game::ai::GenNodePtr;
using runtime::Dynamic;
using runtime::List;

GenGraphPtr graph(const Dynamic& arg = Dynamic()) { return std::make_shared<GenGraph>(arg); }

GenNodePtr put(const GenGraphPtr& g, std::int32_t r, std::int32_t c) {
    auto n = std::make_shared<GenNode>(r, c);
    g->add(n);
    return n;
}

struct GenGraphCases : ::testing::Test {
    ai_test::Traces traces;
    void SetUp() override { game::facade::BrenicIsometric::resetStatics(); }
    void TearDown() override { game::facade::BrenicIsometric::resetStatics(); }
};

TEST_F(GenGraphCases, NewGraphsAndNodes) {
    struct Case {
        Dynamic arg;
        std::int32_t buckets;
        std::string name;
    } cases[] = {
        {Dynamic(), 23, ""},          {Dynamic(7), 7, ""},       {Dynamic("sectors"), 23, "sectors"},
        {Dynamic(0), 23, ""},         {Dynamic(-5), 23, ""},     {Dynamic(std::nan("")), 23, ""},
        {Dynamic(1e300), 23, ""},     {Dynamic(3.0), 3, ""},
    };
    for (const auto& k : cases) {
        auto g = graph(k.arg);
        EXPECT_EQ(g->numBuckets, k.buckets) << k.arg.toText();
        EXPECT_EQ(g->bucket.size(), std::size_t(k.buckets));
        EXPECT_EQ(g->name, k.name);
        EXPECT_EQ(g->norm, 2);
        EXPECT_TRUE(g->nodes.empty());
    }
    GenNode n(4, -9);
    EXPECT_EQ(n.r, 4);
    EXPECT_EQ(n.c, -9);
    EXPECT_EQ(n.color, -1);
    EXPECT_EQ(n.depth, -1.0);
    EXPECT_EQ(n.g, 0);
    EXPECT_EQ(n.f, 0);
    EXPECT_TRUE(n.parent.expired());
    EXPECT_TRUE(n.connections.empty());
    EXPECT_EQ(n.name, "");
}

TEST_F(GenGraphCases, KeysBucketsAndFirstMatchLookups) {
    auto g = graph();
    // Keys against a 64-bit reference of the 32-bit wrapping sum.
    std::int32_t probes[][2] = {{0, 0}, {1, 2}, {-1, 0}, {5, -3000}, {2147483647, 2147483647}, {-2147483647 - 1, 5}};
    for (auto& p : probes) {
        std::int64_t mixed = (std::int64_t(p[0]) * 521 + p[1]) & 0xffffffff;
        auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(mixed));
        EXPECT_EQ(g->getKeyValue(p[0], p[1]), std::abs(wrapped % 23)) << p[0] << "," << p[1];
    }
    auto a = put(g, 1, 2);
    auto b = put(g, 1, 2);  // a second node on the same coordinates
    auto c = put(g, 1, 2 + 23 * 1000);
    EXPECT_EQ(g->nodeAt(1, 2), a);
    EXPECT_EQ(g->nodeAt(1, 2 + 23 * 1000), c);
    EXPECT_EQ(g->nodeAt(2, 1), nullptr);
    ASSERT_EQ(g->nodes.size(), 3u);
    EXPECT_EQ(g->nodes[1], b);
    EXPECT_EQ(a->owner.lock(), g);
    g->add(nullptr);
    EXPECT_EQ(g->nodes.size(), 3u);
}

TEST_F(GenGraphCases, EdgesAndTheirReports) {
    auto g = graph("g");
    auto a = put(g, 0, 0);
    auto b = put(g, 0, 1);
    g->connect(0, 0, 0, 1, 2.5);
    g->connect(9, 9, 0, 1, 1);
    g->connect(0, 0, 8, 7, 1);
    EXPECT_EQ(traces.take(), (std::vector<std::string>{"BrenicEngine Error GG35: no node at 9,9.",
                                                       "BrenicEngine Error GG36: no node at 8,7."}));
    ASSERT_EQ(a->connections.size(), 1u);
    EXPECT_EQ(a->connections[0]->to(), b);
    EXPECT_EQ(a->connections[0]->cost(), 2.5);
    EXPECT_TRUE(b->connections.empty());  // directed
    EXPECT_TRUE(g->isConnectedNode(a, b));
    EXPECT_FALSE(g->isConnectedNode(b, a));

    // connectTo: a node of another graph is reported and linked anyway.
    auto other = graph("h");
    auto x = put(other, 5, 5);
    GenConnectionPtr k = a->connectTo(x, 3, 7);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->to(), x);
    EXPECT_EQ(k->color(), 7);
    EXPECT_EQ(traces.take(), (std::vector<std::string>{"BrenicEngine Error GN00: nodeA nodeB Graph Mismatch"}));
    EXPECT_EQ(a->connectTo(b, 1)->color(), -1);  // duplicates are not refused
    EXPECT_EQ(a->connections.size(), 3u);
    EXPECT_TRUE(traces.take().empty());
    EXPECT_EQ(a->connectTo(nullptr, 1), nullptr);
    EXPECT_EQ(a->connections.size(), 3u);
    EXPECT_EQ(traces.take(), (std::vector<std::string>{"BrenicEngine Error GN01: Cannot connectTo a null node."}));

    // The graphs are told apart by the graphs the nodes name: a node whose
    // graph is gone meets a live graph's node as another graph's, and two
    // nodes of dropped graphs (both naming none) as one graph's.
    GenNodePtr p, q;
    {
        auto gp = graph(), gq = graph();
        p = put(gp, 1, 1);
        q = put(gq, 2, 2);
    }
    ASSERT_NE(p->connectTo(q, 1), nullptr);
    EXPECT_TRUE(traces.take().empty());
    auto live = graph();
    ASSERT_NE(put(live, 3, 3)->connectTo(p, 1), nullptr);
    EXPECT_EQ(traces.take(), (std::vector<std::string>{"BrenicEngine Error GN00: nodeA nodeB Graph Mismatch"}));
    auto loose = std::make_shared<GenNode>(0, 0);  // in no graph
    ASSERT_NE(loose->connectTo(p, 1), nullptr);
    EXPECT_TRUE(traces.take().empty());

    // The first matching edge.
    EXPECT_EQ(a->connectionTo(b), a->connections[0]);
    EXPECT_EQ(a->getConnectionToNode(x), k);
    EXPECT_EQ(b->connectionTo(a), nullptr);
    EXPECT_EQ(a->connectionTo(nullptr), nullptr);
    g->connectNode(nullptr, b, 1);  // nothing to link from
    g->connectNode(b, nullptr, 1);
    EXPECT_TRUE(b->connections.empty());
}

TEST_F(GenGraphCases, UniqueConnectToTellsAReverseEdge) {
    auto g = graph();
    auto a = put(g, 0, 0), b = put(g, 0, 1), c = put(g, 0, 2);
    struct Step {
        GenNodePtr from, to;
        bool answer;
        std::size_t fromEdges;
    } steps[] = {
        {a, b, false, 1},  // new edge
        {a, b, false, 1},  // exists already
        {b, a, true, 0},   // a reverse edge: nothing added
        {b, c, false, 1},
        {c, b, true, 0},
        {a, c, false, 2},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(s.from->uniqueConnectTo(s.to, 1.5), s.answer);
        EXPECT_EQ(s.from->connections.size(), s.fromEdges);
    }
    EXPECT_FALSE(a->uniqueConnectTo(nullptr, 1));
}

// Longest summed cost ending at each node by relaxing every edge V times
// (Bellman-Ford on the negated costs), and a cycle test by Kahn's
// peeling. Both independent of the depth-first sort.
struct Reference {
    bool cycle = false;
    std::vector<double> depth;
};

Reference referenceDepths(const std::vector<GenNodePtr>& nodes) {
    std::map<GenNode*, std::size_t> index;
    for (std::size_t i = 0; i < nodes.size(); ++i) index[nodes[i].get()] = i;
    std::vector<int> indegree(nodes.size(), 0);
    for (const auto& n : nodes)
        for (const auto& k : n->connections) indegree[index[k->to().get()]]++;
    std::vector<std::size_t> ready;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (indegree[i] == 0) ready.push_back(i);
    std::size_t peeled = 0;
    while (!ready.empty()) {
        std::size_t i = ready.back();
        ready.pop_back();
        ++peeled;
        for (const auto& k : nodes[i]->connections)
            if (--indegree[index[k->to().get()]] == 0) ready.push_back(index[k->to().get()]);
    }
    Reference out;
    out.cycle = peeled != nodes.size();
    out.depth.assign(nodes.size(), 0.0);
    for (std::size_t round = 0; round < nodes.size(); ++round)
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (const auto& k : nodes[i]->connections) {
                double& d = out.depth[index[k->to().get()]];
                d = std::max(d, out.depth[i] + k->cost());
            }
    return out;
}

TEST_F(GenGraphCases, DepthMatchesALongestPathReferenceOnRandomGraphs) {
    std::mt19937 rng(20);
    int cycles = 0, acyclic = 0;
    for (int round = 0; round < 60; ++round) {
        auto g = graph();
        int n = 1 + int(rng() % 25);
        for (int i = 0; i < n; ++i) put(g, i / 5, i % 5);
        // Mostly edges forward in a hidden order; a few backward make cycles.
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        int edges = int(rng() % (3 * n + 1));
        bool allowBack = round % 3 == 0;
        for (int e = 0; e < edges; ++e) {
            int i = int(rng() % n), j = int(rng() % n);
            if (i == j && !allowBack) continue;
            if (!allowBack && i > j) std::swap(i, j);
            double cost = double(rng() % 7) - (round % 5 == 0 ? 2.0 : 0.0);
            g->connectNode(g->nodes[order[i]], g->nodes[order[j]], cost);
        }
        Reference ref = referenceDepths(g->nodes);
        double got = g->depth();
        if (ref.cycle) {
            ++cycles;
            EXPECT_EQ(got, -1) << "round " << round;
            continue;
        }
        ++acyclic;
        double deepest = 0;
        for (std::size_t i = 0; i < g->nodes.size(); ++i) {
            EXPECT_EQ(g->nodes[i]->depth, ref.depth[i]) << "round " << round << " node " << i;
            EXPECT_EQ(g->nodes[i]->markLevel, 2);
            deepest = std::max(deepest, ref.depth[i]);
        }
        EXPECT_EQ(got, deepest) << "round " << round;
    }
    EXPECT_GT(cycles, 5);
    EXPECT_GT(acyclic, 30);
}

TEST_F(GenGraphCases, DepthEdgeCases) {
    EXPECT_EQ(graph()->depth(), -2);
    {
        auto g = graph();
        auto a = put(g, 0, 0);
        auto b = put(g, 0, 1);
        EXPECT_EQ(g->depth(), 0);  // no edges
        EXPECT_EQ(a->depth, 0);
        a->connectTo(a, 1);  // a self-loop is a cycle
        EXPECT_EQ(g->depth(), -1);
        (void)b;
    }
    {
        // A chain far longer than any call stack would take.
        auto g = graph(1031);
        const int n = 100000;
        for (int i = 0; i < n; ++i) put(g, i, 0);
        for (int i = n - 1; i > 0; --i) g->connectNode(g->nodes[i], g->nodes[i - 1], 0.5);
        EXPECT_EQ(g->depth(), 0.5 * (n - 1));
        EXPECT_EQ(g->nodes[0]->depth, 0.5 * (n - 1));
        EXPECT_EQ(g->nodes[n - 1]->depth, 0);
    }
    {
        // Sorting again starts from fresh marks; an edge may lead to a node
        // of no graph, which is walked and given its depth too.
        auto g = graph();
        auto a = put(g, 0, 0), b = put(g, 0, 1);
        auto outside = std::make_shared<GenNode>(9, 9);
        g->connectNode(a, b, 2);
        g->connectNode(b, outside, 3);
        EXPECT_EQ(g->depth(), 2);
        EXPECT_EQ(outside->depth, 5);
        EXPECT_EQ(g->depth(), 2);
        g->connectNode(outside, a, 1);  // now a cycle through the outside node
        EXPECT_EQ(g->depth(), -1);
        outside->connections.clear();
        EXPECT_EQ(g->depth(), 2);
    }
    {
        // Two paths into one node: the longer wins; a NaN cost never does.
        auto g = graph();
        auto a = put(g, 0, 0), b = put(g, 0, 1), c = put(g, 0, 2);
        g->connectNode(a, c, 1);
        g->connectNode(a, b, 2);
        g->connectNode(b, c, 3);
        g->connectNode(b, c, std::nan(""));
        EXPECT_EQ(g->depth(), 5);
        EXPECT_EQ(c->depth, 5);
        EXPECT_EQ(b->depth, 2);
    }
}

// The growing-square partition as the rule tells it: scan every coordinate
// of the rectangle, row by row, for a node with colour below 0; grow its
// rectangle by a column, then by a row, while whole; start the scan again.
struct Cells {
    std::map<std::pair<int, int>, int> color;  // present cells and colours
    bool open(int a, int b) const {
        auto it = color.find({a, b});
        return it != color.end() && it->second < 0;
    }
};

int literalPartition(Cells& cells, int minA, int minB, int maxA, int maxB) {
    int index = 0;
    for (;;) {
        bool found = false;
        for (int a = minA; a <= maxA && !found; ++a)
            for (int b = minB; b <= maxB && !found; ++b) {
                if (!cells.open(a, b)) continue;
                found = true;
                cells.color[{a, b}] = index;
                int aEnd = a + 1, bEnd = b + 1;
                bool grew = true;
                while (grew) {
                    grew = false;
                    bool whole = true;
                    for (int x = a; x < aEnd; ++x) whole = whole && cells.open(x, bEnd);
                    if (whole) {
                        for (int x = a; x < aEnd; ++x) cells.color[{x, bEnd}] = index;
                        ++bEnd;
                        grew = true;
                    }
                    whole = true;
                    for (int y = b; y < bEnd; ++y) whole = whole && cells.open(aEnd, y);
                    if (whole) {
                        for (int y = b; y < bEnd; ++y) cells.color[{aEnd, y}] = index;
                        ++aEnd;
                        grew = true;
                    }
                }
            }
        if (!found) return index;
        ++index;
    }
}

TEST_F(GenGraphCases, PartitionMatchesTheLiteralScan) {
    std::mt19937 rng(7);
    for (int round = 0; round < 80; ++round) {
        auto g = graph(int(1 + rng() % 40));
        Cells cells;
        int rows = 1 + int(rng() % 9), cols = 1 + int(rng() % 9);
        for (int a = 0; a < rows; ++a)
            for (int b = 0; b < cols; ++b) {
                if (rng() % 4 == 0) continue;  // holes
                int colour = rng() % 6 == 0 ? int(rng() % 3) : -1;  // some coloured already
                auto n = put(g, a, b);
                n->color = colour;
                cells.color[{a, b}] = colour;
            }
        int minA = int(rng() % 4) - 1, minB = int(rng() % 4) - 1;
        int maxA = minA + int(rng() % 9), maxB = minB + int(rng() % 9);
        int expected = literalPartition(cells, minA, minB, maxA, maxB);
        EXPECT_EQ(g->growingSquarePartition(minA, minB, maxA, maxB), expected) << "round " << round;
        for (const auto& n : g->nodes) EXPECT_EQ(n->color, (cells.color[{n->r, n->c}])) << n->r << "," << n->c;
    }
}

TEST_F(GenGraphCases, PartitionHandCases) {
    // A full 3x4 block is one rectangle; growth goes past the given maxima.
    {
        auto g = graph();
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 4; ++b) put(g, a, b);
        EXPECT_EQ(g->growingSquarePartition(0, 0, 0, 0), 1);
        for (const auto& n : g->nodes) EXPECT_EQ(n->color, 0);
    }
    // An L: the square grows first, the arm is a second rectangle.
    {
        auto g = graph();
        for (auto [a, b] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}})
            put(g, a, b);
        EXPECT_EQ(g->growingSquarePartition(0, 0, 5, 5), 2);
        EXPECT_EQ(g->nodeAt(1, 1)->color, 0);
        EXPECT_EQ(g->nodeAt(2, 0)->color, 1);
        EXPECT_EQ(g->nodeAt(3, 0)->color, 1);
    }
    // The widest rectangle and coordinates at the ends of the int range.
    {
        auto g = graph();
        const std::int32_t top = std::numeric_limits<std::int32_t>::max();
        const std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
        put(g, top, top);
        put(g, top, top - 1);
        put(g, bottom, bottom);
        EXPECT_EQ(g->growingSquarePartition(bottom, bottom, top, top), 2);
        EXPECT_EQ(g->nodeAt(bottom, bottom)->color, 0);
        EXPECT_EQ(g->nodeAt(top, top - 1)->color, 1);
        EXPECT_EQ(g->nodeAt(top, top)->color, 1);
    }
    EXPECT_EQ(graph()->growingSquarePartition(5, 5, 0, 0), 0);
}

TEST_F(GenGraphCases, ADroppedGraphFreesNodesInCycles) {
    std::weak_ptr<GenNode> watch;
    {
        auto g = graph();
        auto a = put(g, 0, 0), b = put(g, 0, 1);
        a->connectTo(b, 1);
        b->connectTo(a, 1);
        watch = a;
    }
    EXPECT_TRUE(watch.expired());
}

// Nodes made by the graph lie in its arena, their links in its array, linked
// by every way as other nodes are. A node held keeps the arena after its
// graph is gone, and the arena goes with it.
TEST_F(GenGraphCases, MadeNodesLieInTheArena) {
    std::optional<game::ai::CellArena> arena;  // a handle of the graph's
    GenNodePtr kept;
    {
        auto g = graph();
        EXPECT_FALSE(g->arena);  // none before a node is made
        g->reserve(40);
        EXPECT_GE(g->nodes.capacity(), 40u);
        for (std::int32_t c = 0; c < 40; ++c) g->add(g->makeNode(c % 5, c));
        ASSERT_TRUE(g->arena);
        arena = g->arena;
        EXPECT_EQ(g->arena->blocksInUse(), 40u);
        const auto& n = g->nodes;
        EXPECT_EQ(n[7]->r, 2);
        EXPECT_EQ(n[7]->c, 7);
        EXPECT_EQ(g->nodeAt(2, 7), n[7]);
        EXPECT_EQ(n[7]->owner.lock(), g);
        n[0]->connectTo(n[1], 1);
        EXPECT_EQ(n[1]->link(n[2], 2, 5).color, 5);
        g->connectNode(n[2], n[3], 3);
        EXPECT_FALSE(n[3]->uniqueConnectTo(n[4], 4));
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(n[i]->connections.size(), 1u) << i;
            EXPECT_EQ(n[i]->connections[0]->to(), n[i + 1]) << i;
            EXPECT_EQ(n[i]->connections[0]->cost(), i + 1) << i;
        }
        EXPECT_EQ(g->arena->blocksInUse(), 40u);
        EXPECT_TRUE(traces.take().empty());
        // Linked to a node of another graph: reported, linked all the same.
        auto h = graph();
        h->add(h->makeNode(0, 0));
        EXPECT_EQ(n[5]->link(h->nodes[0], 1, 1).to, h->nodes[0].get());
        EXPECT_EQ(traces.take(), (std::vector<std::string>{"BrenicEngine Error GN00: nodeA nodeB Graph Mismatch"}));
        kept = n[20];
        kept->connectTo(n[21], 1);
    }
    // The graph broke its nodes' edges: only the held node is left, and
    // once the handle is let go it alone keeps the arena (the sanitizers
    // see a read of freed room, or an arena never freed after it goes).
    EXPECT_EQ(arena->blocksInUse(), 1u);
    arena.reset();
    EXPECT_TRUE(kept->connections.empty());
    EXPECT_EQ(kept->c, 20);
    kept.reset();
}

// The links lie in the graph's array and their objects answer from it: a
// change through an object (by name or in C++) is what the walks and the
// search see, an object is made once per link, and a link keeps its place
// and its object when the ranges of the array move.
TEST_F(GenGraphCases, LinksAndTheirObjectsAreOneLayout) {
    auto g = graph(1031);
    std::vector<GenNodePtr> n;
    for (int i = 0; i < 6; ++i) n.push_back(put(g, 0, i));
    // Interleaved, as a builder linking both ways does: every node's range
    // moves to the end of the array now and then.
    GenConnectionPtr first = n[0]->connectTo(n[1], 1);
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 6; ++i) n[std::size_t(i)]->link(n[std::size_t((i + round + 1) % 6)], round + 10.0 * i, i);
    ASSERT_EQ(n[0]->connections.size(), 6u);
    EXPECT_EQ(n[0]->connections[0], first);  // the same object, wherever its link went
    EXPECT_EQ(first->to(), n[1]);
    EXPECT_EQ(first->cost(), 1);
    for (int i = 0; i < 6; ++i) {
        const auto& list = n[std::size_t(i)]->connections;
        ASSERT_EQ(list.size(), i == 0 ? 6u : 5u) << i;
        for (std::size_t k = i == 0 ? 1 : 0, round = 0; k < list.size(); ++k, ++round) {
            EXPECT_EQ(list.link(k).to, n[std::size_t((i + int(round) + 1) % 6)].get()) << i << "," << k;
            EXPECT_EQ(list.link(k).cost, double(round) + 10.0 * i) << i << "," << k;
            EXPECT_EQ(list[k], list[k]);  // made once
        }
    }
    // Written in C++ and by name: the array changes, and the walks see it.
    first->setCost(7.5);
    EXPECT_EQ(n[0]->connections.link(0).cost, 7.5);
    auto byName = n[0]->getField("connections").list();
    ASSERT_EQ(byName->size(), 6u);
    EXPECT_EQ((*byName)[0].object(), first);
    (*byName)[1].object()->setField("cost", Dynamic(0.25));
    (*byName)[1].object()->setField("to", Dynamic(n[5]));
    (*byName)[1].object()->setField("name", Dynamic("door"));
    EXPECT_EQ(n[0]->connections.link(1).cost, 0.25);
    EXPECT_EQ(n[0]->connections.link(1).to, n[5].get());
    EXPECT_EQ(n[0]->connections.nameAt(1), "door");
    EXPECT_EQ(n[0]->getConnectionToNode(n[5]), n[0]->connections[1]);
    // Replaced by name: the list given, in its order (an element that is no
    // connection leads nowhere and is left out); an object of another
    // node's list gives its values to a link of its own.
    auto loose = std::make_shared<game::ai::GenConnection>(n[3], 4.0, "loose", 9);
    auto theirs = n[2]->connections[0];
    auto list = std::make_shared<List>();
    list->push_back(Dynamic(loose));
    list->push_back(Dynamic());
    list->push_back(Dynamic(theirs));
    list->push_back(Dynamic(first));
    n[0]->setField("connections", Dynamic(list));
    ASSERT_EQ(n[0]->connections.size(), 3u);
    EXPECT_EQ(n[0]->connections[0], loose);
    loose->setCost(4.5);  // it stands for the link now
    EXPECT_EQ(n[0]->connections.link(0).cost, 4.5);
    EXPECT_EQ(n[0]->connections.nameAt(0), "loose");
    EXPECT_EQ(n[0]->connections.link(0).color, 9);
    EXPECT_NE(n[0]->connections[1], theirs);
    EXPECT_EQ(n[0]->connections[1]->to(), theirs->to());
    EXPECT_EQ(n[2]->connections[0], theirs);
    EXPECT_EQ(n[0]->connections[2], first);
    EXPECT_EQ(first->cost(), 7.5);
    // A connection whose link is taken away keeps its values.
    n[0]->connections.clear();
    EXPECT_TRUE(n[0]->connections.empty());
    EXPECT_EQ(first->to(), n[1]);
    EXPECT_EQ(first->cost(), 7.5);
    first->setCost(3);
    EXPECT_EQ(first->cost(), 3);
    EXPECT_TRUE(n[0]->connections.empty());
}

// A node linked before it joins a graph keeps its links and their objects;
// a connection kept after its graph is gone keeps its values (and holds its
// target, as an edge did), and the rest of the graph is freed.
TEST_F(GenGraphCases, LinksOutliveTheirPlaces) {
    std::weak_ptr<GenNode> watchA, watchB;
    GenConnectionPtr kept;
    {
        auto a = std::make_shared<GenNode>(0, 0), b = std::make_shared<GenNode>(0, 1);
        auto k = a->connectTo(b, 2, 3);
        a->link(b, 5, 6);
        auto g = graph();
        g->add(a);
        g->add(b);
        b->connectTo(a, 1);
        ASSERT_EQ(a->connections.size(), 2u);
        EXPECT_EQ(a->connections[0], k);
        EXPECT_EQ(a->connections.store(), b->connections.store());  // one array
        EXPECT_EQ(k->cost(), 2);
        EXPECT_EQ(a->connections.link(1).cost, 5);
        kept = a->connections[1];
        watchA = a;
        watchB = b;
    }
    EXPECT_TRUE(watchA.expired());
    ASSERT_FALSE(watchB.expired());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->to(), watchB.lock());
    EXPECT_TRUE(kept->to()->connections.empty());  // the graph broke its nodes' links
    EXPECT_EQ(kept->cost(), 5);
    EXPECT_EQ(kept->color(), 6);
    kept.reset();
    EXPECT_TRUE(watchB.expired());
}

// Costs and targets changed through the objects after a first search are
// what the next search takes: its path's cost is a plain Dijkstra's over
// the links as they are then.
TEST_F(GenGraphCases, SearchesSeeChangesMadeThroughTheObjects) {
    std::mt19937 rng(11);
    for (int round = 0; round < 30; ++round) {
        auto g = graph(101);
        const int count = 2 + int(rng() % 30);
        for (int i = 0; i < count; ++i) put(g, i, 0);
        for (int e = 0; e < 3 * count; ++e)
            g->connectNode(g->nodes[rng() % count], g->nodes[rng() % count], double(1 + rng() % 9));
        auto shortest = [&](std::size_t from, std::size_t to) {
            std::vector<double> d(std::size_t(count), std::numeric_limits<double>::infinity());
            std::vector<bool> done(std::size_t(count), false);
            d[from] = 0;
            for (int step = 0; step < count; ++step) {
                std::size_t u = std::size_t(count);
                for (std::size_t i = 0; i < std::size_t(count); ++i)
                    if (!done[i] && (u == std::size_t(count) || d[i] < d[u])) u = i;
                if (u == std::size_t(count) || std::isinf(d[u])) break;
                done[u] = true;
                for (std::size_t k = 0; k < g->nodes[u]->connections.size(); ++k) {
                    const auto& l = g->nodes[u]->connections.link(k);
                    std::size_t v = std::size_t(l.to->r);
                    d[v] = std::min(d[v], d[u] + l.cost);
                }
            }
            return d[to];
        };
        for (int pass = 0; pass < 3; ++pass) {
            const std::size_t from = rng() % count, to = rng() % count;
            auto path = game::ai::GAStar::findPath(g, g->nodes[from], g->nodes[to], nullptr);
            const double expected = shortest(from, to);
            if (std::isinf(expected)) {
                EXPECT_EQ(path, nullptr) << round << "," << pass;
            } else {
                ASSERT_NE(path, nullptr) << round << "," << pass;
                EXPECT_EQ(game::ai::GAStep::arrayCost(path), expected) << round << "," << pass;
            }
            // Change some links through their objects, by name or in C++.
            for (int c = 0; c < count; ++c) {
                auto& node = g->nodes[rng() % count];
                if (node->connections.empty()) continue;
                auto k = node->connections[rng() % node->connections.size()];
                if (rng() % 2) k->setField("cost", Dynamic(double(1 + rng() % 9)));
                else k->setTo(g->nodes[rng() % count]);
            }
        }
    }
}

TEST_F(GenGraphCases, ReachedByName) {
    const auto* graphClass = runtime::classes::find("game.ai.GenGraph");
    const auto* nodeClass = runtime::classes::find("game.ai.GenNode");
    ASSERT_TRUE(graphClass && nodeClass);
    auto g = graphClass->create({Dynamic("byname")});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getField("name").toText(), "byname");
    auto empty = graphClass->findStaticMethod("create")->call(nullptr, {Dynamic(5)});
    EXPECT_EQ(empty.object()->getField("numBuckets").toInt(), 5);
    auto a = nodeClass->create({Dynamic(1), Dynamic(2)});
    auto b = nodeClass->create({Dynamic(1), Dynamic(3)});
    g->getField("add").call(List{Dynamic(a)});
    g->getField("add").call(List{Dynamic(b)});
    g->getField("connect").call(List{Dynamic(1), Dynamic(2), Dynamic(1), Dynamic(3), Dynamic(4.0)});
    EXPECT_TRUE(g->getField("isConnectedNode").call(List{Dynamic(a), Dynamic(b)}).toBool());
    auto k = a->getField("connectTo").call(List{Dynamic(b), Dynamic(1.0)});
    EXPECT_EQ(k.object()->getField("color").toInt(), -1);
    EXPECT_EQ(g->getField("depth").call().toFloat(), 4.0);
    EXPECT_TRUE(a->getField("connectionTo").call(List{Dynamic(g)}).isNull());  // not a node
    // The buckets cannot be refiled by name.
    EXPECT_ANY_THROW(g->setField("numBuckets", Dynamic(0)));
    EXPECT_EQ(g->getField("nodeAt").call(List{Dynamic(1), Dynamic(3)}).object(), b);
}

}  // namespace
