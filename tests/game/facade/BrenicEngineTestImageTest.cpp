// The graphics test scene's pixel pass on the facade's test image.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/facade/BrenicEngine.h"
#include "platform/display/BitmapData.h"

namespace brenic_engine_test_image_test {

using game::facade::BrenicEngine;

/// A different colour and alpha for every pixel.
std::uint32_t pattern(int x, int y) {
    const auto a = static_cast<std::uint32_t>(0x40 + (x * 7 + y * 3) % 0xC0);
    const auto rgb = static_cast<std::uint32_t>((x * 977 + y * 131071) & 0xFFFFFF);
    return (a << 24) | rgb;
}

std::shared_ptr<platform::BitmapData> patterned(int w, int h) {
    auto image = std::make_shared<platform::BitmapData>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->setPixel32(x, y, pattern(x, y));
    return image;
}

class BrenicEngineTestImageTest : public ::testing::Test {
protected:
    void TearDown() override { BrenicEngine::resetStatics(); }
};

TEST_F(BrenicEngineTestImageTest, APassMirrorsTheColoursAcrossTheDiagonalAndKeepsAlpha) {
    auto image = patterned(400, 400);
    BrenicEngine::settempimage(image);
    EXPECT_EQ(BrenicEngine::DLit, image);
    BrenicEngine::drawtest();
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const std::uint32_t got = image->getPixel32(x, y);
            ASSERT_EQ(got >> 24, pattern(x, y) >> 24) << x << "," << y;  // alpha kept
            std::uint32_t rgb = pattern(x, y) & 0xFFFFFF;
            if (x < 320 && y < 384 && y < x) rgb = pattern(y, x) & 0xFFFFFF;         // above: from below
            if (x < 320 && y >= 320 && y < 384) rgb = pattern(y, x) & 0xFFFFFF;      // from the right strip
            ASSERT_EQ(got & 0xFFFFFF, rgb) << x << "," << y;
        }
    // A second pass changes nothing.
    auto once = patterned(400, 400);
    BrenicEngine::settempimage(once);
    BrenicEngine::drawtest();
    BrenicEngine::drawtest();
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(once->getPixel32(x, y), image->getPixel32(x, y));
}

TEST_F(BrenicEngineTestImageTest, ASmallImageKeepsItsSizeAndAlphaAndWithoutOneNothingHappens) {
    BrenicEngine::drawtest();  // no image
    auto image = patterned(10, 7);
    BrenicEngine::settempimage(image);
    BrenicEngine::drawtest();  // reads past the end give black, writes past it are dropped
    EXPECT_EQ(image->width(), 10);
    EXPECT_EQ(image->height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(image->getPixel32(x, y) >> 24, pattern(x, y) >> 24);
    BrenicEngine::resetStatics();
    EXPECT_EQ(BrenicEngine::DLit, nullptr);
}

}  // namespace brenic_engine_test_image_test
