#pragma once

#include <memory>

#include "platform/display/Matrix.h"

namespace platform {

class Tileset;

/// One instance of a tileset rectangle on a Tilemap: position, scale,
/// rotation (degrees, about the origin point) and alpha.
class Tile : public runtime::Object {
public:
    explicit Tile(int id = 0, double x = 0, double y = 0, double scaleX = 1, double scaleY = 1, double rotation = 0,
                  double originX = 0, double originY = 0)
        : id(id), x(x), y(y), scaleX(scaleX), scaleY(scaleY), rotation(rotation), originX(originX), originY(originY) {}

    int id;
    double x, y, scaleX, scaleY, rotation, originX, originY;
    double alpha = 1;
    bool visible = true;
    /// Overrides the tile map's tileset when set.
    std::shared_ptr<Tileset> tileset;

    /// Tile space to the tile map's space.
    Matrix matrix() const;
};

}  // namespace platform
