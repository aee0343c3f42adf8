// Window groups: the window cells of a sector that form one window.

#include "game/world/WindowGroup.h"

#include <algorithm>

#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/Sector.h"
#include "runtime/ClassTable.h"

namespace game::world {

// The group starts empty with its bounds inverted, and holding the sector weakly avoids an
// ownership cycle, since the sector keeps its groups.
WindowGroup::WindowGroup(const std::shared_ptr<map::Sector>& owner_) : owner(owner_) {}

void WindowGroup::addNode(const std::shared_ptr<ai::YGraphNode>& node) {
    // Listed before any check, so nodes can hold a null entry or a cell that the extent leaves
    // out.
    nodes.push_back(node);
    if (!node) return;
    if (node->nodeType == ai::YGraphNode::WINDOW_XZ) is_xz = true;
    if (node->nodeType == ai::YGraphNode::WINDOW_YZ) is_yz = true;
    // The flags are never cleared here, so once both are set every later cell also stops at this
    // point.
    if (is_xz && is_yz) {
        facade::BrenicIsometric::brenicError("WW00", "Window xz-yz");
        return;
    }
    // The first cell replaces both starting extremes, so a single cell gives min equal to max.
    min_row = std::min(min_row, node->gridr);
    min_col = std::min(min_col, node->gridc);
    min_lvl = std::min(min_lvl, node->gridl);
    max_row = std::max(max_row, node->gridr);
    max_col = std::max(max_col, node->gridc);
    max_lvl = std::max(max_lvl, node->gridl);
    // In doubles: the bounds of a cell far out of range cannot overflow.
    cen_r = (static_cast<double>(min_row) + max_row + 1) * 0.5;
    // The added 1 counts the far edge of the last cell: columns 4 to 6 give 5.5, the middle of
    // column 5.
    cen_c = (static_cast<double>(min_col) + max_col + 1) * 0.5;
    cen_l = (static_cast<double>(min_lvl) + max_lvl + 1) * 0.5;
    // Each step closes a share of the remaining gap to 1: 0, 0.02, 0.0396. A cell added twice
    // counts twice.
    sectorAmbient = (1 - sectorAmbient) * sectorAmbient_mult + sectorAmbient;
    if (sectorAmbient > sectorAmbient_max) sectorAmbient = sectorAmbient_max;
    // From 0.3 this goes to 0.321, then 0.34137; with the default settings the 24th cell reaches
    // the cap.
    fullRadiusPct = (1 - fullRadiusPct) * fullRadiusPct_mult + fullRadiusPct;
    if (fullRadiusPct > fullRadiusPct_max) fullRadiusPct = fullRadiusPct_max;
}

RUNTIME_CLASS_TABLE(WindowGroup, "game.world.WindowGroup")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(min_row)
    RUNTIME_FIELD(min_col)
    RUNTIME_FIELD(min_lvl)
    RUNTIME_FIELD(max_row)
    RUNTIME_FIELD(max_col)
    RUNTIME_FIELD(max_lvl)
    RUNTIME_FIELD(cen_r)
    RUNTIME_FIELD(cen_c)
    RUNTIME_FIELD(cen_l)
    RUNTIME_FIELD(nodes)
    RUNTIME_FIELD(light)
    RUNTIME_FIELD(is_xz)
    RUNTIME_FIELD(is_yz)
    RUNTIME_FIELD(sectorAmbient)
    RUNTIME_FIELD(sectorAmbient_mult)
    RUNTIME_FIELD(sectorAmbient_max)
    RUNTIME_FIELD(fullRadiusPct)
    RUNTIME_FIELD(fullRadiusPct_mult)
    RUNTIME_FIELD(fullRadiusPct_max)
    RUNTIME_METHOD(addNode)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<map::Sector>)
RUNTIME_CLASS_TABLE_END(WindowGroup)

}  // namespace game::world
