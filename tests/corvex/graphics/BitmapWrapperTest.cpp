// The image wrapper's placement by the engine scale and its parent's anchor,
// and its four tweens.

#include <memory>

#include <gtest/gtest.h>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapTweenProperties.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/utils/Utils.h"
#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassRegistry.h"

using com::corvex::Engine;
using com::corvex::graphics::BitmapTweenProperties;
using com::corvex::graphics::BitmapWrapper;
using com::corvex::utils::motion::Easing;
using com::corvex::utils::motion::TweenManager;
using runtime::Dynamic;

namespace bitmap_wrapper_test {

// Keeps tests apart by putting the scale back and resetting TweenManager on both sides of each
// one. The manager's list of running tweens is static, so a tween left unfinished would otherwise
// be stepped by the next test.
class BitmapWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        scale = Engine::SCALE;
        TweenManager::resetStatics();
    }
    void TearDown() override {
        Engine::SCALE = scale;
        TweenManager::resetStatics();
    }
    static std::shared_ptr<BitmapWrapper> wrapper() {
        auto image = std::make_shared<platform::BitmapData>(32, 32);
        return std::make_shared<BitmapWrapper>(std::make_shared<platform::Bitmap>(image));
    }
    // Moves tween time on by 10 per step, so steps(25) is 250, half of a tween of 500.
    static void steps(int count) {
        for (int i = 0; i < count; ++i) TweenManager::update(10);
    }
    double scale = 1;
};

TEST_F(BitmapWrapperTest, ANewWrapperHoldsItsImageAtTheOrigin) {
    auto w = wrapper();
    EXPECT_DOUBLE_EQ(w->get_imgX(), 0);
    EXPECT_DOUBLE_EQ(w->get_imgY(), 0);
    ASSERT_EQ(w->numChildren(), 1);
    EXPECT_EQ(w->getChildAt(0), w->img);
    EXPECT_DOUBLE_EQ(w->x(), 0);
    EXPECT_DOUBLE_EQ(w->y(), 0);
    // Compares pointers: a wrapper without a parent shares the one zero point and does not make
    // its own.
    EXPECT_EQ(w->cacheParentAnchor, com::corvex::utils::Utils::zero);
}

TEST_F(BitmapWrapperTest, OriginMovesTheWrapperNotTheImage) {
    Engine::SCALE = 2;
    auto w = wrapper();
    EXPECT_DOUBLE_EQ(w->set_imgX(10), 10);
    EXPECT_DOUBLE_EQ(w->x(), 20);
    // The position is (imgX + origin) * scale, so x becomes (10 + 5) * 2 = 30 and y (0 + 5) * 2 =
    // 10. The image moves back by 5 * 2 = 10 inside the wrapper, which cancels the shift.
    w->setOrigin(5, 5);
    EXPECT_DOUBLE_EQ(w->x(), 30);
    EXPECT_DOUBLE_EQ(w->img->x(), -10);
    EXPECT_DOUBLE_EQ(w->y(), 10);
    EXPECT_DOUBLE_EQ(w->x() + w->img->x(), 20);  // the image stays where it was on screen
    // Works from the stored values, not from the current position, so calling it again does not
    // add the origin twice.
    w->updatePosition();
    EXPECT_DOUBLE_EQ(w->x(), 30);
    // After a change of scale the position follows; the image offset keeps
    // the scale of the setOrigin that made it.
    Engine::SCALE = 1;
    w->updateScale();
    EXPECT_DOUBLE_EQ(w->x(), 15);
    EXPECT_DOUBLE_EQ(w->img->x(), -10);
}

TEST_F(BitmapWrapperTest, AttachedToAnActorItFollowsTheSharedAnchor) {
    auto w = wrapper();
    auto anchor = std::make_shared<platform::Point>(16, 16);
    // The wrapper holds the same Point as the test, which is why the setTo below reaches it
    // without a new assignment.
    w->cacheParentAnchor = anchor;
    // Writing 0 looks idle, but the setters also place the wrapper: 0 less the anchor's 16 is -16.
    w->set_imgX(0);
    w->set_imgY(0);
    EXPECT_DOUBLE_EQ(w->x(), -16);
    EXPECT_DOUBLE_EQ(w->y(), -16);
    anchor->setTo(32, 32);  // the actor switched to a 64 x 64 frame
    w->updatePosition();
    EXPECT_DOUBLE_EQ(w->x(), -32);
    EXPECT_DOUBLE_EQ(w->y(), -32);
}

TEST_F(BitmapWrapperTest, SmoothingIsTheImagesOwnFlag) {
    auto w = wrapper();
    EXPECT_TRUE(w->set_smoothing(true));
    EXPECT_TRUE(w->get_smoothing());
    // Written on the image behind the wrapper's back. The getter sees it, so the wrapper keeps no
    // flag of its own that could go stale.
    w->img->setSmoothing(false);
    EXPECT_FALSE(w->get_smoothing());
    EXPECT_FALSE(w->getProperty("smoothing").toBool());
    w->setProperty("smoothing", Dynamic(true));
    EXPECT_TRUE(w->img->smoothing());
}

