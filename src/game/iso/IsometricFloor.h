#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::iso {

/// The floor tables: for every cell of the isometric grid, whether a floor
/// lies at its base, whether a wall block fills it, and the shape of a
/// sloped floor (ramps and stairs, heights in levels above the cell's
/// level).
///
/// Each table is one flat array over all cells; cell (row, column, level)
/// is element column + `nColumns` x (row + level x `nRows`). A cell is
/// inside the grid when 0 <= row < gridHeight / tileSize, 0 <= column <
/// gridWidth / tileSize and 0 <= level < gridDepth / tileDepth, the
/// quotients taken in floating point; a grid setting of zero or less leaves
/// no cell inside. Reads outside the grid or past a table give false or 0;
/// a store into an inside cell past a table's end first extends the table
/// (never beyond `MAX_CELLS`). Positions are grid pixels within one level.
class IsometricFloor : public runtime::Object {
    RUNTIME_CLASS(IsometricFloor, runtime::Object)
    IsometricFloor() = delete;

public:
    /// The largest table: a grid of 128 rows, columns and levels (the map
    /// editor's largest map). `initFloors` asked for more reports IF00 and
    /// makes tables of this size.
    static constexpr std::int32_t MAX_CELLS = 128 * 128 * 128;

    static inline std::vector<bool> floorTiles;
    static inline std::vector<bool> wallTiles;
    static inline std::vector<bool> floorSloped;
    /// Rise of a ramp in levels across one cell along x and along y.
    static inline std::vector<double> floorSlopeX;
    static inline std::vector<double> floorSlopeY;
    /// Height offset of a ramp in levels (its x and y parts).
    static inline std::vector<double> floorIntX;
    static inline std::vector<double> floorIntY;

    /// Seven new tables of n entries (false and 0); none for n <= 0.
    static void initFloors(std::int32_t n);

    static bool getFloor(std::int32_t row, std::int32_t column, std::int32_t level);
    static bool getWall(std::int32_t row, std::int32_t column, std::int32_t level);
    static bool getSloped(std::int32_t row, std::int32_t column, std::int32_t level);
    static double getSlopeX(std::int32_t row, std::int32_t column, std::int32_t level);
    static double getSlopeY(std::int32_t row, std::int32_t column, std::int32_t level);
    static double getIntX(std::int32_t row, std::int32_t column, std::int32_t level);
    static double getIntY(std::int32_t row, std::int32_t column, std::int32_t level);

    /// A cell outside the grid reports IF04 (row), IF05 (column) or IF06
    /// (level), the first that fails, and stores nothing.
    static void setFloor(std::int32_t row, std::int32_t column, std::int32_t level, bool value);
    /// As `setFloor`, with IF34, IF35, IF36.
    static void setWall(std::int32_t row, std::int32_t column, std::int32_t level, bool value);
    /// These ignore a cell outside the grid without a report.
    static void setSloped(std::int32_t row, std::int32_t column, std::int32_t level, bool value);
    static void setSlopeX(std::int32_t row, std::int32_t column, std::int32_t level, double value);
    static void setSlopeY(std::int32_t row, std::int32_t column, std::int32_t level, double value);
    static void setIntX(std::int32_t row, std::int32_t column, std::int32_t level, double value);
    static void setIntY(std::int32_t row, std::int32_t column, std::int32_t level, double value);

    /// The floor flag of the cell holding the grid point.
    static bool getGridFloor(double x, double y, double z);
    /// The stairs height of the point in levels above its level's base: 0
    /// where the cell is not sloped, else fx x slopeX + intX + intY + fy x
    /// slopeY with fx, fy the point's place in the cell (0 up to 1).
    static double getStairs(double x, double y, std::int32_t level);
    /// The height (pixels) of the first floor surface at or below the point:
    /// -tileDepth when no level at or below it has a floor there, and the
    /// base of its own level for a point below the grid.
    static double firstFloorBelow(double x, double y, double z);
    /// The actor type named by the "actor=" item of tile data, or "" (IF20
    /// for an item with more than one "=").
    static std::string parseTileActor(const runtime::NullableText& data);
    /// The floor table of one level from a scene tile layer: a tile with a
    /// collision shape is a floor; each cell's tile data names an actor type
    /// made at the tile (IF11 ends the conversion at a cell that names
    /// none; IF10 for a layout that is neither 0 nor 1).
    static void layerToFloor(std::int32_t level, std::int32_t unused, const runtime::NullableText& layerId);

    /// Class-level state back to its start (a game reload, a test).
    static void resetStatics();
};

}  // namespace game::iso
