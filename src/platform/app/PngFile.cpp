/*
 * Saves and loads pictures through libpng's simplified API, using one memory format in both
 * directions so that pixels need no swapping by hand. Each function zeroes a png_image, sets its
 * version, and turns a libpng failure into an exception carrying the library's message.
 */
#include "platform/app/PngFile.h"

#include <png.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// ARGB32 as a uint32 lies in memory as B,G,R,A on a little-endian machine.
constexpr png_uint_32 kMemoryFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Pictures larger than this are refused rather than allocated.
constexpr unsigned long long kMaxPixels = 1ull << 28;

}  // namespace

void writePng(const std::string& path, const PixelView& picture) {
    picture.check();
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = kMemoryFormat;

    // Staying in the target's folder keeps both names on one file system, which a rename needs.
    const std::string temp = path + ".part";
    if (!png_image_write_to_file(&image, temp.c_str(), 0, picture.pixels,
                                 static_cast<png_int_32>(picture.stride), nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        std::remove(temp.c_str());
        throw std::runtime_error("Cannot write " + path + ": " + reason);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // The reason is taken before remove(), which may overwrite errno.
        std::string reason = std::strerror(errno);
        std::remove(temp.c_str());
        throw std::runtime_error("Cannot write " + path + ": " + reason);
    }
}

FrameImage readPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error("Cannot read " + path + ": " + reason);
    }
    // Widening before the multiplication keeps the product from wrapping at 32 bits. 16384 x 16384
    // is exactly 1 << 28 and passes; 20000 x 20000 is refused. The limit also keeps both sides
    // within int for the casts below.
    if (image.width == 0 || image.height == 0 ||
        static_cast<unsigned long long>(image.width) * image.height > kMaxPixels) {
        png_image_free(&image);
        throw std::runtime_error("Cannot read " + path + ": picture too large");
    }
    // Set between the two read calls, this makes libpng convert whatever the file holds into
    // ARGB32.
    image.format = kMemoryFormat;
    FrameImage out(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows, which is how FrameImage stores them.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error("Cannot read " + path + ": " + reason);
    }
    return out;
}

}  // namespace platform
