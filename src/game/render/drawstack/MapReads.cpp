// The shown map and its sectors.

#include "game/render/drawstack/MapReads.h"

#include <cstdint>

#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"

namespace game::render::map_reads {

// Takes the draw stack's current map and its size in one reading that also keeps the map alive,
// and answers cell and sector queries with false or null when no map is shown.
Shown shown() {
    Shown s;
    s.map = DrawStack::currentMap;
    if (s.map) s.width = s.map->width, s.height = s.map->height, s.depth = s.map->depth;
    return s;
}

bool blockerAt(const Shown& shown, std::int64_t row, std::int64_t stackedColumn) {
    if (!shown.map) return false;
    // On a map 10 wide with 3 levels there are 30 stacked columns, so column 4 of level 2 is 24.
    // The 64-bit product cannot overflow.
    const std::int64_t columns = static_cast<std::int64_t>(shown.width) * shown.depth;
    if (row < 0 || row >= shown.height || stackedColumn < 0 || stackedColumn >= columns) return false;
    if (stackedColumn > INT32_MAX) return false;
    return shown.map->blockerAtScenePosition(static_cast<std::int32_t>(row), static_cast<std::int32_t>(stackedColumn));
}

std::shared_ptr<map::Sector> sector(std::int32_t n) {
    return DrawStack::currentMap ? DrawStack::currentMap->getSector(n) : nullptr;
}

}  // namespace game::render::map_reads
