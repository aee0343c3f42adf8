// Wall planes: the faces of the grid cells.

#include "game/world/WallPlane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/ai/YGraphArena.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/CollisionPlane.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "runtime/ClassTable.h"
#include "runtime/ConvertArray.h"
#include "runtime/List.h"

namespace game::world {


// Holds the corners of a grid cell's face, derives its unit normal from them, makes a matching
// collision plane and intersects lines with the face's plane. Corners come first through
// addVertex, then finalize sets the normal and the reference point. Conversion copies corners and
// normal into a collision plane, so it belongs after finalize, and finalizeCPConversion then hands
// that plane to the owning cell. The projection methods read the reference point that finalize
// stored.
WallPlane::WallPlane(const std::shared_ptr<ai::YGraphNode>& owner_, const ai::CellArena* arena)
    : vertices(decltype(vertices)::allocator_type(arena)), owner(owner_) {}

void WallPlane::addVertex(double x, double y, double z) {
    // A face has four corners.
    if (vertices.empty()) vertices.reserve(4);
    // Corners are kept in call order, which later decides the direction of the normal; duplicates
    // are not filtered.
    vertices.push_back({x, y, z});
}

void WallPlane::finalize() {
    // With fewer than three corners the normal and reference point keep their earlier values.
    if (vertices.size() < 3) {
        std::string where = "(";
        if (auto o = owner.lock())
            where += std::to_string(o->gridr) + "," + std::to_string(o->gridc) + "," + std::to_string(o->gridl);
        where += ")";
        facade::BrenicIsometric::brenicError("WP00",
                                             "Cannot compute normal with less than three vertices. " + where);
        return;
    }
    const auto& v0 = vertices[0];
    const auto& v1 = vertices[1];
    const auto& v2 = vertices[2];
    // The normal is the cross product of the edges from corner 0 to corners 1 and 2. Corners
    // (0,0,0), (1,0,0), (1,1,0) give edges (1,0,0) and (1,1,0), hence (0,0,1); the reverse winding
    // gives (0,0,-1). A fourth corner is not consulted.
    const double ax = v1[0] - v0[0], ay = v1[1] - v0[1], az = v1[2] - v0[2];
    const double bx = v2[0] - v0[0], by = v2[1] - v0[1], bz = v2[2] - v0[2];
    double x = ay * bz - az * by, y = az * bx - ax * bz, z = ax * by - ay * bx;
    const double l = std::sqrt(x * x + y * y + z * z);
    // Corners on one line give a zero cross product; skipping the division leaves a zero normal
    // instead of NaN.
    if (l != 0) {
        x /= l;
        y /= l;
        z /= l;
    }
    nx = x;
    ny = y;
    nz = z;
    // Corner 0 becomes the point through which projectT places the plane.
    vx = v0[0];
    vy = v0[1];
    vz = v0[2];
}

void WallPlane::convertToCollisionPlane(std::int32_t type) { convertToCollisionPlaneIn(type, owner.lock(), nullptr); }

// Takes the owner as an argument, so a caller that already holds the cell need not lock the weak
// pointer. Each call replaces the previous collision plane.
void WallPlane::convertToCollisionPlaneIn(std::int32_t type, const std::shared_ptr<ai::YGraphNode>& owner_,
                                          const ai::CellArena* arena) {
    collisionPlane = ai::CellArena::make<iso::CollisionPlane>(arena, owner_, arena);
    collisionPlane->type = type;
    // The first four corners, as the plane's `addVertex` adds them (room
    // for four made with the first).
    const std::size_t corners = std::min<std::size_t>(vertices.size(), 4);
    if (corners > 0) collisionPlane->vertices.reserve(4);
    for (std::size_t i = 0; i < corners; ++i)
        collisionPlane->vertices.emplace_back(vertices[i][0], vertices[i][1], vertices[i][2]);
    if (type == 0) {
        collisionPlane->makeWallIn(arena);
    } else if (type == 1) {
        collisionPlane->makeFloor();
    } else {
        facade::BrenicIsometric::brenicError("WP01",
                                             "Cannot convertToCollisionPlane bad type " + std::to_string(type));
        return;
    }
    // Copied after the make step, so the face's own normal is the one that stands.
    collisionPlane->nx = nx;
    collisionPlane->ny = ny;
    collisionPlane->nz = nz;
}

void WallPlane::finalizeCPConversion() {
    if (!collisionPlane) return;
    // Appends without looking for an earlier entry, so a second call lists the same plane twice;
    // an expired owner gets nothing.
    if (auto o = owner.lock()) o->collisionPlanes.push_back(collisionPlane);
}

// Parameter t at which the line p + t d meets the plane through (vx, vy, vz) with normal q. The
// caller supplies q, whose length cancels out. With v at the origin, p = (0,0,5), d = (0,0,-1) and
// q = (0,0,1), t is -5 / -1 = 5. A line parallel to the plane divides by zero and gives an
// infinity or NaN.
double WallPlane::projectT(double dx, double dy, double dz, double px, double py, double pz, double qx, double qy,
                           double qz) const {
    return ((vx - px) * qx + (vy - py) * qy + (vz - pz) * qz) / (qx * dx + qy * dy + qz * dz);
}

// One coordinate of the meeting point; the X, Y and Z versions describe the same point only when
// given identical arguments.
double WallPlane::projectPointX(double dx, double dy, double dz, double px, double py, double pz, double qx,
                                double qy, double qz) const {
    return px + dx * projectT(dx, dy, dz, px, py, pz, qx, qy, qz);
}
double WallPlane::projectPointY(double dx, double dy, double dz, double px, double py, double pz, double qx,
                                double qy, double qz) const {
    return py + dy * projectT(dx, dy, dz, px, py, pz, qx, qy, qz);
}
double WallPlane::projectPointZ(double dx, double dy, double dz, double px, double py, double pz, double qx,
                                double qy, double qz) const {
    return pz + dz * projectT(dx, dy, dz, px, py, pz, qx, qy, qz);
}

RUNTIME_CLASS_TABLE(WallPlane, "game.world.WallPlane")
    RUNTIME_FIELD(vertices)
    RUNTIME_FIELD(s0_x)
    RUNTIME_FIELD(s0_y)
    RUNTIME_FIELD(s1_x)
    RUNTIME_FIELD(s1_y)
    RUNTIME_FIELD(s2_x)
    RUNTIME_FIELD(s2_y)
    RUNTIME_FIELD(s3_x)
    RUNTIME_FIELD(s3_y)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
    RUNTIME_FIELD(vx)
    RUNTIME_FIELD(vy)
    RUNTIME_FIELD(vz)
    RUNTIME_FIELD(xmin)
    RUNTIME_FIELD(xmax)
    RUNTIME_FIELD(ymin)
    RUNTIME_FIELD(ymax)
    RUNTIME_FIELD_KEEP(owner)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(wallgroup)
    RUNTIME_FIELD_KEEP(wpNorth)
    RUNTIME_FIELD_KEEP(wpEast)
    RUNTIME_FIELD_KEEP(wpSouth)
    RUNTIME_FIELD_KEEP(wpWest)
    RUNTIME_FIELD(wpNode)
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(coordset)
    RUNTIME_FIELD_KEEP(tilePlane)
    RUNTIME_FIELD_KEEP(collisionPlane)
    RUNTIME_FIELD(xzVisibleFace)
    RUNTIME_FIELD(yzVisibleFace)
    RUNTIME_FIELD(xyVisibleFace)
    RUNTIME_FIELD(blocked)
    RUNTIME_FIELD(blocked_by_invisible)
    RUNTIME_FIELD(shadow_blocker)
    RUNTIME_FIELD(no_cast)
    RUNTIME_FIELD(no_redraw)
    RUNTIME_FIELD(spriteAnchor)
    RUNTIME_FIELD_KEEP(partner)
    RUNTIME_METHOD(addVertex)
    RUNTIME_METHOD(finalize)
    RUNTIME_METHOD(convertToCollisionPlane)
    RUNTIME_METHOD(convertToFloorCP)
    RUNTIME_METHOD(convertToWallCP)
    RUNTIME_METHOD(finalizeCPConversion)
    RUNTIME_METHOD(projectPointX)
    RUNTIME_METHOD(projectPointY)
    RUNTIME_METHOD(projectPointZ)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<ai::YGraphNode>)
RUNTIME_CLASS_TABLE_END(WallPlane)

}  // namespace game::world
