#pragma once

#include <cstdint>

#include "platform/assets/Image.h"

namespace testpictures {

/// A picture where every pixel differs from its neighbours in each channel,
/// with alpha varying too, so that a swapped channel, a flipped row or a
/// shifted column shows.
inline platform::Image pattern(int w, int h) {
    platform::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = 0x40 + ((x + y) & 0x3F);
            uint32_t r = (x * 7 + y) & 0xFF;
            uint32_t g = (y * 5 + 3) & 0xFF;
            uint32_t b = (x * 3 + y * 11 + 1) & 0xFF;
            image.at(x, y) = a << 24 | r << 16 | g << 8 | b;
        }
    return image;
}

inline uint32_t opaque(uint32_t argb) { return argb | 0xFF000000u; }

}  // namespace testpictures
