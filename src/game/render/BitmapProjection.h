#pragma once

#include <cstdint>

#include "com/corvex/utils/ToInt32.h"

namespace game::render {

/// The isometric projection of the sector bitmaps: the grid point (x, y, z)
/// lies at column trunc(x - y + originX) and row trunc(x / 2 + y / 2 +
/// originY - z) of a bitmap whose projection origin is (originX, originY),
/// truncated toward zero by the engine's rule (never undefined for NaN or
/// out-of-range values).
inline std::int32_t bitmapX(double originX, double x, double y) {
    return com::corvex::utils::toInt32(x - y + originX);
}

inline std::int32_t bitmapY(double originY, double x, double y, double z) {
    return com::corvex::utils::toInt32(x * 0.5 + y * 0.5 + originY - z);
}

/// Integer arithmetic of the bitmaps wraps like 32-bit integers.
inline std::int32_t wrap32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

/// a * b - c * d in 32-bit wrapping arithmetic (the screen determinants).
inline std::int32_t cross32(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b) -
                                     static_cast<std::uint32_t>(c) * static_cast<std::uint32_t>(d));
}

}  // namespace game::render
