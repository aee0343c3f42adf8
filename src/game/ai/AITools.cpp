/*
 * Gives access by name to navigation graphs kept in one static registry of containers, each
 * pairing a name with a graph. Calls mostly look the graph up first, and when it is missing they
 * trace a message and return null, false, an empty value or nothing. Lookups of single nodes and
 * connections share two helpers that name the calling operation in the trace. Path search, graph
 * generation, drawing and copying are handed to AStar, AutoGraph and PrimCopy, while merging and
 * costing work directly on lists of steps and need no graph.
 */
#include "game/ai/AITools.h"

#include <cmath>
#include <utility>

#include "game/ai/AStar.h"
#include "game/ai/AutoGraph.h"
#include "game/ai/PrimCopy.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::ai {

using runtime::Dynamic;
using runtime::List;
using runtime::ListPtr;

namespace {

const std::string QUOTE = "\"";

std::string cell(std::int32_t r, std::int32_t c) { return std::to_string(r) + "," + std::to_string(c); }

// The operation is the name of the public method, so a trace made by a shared helper still tells
// which call went wrong.
void noGraph(const char* operation, const std::string& graph) {
    RUNTIME_TRACE(std::string("AITools.") + operation + ": No Graph " + QUOTE + graph + QUOTE + " defined.");
}

void noNode(const char* operation, std::int32_t r, std::int32_t c, const std::string& graph) {
    RUNTIME_TRACE(std::string("AITools.") + operation + ": No node located at " + cell(r, c) + " in Graph " + QUOTE +
                  graph + QUOTE + ".");
}

void noConnection(const char* operation, std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2,
                  const std::string& graph) {
    RUNTIME_TRACE(std::string("AITools.") + operation + ": No connection between nodes " + cell(r1, c1) + " and  " +
                  cell(r2, c2) + " in Graph " + QUOTE + graph + QUOTE + ".");
}

/// The node at (r, c) of a registered graph; traces what is missing.
GraphNodePtr nodeFor(const char* operation, const std::string& graph, std::int32_t r, std::int32_t c) {
    HashGraphPtr g = AITools::getGraph(graph);
    if (!g) {
        noGraph(operation, graph);
        return nullptr;
    }
    GraphNodePtr n = g->nodeAt(r, c);
    if (!n) noNode(operation, r, c, graph);
    return n;
}

/// The connection from (r1, c1) to (r2, c2) of a registered graph; traces
/// what is missing, the connection itself only when `quiet` is false.
GraphConnectionPtr connectionFor(const char* operation, const std::string& graph, std::int32_t r1, std::int32_t c1,
                                 std::int32_t r2, std::int32_t c2, bool quiet = false) {
    HashGraphPtr g = AITools::getGraph(graph);
    if (!g) {
        noGraph(operation, graph);
        return nullptr;
    }
    GraphNodePtr from = g->nodeAt(r1, c1);
    if (!from) {
        noNode(operation, r1, c1, graph);
        return nullptr;
    }
    // The far node is checked before the connection, so the trace can tell a missing node from two
    // nodes that are merely not connected.
    if (!g->nodeAt(r2, c2)) {
        noNode(operation, r2, c2, graph);
        return nullptr;
    }
    // Looked up on the starting node, so the order of the two cells matters: asking from 1,1 to
    // 1,2 is not the same as asking from 1,2 to 1,1.
    GraphConnectionPtr k = from->getConnectionTo(r2, c2);
    // quiet silences just this trace; a missing graph or node is reported above in either case.
    if (!k && !quiet) noConnection(operation, r1, c1, r2, c2, graph);
    return k;
}

/// A step's element read as a number; a missing element or null is 0.
double stepNumber(const List& step, std::size_t i) { return i < step.size() ? step[i].toFloat() : 0.0; }

/// A new list of the first four elements of a step.
Dynamic stepCopy(const List& step) {
    auto copy = std::make_shared<List>();
    // Shorter steps are copied as far as they go. The fifth element, which pathCost reads as the
    // cost, is left out.
    for (std::size_t i = 0; i < step.size() && i < 4; ++i) copy->push_back(step[i]);
    return Dynamic(copy);
}

}  // namespace

