// The hash graph: keys and buckets, lookups that take the first match,
// one-way connections, the clean-up of a destroyed node, and the records.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ai/AiTestSupport.h"
#include "game/ai/HashGraph.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace {

using game::ai::GraphConnection;
using game::ai::GraphContainer;
using game::ai::GraphNode;
using game::ai::HashGraph;
using namespace ai_test;

// The node belongs to no graph until it is passed to `add`, so a test can also use one as a
// stranger with the same coordinates.
std::shared_ptr<GraphNode> node(int r, int c, const std::string& name = "") {
    return std::make_shared<GraphNode>(r, c, name);
}

/// The key by 64-bit arithmetic, reduced to 32 bits the way a 32-bit
/// machine integer would hold it.
int referenceKey(std::int64_t r, std::int64_t c) {
    // The product stays near 1.1e12 even for INT_MIN, so nothing overflows in 64 bits and the wrap
    // below is the only one.
    std::int64_t wide = r * 521 + c;
    // Conversion to unsigned is modular, so this keeps the low 32 bits of negative values too.
    auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide));
    // Low words from 2^31 up stand for negative numbers, so 2^32 is taken off. For (INT_MAX, 0)
    // the low word is 2147483127, which stays positive and gives key 87.
    std::int64_t asInt = low >= 0x80000000u ? static_cast<std::int64_t>(low) - 0x100000000LL : low;
    // The remainder is taken before the absolute value: -521 % 1033 is -521, then 521. In the
    // other order a 32-bit INT_MIN would have no absolute value.
    return static_cast<int>(std::llabs(asInt % 1033));
}

TEST(HashGraphKeys, KeysAreTheAbsoluteRemainderOfTheWrappedMix) {
    HashGraph g;
    struct Case {
        // (2, 0) mixes to 1042, one turn past 1033, hence 9; (3, 4) mixes to 1567, hence 534. (1,
        // 0) and (-1, 0) differ only in sign and so share 521, a collision that later tests build
        // on.
        int r, c, key;
    } cases[] = {
        {0, 0, 0}, {1, 0, 521}, {2, 0, 9}, {-1, 0, 521}, {0, -5, 5}, {0, 1033, 0}, {3, 4, 534},
    };
    for (const auto& k : cases) EXPECT_EQ(g.getKeyValue(k.r, k.c), k.key) << k.r << "," << k.c;
    // Far tiles wrap like 32-bit integers and still land in a bucket.
    const int extremes[] = {INT_MAX, INT_MIN, INT_MAX - 7, INT_MIN + 3, 4123456, -4123456, 0, 1, -1};
    for (int r : extremes)
        for (int c : extremes) {
            int key = g.getKeyValue(r, c);
            EXPECT_EQ(key, referenceKey(r, c)) << r << "," << c;
            EXPECT_GE(key, 0);
            EXPECT_LT(key, 1033);
        }
    // The key comes from the node's own coordinates; the node need not be in the graph.
    EXPECT_EQ(g.getKey(node(2, 0)), 9);
    EXPECT_EQ(g.numBuckets, 1033);
    EXPECT_EQ(g.bucket.size(), 1033u);
    EXPECT_EQ(g.norm, 2);
}

