#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::map {

class MapNode;
class Sector;

/// A box of cells of one map that leads to a named exit of another map.
/// Its map, sector and targets are held by their own holders (the maps).
class MapExit : public runtime::Object {
    RUNTIME_CLASS(MapExit, runtime::Object)

    std::weak_ptr<Sector> sector;
    std::weak_ptr<MapNode> map;
    runtime::NullableText referenceName;
    runtime::NullableText mapName;
    runtime::NullableText targetName;
    /// Set each time the owning map is loaded.
    std::weak_ptr<MapNode> targetMap;
    std::weak_ptr<MapExit> targetExit;
    std::int32_t min_row = 0;
    std::int32_t min_col = 0;
    std::int32_t min_lvl = 0;
    std::int32_t max_row = 0;
    std::int32_t max_col = 0;
    std::int32_t max_lvl = 0;

    MapExit(std::int32_t min_row, std::int32_t min_col, std::int32_t min_lvl, std::int32_t max_row,
            std::int32_t max_col, std::int32_t max_lvl);
    static std::shared_ptr<MapExit> create(std::int32_t min_row, std::int32_t min_col, std::int32_t min_lvl,
                                           std::int32_t max_row, std::int32_t max_col, std::int32_t max_lvl);

    /// Whether the exit opens that way: one step along its first thin axis
    /// (rows, then columns, then levels) from its first cell leaves the
    /// map's sectors. False for an exit thick on every axis or without map.
    bool isDirection(std::int32_t rowStep, std::int32_t columnStep, std::int32_t levelStep) const;
};

}  // namespace game::map
