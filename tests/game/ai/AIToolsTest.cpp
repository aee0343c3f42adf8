// The named-graph registry: names, forced re-creation, the messages of each
// missing graph, node and connection, path corners and costs, and copies.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AiTestSupport.h"
#include "game/ai/AITools.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace {

using game::ai::AITools;
using runtime::Dynamic;
using runtime::List;
using runtime::ListPtr;
using namespace ai_test;

using Names = std::vector<std::string>;

// Drives the static calls of AITools against its shared registry of named graphs and checks both
// the results and the messages traced on the way. Graphs are built and queried through their
// names, and results are compared mostly as exported text. Reading the messages with traces.take()
// also empties them, so a check sees only what was traced since the previous take, and the order
// of calls and takes matters. The registry and the draw-warning flag are static state, and the
// exact graph lists expected here hold only if a test starts with an empty registry.
struct AIToolsRegistry : RegistryTest {};

// The empty string is a name like any other. The list keeps the order of registration, and a
// forced re-creation drops the old entry and appends the new one, so "", a, b becomes "", b, a.
TEST_F(AIToolsRegistry, NamesAreRegisteredOnceAndForcedCreationReplaces) {
    EXPECT_FALSE(AITools::graphDefined(""));
    AITools::createGraph("", false);
    EXPECT_TRUE(AITools::graphDefined(""));
    AITools::createGraph("a", false);
    AITools::addNode("a", 1, 1, "kept");
    AITools::createGraph("b", false);
    EXPECT_EQ(AITools::graphList(), (Names{"", "a", "b"}));
    EXPECT_TRUE(traces.take().empty());

    AITools::createGraph("a", false);
    EXPECT_EQ(traces.take(), Names{"AITools.createGraph: Cannot create AI Graph \"a\". This map is already defined "
                                   "and creation was not forced."});
    EXPECT_EQ(AITools::graphList(), (Names{"", "a", "b"}));
    // The node added before the refused creation is still there, so a refusal leaves the existing
    // graph untouched.
    EXPECT_EQ(AITools::getNodeName("a", 1, 1), "kept");

    // Holding the old graph keeps it alive past its replacement. Its emptied contents can then be
    // read, and the new graph cannot reuse its address, which would upset the inequality check
    // below.
    auto old = AITools::getGraph("a");
    AITools::createGraph("a", true);
    EXPECT_EQ(AITools::graphList(), (Names{"", "b", "a"}));
    EXPECT_FALSE(AITools::isNodeAt("a", 1, 1));
    EXPECT_NE(AITools::getGraph("a"), old);
    EXPECT_EQ(text(old->toArray()), "[]");  // the old graph was destroyed
    EXPECT_EQ(AITools::getGraphContainer("a")->name, "a");
    EXPECT_EQ(AITools::getGraph("A"), nullptr);  // case counts

    AITools::deleteGraph("b");
    EXPECT_EQ(AITools::graphList(), (Names{"", "a"}));
    AITools::deleteGraph("b");
    // Only one message is waiting although b was deleted twice: the first deletion succeeded
    // silently.
    EXPECT_EQ(traces.take(), Names{"AITools.deleteGraph: No Graph \"b\" defined."});
}

