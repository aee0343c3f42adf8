// A small scene drawn by the bucketed draw stack, compared with its golden
// picture: a checkered floor of raw diamond images, raw walls, two actors
// standing on the floor, light overlays (a raw light image on a floor tile,
// a companion light actor on an actor) and the frame around the view box.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/graphics/G.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "game/iso/IsoStage.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace {

using namespace iso_test;

/// A diamond of a floor cell (64 x 32), of one colour.
std::shared_ptr<platform::BitmapData> diamond(std::uint32_t argb) {
    auto b = std::make_shared<platform::BitmapData>(64, 32, true, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::abs(x + 0.5 - 32) / 32 + std::abs(y + 0.5 - 16) / 16 <= 1) b->setPixel32(x, y, argb);
    return b;
}

/// A wall face 32 pixels high over a cell's back-left edge (32 x 48): a
/// parallelogram falling to the left, shaded darker toward its foot.
std::shared_ptr<platform::BitmapData> wallFace(std::uint32_t argb) {
    auto b = std::make_shared<platform::BitmapData>(32, 48, true, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x) {
            const int top = (31 - x) / 2;
            if (y >= top && y < top + 32) b->setPixel32(x, y, argb - 0x00020202u * static_cast<std::uint32_t>(y - top));
        }
    return b;
}

struct DrawStackPicture : IsoStage {};

TEST_F(DrawStackPicture, ASmallLitScene) {
    Engine::screenWidth = 320;
    Engine::screenHeight = 240;
    DrawStack::initDrawStack(120, 60, 40);
    DrawStack::setViewDepth(64);
    BrenicIsometric::startX = 160;
    DrawStack::drawFrame = true;
    DrawStack::frameColor = 0x202040;

    image("floorA.png", diamond(0xFF4E7A3Au));
    image("floorB.png", diamond(0xFF6B9A4Eu));
    image("shine.png", diamond(0xFFFFF4C0u));
    image("wall.png", wallFace(0xFF8A6A50u));
    ActorTypePtr cell = type(1, 32, 32);
    ActorTypePtr blue = type(2, 20, 40, 0xFF3060C0u);
    ActorTypePtr red = type(3, 20, 30, 0xFFC04030u);
    ActorTypePtr glow = type(4, 20, 30, 0xFFFFE040u);

    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            ActorPtr tile = actor(cell, c * 32, r * 32);
            IsometricActor::makeIsometricRaw(tile, 2, std::string((r + c) % 2 ? "floorB.png" : "floorA.png"));
            if (r == 2 && c == 1) {
                IsometricActor::setLightImage(tile, std::string("shine.png"), 0, 5);
                IsometricActor::setLightOpacity(tile, 0, 5, 0.6);
            }
        }
    // Walls along the back-left edge, their images rising from it.
    for (int r = 0; r < 4; ++r) {
        ActorPtr wall = actor(cell, 0, r * 32);
        IsometricActor::makeIsometricRaw(wall, 1, std::string("wall.png"));
        IsometricActor::setXOffset(wall, 32);
        IsometricActor::setYOffset(wall, 32);
    }

    // Actors in the middle of their cells, their images standing up from
    // that point.
    ActorPtr standing = actor(cell, 1 * 32 + 16, 0 * 32 + 16);
    IsometricActor::makeIsometric(standing, 0, blue);
    IsometricActor::setXOffset(standing, 10);
    IsometricActor::setYOffset(standing, 40);
    ActorPtr lit = actor(cell, 2 * 32 + 16, 2 * 32 + 16);
    IsometricActor::makeIsometric(lit, 0, red);
    IsometricActor::setXOffset(lit, 10);
    IsometricActor::setYOffset(lit, 30);
    IsometricActor::setLightActor(lit, glow, 0, 5);
    IsometricActor::setLightOpacity(lit, 0, 5, 0.5);

    auto shape = std::make_shared<platform::Shape>();
    auto g = std::make_shared<com::corvex::graphics::G>();
    g->graphics = shape->graphics();
    engine->g = g;
    DrawStack::doDrawStack();
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(DrawStack::population, 16 + 4 + 2 + 1);

    platform::BitmapData screen(320, 240, true, 0xFF000000u);
    screen.draw(*shape);
    screen_test::expectGolden(screen.toImage(), "tests/game/render/golden/drawstack_lit_scene.png", 2);
}

}  // namespace
