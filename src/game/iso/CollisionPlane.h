#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/YPoint3D.h"
#include "game/ai/YGraphArena.h"
#include "runtime/Class.h"

namespace game::actors {
class YPoint2D;
}
namespace game::ai {
class YGraphNode;
}

namespace game::iso {

/// The collision shape of one face of a grid cell: a polygon that is a wall
/// (which also keeps its footprint on the floor as the segment from the
/// first to the third vertex, z dropped) or a floor.
class CollisionPlane : public runtime::Object {
    RUNTIME_CLASS(CollisionPlane, runtime::Object)

    /// The grid cell whose face this is (held weakly: the cell holds its planes).
    std::weak_ptr<ai::YGraphNode> owner;
    std::int32_t type = 0;
    /// The corners by value, in the plane's one list (by name a list of
    /// copies; a value written that is not a point is the origin), in the
    /// cell arena the plane was made with.
    std::vector<actors::YPoint3D, ai::CellArena::ListAllocator<actors::YPoint3D>> vertices;
    std::shared_ptr<actors::YPoint2D> wall_u;
    std::shared_ptr<actors::YPoint2D> wall_v;
    double floor_h = 0;
    double nx = 0, ny = 0, nz = 0;

    static inline std::int32_t COLLISIONPLANE_TYPE_WALL = 0;
    static inline std::int32_t COLLISIONPLANE_TYPE_FLOOR = 1;

    /// The plane of that cell's face, its corners kept in the arena when one
    /// is given.
    explicit CollisionPlane(const std::shared_ptr<ai::YGraphNode>& owner, const ai::CellArena* arena = nullptr);

    void addVertex(double x, double y, double z);
    void makeFloor() { type = 1; }
    /// Kind 0 with the floor segment from the first and third vertices (both
    /// marked as end points); with fewer than three vertices the segment
    /// stays unset.
    void makeWall() { makeWallIn(nullptr); }
    /// The same with the segment's points made in the arena when one is given.
    void makeWallIn(const ai::CellArena* arena);
    /// " (x,y,z)" per vertex, numbers with up to 15 significant digits.
    std::string display() const;
};

}  // namespace game::iso
