/*
 * Tests boxes against the solid cells of a tile layer. The collide methods build a pixel box,
 * anySolid turns it into cell ranges with cellRange, and the first solid cell ends the search.
 * Edits go through toCell, which converts positions if that mode is on, and storeCell, which drops
 * cells outside the grid. Handlers for other masks are registered by class name in the
 * constructor. The box is built in a scratch rectangle shared with other code, so its values hold
 * only within one test.
 */
#include "com/corvex/models/collision/Grid.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/collision/Pixelmask.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::models::collision {

namespace {

/// Cells of a tile size covering [from, from + length - 1] pixels, clamped to
/// [0, count - 1]; false when the range misses the grid. Cell numbers are
/// floored, so a box left of or above the grid never reaches its first
/// column or row.
bool cellRange(double from, double length, double tile, int32_t count, int32_t& first, int32_t& last) {
    // Written as !(tile > 0) so that NaN is refused along with zero and negative sizes.
    if (count <= 0 || !(tile > 0) || !std::isfinite(from) || !std::isfinite(length)) return false;
    double lo = std::floor(from / tile);
    // The last pixel is from + length - 1, so a box ending on a cell's edge does not touch the
    // next cell: with tiles of 32, from 0 and length 32 reach only cell 0, while from 30 and
    // length 40 reach floor(69 / 32) = 2.
    double hi = std::floor((from + length - 1) / tile);
    // Has to run before the clamping, which would otherwise pull a box beyond the grid onto its
    // border cells.
    if (!(hi >= lo) || hi < 0 || lo > count - 1) return false;
    first = static_cast<int32_t>(std::max(lo, 0.0));
    // The limit is applied while the value is still a double, so a far-off coordinate can't
    // overflow the cast.
    last = static_cast<int32_t>(std::min(hi, static_cast<double>(count - 1)));
    return true;
}

}  // namespace

Grid::Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x, int32_t y) {
    // Zero is refused before the divisions below. Negative sizes pass this test.
    if (width == 0 || height == 0 || tileWidth == 0 || tileHeight == 0)
        throw runtime::Failure("Illegal Grid, sizes cannot be 0.");
    _class = "com.corvex.models.collision.Grid";
    _rect = utils::Utils::rect;
    _point = utils::Utils::point;
    _point2 = utils::Utils::point2;
    // Only whole cells count: a width of 100 with tiles of 32 gives 3 columns, and the last 4
    // pixels belong to none.
    columns = runtime::truncateToInt(static_cast<double>(width) / tileWidth);
    rows = runtime::truncateToInt(static_cast<double>(height) / tileHeight);
    _tile = std::make_shared<platform::Rectangle>(0, 0, tileWidth, tileHeight);
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    usePositions = false;
    groupID = 1;
    // The keys are full class names and have to match the text the other masks carry in _class.
    // The handlers hold a plain this pointer, so they may be called only while the grid lives.
    _check["com.corvex.models.collision.Mask"] = [this](const std::shared_ptr<Mask>& other) {
        return collideMask(other);
    };
    _check["com.corvex.models.collision.Hitbox"] = [this](const std::shared_ptr<Mask>& other) {
        auto box = std::dynamic_pointer_cast<Hitbox>(other);
        return box ? collideHitbox(box) : false;
    };
    _check["com.corvex.models.collision.Pixelmask"] = [this](const std::shared_ptr<Mask>& other) {
        return collidePixelmask(std::dynamic_pointer_cast<Pixelmask>(other));
    };
    // Negative sizes give no cells.
    data.assign(static_cast<std::size_t>(std::max(rows, 0)), {});
}

std::shared_ptr<Grid> Grid::create(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x,
                                   int32_t y) {
    return std::make_shared<Grid>(width, height, tileWidth, tileHeight, x, y);
}

bool Grid::checkTile(int32_t column, int32_t row) const {
    return column >= 0 && column < columns && row >= 0 && row < rows;
}

void Grid::toCell(int32_t& column, int32_t& row) const {
    if (!usePositions) return;
    int32_t tw = get_tileWidth();
    int32_t th = get_tileHeight();
    // Flooring a double sends position -5 with tiles of 32 to cell -1, outside the grid; integer
    // division would give cell 0. A tile size of 0 also gives -1, which checkTile refuses.
    column = tw != 0 ? runtime::truncateToInt(std::floor(static_cast<double>(column) / tw)) : -1;
    row = th != 0 ? runtime::truncateToInt(std::floor(static_cast<double>(row) / th)) : -1;
}

