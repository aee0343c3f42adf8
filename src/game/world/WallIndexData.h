#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace game::map {
class Sector;
}

namespace game::world {

class Wall;

/// The stored form of one wall of a sector, as a map file carries it: the
/// wall's faces (four numbers each: row, column and level of the face's
/// cell, then the face's place in that cell's wall planes), its normal and
/// where the renderer put it (visible position, draw-stack position, layer,
/// its subsector's layer). A sector rebuilds its walls from these records
/// instead of joining its planes when the map file has them.
class WallIndexData : public runtime::Object {
    RUNTIME_CLASS(WallIndexData, runtime::Object)
public:
    /// The sector keeps its records.
    std::weak_ptr<map::Sector> owner;
    /// The wall written from the record or rebuilt from it; the wall keeps
    /// its record.
    std::weak_ptr<Wall> wall;
    std::vector<std::int32_t> wparray;
    std::int32_t id = 0;
    std::int32_t nodeType = 0;
    double nx = 0, ny = 0, nz = 0;
    std::int32_t visibleWallPosition = -1;
    std::int32_t drawStackPosition = -1;
    std::int32_t layerIndex = -1;
    bool hasSubs = false;
    std::int32_t subsLayerIndex = -1;

    WallIndexData() = default;
    explicit WallIndexData(const std::shared_ptr<map::Sector>& owner);
    static std::shared_ptr<WallIndexData> create(const std::shared_ptr<map::Sector>& owner);
};

using WallIndexDataPtr = std::shared_ptr<WallIndexData>;

}  // namespace game::world
