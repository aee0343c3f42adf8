#pragma once

// The graph the enemies plan their paths on: the cells of the map's
// in-sector graphs, each split into the scene's tiles, linked as the
// in-sector graphs link their cells and, across the sectors, where floors
// of two sectors meet side by side.

#include <string>

namespace game::map {
class MapNode;
}

namespace scripts::enemies {

/// Gives each sector of the map that has none its in-sector graph (a map
/// read without them), then registers the path graph "Paths." + the map's
/// name with the tile graphs, made anew; returns its name. Rows count the
/// scene's tiles down, columns the scene's tiles across the levels' strips
/// side by side, so a layout point's tile is its node.
std::string buildPathGraph(game::map::MapNode& map);

}  // namespace scripts::enemies
