// The scripting interface's bitmap operations and image instances.

#include <gtest/gtest.h>

#include <memory>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapTweenProperties.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::graphics::BitmapWrapper;
using com::corvex::utils::motion::TweenManager;
using platform::BitmapData;

// Checks the bitmap and image-instance calls of Script by building small images, running static
// calls and reading pixels or tween values back. The results depend on process-wide state:
// Engine::SCALE, Script::imageApiAutoscale and the tween manager. SetUp therefore puts these at
// known values, and TearDown hands back the scale found when the fixture was constructed. Pixel
// operations take bare BitmapData, while moving, turning and ordering take a BitmapWrapper from
// wrapper(), with a parent Sprite where order matters. The atlas test installs an Engine of its
// own, which TearDown drops.
struct ScriptApi2Images : ::testing::Test {
    double scale = Engine::SCALE;
    void SetUp() override {
        Engine::SCALE = 1;
        Script::imageApiAutoscale = true;
        TweenManager::resetStatics();
    }
    void TearDown() override {
        Engine::SCALE = scale;
        Script::imageApiAutoscale = true;
        Script::engine = nullptr;
        TweenManager::resetStatics();
    }
    static std::shared_ptr<BitmapWrapper> wrapper() {
        return std::make_shared<BitmapWrapper>(std::make_shared<platform::Bitmap>(std::make_shared<BitmapData>(4, 4)));
    }
};

TEST_F(ScriptApi2Images, PositionsAndSizesFollowTheEngineScale) {
    Engine::SCALE = 2;
    auto img = Script::newImage(10, 5);
    ASSERT_EQ(img->width(), 20);
    ASSERT_EQ(img->height(), 10);
    EXPECT_EQ(img->getPixel32(0, 0), 0u);
    // At scale 2 the script pixel (3, 4) covers the block from (6, 8) to (7, 9). The loop reads
    // one pixel further on each side, so a block that is shifted or too large fails. The colour's
    // alpha byte is zero, yet the pixels come back opaque.
    Script::imageSetPixel(img, 3, 4, 0x00FF0000);
    for (int x = 5; x <= 8; ++x)
        for (int y = 7; y <= 10; ++y)
            EXPECT_EQ(img->getPixel32(x, y), (x >= 6 && x <= 7 && y >= 8 && y <= 9) ? 0xFFFF0000u : 0u) << x << "," << y;
    // Reading applies the same scale and leaves the alpha out: 0xFFFF0000 is returned as 0xFF0000.
    EXPECT_EQ(Script::imageGetPixel(img, 3, 4), 0xFF0000);

    Engine::SCALE = 1.5;
    auto small = std::make_shared<BitmapData>(6, 6, true, 0);
    // The corner falls on 1.5. Four set pixels with (1, 1) and (2, 2) among them fit a 2 x 2 block
    // that starts at 1.5 cut down to 1.
    Script::imageSetPixel(small, 1, 1, 0x00FF00);
    int set = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) set += small->getPixel32(x, y) != 0;
    EXPECT_EQ(set, 4);
    EXPECT_EQ(small->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(small->getPixel32(2, 2), 0xFF00FF00u);

    // Sizes are now plain pixels, although Engine::SCALE is still 1.5.
    Script::imageApiAutoscale = false;
    EXPECT_EQ(Script::newImage(10, 5)->width(), 10);
}

