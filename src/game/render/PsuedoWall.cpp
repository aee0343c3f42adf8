// Pseudo-walls: the box faces by which two subsectors are put in draw order.

#include "game/render/PsuedoWall.h"

#include <algorithm>

#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/BitmapProjection.h"
#include "game/world/Subsector.h"
#include "runtime/ClassTable.h"

namespace game::render {

// Projects a box face to the screen and leads screen points back to the world. setVertices looks
// up the projection origin through owner, sector and map, and setVerticesAt then derives the
// centre and screen data from the corners, which must be set first. reverse_s and reverse_t read
// that screen data to turn a screen point into (s, t), and the reverseProjection methods turn (s,
// t) into a world point from the corners alone.
PsuedoWall::PsuedoWall(const std::shared_ptr<world::Subsector>& owner_) : owner(owner_) {}

void PsuedoWall::setVertices() {
    std::int32_t ox = 0, oy = 0;
    if (auto sub = owner.lock())
        if (auto sector = sub->owner.lock())
            if (auto m = sector->owner.lock()) {
                ox = wrap32(std::int64_t{m->viewboxHeight} * m->tileSize);
                oy = wrap32(std::int64_t{m->viewboxDepth} * m->tileDepth);
            }
    setVerticesAt(ox, oy);
}

void PsuedoWall::setVerticesAt(std::int32_t originX, std::int32_t originY) {
    center_x = (v0_x + v1_x + v2_x + v3_x) * 0.25;
    center_y = (v0_y + v1_y + v2_y + v3_y) * 0.25;
    center_z = (v0_z + v1_z + v2_z + v3_z) * 0.25;
    const double v[4][3] = {{v0_x, v0_y, v0_z}, {v1_x, v1_y, v1_z}, {v2_x, v2_y, v2_z}, {v3_x, v3_y, v3_z}};
    setScreen(v, originX, originY);
}

double PsuedoWall::reverse_s(double a, double b) const {
    const std::int32_t base = wrap32(std::int64_t{b1_y} * s0_x - std::int64_t{b1_x} * s0_y);
    return (base - a * b1_y + b * b1_x) / d;
}

double PsuedoWall::reverse_t(double a, double b) const { return ((a - s0_x) * b0_y + (s0_y - b) * b0_x) / d; }

// s runs along the edge from corner 0 to corner 1 and t along the edge to corner 3, so corner 2 is
// not read.
double PsuedoWall::reverseProjectionX(double s, double t) const { return ((v1_x - v0_x) * s + v0_x) + (v3_x - v0_x) * t; }

double PsuedoWall::reverseProjectionY(double s, double t) const { return ((v1_y - v0_y) * s + v0_y) + (v3_y - v0_y) * t; }

double PsuedoWall::reverseProjectionZ(double s, double t) const { return ((v1_z - v0_z) * s + v0_z) + (v3_z - v0_z) * t; }

RUNTIME_CLASS_TABLE(PsuedoWall, "game.render.PsuedoWall")
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(center_x)
    RUNTIME_FIELD(center_y)
    RUNTIME_FIELD(center_z)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
    RUNTIME_METHOD(setVertices)
    RUNTIME_METHOD(reverse_s)
    RUNTIME_METHOD(reverse_t)
    RUNTIME_METHOD(reverseProjectionX)
    RUNTIME_METHOD(reverseProjectionY)
    RUNTIME_METHOD(reverseProjectionZ)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<world::Subsector>)
RUNTIME_CLASS_TABLE_END(PsuedoWall)

}  // namespace game::render
