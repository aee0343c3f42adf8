#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/YGraph.h"
#include "runtime/Class.h"

namespace game::map {

class Sector;

/// One neighbour region of a sector: the sector's own border cells that
/// touch another sector, with their bounding box. Both sectors are held by
/// their map.
class Neighbor : public runtime::Object {
    RUNTIME_CLASS(Neighbor, runtime::Object)

    static constexpr std::int32_t NO_MIN = 99999999;
    static constexpr std::int32_t NO_MAX = -99999999;

    std::weak_ptr<Sector> owner;
    std::weak_ptr<Sector> to;
    /// The border cells in the order found; a cell touching `to` across
    /// several faces is listed once per face.
    std::vector<ai::YGraphNodePtr> nodes;
    std::int32_t min_row = NO_MIN;
    std::int32_t min_col = NO_MIN;
    std::int32_t min_lvl = NO_MIN;
    std::int32_t max_row = NO_MAX;
    std::int32_t max_col = NO_MAX;
    std::int32_t max_lvl = NO_MAX;

    Neighbor(const std::shared_ptr<Sector>& owner, const std::shared_ptr<Sector>& to);

    /// Widens the box and appends a cell of a neighbouring type; another
    /// type is reported (NB00) and changes nothing.
    void addNode(const ai::YGraphNodePtr& node);
};

}  // namespace game::map
