// The drawing context's shapes, polygons and images, read back as the vector
// commands they give the drawing target.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "corvex/graphics/GFixtures.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

using com::corvex::Engine;
using com::corvex::graphics::G;

namespace g_drawing_test {

using g_fixtures::commandsOf;

// Gives each test a context recording into its own Graphics, and saves the engine statics that
// tests overwrite. The checks compare text forms of the recorded commands, so both their order and
// their numbers matter.
class GDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved.save();
        g = std::make_shared<G>();
        g->graphics = std::make_shared<platform::Graphics>();
    }
    void TearDown() override { saved.restore(); }
    // Empties the target after reading; without that, the next check would also see the earlier
    // shapes.
    std::vector<std::string> drawn() {
        auto out = commandsOf(*g->graphics);
        g->graphics->clear();
        return out;
    }
    g_fixtures::SavedEngineState saved;
    std::shared_ptr<G> g;
};

TEST_F(GDrawingTest, ANewContext) {
    Engine::SCALE = 1.5;
    // Made after the scale is set, because the constructor copies Engine::SCALE. The fixture's own
    // context was built earlier and keeps the scale of that time.
    G fresh;
    EXPECT_DOUBLE_EQ(fresh.scaleX, 1.5);
    EXPECT_DOUBLE_EQ(fresh.scaleY, 1.5);
    EXPECT_DOUBLE_EQ(fresh.alpha, 1);
    EXPECT_EQ(fresh.blendMode.toInt(), 10);
    EXPECT_FALSE(fresh.drawActor);
    EXPECT_EQ(fresh.data->size(), 3u);
    EXPECT_TRUE(fresh.mtx->isIdentity());
    EXPECT_TRUE(fresh.rect2->equals({0, 0, 0, 0}));
}

TEST_F(GDrawingTest, ShapesAreScaledAndTranslated) {
    g->scaleX = g->scaleY = 2;
    g->strokeSize = 3;
    g->strokeColor = 0x112233;
    g->fillColor = 0x445566;
    g->alpha = 0.5;
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<std::string> commands;
    };
    // Outline width, colour in hex and alpha. Shapes begin with this and end with noline, so a
    // stroke does not leak into later drawing.
    const std::string line = "line 3 112233 0.5", off = "noline";
    // Positions and sizes are doubled, but the stroke of 3 and the corner of 4 are not. A circle
    // becomes the box around it: centre (5, 6) with radius 3 starts at (2, 3) and is 6 wide, which
    // scales to 4, 6 and 12.
    const Case cases[] = {
        {"drawRect", [&] { g->drawRect(10, 10, 5, 5); }, {line, "rect 20 20 10 10", off}},
        {"fillRect", [&] { g->fillRect(10, 10, 5, 5); }, {line, "fill 445566 0.5", "rect 20 20 10 10", "end", off}},
        {"drawLine", [&] { g->drawLine(1, 2, 3, 4); }, {line, "move 2 4", "lineto 6 8", off}},
        {"drawRoundRect", [&] { g->drawRoundRect(0, 0, 10, 10, 4); }, {line, "roundrect 0 0 20 20 4 4", off}},
        {"fillRoundRect", [&] { g->fillRoundRect(0, 0, 10, 10, 4); },
         {line, "fill 445566 0.5", "roundrect 0 0 20 20 4 4", "end", off}},
        {"drawCircle", [&] { g->drawCircle(5, 6, 3); }, {line, "ellipse 4 6 12 12", off}},
        {"fillCircle", [&] { g->fillCircle(5, 6, 3); }, {line, "fill 445566 0.5", "ellipse 4 6 12 12", "end", off}},
    };
    for (const auto& c : cases) {
        c.draw();
        EXPECT_EQ(drawn(), c.commands) << c.name;
    }
    // The translation is added in display pixels; a stroke of 0 draws no outline.
    g->translate(5, 5);
    g->strokeSize = 0;
    g->drawRect(0, 0, 1, 1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{off, "rect 10 10 2 2", off}));
    g->fillRect(0, 0, 1, 1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{off, "fill 445566 0.5", "rect 10 10 2 2", "end", off}));
}