// Each row wraps one operation in a function giving a Dynamic, with null standing in for calls
// that return nothing. Lists come back null, names as empty text and yes/no questions as false.
TEST_F(AIToolsRegistry, MissingGraphsAreTracedWithNeutralResults) {
    struct Case {
        const char* operation;
        std::function<Dynamic()> call;
        Dynamic result;
    };
    // The functions in the table capture this string by reference, so it has to outlive the loop
    // that calls them.
    const std::string g = "nope";
    const Case cases[] = {
        {"addNode", [&] { AITools::addNode(g, 0, 0, ""); return Dynamic(); }, Dynamic()},
        {"connectNode", [&] { AITools::connectNode(g, 0, 0, 0, 1, 1, ""); return Dynamic(); }, Dynamic()},
        {"deleteConnection", [&] { AITools::deleteConnection(g, 0, 0, 0, 1); return Dynamic(); }, Dynamic()},
        {"deleteNode", [&] { AITools::deleteNode(g, 0, 0); return Dynamic(); }, Dynamic()},
        {"exportGraph", [&] { return Dynamic(AITools::exportGraph(g)); }, Dynamic()},
        {"exportNode", [&] { return Dynamic(AITools::exportNode(g, 0, 0)); }, Dynamic()},
        {"findPath", [&] { return Dynamic(AITools::findPath(g, 0, 0, 0, 1, false)); }, Dynamic()},
        {"getConnectionName", [&] { return Dynamic(AITools::getConnectionName(g, 0, 0, 0, 1)); }, Dynamic("")},
        {"getNodeName", [&] { return Dynamic(AITools::getNodeName(g, 0, 0)); }, Dynamic("")},
        {"isConnectionAt", [&] { return Dynamic(AITools::isConnectionAt(g, 0, 0, 0, 1)); }, Dynamic(false)},
        {"isNodeAt", [&] { return Dynamic(AITools::isNodeAt(g, 0, 0)); }, Dynamic(false)},
        {"primCopy", [&] { AITools::primCopy(g, "copy"); return Dynamic(); }, Dynamic()},
        {"setConnectionCost", [&] { AITools::setConnectionCost(g, 0, 0, 0, 1, 2); return Dynamic(); }, Dynamic()},
        {"setConnectionName", [&] { AITools::setConnectionName(g, 0, 0, 0, 1, "x"); return Dynamic(); }, Dynamic()},
        {"setNodeName", [&] { AITools::setNodeName(g, 0, 0, "x"); return Dynamic(); }, Dynamic()},
        {"setNorm", [&] { AITools::setNorm(g, 1); return Dynamic(); }, Dynamic()},
    };
    for (const auto& c : cases) {
        Dynamic result = c.call();
        // A null list wrapped in a Dynamic has to be identical to a plain null. Comparison by ==
        // is accepted for text alone, so a looser match between other kinds of value cannot let a
        // wrong result pass.
        EXPECT_TRUE(result.identical(c.result) || (result.isText() && result == c.result)) << c.operation;
        // The operation's name in the table is also the middle of the expected message, so it must
        // match the traced spelling exactly.
        EXPECT_EQ(traces.take(), Names{std::string("AITools.") + c.operation + ": No Graph \"nope\" defined."})
            << c.operation;
    }
    // None of the failed calls may register a graph as a side effect, neither "nope" nor the
    // "copy" that primCopy was asked for.
    EXPECT_TRUE(AITools::graphList().empty());
    // These look up quietly.
    EXPECT_EQ(AITools::getGraph(g), nullptr);
    EXPECT_EQ(AITools::getGraphContainer(g), nullptr);
    EXPECT_FALSE(AITools::graphDefined(g));
    EXPECT_TRUE(traces.take().empty());
}

