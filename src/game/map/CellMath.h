#pragma once

// Number conversions of the map's cell arithmetic. Positions and sizes come
// from map files and behaviours: a quotient may be NaN or infinite (a tile
// size of 0), and a number may lie outside the 32-bit range.

#include <cmath>
#include <cstdint>

namespace game::map::detail {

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

/// 32-bit products and sums that wrap as the system's integers do, never
/// overflowing a signed type.
inline std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace game::map::detail