TEST_F(GDrawingTest, FillPixelUsesTheAssetScaleInWholePixels) {
    g->strokeSize = 2;
    g->scaleX = g->scaleY = 7;  // not used
    g->moveTo(0, 0);
    // The context's scale does act on the translation, 0.1 * 7 = 0.7, though not on the pixel
    // itself.
    g->translate(0.1, 0);  // translation 0.7, 0
    Engine::SCALE = 1.5;
    g->fillPixel(3, 4);
    // At 1.5 the position 3 * 1.5 = 4.5 loses its fraction before the translation is added, giving
    // 4.7, and the size 1.5 becomes 1. The stroke is switched off again before the fill, so the
    // pixel gets no outline.
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"line 2 0 1", "noline", "fill 0 1", "rect 4.7 6 1 1", "end", "noline"}));
    Engine::SCALE = 2;
    g->fillPixel(3, 4);
    // At scale 2 nothing is cut off: 3 * 2 + 0.7 = 6.7, 4 * 2 = 8, and a 2 x 2 square.
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"line 2 0 1", "noline", "fill 0 1", "rect 6.7 8 2 2", "end", "noline"}));
}

TEST_F(GDrawingTest, PlacementInScreenMode) {
    g->scaleX = 2;
    g->scaleY = 3;
    g->moveTo(5, 5);
    EXPECT_DOUBLE_EQ(g->x, 10);
    EXPECT_DOUBLE_EQ(g->y, 15);
    // In screen mode moveTo sets the translation, so repeating it changes nothing. translate adds,
    // and two calls take x from 10 to 30 and y from 15 to 45.
    g->moveTo(5, 5);
    EXPECT_DOUBLE_EQ(g->x, 10);
    g->translate(5, 5);
    g->translate(5, 5);
    EXPECT_DOUBLE_EQ(g->x, 30);
    EXPECT_DOUBLE_EQ(g->y, 45);
    // Screen mode never takes the camera off.
    Engine::cameraX = 100;
    g->drawRect(0, 0, 1, 1);
    EXPECT_EQ(drawn()[1], "rect 30 45 2 3");
    g->translateToScreen();
    EXPECT_DOUBLE_EQ(g->x, 0);
    EXPECT_DOUBLE_EQ(g->y, 0);
    g->alpha = 0.3;
    g->strokeSize = 4;
    g->fillColor = 9;
    g->scaleX = 5;
    // Puts alpha, stroke and colour back to their defaults but leaves the scale, so a caller who
    // changed the scale has to restore it.
    g->resetGraphicsSettings();
    EXPECT_DOUBLE_EQ(g->alpha, 1);
    EXPECT_EQ(g->strokeSize, 0);
    EXPECT_EQ(g->fillColor, 0);
    EXPECT_DOUBLE_EQ(g->scaleX, 5);
}

TEST_F(GDrawingTest, ActorModeWithoutAnActorShiftsByTheCamera) {
    Engine::cameraX = 100;
    Engine::cameraY = 50;
    // A null actor still switches actor mode on, and with no HUD flag to read, the camera is taken
    // off.
    g->translateToActor(nullptr);
    EXPECT_TRUE(g->drawActor);
    g->translate(10, 10);
    g->drawRect(0, 0, 1, 1);
    // 10 - 100 = -90 and 10 - 50 = -40; the translation itself is back at 10 afterwards.
    EXPECT_EQ(drawn()[1], "rect -90 -40 1 1");
    EXPECT_DOUBLE_EQ(g->x, 10);
    // A caller's own startGraphics takes the camera off a second time.
    g->startGraphics();
    g->drawRect(0, 0, 1, 1);
    g->endGraphics();
    // drawRect does its own start inside the caller's, so the camera comes off twice: 10 - 200 =
    // -190. The two line styles put the rectangle at entry 2. Each start is matched by an end, so
    // x and y return to 10.
    EXPECT_EQ(drawn()[2], "rect -190 -90 1 1");
    EXPECT_DOUBLE_EQ(g->x, 10);
    EXPECT_DOUBLE_EQ(g->y, 10);
    // moveTo without an actor adds to the translation.
    g->moveTo(5, 5);
    EXPECT_DOUBLE_EQ(g->x, 15);
}

