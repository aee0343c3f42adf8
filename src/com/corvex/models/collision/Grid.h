#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/models/collision/Hitbox.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace com::corvex::models::collision {

class Pixelmask;

/// The solid cells of a tile layer, so that simple-physics actors collide
/// with tiles. Its first cell has its corner at the scene origin.
class Grid : public Hitbox {
    RUNTIME_CLASS(Grid, Hitbox)
public:
    /// Cell arguments are pixel positions; nothing sets it.
    bool usePositions = false;
    int32_t columns = 0;
    int32_t rows = 0;
    /// data[row][column]: the cell is solid; a row grows when a cell past
    /// its end is written.
    std::vector<std::vector<bool>> data;
    /// The size of one cell.
    std::shared_ptr<platform::Rectangle> _tile = std::make_shared<platform::Rectangle>();
    /// The engine's shared scratch objects (Utils.rect, point, point2): no
    /// value in them is kept across a test.
    std::shared_ptr<platform::Rectangle> _rect;
    std::shared_ptr<platform::Point> _point;
    std::shared_ptr<platform::Point> _point2;

    /// Fails with "Illegal Grid, sizes cannot be 0." when a size is 0.
    Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x = 0, int32_t y = 0);
    static std::shared_ptr<Grid> create(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight,
                                        int32_t x = 0, int32_t y = 0);

    /// The cell lies inside the grid.
    bool checkTile(int32_t column, int32_t row) const;
    /// False outside the grid.
    bool getTile(int32_t column = 0, int32_t row = 0) const;
    /// Nothing outside the grid.
    void setTile(int32_t column = 0, int32_t row = 0, bool solid = true);
    void clearTile(int32_t column = 0, int32_t row = 0);
    void setRect(int32_t column = 0, int32_t row = 0, int32_t width = 1, int32_t height = 1, bool solid = true);
    void clearRect(int32_t column = 0, int32_t row = 0, int32_t width = 1, int32_t height = 1);
    int32_t get_tileWidth() const;
    int32_t get_tileHeight() const;

    bool collideHitbox(const std::shared_ptr<Hitbox>& other) override;
    bool collideMask(const std::shared_ptr<Mask>& other) override;
    /// Traces that pixel masks do not work here and answers false.
    bool collidePixelmask(const std::shared_ptr<Pixelmask>& other);
    /// The two components of the axis in ascending order, into `result`.
    void squareProjection(const std::shared_ptr<platform::Point>& axis, const std::shared_ptr<platform::Point>& result);

private:
    /// In position mode, pixel positions to cell numbers.
    void toCell(int32_t& column, int32_t& row) const;
    bool cell(int32_t column, int32_t row) const;
    void storeCell(int32_t column, int32_t row, bool solid);
    /// The first solid cell (rows, then columns) under the box, grid frame.
    bool anySolid(double x, double y, double width, double height, int32_t& column, int32_t& row) const;
    std::shared_ptr<platform::Rectangle> workRect();
};

using GridPtr = std::shared_ptr<Grid>;

}  // namespace com::corvex::models::collision