// A tile can hold several nodes and a pair of tiles several connections. Lookups, setters and
// deletions by position act on the first one added, and the later ones show only once it is gone.
TEST_F(AIToolsRegistry, NodeAndConnectionQueries) {
    AITools::createGraph("m", false);
    AITools::addNode("m", 0, 0, "a");
    AITools::addNode("m", 0, 1, "b");
    AITools::addNode("m", 0, 1, "shadowed");
    AITools::connectNode("m", 0, 0, 0, 1, 2, "first");
    AITools::connectNode("m", 0, 0, 0, 1, 4, "second");
    EXPECT_TRUE(AITools::isConnectionAt("m", 0, 0, 0, 1));
    EXPECT_FALSE(AITools::isConnectionAt("m", 0, 1, 0, 0));  // one-way, no message
    EXPECT_EQ(AITools::getNodeName("m", 0, 1), "b");
    AITools::setNodeName("m", 0, 1, "B");
    EXPECT_EQ(AITools::getNodeName("m", 0, 1), "B");
    EXPECT_EQ(AITools::getConnectionName("m", 0, 0, 0, 1), "first");
    AITools::setConnectionName("m", 0, 0, 0, 1, "renamed");
    AITools::setConnectionCost("m", 0, 0, 0, 1, 7.5);
    // An exported node reads row, column, name, then its connections as row, column, cost, name.
    // Only the first connection changed, from 2 and "first" to 7.5 and "renamed"; the second still
    // costs 4.
    EXPECT_EQ(text(AITools::exportNode("m", 0, 0)), "[0,0,a,[[0,1,7.5,renamed],[0,1,4,second]]]");
    AITools::deleteConnection("m", 0, 0, 0, 1);
    EXPECT_EQ(AITools::getConnectionName("m", 0, 0, 0, 1), "second");
    EXPECT_TRUE(traces.take().empty());

    // Missing nodes, then a missing connection, in the order of the checks.
    struct Case {
        std::function<void()> call;
        // One message is expected per call even when several things are missing: with both 5,6 and
        // 7,8 absent, isConnectionAt names only 5,6. The connection errors use 0,1 to 0,0, where
        // both nodes exist, so that the node checks pass first.
        std::string message;
    } cases[] = {
        {[] { AITools::getNodeName("m", 5, 6); }, "AITools.getNodeName: No node located at 5,6 in Graph \"m\"."},
        {[] { AITools::setNodeName("m", 5, 6, "x"); }, "AITools.setNodeName: No node located at 5,6 in Graph \"m\"."},
        {[] { AITools::isConnectionAt("m", 5, 6, 7, 8); },
         "AITools.isConnectionAt: No node located at 5,6 in Graph \"m\"."},
        {[] { AITools::getConnectionName("m", 0, 0, 7, 8); },
         "AITools.getConnectionName: No node located at 7,8 in Graph \"m\"."},
        {[] { AITools::setConnectionName("m", 0, 1, 0, 0, "x"); },
         "AITools.setConnectionName: No connection between nodes 0,1 and  0,0 in Graph \"m\"."},
        {[] { AITools::setConnectionCost("m", 0, 1, 0, 0, 1); },
         "AITools.setConnectionCost: No connection between nodes 0,1 and  0,0 in Graph \"m\"."},
        {[] { AITools::getConnectionName("m", 0, 1, 0, 0); },
         "AITools.getConnectionName: No connection between nodes 0,1 and  0,0 in Graph \"m\"."},
        {[] { AITools::deleteNode("m", 3, 4); }, "AITools.deleteNode: No node at row: 3 col:4 defined."},
        {[] { AITools::exportNode("m", 3, 4); }, "AITools.exportNode: No node located at 3,4 in Graph \"m\"."},
        {[] { AITools::connectNode("m", 0, 0, 3, 4, 1, ""); }, "HashGraph.connect: no node at 3,4."},
        {[] { AITools::deleteConnection("m", 3, 4, 0, 0); }, "HashGraph.disconnect: no node at 3,4."},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(traces.take(), Names{c.message});
    }
    // Both nodes exist here, so the answer is a quiet false. It also shows that the refused
    // setters above did not create the reverse connection.
    EXPECT_FALSE(AITools::isConnectionAt("m", 0, 1, 0, 0));
    EXPECT_TRUE(traces.take().empty());
    // This call leaves its message untaken, so a trace check added further down must take it
    // first.
    EXPECT_EQ(AITools::exportNode("m", 3, 4), nullptr);

    // Deleting a node takes the first node of the tile and its connections back.
    AITools::connectNode("m", 0, 1, 0, 0, 1, "back");
    AITools::deleteNode("m", 0, 1);
    EXPECT_EQ(AITools::getNodeName("m", 0, 1), "shadowed");
    // The connection "second" led to the deleted node and not to its tile: a ends with no
    // connections, although "shadowed" still stands at 0,1.
    EXPECT_EQ(text(AITools::exportGraph("m")), "[[0,0,a,[]],[0,1,shadowed,[]]]");
}