TEST_F(BitmapWrapperTest, ByNameImgXRunsTheSetterAsAProperty) {
    Engine::SCALE = 2;
    auto made = runtime::classes::create("com.corvex.graphics.BitmapWrapper",
                                         {Dynamic(std::make_shared<platform::Bitmap>())});
    auto w = std::dynamic_pointer_cast<BitmapWrapper>(made);
    ASSERT_TRUE(w);
    // setProperty goes through set_imgX, so the wrapper moves to 4 * 2 = 8. setField, used for
    // imgY below, skips the setter and leaves y at 0.
    w->setProperty("imgX", Dynamic(4));
    EXPECT_DOUBLE_EQ(w->x(), 8);
    w->setField("imgY", Dynamic(4));  // stored only
    EXPECT_DOUBLE_EQ(w->y(), 0);
    EXPECT_DOUBLE_EQ(w->getProperty("imgY").toFloat(), 4);
    // Read as a property, tweenProps is made once.
    auto props = w->getProperty("tweenProps").objectAs<BitmapTweenProperties>();
    ASSERT_TRUE(props);
    // The getter must hand back the same object, because running tweens and their pause state live
    // in it.
    EXPECT_EQ(w->get_tweenProps(), props);
    EXPECT_EQ(w->get_tweenProps(), props);
}

TEST_F(BitmapWrapperTest, AMoveFollowsThePositionFormula) {
    Engine::SCALE = 2;
    auto w = wrapper();
    auto props = w->get_tweenProps();
    EXPECT_FALSE(props->xy->active);
    // The arguments are start and end of x, start and end of y, easing and duration. Halfway, at
    // 250 of 500, imgX is 50 and imgY 25, and the wrapper's x is 50 * 2 = 100, so each step also
    // places the wrapper.
    props->xy->tween(w->get_imgX(), 100, w->get_imgY(), 50, Easing::linear, 500);
    steps(25);
    EXPECT_DOUBLE_EQ(w->get_imgX(), 50);
    EXPECT_DOUBLE_EQ(w->get_imgY(), 25);
    EXPECT_DOUBLE_EQ(w->x(), 100);
    steps(25);
    EXPECT_DOUBLE_EQ(w->get_imgX(), 100);
    EXPECT_DOUBLE_EQ(w->y(), 100);
    EXPECT_FALSE(props->xy->active);
}

TEST_F(BitmapWrapperTest, AZeroDurationWritesTheEndAtOnce) {
    auto w = wrapper();
    auto props = w->get_tweenProps();
    // With duration 0 the end value is written inside the call, without any TweenManager update,
    // and a null easing is accepted.
    props->alpha->tween(w->alpha(), 0.25, nullptr, 0);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.25);
    props->scaleXY->tween(1, 2, 1, 3, nullptr, 0);
    EXPECT_DOUBLE_EQ(w->scaleX(), 2);
    EXPECT_DOUBLE_EQ(w->scaleY(), 3);
    props->angle->tween(0, 90, nullptr, 0);
    EXPECT_DOUBLE_EQ(w->rotation(), 90);
}

TEST_F(BitmapWrapperTest, PauseUnpauseAndCancelActOnAllFour) {
    auto w = wrapper();
    auto props = w->get_tweenProps();
    props->xy->tween(0, 100, 0, 0, Easing::linear, 1000);
    props->alpha->tween(1, 0, Easing::linear, 1000);
    props->angle->tween(0, 100, Easing::linear, 1000);
    // 100 of 1000 has passed: imgX is 10 and alpha 0.9. The 500 that pass during the pause must
    // not count, so ten more steps after unpause give 20, not 70.
    steps(10);
    props->pause();
    steps(50);
    EXPECT_DOUBLE_EQ(w->get_imgX(), 10);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.9);
    props->unpause();
    steps(10);
    EXPECT_DOUBLE_EQ(w->get_imgX(), 20);

    // Starting one tween clears only its own pause.
    props->pause();
    // Alpha stands at 0.8 here. Going to 0 over 800 loses 0.1 per 100, so ten steps give 0.7,
    // while the move stays paused at 20.
    props->alpha->tween(w->alpha(), 0, Easing::linear, 800);
    steps(10);
    EXPECT_DOUBLE_EQ(w->get_imgX(), 20);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.7);

    // Cancelling leaves the values where they are and takes the tweens off the manager's list. The
    // unpause further down must not bring them back.
    props->cancel();
    EXPECT_FALSE(props->xy->active);
    EXPECT_FALSE(props->alpha->active);
    EXPECT_FALSE(props->angle->active);
    EXPECT_TRUE(TweenManager::activeObjects.empty());
    steps(100);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.7);
    props->unpause();
    steps(10);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(w->get_imgX(), 20);
}

TEST_F(BitmapWrapperTest, ATweenOutlivingItsWrapperWritesNothing) {
    // The temporary wrapper dies at the end of this statement. The properties live on because they
    // refer to it through a weak pointer and do not own it.
    auto props = wrapper()->get_tweenProps();  // the wrapper is gone at once
    props->xy->tween(0, 10, 0, 10, Easing::linear, 100);
    // 200 is past the duration of 100, so the tween reaches its end and is removed although there
    // is nothing to write to.
    steps(20);
    EXPECT_FALSE(props->xy->active);
    EXPECT_TRUE(props->bmp.expired());
    // Calls the update handler directly; with the weak pointer expired it has to return without
    // touching a wrapper.
    props->onUpdateXY();
}

}  // namespace bitmap_wrapper_test
