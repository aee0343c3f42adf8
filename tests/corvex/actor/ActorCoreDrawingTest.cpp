// Drawing of actors: the display matrix with smooth motion and pixel
// snapping, drawing into a context, filters, blend mode and the order of
// actors within their container.

#include <gtest/gtest.h>

#include "../graphics/GFixtures.h"
#include "ActorFixture.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/G.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace {

using namespace actorfixture;

// Checks how an actor's real position, angle and scale become its display matrix, and how it is
// drawn, filtered, blended and ordered. Tests set the real members directly and call
// updateDrawingMatrix, which moves the drawn position and from it fills transformMatrix. Drawing
// into a context is checked through the commands recorded in a Graphics object. The ordering tests
// use a plain Sprite as container, since the order is the actor's index among its children.
TEST(ActorCoreDrawing, SmoothMotionStepsTowardsTheRealPosition) {
    // The step is 0.33 of the gap but at least 3 pixels, and it does not overshoot: a gap of 10
    // gives 3.3, a gap of 6 would give 1.98 and is raised to 3, a gap of 2 is closed whole. A huge
    // gap of 200000 is jumped at once.
    struct Case {
        double ahead, expectedStep;
    } cases[] = {{10, 3.3}, {6, 3}, {2, 2}, {-10, -3.3}, {-6, -3}, {0, 0}, {200000, 200000}};
    Stage stage(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        auto a = stage.plain(2);
        a->enableSmoothMotion();
        a->realX = 50;
        a->updateDrawingMatrix();  // first call takes the real position
        EXPECT_EQ(a->drawX, 50);
        a->realX = 50 + c.ahead;
        a->updateDrawingMatrix();
        EXPECT_NEAR(a->drawX - 50, c.expectedStep, 1e-9);
        // The distance recorded is the whole gap before the step, not the part that was covered.
        EXPECT_EQ(a->moveXDistance, c.ahead);
    }
}

TEST(ActorCoreDrawing, PixelSnapRoundsTheDrawnPosition) {
    Stage stage(false);
    Engine::SCALE = 2;
    com::corvex::Config::pixelsnap = true;
    auto a = stage.plain(2);
    // Rounding comes before scaling: 10.5 becomes 11 and then 22, 10.49 becomes 10 and then 20.
    // Scaling first would give 21 for both.
    for (auto [x, expected] : {std::pair{10.5, 22.0}, std::pair{10.49, 20.0}}) {
        a->realX = x;
        a->updateDrawingMatrix();
        EXPECT_EQ(a->transformMatrix->tx, expected) << x;
        // The display object's own matrix has to receive the same values, as it is separate from
        // transformMatrix.
        EXPECT_EQ(a->matrix().tx, expected);
    }
}

TEST(ActorCoreDrawing, MatrixTurnsAndScalesAboutTheOrigin) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 20, 10, 0, 0)}, 1), 2, 0, 0);
    // Origin at the top-left corner: the frame centre is 10, 5 away from it.
    a->realAngle = 90;
    // A turn together with an uneven scale means the origin's offset has to pass through both
    // before it is taken off the translation.
    a->realScaleX = 2;
    a->updateDrawingMatrix();
    const auto& m = *a->transformMatrix;
    // The origin (frame point (0,0), at local (-10,-5) from the centre)
    // lands on the drawn position.
    const auto origin = m.transformPoint(platform::Point(-10, -5));
    EXPECT_NEAR(origin.x, a->drawX, 1e-9);
    EXPECT_NEAR(origin.y, a->drawY, 1e-9);
    // Paused: the matrix stays unless forced.
    a->paused = true;
    a->realX += 100;
    a->updateDrawingMatrix();
    EXPECT_NEAR(a->transformMatrix->tx, m.tx, 1e-9);
    a->updateDrawingMatrix(true);
    EXPECT_NEAR(a->drawX, a->realX, 1e-9);
}

