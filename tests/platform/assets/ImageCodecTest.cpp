#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "platform/TestPictures.h"
#include "platform/assets/Image.h"

namespace platform {
namespace {

std::vector<uint8_t> makeJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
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

TEST(AssetsImage, PngRoundTripKeepsEveryChannel) {
    Image img(3, 2);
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
    wrong.pixels.pop_back();
    EXPECT_TRUE(encodePng(wrong).empty());
}

}  // namespace
}  // namespace platform
