#pragma once

#include <cstdint>
#include <string>

#include "game/ai/HashGraph.h"
#include "runtime/Class.h"

namespace game::ai {

/// Builds named graphs from the current scene's tile collision and draws a
/// graph over the scene. A cell (row, column) is solid when a tile with
/// collision stands there in any interactive layer, free otherwise; the
/// grid is the scene's size in whole tiles.
class AutoGraph : public runtime::Object {
    RUNTIME_CLASS(AutoGraph, runtime::Object)
    AutoGraph() = delete;

    /// The top-down graph: a node on every free cell, connections of cost 1
    /// to the free neighbours in the four directions, and of cost sqrt 2 to
    /// the diagonal ones when `diagonal` is set.
    static void generateGraph(const std::string& graph, bool diagonal);
    /// The side-view graph: a "floor" node on every free cell above a solid
    /// one, "walk" connections along each platform, the platform ends marked
    /// ",leftedge" / ",rightedge" in their names, and "jump" connections
    /// between ends no farther apart than `jumpRange` tiles.
    static void generateGraph2(const std::string& graph, double jumpRange);
    /// Every connection as a line from its node's tile centre to its
    /// target's, with a dot on the node's centre, in the drawing context's
    /// current colours; in screen coordinates when `onScreen` is set.
    static void drawGraph(HashGraphPtr graph, bool onScreen);
    static bool isCollisionAt(std::int32_t row, std::int32_t col);
};

}  // namespace game::ai
