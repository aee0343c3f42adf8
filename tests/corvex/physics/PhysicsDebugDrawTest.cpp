#include <gtest/gtest.h>

#include <memory>

#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2World.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace physics_debug_draw_test {
namespace {

using namespace com::corvex::physics;

// The debug drawer draws the shapes in pixels: a box of half extents 1 at
// (5, 3) physics units covers about 40 by 40 pixels at (80, 40) on a scale
// of 20.
TEST(B2DebugDrawTest, ShapesAreDrawnInPixels) {
    auto world = std::make_shared<B2World>(B2Vec2::make(0, 0), false);
    auto def = std::make_shared<B2BodyDef>();
    def->position = B2Vec2::make(5, 3);
    auto body = world->createBody(def);
    auto shape = std::make_shared<B2PolygonShape>();
    shape->setAsBox(1, 1);
    body->createFixture2(shape, 0);

    auto sprite = std::make_shared<platform::Sprite>();
    auto draw = std::make_shared<B2DebugDraw>();
    draw->setSprite(sprite);
    draw->setDrawScale(20);
    world->setDebugDraw(draw);
    world->drawDebugData();
    EXPECT_EQ(sprite->graphics()->bounds().width, 0) << "no flags, nothing drawn";

    draw->setFlags(B2DebugDraw::e_shapeBit);
    world->drawDebugData();
    const auto b = sprite->graphics()->bounds();
    EXPECT_NEAR(b.x, 80, 2);
    EXPECT_NEAR(b.y, 40, 2);
    EXPECT_NEAR(b.width, 40, 3);
    EXPECT_NEAR(b.height, 40, 3);
}

}  // namespace
}  // namespace physics_debug_draw_test