void AITools::resetStatics() {
    std::vector<GraphContainerPtr> gone;
    // The registry is emptied before anything is destroyed, so the loop runs over a private list
    // and a lookup made meanwhile finds no half-destroyed graph.
    gone.swap(graphs);
    for (const auto& container : gone)
        if (container) container->destroy();
    did_warn_autoDrawGraph = false;
}

// The registry

GraphContainerPtr AITools::getGraphContainer(const std::string& graph) {
    // The first match decides. createGraph and primCopy do not add a second container under a name
    // in use, which keeps names unique.
    for (const auto& container : graphs)
        if (container && container->name == graph) return container;
    return nullptr;
}

HashGraphPtr AITools::getGraph(const std::string& graph) {
    GraphContainerPtr container = getGraphContainer(graph);
    return container ? container->graph : nullptr;
}

bool AITools::graphDefined(const std::string& graph) { return getGraph(graph) != nullptr; }

// Names come in order of registration; a graph created again by force moves to the end.
std::vector<std::string> AITools::graphList() {
    std::vector<std::string> names;
    for (const auto& container : graphs)
        if (container) names.push_back(container->name);
    return names;
}

namespace {
/// Takes the first container of that name out of the registry and destroys it.
void unregister(const GraphContainerPtr& container) {
    // The caller must hold its own pointer to the container: erasing drops the registry's, and the
    // reference is used again afterwards. Matching is by identity, not by name.
    auto& graphs = AITools::graphs;
    for (auto it = graphs.begin(); it != graphs.end(); ++it)
        if (*it == container) {
            graphs.erase(it);
            break;
        }
    // Destroyed after it has left the registry, so it can no longer be found by name at this
    // point.
    container->destroy();
}
}  // namespace

void AITools::createGraph(const std::string& graph, bool forced) {
    // Without force an existing graph stays as it is and the call does nothing more than trace.
    // With force the old graph is destroyed and an empty one takes over the name, so its nodes
    // have to be added again.
    if (GraphContainerPtr old = getGraphContainer(graph)) {
        if (!forced) {
            RUNTIME_TRACE("AITools.createGraph: Cannot create AI Graph " + QUOTE + graph + QUOTE +
                          ". This map is already defined and creation was not forced.");
            return;
        }
        unregister(old);
    }
    // The set of names has changed, so autoDrawGraph may warn about a missing graph once more.
    did_warn_autoDrawGraph = false;
    graphs.push_back(std::make_shared<GraphContainer>(graph));
}

void AITools::deleteGraph(const std::string& graph) {
    GraphContainerPtr container = getGraphContainer(graph);
    if (!container) {
        noGraph("deleteGraph", graph);
        return;
    }
    did_warn_autoDrawGraph = false;
    unregister(container);
}

// Nodes and connections

void AITools::addNode(const std::string& graph, std::int32_t r, std::int32_t c, const std::string& name) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("addNode", graph);
        return;
    }
    g->add(g->makeNode(r, c, name));
}

void AITools::deleteNode(const std::string& graph, std::int32_t r, std::int32_t c) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("deleteNode", graph);
        return;
    }
    GraphNodePtr n = g->nodeAt(r, c);
    if (!n) {
        RUNTIME_TRACE("AITools.deleteNode: No node at row: " + std::to_string(r) + " col:" + std::to_string(c) +
                      " defined.");
        return;
    }
    // The local pointer keeps the node valid through both calls, whatever the graph lets go of.
    n->destroy();
    g->remove(n);
}

void AITools::connectNode(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                          std::int32_t c2, double cost, const std::string& name) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("connectNode", graph);
        return;
    }
    // Only the graph is checked here; the two cells are passed on without a test that nodes exist
    // there.
    g->connect(r1, c1, r2, c2, cost, name);
}

void AITools::deleteConnection(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                               std::int32_t c2) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("deleteConnection", graph);
        return;
    }
    g->disconnect(r1, c1, r2, c2);
}

std::string AITools::getNodeName(const std::string& graph, std::int32_t r, std::int32_t c) {
    GraphNodePtr n = nodeFor("getNodeName", graph, r, c);
    // An empty result can mean a missing node or one without a name; isNodeAt tells the two apart.
    return n ? n->name : std::string();
}

void AITools::setNodeName(const std::string& graph, std::int32_t r, std::int32_t c, const std::string& name) {
    if (GraphNodePtr n = nodeFor("setNodeName", graph, r, c)) n->name = name;
}

