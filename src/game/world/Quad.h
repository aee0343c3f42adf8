#pragma once

#include <cstdint>

#include "runtime/Class.h"

namespace game::world {

/// A four-cornered piece of the world by its corners v0 to v3 in grid
/// space, in order around it: what the walls, their faces, the subsectors'
/// pseudo-walls and the sprite planes have in common.
class Quad : public runtime::Object {
    RUNTIME_CLASS(Quad, runtime::Object)
public:
    double v0_x = 0, v0_y = 0, v0_z = 0;
    double v1_x = 0, v1_y = 0, v1_z = 0;
    double v2_x = 0, v2_y = 0, v2_z = 0;
    double v3_x = 0, v3_y = 0, v3_z = 0;
};

/// The frame of a wall's plane that the wall and each of its faces keep: the
/// constants q1, q2 of the map from a pixel of the picture to the plane's
/// parameters, the world edge vectors from corner 0 (gb1, gb2), the
/// parameters of the corners in the wall's unit square (px, py) and of its
/// edges (pb1, pb2), where the shadows are stored, and the margins of the
/// shadow-test point in the parameters (ds, dt).
struct PlaneFrame {
    double q1 = 0, q2 = 0;
    double gb1_x = 0, gb1_y = 0, gb1_z = 0, gb2_x = 0, gb2_y = 0, gb2_z = 0;
    double px0 = 0, py0 = 0, px1 = 0, py1 = 0, px2 = 0, py2 = 0, px3 = 0, py3 = 0;
    double pb1_x = 0, pb1_y = 0, pb2_x = 0, pb2_y = 0;
    double ds = 0, dt = 0;
};

/// A quad drawn into a bitmap of its own: its corners projected (s0 to s3)
/// relative to the top-left of their bounding box, which lies at (x, y) to
/// (maxX, maxY), width by height, in the bitmap of projection origin
/// (origin_x, origin_y) before the shift; the screen edge vectors from
/// corner 0 to corners 1 and 3 (b0, b1) and their determinant
/// d = b0_y * b1_x - b0_x * b1_y.
class ScreenQuad : public Quad {
    RUNTIME_CLASS(ScreenQuad, Quad)
public:
    std::int32_t s0_x = 0, s0_y = 0, s1_x = 0, s1_y = 0, s2_x = 0, s2_y = 0, s3_x = 0, s3_y = 0;
    std::int32_t b0_x = 0, b0_y = 0, b1_x = 0, b1_y = 0;
    double d = 0;
    std::int32_t origin_x = 0, origin_y = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t maxX = 0, maxY = 0;
    std::int32_t width = 0, height = 0;

    /// The screen fields from the grid points `corners` (the corners, or the
    /// corners relative to another point) projected with the origin.
    void setScreen(const double (&corners)[4][3], std::int32_t originX, std::int32_t originY);
};

}  // namespace game::world
