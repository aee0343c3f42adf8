// Map exits: a box of cells leading to a named exit of another map.

#include "game/map/MapExit.h"

#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "runtime/ClassTable.h"

namespace game::map {

MapExit::MapExit(std::int32_t min_row_, std::int32_t min_col_, std::int32_t min_lvl_, std::int32_t max_row_,
                 std::int32_t max_col_, std::int32_t max_lvl_)
    : min_row(min_row_), min_col(min_col_), min_lvl(min_lvl_), max_row(max_row_), max_col(max_col_),
      max_lvl(max_lvl_) {}

// Only the box is set here. The map, sector, names and targets stay empty until someone assigns
// them.
std::shared_ptr<MapExit> MapExit::create(std::int32_t min_row, std::int32_t min_col, std::int32_t min_lvl,
                                         std::int32_t max_row, std::int32_t max_col, std::int32_t max_lvl) {
    return std::make_shared<MapExit>(min_row, min_col, min_lvl, max_row, max_col, max_lvl);
}

bool MapExit::isDirection(std::int32_t rowStep, std::int32_t columnStep, std::int32_t levelStep) const {
    // The lock keeps the map alive while the cells are tested.
    auto m = map.lock();
    // Without its map every cell lies outside the sectors.
    auto outside = [&](std::int64_t r, std::int64_t c, std::int64_t l) {
        // The sums are made in 64 bits, so a step from the edge of the 32-bit range cannot
        // overflow. A cell past that range counts as outside before it is narrowed.
        if (!m || r < INT32_MIN || r > INT32_MAX || c < INT32_MIN || c > INT32_MAX || l < INT32_MIN || l > INT32_MAX)
            return true;
        // A negative index stands for no sector at that cell.
        return m->safeSectorAt(std::int32_t(r), std::int32_t(c), std::int32_t(l)) < 0;
    };
    // Only the first thin axis decides and the other steps are ignored: a single-cell exit is
    // judged by its row step alone. With min_row = max_row = 0 and a row step of -1, the cell
    // tested is in row -1. A step of 0 tests the exit's own first cell.
    if (min_row == max_row) return outside(std::int64_t(min_row) + rowStep, min_col, min_lvl);
    if (min_col == max_col) return outside(min_row, std::int64_t(min_col) + columnStep, min_lvl);
    if (min_lvl == max_lvl) return outside(min_row, min_col, std::int64_t(min_lvl) + levelStep);
    return false;
}

RUNTIME_CLASS_TABLE(MapExit, "game.map.MapExit")
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(referenceName)
    RUNTIME_FIELD(mapName)
    RUNTIME_FIELD(targetName)
    RUNTIME_FIELD(targetMap)
    RUNTIME_FIELD(targetExit)
    RUNTIME_FIELD(min_row)
    RUNTIME_FIELD(min_col)
    RUNTIME_FIELD(min_lvl)
    RUNTIME_FIELD(max_row)
    RUNTIME_FIELD(max_col)
    RUNTIME_FIELD(max_lvl)
    RUNTIME_METHOD(isDirection)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(MapExit)

}  // namespace game::map
