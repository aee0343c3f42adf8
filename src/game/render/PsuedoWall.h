#pragma once

#include <cstdint>
#include <memory>

#include "game/world/Quad.h"
#include "runtime/Class.h"

namespace game::world {
class Subsector;
}

namespace game::render {

/// One face of a subsector's box with the screen data of a wall: the four
/// world corners projected to the sector bitmap, relative to the top-left of
/// their bounding box, the two screen edge vectors from corner 0 and their
/// determinant. Two subsectors are ordered by their faces; nothing draws a
/// pseudo-wall. The subsector makes its six faces once when it is finalized
/// (owner, corners and normal, then setVertices) and only reads them after.
class PsuedoWall : public world::ScreenQuad {
    RUNTIME_CLASS(PsuedoWall, world::ScreenQuad)
public:
    /// The subsector whose box face this is (it keeps its faces).
    std::weak_ptr<world::Subsector> owner;
    double center_x = 0, center_y = 0, center_z = 0;
    /// Outward unit normal, set by the maker.
    double nx = 0, ny = 0, nz = 0;

    PsuedoWall() = default;
    explicit PsuedoWall(const std::shared_ptr<world::Subsector>& owner_);

    /// Centre, screen corners, bounds, edge vectors and determinant from the
    /// world corners, projected with the origin of the owner's map
    /// (viewboxHeight * tileSize, viewboxDepth * tileDepth); (0, 0) while the
    /// owner, its sector or their map is missing.
    void setVertices();
    /// The same with the projection origin given.
    void setVerticesAt(std::int32_t originX, std::int32_t originY);

    /// Surface parameters of the screen point (a, b), relative to (x, y):
    /// (a, b) = s0 + s * b0 + t * b1. A face without screen area (d = 0)
    /// gives infinities or NaN.
    double reverse_s(double a, double b) const;
    double reverse_t(double a, double b) const;
    /// World point of the face with parameters (s, t).
    double reverseProjectionX(double s, double t) const;
    double reverseProjectionY(double s, double t) const;
    double reverseProjectionZ(double s, double t) const;
};

using PsuedoWallPtr = std::shared_ptr<PsuedoWall>;

}  // namespace game::render
