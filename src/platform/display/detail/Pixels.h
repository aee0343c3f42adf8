#pragma once

#include <cstdint>

// Conversions between straight ARGB (the API's form) and premultiplied ARGB
// (cairo's and pixman's working form). Premultiplying rounds to nearest;
// unpremultiplying rounds to nearest and clamps to the alpha, so an opaque
// pixel always survives a round trip exactly.
namespace platform::detail {

inline uint32_t div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

inline uint32_t premultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    uint32_t r = div255(((p >> 16) & 0xFF) * a), g = div255(((p >> 8) & 0xFF) * a), b = div255((p & 0xFF) * a);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto ch = [a](uint32_t c) {
        uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

/// Straight-alpha "over" of s on d, rounded to nearest, in integers.
inline uint32_t straightOver(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24, da = d >> 24;
    if (sa == 255 || da == 0) return s;
    if (sa == 0) return d;
    uint32_t ws = sa * 255, wd = da * (255 - sa), den = ws + wd;  // weights in 1/255^2
    auto ch = [&](int sh) { return ((((s >> sh) & 0xFF) * ws + ((d >> sh) & 0xFF) * wd) + den / 2) / den; };
    uint32_t a = (den + 127) / 255;
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace platform::detail
