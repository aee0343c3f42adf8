/*
 * Sets up an initialized 10 x 10 x 7 map and keeps a set of blocking cells in step with its
 * population: insert and clear both pass through place, which rewrites one cell.
 */
#include "game/iso/StageMap.h"

#include "com/corvex/models/Actor.h"
#include "game/map/Sector.h"

namespace iso_test {

StageMap::StageMap() {
    width = 10;
    height = 10;
    depth = 7;
    initialize();
}

void StageMap::Blockers::place(const Cell& cell, bool blocks) {
    // Splits the stacked column: with width 10, the cell (2, 35) is level 3, column 5.
    const std::int32_t level = cell.second / map_.width;
    const std::int64_t i = map_.cellIndex(cell.first, cell.second - level * map_.width, level);
    if (i < 0) return;  // outside the grid: no cell of the map holds it
    auto& here = map_.populationMap[std::size_t(i)];
    // This empties the whole cell, other actors included.
    here.clear();
    if (!blocks) return;
    auto blocker = std::make_shared<com::corvex::models::Actor>();
    blocker->wallBit = true;
    here.push_back(blocker);
}

StageMap::Blockers& StageMap::Blockers::operator=(std::initializer_list<Cell> cells) {
    clear();
    for (const Cell& c : cells) insert(c);
    return *this;
}

void StageMap::Blockers::insert(const Cell& cell) {
    if (cells_.insert(cell).second) place(cell, true);
}

void StageMap::Blockers::clear() {
    // The actors go first, since the set is the record of which cells to empty.
    for (const Cell& c : cells_) place(c, false);
    cells_.clear();
}

void StageMap::addSector(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t z) {
    auto s = game::map::Sector::create(n);
    s->cameraX = x;
    s->cameraY = y;
    s->cameraZ = z;
    MapNode::addSector(s);
}

}  // namespace iso_test
