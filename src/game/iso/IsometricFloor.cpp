// The floor tables: floors, wall blocks and ramps per grid cell, and the
// conversion of a scene tile layer into one level's floors.

#include "game/iso/IsometricFloor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::iso {

using facade::BrenicIsometric;

namespace {

/// A quotient of two grid settings in floating point (a bound of the cell
/// numbers); 0 when the divisor leaves no cell.
double quotient(std::int32_t size, std::int32_t cell) {
    // The fraction is kept on purpose: a size of 100 with cells of 32 gives 3.125, so cell 3,
    // which is only partly covered, still counts as inside. A cell size of 0 gives a bound of 0,
    // which no cell number is below.
    return cell > 0 ? static_cast<double>(size) / static_cast<double>(cell) : 0.0;
}

// The three bounds are worked out from the settings on each call, so a changed grid size counts at
// once. Rows follow the height, columns the width and levels the depth.
double rowBound() { return quotient(BrenicIsometric::gridHeight, BrenicIsometric::tileSize); }
double columnBound() { return quotient(BrenicIsometric::gridWidth, BrenicIsometric::tileSize); }
double levelBound() { return quotient(BrenicIsometric::gridDepth, BrenicIsometric::tileDepth); }

bool inside(std::int32_t v, double bound) { return v >= 0 && v < bound; }

bool valid(std::int32_t row, std::int32_t column, std::int32_t level) {
    return inside(row, rowBound()) && inside(column, columnBound()) && inside(level, levelBound());
}

/// The table index of an inside cell (64-bit: the settings may be set by
/// name to anything); -1 for a cell outside.
std::int64_t indexOf(std::int32_t row, std::int32_t column, std::int32_t level) {
    // Checking the cell first matters: a column past the end of its row would otherwise give the
    // index of a cell in the next row.
    if (!valid(row, column, level)) return -1;
    // Columns run fastest, then rows, then levels. With 10 columns and 8 rows, row 2, column 3,
    // level 1 is 3 + 10 * (2 + 1 * 8) = 103. The bounds come from the grid sizes but the strides
    // from nColumns and nRows, so the two have to agree for each cell to have its own entry.
    const std::int64_t index =
        column + static_cast<std::int64_t>(BrenicIsometric::nColumns) *
                     (row + static_cast<std::int64_t>(level) * BrenicIsometric::nRows);
    return index;
}

// Reads as false or 0 for a cell outside the grid, without a report, so callers may probe
// neighbouring cells freely.
template <class T>
T read(const std::vector<T>& table, std::int32_t row, std::int32_t column, std::int32_t level) {
    const std::int64_t i = indexOf(row, column, level);
    // A cell inside the grid can still lie past the end of a table that has not grown that far.
    if (i < 0 || static_cast<std::uint64_t>(i) >= table.size()) return T{};
    return table[static_cast<std::size_t>(i)];
}

// Writes outside the grid, or at an index of MAX_CELLS or more, are dropped silently; setters that
// want a report call reportOutside first.
template <class T>
void store(std::vector<T>& table, std::int32_t row, std::int32_t column, std::int32_t level, T value) {
    const std::int64_t i = indexOf(row, column, level);
    if (i < 0 || i >= IsometricFloor::MAX_CELLS) return;
    const auto at = static_cast<std::size_t>(i);
    // Grows this one table just far enough, the new entries false or 0. The other tables keep
    // their length, so each read checks the size of its own table.
    if (at >= table.size()) table.resize(at + 1, T{});
    table[at] = value;
}

std::string number(double v) { return runtime::Dynamic(v).toText(); }

/// The bound report of a setter, or false when the cell is inside.
bool reportOutside(const char* name, const char* rowCode, const char* columnCode, const char* levelCode,
                   std::int32_t row, std::int32_t column, std::int32_t level) {
    // Checked in the order row, column, level, and only the first axis that fails is reported.
    const struct {
        const char* code;
        const char* axis;
        std::int32_t value;
        double bound;
    } checks[] = {{rowCode, "row", row, rowBound()},
                  {columnCode, "column", column, columnBound()},
                  {levelCode, "level", level, levelBound()}};
    for (const auto& c : checks) {
        if (inside(c.value, c.bound)) continue;
        // The limit shown is the bound less one, the last valid number of a whole grid: row 12 of
        // ten rows is shown against 9.
        BrenicIsometric::brenicError(c.code, std::string(name) + ": " + c.axis + " out of range. " +
                                                 std::to_string(c.value) + "/" + number(c.bound - 1));
        return true;
    }
    return false;
}

// Empty pieces are kept: two spaces in a row give an empty part between them, and an empty text
// gives one empty part, so the result has at least one entry.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = text.find(at, start);
        parts.push_back(text.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos) return parts;
        start = next + 1;
    }
}

}  // namespace

