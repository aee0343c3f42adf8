/*
 * Encodes pictures as PNG bytes in memory and writes them to files. The Image overload checks its
 * pixel count and passes a view to the PixelView overload, which does the encoding for writePng as
 * well. Refusals go through pngWriterRefusal, and an empty result is the sign of failure that
 * writePng tests.
 */
#include <png.h>

#include <bit>
#include <cstring>

#include "platform/assets/Image.h"
#include "platform/files/AtomicFile.h"

namespace platform {

namespace {

// The format below knows two byte orders; a machine with another fails to compile instead of
// writing swapped channels.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// ARGB32 as a uint32 lies in memory as B,G,R,A on a little-endian machine:
// libpng reads the pixels where they are, whatever their row stride.
constexpr png_uint_32 kPngMemoryFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// The prefix ends up inside writePng's text, as in "Cannot write a.png: PNG: empty picture".
std::vector<uint8_t> pngWriterRefusal(std::string* error, const std::string& why) {
    if (error) *error = "PNG: " + why;
    return {};
}

}  // namespace

std::vector<uint8_t> encodePng(const PixelView& picture, std::string* error) {
    // These tests come before the casts to unsigned, where a negative size would turn into a huge
    // one.
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0)
        return pngWriterRefusal(error, "empty picture");
    if (picture.stride < picture.width * 4 || picture.stride % 4 != 0)
        return pngWriterRefusal(error, "bad row stride");
    // What is written can be read back.
    if (!imageSizeSupported(static_cast<uint64_t>(picture.width), static_cast<uint64_t>(picture.height)))
        return pngWriterRefusal(error, "picture too large");

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = kPngMemoryFormat;
    // For 8-bit formats the row stride counts bytes.
    const auto rowStride = static_cast<png_int_32>(picture.stride);
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size needed; the second call writes the data.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels, rowStride, nullptr))
        return pngWriterRefusal(error, image.message);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels, rowStride, nullptr))
        return pngWriterRefusal(error, image.message);
    // The second call sets size to the bytes really written, so the buffer is cut to that.
    out.resize(size);
    return out;
}

std::vector<uint8_t> encodePng(const Image& image, std::string* error) {
    // The fields of Image are public and can drift apart. A 4 x 4 picture holding 12 pixels is
    // refused here, since its view would read past the end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return pngWriterRefusal(error, "bad picture size");
    return encodePng(image.view(), error);
}

std::optional<std::string> writePng(const std::filesystem::path& path, const PixelView& picture) {
    std::string why;
    std::vector<uint8_t> png = encodePng(picture, &why);
    if (png.empty()) return "Cannot write " + path.string() + ": " + why;
    auto failed = writeFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), MissingFolders::Refuse);
    if (failed) return "Cannot write " + path.string() + ": " + *failed;
    return std::nullopt;
}

}  // namespace platform
