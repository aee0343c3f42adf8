// The graphics test scene's image and its pixel pass.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/facade/BrenicEngine.h"
#include "platform/display/BitmapData.h"

namespace game::facade {

// Keeps a shared image and runs a test pass over it that swaps rows and columns. settempimage
// shares the caller's image rather than copying it, so drawtest changes the pixels the caller
// sees. Without an image, or with an empty one, drawtest does nothing.
void BrenicEngine::settempimage(const std::shared_ptr<platform::BitmapData>& image) { DLit = image; }

void BrenicEngine::drawtest() {
    if (!DLit) return;
    const std::int64_t width = DLit->width();
    const std::int64_t height = DLit->height();
    if (width <= 0 || height <= 0) return;
    // Both sides are 64-bit, so the product cannot overflow a 32-bit int.
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(width * height));
    for (std::int64_t row = 0; row < height; ++row)
        for (std::int64_t column = 0; column < width; ++column)
            buffer[static_cast<std::size_t>(row * width + column)] =
                DLit->getPixel32(static_cast<int>(column), static_cast<int>(row));

    const auto size = static_cast<std::int64_t>(buffer.size());
    for (std::int64_t i = 0; i < 384; ++i) {
        for (std::int64_t j = 0; j < 320; ++j) {
            const std::int64_t from = j * width + i;  // column i, row j
            const std::int64_t to = i * width + j;    // column j, row i
            // A source index past the buffer reads as black; a target past it is skipped.
            const std::uint32_t colour = from < size ? buffer[static_cast<std::size_t>(from)] : 0u;
            if (to >= size) continue;
            std::uint32_t& target = buffer[static_cast<std::size_t>(to)];
            // Only the colour moves; the target keeps its own alpha, so 0xFF102030 receiving
            // 0x80AABBCC becomes 0xFFAABBCC.
            target = (target & 0xFF000000u) | (colour & 0x00FFFFFFu);
        }
    }

    for (std::int64_t row = 0; row < height; ++row)
        for (std::int64_t column = 0; column < width; ++column)
            DLit->setPixel32(static_cast<int>(column), static_cast<int>(row),
                             buffer[static_cast<std::size_t>(row * width + column)]);
}

}  // namespace game::facade