// Discards the old contents and gives the seven tables the same length. A negative count becomes
// 0; one above MAX_CELLS is reported and cut to it.
void IsometricFloor::initFloors(std::int32_t n) {
    std::int32_t size = std::max(n, 0);
    if (size > MAX_CELLS) {
        BrenicIsometric::brenicError("IF00", "initFloors: " + std::to_string(n) + " cells exceed the largest grid of " +
                                                 std::to_string(MAX_CELLS) + " cells.");
        size = MAX_CELLS;
    }
    const auto cells = static_cast<std::size_t>(size);
    floorTiles.assign(cells, false);
    wallTiles.assign(cells, false);
    floorSloped.assign(cells, false);
    floorSlopeX.assign(cells, 0.0);
    floorSlopeY.assign(cells, 0.0);
    floorIntX.assign(cells, 0.0);
    floorIntY.assign(cells, 0.0);
    // Tables shrunk by a smaller grid give their memory back.
    for (auto* t : {&floorTiles, &wallTiles, &floorSloped}) t->shrink_to_fit();
    for (auto* t : {&floorSlopeX, &floorSlopeY, &floorIntX, &floorIntY}) t->shrink_to_fit();
}

bool IsometricFloor::getFloor(std::int32_t r, std::int32_t c, std::int32_t l) { return read(floorTiles, r, c, l); }
bool IsometricFloor::getWall(std::int32_t r, std::int32_t c, std::int32_t l) { return read(wallTiles, r, c, l); }
bool IsometricFloor::getSloped(std::int32_t r, std::int32_t c, std::int32_t l) { return read(floorSloped, r, c, l); }
double IsometricFloor::getSlopeX(std::int32_t r, std::int32_t c, std::int32_t l) { return read(floorSlopeX, r, c, l); }
double IsometricFloor::getSlopeY(std::int32_t r, std::int32_t c, std::int32_t l) { return read(floorSlopeY, r, c, l); }
double IsometricFloor::getIntX(std::int32_t r, std::int32_t c, std::int32_t l) { return read(floorIntX, r, c, l); }
double IsometricFloor::getIntY(std::int32_t r, std::int32_t c, std::int32_t l) { return read(floorIntY, r, c, l); }

// Floor and wall setters report a cell outside the grid and leave the table alone.
void IsometricFloor::setFloor(std::int32_t r, std::int32_t c, std::int32_t l, bool v) {
    if (reportOutside("setFloor", "IF04", "IF05", "IF06", r, c, l)) return;
    store(floorTiles, r, c, l, v);
}

void IsometricFloor::setWall(std::int32_t r, std::int32_t c, std::int32_t l, bool v) {
    if (reportOutside("setWall", "IF34", "IF35", "IF36", r, c, l)) return;
    store(wallTiles, r, c, l, v);
}

// The ramp setters, from here to setIntY, skip the report: a cell outside is ignored without a
// message.
void IsometricFloor::setSloped(std::int32_t r, std::int32_t c, std::int32_t l, bool v) {
    store(floorSloped, r, c, l, v);
}
void IsometricFloor::setSlopeX(std::int32_t r, std::int32_t c, std::int32_t l, double v) {
    store(floorSlopeX, r, c, l, v);
}
void IsometricFloor::setSlopeY(std::int32_t r, std::int32_t c, std::int32_t l, double v) {
    store(floorSlopeY, r, c, l, v);
}
void IsometricFloor::setIntX(std::int32_t r, std::int32_t c, std::int32_t l, double v) { store(floorIntX, r, c, l, v); }
void IsometricFloor::setIntY(std::int32_t r, std::int32_t c, std::int32_t l, double v) { store(floorIntY, r, c, l, v); }

