/*
 * Projects a quad's four corners to the screen, derives its bounding box and edge vectors, and
 * registers the fields of both quad classes so they can be reached by name. setScreen fills all
 * the screen fields in one pass, and each step uses what the one before left in the members.
 */
#include "game/world/Quad.h"

#include "game/render/BitmapProjection.h"
#include "runtime/ClassTable.h"

namespace game::world {

void ScreenQuad::setScreen(const double (&corners)[4][3], std::int32_t originX, std::int32_t originY) {
    std::int32_t* const sx[4] = {&s0_x, &s1_x, &s2_x, &s3_x};
    std::int32_t* const sy[4] = {&s0_y, &s1_y, &s2_y, &s3_y};
    const render::ScreenBounds b = render::projectPoints(corners, originX, originY, sx, sy);
    x = b.x, y = b.y, maxX = b.maxX, maxY = b.maxY, width = b.width, height = b.height;
    // Set before the shift, which works on these members together with the corners.
    origin_x = originX;
    origin_y = originY;
    render::shiftToBounds(b, sx, sy, origin_x, origin_y);
    b0_x = render::edge32(s0_x, s1_x);
    b0_y = render::edge32(s0_y, s1_y);
    b1_x = render::edge32(s0_x, s3_x);
    b1_y = render::edge32(s0_y, s3_y);
    // With b0 = (0, 10) and b1 = (20, 0), d is 10 * 20 - 0 * 0 = 200. It is 0 when the two edges
    // are parallel.
    d = render::cross32(b1_x, b0_y, b1_y, b0_x);
}

RUNTIME_CLASS_TABLE(Quad, "game.world.Quad")
    RUNTIME_FIELD(v0_x)
    RUNTIME_FIELD(v0_y)
    RUNTIME_FIELD(v0_z)
    RUNTIME_FIELD(v1_x)
    RUNTIME_FIELD(v1_y)
    RUNTIME_FIELD(v1_z)
    RUNTIME_FIELD(v2_x)
    RUNTIME_FIELD(v2_y)
    RUNTIME_FIELD(v2_z)
    RUNTIME_FIELD(v3_x)
    RUNTIME_FIELD(v3_y)
    RUNTIME_FIELD(v3_z)
RUNTIME_CLASS_TABLE_END(Quad)

RUNTIME_CLASS_TABLE(ScreenQuad, "game.world.ScreenQuad")
    RUNTIME_FIELD(s0_x)
    RUNTIME_FIELD(s0_y)
    RUNTIME_FIELD(s1_x)
    RUNTIME_FIELD(s1_y)
    RUNTIME_FIELD(s2_x)
    RUNTIME_FIELD(s2_y)
    RUNTIME_FIELD(s3_x)
    RUNTIME_FIELD(s3_y)
    RUNTIME_FIELD(b0_x)
    RUNTIME_FIELD(b0_y)
    RUNTIME_FIELD(b1_x)
    RUNTIME_FIELD(b1_y)
    RUNTIME_FIELD(d)
    RUNTIME_FIELD(origin_x)
    RUNTIME_FIELD(origin_y)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(maxX)
    RUNTIME_FIELD(maxY)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
RUNTIME_CLASS_TABLE_END(ScreenQuad)

}  // namespace game::world
