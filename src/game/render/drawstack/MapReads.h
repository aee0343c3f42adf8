#pragma once

#include <cstdint>

#include "runtime/Dynamic.h"

namespace game::render::map_reads {

// What the bucketed draw stack and the lines of sight read of the shown map
// (`DrawStack::currentMap`) and its sectors. The map node and sector classes
// are built beside these readers; until they are typed here the reads go
// through the members' names (`width`, `height`, `depth`,
// `blockerAtScenePosition`, `getSector`, a sector's `cameraX`, `cameraY`,
// `cameraZ`), so any class answering those names serves. This file is the
// one place to type them.

/// The shown map and its size, read once for a walk over its cells.
struct Shown {
    runtime::ObjectPtr map;
    /// Columns, rows and levels; 0 without a map.
    std::int32_t width = 0, height = 0, depth = 0;
};
Shown shown();
/// True when the map has a blocking actor in the cell (row, stacked column =
/// column + level x width). A cell outside the map, or no map, blocks
/// nothing: the map's own query is asked only inside it.
bool blockerAt(const Shown& shown, std::int64_t row, std::int64_t stackedColumn);
/// Sector n of the shown map, or null (no map, no such sector).
runtime::ObjectPtr sector(std::int32_t n);
/// A sector's camera cell coordinate ("cameraX", "cameraY", "cameraZ").
std::int32_t cameraCell(const runtime::ObjectPtr& sector, const char* axis);

}  // namespace game::render::map_reads