TEST_F(AIToolsRegistry, PathCornersAndCosts) {
    // Builds a path in the form findPath returns: the first step has four fields and no cost, each
    // later one carries a fifth field of 1.5. The total is therefore 1.5 times the steps after the
    // start, as in 4 * 1.5 = 6 for five cells.
    auto steps = [](std::initializer_list<std::pair<int, int>> cells) {
        auto path = std::make_shared<List>();
        bool first = true;
        for (auto [r, c] : cells) {
            if (first)
                path->push_back(Dynamic::newList(List{Dynamic(r), Dynamic(c), Dynamic("n"), Dynamic("start")}));
            else
                path->push_back(Dynamic::newList(List{Dynamic(r), Dynamic(c), Dynamic("n"), Dynamic("k"), Dynamic(1.5)}));
            first = false;
        }
        return path;
    };
    // A step is kept where the direction changes, along with both ends. In the first row the moves
    // are (1,0), (1,0), (0,1), (0,1), so only 2,0 stays between the ends. A single step is both
    // first and last and appears twice, while an empty path gives an empty list.
    struct Case {
        ListPtr path;
        const char* corners;
        double cost;
    } cases[] = {
        {steps({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}), "[[0,0,n,start],[2,0,n,k],[2,2,n,k]]", 6},
        {steps({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}), "[[0,0,n,start],[0,4,n,k]]", 6},
        {steps({{3, 3}}), "[[3,3,n,start],[3,3,n,start]]", 0},
        {steps({}), "[]", 0},
        {steps({{0, 0}, {1, 1}, {2, 2}, {2, 3}, {1, 4}}), "[[0,0,n,start],[2,2,n,k],[2,3,n,k],[1,4,n,k]]", 6},
        {steps({{0, 0}, {0, -1}, {0, -2}}), "[[0,0,n,start],[0,-2,n,k]]", 3},
    };
    for (const auto& c : cases) {
        auto corners = AITools::mergePath(c.path);
        EXPECT_EQ(text(corners), c.corners);
        EXPECT_DOUBLE_EQ(AITools::pathCost(c.path), c.cost) << c.corners;
        EXPECT_EQ(AITools::pathCost(corners), 0);  // the copies carry no cost
        // Copies, not the steps themselves.
        if (!corners->empty()) {
            EXPECT_FALSE((*corners)[0].identical((*c.path)[0]));
        }
    }
    // An empty path was among the rows, so it passes without a message; only a null path is
    // reported by pathCost.
    EXPECT_TRUE(traces.take().empty());
    EXPECT_EQ(AITools::pathCost(nullptr), 0);
    EXPECT_EQ(traces.take(), Names{"AITools.pathCost: path is null."});
    // Odd input does not fail: no path, and steps that are not lists.
    EXPECT_EQ(text(AITools::mergePath(nullptr)), "[]");
    auto odd = steps({{0, 0}, {0, 1}});
    odd->push_back(Dynamic(5));
    odd->push_back(Dynamic::newList(List{Dynamic()}));
    // The bare 5 is dropped, while the list holding only a null is kept as the last step with its
    // single field. Neither adds to the cost, which stays at the 1.5 of step 0,1.
    EXPECT_EQ(text(AITools::mergePath(odd)), "[[0,0,n,start],[0,1,n,k],[null]]");
    EXPECT_EQ(AITools::pathCost(odd), 1.5);
}

