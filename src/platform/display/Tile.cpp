/*
 * Builds a tile's matrix: origin to zero, then scale, turn in radians, move to x, y.
 */
#include "platform/display/Tile.h"

#include <cmath>

namespace platform {

Matrix Tile::matrix() const {
    Matrix m(1, 0, 0, 1, -originX, -originY);
    m.scale(scaleX, scaleY);
    if (rotation != 0) m.rotate(rotation * 3.14159265358979323846 / 180.0);
    m.translate(x, y);
    return m;
}

}  // namespace platform