TEST(HashGraphNodes, LookupsTakeTheFirstNodeOfATile) {
    HashGraph g;
    // All three nodes have key 521, so lookups must compare coordinates within the bucket, not
    // just find the bucket.
    auto first = node(-1, 0, "first"), second = node(-1, 0, "second"), other = node(1, 0, "other");
    g.add(first);
    g.add(other);  // the same bucket as (-1, 0)
    g.add(second);
    EXPECT_EQ(g.bucket[521].size(), 3u);
    EXPECT_EQ(g.nodeAt(-1, 0), first);
    EXPECT_EQ(g.nodeAt(1, 0), other);
    EXPECT_EQ(g.nodeAt(0, 0), nullptr);
    EXPECT_TRUE(g.containsCoordinates(-1, 0));
    EXPECT_FALSE(g.containsCoordinates(2, 0));
    EXPECT_TRUE(g.contains(first));
    EXPECT_TRUE(g.contains(second));
    // Membership goes by the node object itself: a new node on an occupied tile is not contained.
    EXPECT_FALSE(g.contains(node(-1, 0)));

    g.remove(first);
    EXPECT_FALSE(g.contains(first));
    // Removal takes out just the given node, so the next one added for that tile now answers the
    // lookup.
    EXPECT_EQ(g.nodeAt(-1, 0), second);
    g.remove(first);  // not there: nothing happens
    EXPECT_EQ(g.bucket[521].size(), 2u);

    // A node whose tile changed is not filed again: it is looked for in the
    // bucket of its new key.
    other->r = 2;
    // The key of (2, 0) is 9, while the node still lies in bucket 521, so neither lookup reaches
    // it. Coordinates must therefore not change while a node is filed.
    EXPECT_FALSE(g.contains(other));
    EXPECT_EQ(g.nodeAt(2, 0), nullptr);
}

TEST(HashGraphConnections, ConnectionsAreOneWayAndFirstMatchWins) {
    Traces traces;
    HashGraph g;
    g.add(node(0, 0, "a"));
    g.add(node(0, 1, "b"));
    // The dearer connection is made first, so that the lookup below can tell order of insertion
    // from lowest cost.
    g.connect(0, 0, 0, 1, 3.0, "slow");
    g.connect(0, 0, 0, 1, 2.0, "fast");
    auto a = g.nodeAt(0, 0), b = g.nodeAt(0, 1);
    ASSERT_EQ(a->connections.size(), 2u);
    EXPECT_EQ(a->getConnectionTo(0, 1)->name(), "slow");
    EXPECT_EQ(b->getConnectionTo(0, 0), nullptr);
    // The search runs from the connection's target, b, for a connection leading to a; b has none
    // yet.
    EXPECT_EQ(g.reverseConnection(a, a->connections[0]), nullptr);  // one-way

    g.connect(0, 1, 0, 0, 4.0, "back");
    EXPECT_EQ(g.reverseConnection(a, a->connections[0])->name(), "back");

    // Holding the connection keeps it alive after the list drops it, so that its cleared target
    // can still be read.
    auto slow = a->connections[0];
    g.disconnect(0, 0, 0, 1);
    ASSERT_EQ(a->connections.size(), 1u);
    EXPECT_EQ(a->connections[0]->name(), "fast");
    EXPECT_EQ(slow->to(), nullptr);  // destroyed
    a->deleteConnectionTo(5, 5);   // none: nothing happens
    EXPECT_EQ(a->connections.size(), 1u);
    EXPECT_TRUE(traces.take().empty());

    // Missing nodes are traced and change nothing; the source is checked first.
    g.connect(7, 8, 9, 10, 1, "x");
    g.connect(0, 0, 9, 10, 1, "x");
    // Here the target exists and the source does not, so the message names 7,8.
    g.disconnect(7, 8, 0, 0);
    EXPECT_EQ(traces.take(), (std::vector<std::string>{"HashGraph.connect: no node at 7,8.",
                                                       "HashGraph.connect: no node at 9,10.",
                                                       "HashGraph.disconnect: no node at 7,8."}));
    EXPECT_EQ(a->connections.size(), 1u);
}

