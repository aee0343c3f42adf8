// Projection between grid and scene space, cell lookups, the stacked scene
// layout and directions.

#include <cmath>
#include <cstdint>

#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"

namespace game::iso {

using facade::BrenicIsometric;

namespace {

/// Degrees per radian as the engine has always used it (not 180 / pi).
constexpr double kDegrees = 57.2958;

/// The scene x of a stacked-layout point with its level strip taken off.
double flattenedSceneX(double sx, double gz) {
    if (BrenicIsometric::conversionMode != 0) return sx;
    const std::int32_t level = floorToInt(gz / BrenicIsometric::tileDepth);
    return sx - static_cast<double>(BrenicIsometric::gridWidth) * level;
}

}  // namespace

// Height has no influence on scene x. With startX 0, the grid point (100, 40) lands at x 60.
double IsometricUtils::xSceneAtGridXYZ(double gx, double gy, double) { return gx - gy + BrenicIsometric::startX; }

// Both grid axes run down the screen at half scale, and height lifts the point: (100, 40) at
// height 0 gives 70 plus startY, at height 30 it gives 40.
double IsometricUtils::ySceneAtGridXYZ(double gx, double gy, double gz) {
    return 0.5 * gx + 0.5 * gy + BrenicIsometric::startY - gz;
}

// Same projection as xSceneAtGridXYZ, with the caller's origin in place of startX.
double IsometricUtils::xSceneAtGridXYZ2(double gx, double gy, double, double originX) { return gx - gy + originX; }

double IsometricUtils::ySceneAtGridXYZ2(double gx, double gy, double gz, double originY) {
    return 0.5 * gx + 0.5 * gy + originY - gz;
}

// Gives the scene x of the cell's corner; the level plays no part. Row 1 and column 3 with
// tileSize 40 and startX 400 give 480.
double IsometricUtils::xSceneAtRC(std::int32_t row, std::int32_t column, std::int32_t) {
    // 32-bit arithmetic that wraps like the engine's integers instead of
    // overflowing.
    const std::uint32_t diff = static_cast<std::uint32_t>(column) - static_cast<std::uint32_t>(row);
    const std::uint32_t x = diff * static_cast<std::uint32_t>(BrenicIsometric::tileSize) +
                            static_cast<std::uint32_t>(BrenicIsometric::startX);
    // Going back through the signed type restores negative results: row 3 and column 1 with size
    // 40 and startX 0 give -80.
    return static_cast<double>(static_cast<std::int32_t>(x));
}

// Computed in doubles, so unlike xSceneAtRC it does not wrap.
double IsometricUtils::ySceneAtRC(std::int32_t row, std::int32_t column, std::int32_t level) {
    const double size = BrenicIsometric::tileSize;
    return 0.5 * (size * row) + 0.5 * (size * column) + BrenicIsometric::startY -
           static_cast<double>(BrenicIsometric::tileDepth) * level;
}

// Solves the two projection formulas for gx. One scene point fits many grid points, so the height
// must be given: scene (60, 70) at height 0 gives back 100, and yGridAtSceneXYZ gives 40.
double IsometricUtils::xGridAtSceneXYZ(double sx, double sy, double gz) {
    // Shifts x only in conversion mode 0: on level 2 with gridWidth 1000, a scene x of 2060 counts
    // as 60.
    const double x = flattenedSceneX(sx, gz);
    return 0.5 * x + sy - 0.5 * BrenicIsometric::startX - BrenicIsometric::startY + gz;
}

double IsometricUtils::yGridAtSceneXYZ(double sx, double sy, double gz) {
    const double x = flattenedSceneX(sx, gz);
    return sy - 0.5 * x + gz + 0.5 * BrenicIsometric::startX - BrenicIsometric::startY;
}

// Needs the height for the same reason as xGridAtSceneXYZ; a wrong one shifts the cell along both
// axes.
std::int32_t IsometricUtils::columnAtSceneXY(double sx, double sy, double gz) {
    return floorToInt(xGridAtSceneXYZ(sx, sy, gz) / BrenicIsometric::tileSize);
}

std::int32_t IsometricUtils::rowAtSceneXY(double sx, double sy, double gz) {
    return floorToInt(yGridAtSceneXYZ(sx, sy, gz) / BrenicIsometric::tileSize);
}

std::int32_t IsometricUtils::columnAtGridX(double gx) { return floorToInt(gx / BrenicIsometric::tileSize); }

std::int32_t IsometricUtils::rowAtGridY(double gy) { return floorToInt(gy / BrenicIsometric::tileSize); }

std::int32_t IsometricUtils::levelAtGridZ(double gz) { return floorToInt(gz / BrenicIsometric::tileDepth); }

// Number of the grid-wide strip that holds x: 2500 with width 1000 lies in strip 2.
std::int32_t IsometricUtils::mapIndex(double x) { return floorToInt(x / BrenicIsometric::gridWidth); }

// Floor rather than truncation keeps the result from going negative: with width 1000, 2500 becomes
// 500 and -100 becomes 900.
double IsometricUtils::zFlatten(double x) {
    const double width = BrenicIsometric::gridWidth;
    return x - width * std::floor(x / width);
}

// Projects the unit vector of the angle like a grid point, without the origin, and measures the
// result. Input is in radians and output in degrees: 0 gives about 26.57.
double IsometricUtils::gridAngleToScene(double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    return std::atan2(0.5 * c + 0.5 * s, c - s) * kDegrees;
}

// Applies the inverse projection to the unit vector, so 0 gives -45. Because the output is in
// degrees, it cannot be fed straight back into gridAngleToScene.
double IsometricUtils::sceneAngleToGrid(double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    return std::atan2(s - 0.5 * c, s + 0.5 * c) * kDegrees;
}

}  // namespace game::iso
