#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/YGraphArena.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::ai {
class YGraphNode;
}
namespace game::iso {
class CollisionPlane;
}

namespace game::world {

class TilePlaneInstance;
class Wall;

/// One flat face of one grid cell (a floor top, a pillar side, a window
/// pane, the slope of stairs): four corners in map pixels (x = column x
/// tileSize, y = row x tileSize, z = level x tileDepth), its normal, the
/// collision plane made from it and the marks the sector build sets.
///
/// The owner is the grid node whose face this is; it holds its faces, so the
/// face refers back to it weakly, and to its wall group and the group's
/// temporary plane node likewise (the group and its graph hold the faces).
class WallPlane : public runtime::Object {
    RUNTIME_CLASS(WallPlane, runtime::Object)

    /// Corners in the order added, each [x, y, z] by value (by name a list
    /// of three numbers; one written shorter counts its missing ones as 0),
    /// in the cell arena the face was made with.
    using Corner = std::array<double, 3>;
    std::vector<Corner, ai::CellArena::ListAllocator<Corner>> vertices;
    std::int32_t s0_x = 0, s0_y = 0, s1_x = 0, s1_y = 0, s2_x = 0, s2_y = 0, s3_x = 0, s3_y = 0;
    double nx = 0, ny = 0, nz = 0;
    double vx = 0, vy = 0, vz = 0;
    std::int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::weak_ptr<ai::YGraphNode> owner;
    std::weak_ptr<Wall> wall;
    std::weak_ptr<Wall> wallgroup;
    /// Neighbours in the wall group, held weakly (the group holds them all).
    std::weak_ptr<WallPlane> wpNorth, wpEast, wpSouth, wpWest;
    std::weak_ptr<ai::YGraphNode> wpNode;
    std::int32_t r = 0, c = 0;
    bool coordset = false;
    std::shared_ptr<TilePlaneInstance> tilePlane;
    std::shared_ptr<iso::CollisionPlane> collisionPlane;
    bool xzVisibleFace = false, yzVisibleFace = false, xyVisibleFace = false;
    bool blocked = false;
    bool blocked_by_invisible = false;
    bool shadow_blocker = false;
    bool no_cast = false;
    bool no_redraw = false;
    bool spriteAnchor = false;
    /// The node holds both planes of a pair; each refers to the other.
    std::weak_ptr<WallPlane> partner;

    WallPlane() = default;
    /// A face of that cell, its corners kept in the arena when one is given.
    explicit WallPlane(const std::shared_ptr<ai::YGraphNode>& owner, const ai::CellArena* arena = nullptr);

    void addVertex(double x, double y, double z);
    /// The unit normal of the first three vertices (V1 - V0) x (V2 - V0), left
    /// (0, 0, 0) for a degenerate triangle, and V0 as the reference point;
    /// fewer than three vertices report WP00 and change nothing.
    void finalize();
    /// Builds the collision plane from the first four vertices: 1 a floor,
    /// 0 a wall, with this plane's normal; another type reports WP01 and
    /// leaves the plane attached, unfinished. Fewer than four vertices give
    /// a collision plane of the ones there are.
    void convertToCollisionPlane(std::int32_t type);
    /// The same for that owner (the plane's own), its parts made in the
    /// arena when one is given.
    void convertToCollisionPlaneIn(std::int32_t type, const std::shared_ptr<ai::YGraphNode>& owner,
                                   const ai::CellArena* arena);
    void convertToFloorCP() { convertToCollisionPlane(1); }
    void convertToWallCP() { convertToCollisionPlane(0); }
    /// Appends the collision plane (if any) to the owner's collisionPlanes.
    void finalizeCPConversion();
    /// Where the line from (px, py, pz) along (dx, dy, dz) meets the plane
    /// through the reference point with normal (qx, qy, qz); plain division,
    /// so a parallel direction gives an infinite or NaN result.
    double projectPointX(double dx, double dy, double dz, double px, double py, double pz, double qx, double qy,
                         double qz) const;
    double projectPointY(double dx, double dy, double dz, double px, double py, double pz, double qx, double qy,
                         double qz) const;
    double projectPointZ(double dx, double dy, double dz, double px, double py, double pz, double qx, double qy,
                         double qz) const;

private:
    double projectT(double dx, double dy, double dz, double px, double py, double pz, double qx, double qy,
                    double qz) const;
};

}  // namespace game::world
