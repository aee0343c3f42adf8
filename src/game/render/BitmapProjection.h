#pragma once

#include <algorithm>
#include <cstddef>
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

/// The bounds of points in a bitmap: top-left (x, y), bottom-right (maxX,
/// maxY) and the size between them.
struct ScreenBounds {
    std::int32_t x = 0, y = 0, maxX = 0, maxY = 0, width = 0, height = 0;
};

/// Projects the N grid points p with the origin into (*sx[i], *sy[i]) and
/// answers their bounds.
template <std::size_t N>
ScreenBounds projectPoints(const double (&p)[N][3], double originX, double originY, std::int32_t* const (&sx)[N],
                           std::int32_t* const (&sy)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        *sx[i] = bitmapX(originX, p[i][0], p[i][1]);
        *sy[i] = bitmapY(originY, p[i][0], p[i][1], p[i][2]);
    }
    ScreenBounds b;
    b.x = b.maxX = *sx[0];
    b.y = b.maxY = *sy[0];
    for (std::size_t i = 1; i < N; ++i) {
        b.x = std::min(b.x, *sx[i]), b.maxX = std::max(b.maxX, *sx[i]);
        b.y = std::min(b.y, *sy[i]), b.maxY = std::max(b.maxY, *sy[i]);
    }
    b.width = wrap32(std::int64_t{b.maxX} - b.x);
    b.height = wrap32(std::int64_t{b.maxY} - b.y);
    return b;
}

/// Makes the points and the origin relative to the top-left of the bounds,
/// the frame of a bitmap of their own.
template <std::size_t N>
void shiftToBounds(const ScreenBounds& b, std::int32_t* const (&sx)[N], std::int32_t* const (&sy)[N],
                   std::int32_t& originX, std::int32_t& originY) {
    for (std::size_t i = 0; i < N; ++i) {
        *sx[i] = wrap32(std::int64_t{*sx[i]} - b.x);
        *sy[i] = wrap32(std::int64_t{*sy[i]} - b.y);
    }
    originX = wrap32(std::int64_t{originX} - b.x);
    originY = wrap32(std::int64_t{originY} - b.y);
}

/// The screen edge from a to b.
inline std::int32_t edge32(std::int32_t a, std::int32_t b) { return wrap32(std::int64_t{b} - a); }

}  // namespace game::render
