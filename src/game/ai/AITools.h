#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ai/HashGraph.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {

/// The process-wide registry of named tile graphs and the operations the
/// behaviours use on them. Every operation names its graph; a name that is
/// not registered is traced and the operation gives its neutral result.
/// Nothing here fails: each problem is one trace line.
///
/// The registry outlives scene changes and game reloads, so it registers no
/// reset with the game's statics; `resetStatics` empties it for a caller
/// that wants a clean start.
class AITools : public runtime::Object {
    RUNTIME_CLASS(AITools, runtime::Object)
    AITools() = delete;

    static inline std::vector<GraphContainerPtr> graphs;
    static inline bool did_warn_autoDrawGraph = false;

    static void resetStatics();

    // The registry.
    static void createGraph(const std::string& graph, bool forced);
    static void deleteGraph(const std::string& graph);
    static HashGraphPtr getGraph(const std::string& graph);
    static GraphContainerPtr getGraphContainer(const std::string& graph);
    static bool graphDefined(const std::string& graph);
    static std::vector<std::string> graphList();

    // Nodes and connections.
    static void addNode(const std::string& graph, std::int32_t r, std::int32_t c, const std::string& name);
    static void deleteNode(const std::string& graph, std::int32_t r, std::int32_t c);
    static void connectNode(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                            std::int32_t c2, double cost, const std::string& name);
    static void deleteConnection(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                 std::int32_t c2);
    static std::string getNodeName(const std::string& graph, std::int32_t r, std::int32_t c);
    static void setNodeName(const std::string& graph, std::int32_t r, std::int32_t c, const std::string& name);
    static std::string getConnectionName(const std::string& graph, std::int32_t r1, std::int32_t c1,
                                         std::int32_t r2, std::int32_t c2);
    static void setConnectionName(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                  std::int32_t c2, const std::string& name);
    static void setConnectionCost(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                  std::int32_t c2, double cost);
    static void setNorm(const std::string& graph, std::int32_t norm);
    static bool isNodeAt(const std::string& graph, std::int32_t r, std::int32_t c);
    static bool isConnectionAt(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                               std::int32_t c2);

    // Paths.
    /// The A* path, absolute or relative steps; null for a missing graph.
    static runtime::ListPtr findPath(const std::string& graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                     std::int32_t c2, bool relative);
    /// The first step, the corners and the last step of absolute steps, as
    /// [r, c, node name, connection name] copies.
    static runtime::ListPtr mergePath(const runtime::ListPtr& path);
    /// The sum of the steps' connection costs.
    static double pathCost(const runtime::ListPtr& path);

    // Export and copies.
    static runtime::ListPtr exportGraph(const std::string& graph);
    static runtime::ListPtr exportNode(const std::string& graph, std::int32_t r, std::int32_t c);
    /// Registers the source's minimum-spanning copy under the target name.
    static void primCopy(const std::string& source, const std::string& target);

    // Graphs from the scene's tile collision.
    static void autoGraph(const std::string& graph, bool diagonal);
    static void autoGraph2(const std::string& graph, double jumpRange);
    static void autoDrawGraph(const std::string& graph, bool onScreen);
};

}  // namespace game::ai
