#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {
class YGraphNode;
}
namespace game::map {
class Sector;
}

namespace game::world {

/// The window cells of a sector that form one window: their extent in rows,
/// columns and levels, its centre, its orientation (xz or yz panes) and the
/// two light settings of the window's automatic light, which grow with each
/// cell: sectorAmbient 2 % and fullRadiusPct 3 % of the way toward 1 per
/// cell, capped at sectorAmbient_max and fullRadiusPct_max.
class WindowGroup : public runtime::Object {
    RUNTIME_CLASS(WindowGroup, runtime::Object)
public:
    /// The sector keeps its window groups.
    std::weak_ptr<map::Sector> owner;
    std::int32_t min_row = 99999999, min_col = 99999999, min_lvl = 99999999;
    std::int32_t max_row = -99999999, max_col = -99999999, max_lvl = -99999999;
    double cen_r = 0, cen_c = 0, cen_l = 0;
    std::vector<std::shared_ptr<ai::YGraphNode>> nodes;
    /// A light as a plain object (a `YLight` or any object with its
    /// members); nothing here sets it.
    runtime::ObjectPtr light;
    bool is_xz = false, is_yz = false;
    double sectorAmbient = 0;
    double sectorAmbient_mult = 0.02;
    double sectorAmbient_max = 1.0;
    double fullRadiusPct = 0.3;
    double fullRadiusPct_mult = 0.03;
    double fullRadiusPct_max = 0.66;

    WindowGroup() = default;
    explicit WindowGroup(const std::shared_ptr<map::Sector>& owner);

    /// Adds a cell: extent, centre and light settings follow it. A group that
    /// has cells of both orientations reports WW00 and keeps its extent and
    /// settings (the cell is listed all the same).
    void addNode(const std::shared_ptr<ai::YGraphNode>& node);
};

using WindowGroupPtr = std::shared_ptr<WindowGroup>;

}  // namespace game::world
