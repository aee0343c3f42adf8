/*
 * Checks tiled images, plain colours, camera-driven layers, scrolling bitmaps and background
 * layers by calling the models directly and reading their fields, with no scene file loaded. The
 * expected numbers depend on static state: the screen size from SetUp, the scene size set in the
 * parallax test and Config::pixelsnap. Layers and bitmaps are moved by hand through updatePosition
 * and update, so a test decides exactly how many steps pass before it looks.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/background/ColorBackground.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "com/corvex/models/background/ScrollingBackground.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/ScrollingBitmap.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace layers_and_backgrounds_test {
namespace {

using namespace game_data_fixture;
using namespace com::corvex::models;
using com::corvex::Config;

// Fixes the screen at 480 by 432, the size from which the tiling and parallax numbers below are
// worked out.
class LayersTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        putGame(R"({"$type": "TdxGame"})");
        Engine::screenWidth = 480;
        Engine::screenHeight = 432;
    }
    void TearDown() override {
        // The flag is static and the camera test changes it, so without this reset later tests
        // would run with snapping on.
        Config::pixelsnap = false;
        GameDataTest::TearDown();
    }
};

// The tiled size is the screen size divided by the image size, rounded down, plus one copy: 480 /
// 100 gives 4 + 1 = 5 copies, 500 pixels, and 432 / 50 gives 8 + 1 = 9 copies, 450 pixels.
TEST_F(LayersTest, RepeatedImagesCoverTheScreen) {
    struct Case {
        int w, h, sw, sh, tiledW, tiledH;
    };
    const Case cases[] = {
        {100, 50, 480, 432, 500, 450},
        {100, 50, 400, 432, 500, 450},  // a multiple still gains one more width
        {600, 100, 480, 432, 600, 500},
        {500, 500, 480, 432, 500, 500},  // as large as the screen: not copied
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        background::ImageBackground bg(1, -1, "bg", nullptr, 0, 0, true);
        auto image = std::make_shared<platform::BitmapData>(c.w, c.h, true, 0xFF0000FF);
        bg.img = image;
        bg.drawRepeated(nullptr, c.sw, c.sh);
        EXPECT_TRUE(bg.repeated);
        EXPECT_EQ(bg.img->width(), c.tiledW);
        EXPECT_EQ(bg.img->height(), c.tiledH);
        // The last pixel must hold the fill colour, which shows that the copies reach the far
        // corner and that the bitmap was not merely enlarged.
        EXPECT_EQ(bg.img->getPixel32(c.tiledW - 1, c.tiledH - 1), 0xFF0000FFu);
        // This compares pointers, not pixels: an image that covers the screen both ways must stay
        // the same object.
        if (c.w >= c.sw && c.h >= c.sh) { EXPECT_EQ(bg.img, image); }
    }
    background::ImageBackground missing(2, -1, "none", nullptr, 0, 0, true);
    missing.drawRepeated(nullptr, 480, 432);  // no frame: nothing to tile
    EXPECT_EQ(missing.img, nullptr);
    EXPECT_TRUE(missing.repeated);
}

TEST_F(LayersTest, ColourBackgrounds) {
    EXPECT_EQ(background::ColorBackground(background::ColorBackground::WHITE).bgColor, 0xFFFFFF);
    EXPECT_EQ(background::ColorBackground(0).bgColor, 0);
    EXPECT_EQ(background::ColorBackground(0).name, "Color Background");
}

TEST_F(LayersTest, LayersScrollAgainstTheCameraAndTrackItsCell) {
    auto scene = std::make_shared<Scene>(1, "s");
    scene->tileWidth = scene->tileHeight = 32;
    struct Case {
        bool snap;
        double x;
        int overlayX;
    };
    // Without snapping the position is cut towards zero, so -0.6 gives 0 and 2.5 gives 2. With
    // snapping it is rounded, giving -1 and 3.
    for (const auto& c : {Case{false, -0.6, 0}, Case{true, -0.6, -1}, Case{true, 2.5, 3}, Case{false, 2.5, 2}}) {
        Config::pixelsnap = c.snap;
        scene::Layer layer(1, "l", 0, 1, 1, 0.5, std::nullopt, nullptr);
        layer.updatePosition(c.x, 0, 10);
        EXPECT_DOUBLE_EQ(layer.overlay->x(), c.overlayX) << c.x << (c.snap ? " snapped" : "");
        // The overlay is a child of the layer, so its opposite offset cancels the layer's and
        // keeps it still on the screen.
        EXPECT_DOUBLE_EQ(layer.x(), -c.overlayX);
    }
    scene::Layer layer(1, "l", 0, 0.5, 1, 0.5, std::nullopt, nullptr);
    EXPECT_DOUBLE_EQ(layer.alpha(), 0.5);
    EXPECT_EQ(layer.getChildAt(0), layer.actorContainer);
    EXPECT_EQ(layer.getChildAt(1), layer.overlay);
    EXPECT_TRUE(layer.cameraMoved);
    // Cleared by hand, so that a true afterwards can come only from the next updatePosition.
    layer.cameraMoved = false;
    layer.updatePosition(10, 10, 10);  // no scene: cell (0, 0), moved from (-1, -1)
    EXPECT_TRUE(layer.cameraMoved);
    layer.cameraMoved = false;
    // The position changes but the cell is still (0, 0), so the flag must stay false.
    layer.updatePosition(20, 20, 10);
    EXPECT_FALSE(layer.cameraMoved);
}

TEST_F(LayersTest, ScrollingBitmapsWrapTheirOffset) {
    auto image = std::make_shared<platform::BitmapData>(100, 40);
    // A speed of -10 moves the offset by -1 per update, so 100 updates reach exactly -100, one
    // image width.
    scene::ScrollingBitmap bitmap(image, -10, 0);
    ASSERT_TRUE(bitmap.image9);
    EXPECT_EQ(bitmap.numChildren(), 9);
    for (int step = 1; step <= 100; ++step) bitmap.update(0, 0);
    EXPECT_DOUBLE_EQ(bitmap.xP, -100);
    EXPECT_DOUBLE_EQ(bitmap.image1->x(), -100);
    // The second and third images sit one width to the left and right of the first, at -100 - 100
    // and -100 + 100.
    EXPECT_DOUBLE_EQ(bitmap.image2->x(), -200);
    EXPECT_DOUBLE_EQ(bitmap.image3->x(), 0);
    bitmap.update(0, 0);  // -101 passes the width and starts again
    // The offset restarts at 0, not at -1: what goes beyond the width is dropped.
    EXPECT_DOUBLE_EQ(bitmap.xP, 0);

    scene::ScrollingBitmap single(image, 0, 0, 0.5, 0, 1, false);
    EXPECT_EQ(single.numChildren(), 1);
    single.update(1000, 0);
    // The offset is the camera position times the factor, negated: 1000 * 0.5 gives -500.
    EXPECT_DOUBLE_EQ(single.image1->x(), -500);  // not repeating: not wrapped
    scene::ScrollingBitmap parallax(image, 0, 0, 0.5, 0, 1, true);
    parallax.update(1000, 0);
    EXPECT_DOUBLE_EQ(parallax.image1->x(), 0);  // -500 wrapped into (-100, 0]
}

TEST_F(LayersTest, BackgroundLayersChooseTheirChildAndParallax) {
    Engine::sceneWidth = 960;
    Engine::sceneHeight = 432;
    // The 0.5 is the image's spare width over the scene's: (720 - 480) / (960 - 480). An image as
    // wide as the screen gets 0, and so does one as wide as the scene, where the same division
    // would give 1.
    for (const auto& [width, factor] : std::vector<std::pair<int, double>>{{720, 0.5}, {480, 0}, {960, 0}}) {
        scene::layers::BackgroundLayer layer(3, "b", 0, 1, 1, 1, std::nullopt, -5, false);
        auto model = std::make_shared<background::ImageBackground>(-1, -1, "", nullptr, 0, 0, false);
        model->img = std::make_shared<platform::BitmapData>(width, 100);
        model->frames = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(model->img)});
        // The model is assigned before load, which picks the child and the scroll factor from it.
        layer.model = model;
        layer.load();
        EXPECT_DOUBLE_EQ(layer.scrollFactorX, factor) << width;
        EXPECT_EQ(layer.bgChild, layer.bitmap);
        EXPECT_FALSE(layer.isAnimated);
        // Nothing is asserted here; the call just has to be harmless when the child is no
        // ScrollingBitmap.
        layer.setScrollSpeed(3, 0);  // a plain bitmap has no speed
    }
    auto tiled = std::make_shared<scene::layers::BackgroundLayer>(4, "t", 0, 1, 1, 1, std::nullopt, -5, false);
    tiled->loadFromImg(std::make_shared<platform::BitmapData>(50, 50), true);
    auto scrolling = std::dynamic_pointer_cast<scene::ScrollingBitmap>(tiled->bgChild);
    ASSERT_TRUE(scrolling);
    EXPECT_TRUE(scrolling->image9);
    tiled->setScrollSpeed(2, 0);
    EXPECT_TRUE(scrolling->scrolling);
    // A factor on one axis is enough to turn parallax on, and it reaches the child that already
    // exists.
    tiled->setScrollFactor(0, 0.5);
    EXPECT_TRUE(scrolling->parallax);

    scene::layers::BackgroundLayer none(5, "n", 0, 1, 1, 1, std::nullopt, -5, false);
    none.load();  // no model: a warning and nothing shown
    EXPECT_EQ(none.bgChild, nullptr);
}

TEST_F(LayersTest, BackgroundFramesStepByTheirDurations) {
    auto durations = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(100), runtime::Dynamic(50)});
    auto model = std::make_shared<background::ImageBackground>(-1, -1, "", durations, 0, 0, false);
    // Both bitmaps look alike, so the final check tells them apart by pointer.
    auto a = std::make_shared<platform::BitmapData>(10, 10), b = std::make_shared<platform::BitmapData>(10, 10);
    model->frames = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(a), runtime::Dynamic(b)});
    model->img = a;
    scene::layers::BackgroundLayer layer(3, "b", 0, 1, 1, 1, std::nullopt, -5, false);
    layer.model = model;
    layer.load();
    ASSERT_TRUE(layer.isAnimated);
    std::vector<int> shown;
    // The index is read after each 10 ms update. The tenth update completes the 100 ms of frame 0
    // and already shows 1, which is why the list begins with nine zeros; the fifteenth completes
    // the 50 ms of frame 1.
    for (int step = 0; step < 16; ++step) {
        layer.updatePosition(0, 0, 10);
        shown.push_back(layer.currIndex);
    }
    // Frame 0 for 10 steps, frame 1 for 5, then frame 0 again.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
    // The displayed bitmap must follow the index back to the first frame, not just the counter.
    EXPECT_EQ(layer.bitmap->bitmapData(), a);
}

}  // namespace
}  // namespace layers_and_backgrounds_test