TEST_F(GDrawingTest, Polygons) {
    g->fillColor = 0xFF0000;
    g->translate(1, 2);
    g->beginFillPolygon();
    g->addPointToPolygon(0, 0);
    g->addPointToPolygon(10, 0);
    g->addPointToPolygon(0, 10);
    g->endDrawingPolygon();
    // Points are shifted by the translation (1, 2), so (10, 0) becomes (11, 2). The last lineto
    // goes back to the first point and closes the shape before the fill ends.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"noline", "move 1 2", "move 1 2", "fill ff0000 1", "lineto 1 2",
                                                 "lineto 11 2", "lineto 1 12", "lineto 1 2", "end", "noline"}));
    // The outline form runs the same steps without the fill and end commands, and it closes on its
    // first point too.
    g->strokeSize = 1;
    g->beginDrawPolygon();
    g->addPointToPolygon(0, 0);
    g->addPointToPolygon(4, 4);
    g->endDrawingPolygon();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"line 1 0 1", "move 1 2", "move 1 2", "lineto 1 2", "lineto 5 6",
                                                 "lineto 1 2", "noline"}));
    EXPECT_TRUE(g->drawPoly);
    // Fewer than two points: nothing closes, and the shift stays.
    Engine::cameraX = 7;
    // Clears the earlier shift of (1, 2) first, so that the -7 checked below is the camera alone.
    g->translateToScreen();
    g->translateToActor(nullptr);
    g->beginFillPolygon();
    g->addPointToPolygon(3, 3);
    g->endDrawingPolygon();
    EXPECT_DOUBLE_EQ(g->x, -7);
    // 3 - 7 = -4. The last command is the point itself, so with a single point neither a closing
    // line nor an end was given.
    EXPECT_EQ(drawn().back(), "lineto -4 3");
}

TEST_F(GDrawingTest, ImagesFillTheirRectangle) {
    auto img = std::make_shared<platform::BitmapData>(4, 3, true, 0xFF00FF00);
    g->scaleX = g->scaleY = 2;
    g->translate(1, 1);
    g->drawImage(img, 5, 5);
    // A copy, so it stays valid when drawn() clears the target further down.
    auto commands = g->graphics->commands();
    ASSERT_EQ(commands.size(), 3u);
    auto fill = std::get<platform::Graphics::BitmapFill>(commands[0]);
    EXPECT_EQ(fill.bitmap, img);  // no copy at full alpha
    EXPECT_TRUE(fill.repeat);
    EXPECT_FALSE(fill.smooth);
    // (1 + 5) * 2 = 12. The matrix moves the bitmap's origin to the rectangle's corner; with
    // repeat on and no such shift, the pattern would start in the wrong place. The rectangle keeps
    // the image's own 4 x 3, whatever the scale.
    EXPECT_TRUE(fill.matrix.equals({1, 0, 0, 1, 12, 12}));
    EXPECT_EQ(drawn(), (std::vector<std::string>{"bitmap", "rect 12 12 4 3", "end"}));
    EXPECT_DOUBLE_EQ(g->point->x, 12);

    // Faded: a copy at the alpha, truncated to a byte.
    g->alpha = 0.5;
    g->drawImage(img, 0, 0);
    auto faded = std::get<platform::Graphics::BitmapFill>(g->graphics->commands()[0]).bitmap;
    ASSERT_NE(faded, img);
    // 0.5 * 255 = 127.5 is cut to 127. The colour bytes stay the same, and the caller's image is
    // not the one faded.
    EXPECT_EQ(faded->getPixel32(1, 1) >> 24, 127u);
    EXPECT_EQ(faded->getPixel32(1, 1) & 0xFFFFFF, 0x00FF00u);
    EXPECT_DOUBLE_EQ(g->rect2->width, 4);
    EXPECT_DOUBLE_EQ(g->rect2->height, 3);
    drawn();
}

