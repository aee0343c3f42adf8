#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

/// A borrowed block of ARGB32 pixels: one uint32 per pixel holding
/// 0xAARRGGBB, rows top to bottom, `stride` bytes from one row to the next.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< bytes per row, at least width * 4 and a multiple of 4

    /// Throws std::invalid_argument when the view cannot describe a picture.
    void check() const {
        if (width <= 0 || height <= 0 || pixels == nullptr)
            throw std::invalid_argument("empty picture");
        if (stride < width * 4 || stride % 4 != 0)
            throw std::invalid_argument("bad row stride");
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * (stride / 4) + x]; }
};

/// An owned ARGB32 picture with tightly packed rows.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    FrameImage() = default;
    FrameImage(int w, int h, uint32_t fill = 0)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h), pixels(static_cast<size_t>(width) * height, fill) {}
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    PixelView view() const { return {pixels.data(), width, height, width * 4}; }
};

}  // namespace platform
