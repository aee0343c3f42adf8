#pragma once

// Where the pawn benchmarks stand: the generated 64 x 64 map of 16 sectors
// (GeneratedMap.h) with 7 levels and gaps for its south doorways (a closed
// door is no cell a walk passes), read and built with its cell graphs; the
// player's cell in the far corner's sector and 50 pawns' cells spread over
// the sectors, away from walls and stairs.

#include <memory>

#include "../map/GeneratedMap.h"
#include "game/map/MapNode.h"
#include "game/resources/ResourceHandler.h"

namespace bench_pawns {

constexpr int PAWNS = 50, LEVELS = 7;
constexpr int PLAYER_ROW = 56, PLAYER_COLUMN = 57;

/// The map read from a data folder made with `DataFolder("", LEVELS,
/// false)`, its draw data and cell graphs built; null when it did not read.
inline std::shared_ptr<game::map::MapNode> readBuiltMap() {
    bench_map::DataFolder::readTiles();
    game::resources::ResourceHandler::readAssets("big.xml");
    auto map = game::resources::ResourceHandler::getMapData("big");
    if (!map) return nullptr;
    map->makeDrawData();
    map->buildInSectorGraph();
    return map;
}

/// The cell of pawn i (0 to PAWNS - 1) on level 0.
struct Cell {
    int row, column;
};
inline Cell pawnCell(int i) {
    const int s = i % bench_map::SECTORS, k = i / bench_map::SECTORS;
    return {(s / bench_map::PER_ROW) * bench_map::SECTOR + 2 + 3 * k,
            (s % bench_map::PER_ROW) * bench_map::SECTOR + 9 + k};
}

}  // namespace bench_pawns