// Takes world coordinates; y picks the row and x the column, so the arguments change places on the
// way to getFloor.
bool IsometricFloor::getGridFloor(double x, double y, double z) {
    return getFloor(cellFloor(y / BrenicIsometric::tileSize), cellFloor(x / BrenicIsometric::tileSize),
                    cellFloor(z / BrenicIsometric::tileDepth));
}

// The height of a ramp above its level's base at a world position, in levels rather than world
// units; 0 where the cell has no ramp or lies outside the grid.
double IsometricFloor::getStairs(double x, double y, std::int32_t level) {
    const double size = BrenicIsometric::tileSize;
    const std::int32_t column = cellFloor(x / size);
    const std::int32_t row = cellFloor(y / size);
    if (!getSloped(row, column, level)) return 0;
    // The position within the cell as a share of its size: x = 48 with a size of 32 is column 1
    // and fx 0.5. A size of 0 never gets here, since no cell is then inside and the return above
    // is taken.
    const double fx = (x - size * column) / size;
    const double fy = (y - size * row) / size;
    // A plane over the cell, with both intercepts added together. With slope 1 in x and the rest
    // 0, fx 0.5 gives 0.5, half a level up.
    return fx * getSlopeX(row, column, level) + getIntX(row, column, level) + getIntY(row, column, level) +
           fy * getSlopeY(row, column, level);
}

// The world height of the nearest floor at or below z, including its ramp. With a tileDepth of 16,
// z = 40 starts at level 2; if only level 1 has a floor, the result is 16, or 24 halfway up a ramp
// one level high. When no floor is found the level ends at -1 and the result is -tileDepth.
double IsometricFloor::firstFloorBelow(double x, double y, double z) {
    std::int32_t level = cellFloor(z / BrenicIsometric::tileDepth);
    const std::int32_t row = cellFloor(y / BrenicIsometric::tileSize);
    const std::int32_t column = cellFloor(x / BrenicIsometric::tileSize);
    // A start below the grid is not searched: its own level number goes straight into the result.
    if (level >= 0) {
        // Levels above the grid hold no floor: the walk down starts at the
        // top level, in at most one step per level of the grid.
        const double bound = levelBound();
        // (A level past the largest table has no entry either.)
        const std::int32_t top =
            bound > 0 ? static_cast<std::int32_t>(std::min<double>(std::ceil(bound), MAX_CELLS)) - 1 : -1;
        // With no levels in the grid top is -1, so the loop does not run.
        level = std::min(level, top);
        while (level >= 0 && !getFloor(row, column, level)) --level;
    }
    return (getStairs(x, y, level) + level) * BrenicIsometric::tileDepth;
}

// Finds the actor name in tile data made of name=value items separated by spaces: "solid
// actor=Crate" gives "Crate". The first actor item wins, and items without an equals sign are
// skipped. An empty result means no name, whether the item is absent, empty or the data is
// malformed.
std::string IsometricFloor::parseTileActor(const runtime::NullableText& data) {
    const std::string text = data.value_or("");
    for (const std::string& item : split(text, ' ')) {
        if (item.find('=') == std::string::npos) continue;
        const std::vector<std::string> parts = split(item, '=');
        // An item with two equals signs splits into three parts and ends the search, even if an
        // actor item follows it.
        if (parts.size() != 2) {
            BrenicIsometric::brenicError("IF20", "parseTileActor: bad tile data:" + text);
            return "";
        }
        if (parts[0] == "actor") return parts[1];
    }
    return "";
}

