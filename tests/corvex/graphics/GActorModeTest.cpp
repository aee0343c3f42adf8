// The drawing context in actor mode: the translation from the actor's
// corner, the camera taken off unless the actor is on the HUD.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Animation.h"
#include "corvex/graphics/GFixtures.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Point.h"

using com::corvex::Engine;
using com::corvex::graphics::G;
using com::corvex::models::Actor;

namespace g_actor_mode_test {

// Gives each test a fresh context that records into its own Graphics, with the camera at (100,
// 50). The two values differ from each other and from 0, so a camera shift shows up in either
// coordinate. The state is saved before the camera is written, so that TearDown can put it back.
class GActorModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved.save();
        g = std::make_shared<G>();
        g->graphics = std::make_shared<platform::Graphics>();
        Engine::cameraX = 100;
        Engine::cameraY = 50;
    }
    void TearDown() override { saved.restore(); }
    // currOffset gets a zero point here because a smoothly moving actor's corner is worked out
    // from it.
    static std::shared_ptr<Actor> actorAt(double colX, double colY, bool hud = false) {
        auto a = std::make_shared<Actor>();
        a->colX = colX;
        a->colY = colY;
        a->isHUD = hud;
        a->currOffset = std::make_shared<platform::Point>();
        return a;
    }
    // Clears after reading, so each check sees just the commands given since the last one.
    std::vector<std::string> drawn() {
        auto out = g_fixtures::commandsOf(*g->graphics);
        g->graphics->clear();
        return out;
    }
    g_fixtures::SavedEngineState saved;
    std::shared_ptr<G> g;
};

TEST_F(GActorModeTest, TheTranslationStartsAtTheActorsCorner) {
    g->scaleX = g->scaleY = 2;
    auto a = actorAt(10, 20);
    g->translateToActor(a);
    EXPECT_TRUE(g->drawActor);
    EXPECT_EQ(g->actor.lock(), a);
    // The corner is scaled into display pixels: 10 * 2 = 20 and 20 * 2 = 40.
    EXPECT_DOUBLE_EQ(g->x, 20);
    EXPECT_DOUBLE_EQ(g->y, 40);
    // Smoothly moving: the drawing position less half the size (floored) and the offset.
    a->smoothMove = true;
    a->drawX = 50;
    a->drawY = 60;
    // An odd width shows the flooring: 33 / 2 is 16.5 and counts as 16, so x is (50 - 16 - 1) * 2
    // = 66.
    a->cacheWidth = 33;
    a->cacheHeight = 20;
    a->currOffset->setTo(1, 2);
    g->translateToActor(a);
    EXPECT_DOUBLE_EQ(g->x, (50 - 16 - 1) * 2);
    EXPECT_DOUBLE_EQ(g->y, (60 - 10 - 2) * 2);
    // moveTo returns to the corner first; translate adds.
    g->moveTo(5, 5);
    g->moveTo(5, 5);
    // Two moves to 5 give 66 + 5 * 2 = 76, the same as one. The two translate calls that follow
    // add 10 each, ending at 96.
    EXPECT_DOUBLE_EQ(g->x, 66 + 10);
    g->translate(5, 5);
    g->translate(5, 5);
    EXPECT_DOUBLE_EQ(g->x, 66 + 30);
    g->translateToScreen();
    EXPECT_FALSE(g->drawActor);
    EXPECT_FALSE(g->actor.lock());
    EXPECT_DOUBLE_EQ(g->x, 0);
}

TEST_F(GActorModeTest, TheCameraIsTakenOffUnlessTheActorIsOnTheHUD) {
    auto a = actorAt(3, 4);
    g->translateToActor(a);
    g->drawRect(0, 0, 1, 1);
    // 3 - 100 = -97 and 4 - 50 = -46. Entry 0 is the line style, so the rectangle is entry 1.
    EXPECT_EQ(drawn()[1], "rect -97 -46 1 1");
    // The camera is taken off just while drawing and put back afterwards; otherwise the shift
    // would build up with each shape.
    EXPECT_DOUBLE_EQ(g->x, 3);
    EXPECT_DOUBLE_EQ(g->y, 4);
    auto img = std::make_shared<platform::BitmapData>(2, 2);
    g->drawImage(img, 1, 1);
    EXPECT_EQ(drawn()[1], "rect -96 -45 2 2");
    // drawImage leaves the place it used in point, with the camera already off: 3 + 1 - 100 = -96.
    EXPECT_DOUBLE_EQ(g->point->x, -96);

    auto hud = actorAt(3, 4, true);
    g->translateToActor(hud);
    g->drawRect(0, 0, 1, 1);
    // The same corner and calls as above, but isHUD keeps the camera out, so the rectangle stays
    // at (3, 4).
    EXPECT_EQ(drawn()[1], "rect 3 4 1 1");
    g->drawImage(img, 1, 1);
    EXPECT_EQ(drawn()[1], "rect 4 5 2 2");
}

TEST_F(GActorModeTest, AFrameAnimationDrawnForAHUDActorKeepsTheCamera) {
    auto durations = std::make_shared<runtime::List>(runtime::List{10});
    auto model = std::make_shared<com::corvex::models::actor::Animation>(0, "a", nullptr, nullptr, nullptr, true,
                                                                        false, 4, 4, 0.0, 0.0, durations, 1, 1, 1);
    model->frameWidth = model->frameHeight = 4;
    model->frames = std::make_shared<runtime::List>(
        runtime::List{runtime::Dynamic(std::make_shared<platform::BitmapData>(4, 4))});
    com::corvex::graphics::BitmapAnimation animation(model);
    // The context holds its actor weakly: the caller keeps it.
    auto hud = actorAt(0, 0, true), walker = actorAt(0, 0);
    g->translateToActor(hud);
    // The animation draws through the context and so follows its actor mode. At (2, 2) the HUD
    // actor gives (2, 2), the other one (2 - 100, 2 - 50).
    animation.draw(g, 2, 2, 0);
    EXPECT_EQ(drawn()[1], "rect 2 2 4 4");
    g->translateToActor(walker);
    animation.draw(g, 2, 2, 0);
    EXPECT_EQ(drawn()[1], "rect -98 -48 4 4");
}

TEST_F(GActorModeTest, ByName) {
    auto a = actorAt(7, 8);
    g->getField("translateToActor").call({runtime::Dynamic(a)});
    // Read by name, the weak reference comes back as the actor itself, which works while the local
    // pointer keeps it alive.
    EXPECT_EQ(g->getField("actor").objectAs<Actor>(), a);
    EXPECT_DOUBLE_EQ(g->x, 7);
}

}  // namespace g_actor_mode_test
