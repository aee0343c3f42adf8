#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"

namespace game::world::face {

/// The most pixels a face's picture may have (64 MiB of pixels): a face
/// whose bounds would need more gets an empty picture, so wall geometry
/// from a map file cannot ask for an unbounded allocation.
constexpr std::int64_t MAX_PIXELS = std::int64_t{1} << 24;

/// A transparent picture of the face's size filled with 0; 0 x 0 for a size
/// below 0 or above MAX_PIXELS.
inline std::shared_ptr<platform::BitmapData> newPicture(std::int32_t width, std::int32_t height) {
    if (width < 0 || height < 0 || std::int64_t{width} * height > MAX_PIXELS) width = height = 0;
    return std::make_shared<platform::BitmapData>(width, height, true, 0u);
}

}  // namespace game::world::face