TEST(ActorCoreDrawing, DrawImageAtFullAlphaDrawsTheFrameRectangle) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 20, 10, 10, 5)}, 1), 2, 0, 0);
    auto g = std::make_shared<com::corvex::graphics::G>();
    // The context's x and y give the top-left corner of the drawn frame, hence the rectangle at
    // 30, 40 below.
    g->graphics = std::make_shared<platform::Graphics>();
    g->x = 30;
    g->y = 40;
    // Hides the animation beforehand, so the check after drawing can tell a restored state from
    // one that was simply left visible.
    a->disableActorDrawing();
    a->drawImage(g);
    EXPECT_EQ(g_fixtures::commandsOf(*g->graphics), (std::vector<std::string>{"bitmap", "rect 30 40 20 10", "end"}));
    EXPECT_FALSE(a->currAnimation->visible());  // visibility restored

    // Turned: a padded square centred on the frame.
    g->graphics->clear();
    // The frame at 30, 40 has its centre at 40, 45; taking half of 25 from each gives 27.5, 32.5.
    // The square is larger than the frame's diagonal of about 22.4, so it covers the frame at
    // whatever angle.
    a->realAngle = -30;
    a->drawImage(g);
    auto commands = g_fixtures::commandsOf(*g->graphics);
    ASSERT_EQ(commands.size(), 3u);
    // Padded to 22 by 12: side floor(sqrt(22^2 + 12^2)) = 25, centred on the frame.
    EXPECT_EQ(commands[1], "rect 27.5 32.5 25 25");
}

TEST(ActorCoreDrawing, FiltersAccumulateAndClear) {
    Stage stage(false);
    auto a = stage.withSprite(sprite({animation(1, "walk", 8, 8, 4, 4)}, 1), 2);
    auto f1 = std::make_shared<platform::ColorMatrixFilter>();
    auto f2 = std::make_shared<platform::ColorMatrixFilter>();
    a->setFilter({f1});
    // A second call adds to the filters already set instead of replacing them, and the current
    // animation gets the whole list.
    a->setFilter({f2});
    ASSERT_EQ(a->bitmapFilters.size(), 2u);
    ASSERT_NE(a->currAnimation->filter, nullptr);
    EXPECT_EQ(a->currAnimation->filter->size(), 2u);
    a->clearFilters();
    EXPECT_TRUE(a->bitmapFilters.empty());
    // Clearing leaves the animation with a null filter list, not an empty one.
    EXPECT_EQ(a->currAnimation->filter, nullptr);
}

TEST(ActorCoreDrawing, ResetBlendModeGivesNormal) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->setBlendMode(platform::BlendMode::ADD);
    EXPECT_EQ(a->blendMode(), platform::BlendMode::ADD);
    a->resetBlendMode();
    EXPECT_EQ(a->blendMode(), platform::BlendMode::NORMAL);
}

TEST(ActorCoreDrawing, OrderWithinTheContainer) {
    Stage stage(false);
    auto container = std::make_shared<platform::Sprite>();
    std::vector<ActorPtr> actors;
    // Five children give the indexes 0 to 4, and the actor under test starts in the middle, with
    // room to move both ways.
    for (int i = 0; i < 5; ++i) {
        actors.push_back(stage.plain(2));
        container->addChild(actors.back());
    }
    auto& a = actors[2];
    // Indexes outside the container are clamped: 100 becomes 4, and -3 further down becomes 0.
    a->setZIndex(100);
    EXPECT_EQ(a->getZIndex(), 4);
    a->moveUp();
    EXPECT_EQ(a->getZIndex(), 4);
    a->setZIndex(-3);
    EXPECT_EQ(a->getZIndex(), 0);
    a->moveDown();
    EXPECT_EQ(a->getZIndex(), 0);
    a->moveUp();
    EXPECT_EQ(a->getZIndex(), 1);
    a->moveToTop();
    EXPECT_EQ(a->getZIndex(), 4);
    a->moveToBottom();
    EXPECT_EQ(a->getZIndex(), 0);
    auto loose = stage.plain(2);
    // Without a container there is no index, which is reported as -1.
    EXPECT_EQ(loose->getZIndex(), -1);
    loose->moveUp();  // no container: nothing to do
}

TEST(ActorCoreDrawing, LayerQueriesWithoutALayer) {
    Stage stage(false);
    auto a = stage.plain(2);
    EXPECT_EQ(a->getLayerID(), -1);
    EXPECT_EQ(a->getLayerName(), "");
    a->moveToLayer(nullptr);  // ignored
    a->isHUD = true;
    a->bringToFront();  // HUD actors stay
}

}  // namespace
