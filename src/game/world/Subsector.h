#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::actors {
class YActor;
}
namespace game::ai {
class YGraphNode;
}
namespace game::map {
class Sector;
}
namespace game::render {
class PsuedoWall;
class SortableCanvas;
}  // namespace game::render

namespace game::world {

class Wall;

/// One floor piece of a sector with everything that stands on it: a visible
/// floor wall, its cells and the cells above them. `finalize` fixes the
/// box in map pixels, its six-point outline in the sector bitmap (s0..s5,
/// relative to the subsector's own rectangle x..maxY), and the six box faces
/// (pseudo-walls) by which the renderer orders subsectors.
class Subsector : public runtime::Object {
    RUNTIME_CLASS(Subsector, runtime::Object)
public:
    /// The sector keeps its subsectors.
    std::weak_ptr<map::Sector> owner;
    /// The floor wall refers back weakly.
    std::shared_ptr<Wall> floor;
    std::vector<std::shared_ptr<ai::YGraphNode>> nodes;
    /// The game actors standing on the floor.
    std::vector<std::shared_ptr<actors::YActor>> population;
    std::vector<std::shared_ptr<render::PsuedoWall>> psuedoWalls;
    std::shared_ptr<render::SortableCanvas> sc;
    std::int32_t layerIndex = -1;
    std::int32_t min_x = 99999999, min_y = 99999999, min_z = 99999999;
    std::int32_t max_x = -99999999, max_y = -99999999, max_z = -99999999;
    std::int32_t center_x = 0, center_y = 0, center_z = 0;
    std::int32_t s0_x = 0, s0_y = 0, s1_x = 0, s1_y = 0, s2_x = 0, s2_y = 0;
    std::int32_t s3_x = 0, s3_y = 0, s4_x = 0, s4_y = 0, s5_x = 0, s5_y = 0;
    std::int32_t origin_x = 0, origin_y = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t maxX = 0, maxY = 0;
    std::int32_t width = 0, height = 0;

    Subsector() = default;
    /// Also makes this the floor wall's subsector.
    static std::shared_ptr<Subsector> create(const std::shared_ptr<map::Sector>& owner,
                                             const std::shared_ptr<Wall>& floor);

    /// SU00 for a cell that belongs to a subsector already (it stays there).
    void addNode(const std::shared_ptr<ai::YGraphNode>& node);
    /// Box, centre, outline, rectangle and the six pseudo-walls; once, after
    /// the last addNode. Without cells nothing changes.
    void finalize();
};

using SubsectorPtr = std::shared_ptr<Subsector>;

}  // namespace game::world