// Fills one level of the floor table from a band of the scene's tile columns and creates the
// actors its tiles name. The wall and ramp tables are not touched.
void IsometricFloor::layerToFloor(std::int32_t level, std::int32_t, const runtime::NullableText& layerId) {
    if (BrenicIsometric::tileSize <= 0) return;
    // Whole cells only: a partly covered cell at the edge is not converted.
    const std::int32_t m = BrenicIsometric::gridWidth / BrenicIsometric::tileSize;
    const std::int32_t h = BrenicIsometric::gridHeight / BrenicIsometric::tileSize;
    std::int64_t start = 0;
    if (BrenicIsometric::conversionMode == 0) {
        // In mode 0 the levels stand side by side in the scene: with 10 columns per level, level 2
        // starts at scene column 20. In mode 1 each level starts at column 0.
        start = static_cast<std::int64_t>(m) * level;
    } else if (BrenicIsometric::conversionMode != 1) {
        BrenicIsometric::brenicError("IF10", "layerToFloor: bad conversionMode.");
        return;
    }
    // The scene's tile columns are 32-bit: a band beyond them holds no tile.
    if (start < INT32_MIN || start + m > INT32_MAX) return;
    const auto s = static_cast<std::int32_t>(start);

    using com::corvex::behavior::Script;
    const std::shared_ptr<com::corvex::Engine> engine = com::corvex::Engine::engine;
    if (!engine) return;
    // A text that is no number counts as 0, as a null text does.
    const double parsed = layerId ? runtime::parseFloatValue(*layerId) : 0.0;
    const std::int32_t id = std::isnan(parsed) ? 0 : com::corvex::utils::toInt32(parsed);
    // Used only in the message below, where a null id shows as "null".
    const std::string idText = layerId.value_or("null");

    for (std::int32_t r = 0; r < h; ++r) {
        // c counts scene columns and c - s grid columns: with s = 20, scene column 23 is grid
        // column 3. The tile reads and the actor's position use c, the floor table c - s.
        for (std::int32_t c = s; c < s + m; ++c) {
            auto layer = engine->getLayerById(id, true);
            const bool floor = Script::tileExistsAt(r, c, layer) && Script::tileCollisionAt(r, c, layer);
            // Written for false as well, so converting a level again clears floors whose tiles are
            // gone.
            setFloor(r, c - s, level, floor);
            const std::string name = parseTileActor(Script::getTileDataAt(r, c, layer));
            // Each tile of the band has to name an actor, even one that is no floor. The first
            // that does not ends the whole conversion; the floors stored so far, this cell's
            // included, and the actors already created remain.
            if (name.empty()) {
                BrenicIsometric::brenicError("IF11", "layerToFloor: bad or missing tile data at row:" +
                                                         std::to_string(r) + " col:" + std::to_string(c) +
                                                         " layer:" + idText);
                return;
            }
            // A name of no actor type makes no actor.
            if (auto type = Script::getActorTypeByName(name))
                Script::createRecycledActor(type, static_cast<double>(BrenicIsometric::tileSize) * c,
                                            static_cast<double>(BrenicIsometric::tileSize) * r, 2);
        }
    }
}

// Leaves the tables empty, so reads give false or 0 until initFloors sizes them or a setter grows
// one.
void IsometricFloor::resetStatics() { initFloors(0); }

RUNTIME_CLASS_TABLE(IsometricFloor, "game.iso.IsometricFloor")
    RUNTIME_STATIC_FIELD(floorTiles)
    RUNTIME_STATIC_FIELD(wallTiles)
    RUNTIME_STATIC_FIELD(floorSloped)
    RUNTIME_STATIC_FIELD(floorSlopeX)
    RUNTIME_STATIC_FIELD(floorSlopeY)
    RUNTIME_STATIC_FIELD(floorIntX)
    RUNTIME_STATIC_FIELD(floorIntY)
    RUNTIME_STATIC_METHOD(initFloors)
    RUNTIME_STATIC_METHOD(getFloor)
    RUNTIME_STATIC_METHOD(getWall)
    RUNTIME_STATIC_METHOD(getSloped)
    RUNTIME_STATIC_METHOD(getSlopeX)
    RUNTIME_STATIC_METHOD(getSlopeY)
    RUNTIME_STATIC_METHOD(getIntX)
    RUNTIME_STATIC_METHOD(getIntY)
    RUNTIME_STATIC_METHOD(setFloor)
    RUNTIME_STATIC_METHOD(setWall)
    RUNTIME_STATIC_METHOD(setSloped)
    RUNTIME_STATIC_METHOD(setSlopeX)
    RUNTIME_STATIC_METHOD(setSlopeY)
    RUNTIME_STATIC_METHOD(setIntX)
    RUNTIME_STATIC_METHOD(setIntY)
    RUNTIME_STATIC_METHOD(getGridFloor)
    RUNTIME_STATIC_METHOD(getStairs)
    RUNTIME_STATIC_METHOD(firstFloorBelow)
    RUNTIME_STATIC_METHOD(parseTileActor)
    RUNTIME_STATIC_METHOD(layerToFloor)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(IsometricFloor)

RUNTIME_STATICS_RESET(IsometricFloor, 300)

}  // namespace game::iso