TEST(HashGraphConnections, DestroyingANodeRemovesOneConnectionBackFromEachTarget) {
    HashGraph g;
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}}) g.add(node(r, c));
    auto a = g.nodeAt(0, 0), b = g.nodeAt(0, 1), c = g.nodeAt(0, 2);
    g.connect(0, 0, 0, 1, 1, "ab");
    g.connect(0, 1, 0, 0, 1, "ba1");
    g.connect(0, 1, 0, 0, 1, "ba2");
    // Destroying a node walks its own outgoing connections, so a connection that only comes in,
    // like this one, is not found.
    g.connect(0, 2, 0, 0, 1, "ca");  // a has nothing toward c
    a->g = 4;
    a->pcost = 6;
    // b stays alive throughout, so an empty parent afterwards means that destroy cleared it, not
    // that the weak pointer expired.
    a->parent = b;
    a->activeConnection = b->connections[0];

    a->destroy();
    EXPECT_TRUE(a->connections.empty());
    EXPECT_EQ(a->parent.lock(), nullptr);
    EXPECT_EQ(a->activeConnection.lock(), nullptr);
    EXPECT_EQ(a->g, 4);
    EXPECT_EQ(a->pcost, 6);
    // a had one connection to b, so one is removed in return, the first match "ba1". With two from
    // a to b, both would have gone.
    ASSERT_EQ(b->connections.size(), 1u);
    EXPECT_EQ(b->connections[0]->name(), "ba2");
    // c keeps its connection, still pointing at the destroyed node.
    ASSERT_EQ(c->connections.size(), 1u);
    EXPECT_EQ(c->connections[0]->to(), a);

    // A connection to the node's own tile: the walk over a changing list
    // stays in bounds and every connection goes.
    auto loop = node(5, 5);
    g.add(loop);
    g.connect(5, 5, 5, 5, 0, "self1");
    g.connect(5, 5, 5, 5, 0, "self2");
    g.connect(5, 5, 0, 1, 0, "out");
    // For the self connections the target is the node itself, so removing the connection back
    // shortens the very list being walked.
    loop->destroy();
    EXPECT_TRUE(loop->connections.empty());
}

TEST(HashGraphRecords, RecordsRunBucketByBucketAndSurviveDestroy) {
    HashGraph g;
    g.add(node(1, 0, "late"));   // bucket 521
    g.add(node(2, 0, "early"));  // bucket 9
    g.add(node(-1, 0, "dup"));   // bucket 521, after (1, 0)
    g.connect(2, 0, 1, 0, 1.5, "down");
    // Order follows bucket numbers, then insertion within a bucket: 9 comes before 521 though it
    // was added later. Each connection is written as its target's row and column, its cost and its
    // name.
    EXPECT_EQ(text(g.toArray()), "[[2,0,early,[[1,0,1.5,down]]],[1,0,late,[]],[-1,0,dup,[]]]");
    EXPECT_EQ(text(g.nodeAt(2, 0)->toArray()), "[2,0,early,[[1,0,1.5,down]]]");

    auto kept = g.nodeAt(2, 0)->connections[0];
    g.nodeAt(2, 0)->g = 3;
    g.nodeAt(2, 0)->pcost = 1;
    g.resetAStar();
    EXPECT_EQ(g.nodeAt(2, 0)->g, 0);
    EXPECT_EQ(g.nodeAt(2, 0)->pcost, 1);  // not the search's

    // A value other than the initial 2 tells a kept setting from one set anew by destroy.
    g.norm = -1;
    g.destroy();
    EXPECT_EQ(text(g.toArray()), "[]");
    EXPECT_EQ(kept->to(), nullptr);
    EXPECT_EQ(g.numBuckets, 1033);
    EXPECT_EQ(g.norm, -1);
    // A destroyed graph keeps its buckets, empty, and takes nodes again.
    g.add(node(0, 0, "again"));
    EXPECT_EQ(g.nodeAt(0, 0)->name, "again");

    GraphContainer holder("level");
    holder.graph->add(node(4, 4));
    holder.destroy();
    EXPECT_EQ(holder.name, "level");
    // The container empties its graph but keeps hold of the graph object, so `holder.graph` can
    // still be used after destroy.
    ASSERT_NE(holder.graph, nullptr);
    EXPECT_EQ(holder.graph->nodeAt(4, 4), nullptr);
}