std::string AITools::getConnectionName(const std::string& graph, std::int32_t r1, std::int32_t c1,
                                       std::int32_t r2, std::int32_t c2) {
    GraphConnectionPtr k = connectionFor("getConnectionName", graph, r1, c1, r2, c2);
    // As with node names, an empty result does not prove that the connection is missing;
    // isConnectionAt does.
    return k ? k->name() : std::string();
}

void AITools::setConnectionName(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                std::int32_t c2, const std::string& name) {
    if (GraphConnectionPtr k = connectionFor("setConnectionName", graph, r1, c1, r2, c2)) k->setName(name);
}

void AITools::setConnectionCost(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                std::int32_t c2, double cost) {
    if (GraphConnectionPtr k = connectionFor("setConnectionCost", graph, r1, c1, r2, c2)) k->setCost(cost);
}

void AITools::setNorm(const std::string& graph, std::int32_t norm) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("setNorm", graph);
        return;
    }
    // Stored as given, with no range check; primCopy carries it over to the copy.
    g->norm = norm;
}

bool AITools::isNodeAt(const std::string& graph, std::int32_t r, std::int32_t c) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("isNodeAt", graph);
        return false;
    }
    // Does not go through nodeFor, because an empty cell is an ordinary answer here and not worth
    // a trace.
    return g->nodeAt(r, c) != nullptr;
}

bool AITools::isConnectionAt(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                             std::int32_t c2) {
    // Quiet for the same reason: no connection is a normal answer. A missing end node gives false
    // too, but is traced.
    return connectionFor("isConnectionAt", graph, r1, c1, r2, c2, true) != nullptr;
}

// Paths

ListPtr AITools::findPath(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                          std::int32_t c2, bool relative) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("findPath", graph);
        return nullptr;
    }
    // The null returned above for a missing graph can be passed straight on: mergePath turns it
    // into an empty list and pathCost into 0.
    return AStar::bestPath(g, r1, c1, r2, c2, relative);
}

// Reduces a path to its start, its corners and its end. The steps 0,0 then 0,1 then 0,2 then 1,2
// become 0,0 then 0,2 then 1,2: the heading is 0 up to 0,2 and about 1.571 after it, so 0,2 is
// kept as a corner. The result holds new step lists, so changing them leaves the given path alone.
ListPtr AITools::mergePath(const ListPtr& path) {
    auto result = std::make_shared<List>();
    if (!path) return result;
    // Over a copy of the steps; a step that is not a list is passed over.
    const List steps(*path);
    const List* previous = nullptr;
    ListPtr previousHolder;
    double direction = 0;
    // Phase 1 waits for the first step, which is kept at once; phase 2 takes the first heading
    // from the second step; phase 3 compares each later heading with the one before.
    int phase = 1;
    for (const Dynamic& value : steps) {
        ListPtr s = value.list();
        if (!s) continue;
        if (phase == 1) {
            result->push_back(stepCopy(*s));
            phase = 2;
        } else if (phase == 2) {
            // The heading is the angle of the row difference over the column difference. There is
            // nothing to compare it with yet, so no step is added.
            direction = std::atan2(stepNumber(*s, 0) - stepNumber(*previous, 0),
                                   stepNumber(*s, 1) - stepNumber(*previous, 1));
            phase = 3;
        } else {
            double d = std::atan2(stepNumber(*s, 0) - stepNumber(*previous, 0),
                                  stepNumber(*s, 1) - stepNumber(*previous, 1));
            // The turn happened at the previous step, so that one is added and not the current
            // one. The tolerance, in radians, keeps rounding from counting as a turn.
            if (std::fabs(d - direction) > 0.001) result->push_back(stepCopy(*previous));
            direction = d;
        }
        // The holder keeps the step's list alive behind the raw pointer, since s ends with this
        // pass of the loop.
        previousHolder = s;
        previous = previousHolder.get();
    }
    // The last step never gets a heading after it, so the loop cannot add it. With no usable step
    // previous is still null and the result stays empty.
    if (previous) result->push_back(stepCopy(*previous));
    return result;
}

double AITools::pathCost(const ListPtr& path) {
    if (!path) {
        RUNTIME_TRACE("AITools.pathCost: path is null.");
        return 0;
    }
    double sum = 0;
    const List steps(*path);
    for (const Dynamic& value : steps) {
        ListPtr s = value.list();
        // The cost is the fifth element; a shorter step or a null cost adds nothing, so costs of
        // 1, null and 1.5 sum to 2.5. Steps from mergePath carry no cost, so take the sum before
        // merging.
        if (s && s->size() > 4 && !(*s)[4].isNull()) sum += (*s)[4].toFloat();
    }
    return sum;
}

