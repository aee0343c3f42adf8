/*
 * Draws shapes, bitmaps, tile maps and whole stages into BitmapData and checks the pixels that
 * come out. The first tests hold them against hand-worked values, exact coverage or stored golden
 * data. Many later ones draw one scene in two ways, with and without a kept raster, a waiting fill
 * or a batch, and want the same words from both. getPixel32 gives straight alpha while the detail
 * functions work on premultiplied words, so the tests convert between the two. Whoever writes
 * through data() calls markChanged afterwards, as the tests do, so that copies derived from the
 * pixels are made anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/assets/Image.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Tilemap.h"
#include "platform/display/Tileset.h"
#include "platform/display/detail/Blit.h"
#include "platform/display/detail/Pixels.h"
#include "platform/display/detail/Renderer.h"

using namespace platform;

namespace {
// The two colours are packed with alpha on top and are not premultiplied. The expected channels
// run from 0 to 255 and are straight as well, so the colours must be multiplied by alpha before
// comparing.
struct Golden { BlendMode mode; uint32_t dst, src; double a, r, g, b; };
const Golden kGolden[] = {
#include "platform/display/golden/display_blend_golden.inc"
};

// A shift of 24 gives alpha, 16 red, 8 green and 0 blue: for 0xFF8040C0 and 16 it is 0x80.
int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// The position is part of the drawing and the shape itself stays at the origin, so a later setX
// adds to x.
std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics()->beginFill(color, alpha);
    s->graphics()->drawRect(x, y, w, h);
    s->graphics()->endFill();
    return s;
}

// The target has the stage's own size, so one stage unit is one pixel and coordinates can be read
// off directly.
std::shared_ptr<BitmapData> render(Stage& st) {
    auto out = std::make_shared<BitmapData>(st.stageWidth(), st.stageHeight(), false, 0);
    st.render(*out);
    return out;
}
}  // namespace

TEST(DisplayBlend, MatchesImageMagick) {
    // Compared premultiplied, where both sides compute: one unit per channel
    // for opaque pairs; translucent ones carry the rounding of 8-bit
    // premultiplied inputs as well.
    for (auto& g : kGolden) {
        double tol = (g.dst >> 24) == 255 && (g.src >> 24) == 255 ? 1.0 : 1.5;
        uint32_t d = detail::premultiply(g.dst), s = detail::premultiply(g.src);
        detail::blendPixels(&d, &s, 1, g.mode);
        // Brings the expectation into premultiplied form, alpha staying as it is: red 200 at alpha
        // 128 becomes 200 * 128 / 255, about 100.4.
        double want[4] = {g.a, g.r * g.a / 255, g.g * g.a / 255, g.b * g.a / 255};
        int got[4] = {channel(d, 24), channel(d, 16), channel(d, 8), channel(d, 0)};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], want[i], tol) << blendModeName(g.mode) << " dst " << std::hex << g.dst << " src "
                                              << g.src << " channel " << i;
    }
}

TEST(DisplayBlend, ModesWithoutAnOutsideReference) {
    // SUBTRACT and INVERT against their documented formulas, premultiplied.
    struct Case { BlendMode mode; uint32_t dst, src, expect; };
    // All words here are premultiplied. SUBTRACT stops at zero: 200 - 30 is 170 or 0xAA, while 100
    // - 160 gives 0. INVERT turns a channel round within the target's own alpha: with alpha 0x80,
    // 0x40 becomes 0x40 and 0 becomes 0x80. A half-covering source goes halfway, so 200 and its
    // inverse 55 meet at 0x7F. The target's alpha does not change in any row.
    const Case cases[] = {
        {BlendMode::SUBTRACT, 0xFFC86432u, 0xFF1EA0DCu, 0xFFAA0000u},
        {BlendMode::SUBTRACT, 0x80604020u, 0x40101010u, 0x80503010u},
        {BlendMode::SUBTRACT, 0xFF808080u, 0x00000000u, 0xFF808080u},
        {BlendMode::INVERT, 0xFFC86432u, 0xFF000000u, 0xFF379BCDu},
        {BlendMode::INVERT, 0xFFC86432u, 0x80808080u, 0xFF7F8080u},
        {BlendMode::INVERT, 0x80400000u, 0xFF123456u, 0x80408080u},
        {BlendMode::INVERT, 0x00000000u, 0xFFFFFFFFu, 0x00000000u},
    };
    for (auto& c : cases) {
        uint32_t d = c.dst, s = c.src;
        detail::blendPixels(&d, &s, 1, c.mode);
        EXPECT_EQ(d, c.expect) << blendModeName(c.mode) << std::hex << " " << c.dst << " " << c.src;
    }
}

// Runs each mode along three paths, the raw blend function, a bitmap drawn onto a bitmap and a
// display object on a stage, and wants one result, so a mode changed in one path alone shows up
// here.
TEST(DisplayBlend, SameResultForBitmapDrawsAndDisplayObjects) {
    const BlendMode modes[] = {BlendMode::ADD, BlendMode::ALPHA, BlendMode::DARKEN, BlendMode::DIFFERENCE,
                               BlendMode::ERASE, BlendMode::HARDLIGHT, BlendMode::INVERT, BlendMode::LIGHTEN,
                               BlendMode::MULTIPLY, BlendMode::NORMAL, BlendMode::OVERLAY, BlendMode::SCREEN,
                               BlendMode::SUBTRACT};
    const uint32_t back = 0xFF4080C0u, front = 0xC0F08020u;
    for (BlendMode m : modes) {
        uint32_t expect = detail::premultiply(back), s = detail::premultiply(front);
        detail::blendPixels(&expect, &s, 1, m);
        // The stage frame is opaque: what a mode leaves translucent lies over the stage colour.
        uint32_t onStage;
        {
            // Fills up what the blend left translucent with the stage colour. If a mode leaves
            // alpha 63 and a channel at 16 where the stage has 64, k is 192, the stage adds 64 *
            // 192 / 255 = 48, and the sum is 64 again.
            uint32_t k = 255 - (expect >> 24), q = 0xFF000000u;
            for (int sh = 0; sh <= 16; sh += 8)
                q |= std::min(255u, ((expect >> sh) & 0xFF) + detail::div255(((back >> sh) & 0xFF) * k)) << sh;
            onStage = q;
        }
        // Must come after the stage value, which is worked out from the premultiplied word;
        // getPixel32 below gives straight alpha.
        expect = detail::unpremultiply(expect);
        // Image onto image.
        auto src = std::make_shared<BitmapData>(2, 2, true, front);
        BitmapData dst(4, 4, true, back);
        // Moves the 2 by 2 source to pixels 1 and 2 both ways, which leaves (0, 0) as an untouched
        // pixel to check.
        Matrix at(1, 0, 0, 1, 1, 1);
        dst.draw(*src, &at, nullptr, m);
        EXPECT_EQ(dst.getPixel32(1, 1), expect) << blendModeName(m);
        EXPECT_EQ(dst.getPixel32(0, 0), back) << blendModeName(m) << " outside the source";
        // A display object on the stage.
        auto stage = std::make_shared<Stage>(4, 4, back & 0xFFFFFF);
        auto bmp = std::make_shared<Bitmap>(src);
        bmp->setX(1);
        bmp->setY(1);
        bmp->setBlendMode(m);
        stage->addChild(bmp);
        auto out = render(*stage);
        EXPECT_EQ(out->getPixel32(2, 2), onStage) << blendModeName(m) << " on the stage";
        EXPECT_EQ(out->getPixel32(0, 0), back);
    }
    EXPECT_EQ(blendModeFromName("hardlight"), BlendMode::HARDLIGHT);
    // Names must match in case; an unknown one gives an empty optional and not a default mode.
    EXPECT_EQ(blendModeFromName("Hardlight"), std::nullopt);
    // The number matters as well as the name, since the mode can also be set by number through the
    // property table.
    EXPECT_EQ(static_cast<int>(*blendModeFromName("subtract")), 14);
}

TEST(DisplayRender, RectanglesCoverWholePixels) {
    auto stage = std::make_shared<Stage>(8, 8, 0x000000);
    stage->addChild(rectShape(2, 3, 3, 2, 0xFF0000));
    auto out = render(*stage);
    int n = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The right and bottom edges are exclusive: a rectangle at 2 with width 3 fills
            // columns 2, 3 and 4 completely and leaves column 5 black.
            bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
            EXPECT_EQ(out->getPixel32(x, y), inside ? 0xFFFF0000u : 0xFF000000u) << x << "," << y;
            n += inside;
        }
    EXPECT_EQ(n, 6);
}

TEST(DisplayRender, CircleMatchesExactCoverage) {
    const int W = 32;
    auto shape = std::make_shared<Shape>();
    shape->graphics()->beginFill(0xFFFFFF);
    shape->graphics()->drawCircle(15.3, 16.1, 9.7);
    shape->graphics()->endFill();
    BitmapData mine(W, W, true, 0);
    mine.draw(*shape);
    // The exact coverage of the disc, by 16 x 16 samples per pixel. cairo's
    // scan converter samples more coarsely, so single edge pixels may differ
    // by a few percent; the total area must agree closely.
    int partial = 0;
    double area = 0, wantArea = 0;
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            int in = 0;
            for (int sy = 0; sy < 16; ++sy)
                for (int sx = 0; sx < 16; ++sx) {
                    // The samples sit in the middle of each sixteenth of a pixel, so none lies on
                    // the pixel's border and neighbouring pixels share no sample.
                    double px = x + (sx + 0.5) / 16, py = y + (sy + 0.5) / 16;
                    in += (px - 15.3) * (px - 15.3) + (py - 16.1) * (py - 16.1) <= 9.7 * 9.7;
                }
            // All 256 samples inside give 255, matching the range of an alpha byte.
            double want = in * 255.0 / 256;
            int a = int(mine.getPixel32(x, y) >> 24);
            // 13 of 255 is about five percent for any single pixel. The sums below are held much
            // tighter, to one percent of the true area and half a percent of the sampled one, so
            // errors all to one side would still be caught.
            EXPECT_NEAR(a, want, 13) << x << "," << y;
            area += a;
            wantArea += want;
            partial += a > 0 && a < 255;
        }
    EXPECT_NEAR(area / 255, M_PI * 9.7 * 9.7, 0.01 * M_PI * 9.7 * 9.7);
    EXPECT_NEAR(area, wantArea, 0.005 * wantArea);
    EXPECT_GT(partial, 20) << "the edge is anti-aliased";
    EXPECT_EQ(mine.getPixel32(15, 16), 0xFFFFFFFFu);
    EXPECT_EQ(mine.getPixel32(2, 2), 0u);
}

TEST(DisplayRender, LinesAndFillsTogether) {
    auto shape = std::make_shared<Shape>();
    auto& g = *shape->graphics();
    g.lineStyle(2, 0x00FF00);
    g.beginFill(0x0000FF);
    g.drawRect(4, 4, 10, 10);
    g.endFill();
    // Called without arguments it ends the line, so the triangle has no outline and the bounds
    // stop at exactly 30.
    g.lineStyle();
    g.beginFill(0xFF0000, 0.5);
    g.moveTo(20, 0);
    g.lineTo(30, 0);
    g.lineTo(30, 10);
    g.endFill();  // closes the triangle
    BitmapData b(32, 16, true, 0);
    b.draw(*shape);
    EXPECT_EQ(b.getPixel32(9, 9), 0xFF0000FFu) << "fill";
    EXPECT_EQ(b.getPixel32(4, 9), 0xFF00FF00u) << "the line lies over the fill's edge";
    EXPECT_EQ(b.getPixel32(2, 9), 0u);
    // An alpha of 0.5 is stored as 0x80, and the colour reads back at full red because getPixel32
    // is not premultiplied.
    EXPECT_EQ(b.getPixel32(29, 2), 0x80FF0000u) << "half-transparent fill";
    EXPECT_EQ(b.getPixel32(21, 8), 0u) << "outside the triangle";
    Rectangle r = shape->getBounds(nullptr);
    EXPECT_NEAR(r.x, 3, 1e-9);
    EXPECT_NEAR(r.right(), 30, 1e-9);
}

TEST(DisplayRender, BitmapAndGradientFills) {
    // One red and one blue pixel side by side, so when repeated the even columns are red and the
    // odd ones blue.
    auto tile = std::make_shared<BitmapData>(2, 1, true, 0xFFFF0000u);
    tile->setPixel32(1, 0, 0xFF0000FFu);
    auto shape = std::make_shared<Shape>();
    shape->graphics()->beginBitmapFill(tile);
    shape->graphics()->drawRect(0, 0, 6, 1);
    shape->graphics()->endFill();
    // Moves the fill down to row 1, where the second rectangle lies; past its two pixels the last
    // one, blue, goes on to the right.
    Matrix shift(1, 0, 0, 1, 0, 1);
    shape->graphics()->beginBitmapFill(tile, &shift, false);
    shape->graphics()->drawRect(0, 1, 6, 1);
    shape->graphics()->endFill();
    Matrix box;
    // The gradient runs along x over 100 pixels. Pixel 50 has its centre at 50.5, giving about 129
    // of 255, and the first and last pixels lie close to the ends without reaching them, hence the
    // loose limits.
    box.createGradientBox(100, 1, 0, 0, 0);
    shape->graphics()->beginGradientFill(Graphics::GradientType::LINEAR, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, &box);
    shape->graphics()->drawRect(0, 2, 100, 1);
    shape->graphics()->endFill();
    BitmapData b(100, 3, true, 0);
    b.draw(*shape);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(b.getPixel32(x, 0), x % 2 ? 0xFF0000FFu : 0xFFFF0000u) << "repeat " << x;
    EXPECT_EQ(b.getPixel32(5, 1), 0xFF0000FFu) << "without repeat the edge extends";
    EXPECT_LT(channel(b.getPixel32(0, 2), 0), 6);
    EXPECT_NEAR(channel(b.getPixel32(50, 2), 0), 128, 4);
    EXPECT_GT(channel(b.getPixel32(99, 2), 0), 249);
}

TEST(DisplayRender, TreeEffects) {
    auto stage = std::make_shared<Stage>(40, 10, 0x000000);
    // Alpha multiplies down the tree.
    auto holder = std::make_shared<Sprite>();
    // Half of a half leaves a quarter: white at 0.25 over black is 64, or 0x40.
    holder->setAlpha(0.5);
    auto white = rectShape(0, 0, 10, 10, 0xFFFFFF);
    white->setAlpha(0.5);
    holder->addChild(white);
    stage->addChild(holder);
    // scrollRect crops and shifts.
    auto view = std::make_shared<Sprite>();
    view->setX(10);
    // Content from 5 to 9 shows at stage x 10 to 14. The red ends at content x 7, so stage 10 and
    // 11 are red, 12 and 13 empty, and 14 lies outside the crop.
    view->setScrollRect(Rectangle(5, 0, 4, 10));
    view->addChild(rectShape(0, 0, 7, 10, 0xFF0000));
    stage->addChild(view);
    // A mask limits its object and is not drawn itself.
    auto masked = rectShape(20, 0, 10, 10, 0x00FF00);
    auto mask = rectShape(20, 0, 3, 10, 0xFFFFFF);
    // The mask is a child of the stage too and comes before its object. Were it drawn, pixel 21
    // would still be hidden by the green, but setting it as a mask has to take it out of the
    // normal drawing.
    stage->addChild(mask);
    masked->setMask(mask);
    stage->addChild(masked);
    // A colour-matrix filter and a colour transform.
    auto filtered = rectShape(30, 0, 5, 10, 0x102030);
    // The matrix has four rows of five, one for each of red, green, blue and alpha, the fifth
    // number being added. The first row drops the old red and adds 255, the others pass their
    // channel on, so 0x102030 becomes 0xFF2030.
    filtered->setFilters({std::make_shared<ColorMatrixFilter>(
        std::vector<double>{0, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0})});
    stage->addChild(filtered);
    auto tinted = rectShape(35, 0, 5, 10, 0xFFFFFF);
    // The first four numbers multiply red, green, blue and alpha. Red is taken away, which turns
    // white into 0x00FFFF.
    ColorTransform ct(0, 1, 1, 1, 0, 0, 0, 0);
    tinted->setColorTransform(ct);
    stage->addChild(tinted);
    auto out = render(*stage);
    EXPECT_EQ(out->getPixel32(5, 5), 0xFF404040u);
    EXPECT_EQ(out->getPixel32(11, 5), 0xFFFF0000u) << "content x 6 shows at 11";
    EXPECT_EQ(out->getPixel32(12, 5), 0xFF000000u) << "content x 7 is empty";
    EXPECT_EQ(out->getPixel32(14, 5), 0xFF000000u) << "cropped at 4 wide";
    EXPECT_EQ(out->getPixel32(21, 5), 0xFF00FF00u);
    EXPECT_EQ(out->getPixel32(24, 5), 0xFF000000u) << "masked away, and the mask not drawn";
    EXPECT_EQ(out->getPixel32(32, 5), 0xFFFF2030u);
    EXPECT_EQ(out->getPixel32(37, 5), 0xFF00FFFFu);
    EXPECT_EQ(out->getPixel32(20, 0) >> 24, 0xFFu) << "the stage frame is opaque";
}

// The atlas holds a red and a blue tile, 0 and 1. Each added tile has its own part to prove:
// plain, scaled, translucent, without a rectangle, and reaching over the map's edge.
TEST(DisplayRender, TilemapDrawsTilesCropped) {
    auto atlas = std::make_shared<BitmapData>(4, 2, true, 0xFFFF0000u);
    atlas->fillRect({2, 0, 2, 2}, 0xFF0000FFu);
    auto set = std::make_shared<Tileset>(atlas);
    EXPECT_EQ(set->addRect({0, 0, 2, 2}), 0);
    EXPECT_EQ(set->addRect({2, 0, 2, 2}), 1);
    auto map = std::make_shared<Tilemap>(8, 4, set, false);
    map->addTile(std::make_shared<Tile>(0, 0, 0));
    // A 2 by 2 tile at x 2, doubled, covers 2 to 6 across and 0 to 4 down, so (5, 3) is blue.
    auto t1 = map->addTile(std::make_shared<Tile>(1, 2, 0, 2, 2));
    auto half = std::make_shared<Tile>(0, 6, 2);
    half->alpha = 0.5;
    map->addTile(half);
    map->addTile(std::make_shared<Tile>(7, 0, 0));  // no such rectangle: not drawn
    map->addTile(std::make_shared<Tile>(1, 7, 3));  // cropped by the map
    // The map has five tiles by now, the undrawn one included, so 9 lies past the end. The
    // exception here is the standard library's own.
    EXPECT_THROW(map->addTileAt(std::make_shared<Tile>(), 9), std::out_of_range);
    BitmapData b(10, 5, true, 0);
    b.draw(*map);
    EXPECT_EQ(b.getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(5, 3), 0xFF0000FFu) << "scaled tile";
    EXPECT_EQ(b.getPixel32(6, 2), 0x80FF0000u);
    // Tile 1 at (7, 3) was added after the translucent one and lies over it. Its next column, 8,
    // is already outside the map's width of 8.
    EXPECT_EQ(b.getPixel32(7, 3), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(8, 3), 0u) << "outside the map's size";
    EXPECT_EQ(map->getTileIndex(t1.get()), 1);
    map->removeTiles();
    EXPECT_EQ(map->numTiles(), 0);
    // The font path: a tile map drawn with a colour transform that tints it.
    auto glyphs = std::make_shared<BitmapData>(2, 2, true, 0xFFFFFFFFu);
    auto gs = std::make_shared<Tileset>(glyphs, std::vector<Rectangle>{{0, 0, 2, 2}});
    Tilemap text(2, 2, gs);
    text.addTile(std::make_shared<Tile>(0));
    BitmapData img(2, 2, true, 0);
    // White multiplied by each factor gives the factor's own value, so the result is the tint
    // colour itself.
    ColorTransform tint(0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1);
    img.draw(text, nullptr, &tint);
    EXPECT_EQ(img.getPixel32(1, 1), 0xFF336699u);
}

// Draws one scene that uses bitmap fills, outlines, a turned tile map and eight blend modes
// together, writes it to a temporary PNG and compares it with the stored picture. Any change to
// the scene needs the stored picture made anew.
TEST(DisplayRender, SceneToPng) {
    auto stage = std::make_shared<Stage>(160, 120, 0x203040);
    auto bg = std::make_shared<BitmapData>(16, 16, true, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) bg->setPixel32(x, y, ((x / 4 + y / 4) % 2) ? 0xFF808080u : 0xFFC0C0C0u);
    auto floor = std::make_shared<Shape>();
    floor->graphics()->beginBitmapFill(bg);
    floor->graphics()->drawRect(0, 60, 160, 60);
    floor->graphics()->endFill();
    stage->addChild(floor);
    auto ball = std::make_shared<Sprite>();
    ball->graphics()->lineStyle(3, 0xFFFFFF);
    ball->graphics()->beginFill(0xE04020);
    ball->graphics()->drawCircle(0, 0, 25);
    ball->graphics()->endFill();
    ball->setX(40);
    ball->setY(50);
    stage->addChild(ball);
    auto atlas = std::make_shared<BitmapData>(8, 8, true, 0xFF20C020u);
    // Clears the middle of the tile, so what lies behind the map shows through a square hole in
    // each tile.
    atlas->fillRect({2, 2, 4, 4}, 0x00000000u);
    auto map = std::make_shared<Tilemap>(80, 40, std::make_shared<Tileset>(atlas, std::vector<Rectangle>{{0, 0, 8, 8}}), false);
    // A tile of 8 scaled by 1.2 is 9.6 wide at steps of 10, with every second one 10 lower, so
    // fractional edges occur before the map is even turned.
    for (int i = 0; i < 8; ++i) map->addTile(std::make_shared<Tile>(0, i * 10, (i % 2) * 10, 1.2, 1.2));
    map->setX(70);
    map->setY(10);
    map->setRotation(10);
    stage->addChild(map);
    const BlendMode modes[] = {BlendMode::ADD, BlendMode::MULTIPLY, BlendMode::SCREEN, BlendMode::DIFFERENCE,
                               BlendMode::INVERT, BlendMode::SUBTRACT, BlendMode::OVERLAY, BlendMode::ERASE};
    // Eight strips 18 wide stand at steps of 20, the last from 142 to 160. From y 80 to 110 they
    // lie over the checked floor, so each mode meets the same kind of background.
    for (int i = 0; i < 8; ++i) {
        auto s = rectShape(0, 0, 18, 30, 0x3080F0, 0.8);
        s->setX(2 + i * 20);
        s->setY(80);
        s->setBlendMode(modes[i]);
        stage->addChild(s);
    }
    auto frame = std::make_shared<BitmapData>(160, 120, false, 0);
    stage->render(*frame);
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir ? dir : "/tmp") + "/display_scene.png", err;
    EXPECT_TRUE(frame->savePng(path, &err)) << err;
    // A save into a missing directory has to report false and leave a reason in err.
    EXPECT_FALSE(frame->savePng("/nonexistent-dir/x.png", &err));
    EXPECT_FALSE(err.empty());

    // The golden picture; BRENIC_UPDATE_GOLDEN=1 rewrites it.
    const char* src = std::getenv("BRENIC_SOURCE_DIR");
    // Without the variable the path is taken from the working directory, which must then be the
    // root of the source tree.
    std::string golden = std::string(src ? src : ".") + "/tests/platform/display/golden/display_scene.png";
    if (std::getenv("BRENIC_UPDATE_GOLDEN")) {
        // The comparison goes on after the rewrite and reads the new file back, so such a run also
        // tests encoding and decoding.
        ASSERT_TRUE(frame->savePng(golden, &err)) << err;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto want = decodeImage(bytes, &err);
    ASSERT_TRUE(want) << err;
    ASSERT_EQ(want->width, 160);
    ASSERT_EQ(want->height, 120);
    // Rasteriser versions may move an edge pixel a little; the picture must hold.
    int off = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            uint32_t a = frame->getPixel32(x, y), b = want->at(x, y);
            // A pixel counts once however many of its channels are off, hence the break. A
            // difference of up to 8 in a channel does not count.
            for (int sh = 0; sh < 32; sh += 8)
                if (std::abs(channel(a, sh) - channel(b, sh)) > 8) {
                    ++off;
                    break;
                }
        }
    // At most 96 of the 19200 pixels may differ, half a percent.
    EXPECT_LE(off, 160 * 120 / 200) << "pixels that differ from " << golden;
}

TEST(DisplayRender, GraphicsRasterIsReusedOnlyWhileValid) {
    auto fillImage = std::make_shared<BitmapData>(1, 1, true, 0xFF00FF00u);
    auto shape = std::make_shared<Shape>();
    shape->graphics()->lineStyle(1.5, 0xFFFFFF);
    shape->graphics()->beginFill(0xFF0000, 0.7);
    shape->graphics()->drawCircle(6.3, 6.3, 4.2);
    shape->graphics()->endFill();
    shape->graphics()->beginBitmapFill(fillImage);
    shape->graphics()->drawRect(12, 0, 3, 3);
    shape->graphics()->endFill();
    // Each call draws into a new empty image, with a fixed quarter pixel down, so that nothing but
    // x changes between calls and an edge is cut at the same fraction each time.
    auto drawAt = [&](double x) {
        BitmapData b(32, 16, true, 0);
        Matrix m(1, 0, 0, 1, x, 0.25);
        b.draw(*shape, &m);
        return b.getPixels(b.rect());
    };
    auto first = drawAt(0), again = drawAt(0), cached = drawAt(0);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, cached) << "the cached raster draws the same pixels";
    // Moved by whole pixels: the same picture, shifted.
    auto moved = drawAt(3);
    BitmapData ref(32, 16, true, 0);
    Matrix m3(1, 0, 0, 1, 3, 0.25);
    // This shape gets the same commands but has not been drawn before, so it shows what drawing
    // from scratch gives at the moved place.
    Shape fresh;
    *fresh.graphics() = *shape->graphics();
    ref.draw(fresh, &m3);
    EXPECT_EQ(moved, ref.getPixels(ref.rect()));
    // A change of the commands, or of a filling bitmap, shows.
    fillImage->setPixel32(0, 0, 0xFF0000FFu);
    BitmapData b(32, 16, true, 0);
    b.draw(*shape);
    EXPECT_EQ(b.getPixel32(13, 1), 0xFF0000FFu);
    shape->graphics()->clear();
    BitmapData e(32, 16, true, 0);
    // Drawn twice after the clear, so that a picture kept by the first of the two draws would show
    // in the second.
    e.draw(*shape);
    e.draw(*shape);
    EXPECT_EQ(e.getPixel32(6, 6), 0u);
}

TEST(DisplayRender, EraseInsideALayerCutsOnlyTheLayer) {
    // Stage blue, background green and group red: the colour read through a hole tells how deep
    // the erasing went.
    auto stage = std::make_shared<Stage>(12, 4, 0x0000FF);
    stage->addChild(rectShape(0, 0, 12, 4, 0x00FF00));  // what lies below
    auto group = std::make_shared<Sprite>();
    group->addChild(rectShape(0, 0, 8, 4, 0xFF0000));
    auto hole = rectShape(2, 0, 2, 4, 0xFFFFFF);
    hole->setBlendMode(BlendMode::ERASE);
    group->addChild(hole);
    auto flat = std::make_shared<Sprite>();  // the same without LAYER erases the background as well
    flat->setX(8);
    auto cut = rectShape(1, 0, 2, 4, 0xFFFFFF);
    cut->setBlendMode(BlendMode::ERASE);
    flat->addChild(cut);
    // As a layer the group is put together on its own before it meets the frame. The hole at 2 to
    // 4 then cuts the red alone and green shows at x 3.
    group->setBlendMode(BlendMode::LAYER);
    stage->addChild(group);
    stage->addChild(flat);
    auto out = render(*stage);
    EXPECT_EQ(out->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(out->getPixel32(3, 1), 0xFF00FF00u) << "the layer's hole shows what lies below";
    // The cut drawn without a layer stands at 8 + 1 = 9 and takes away the green as well, leaving
    // the blue stage colour.
    EXPECT_EQ(out->getPixel32(9, 1), 0xFF0000FFu) << "without a layer the frame itself is erased: the stage colour";
}

TEST(DisplayRender, CurvesRoundRectsAndEllipses) {
    auto shape = std::make_shared<Shape>();
    auto& g = *shape->graphics();
    g.beginFill(0xFFFFFF);
    // The last number is the diameter of the corner, which is why pixels (0, 0) and (19, 9) are
    // nearly empty.
    g.drawRoundRect(0, 0, 20, 10, 8);  // corners of radius 4
    g.drawEllipse(24, 0, 16, 8);
    g.moveTo(44, 10);
    // At its middle the curve is a quarter of each end plus half the control point: 2.5 - 5 + 2.5
    // = 0. The curve itself therefore stays at or below the top edge of the image.
    g.curveTo(52, -10, 60, 10);  // the apex of the hull sits at y = 0
    g.endFill();
    BitmapData b(64, 12, true, 0);
    b.draw(*shape);
    struct Case { int x, y; bool filled; };
    const Case cases[] = {
        {0, 0, false}, {10, 5, true}, {19, 9, false}, {2, 5, true},  // round rectangle
        {25, 0, false}, {32, 4, true}, {40, 4, false},               // ellipse
        {52, 4, true}, {45, 2, false}, {52, 1, true},                // quadratic curve, its peak at y = 0
    };
    for (auto& c : cases) {
        uint32_t a = b.getPixel32(c.x, c.y) >> 24;
        // Points well inside must be fully covered. Points at a corner or beside an edge may be
        // touched by the outline, so anything under a quarter of full coverage passes as empty.
        if (c.filled)
            EXPECT_EQ(a, 255u) << c.x << "," << c.y;
        else
            EXPECT_LT(a, 64u) << c.x << "," << c.y;
    }
    Rectangle r = shape->getBounds(nullptr);
    EXPECT_NEAR(r.y, -10, 1e-9) << "the control point bounds the curve";
    EXPECT_NEAR(r.right(), 60, 1e-9);
}

// Here the mask is an ancestor of the object it masks, so drawing the mask leads back to the
// object. The drawing has to end all the same, both from the stage and with the mask as the root.
TEST(DisplayRender, AMaskHoldingItsOwnObjectEnds) {
    auto stage = std::make_shared<Stage>(4, 4, 0x000000);
    auto outer = std::make_shared<Sprite>();
    outer->graphics()->beginFill(0xFFFFFF);
    outer->graphics()->drawRect(0, 0, 2, 4);
    auto inner = rectShape(0, 0, 4, 4, 0xFF0000);
    outer->addChild(inner);
    stage->addChild(outer);
    inner->setMask(outer);  // outer is then not drawn; inner inside it covers nothing
    auto out = render(*stage);
    EXPECT_EQ(out->getPixel32(1, 1), 0xFF000000u);
    BitmapData direct(4, 4, true, 0);
    // As the root, outer is drawn although it is a mask: its white half covers x 0 and 1, and
    // inner shows red within that half. At x 3 outer has drawn nothing, so inner is cut away
    // there.
    direct.draw(*outer);  // drawn as the root, the mask's drawing reaches its own object again
    EXPECT_EQ(direct.getPixel32(0, 1), 0xFFFF0000u) << "inner, masked by outer's white half";
    EXPECT_EQ(direct.getPixel32(3, 1), 0u);
    // With the mask gone outer is an ordinary child again, and inner covers all four columns.
    inner->setMask(nullptr);
    out = render(*stage);
    EXPECT_EQ(out->getPixel32(3, 1), 0xFFFF0000u);
}

TEST(DisplayRender, BadDrawingArgumentsSpoilNothingElse) {
    auto img = std::make_shared<BitmapData>(1, 1, true, 0xFF00FF00u);
    auto shape = std::make_shared<Shape>();
    auto& g = *shape->graphics();
    // A matrix of zeros has no inverse, so there is no way to find which bitmap pixel belongs to a
    // drawn one.
    Matrix singular(0, 0, 0, 0, 0, 0);
    g.beginBitmapFill(img, &singular);
    g.drawRect(0, 0, 4, 4);
    g.endFill();
    g.beginFill(0xFF0000);
    // None of these gives a usable path. They must not leave the drawing in a state that swallows
    // the blue rectangle added after them.
    g.drawRect(NAN, 0, 2, 2);
    g.drawCircle(1, 1, INFINITY);
    g.lineTo(NAN, NAN);
    g.endFill();
    g.beginFill(0x0000FF);
    g.drawRect(4, 0, 2, 2);
    g.endFill();
    BitmapData b(8, 2, true, 0);
    b.draw(*shape);
    EXPECT_EQ(b.getPixel32(5, 1), 0xFF0000FFu) << "later drawing still shows";
    auto weird = std::make_shared<Bitmap>(img);
    // The same for a position in the tree: this child cannot be placed, yet the next child of the
    // stage still has to be drawn.
    weird->setX(NAN);
    auto stage = std::make_shared<Stage>(2, 2, 0);
    stage->addChild(weird);
    stage->addChild(rectShape(0, 0, 1, 1, 0xFFFFFF));
    auto out = render(*stage);
    EXPECT_EQ(out->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(DisplayRender, BitmapsAtWholePixelsMatchPixman) {
    // Translucent and opaque bitmaps at whole pixels, inside a scrollRect and
    // beside it, against pixman's "over" of the same premultiplied pixels.
    auto glass = std::make_shared<BitmapData>(5, 4, true, 0);
    // Alpha runs from 0 to 4 * 50 + 3 * 10 = 230, so the picture holds many steps of translucency
    // and no opaque pixel.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) glass->setPixel32(x, y, uint32_t(x * 50 + y * 10) << 24 | 0xC08040u | uint32_t(x * 9));
    auto brick = std::make_shared<BitmapData>(3, 3, true, 0xFF8020A0u);
    auto stage = std::make_shared<Stage>(12, 10, 0x102030);
    auto box = std::make_shared<Sprite>();
    box->setX(2);
    box->setY(1);
    // The rectangle is 6 by 5 and stands at (2, 1), so it shows stage columns 2 to 7 and rows 1 to
    // 5, with the content moved one to the left.
    box->setScrollRect(Rectangle(1, 0, 6, 5));
    stage->addChild(box);
    struct Placed { std::shared_ptr<BitmapData> bmp; int x, y; bool inBox; };
    // The placements are chosen to overlap and to run over edges: the third one leaves the scroll
    // rectangle, and the last one starts left of the frame and ends below it.
    const Placed placed[] = {{glass, 0, 0, true}, {brick, 3, 2, true}, {glass, 4, 3, true}, {glass, 7, 5, false},
                             {brick, -1, 8, false}};
    for (auto& p : placed) {
        auto b = std::make_shared<Bitmap>(p.bmp);
        b->setX(p.x);
        b->setY(p.y);
        (p.inBox ? static_cast<DisplayObjectContainer&>(*box) : *stage).addChild(b);
    }
    auto out = render(*stage);

    std::vector<uint32_t> want(12 * 10, 0xFF102030u), inner(6 * 5, 0);
    // Draws one bitmap the reference way: it makes its own premultiplied copy and lays it over the
    // given pixels in place. The frame is opaque, so its words are the same in both forms.
    auto place = [](std::vector<uint32_t>& dst, int w, int h, const BitmapData& b, int x, int y) {
        std::vector<uint32_t> pre(size_t(b.width()) * b.height());
        for (int i = 0; i < b.width() * b.height(); ++i) pre[size_t(i)] = detail::premultiply(b.getPixel32(i % b.width(), i / b.width()));
        detail::blitPremultiplied(dst.data(), w, w, h, pre.data(), b.width(), b.width(), b.height(), x, y, true);
    };
    // The box's children drawn within its scrollRect, which shifts them by -1.
    std::vector<uint32_t> boxLayer(want);
    for (auto& p : placed)
        if (p.inBox) place(boxLayer, 12, 10, *p.bmp, 2 - 1 + p.x, 1 + p.y);
    for (int y = 1; y < 6; ++y)
        for (int x = 2; x < 8; ++x) want[size_t(y * 12 + x)] = boxLayer[size_t(y * 12 + x)];
    // The box was added to the stage first, so the bitmaps beside it lie over it and are placed
    // last.
    for (auto& p : placed)
        if (!p.inBox) place(want, 12, 10, *p.bmp, p.x, p.y);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(out->getPixel32(x, y), want[size_t(y * 12 + x)]) << x << "," << y;
}

TEST(DisplayRender, ChangedPicturesAndCoveringFillsComposeAsBefore) {
    // A picture rewritten whole every frame (as a lit face is), drawn twice a
    // frame at whole pixels over a rectangle filled over the whole stage, and
    // under another one filled over a box's scroll rectangle; against the
    // same stage whose picture has its premultiplied copy made before each
    // frame and whose rectangles are new shapes each frame (never drawn from
    // a kept raster).
    auto picture = [](int frame) {
        auto b = std::make_shared<BitmapData>(37, 5, true, 0);
        uint32_t* px = b->data();
        for (int i = 0; i < 37 * 5; ++i) {
            // Of every nine pixels three are opaque, two are clear and four have a varying alpha.
            // The frame number shifts the pattern, so opaque and clear runs change places from
            // frame to frame.
            const uint32_t a = (i + frame) % 9 < 3 ? 0xFF : (i + frame) % 9 < 5 ? 0 : uint32_t(i * 37 + frame * 11) & 0xFF;
            px[i] = a << 24 | (uint32_t(i * 7 + frame) & 0xFF) << 16 | (uint32_t(255 - i) & 0xFF) << 8 | uint32_t(frame * 40);
        }
        // The words were written directly, so the bitmap has to be told that copies made from them
        // are out of date.
        b->markChanged();
        return b;
    };
    struct Scene {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(48, 12, 0x102030);
        std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
        std::shared_ptr<BitmapData> face;
        std::shared_ptr<Shape> cover, boxCover;
        // Puts two new rectangles in place of the old ones. The cover goes back to index 0,
        // beneath the bitmaps, and the other to the top of the box; the tests on null serve the
        // first call, when there are none yet.
        void shapes() {
            if (cover) stage->removeChild(cover);
            if (boxCover) box->removeChild(boxCover);
            cover = rectShape(0, 0, 48, 12, 0x0B1016);
            boxCover = rectShape(0, 0, 48, 12, 0x806040);
            stage->addChildAt(cover, 0);
            box->addChild(boxCover);
        }
    };
    Scene kept, fresh;
    for (Scene* s : {&kept, &fresh}) {
        s->face = picture(0);
        s->shapes();
        // The second copy begins left of the frame and ends a row below it, so clipping at two
        // edges is covered as well.
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{-3, 8}}) {
            auto b = std::make_shared<Bitmap>(s->face);
            b->setX(x);
            b->setY(y);
            s->stage->addChild(b);
        }
        s->box->setX(30);
        s->box->setY(2);
        // The box shows stage columns 30 to 41 and rows 2 to 7. The pixel (40, 5) below lies
        // inside and takes the box's colour, while (45, 10) lies outside and keeps the cover's.
        s->box->setScrollRect(Rectangle(4, 2, 12, 6));
        s->stage->addChild(s->box);
    }
    for (int frame = 0; frame < 4; ++frame) {
        for (Scene* s : {&kept, &fresh}) {
            const auto next = picture(frame);
            // Overwrites the words of the bitmap already on the stage and does not exchange the
            // bitmap, so only the change mark tells the renderer of the new content.
            std::copy(next->data(), next->data() + 37 * 5, s->face->data());
            s->face->markChanged();
        }
        // Only the reference scene gets its premultiplied copy in advance and new shapes. The
        // other goes into the render with a changed picture and the same shapes as in the last
        // frame.
        fresh.face->premultiplied();
        fresh.shapes();
        auto got = render(*kept.stage), want = render(*fresh.stage);
        EXPECT_EQ(got->getPixels(got->rect()), want->getPixels(want->rect())) << "frame " << frame;
        EXPECT_EQ(got->getPixel32(20, 0), 0xFF0B1016u) << "frame " << frame;
        EXPECT_EQ(got->getPixel32(40, 5), 0xFF806040u) << "frame " << frame;
        EXPECT_EQ(got->getPixel32(45, 10), 0xFF0B1016u) << "frame " << frame;
    }
}

TEST(DisplayRender, DrawingWhatShowsTheTargetReadsItsPixelsFromBefore) {
    // A tree (and a stage) showing the very bitmap it is drawn into sees that
    // bitmap as it was before the draw.
    auto img = std::make_shared<BitmapData>(4, 1, true, 0xFF000000u);
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u};
    for (int x = 0; x < 4; ++x) img->setPixel32(x, 0, colours[x]);
    auto holder = std::make_shared<Sprite>();
    for (int i = 1; i <= 2; ++i) {
        auto b = std::make_shared<Bitmap>(img);
        b->setX(i);
        holder->addChild(b);
    }
    img->draw(*holder);
    EXPECT_EQ(img->getPixel32(1, 0), colours[0]);
    EXPECT_EQ(img->getPixel32(2, 0), colours[0]);
    // With the pixels read as they are being drawn, the first child would turn the row into red,
    // red, green, blue, and the second would then put red here. From the row as it was before the
    // draw it is green.
    EXPECT_EQ(img->getPixel32(3, 0), colours[1]) << "not the pixels the first child drew";

    // A sprite inside the tree whose own drawing fills with the bitmap,
    // shifted down by a row: each row shows the one above it as it was.
    auto column = std::make_shared<BitmapData>(1, 4, true, 0xFF000000u);
    for (int y = 0; y < 4; ++y) column->setPixel32(0, y, colours[y]);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    // Moves the fill down by one row; the rectangle starts at row 1, so row 0 is not drawn and
    // keeps its colour.
    const Matrix down(1, 0, 0, 1, 0, 1);
    inner->graphics()->beginBitmapFill(column, &down);
    inner->graphics()->drawRect(0, 1, 1, 3);
    inner->graphics()->endFill();
    outer->addChild(inner);
    column->draw(*outer);
    for (int y = 1; y < 4; ++y) EXPECT_EQ(column->getPixel32(0, y), colours[y - 1]) << "row " << y;

    auto frame = std::make_shared<BitmapData>(4, 1, false, 0xFF00FF00u);
    auto stage = std::make_shared<Stage>(4, 1, 0x0000FF);
    auto shown = std::make_shared<Bitmap>(frame);
    shown->setX(1);
    stage->addChild(shown);
    stage->render(*frame);
    EXPECT_EQ(frame->getPixel32(0, 0), 0xFF0000FFu);
    // A render begins with the stage colour, so the old pixels must have been set aside before
    // that for the bitmap to show them.
    EXPECT_EQ(frame->getPixel32(1, 0), 0xFF00FF00u) << "the last frame, not the stage colour";
}

TEST(DisplayRender, AStageSeesItsOwnFrameAsItWasThroughEveryHolderAndOnlyWhileHeld) {
    // The stage shows a 4 x 1 frame shifted right by a pixel, through each
    // kind of holder of the frame in turn: each pixel from 1 on must be the
    // one to its left as the frame was before the render (the stage colour
    // if the tree were not asked). Once every holder has let the frame go,
    // the frame must say that nothing can draw from it, and the tree agrees.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFFFFFF00u, 0xFF00FFFFu};
    const uint32_t stageColour = 0xFF0000FFu, other = 0xFF808080u;
    const Matrix right(1, 0, 0, 1, 1, 0);
    // Fills columns 1 to 3 with the bitmap moved right by one, without repeating it, so column 0
    // stays free for the stage colour.
    auto filled = [&](const std::shared_ptr<BitmapData>& b) {
        auto s = std::make_shared<Shape>();
        s->graphics()->beginBitmapFill(b, &right, false);
        s->graphics()->drawRect(1, 0, 3, 1);
        s->graphics()->endFill();
        return s;
    };
    // The tile stands at x 1. It draws from its own tileset if one is given, else from that of the
    // map, so both places where a frame can be held are reached through one helper.
    auto tiled = [&](std::shared_ptr<Tileset> own, std::shared_ptr<Tileset> tiles) {
        auto map = std::make_shared<Tilemap>(4, 1, std::move(own), false);
        auto t = std::make_shared<Tile>(0, 1);
        t->tileset = std::move(tiles);
        map->addTile(t);
        return map;
    };
    // Each case builds one child that either shows the frame or has let it go. In the second kind
    // the other picture stands in its place, moved in the same way.
    struct Case {
        const char* name;
        // Builds the stage's child from the frame and another picture.
        std::function<std::shared_ptr<DisplayObject>(const std::shared_ptr<BitmapData>&,
                                                     const std::shared_ptr<BitmapData>&)> build;
        bool shows;  // the frame from before, shifted; else the other picture at 1..3
    };
    const Case cases[] = {
        {"a bitmap of the frame", [&](auto& f, auto&) { auto b = std::make_shared<Bitmap>(f); b->setX(1); return std::shared_ptr<DisplayObject>(b); }, true},
        {"a shape filled with the frame", [&](auto& f, auto&) { return std::shared_ptr<DisplayObject>(filled(f)); }, true},
        {"a sprite filled with the frame", [&](auto& f, auto&) {
             auto s = std::make_shared<Sprite>();
             s->graphics()->beginBitmapFill(f, &right, false);
             s->graphics()->drawRect(1, 0, 3, 1);
             return std::shared_ptr<DisplayObject>(s);
         }, true},
        {"a tile map on the frame", [&](auto& f, auto&) {
             return std::shared_ptr<DisplayObject>(tiled(std::make_shared<Tileset>(f, std::vector<Rectangle>{{0, 0, 4, 1}}), nullptr));
         }, true},
        {"a tile with a tileset of its own on the frame", [&](auto& f, auto& o) {
             return std::shared_ptr<DisplayObject>(tiled(std::make_shared<Tileset>(o, std::vector<Rectangle>{{0, 0, 4, 1}}),
                                                         std::make_shared<Tileset>(f, std::vector<Rectangle>{{0, 0, 4, 1}})));
         }, true},
        {"a copy of a tileset on the frame", [&](auto& f, auto&) {
             // The first tileset dies when the builder returns. The copy alone must then count as
             // holding the frame.
             Tileset first(f, {{0, 0, 4, 1}});
             return std::shared_ptr<DisplayObject>(tiled(std::make_shared<Tileset>(first), nullptr));
         }, true},
        {"a copy of a fill's commands, the first cleared", [&](auto& f, auto&) {
             auto from = filled(f);
             auto to = std::make_shared<Shape>();
             // The commands go through a copy made by construction and then one made by
             // assignment, and the source is cleared in between, so each copy has to hold the
             // bitmap on its own account.
             Graphics copied(*from->graphics());
             from->graphics()->clear();
             *to->graphics() = copied;
             return std::shared_ptr<DisplayObject>(to);
         }, true},
        {"a fill of the frame in a sprite below", [&](auto& f, auto&) {
             auto outer = std::make_shared<Sprite>();
             auto inner = std::make_shared<Sprite>();
             inner->addChild(filled(f));
             outer->addChild(inner);
             return std::shared_ptr<DisplayObject>(outer);
         }, true},
        {"a bitmap given another picture", [&](auto& f, auto& o) {
             auto b = std::make_shared<Bitmap>(f);
             // Exchanging the bitmap must let go of the frame as well as take hold of the new
             // picture.
             b->setBitmapData(o);
             b->setX(1);
             return std::shared_ptr<DisplayObject>(b);
         }, false},
        {"a fill cleared and drawn with another picture", [&](auto& f, auto& o) {
             auto s = filled(f);
             s->graphics()->clear();
             s->graphics()->beginBitmapFill(o, &right, false);
             s->graphics()->drawRect(1, 0, 3, 1);
             return std::shared_ptr<DisplayObject>(s);
         }, false},
        {"a fill's commands replaced by another's", [&](auto& f, auto& o) {
             auto s = filled(f);
             *s->graphics() = *filled(o)->graphics();
             return std::shared_ptr<DisplayObject>(s);
         }, false},
        {"a tileset given another picture", [&](auto& f, auto& o) {
             auto set = std::make_shared<Tileset>(f, std::vector<Rectangle>{{0, 0, 4, 1}});
             set->setBitmapData(o);
             return std::shared_ptr<DisplayObject>(tiled(set, nullptr));
         }, false},
        {"holders of the frame destroyed", [&](auto& f, auto& o) {
             {
                 // Covers all kinds of holder at once, and their end with the sprite at the close
                 // of the block, before anything is put on the stage.
                 auto gone = std::make_shared<Sprite>();
                 gone->addChild(std::make_shared<Bitmap>(f));
                 gone->addChild(filled(f));
                 gone->addChild(tiled(std::make_shared<Tileset>(f), std::make_shared<Tileset>(f)));
             }
             auto b = std::make_shared<Bitmap>(o);
             b->setX(1);
             return std::shared_ptr<DisplayObject>(b);
         }, false},
    };
    for (const Case& c : cases) {
        auto frame = std::make_shared<BitmapData>(4, 1, false, 0);
        for (int x = 0; x < 4; ++x) frame->setPixel32(x, 0, colours[x]);
        auto otherPicture = std::make_shared<BitmapData>(4, 1, false, other);
        auto stage = std::make_shared<Stage>(4, 1, stageColour & 0xFFFFFF);
        stage->addChild(c.build(frame, otherPicture));
        // The two questions differ in reach: readsBitmap walks this tree, whereas mayBeDrawnFrom
        // is answered by the bitmap alone. When the tree says yes the bitmap must say yes too, or
        // a quick no from it would skip the tree wrongly.
        EXPECT_EQ(stage->readsBitmap(*frame), c.shows) << c.name;
        if (stage->readsBitmap(*frame)) EXPECT_TRUE(frame->mayBeDrawnFrom()) << c.name;
        if (!c.shows) EXPECT_FALSE(frame->mayBeDrawnFrom()) << c.name << ": nothing holds the frame any more";
        stage->render(*frame);
        // Nothing is drawn at x 0 in any case, so this pixel shows that the frame was filled with
        // the stage colour first.
        EXPECT_EQ(frame->getPixel32(0, 0), stageColour) << c.name;
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(frame->getPixel32(x, 0), c.shows ? colours[x - 1] : other) << c.name << ", pixel " << x;
        // The stage holds the only reference to what was built, so removing it destroys every
        // holder.
        stage->removeChildren();
        EXPECT_FALSE(frame->mayBeDrawnFrom()) << c.name << ": the tree let go of the frame";
    }
}

TEST(DisplayRender, AFrameReachedOnlyThroughAMaskIsHeldUntilTheMaskGoes) {
    // A mask outside the tree that draws the frame: the tree reads the frame
    // through it, so the frame must say it may be drawn from, until the mask
    // is let go.
    auto frame = std::make_shared<BitmapData>(4, 1, true, 0);
    // Only pixel 0 of the mask is opaque, so red passes there. The mask reads these pixels as they
    // were before the stage colour went over them.
    frame->setPixel32(0, 0, 0xFF00FF00u);
    auto stage = std::make_shared<Stage>(4, 1, 0x0000FF);
    auto red = rectShape(0, 0, 4, 1, 0xFF0000);
    stage->addChild(red);
    // The mask is not a child of anything; the red shape holds the only reference to it, so
    // clearing the mask further down also destroys the bitmap that held the frame.
    red->setMask(std::make_shared<Bitmap>(frame));
    ASSERT_TRUE(stage->readsBitmap(*frame));
    EXPECT_TRUE(frame->mayBeDrawnFrom());
    stage->render(*frame);
    EXPECT_EQ(frame->getPixel32(0, 0), 0xFFFF0000u) << "the mask's opaque pixel lets the red through";
    red->setMask(nullptr);
    EXPECT_FALSE(stage->readsBitmap(*frame));
    EXPECT_FALSE(frame->mayBeDrawnFrom());
}

TEST(DisplayRender, BitmapsKeptForTheCanvasDrawInOrderWithEverythingElse) {
    // Bitmaps at whole pixels wait for the canvas and are then drawn band by
    // band (on the worker pool once there are enough of their pixels),
    // between drawings that take cairo's way: a tree drawn in one pass must
    // give the words of its children drawn one at a time, whatever the
    // batch's size.
    const auto picture = [](int w, int h, int seed, bool opaque) {
        auto b = std::make_shared<BitmapData>(w, h, true, 0);
        uint32_t* px = b->data();
        for (int i = 0; i < w * h; ++i) {
            // The pattern changes every seven pixels and repeats after eleven such runs: four
            // opaque, three clear and four of varying alpha. Copying, skipping and blending are
            // thus all needed within a row.
            const int k = (i / 7 + seed) % 11;
            const uint32_t a = opaque || k < 4 ? 0xFF : k < 7 ? 0 : uint32_t(i * 13 + seed * 29) & 0xFF;
            px[i] = a << 24 | (uint32_t(i * 5 + seed) & 0xFF) << 16 | (uint32_t(i / w * 3) & 0xFF) << 8 | uint32_t(seed * 40);
        }
        b->markChanged();
        return b;
    };
    struct Case {
        const char* name;
        int w, h, pictureW, pictureH, pictures;
    };
    const Case cases[] = {{"a small batch, on the caller", 64, 40, 23, 17, 9},
                          {"a large batch, on the pool", 1000, 700, 420, 330, 12}};
    for (const Case& c : cases) {
        auto root = std::make_shared<Sprite>();
        std::vector<std::shared_ptr<BitmapData>> pictures;
        for (int i = 0; i < c.pictures; ++i) {
            pictures.push_back(picture(c.pictureW, c.pictureH, i, i % 4 == 3));
            auto b = std::make_shared<Bitmap>(pictures.back());
            // Spreads the pictures over the target and partly beyond its edges. In the small case
            // picture 0 starts at (-5, -5), and picture 1 at (39, 24), running over the bottom
            // edge.
            b->setX((i * 97) % (c.w - c.pictureW / 2) - c.pictureW / 4);
            b->setY((i * 61) % (c.h - c.pictureH / 2) - c.pictureH / 3);
            root->addChild(b);
            // A translucent disc through cairo after every third picture, and
            // one picture drawn twice (its premultiplied copy then made).
            if (i % 3 == 1) {
                auto disc = std::make_shared<Shape>();
                disc->graphics()->beginFill(0x30C070u, 0.6);
                disc->graphics()->drawCircle(c.w / 2.0 + i * 3, c.h / 2.0, c.h / 3.0);
                disc->graphics()->endFill();
                root->addChild(disc);
            }
            if (i == 4) root->addChild(std::make_shared<Bitmap>(pictures[2]));
        }
        BitmapData onePass(c.w, c.h, true, 0xFF203040u), oneByOne(c.w, c.h, true, 0xFF203040u);
        onePass.draw(*root);
        for (const auto& k : root->children()) {
            // Drawing a child as the root leaves its own place out, so it is given back through
            // the matrix; without it each picture would land at the origin.
            const Matrix at = k->toParentMatrix();
            oneByOne.draw(*k, &at);
        }
        EXPECT_EQ(onePass.getPixels(onePass.rect()), oneByOne.getPixels(oneByOne.rect())) << c.name;
        // The background is opaque and nothing but normal drawing goes over it, so the result must
        // be known as opaque.
        EXPECT_TRUE(onePass.allOpaque()) << c.name;
        // A stage whose frame is filled when the first drawing needs it.
        auto stage = std::make_shared<Stage>(c.w, c.h, 0x203040);
        stage->addChild(root);
        auto staged = render(*stage);
        EXPECT_EQ(staged->getPixels(staged->rect()), onePass.getPixels(onePass.rect())) << c.name;
    }
}

TEST(DisplayRender, ACoveringFillAfterKeptBitmapsCoversThem) {
    // A rectangle's kept raster that covers the whole frame takes the place
    // of the frame's fill only while nothing was drawn before it: bitmaps
    // waiting for the canvas lie under it.
    auto stage = std::make_shared<Stage>(16, 8, 0x000000);
    auto under = std::make_shared<Bitmap>(std::make_shared<BitmapData>(6, 4, true, 0xFFFF0000u));
    under->setX(2);
    auto over = std::make_shared<Bitmap>(std::make_shared<BitmapData>(3, 3, true, 0x80FFFFFFu));
    over->setX(9);
    over->setY(4);
    stage->addChild(under);
    // Reaches two pixels past the frame on each side, so the whole frame is covered and no edge is
    // anti-aliased.
    stage->addChild(rectShape(-2, -2, 20, 12, 0x0000FF));
    stage->addChild(over);
    // The second frame draws the rectangle from its kept raster.
    for (int frame = 0; frame < 2; ++frame) {
        auto out = render(*stage);
        // The red bitmap lies at 2 to 8 and was added before the rectangle. Red here would mean
        // that the covering fill had been moved ahead of it.
        EXPECT_EQ(out->getPixel32(3, 1), 0xFF0000FFu) << "frame " << frame;
        EXPECT_EQ(out->getPixel32(0, 7), 0xFF0000FFu) << "frame " << frame;
        // White at alpha 0x80 over blue gives 0x80 for red and green and leaves blue full; this
        // bitmap was added last and stays on top.
        EXPECT_EQ(out->getPixel32(10, 5), 0xFF8080FFu) << "frame " << frame;
    }
}

TEST(DisplayRender, OnlyAModeThatClearsLeavesAnOpaqueTargetTranslucent) {
    // The target's pixels are looked over after a draw only when a mode
    // other than "over" was composited; translucent pictures over it leave
    // it opaque, ERASE does not.
    auto glass = std::make_shared<BitmapData>(4, 4, true, 0x40FF8000u);
    BitmapData target(8, 8, true, 0xFF102030u);
    auto holder = std::make_shared<Sprite>();
    auto shown = std::make_shared<Bitmap>(glass);
    shown->setX(2);
    holder->addChild(shown);
    target.draw(*holder);
    EXPECT_TRUE(target.allOpaque());
    EXPECT_EQ(target.getPixel32(3, 1) >> 24, 0xFFu);
    // The colour of the eraser has no effect, only its alpha: being opaque, it clears the four
    // pixels beneath it to zero.
    auto eraser = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2, true, 0xFF000000u));
    eraser->setBlendMode(BlendMode::ERASE);
    eraser->setY(5);
    holder->addChild(eraser);
    // The translucent bitmap is drawn once more along with the eraser; it is the eraser alone that
    // takes the opaque state away.
    target.draw(*holder);
    EXPECT_FALSE(target.allOpaque());
    EXPECT_EQ(target.getPixel32(0, 5), 0u);
    EXPECT_EQ(target.getPixel32(7, 7), 0xFF102030u);
}

TEST(DisplayRender, AWholeFillWaitingForThePixelsIsWhatEveryUseSees) {
    // A fill of the whole image with an opaque colour is made when the
    // pixels are next used, or by the next draw into the image as its
    // drawing needs them: every use sees what it sees after the same fill
    // made at once (two fills of half the image each).
    auto glass = std::make_shared<BitmapData>(5, 3, true, 0);
    // Alpha goes from 0 to 14 * 17 = 238, so drawing this over the fill depends on the colour
    // beneath in nearly every pixel.
    for (int i = 0; i < 15; ++i) glass->setPixel32(i % 5, i / 5, uint32_t(i * 17) << 24 | 0x8040C0u);
    using Use = void (*)(BitmapData& b, BitmapData& other, const std::shared_ptr<BitmapData>& glass);
    // Each use gets the filled image, a second image to write to, and the translucent bitmap. It
    // is run once on each pair of images and must treat both alike.
    struct Case {
        const char* name;
        Use use;
    };
    const Case cases[] = {
        {"read", [](BitmapData&, BitmapData&, const std::shared_ptr<BitmapData>&) {}},
        {"drawn into",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>& g) {
             auto holder = std::make_shared<Sprite>();
             auto shown = std::make_shared<Bitmap>(g);
             shown->setX(2);
             holder->addChild(shown);
             holder->addChild(rectShape(1, 4, 3, 2, 0x20FF20, 0.5));
             b.draw(*holder);
         }},
        {"drawn into under a clip",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>& g) {
             const Rectangle clip(3, 1, 4, 4);
             b.draw(*g, nullptr, nullptr, BlendMode::NORMAL, &clip);
         }},
        {"drawn into itself",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>&) {
             // First draws a separate copy, then the image onto itself moved by (2, 1), where
             // source and target are the same pixels.
             auto self = b.clone();
             b.draw(*self);
             const Matrix shift(1, 0, 0, 1, 2, 1);
             b.draw(b, &shift);
         }},
        {"erased",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>& g) {
             b.draw(*g, nullptr, nullptr, BlendMode::ERASE);
         }},
        {"drawn from",
         [](BitmapData& b, BitmapData& other, const std::shared_ptr<BitmapData>&) {
             const Matrix shift(1, 0, 0, 1, -1, 2);
             other.draw(b, &shift);
         }},
        {"copied from and within",
         [](BitmapData& b, BitmapData& other, const std::shared_ptr<BitmapData>&) {
             // Both directions are needed: copying out reads the filled pixels, and copying within
             // reads and writes the same image.
             other.copyPixels(b, Rectangle(1, 1, 4, 4), Point(3, 0));
             b.copyPixels(b, Rectangle(0, 0, 3, 3), Point(4, 3));
         }},
        {"a pixel set",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>&) { b.setPixel32(6, 2, 0x40102030u); }},
        {"cloned",
         [](BitmapData& b, BitmapData& other, const std::shared_ptr<BitmapData>&) {
             other.copyPixels(*b.clone(), b.rect(), Point(0, 0));
         }},
        {"written directly",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>&) {
             // Index 9 in rows of 8 is pixel (1, 1). Asking for the pointer has to make the
             // waiting fill first, or the fill would later cover this write.
             b.data()[9] = 0x80FFFFFFu;
             b.markChanged();
         }},
        {"filled again, translucent",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>&) { b.fillRect(b.rect(), 0x40FF0000u); }},
        {"a stage's frame",
         [](BitmapData& b, BitmapData&, const std::shared_ptr<BitmapData>& g) {
             auto stage = std::make_shared<Stage>(8, 6, 0x445566);
             stage->addChild(std::make_shared<Bitmap>(g));
             stage->render(b);
         }},
    };
    for (const Case& c : cases) {
        BitmapData waiting(8, 6, true, 0), atOnce(8, 6, true, 0);
        BitmapData waitingOther(8, 6, true, 0xFF000000u), atOnceOther(8, 6, true, 0xFF000000u);
        // Both images start with a translucent pixel and a premultiplied copy made from it, so the
        // fill has an older state and an older copy to replace.
        for (BitmapData* b : {&waiting, &atOnce}) {
            b->setPixel32(1, 1, 0x80FF0000u);
            b->premultiplied();
        }
        waiting.fillRect(waiting.rect(), 0xFF336699u);
        // Neither half covers the whole image, so these fills are made directly; together they
        // give the same pixels as the single one.
        atOnce.fillRect(Rectangle(0, 0, 8, 3), 0xFF336699u);
        atOnce.fillRect(Rectangle(0, 3, 8, 3), 0xFF336699u);
        // The answer must already be right while the fill is still waiting, before any pixel has
        // been read.
        EXPECT_TRUE(waiting.allOpaque()) << c.name;
        c.use(waiting, waitingOther, glass);
        c.use(atOnce, atOnceOther, glass);
        EXPECT_EQ(waiting.getPixels(waiting.rect()), atOnce.getPixels(atOnce.rect())) << c.name;
        EXPECT_EQ(waitingOther.getPixels(waitingOther.rect()), atOnceOther.getPixels(atOnceOther.rect())) << c.name;
        // Compares the 8 * 6 premultiplied words as well, since a copy left over from before the
        // fill would not show in the straight pixels.
        for (int i = 0; i < 48; ++i)
            ASSERT_EQ(waiting.premultiplied()[i], atOnce.premultiplied()[i]) << c.name << " at " << i;
    }
}