TEST(HashGraphRecords, ANewNodeStartsClear) {
    GraphNode n(3, -2, "x");
    EXPECT_EQ(n.g, 0);
    EXPECT_EQ(n.f, 0);
    EXPECT_EQ(n.parent.lock(), nullptr);
    EXPECT_EQ(n.activeConnection.lock(), nullptr);
    // The path cost starts above every finite cost, unlike g and f, which start at zero.
    EXPECT_TRUE(std::isinf(n.pcost) && n.pcost > 0);
    EXPECT_EQ(n.pedge, nullptr);
    EXPECT_EQ(text(n.toArray()), "[3,-2,x,[]]");
}

TEST(HashGraphByName, ScriptsBuildAndSearchAGraphButCannotRefileItsBuckets) {
    using runtime::Dynamic;
    using runtime::List;
    const auto* graphClass = runtime::classes::find("game.ai.HashGraph");
    const auto* nodeClass = runtime::classes::find("game.ai.GraphNode");
    ASSERT_TRUE(graphClass && nodeClass);
    auto g = std::dynamic_pointer_cast<HashGraph>(graphClass->create({}));
    ASSERT_NE(g, nullptr);
    auto a = nodeClass->create({Dynamic(1), Dynamic(2), Dynamic("a")});
    auto b = nodeClass->create({Dynamic(1), Dynamic(3), Dynamic("b")});
    g->getField("add").call(List{Dynamic(a)});
    g->getField("add").call(List{Dynamic(b)});
    g->getField("connect").call(List{Dynamic(1), Dynamic(2), Dynamic(1), Dynamic(3), Dynamic(0.5), Dynamic("k")});
    // The very object passed to `add` comes back, not an equal copy.
    EXPECT_TRUE(g->getField("nodeAt").call(List{Dynamic(1), Dynamic(3)}).identical(Dynamic(b)));
    EXPECT_EQ(g->getField("toArray").call().toText(), "[[1,2,a,[[1,3,0.5,k]]],[1,3,b,[]]]");
    auto connections = a->getField("connections").list();
    ASSERT_EQ(connections->size(), 1u);
    // By name the target is read as a field, where C++ code calls `to()`.
    EXPECT_TRUE((*connections)[0].objectIn()->getField("to").identical(Dynamic(b)));
    g->setField("norm", Dynamic(-1));
    EXPECT_EQ(g->norm, -1);
    EXPECT_EQ(g->getField("bucket").list()->size(), 1033u);

    // The buckets and their count cannot be replaced by name: the nodes stay
    // where lookups find them.
    EXPECT_ANY_THROW(g->setField("numBuckets", Dynamic(0)));
    EXPECT_ANY_THROW(g->setField("bucket", Dynamic::newList()));
    EXPECT_EQ(g->numBuckets, 1033);
    // The lookup still works after both refused writes, so neither took effect in part before
    // throwing.
    EXPECT_TRUE(g->getField("containsCoordinates").call(List{Dynamic(1), Dynamic(2)}).toBool());
}

TEST(HashGraphRecords, ADroppedGraphFreesItsNodesThoughTheyConnectInCycles) {
    // Weak pointers watch the nodes without keeping them alive; a shared one here would make the
    // final checks fail.
    std::weak_ptr<GraphNode> a, b;
    {
        auto g = std::make_shared<HashGraph>();
        g->add(node(0, 0));
        g->add(node(0, 1));
        g->connect(0, 0, 0, 1, 1, "");
        g->connect(0, 1, 0, 0, 1, "");
        a = g->nodeAt(0, 0);
        b = g->nodeAt(0, 1);
        // Each `lock()` gives a temporary owner that is gone at the end of the statement, so at
        // the closing brace no local variable but `g` keeps the nodes alive.
        a.lock()->pedge = a.lock()->connections[0];
        b.lock()->pedge = b.lock()->connections[0];
        b.lock()->parent = a.lock();
    }
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

}  // namespace