TEST_F(ScriptApi2Images, SubImagesAndResizing) {
    auto img = std::make_shared<BitmapData>(4, 4, true, 0);
    // The alpha of 0x80 tells a copy from a blend, which would mix in the white background of the
    // sub-image.
    img->setPixel32(3, 3, 0x80112233);
    // Requests without an area or with a corner outside the 4 x 4 image. They give a
    // one-pixel-wide image in opaque white, not null.
    struct Case {
        int x, y, w, h, outW, outH;
    } tiny[] = {{0, 0, 0, 2, 1, 1}, {-1, 0, 2, 2, 1, 1}, {4, 0, 1, 1, 1, 1}, {0, 4, 1, 1, 1, 1}, {0, 0, 2, 0, 1, 1}};
    for (const auto& c : tiny) {
        auto part = Script::getSubImage(img, c.x, c.y, c.w, c.h);
        EXPECT_EQ(part->width(), 1);
        EXPECT_EQ(part->getPixel32(0, 0), 0xFFFFFFFFu);
    }
    EXPECT_EQ(Script::getSubImage(nullptr, 0, 0, 2, 2)->width(), 1);
    // Only (3, 3) lies inside the source. The result keeps the requested 3 x 2 size, and the cells
    // past the source's edge are opaque white.
    auto part = Script::getSubImage(img, 3, 3, 3, 2);
    ASSERT_EQ(part->width(), 3);
    ASSERT_EQ(part->height(), 2);
    EXPECT_EQ(part->getPixel32(0, 0), 0x80112233u);  // alpha copied, not blended
    EXPECT_EQ(part->getPixel32(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(part->getPixel32(0, 1), 0xFFFFFFFFu);

    auto five = std::make_shared<BitmapData>(5, 5, true, 0xFF0000FF);
    // 5 * 0.5 = 2.5 is cut to 2 in both directions.
    auto half = Script::resizeImage(five, 0.5, 0.5, true);
    EXPECT_EQ(half->width(), 2);
    EXPECT_EQ(half->height(), 2);
    EXPECT_EQ(half->getPixel32(0, 0), 0xFF0000FFu);
}

TEST_F(ScriptApi2Images, SwappingAColourTouchesOnlyItsOpaquePixels) {
    auto img = std::make_shared<BitmapData>(3, 1, true, 0);
    img->setPixel32(0, 0, 0xFF123456);
    img->setPixel32(1, 0, 0x80123456);
    img->setPixel32(2, 0, 0xFF654321);
    // Pixel 1 has the searched RGB but alpha 0x80, so it stays. The replacement's own alpha byte
    // is ignored: pixel 0 becomes 0xFFABCDEF.
    Script::imageSwapColor(img, 0x123456, 0x00ABCDEF);
    EXPECT_EQ(img->getPixel32(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(img->getPixel32(1, 0), 0x80123456u);
    EXPECT_EQ(img->getPixel32(2, 0), 0xFF654321u);
    Script::imageSwapColor(nullptr, 0, 0);
    Script::imageSetPixel(nullptr, 0, 0, 0);
    EXPECT_EQ(Script::imageGetPixel(nullptr, 0, 0), 0);
}

TEST_F(ScriptApi2Images, AMaskThatOverhangsBothEdgesIsClippedOnBothSides) {
    auto target = std::make_shared<BitmapData>(4, 4, true, 0xFF112233);
    auto mask = std::make_shared<BitmapData>(8, 8, true, 0x40000000);
    // From -2 the 8 x 8 mask reaches to 5, so it covers the whole target and overhangs it by 2 on
    // each side. Each pixel keeps its RGB and ends with the mask's alpha of 0x40.
    Script::retainImageUsingMask(target, mask, -2, -2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(target->getPixel32(x, y), 0x40112233u) << x << "," << y;

    auto wide = std::make_shared<BitmapData>(4, 4, true, 0xFF112233);
    auto strip = std::make_shared<BitmapData>(6, 1, true, 0x00000000);
    // The strip covers row 2 over the full width. Rows 1 and 3 lie outside the mask and keep their
    // alpha: what the mask does not reach is left alone, not erased.
    Script::retainImageUsingMask(wide, strip, -1, 2);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(wide->getPixel32(x, 2), 0x00112233u);
        EXPECT_EQ(wide->getPixel32(x, 1), 0xFF112233u);
        EXPECT_EQ(wide->getPixel32(x, 3), 0xFF112233u);
    }
}

TEST_F(ScriptApi2Images, ImageTextHoldsSizeAndPixelBytes) {
    auto blue = std::make_shared<BitmapData>(1, 1, true, 0xFF0000FF);
    EXPECT_EQ(Script::imageToText(blue), "1;1;/wAA/w==");
    auto img = std::make_shared<BitmapData>(3, 2, true, 0);
    img->setPixel32(0, 0, 0x01020304);
    img->setPixel32(2, 1, 0xFFFFFFFF);
    EXPECT_EQ(Script::imageToText(img).substr(0, 4), "3;2;");
}

TEST_F(ScriptApi2Images, InstancesMoveTurnAndScaleByTweens) {
    auto img = wrapper();
    Script::setXForImage(img, 10);
    Script::setYForImage(img, 20);
    EXPECT_EQ(img->get_imgX(), 10);
    // A relative move starts at the current position: 10 + 5 = 15 and 20 - 5 = 15. The time is
    // given in seconds and kept in milliseconds, so 0.5 becomes 500.
    Script::moveImageBy(img, 5, -5, 0.5, nullptr);
    // A reference to the slot, so the checks after moveImageTo see the current tween even if a new
    // object was put there.
    auto& xy = img->get_tweenProps()->xy;
    EXPECT_EQ(xy->startValue1, 10);
    EXPECT_EQ(xy->endValue1, 15);
    EXPECT_EQ(xy->endValue2, 15);
    EXPECT_EQ(xy->duration, 500);
    // A duration under a millisecond finishes the move at once.
    Script::moveImageTo(img, 1, 2, 0.0004, nullptr);
    EXPECT_EQ(xy->endValue1, 1);
    EXPECT_TRUE(xy->finished);
    Script::spinImageBy(img, 90, 1.0, nullptr);
    EXPECT_EQ(img->get_tweenProps()->angle->endValue, 90);
    Script::growImageTo(img, 2, 3, 1.0, nullptr);
    EXPECT_EQ(img->get_tweenProps()->scaleXY->endValue1, 2);
    EXPECT_EQ(img->get_tweenProps()->scaleXY->endValue2, 3);
    Script::setXForImage(nullptr, 1);
    Script::removeImage(nullptr);
}

TEST_F(ScriptApi2Images, OrderAndRemovalWithinTheParent) {
    auto parent = std::make_shared<platform::Sprite>();
    auto a = wrapper(), b = wrapper(), c = wrapper();
    // Without a parent there is no position to report, hence -1.
    EXPECT_EQ(Script::getOrderForImage(a), -1);
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);
    EXPECT_EQ(Script::getOrderForImage(c), 2);
    Script::setOrderForImage(c, 3);  // the number of children: nothing
    EXPECT_EQ(Script::getOrderForImage(c), 2);
    // Valid positions run from 0 to numChildren() - 1; others leave the order as it was.
    Script::setOrderForImage(c, -1);
    EXPECT_EQ(Script::getOrderForImage(c), 2);
    // The parent now holds c, a, b.
    Script::setOrderForImage(c, 0);
    EXPECT_EQ(Script::getOrderForImage(c), 0);
    Script::removeImage(b);
    EXPECT_EQ(parent->numChildren(), 2);
    EXPECT_EQ(Script::getOrderForImage(b), -1);
    Script::removeImage(b);  // no parent: unchanged
}

TEST_F(ScriptApi2Images, AtlasRequestsWaitInTheEngine) {
    Script::loadAtlas(3);  // without an engine: nothing
    Script::engine = std::make_shared<Engine>();
    // Load and unload requests are queued apart from each other. The later unload of 3 does not
    // cancel its load, so 3 stays in atlasesToLoad while atlasesToUnload holds two entries.
    Script::loadAtlas(3);
    Script::unloadAtlas(4);
    Script::unloadAtlas(3);
    EXPECT_EQ((*Script::engine->atlasesToLoad)[3].intValue(), 3);
    EXPECT_EQ(Script::engine->atlasesToUnload->size(), 2u);
}

}  // namespace
