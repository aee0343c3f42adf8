#pragma once

#include <cstdint>
#include <memory>

namespace game::map {
class MapNode;
class Sector;
}  // namespace game::map

namespace game::render::map_reads {

// What the bucketed draw stack and the lines of sight read of the shown map
// (`DrawStack::currentMap`) and its sectors.

/// The shown map and its size, read once for a walk over its cells.
struct Shown {
    std::shared_ptr<map::MapNode> map;
    /// Columns, rows and levels; 0 without a map.
    std::int32_t width = 0, height = 0, depth = 0;
};
Shown shown();
/// True when the map has a blocking actor in the cell (row, stacked column =
/// column + level x width). A cell outside the map, or no map, blocks
/// nothing: the map's own query is asked only inside it.
bool blockerAt(const Shown& shown, std::int64_t row, std::int64_t stackedColumn);
/// Sector n of the shown map, or null (no map, no such sector).
std::shared_ptr<map::Sector> sector(std::int32_t n);

}  // namespace game::render::map_reads
