// Tweens of actors: position, angle, alpha and scale, restarting, pausing
// and cancelling, driven by the tween manager as the engine's step does.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace {

using namespace actorfixture;
using com::corvex::utils::motion::TweenManager;

// Resets the tween manager before and after each test, because its running tweens are static and
// would otherwise go on into the next test. The tests start a tween on an actor and then advance
// time in steps of 10 ms. The manager moves the tween on, and the tween writes the actor's angle,
// scale, alpha or position. Durations are given in seconds and kept in milliseconds.
class ActorCoreTween : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::resetStatics(); }
    void TearDown() override { TweenManager::resetStatics(); }
    // Time moves in whole steps, so a length that is not a multiple of 10 is rounded up: 15 would
    // advance 20.
    static void advance(int ms) {
        for (int t = 0; t < ms; t += 10) TweenManager::update(10);
    }
};

TEST_F(ActorCoreTween, FadeWithZeroDurationIsImmediate) {
    Stage stage(false);
    auto a = stage.plain(2);
    // No update follows, so the alpha has to be set within the call itself.
    a->fadeTo(0, 0);
    EXPECT_EQ(a->alpha(), 0);
}

TEST_F(ActorCoreTween, SpinByMeasuresFromThePresentAngle) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->realAngle = 45;
    a->spinBy(90);
    // The target is fixed when the tween starts, 45 + 90, and is not worked out again while it
    // runs.
    EXPECT_EQ(a->tweenProps->angle->endValue, 135);
    EXPECT_EQ(a->tweenProps->angle->duration, 1000);
    advance(1000);
    EXPECT_DOUBLE_EQ(a->realAngle, 135);
    EXPECT_FALSE(a->tweenProps->angle->active);
}

TEST_F(ActorCoreTween, GrowToWithoutArgumentsReturnsToScaleOne) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->realScaleX = 3;
    a->realScaleY = 0.5;
    // The axes start on opposite sides of 1, so one has to shrink and the other to grow.
    a->growTo();
    advance(1000);
    EXPECT_DOUBLE_EQ(a->realScaleX, 1);
    EXPECT_DOUBLE_EQ(a->realScaleY, 1);
}

TEST_F(ActorCoreTween, MoveInNormalModeEndsAtTheTarget) {
    Stage stage(true);
    auto a = stage.plain(0, 20, 0, 16, 16);
    a->moveTo(100, 50);
    EXPECT_EQ(a->tweenProps->xy->duration, 1000);
    advance(1000);
    EXPECT_EQ(a->getX(), 100);
    EXPECT_EQ(a->getY(), 50);
    // The reference point follows the body on the next update step.
    a->internalUpdate(10, false);
    // No half width is added here although the box is 16 wide: the reference point equals the left
    // edge.
    EXPECT_NEAR(a->realX, 100, 1e-9);
}

TEST_F(ActorCoreTween, MoveByHalfASecond) {
    Stage stage(true);
    auto a = stage.plain(0, 20, 0);
    a->moveBy(10, 0, 0.5);
    EXPECT_EQ(a->tweenProps->xy->duration, 500);
    advance(500);
    EXPECT_EQ(a->getX(), 30);
}

TEST_F(ActorCoreTween, CancelHalfwayLeavesTheActorHalfway) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->spinTo(100);
    advance(500);
    a->cancelTweens();
    const double halfway = a->realAngle;
    // Bounds instead of an exact value keep the test independent of the easing curve.
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    advance(500);
    EXPECT_EQ(a->realAngle, halfway);
    EXPECT_FALSE(a->tweenProps->angle->active);
    a->spinTo(200, 0.1);
    // A tween started after a cancel sets out from where the actor stopped, so there is no jump.
    EXPECT_EQ(a->tweenProps->angle->startValue, halfway);
}

TEST_F(ActorCoreTween, PauseKeepsTheRemainingTime) {
    Stage stage(false);
    auto a = stage.plain(2);
    a->spinTo(100);
    advance(300);
    const double held = a->realAngle;
    a->tweenProps->pause();
    // Far longer than the 700 ms left, so a pause that let time run would finish the tween.
    advance(2000);
    EXPECT_EQ(a->realAngle, held);
    a->tweenProps->unpause();
    // 300 + 690 is 990 ms, just short of the end; the last step of 10 completes it.
    advance(690);
    EXPECT_LT(a->realAngle, 100);
    advance(10);
    EXPECT_DOUBLE_EQ(a->realAngle, 100);
}

TEST_F(ActorCoreTween, TweensDoNotKeepTheActorAlive) {
    Stage stage(false);
    std::weak_ptr<Actor> weak;
    {
        auto a = stage.plain(2);
        weak = a;
        a->spinTo(100);
    }
    // Nothing but the local pointer owned the actor, so it dies here while its tween is still
    // registered.
    EXPECT_TRUE(weak.expired());
    advance(1000);  // the running tween's callback finds no actor
}

}  // namespace
