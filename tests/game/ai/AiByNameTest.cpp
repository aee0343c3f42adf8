// The navigation classes answer by name the members that behaviours and
// tools reach them by. One row per class: its full name, its instance names,
// its class-level names.

#include "support/ByNameTables.h"

namespace {

// Checks member lookup by name from two tables of plain text, one for the graph classes and one
// for the brains, tasks and active actions. Each test hands its whole table to expectByNameRows,
// and the two share no state, so their order is free. Names within a string are parted by single
// spaces, and adjacent literals join with nothing between them, so a piece that continues on the
// next line must end in a space: without it, "disconnect " and "reverseConnection" would fuse into
// one name. An empty string means that the row lists no names of that kind, as with the instance
// names of game.ai.AStar.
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
    {"game.ai.GenGraph",
     "bucket numBuckets norm nodes name getKeyValue add nodeAt connectNode connect isConnectedNode depth "
     "growingSquarePartition",
     "create"},
    {"game.ai.GenNode",
     "r c name connections owner g f parent activeConnection doorway ygNode sector sc markLevel depth color "
     "connectTo getConnectionToNode connectionTo isConnectedTo uniqueConnectTo",
     ""},
    {"game.ai.GenConnection", "to cost name color doorway", ""},
    {"game.ai.GAStar", "", "findPath cfMap cfSector"},
    {"game.ai.GAStep", "node name cost", "arrayCost"},
    {"game.ai.YGraphNode",
     "r c gridr gridc gridl name map nodeType color sectorNum sector subsector tile wp light connections "
     "dconnections spritePlanes wallPlanes collisionPlanes mapSpecials activeActions placeNodes xyPlane xzPlane "
     "yzPlane xy2Plane xz2Plane yz2Plane noCastXY noCastXZ noCastYZ noCastXY2 noCastXZ2 noCastYZ2 invisible "
     "partial halfpillar shadow_blocker inSectorGraphNode floorDoorway airDoorway doorway drawX drawY "
     "nodeIsFlyable nodeIsWalkable metaConnectTo makeAir makeFloor makePillar makeFractionPillar makeStairs makeWater2 "
     "makeStatue makeDoorXZ makeDoorYZ makeWindowXZ makeWindowYZ addSpecial update",
     "create isSeeThrough isSolidFloorType isFloorType isWindowType isNeighboringType isWalkableDoorwayType "
     "isOccupiableType"},
    {"game.ai.YGraphConnection", "to cost type", ""},
    {"game.ai.YGraph", "name add nodeAt remove connect size toArray", "create"},
    {"game.ai.YGraphTools", "",
     "createGraph getGraph growingSquarePartition resetStatics graphDefined exportGraph addNode connectNode isNodeAt "
     "getNodeColor growingSquarePartitionTest"},
    {"game.ai.Doorway",
     "owner to walkNodes flyNodes allNodes min_row min_col min_lvl max_row max_col max_lvl aicost sgConnection "
     "addNode",
     "create"},
};

// The names are text, so the compiler can't notice when a member is renamed; a row has to be
// changed by hand along with its class. Which string a name stands in matters too: YGraphNode has
// "update" among its instance names but "create" among the class-level ones, and moving a name
// across changes what the row claims. A row needn't hold every C++ member: AITools::resetStatics,
// which the registry fixture calls directly, has no entry here, while YGraphTools does list its
// own resetStatics. The same name in several rows, such as "cost", stands for a separate member of
// each class.
TEST(AiByNameTables, NavigationClasses) { expectByNameRows(aiRows); }

// The brains, their tasks and the cells' active actions. A brain kind
// answers its own names and, through its base, the brain base's.
const ByNameRow brainRows[] = {
    {"game.ai.AIHandler",
     "owner awake currentTask queue success stop memory waitState thoughtRecord timeLastClear do_thought "
     "progIdentifier messageIn messageOut thoughtHandler contemplate hear initialize think checkRecord clearRecord "
     "remember recall knows forget clear sleep wake isAwake do_say nextTaskFromQueue checkDone isDone forceDone "
     "delayedAction huntScore whileHuntingScore findPlayer lookAround shoutToMap walkTo setVelocityToTarget "
     "isAtTargetCoords isAtTaskCoords setPathTo setPathToInSector setPathToSectorSector huntCheck strikePlayer "
     "goToOneEleven",
     "rayTileR rayTileC bootup forceDone_fn priority_low priority_normal priority_important priority_urgent "
     "priority_immediate bsCoverTest bsCoverTestGrid2D bsCoverTestGrid broadcastSound soundDistance"},
    {"game.ai.AITask",
     "owner event delay original_delay scoringFunction isDoneFunction actFunction parameters queue permanent act "
     "isDone isReady scorePriority contemplate do_task_thought nextTaskFromQueue",
     "create"},
    {"game.ai.AIPawn",
     "do_thought progIdentifier messageIn messageOut thoughtHandler contemplate hear initialize standardInternal "
     "standardExternal priority_playerAt think memory huntCheck",
     ""},
    {"game.ai.AINull",
     "do_thought progIdentifier messageIn messageOut thoughtHandler contemplate hear initialize think memory", ""},
    {"game.ai.AICamera",
     "reportPlayerTask soundDelay do_thought progIdentifier messageIn messageOut thoughtHandler contemplate hear "
     "initialize standardInternal standardExternal reportPlayerPosition think memory findPlayer",
     ""},
    {"game.ai.AISensor",
     "reportPlayerTask soundDelay reportMessage do_thought progIdentifier messageIn messageOut thoughtHandler "
     "contemplate hear initialize standardInternal standardExternal reportPlayerPosition think memory shoutToMap",
     ""},
    {"game.ai.AISpikeTrap",
     "auto_lower_time lowerTask raiseTask raiseFlag lowerFlag watchForPlayer do_thought progIdentifier messageIn "
     "messageOut thoughtHandler contemplate hear initialize standardInternal standardExternal think memory",
     ""},
    {"game.ai.ActiveAction",
     "owner data delay waitDelay life max_life active checkWaitDelay activateMessage deactivateMessage do_action "
     "fbwall hearMessage",
     "playerEnteringSector playerLeavingSector"},
    {"game.facade.BrenicEngine", "",
     "testAITarget graphDefined exportGraph createGraph addNode connectNode isNodeAt getNodeColor "
     "growingSquarePartitionTest"},
};

// Rows of brain kinds mix inherited and added names. Those of AINull all appear in the AIHandler
// row as well, while AIPawn adds standardInternal, standardExternal and priority_playerAt. Such a
// row repeats just some of the base's names, so a new base member belongs in the AIHandler row
// first. The base's class-level names, such as bootup, stay in its own row, and the kinds leave
// that string empty. ActiveAction lists the two sector calls that take an actor but not
// tellSector, which the wall tests call directly. Apart from testAITarget, the BrenicEngine names
// also stand in the YGraphTools row, so renaming one there means looking at both tables.
TEST(AiByNameTables, BrainClasses) { expectByNameRows(brainRows); }

}  // namespace