TEST_F(GDrawingTest, ARotatedImageFillsASquareOverItself) {
    auto img = std::make_shared<platform::BitmapData>(30, 40, true, 0xFFFF0000);
    com::corvex::Config::antialias = true;
    // The angle is in radians, and the image turns about its top left corner, not its centre.
    g->drawImage(img, 50, 60, M_PI / 2);
    auto commands = g->graphics->commands();
    ASSERT_EQ(commands.size(), 3u);
    auto fill = std::get<platform::Graphics::BitmapFill>(commands[0]);
    EXPECT_FALSE(fill.repeat);
    EXPECT_TRUE(fill.smooth);
    // The copy is one pixel larger on each side, 32 x 42, with a clear border. With repeat off,
    // the part of the square outside the image repeats these clear edge pixels instead of smearing
    // red.
    ASSERT_EQ(fill.bitmap->width(), 32);
    ASSERT_EQ(fill.bitmap->height(), 42);
    EXPECT_EQ(fill.bitmap->getPixel32(0, 0), 0u);
    EXPECT_EQ(fill.bitmap->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(fill.bitmap->getPixel32(31, 41), 0u);
    auto rect = std::get<platform::Graphics::Rect>(commands[1]);
    // The diagonal of the padded copy, about 52.8, floored to 52. A square of that side covers the
    // image at any angle, apart from the lost fraction.
    const double side = std::floor(std::sqrt(32.0 * 32 + 42.0 * 42));
    EXPECT_DOUBLE_EQ(rect.w, side);
    EXPECT_DOUBLE_EQ(rect.h, side);
    // Rotated a quarter turn about its corner at (50, 60), the image lies
    // left of it; the square covers it.
    EXPECT_NEAR(rect.x + side / 2, 50 - 21, 1e-9);
    // Half the padded size is (16, 21), which a quarter turn takes to (-21, 16), so the centre
    // lies at (29, 76).
    EXPECT_NEAR(rect.y + side / 2, 60 + 16, 1e-9);

    // Drawn into a picture, every pixel of the rotated image is there.
    auto picture = std::make_shared<platform::BitmapData>(120, 120, true, 0);
    // A sprite is needed because BitmapData draws a display object; it receives a copy of the
    // recorded commands.
    auto shape = std::make_shared<platform::Sprite>();
    *shape->graphics() = *g->graphics;
    picture->draw(*shape);
    int red = 0;
    for (int py = 0; py < 120; ++py)
        for (int px = 0; px < 120; ++px) red += picture->getPixel32(px, py) == 0xFFFF0000u;
    // Smoothing may blend the outermost pixels, so one pixel is allowed on each side of the 30 x
    // 40 image.
    EXPECT_GE(red, 28 * 38);
    EXPECT_EQ(picture->getPixel32(50 - 20, 60 + 15) , 0xFFFF0000u);
    // This point would lie inside the image if it were not turned, so it must be empty.
    EXPECT_EQ(picture->getPixel32(55, 65), 0u);
}

TEST_F(GDrawingTest, ToARGB) {
    // Alpha 128 is 0x80 in the top byte, which sets the sign bit, so the 32-bit result is
    // negative.
    EXPECT_EQ(g->toARGB(0xFF0000, 128), static_cast<std::int32_t>(0x80FF0000u));
    EXPECT_LT(g->toARGB(0xFF0000, 128), 0);
    EXPECT_EQ(g->toARGB(0x123456, 0), 0x123456);
    // Only the low byte of the alpha counts: 0x17F becomes 0x7F.
    EXPECT_EQ(g->toARGB(0x123456, 0x17F), 0x7F123456);
}

TEST_F(GDrawingTest, ByName) {
    g->setField("strokeSize", runtime::Dynamic(2));
    g->getField("drawRect").call({runtime::Dynamic(1), runtime::Dynamic(1), runtime::Dynamic(2), runtime::Dynamic(2)});
    EXPECT_EQ(drawn(), (std::vector<std::string>{"line 2 0 1", "rect 1 1 2 2", "noline"}));
    auto img = std::make_shared<platform::BitmapData>(2, 2);
    // The angle is left out, so the call by name takes the unrotated path with its plain
    // rectangle.
    g->getField("drawImage").call({runtime::Dynamic(img), runtime::Dynamic(3), runtime::Dynamic(4)});
    EXPECT_EQ(drawn(), (std::vector<std::string>{"bitmap", "rect 3 4 2 2", "end"}));
    // Alpha 1 lands in the top byte, 0x01000000, and the colour 0x10 is added below it.
    EXPECT_EQ(g->getField("toARGB").call({runtime::Dynamic(0x10), runtime::Dynamic(1)}).toInt(), 0x01000010);
}

}  // namespace g_drawing_test
