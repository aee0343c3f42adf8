// Collision planes of the grid cells' faces.

#include "game/iso/CollisionPlane.h"

#include "game/actors/YPoint2D.h"
#include "game/actors/YPoint3D.h"
#include "game/ai/YGraphArena.h"
#include "game/ai/YGraph.h"
#include "runtime/ClassTable.h"
#include "runtime/Dynamic.h"

namespace game::iso {

// Collects the corners of a cell's face and derives a wall's floor segment from them. Corners are
// added first with addVertex, then makeWallIn reads the first and third, so the order of adding
// decides the segment. The arena serves both the corner list and the segment's points.
CollisionPlane::CollisionPlane(const std::shared_ptr<ai::YGraphNode>& owner_, const ai::CellArena* arena)
    : owner(owner_), vertices(decltype(vertices)::allocator_type(arena)) {}

void CollisionPlane::addVertex(double x, double y, double z) {
    // A plane has four corners.
    if (vertices.empty()) vertices.reserve(4);
    vertices.emplace_back(x, y, z);
}

void CollisionPlane::makeWallIn(const ai::CellArena* arena) {
    // Set before the corner check, so a plane with too few corners still becomes a wall.
    type = 0;
    if (vertices.size() < 3) return;
    // Each end the corner with its z dropped.
    wall_u = ai::CellArena::make<actors::YPoint2D>(arena, vertices[0].x, vertices[0].y);
    // The third corner lies opposite the first: corners (0,0,0), (0,0,16), (32,0,16), (32,0,0)
    // give the segment (0,0) to (32,0).
    wall_v = ai::CellArena::make<actors::YPoint2D>(arena, vertices[2].x, vertices[2].y);
    if (wall_u) wall_u->endpoint = true;
    if (wall_v) wall_v->endpoint = true;
}

// A plane without corners gives an empty string.
std::string CollisionPlane::display() const {
    std::string out;
    for (const auto& v : vertices)
        out += " (" + runtime::formatFloat(v.x) + "," + runtime::formatFloat(v.y) + "," + runtime::formatFloat(v.z) +
               ")";
    return out;
}

RUNTIME_CLASS_TABLE(CollisionPlane, "game.iso.CollisionPlane")
    RUNTIME_FIELD_KEEP(owner)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(vertices)
    RUNTIME_FIELD_KEEP(wall_u)
    RUNTIME_FIELD_KEEP(wall_v)
    RUNTIME_FIELD(floor_h)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
    RUNTIME_STATIC_FIELD_READONLY(COLLISIONPLANE_TYPE_WALL)
    RUNTIME_STATIC_FIELD_READONLY(COLLISIONPLANE_TYPE_FLOOR)
    RUNTIME_METHOD(addVertex)
    RUNTIME_METHOD(makeFloor)
    RUNTIME_METHOD(makeWall)
    RUNTIME_METHOD(display)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<ai::YGraphNode>)
RUNTIME_CLASS_TABLE_END(CollisionPlane)

}  // namespace game::iso
