#pragma once

// Number conversions of the map's cell arithmetic. Positions and sizes come
// from map files and behaviours: a quotient may be NaN or infinite (a tile
// size of 0), and a number may lie outside the 32-bit range.

#include <cmath>
#include <cstdint>
#include <string>

namespace game::map::detail {

/// A cell's row, column and level as the map's messages write them: "r,c,l".
inline std::string rcl(std::int32_t r, std::int32_t c, std::int32_t l) {
    return std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(l);
}

/// A grid coordinate from a number truncated toward zero; -1 (outside every
/// grid) for NaN and for a value outside the 32-bit range.
inline std::int32_t truncCell(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return -1;
    return static_cast<std::int32_t>(std::trunc(v));
}

/// The same rounded toward minus infinity.
inline std::int32_t floorCell(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return -1;
    return static_cast<std::int32_t>(std::floor(v));
}

/// A count (steps, a wait) from a number of a file truncated toward zero:
/// 0 for NaN, and the nearest 32-bit limit for a value beyond them.
inline std::int32_t truncCount(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(std::trunc(v));
}

/// 32-bit products and sums that wrap as the system's integers do, never
/// overflowing a signed type.
inline std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// The part of the inclusive span [lo, hi] inside a grid side of `size`
/// cells, as [first, last] (first > last when nothing is left): a sector box
/// read from a file may reach beyond its map, and its cells beyond the grid
/// hold nothing.
struct Span {
    std::int32_t first, last;
};
inline Span gridSpan(std::int32_t lo, std::int32_t hi, std::int32_t size) {
    const std::int32_t first = lo < 0 ? 0 : lo;
    const std::int32_t last = hi >= size ? size - 1 : hi;
    return {first, last};
}

}  // namespace game::map::detail
