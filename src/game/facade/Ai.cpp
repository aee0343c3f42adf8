// The facade's forwards to the AI brains and to the grid graphs by name.

#include "game/ai/AIHandler.h"
#include "game/ai/YGraph.h"
#include "game/ai/aihandler/Senses.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/Mobile.h"

namespace game::facade {

// Reaches the AI in two ways: a test command for the first mobile with a brain on the current map,
// and a set of forwards to the grid graphs. The graph functions keep no graph of their own; each
// passes the graph's name on to YGraphTools with the other arguments unchanged.
bool BrenicEngine::testAITarget() {
    auto m = map::MapNode::currentMap;
    if (!m) return false;
    // The list is copied and the map held by value, so the walk does not depend on either staying
    // unchanged while the brain's command runs.
    const auto mobiles = m->mobiles;
    for (const auto& o : mobiles) {
        auto mob = ai::detail::asMobile(o);
        auto brain = mob ? ai::detail::brainOf(*mob) : nullptr;
        // Only the first brain found is tried. Its answer is final, even when it is false.
        if (brain) return brain->goToOneEleven();
    }
    return false;
}

using ai::YGraphTools;

bool BrenicEngine::graphDefined(const std::string& graph) { return YGraphTools::graphDefined(graph); }
runtime::ListPtr BrenicEngine::exportGraph(const std::string& graph) { return YGraphTools::exportGraph(graph); }
std::shared_ptr<ai::YGraph> BrenicEngine::createGraph(const std::string& graph, bool force) {
    return YGraphTools::createGraph(graph, force);
}
// Cells are given as row, then column, here and in the other graph functions; swapped arguments
// would still compile, as both are plain integers.
void BrenicEngine::addNode(const std::string& graph, std::int32_t r, std::int32_t c) {
    YGraphTools::addNode(graph, r, c);
}
void BrenicEngine::connectNode(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                               std::int32_t c2, double cost, std::int32_t type) {
    YGraphTools::connectNode(graph, r1, c1, r2, c2, cost, type);
}
bool BrenicEngine::isNodeAt(const std::string& graph, std::int32_t r, std::int32_t c) {
    return YGraphTools::isNodeAt(graph, r, c);
}
std::int32_t BrenicEngine::getNodeColor(const std::string& graph, std::int32_t r, std::int32_t c) {
    return YGraphTools::getNodeColor(graph, r, c);
}
std::int32_t BrenicEngine::growingSquarePartitionTest(const std::string& graph, std::int32_t firstRow,
                                                      std::int32_t firstColumn, std::int32_t lastRow,
                                                      std::int32_t lastColumn) {
    return YGraphTools::growingSquarePartitionTest(graph, firstRow, firstColumn, lastRow, lastColumn);
}

}  // namespace game::facade
