// Walls: corners, flags and screen data from their planes, and the maps
// between a pixel of the wall's bitmap, its surface parameters and the world.

#include <algorithm>
#include <cmath>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/BitmapProjection.h"
#include "game/render/SpritePlane.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallFrame.h"
#include "game/world/WallPlane.h"
#include "runtime/Trace.h"

namespace game::world {

using render::bitmapX;
using render::bitmapY;
using render::cross32;
using render::wrap32;

namespace {

// Returned by reference from planes(), so it has to outlive the call; a local empty list would
// leave the caller with a dangling reference.
const std::vector<std::shared_ptr<WallPlane>> noPlanes;

}  // namespace

Wall::Wall(const std::shared_ptr<map::Sector>& sector_)
    : illuminatedBy(std::make_shared<runtime::List>()), sector(sector_) {
    // The screen's size until setVertices gives the corners' bounds.
    maxX = width = com::corvex::behavior::Script::getScreenWidth();
    maxY = height = com::corvex::behavior::Script::getScreenHeight();
}

// Methods such as addWallFace and pushSpritePlane call shared_from_this(), which needs a
// shared_ptr to own the wall; a wall on the stack would make them throw.
std::shared_ptr<Wall> Wall::create(const std::shared_ptr<map::Sector>& sector) {
    return std::make_shared<Wall>(sector);
}

const std::vector<std::shared_ptr<WallPlane>>& Wall::planes() const { return wallPlanes ? *wallPlanes : noPlanes; }

// Only the first plane decides. The result is -1 when the list is empty or its first plane, tile
// plane or index is null, which keeps "unknown" distinct from model 0, the one setVertices acts
// on.
std::int32_t Wall::lightModel() const {
    const auto& list = planes();
    const auto& first = list.empty() ? nullptr : list.front();
    const auto& plane = first && first->tilePlane ? first->tilePlane->index : nullptr;
    return plane ? plane->lightModel : -1;
}

// Null once the sector has expired or its owner is gone, so callers test the result.
std::shared_ptr<map::MapNode> Wall::map() const {
    const auto s = sector.lock();
    return s ? s->owner.lock() : nullptr;
}

namespace {

/// The projection origin of the wall's sector bitmap and the sector's origin
/// corner; 0 for a wall without its sector or map.
struct SectorFrame {
    std::int32_t originX = 0, originY = 0;
    double v0x = 0, v0y = 0, v0z = 0;
};

SectorFrame frameOf(const Wall& w) {
    SectorFrame f;
    if (const auto s = w.sector.lock()) {
        f.v0x = s->v0_x;
        f.v0y = s->v0_y;
        f.v0z = s->v0_z;
    }
    if (const auto m = w.map()) {
        // The product is formed in 64 bits, so the multiplication cannot overflow a signed 32-bit
        // value before wrap32 narrows it.
        f.originX = wrap32(std::int64_t{m->viewboxHeight} * m->tileSize);
        f.originY = wrap32(std::int64_t{m->viewboxDepth} * m->tileDepth);
    }
    return f;
}

}  // namespace

// Derives corners, flags, screen data and pixel steps from the planes. The normal nx, ny, nz is
// read but not set here, so it must already hold. With a null or empty plane list it reports the
// error and changes nothing.
void Wall::setVertices() {
    if (!wallPlanes) {
        facade::BrenicIsometric::brenicError("WA00", "Null wallPlanes array. (" + std::to_string(id) + ")");
        return;
    }
    if (wallPlanes->empty()) {
        facade::BrenicIsometric::brenicError("WA01", "No length wallPlanes array. (" + std::to_string(id) + ")");
        return;
    }
    bool fullyTiled = true;
    Vec3 c[4] = {{v0_x, v0_y, v0_z}, {v1_x, v1_y, v1_z}, {v2_x, v2_y, v2_z}, {v3_x, v3_y, v3_z}};
    // The visitor only raises no_redraw and no_cast and only lowers solid_wall, so one plane is
    // enough to decide each, and a second call does not undo them.
    coveringQuad(*wallPlanes, c, [&](const WallPlane& w) {
        if (w.blocked_by_invisible || w.no_redraw) no_redraw = true;
        if (w.no_cast) no_cast = true;
        if (!w.tilePlane) {
            fullyTiled = false;
        } else if (w.tilePlane->index && w.tilePlane->index->getDarkImage()) {
            solid_wall = false;
        }
    });
    // A list holding a missing plane is not whole.
    for (const auto& p : *wallPlanes)
        if (!p) fullyTiled = false;
    double* v[4][3] = {{&v0_x, &v0_y, &v0_z}, {&v1_x, &v1_y, &v1_z}, {&v2_x, &v2_y, &v2_z}, {&v3_x, &v3_y, &v3_z}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) *v[i][k] = c[i][k];
    center_x = (v0_x + v1_x + v2_x + v3_x) * 0.25;
    center_y = (v0_y + v1_y + v2_y + v3_y) * 0.25;
    center_z = (v0_z + v1_z + v2_z + v3_z) * 0.25;
    faces_player = iso::IsometricUtils::planeFacesPoint(16777216, 16777216, 16777216, v0_x, v0_y, v0_z, nx, ny, nz);
    visible = faces_player && fullyTiled;
    if (!visible) no_redraw = true;
    // Such a wall may stay visible, yet the shadow casts skip it, since they return early on
    // no_redraw as well as on not being visible.
    if (lightModel() == 0) no_redraw = true;

    const SectorFrame f = frameOf(*this);
    // Corners are taken relative to the sector's origin corner; a wall without a sector subtracts
    // 0 and keeps its world coordinates.
    const double rel[4][3] = {{v0_x - f.v0x, v0_y - f.v0y, v0_z - f.v0z}, {v1_x - f.v0x, v1_y - f.v0y, v1_z - f.v0z},
                              {v2_x - f.v0x, v2_y - f.v0y, v2_z - f.v0z}, {v3_x - f.v0x, v3_y - f.v0y, v3_z - f.v0z}};
    setScreen(rel, f.originX, f.originY);
    gb1_x = v1_x - v0_x, gb1_y = v1_y - v0_y, gb1_z = v1_z - v0_z;
    gb2_x = v3_x - v0_x, gb2_y = v3_y - v0_y, gb2_z = v3_z - v0_z;
    const Vec3 a0{v0_x, v0_y, v0_z}, a1{v1_x, v1_y, v1_z}, a3{v3_x, v3_y, v3_z};
    double* p[4][2] = {{&px0, &py0}, {&px1, &py1}, {&px2, &py2}, {&px3, &py3}};
    for (int i = 0; i < 4; ++i) solveParameters(a0, a1, a3, {*v[i][0], *v[i][1], *v[i][2]}, *p[i][0], *p[i][1]);
    pb1_x = px1 - px0, pb1_y = py1 - py0;
    pb2_x = px3 - px0, pb2_y = py3 - py0;
    // The constant terms of the pixel-to-surface maps: reverse_s2 with q1 and b1 gives what
    // reverse_s gives, and reverse_t2 with q2 and b0 matches reverse_t.
    q1 = cross32(b1_y, s0_x, b1_x, s0_y);
    q2 = cross32(b0_x, s0_y, b0_y, s0_x);
    const double s00 = reverse_s(0, 0), t00 = reverse_t(0, 0);
    const double sa = std::fabs(s00 - reverse_s(1, 0)), sb = std::fabs(s00 - reverse_s(0, 1));
    const double ta = std::fabs(t00 - reverse_t(1, 0)), tb = std::fabs(t00 - reverse_t(0, 1));
    // The larger change of the parameter for one pixel step across or down. With b0 = (4, 2), b1 =
    // (0, 8) and d = -32, s changes by 0.25 and 0, so ds is 0.25; t changes by 0.0625 and 0.125,
    // so dt is 0.125.
    ds = sa > sb ? sa : sb;
    dt = ta > tb ? ta : tb;
}

// Works from the corners already stored, without reading the planes, and always leaves the wall
// hidden. The surface parameters, q1, q2, ds and dt keep their earlier values.
void Wall::setVertices2() {
    no_redraw = true;
    visible = false;
    center_x = (v0_x + v1_x + v2_x + v3_x) * 0.25;
    center_y = (v0_y + v1_y + v2_y + v3_y) * 0.25;
    center_z = (v0_z + v1_z + v2_z + v3_z) * 0.25;
    faces_player = iso::IsometricUtils::planeFacesPoint(16777216, 16777216, 16777216, v0_x, v0_y, v0_z, nx, ny, nz);
    const double v[4][3] = {{v0_x, v0_y, v0_z}, {v1_x, v1_y, v1_z}, {v2_x, v2_y, v2_z}, {v3_x, v3_y, v3_z}};
    const SectorFrame f = frameOf(*this);
    setScreen(v, f.originX, f.originY);
}

// Solves pixel = s0 + s * b0 + t * b1 for s by cancelling the b1 part. With s0 = (10, 20), b0 =
// (4, 2), b1 = (0, 8) and d = -32, pixel (12, 25) gives (80 - 96) / -32 = 0.5. A zero d, from
// parallel screen edges, yields infinity or NaN.
double Wall::reverse_s(double px, double py) const {
    return (cross32(s0_x, b1_y, s0_y, b1_x) - b1_y * px + b1_x * py) / d;
}

// The same solution for t, cancelling the b0 part: the pixel above gives (2 * 2 - 5 * 4) / -32 =
// 0.5.
double Wall::reverse_t(double px, double py) const { return ((px - s0_x) * b0_y + (s0_y - py) * b0_x) / d; }

double Wall::reverse_s2(double x_, double y_, double c, double bx, double by, double dd) {
    return (c - x_ * by + y_ * bx) / dd;
}

double Wall::reverse_t2(double x_, double y_, double c, double bx, double by, double dd) {
    return (x_ * by + c - y_ * bx) / dd;
}

// Surface parameters back to world space: (0, 0) is corner 0, (1, 0) corner 1 and (0, 1) corner 3.
// Corner 2 is not read, so (1, 1) meets it only when the wall is a parallelogram.
double Wall::reverseProjectionX(double s, double t) const { return v0_x + (v1_x - v0_x) * s + (v3_x - v0_x) * t; }
double Wall::reverseProjectionY(double s, double t) const { return v0_y + (v1_y - v0_y) * s + (v3_y - v0_y) * t; }
double Wall::reverseProjectionZ(double s, double t) const { return v0_z + (v1_z - v0_z) * s + (v3_z - v0_z) * t; }

void Wall::pushSpritePlane(const std::shared_ptr<render::SpritePlaneInstance>& instance) {
    // A null or already listed instance is ignored, so place runs once for as long as the instance
    // stays listed.
    if (!instance || std::find(spritePlanes.begin(), spritePlanes.end(), instance) != spritePlanes.end()) return;
    spritePlanes.push_back(instance);
    instance->place(std::static_pointer_cast<Wall>(shared_from_this()));
}

// A hidden floor answers false here, whereas castActorShadows asks about nodeType directly.
bool Wall::isFloorType() const { return visible && ai::YGraphNode::isFloorType(nodeType); }

// One plane whose node has such a tile is enough; missing planes, expired nodes and nodes without
// a tile are passed over.
bool Wall::psuedoFloor() const {
    for (const auto& p : planes()) {
        const auto node = p ? p->owner.lock() : nullptr;
        if (node && node->tile && node->tile->psuedoFloor) return true;
    }
    return false;
}

std::int32_t Wall::getLayer() const {
    RUNTIME_TRACE("getLayer( ) deprecated");
    return -1;
}

}  // namespace game::world