TEST_F(AIToolsRegistry, CopiesAndTheDrawWarning) {
    AITools::createGraph("src", false);
    AITools::setNorm("src", -1);
    AITools::addNode("src", 0, 0, "a");
    AITools::addNode("src", 0, 1, "b");
    AITools::connectNode("src", 0, 0, 0, 1, 1, "w");
    AITools::connectNode("src", 0, 1, 0, 0, 1, "w");
    AITools::createGraph("taken", false);
    AITools::primCopy("src", "taken");
    EXPECT_EQ(traces.take(), Names{"AITools.primCopy: Another graph is using the name \"taken\"."});
    // A refused copy adds nothing to the graph that already has the name.
    EXPECT_EQ(text(AITools::exportGraph("taken")), "[]");

    // The draw warning comes once until a graph is registered, deleted or copied.
    auto drawMissing = [&] {
        // Returns how many messages are waiting, not just the draw warning, so earlier ones must
        // be taken before it is called.
        AITools::autoDrawGraph("missing", true);
        return traces.take().size();
    };
    EXPECT_EQ(drawMissing(), 1u);
    EXPECT_TRUE(AITools::did_warn_autoDrawGraph);
    EXPECT_EQ(drawMissing(), 0u);
    AITools::primCopy("src", "copy");
    // The copy carries the norm as well as the nodes and the connections in both directions.
    EXPECT_EQ(AITools::getGraph("copy")->norm, -1);
    EXPECT_EQ(text(AITools::exportGraph("copy")), "[[0,0,a,[[0,1,1,w]]],[0,1,b,[[0,0,1,w]]]]");
    EXPECT_EQ(drawMissing(), 1u);
    AITools::deleteGraph("copy");
    // The call before the deletion had set the flag again, so a warning here shows that
    // deleteGraph clears it by itself.
    EXPECT_EQ(drawMissing(), 1u);
    AITools::createGraph("src", false);  // refused: the flag stays
    // Removes the refusal message, which drawMissing would otherwise count as a draw warning.
    traces.take();
    EXPECT_EQ(drawMissing(), 0u);
    AITools::createGraph("new", false);
    EXPECT_EQ(drawMissing(), 1u);
    EXPECT_EQ(AITools::graphList(), (Names{"src", "taken", "new"}));
}

// Runs the same operations through the runtime's class lookup, with arguments and results passed
// as Dynamic values, then reads and writes the static fields by name.
TEST_F(AIToolsRegistry, ReachedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("game.ai.AITools");
    ASSERT_NE(cls, nullptr);
    auto call = [&](const char* name, List args) {
        const auto* m = cls->findStaticMethod(name);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing method is
        // recorded as a failure and the call yields null instead of dereferencing it.
        EXPECT_NE(m, nullptr) << name;
        return m ? m->call(nullptr, args) : Dynamic();
    };
    call("createGraph", {Dynamic("byname"), Dynamic(false)});
    call("addNode", {Dynamic("byname"), Dynamic(0), Dynamic(0), Dynamic("a")});
    call("addNode", {Dynamic("byname"), Dynamic(0), Dynamic(1), Dynamic("b")});
    call("connectNode", {Dynamic("byname"), Dynamic(0), Dynamic(0), Dynamic(0), Dynamic(1), Dynamic(2.5), Dynamic("k")});
    EXPECT_EQ(call("findPath", {Dynamic("byname"), Dynamic(0), Dynamic(0), Dynamic(0), Dynamic(1), Dynamic(false)}).toText(),
              "[[0,0,a,start],[0,1,b,k,2.5]]");
    EXPECT_EQ(call("graphList", {}).toText(), "[byname]");
    EXPECT_TRUE(call("findPath", {Dynamic("none"), Dynamic(0), Dynamic(0), Dynamic(0), Dynamic(1), Dynamic(false)}).isNull());

    // The registry written by name, with a value that is no container in it.
    auto registry = cls->getStaticByName("graphs").second.list();
    ASSERT_EQ(registry->size(), 1u);
    // The 5 goes in front, which moves the real container to index 1. Lookups that stopped at the
    // first entry or expected a container in it would fail below.
    registry->insert(registry->begin(), Dynamic(5));
    EXPECT_TRUE(cls->setStaticByName("graphs", Dynamic(registry)));
    EXPECT_EQ(AITools::graphList(), Names{"byname"});
    EXPECT_TRUE(AITools::isNodeAt("byname", 0, 1));
    // Forced creation has to find the old entry behind the 5 and replace it. If it only appended,
    // a second "byname" could survive the deletion and show in the list.
    AITools::createGraph("byname", true);
    AITools::deleteGraph("byname");
    EXPECT_TRUE(AITools::graphList().empty());
    // Set after the deletion because deleteGraph clears this flag. The write by name must be
    // visible in the C++ static member itself.
    EXPECT_TRUE(cls->setStaticByName("did_warn_autoDrawGraph", Dynamic(true)));
    EXPECT_TRUE(AITools::did_warn_autoDrawGraph);
}

}  // namespace