// Export and copies

ListPtr AITools::exportGraph(const std::string& graph) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        noGraph("exportGraph", graph);
        return nullptr;
    }
    return g->toArray();
}

ListPtr AITools::exportNode(const std::string& graph, std::int32_t r, std::int32_t c) {
    GraphNodePtr n = nodeFor("exportNode", graph, r, c);
    return n ? n->toArray() : nullptr;
}

void AITools::primCopy(const std::string& source, const std::string& target) {
    HashGraphPtr from = getGraph(source);
    if (!from) {
        noGraph("primCopy", source);
        return;
    }
    // There is no forced variant: a name in use is refused. This also stops a graph from being
    // copied onto itself, as the source's own name is found here.
    if (getGraphContainer(target)) {
        RUNTIME_TRACE("AITools.primCopy: Another graph is using the name " + QUOTE + target + QUOTE + ".");
        return;
    }
    did_warn_autoDrawGraph = false;
    auto container = std::make_shared<GraphContainer>(target);
    // The empty target is registered and given the source's norm before PrimCopy receives it.
    graphs.push_back(container);
    container->graph->norm = from->norm;
    PrimCopy::doPrimCopy(from, container->graph);
}

// Graphs from the scene's tile collision

void AITools::autoGraph(const std::string& graph, bool diagonal) { AutoGraph::generateGraph(graph, diagonal); }

void AITools::autoGraph2(const std::string& graph, double jumpRange) { AutoGraph::generateGraph2(graph, jumpRange); }

void AITools::autoDrawGraph(const std::string& graph, bool onScreen) {
    HashGraphPtr g = getGraph(graph);
    if (!g) {
        // Repeated calls for a missing graph trace once, not at each call. The flag is shared by
        // all names, so a second missing graph is silent too until a create, delete, primCopy or
        // resetStatics clears it.
        if (!did_warn_autoDrawGraph) {
            noGraph("autoDrawGraph", graph);
            did_warn_autoDrawGraph = true;
        }
        return;
    }
    AutoGraph::drawGraph(g, onScreen);
}

RUNTIME_CLASS_TABLE(AITools, "game.ai.AITools")
    RUNTIME_STATIC_FIELD(graphs)
    RUNTIME_STATIC_FIELD(did_warn_autoDrawGraph)
    RUNTIME_STATIC_METHOD(createGraph)
    RUNTIME_STATIC_METHOD(deleteGraph)
    RUNTIME_STATIC_METHOD(getGraph)
    RUNTIME_STATIC_METHOD(getGraphContainer)
    RUNTIME_STATIC_METHOD(graphDefined)
    RUNTIME_STATIC_METHOD(graphList)
    RUNTIME_STATIC_METHOD(addNode)
    RUNTIME_STATIC_METHOD(deleteNode)
    RUNTIME_STATIC_METHOD(connectNode)
    RUNTIME_STATIC_METHOD(deleteConnection)
    RUNTIME_STATIC_METHOD(getNodeName)
    RUNTIME_STATIC_METHOD(setNodeName)
    RUNTIME_STATIC_METHOD(getConnectionName)
    RUNTIME_STATIC_METHOD(setConnectionName)
    RUNTIME_STATIC_METHOD(setConnectionCost)
    RUNTIME_STATIC_METHOD(setNorm)
    RUNTIME_STATIC_METHOD(isNodeAt)
    RUNTIME_STATIC_METHOD(isConnectionAt)
    RUNTIME_STATIC_METHOD(findPath)
    RUNTIME_STATIC_METHOD(mergePath)
    RUNTIME_STATIC_METHOD(pathCost)
    RUNTIME_STATIC_METHOD(exportGraph)
    RUNTIME_STATIC_METHOD(exportNode)
    RUNTIME_STATIC_METHOD(primCopy)
    RUNTIME_STATIC_METHOD(autoGraph)
    RUNTIME_STATIC_METHOD(autoGraph2)
    RUNTIME_STATIC_METHOD(autoDrawGraph)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(AITools)

}  // namespace game::ai