bool Grid::cell(int32_t column, int32_t row) const {
    // Columns, rows and data are separate public fields, so the row is checked against the real
    // storage too.
    if (!checkTile(column, row) || static_cast<std::size_t>(row) >= data.size()) return false;
    const auto& line = data[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < line.size() && line[static_cast<std::size_t>(column)];
}

void Grid::storeCell(int32_t column, int32_t row, bool solid_) {
    if (!checkTile(column, row) || static_cast<std::size_t>(row) >= data.size()) return;
    auto& line = data[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= line.size()) {
        if (!solid_) return;  // cells past the end read false already
        // Rows start empty and grow on demand: writing column 5 of an empty row makes six cells,
        // the first five false.
        line.resize(static_cast<std::size_t>(column) + 1, false);
    }
    line[static_cast<std::size_t>(column)] = solid_;
}

bool Grid::getTile(int32_t column, int32_t row) const {
    // The parameters are copies, so the conversion doesn't reach the caller.
    toCell(column, row);
    return cell(column, row);
}

void Grid::setTile(int32_t column, int32_t row, bool solid_) {
    toCell(column, row);
    storeCell(column, row, solid_);
}

void Grid::clearTile(int32_t column, int32_t row) { setTile(column, row, false); }

void Grid::setRect(int32_t column, int32_t row, int32_t width, int32_t height, bool solid_) {
    if (usePositions) {
        // Pixel rectangle: the cells it covers.
        int32_t c0 = 0, c1 = -1, r0 = 0, r1 = -1;
        if (width <= 0 || height <= 0) return;
        // With tiles of 32, column 40 and width 30 cover pixels 40 to 69, so cells 1 and 2 are
        // written.
        if (!cellRange(column, width, _tile->width, columns, c0, c1)) return;
        if (!cellRange(row, height, _tile->height, rows, r0, r1)) return;
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) storeCell(c, r, solid_);
        return;
    }
    if (width <= 0 || height <= 0) return;
    // Only the cells inside the grid can change; the loops visit no others.
    int64_t r0 = std::max<int64_t>(row, 0), r1 = std::min<int64_t>(int64_t{row} + height, rows);
    // The sum is taken in 64 bits so that a huge width can't overflow. The end is exclusive:
    // column -2 with width 5 writes columns 0 to 2.
    int64_t c0 = std::max<int64_t>(column, 0), c1 = std::min<int64_t>(int64_t{column} + width, columns);
    for (int64_t r = r0; r < r1; ++r)
        for (int64_t c = c0; c < c1; ++c) storeCell(static_cast<int32_t>(c), static_cast<int32_t>(r), solid_);
}

void Grid::clearRect(int32_t column, int32_t row, int32_t width, int32_t height) {
    setRect(column, row, width, height, false);
}

int32_t Grid::get_tileWidth() const { return runtime::truncateToInt(_tile ? _tile->width : 0); }
int32_t Grid::get_tileHeight() const { return runtime::truncateToInt(_tile ? _tile->height : 0); }

// The two output numbers are written only on a hit, so they mean nothing after false.
bool Grid::anySolid(double x, double y, double width, double height, int32_t& hitColumn, int32_t& hitRow) const {
    int32_t c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    if (!_tile || !cellRange(x, width, _tile->width, columns, c0, c1)) return false;
    if (!cellRange(y, height, _tile->height, rows, r0, r1)) return false;
    for (int32_t r = r0; r <= r1; ++r) {
        for (int32_t c = c0; c <= c1; ++c) {
            if (cell(c, r)) {
                hitColumn = c;
                hitRow = r;
                return true;
            }
        }
    }
    return false;
}

std::shared_ptr<platform::Rectangle> Grid::workRect() {
    // A private rectangle is made only if the shared one is missing, for instance after the field
    // was cleared.
    if (!_rect) _rect = std::make_shared<platform::Rectangle>();
    return _rect;
}

bool Grid::collideHitbox(const std::shared_ptr<Hitbox>& other) {
    // The parent is a weak reference; locking it keeps the actor alive for the test, and a box
    // without an actor never collides.
    auto q = other ? other->parent.lock() : nullptr;
    if (!q) return false;
    auto rect = workRect();
    // The box is the actor's collision position plus the hitbox's own offset.
    rect->x = q->colX + other->_x;
    rect->y = q->colY + other->_y;
    int32_t c = 0, r = 0;
    if (!anySolid(rect->x, rect->y, other->_width, other->_height, c, r)) return false;
    // Records the struck cell in pixels for the code that resolves the contact: column 3 with
    // tiles of 32 gives x = 96. A miss leaves the previous bounds in place.
    lastBounds->x = c * _tile->width;
    lastBounds->y = r * _tile->height;
    lastBounds->width = _tile->width;
    lastBounds->height = _tile->height;
    other->lastColID = groupID;
    return true;
}

// Uses the other actor's whole cached size instead of a shape of the mask, and reports only yes or
// no: lastBounds and lastColID stay untouched.
bool Grid::collideMask(const std::shared_ptr<Mask>& other) {
    auto q = other ? other->parent.lock() : nullptr;
    if (!q) return false;
    auto p = parent.lock();
    auto rect = workRect();
    // Moves the box into the frame of the grid's own actor; without one, it stays in scene
    // coordinates.
    rect->x = q->colX - (p ? p->colX : 0);
    rect->y = q->colY - (p ? p->colY : 0);
    int32_t c = 0, r = 0;
    return anySolid(rect->x, rect->y, q->cacheWidth, q->cacheHeight, c, r);
}

// The argument is never read, so the null that a failed cast in the handler yields is harmless.
bool Grid::collidePixelmask(const std::shared_ptr<Pixelmask>&) {
    RUNTIME_TRACE("Pixelmasks will not work in targets other than flash due to hittest not being implemented in openfl.");
    return false;
}

// An axis of (5, 2) gives (2, 5). The two points must be different objects, because result->x is
// written before axis->x is read.
void Grid::squareProjection(const std::shared_ptr<platform::Point>& axis, const std::shared_ptr<platform::Point>& result) {
    if (!axis || !result) return;
    if (axis->x < axis->y) {
        result->x = axis->x;
        result->y = axis->y;
    } else {
        result->x = axis->y;
        result->y = axis->x;
    }
}

// The values after the method names repeat the default arguments in Grid.h. They are separate
// copies, so a changed default has to be changed in both places.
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
