#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A decoded picture: `width` × `height` pixels, row by row from the top,
/// each pixel 0xAARRGGBB (straight, not premultiplied alpha). The display
/// layer's bitmap data wraps it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// Decodes PNG or JPEG bytes (told apart by their signature); none, with
/// `error` set, for anything else or a broken file.
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

/// The image as PNG file bytes (RGBA, 8 bits per channel); empty on failure.
std::vector<uint8_t> encodePng(const Image& image, std::string* error = nullptr);

}  // namespace platform
