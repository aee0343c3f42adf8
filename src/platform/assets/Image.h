#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A borrowed block of ARGB32 pixels: one uint32 per pixel holding
/// 0xAARRGGBB, rows top to bottom, `stride` bytes from one row to the next.
/// The owner of the pixels keeps them alive while the view is used.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< bytes per row, at least width * 4 and a multiple of 4
    /// The owner's word that every pixel's alpha is 0xFF (a reader that would
    /// make the picture opaque may take it as it is).
    bool opaque = false;

    /// Throws std::invalid_argument when the view cannot describe a picture.
    void check() const {
        if (width <= 0 || height <= 0 || pixels == nullptr) throw std::invalid_argument("empty picture");
        if (stride < width * 4 || stride % 4 != 0) throw std::invalid_argument("bad row stride");
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * (stride / 4) + x]; }
};

/// A picture: `width` × `height` pixels, row by row from the top, tightly
/// packed, each pixel 0xAARRGGBB (straight, not premultiplied alpha). Decoded
/// assets, the window's read-back frames and the bitmap data's pixels all
/// travel as this type.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    /// A negative size is taken as 0.
    Image(int w, int h, uint32_t fill = 0)
        : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h), pixels(static_cast<size_t>(width) * height, fill) {}
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The pixels as a view; valid while the picture lives unchanged in size.
    PixelView view() const { return {pixels.data(), width, height, width * 4}; }
};

/// The largest pictures the codecs read and write: a side of 16384 pixels,
/// 2^26 pixels in all (8192 x 8192, 256 MiB decoded). A few kilobytes of
/// compressed file can claim far more; such a file is refused from its
/// header, before any memory is spent on its pixels.
inline constexpr uint64_t maxImageSide = uint64_t(1) << 14;
inline constexpr uint64_t maxImagePixels = uint64_t(1) << 26;

/// True for the sizes the codecs read and write: both sides from 1 to
/// maxImageSide and at most maxImagePixels in all.
bool imageSizeSupported(uint64_t width, uint64_t height);

/// Decodes PNG or JPEG bytes (told apart by their signature); none, with
/// `error` set, for anything else, a broken file or a picture larger than
/// imageSizeSupported allows. Decoding takes the picture's memory once.
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

/// The picture as PNG file bytes (RGBA, 8 bits per channel, straight alpha);
/// empty, with `error` set, when the picture cannot be encoded.
std::vector<uint8_t> encodePng(const PixelView& picture, std::string* error = nullptr);
std::vector<uint8_t> encodePng(const Image& image, std::string* error = nullptr);

/// Writes the picture as a PNG file through the atomic writer: the file
/// appears whole or not at all, and an older one stays until the new one is
/// complete. The folder must exist; a path is not a request to make folders.
/// Returns "Cannot write <path>: <reason>", or none on success.
std::optional<std::string> writePng(const std::filesystem::path& path, const PixelView& picture);

}  // namespace platform
