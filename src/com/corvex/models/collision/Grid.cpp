#include "com/corvex/models/collision/Grid.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/Pixelmask.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::collision {

Grid::Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x, int32_t y)
    : _tile(std::make_shared<platform::Rectangle>(0, 0, tileWidth, tileHeight)) {
    _class = "com.corvex.models.collision.Grid";
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    groupID = 1;
}

std::shared_ptr<Grid> Grid::create(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { CORVEX_UNBUILT(); }
bool Grid::checkTile(int32_t, int32_t) const { CORVEX_UNBUILT(); }
bool Grid::getTile(int32_t, int32_t) const { CORVEX_UNBUILT(); }
void Grid::setTile(int32_t, int32_t, bool) { CORVEX_UNBUILT(); }
void Grid::clearTile(int32_t, int32_t) { CORVEX_UNBUILT(); }
void Grid::setRect(int32_t, int32_t, int32_t, int32_t, bool) { CORVEX_UNBUILT(); }
void Grid::clearRect(int32_t, int32_t, int32_t, int32_t) { CORVEX_UNBUILT(); }
int32_t Grid::get_tileWidth() const { CORVEX_UNBUILT(); }
int32_t Grid::get_tileHeight() const { CORVEX_UNBUILT(); }
bool Grid::collideHitbox(const std::shared_ptr<Hitbox>&) { CORVEX_UNBUILT(); }
bool Grid::collideMask(const std::shared_ptr<Mask>&) { CORVEX_UNBUILT(); }
bool Grid::collidePixelmask(const std::shared_ptr<Pixelmask>&) { CORVEX_UNBUILT(); }
void Grid::squareProjection(const std::shared_ptr<platform::Point>&, const std::shared_ptr<platform::Point>&) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(Grid, "com.corvex.models.collision.Grid")
    RUNTIME_FIELD(usePositions)
    RUNTIME_FIELD(columns)
    RUNTIME_FIELD(rows)
    RUNTIME_FIELD(data)
    RUNTIME_FIELD(_tile)
    RUNTIME_FIELD(_rect)
    RUNTIME_FIELD(_point)
    RUNTIME_FIELD(_point2)
    RUNTIME_ACCESSOR_READONLY(tileWidth, get_tileWidth)
    RUNTIME_ACCESSOR_READONLY(tileHeight, get_tileHeight)
    RUNTIME_METHOD(checkTile)
    RUNTIME_METHOD(getTile, 0, 0)
    RUNTIME_METHOD(setTile, 0, 0, true)
    RUNTIME_METHOD(clearTile, 0, 0)
    RUNTIME_METHOD(setRect, 0, 0, 1, 1, true)
    RUNTIME_METHOD(clearRect, 0, 0, 1, 1)
    RUNTIME_METHOD(get_tileWidth)
    RUNTIME_METHOD(get_tileHeight)
    RUNTIME_METHOD(collideHitbox)
    RUNTIME_METHOD(collideMask)
    RUNTIME_METHOD(collidePixelmask)
    RUNTIME_METHOD(squareProjection)
    RUNTIME_STATIC_METHOD(create, 0, 0)
    RUNTIME_CONSTRUCTOR(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    RUNTIME_CONSTRUCTOR_DEFAULTS(0, 0)
RUNTIME_CLASS_TABLE_END(Grid)

}  // namespace com::corvex::models::collision
