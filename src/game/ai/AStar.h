#pragma once

#include <cstdint>
#include <vector>

#include "game/ai/HashGraph.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {

/// A* over a hash graph. The working values live in the graph's nodes
/// (`g`, `f`, `parent`, `activeConnection`), cleared at the start of every
/// search and left in place after it, so one search at a time per graph.
///
/// A path is a list of steps from the start to the goal. Absolute steps:
/// [r, c, name, "start"] for the start, then [r, c, name, connection name,
/// connection cost]; relative steps leave the start out and give each row
/// and column as the difference from the previous node's.
class AStar : public runtime::Object {
    RUNTIME_CLASS(AStar, runtime::Object)
    AStar() = delete;

    /// The path from (r1, c1) to (r2, c2); empty when the start has no node
    /// or the goal cannot be reached.
    static runtime::ListPtr bestPath(HashGraphPtr graph, std::int32_t r1, std::int32_t c1, std::int32_t r2,
                                     std::int32_t c2, bool relative);
    /// The heuristic distance between two tiles under the given norm.
    static double costEstimate(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2,
                               std::int32_t norm);
    /// The node of smallest `f`, the earliest of equals; null for none.
    static GraphNodePtr getLowestF(const std::vector<GraphNodePtr>& nodes);
    /// The steps from the start of the node's `parent` chain to the node.
    static runtime::ListPtr pathToArray(GraphNodePtr node, bool relative);
};

}  // namespace game::ai
