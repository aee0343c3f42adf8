// Bitmap operations and colour filters of the scripting interface.

#include <gtest/gtest.h>

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"

namespace {

using com::corvex::behavior::Script;
using platform::BitmapData;

// The shares of red, green and blue in a colour's luminance. They add up to 1, so a matrix row
// made of them leaves a grey at its own level.
constexpr double LR = 0.212671, LG = 0.71516, LB = 0.072169;

// Engine::SCALE and the autoscale setting as a test leaves them.
class ScriptImages : public ::testing::Test {
protected:
    // Both settings are static and outlive a test, so they are saved here and put back in
    // TearDown. With scale 1, the positions and sizes a test passes are plain pixels.
    void SetUp() override {
        scale_ = com::corvex::Engine::SCALE;
        autoscale_ = Script::imageApiAutoscale;
        com::corvex::Engine::SCALE = 1;
        Script::imageApiAutoscale = true;
    }
    void TearDown() override {
        com::corvex::Engine::SCALE = scale_;
        Script::imageApiAutoscale = autoscale_;
    }
    // The true asks for a bitmap with an alpha channel, which the tests need to read back the
    // alpha byte of argb.
    static std::shared_ptr<BitmapData> filled(int w, int h, std::uint32_t argb) {
        return std::make_shared<BitmapData>(w, h, true, argb);
    }
    // The pixel through the filter.
    static std::uint32_t filtered(std::uint32_t argb, const std::shared_ptr<platform::ColorMatrixFilter>& f) {
        // filterImage changes the bitmap in place, so the result is read from the same one-pixel
        // image.
        auto img = filled(1, 1, argb);
        Script::filterImage(img, f);
        return img->getPixel32(0, 0);
    }
    // The twenty entries are four rows of five, for red, green, blue and alpha out. A row holds
    // the factors for red, green, blue and alpha in, then an offset that is added. A failed
    // ASSERT_TRUE leaves this helper before the null filter is used, but does not end the calling
    // test.
    static void expectMatrix(const std::shared_ptr<platform::ColorMatrixFilter>& f, const std::array<double, 20>& m) {
        ASSERT_TRUE(f);
        for (int i = 0; i < 20; ++i) EXPECT_NEAR(f->matrix()[i], m[i], 1e-9) << "entry " << i;
    }

private:
    double scale_ = 1;
    bool autoscale_ = true;
};

const std::array<double, 20> identity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// The neutral argument differs: 0 for brightness and hue, 100 for saturation. A tint of strength 0
// is neutral whatever its colour.
TEST_F(ScriptImages, FiltersThatChangeNothing) {
    expectMatrix(Script::createBrightnessFilter(0), identity);
    expectMatrix(Script::createSaturationFilter(100), identity);
    expectMatrix(Script::createHueFilter(0), identity);
    expectMatrix(Script::createTintFilter(0x336699, 0), identity);
}

TEST_F(ScriptImages, FilterMatrices) {
    // Without saturation the three colour rows are the same luminance sum, so red, green and blue
    // come out equal.
    expectMatrix(Script::createSaturationFilter(0),
                 {LR, LG, LB, 0, 0, LR, LG, LB, 0, 0, LR, LG, LB, 0, 0, 0, 0, 0, 1, 0});
    // Brightness is a percentage of the full channel value, put in the offset column: 255 * -50 /
    // 100 = -127.5. The factors stay those of the identity.
    expectMatrix(Script::createBrightnessFilter(-50), {1, 0, 0, 0, -127.5, 0, 1, 0, 0, -127.5, 0, 0, 1, 0, -127.5,
                                                       0, 0, 0, 1, 0});
    // The factors of a colour row add up to 1, so a grey keeps its level until the offsets raise
    // red by 30 and green by 20.
    expectMatrix(Script::createSepiaFilter(),
                 {0.34, 0.33, 0.33, 0, 30, 0.33, 0.34, 0.33, 0, 20, 0.33, 0.33, 0.34, 0, 0, 0, 0, 0, 1, 0});
    // A full red tint: every colour becomes red of its luminance; the bits
    // above 24 are ignored.
    expectMatrix(Script::createTintFilter(static_cast<std::int32_t>(0xFFFF0000)),
                 {LR, LG, LB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    // Strength 0.5 is halfway between the identity and the full tint. Red and green keep half of
    // themselves, and blue gets 0.5 of itself plus half the luminance, so its own factor is 0.5 +
    // 0.5 * LB.
    expectMatrix(Script::createTintFilter(0x0000FF, 0.5),
                 {0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0.5 * LR, 0.5 * LG, 0.5 + 0.5 * LB, 0, 0, 0, 0, 0, 1, 0});
}

TEST_F(ScriptImages, FiltersOnPixels) {
    // Channels become 255 minus their value: 10 gives 245 (F5), 20 gives 235 (EB), 30 gives 225
    // (E1). The alpha of 200 (C8) is kept.
    EXPECT_EQ(filtered(0xC80A141E, Script::createNegativeFilter()), 0xC8F5EBE1u);  // (10,20,30,200)
    // This filter also brightens: grey 100 (64) comes out as 150 (96), unlike saturation 0, whose
    // factors add up to 1.
    EXPECT_EQ(filtered(0xFF646464, Script::createGrayscaleFilter()), 0xFF969696u);
    std::uint32_t tinted = filtered(0xFF00FF00, Script::createTintFilter(0xFF0000));
    // Pure green has the luminance 255 * 0.71516 = 182.4, which becomes the red value. The
    // tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(static_cast<int>((tinted >> 16) & 0xFF), 182, 1);
    EXPECT_EQ(tinted & 0xFFFF, 0u);
}

// The alpha of each pixel of a row, left to right.
std::vector<int> alphas(const BitmapData& img, int row) {
    std::vector<int> out;
    for (int x = 0; x < img.width(); ++x) out.push_back(static_cast<int>(img.getPixel32(x, row) >> 24));
    return out;
}

TEST_F(ScriptImages, ClearUsingMaskClipsTheMaskToTheBitmap) {
    // A mask wider than the bitmap that overhangs both edges: clipped on both
    // sides, every covered pixel cleared, nothing read or written outside.
    auto dest = filled(4, 2, 0xFF112233);
    auto wide = filled(8, 1, 0xFF000000);
    // At x = -2, mask columns 2 to 5 lie over bitmap columns 0 to 3. The mask is one row high, so
    // row 1 stays opaque.
    Script::clearImageUsingMask(dest, wide, -2, 0);
    EXPECT_EQ(alphas(*dest, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(alphas(*dest, 1), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(dest->getPixel32(0, 0) & 0xFFFFFF, 0x112233u);  // colour bytes stay

    // Taller than the bitmap too.
    auto tall = filled(6, 5, 0xFF000000);
    auto dest2 = filled(4, 2, 0xFFFFFFFF);
    // Here mask columns 1 to 4 and rows 2 and 3 cover the bitmap, with mask left over on all four
    // sides.
    Script::clearImageUsingMask(dest2, tall, -1, -2);
    EXPECT_EQ(alphas(*dest2, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(alphas(*dest2, 1), (std::vector<int>{0, 0, 0, 0}));

    // x = -3: the mask from its fourth column on, at the bitmap's left edge.
    auto dest3 = filled(4, 1, 0xFFFFFFFF);
    auto mask = filled(5, 1, 0x00000000);
    mask->setPixel32(3, 0, 0xFF000000);
    mask->setPixel32(4, 0, 0x80000000);
    Script::clearImageUsingMask(dest3, mask, -3, 0);
    // The mask's alpha is subtracted: 255 - 255 = 0 in the first pixel and 255 - 128 = 127 in the
    // second. The mask ends there, so the last two pixels keep 255.
    EXPECT_EQ(alphas(*dest3, 0), (std::vector<int>{0, 127, 255, 255}));

    // Entirely outside: nothing changes.
    auto dest4 = filled(4, 1, 0xFFFFFFFF);
    // 4 is the first position past the right edge of the four-pixel bitmap, and -5 the first at
    // which the five-pixel mask lies wholly to its left. 9 and -12 are further out.
    for (int x : {4, 9, -5, -12}) Script::clearImageUsingMask(dest4, mask, x, 0);
    EXPECT_EQ(alphas(*dest4, 0), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(ScriptImages, PositionsAndSizesFollowTheScale) {
    com::corvex::Engine::SCALE = 2;
    auto img = filled(8, 8, 0xFFFFFFFF);
    Script::clearImagePartially(img, 1, 1, 2, 2);  // the 4 by 4 square at (2, 2)
    EXPECT_EQ(img->getPixel32(2, 2), 0u);
    EXPECT_EQ(img->getPixel32(5, 5), 0u);
    // The cleared square covers pixels 2 to 5 in both directions, so 6 is the first one beyond it
    // and 1 the last before it.
    EXPECT_EQ(img->getPixel32(6, 6), 0xFFFFFFFFu);
    EXPECT_EQ(img->getPixel32(1, 1), 0xFFFFFFFFu);

    // SCALE is still 2, but with autoscaling off it is ignored: the same arguments now clear the 2
    // by 2 square at (1, 1), and (3, 3) is already outside.
    Script::imageApiAutoscale = false;
    auto img2 = filled(8, 8, 0xFFFFFFFF);
    Script::clearImagePartially(img2, 1, 1, 2, 2);
    EXPECT_EQ(img2->getPixel32(1, 1), 0u);
    EXPECT_EQ(img2->getPixel32(3, 3), 0xFFFFFFFFu);
}

TEST_F(ScriptImages, FillIsAlwaysOpaqueAndFlipsUndoThemselves) {
    auto img = filled(3, 2, 0);
    // The alpha byte of the given colour is 0 and is replaced by FF. The expectation on clearImage
    // below shows the opposite result, a pixel with all four bytes 0.
    Script::fillImage(img, 0x00123456);
    EXPECT_EQ(img->getPixel32(2, 1), 0xFF123456u);
    Script::clearImage(img);
    EXPECT_EQ(img->getPixel32(0, 0), 0u);

    // Two different pixels in opposite corners make a wrong direction visible. The blue one goes
    // from (0, 0) to (2, 0) with the horizontal flip and on to (2, 1) with the vertical one.
    // Repeating both flips brings the two pixels home, half-transparent alpha included.
    auto pic = filled(3, 2, 0x00000000);
    pic->setPixel32(0, 0, 0xFF0000FF);
    pic->setPixel32(2, 1, 0x80FF0000);
    Script::flipImageHorizontal(pic);
    EXPECT_EQ(pic->getPixel32(2, 0), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel32(0, 0), 0u);
    Script::flipImageVertical(pic);
    EXPECT_EQ(pic->getPixel32(2, 1), 0xFF0000FFu);
    Script::flipImageVertical(pic);
    Script::flipImageHorizontal(pic);
    EXPECT_EQ(pic->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(pic->getPixel32(2, 1), 0x80FF0000u);
    EXPECT_EQ(pic->getPixel32(1, 0), 0u);

    // In a one-pixel-wide image a horizontal flip maps the column onto itself, so the red pixel
    // must stay in its row.
    auto thin = filled(1, 3, 0xFF00FF00);
    thin->setPixel32(0, 2, 0xFFFF0000);
    Script::flipImageHorizontal(thin);
    EXPECT_EQ(thin->getPixel32(0, 2), 0xFFFF0000u);
}

TEST_F(ScriptImages, DrawingWithTheNormalModeMergesAlpha) {
    auto dest = filled(2, 1, 0xFF0000FF);
    auto src = filled(1, 1, 0x00FF0000);  // fully transparent: leaves the destination
    // A plain copy would have stored 00FF0000 here. Blending lets the blue show through, because
    // the source has alpha 0.
    Script::drawImageOnImage(src, dest, 1, 0, runtime::Dynamic(10));
    EXPECT_EQ(dest->getPixel32(1, 0), 0xFF0000FFu);
    auto red = filled(1, 1, 0xFFFF0000);
    // A null mode gives normal blending as well: the opaque red replaces the blue at x = 1 and
    // leaves x = 0 alone.
    Script::drawImageOnImage(red, dest, 1, 0, runtime::Dynamic());
    EXPECT_EQ(dest->getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(dest->getPixel32(0, 0), 0xFF0000FFu);
    Script::drawImageOnImage(nullptr, dest, 0, 0, runtime::Dynamic(10));  // nothing
}

TEST_F(ScriptImages, ExternalImagesStayInTheDataFolder) {
    // The names leave the folder in different ways: straight up, up again after entering a
    // subfolder, by an absolute path, and with a backslash as separator. The answer is null in
    // each case, not an exception.
    for (const char* name : {"../secret.png", "a/../../b.png", "/etc/passwd", "..\\x.png"})
        EXPECT_EQ(Script::getExternalImage(name), nullptr) << name;
}

}  // namespace
