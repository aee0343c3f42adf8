/*
 * Encodes and decodes pictures in memory and checks colours, size limits and the refusal of broken
 * data. Helpers build the input directly with libjpeg and libpng, so the decoder is also tested on
 * files its own encoder did not make. Some are then altered or cut short to get headers that claim
 * too much or data that ends too early. A refused picture gives an empty result, and the message
 * goes to the string passed in.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

#include "platform/TestPictures.h"
#include "platform/assets/Image.h"

namespace platform {
namespace {

// A picture of one colour, for which the same row is written h times. Quality 100 keeps the loss
// small enough to compare colours within a few steps.
std::vector<uint8_t> makeJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The compressor keeps a pointer to err, so err must be set before the create call and live
    // until the destroy call.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // The library allocates this buffer and may replace it as it grows. Pointer and size are final
    // only after jpeg_finish_compress, and the caller has to free it.
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) row[x * 3] = r, row[x * 3 + 1] = g, row[x * 3 + 2] = b;
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&c);
    free(mem);
    return out;
}

// A one-bit grey PNG of any size, all black: 16384 x 16384 pixels take
// 33 KB of file and would take 1 GiB decoded.
std::vector<uint8_t> blackPng(uint32_t w, uint32_t h) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where the structs are released and an
    // empty vector is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            // Gets back the &out given to png_set_write_fn and appends each block to it.
            auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_write_info(png, info);
    // One bit a pixel, rounded up to whole bytes: 16385 pixels need 2049. The zero bits are black.
    std::vector<uint8_t> row((w + 7) / 8);
    for (uint32_t y = 0; y < h; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The JPEG with the size in its frame header changed to w x h.
std::vector<uint8_t> withJpegSize(std::vector<uint8_t> jpg, uint16_t w, uint16_t h) {
    // Stopping 8 bytes before the end keeps the writes below inside the data.
    for (size_t i = 0; i + 8 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
            // After the two marker bytes come two of length and one of precision, then height
            // before width, high byte first. 16384 is 0x4000 and becomes 0x40, 0x00.
            jpg[i + 5] = uint8_t(h >> 8), jpg[i + 6] = uint8_t(h);
            jpg[i + 7] = uint8_t(w >> 8), jpg[i + 8] = uint8_t(w);
            break;
        }
    return jpg;
}

// Pictures larger than the codecs take are refused from their headers, so a
// small file cannot claim gigabytes; the largest sides still decode.
TEST(AssetsImage, PicturesPastTheSizeLimitAreRefusedFromTheirHeader) {
    const auto huge = blackPng(16384, 16384);
    ASSERT_LT(huge.size(), 40000u);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* refusal;  // the start of the message, or null for a picture that decodes
    } cases[] = {
        {"PNG 16384 x 16384", huge, "PNG: picture too large (16384 x 16384 pixels"},
        {"PNG 8193 x 8192", blackPng(8193, 8192), "PNG: picture too large (8193 x 8192 pixels"},
        {"PNG 16385 x 1", blackPng(16385, 1), "PNG: picture too large (16385 x 1 pixels"},
        {"PNG 16384 x 1", blackPng(16384, 1), nullptr},
        {"JPEG 16384 x 16384", withJpegSize(makeJpeg(8, 8, 1, 2, 3), 16384, 16384),
         "JPEG: picture too large (16384 x 16384 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        auto img = decodeImage(c.bytes, &err);
        if (c.refusal) {
            EXPECT_FALSE(img);
            // A search that may match only at position 0, which tests how the message starts and
            // leaves its end open.
            EXPECT_EQ(err.rfind(c.refusal, 0), 0u) << err;
        } else {
            ASSERT_TRUE(img) << err;
            EXPECT_EQ(img->pixels.size(), 16384u);
            EXPECT_EQ(img->at(100, 0), 0xFF000000u);
        }
    }
    // The encoder keeps the same limit on a side, so it writes no file the decoder would refuse
    // for its width.
    EXPECT_TRUE(encodePng(Image(16385, 1)).empty());
}

TEST(AssetsImage, PngRoundTripKeepsEveryChannel) {
    Image img(3, 2);
    // Alpha runs from 0 to 255, and the last pixel has four different bytes, so a swap of any two
    // channels shows.
    img.pixels = {0x00000000, 0xFFFF0000, 0x7F00FF00, 0x010000FF, 0xFFFFFFFF, 0x80123456};
    auto png = encodePng(img);
    ASSERT_FALSE(png.empty());
    auto back = decodeImage(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(AssetsImage, JpegDecodesOpaque) {
    auto jpg = makeJpeg(16, 8, 200, 100, 50);
    std::string err;
    auto img = decodeImage(jpg, &err);
    ASSERT_TRUE(img) << err;
    EXPECT_EQ(img->width, 16);
    EXPECT_EQ(img->height, 8);
    uint32_t p = img->at(5, 5);
    // JPEG has no alpha, so the decoder must fill it in.
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 200, 3);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 100, 3);
    EXPECT_NEAR(int(p & 0xFF), 50, 3);
}

TEST(AssetsImage, BrokenPicturesAreRefusedWithAMessage) {
    auto png = encodePng(Image(4, 4, 0xFF00FF00));
    auto bigPng = encodePng(testpictures::pattern(30, 30));
    auto jpg = makeJpeg(8, 8, 1, 2, 3);
    const std::string garbage = "\x89PNG\r\n\x1a\nthis is not a picture";
    std::vector<std::vector<uint8_t>> bad = {
        {},
        {1, 2, 3},
        std::vector<uint8_t>(garbage.begin(), garbage.end()),
        std::vector<uint8_t>(png.begin(), png.begin() + 30),
        std::vector<uint8_t>(bigPng.begin(), bigPng.begin() + bigPng.size() / 2),
        std::vector<uint8_t>(jpg.begin(), jpg.begin() + 20),
    };
    for (auto& b : bad) {
        std::string err;
        EXPECT_FALSE(decodeImage(b, &err));
        EXPECT_FALSE(err.empty());
    }
    std::string err;
    EXPECT_TRUE(encodePng(Image(0, 0), &err).empty());
    Image wrong(2, 2);
    // Three pixels for a 2 x 2 picture: the encoder has to compare the count with the size, or it
    // would read past the end.
    wrong.pixels.pop_back();
    EXPECT_TRUE(encodePng(wrong).empty());
}

}  // namespace
}  // namespace platform
