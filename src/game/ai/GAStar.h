#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ai/GenGraph.h"
#include "runtime/Class.h"
#include "runtime/List.h"

namespace game::ai {

/// One step of a path over a generic graph: the node reached, and the name
/// and cost of the edge taken to reach it ("start" and 0 for the first).
class GAStep : public runtime::Object {
    RUNTIME_CLASS(GAStep, runtime::Object)

    GAStep(GenNodePtr node, std::string name, double cost);

    GenNodePtr node;
    std::string name;
    double cost = 0;

    /// The sum of the step costs of a path; -1 for no path (null).
    /// Elements that are no steps count nothing.
    static double arrayCost(const runtime::ListPtr& steps);
};

using GAStepPtr = std::shared_ptr<GAStep>;

/// A* over a generic graph.
class GAStar : public runtime::Object {
    RUNTIME_CLASS(GAStar, runtime::Object)

    /// Estimated remaining cost from a node to the goal.
    using CostFunction = std::function<double(GenNodePtr, GenNodePtr)>;

    /// The cheapest path found from `from` to `to` as a list of GAStep (the
    /// first is `from`), or null when `to` cannot be reached. Both nodes
    /// must belong to the graph (PF02 for the start, PF06 for the goal).
    /// No cost function estimates 0 (a plain cheapest-first search).
    static runtime::ListPtr findPath(const GenGraphPtr& graph, const GenNodePtr& from, const GenNodePtr& to,
                                     const CostFunction& cost);
    /// Estimate between two cells of a sector's cell graph: the straight
    /// distance in cells between their map cells (row, column, level), or
    /// between the nodes' (r, c) where a node stands for no cell.
    static double cfMap(GenNodePtr a, GenNodePtr b);
    /// Estimate between two sectors of a map's sector graph: 0. Sectors have
    /// no common position, so any other guess could overstate a doorway's
    /// cost; the search then gives the cheapest sector path exactly.
    static double cfSector(GenNodePtr a, GenNodePtr b);
};

}  // namespace game::ai
