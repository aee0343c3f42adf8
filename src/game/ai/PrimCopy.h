#pragma once

#include <vector>

#include "game/ai/HashGraph.h"
#include "runtime/Class.h"

namespace game::ai {

/// Copies a hash graph into an empty one, keeping a spanning forest picked
/// by Prim's algorithm on the connection costs: every node that has a
/// connection, and two connections (one each way) per tree edge. The working
/// values live in the source's nodes (`pcost`, `pedge`).
class PrimCopy : public runtime::Object {
    RUNTIME_CLASS(PrimCopy, runtime::Object)
    PrimCopy() = delete;

    static void doPrimCopy(HashGraphPtr source, HashGraphPtr target);
    /// The node of smallest `pcost`, the earliest of equals; null for none.
    static GraphNodePtr minpCost(const std::vector<GraphNodePtr>& nodes);
    /// The node's cheapest connection below +infinity, the earliest of
    /// equals; null for none.
    static GraphConnectionPtr minCostEdge(GraphNodePtr node);
    /// Copies the nodes alone (row, column, name), bucket by bucket.
    static void nodesCopy(HashGraphPtr source, HashGraphPtr target);
};

}  // namespace game::ai
