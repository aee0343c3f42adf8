// The navigation classes answer by name the members that behaviours and
// tools reach them by. One row per class: its full name, its instance names,
// its class-level names.

#include "support/ByNameTables.h"

namespace {

const ByNameRow aiRows[] = {
    {"game.ai.HashGraph",
     "bucket numBuckets norm getKeyValue getKey add nodeAt contains containsCoordinates remove connect disconnect "
     "reverseConnection resetAStar toArray destroy",
     ""},
    {"game.ai.GraphNode",
     "r c name connections g f parent activeConnection pcost pedge getConnectionTo deleteConnectionTo toArray destroy",
     ""},
    {"game.ai.GraphConnection", "to cost name destroy", ""},
    {"game.ai.GraphContainer", "name graph destroy", ""},
    {"game.ai.AStar", "", "bestPath costEstimate getLowestF pathToArray"},
    {"game.ai.PrimCopy", "", "doPrimCopy minpCost minCostEdge nodesCopy"},
    {"game.ai.AITools", "",
     "graphs did_warn_autoDrawGraph createGraph deleteGraph getGraph getGraphContainer graphDefined graphList "
     "addNode deleteNode connectNode deleteConnection getNodeName setNodeName getConnectionName setConnectionName "
     "setConnectionCost setNorm isNodeAt isConnectionAt findPath mergePath pathCost exportGraph exportNode primCopy "
     "autoGraph autoGraph2 autoDrawGraph"},
    {"game.ai.AutoGraph", "", "drawGraph generateGraph generateGraph2 isCollisionAt"},
};

TEST(AiByNameTables, NavigationClasses) { expectByNameRows(aiRows); }

}  // namespace
