/*
 * These tests drive the tween classes with hand-fed time steps, so no real clock is involved. A
 * tween call puts the object on the manager's active list, update advances what is listed and runs
 * the callbacks, and a tween that ends moves to the finished list until the following update. Both
 * lists are static and shared by the whole process, so the fixture empties them around each test.
 * The tests pin the exact values, the order of the callbacks, and what happens when callbacks
 * start, cancel or restart tweens while the list is being walked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenManager.h"

using namespace com::corvex::utils::motion;

namespace tween_manager_test {

class TweenTest : public ::testing::Test {
protected:
    // The lists outlive a single test, so a tween left over from an earlier one would be advanced
    // here too and upset the size checks.
    void SetUp() override { TweenManager::resetStatics(); }
    void TearDown() override { TweenManager::resetStatics(); }
    // Compares pointers, so it finds this very tween and not another one with equal values.
    static bool listed(const std::vector<TweenObjectPtr>& l, const TweenObjectPtr& t) {
        for (auto& e : l)
            if (e == t) return true;
        return false;
    }
};

}  // namespace tween_manager_test

using namespace tween_manager_test;

TEST_F(TweenTest, ZeroDurationFinishesInsideTheStart) {
    auto t = std::make_shared<TweenFloat>();
    std::string log;
    t->doOnUpdate([&] { log += "u"; }).doOnComplete([&] { log += "c"; });
    // The start completes the tween without any update: it sets the end value, then runs onUpdate
    // and onComplete before returning. The callbacks therefore have to be attached before this
    // call.
    t->tween(2, 8, Easing::quadIn, 0);
    EXPECT_EQ(log, "uc");
    // A duration of 0 is stored as 1, and time is set to the same 1, so time divided by duration
    // is a full 1 and never a division by zero.
    EXPECT_EQ(t->duration, 1);
    EXPECT_EQ(t->time, 1);
    EXPECT_EQ(t->value, 8);
    EXPECT_TRUE(t->updated);
    EXPECT_FALSE(t->active);
    EXPECT_TRUE(t->finished);
    EXPECT_FALSE(listed(TweenManager::activeObjects, t));
    EXPECT_TRUE(listed(TweenManager::finishedObjects, t));

    // A 0 ms timer is finished before its caller can attach onComplete.
    auto timer = TweenManager::timer(0);
    bool fired = false;
    timer->doOnComplete([&] { fired = true; });
    // The callback was attached after the timer had completed, and a later update does not run it
    // belatedly.
    TweenManager::update(10);
    EXPECT_TRUE(timer->finished);
    EXPECT_FALSE(fired);
}

TEST_F(TweenTest, AdvancesAlongTheCurveAndEndsExactly) {
    auto t = std::make_shared<TweenFloat>();
    t->tween(10, 20, nullptr, 100);  // null easing is linear
    EXPECT_EQ(t->easing, Easing::linear);
    EXPECT_EQ(t->value, 10);
    TweenManager::update(10);
    // 10 of 100 ms is a tenth of the way from 10 to 20, which gives 11.
    EXPECT_DOUBLE_EQ(t->value, 11);
    EXPECT_EQ(t->time, 10);
    EXPECT_TRUE(t->updated);
    TweenManager::update(1000);  // more than remains: lands on the duration
    // 990 ms more than needed were passed in, yet time stops at 100 and the value is exactly the
    // end value, so callers may compare it with equality.
    EXPECT_EQ(t->time, 100);
    EXPECT_EQ(t->value, 20);
    EXPECT_TRUE(t->finished);
    EXPECT_TRUE(t->updated);
    // The finished list holds a tween for one update only, which is how long a reader can still
    // see updated as true.
    TweenManager::update(10);  // next update clears updated and drops it
    EXPECT_FALSE(t->updated);
    EXPECT_TRUE(TweenManager::finishedObjects.empty());
    EXPECT_TRUE(TweenManager::activeObjects.empty());
}

TEST_F(TweenTest, CallbacksSeeTheTweenFinishedAndRunInOrder) {
    auto t = std::make_shared<TweenFloat>();
    std::vector<std::string> log;
    // The lambda records the flag at the moment of the call. In the last step finished is already
    // set when onUpdate runs, hence "u-fin" ahead of "c", and active is already cleared when
    // onComplete runs.
    t->doOnUpdate([&] { log.push_back(t->finished ? "u-fin" : "u"); });
    t->doOnComplete([&] { log.push_back(t->active ? "c-active" : "c"); });
    t->tween(0, 1, Easing::linear, 20);
    TweenManager::update(10);
    TweenManager::update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"u", "u-fin", "c"}));
}

TEST_F(TweenTest, RestartWhileRunningIsNotListedTwice) {
    auto t = std::make_shared<TweenFloat>();
    t->tween(0, 100, Easing::linear, 100);
    TweenManager::update(50);
    // The second start reuses the existing entry and begins again from time 0 at 200. With two
    // entries the next 50 ms would count twice and the value would reach 300 in place of 250.
    t->tween(200, 300, Easing::linear, 100);
    EXPECT_EQ(TweenManager::activeObjects.size(), 1u);
    EXPECT_EQ(t->time, 0);
    EXPECT_EQ(t->value, 200);
    TweenManager::update(50);
    EXPECT_DOUBLE_EQ(t->value, 250);
}

TEST_F(TweenTest, PauseHoldsEverythingAndRestartClearsIt) {
    auto t = std::make_shared<TweenFloat>();
    int calls = 0;
    t->doOnUpdate([&] { ++calls; });
    t->tween(0, 100, Easing::linear, 100);
    TweenManager::update(30);
    t->paused = true;
    // 200 ms pass while paused, twice the full duration, so time leaking through would finish the
    // tween and not just shift it.
    for (int i = 0; i < 20; ++i) TweenManager::update(10);
    EXPECT_EQ(t->time, 30);
    EXPECT_DOUBLE_EQ(t->value, 30);
    EXPECT_EQ(calls, 1);
    t->paused = false;
    TweenManager::update(10);
    EXPECT_EQ(t->time, 40);
    t->paused = true;
    // A start clears paused, so a caller that reuses a paused tween need not unpause it first.
    t->tween(0, 10, Easing::linear, 100);
    EXPECT_FALSE(t->paused);
}

TEST_F(TweenTest, NegativeDurationEndsAtTheFirstAdvance) {
    auto t = std::make_shared<TweenFloat>();
    // Unlike 0, a negative duration is kept as it is and does not finish inside the start. The
    // first advance already exceeds -40, so time is set to -40 and the value to the end value.
    t->tween(1, 5, Easing::linear, -40);
    TweenManager::update(10);
    EXPECT_EQ(t->time, -40);
    EXPECT_EQ(t->value, 5);
    EXPECT_TRUE(t->finished);
}

TEST_F(TweenTest, BareCurveHoldsTheStartValue) {
    auto t = std::make_shared<TweenFloat>();
    // The base curve class yields no progress, so the value stays at 3 even in the final step. The
    // end value is therefore reached through the curve and not assigned separately.
    t->tween(3, 9, std::make_shared<EasingFunction>(), 20);
    TweenManager::update(10);
    EXPECT_EQ(t->value, 3);
    TweenManager::update(10);
    EXPECT_EQ(t->value, 3);
    EXPECT_TRUE(t->finished);
}

TEST_F(TweenTest, TwoValuesMoveInStep) {
    auto t = std::make_shared<TweenFloat2>();
    t->tween(0, 10, 100, 50, Easing::quadIn, 100);
    TweenManager::update(50);
    // quadIn at half time is 0.5 * 0.5 = 0.25. The first value is 0 + 10 * 0.25 = 2.5 and the
    // second 100 - 50 * 0.25 = 87.5, so one progress figure serves both.
    EXPECT_DOUBLE_EQ(t->value1, 2.5);
    EXPECT_DOUBLE_EQ(t->value2, 87.5);
}

TEST_F(TweenTest, RemovalMovesTheLastIntoTheFreedSlot) {
    auto a = std::make_shared<TweenFloat>(), b = std::make_shared<TweenFloat>(),
         c = std::make_shared<TweenFloat>();
    a->tween(0, 1, Easing::linear, 100);
    b->tween(0, 1, Easing::linear, 100);
    // Here the last entry is the one that ends, so a and b keep their places.
    c->tween(0, 1, Easing::linear, 10);
    TweenManager::update(10);
    EXPECT_EQ(TweenManager::activeObjects, (std::vector<TweenObjectPtr>{a, b}));

    TweenManager::resetStatics();
    a = std::make_shared<TweenFloat>();
    b = std::make_shared<TweenFloat>();
    c = std::make_shared<TweenFloat>();
    // Now the first entry ends: c, the last one, is moved into its slot and the list reads c, b.
    // Code that relies on the order of activeObjects would break on this.
    a->tween(0, 1, Easing::linear, 10);
    b->tween(0, 1, Easing::linear, 100);
    c->tween(0, 1, Easing::linear, 100);
    TweenManager::update(10);
    EXPECT_EQ(TweenManager::activeObjects, (std::vector<TweenObjectPtr>{c, b}));
    // Moving an entry during the walk must neither skip it nor advance it twice; exactly one step
    // of 10 shows that for both survivors.
    EXPECT_EQ(b->time, 10);
    EXPECT_EQ(c->time, 10);
}

TEST_F(TweenTest, TweenStartedInACallbackFirstAdvancesNextUpdate) {
    auto a = std::make_shared<TweenFloat>(), late = std::make_shared<TweenFloat>();
    // late is appended while update is still walking the list, so the walk must not reach entries
    // added during it. Otherwise late would already have time 10 after the first update.
    a->doOnComplete([&] { late->tween(5, 6, Easing::linear, 100); });
    a->tween(0, 1, Easing::linear, 10);
    TweenManager::update(10);
    EXPECT_EQ(late->value, 5);
    EXPECT_EQ(late->time, 0);
    TweenManager::update(10);
    EXPECT_EQ(late->time, 10);
}

TEST_F(TweenTest, CallbacksThatCancelOthersDoNotBreakTheWalk) {
    std::vector<std::shared_ptr<TweenFloat>> ts;
    for (int i = 0; i < 6; ++i) ts.push_back(std::make_shared<TweenFloat>());
    for (auto& t : ts) t->tween(0, 1, Easing::linear, 100);
    // The last-listed tween (walked first) cancels every other one.
    ts.back()->doOnUpdate([&] {
        // Five of the six entries disappear while the walk still has them ahead of it, so the
        // position has to be checked against the shrunken list before each access.
        for (auto& t : ts)
            if (t != ts.back()) TweenManager::cancel(t);
    });
    TweenManager::update(10);
    EXPECT_EQ(TweenManager::activeObjects.size(), 1u);
    // A tween that cancels itself and clears its own callback mid-call.
    auto self = std::make_shared<TweenFloat>();
    // The callback empties onUpdate while it is itself running, so the function being called has
    // to stay alive independently of that field.
    self->doOnUpdate([&] {
        TweenManager::cancel(self);
        self->onUpdate = nullptr;
    });
    self->tween(0, 1, Easing::linear, 100);
    TweenManager::update(10);
    EXPECT_FALSE(self->active);
    EXPECT_FALSE(self->onUpdate);
}

TEST_F(TweenTest, CancelAndFinish) {
    auto t = std::make_shared<TweenFloat>();
    std::string log;
    t->doOnUpdate([&] { log += "u"; }).doOnComplete([&] { log += "c"; });
    t->tween(0, 100, Easing::linear, 1000);
    TweenManager::update(400);
    // Drops the "u" written by the update of 400 ms, so that the "uc" checked below can come only
    // from finish.
    log.clear();
    TweenManager::finish(t);
    EXPECT_EQ(t->value, 100);
    EXPECT_EQ(log, "uc");
    EXPECT_FALSE(listed(TweenManager::activeObjects, t));
    EXPECT_TRUE(listed(TweenManager::finishedObjects, t));

    auto k = std::make_shared<TweenFloat>();
    k->doOnComplete([&] { log += "k"; });
    k->tween(0, 100, Easing::linear, 100);
    TweenManager::update(30);
    TweenManager::cancel(k);
    EXPECT_FALSE(k->active || k->paused || k->updated || k->finished);
    // Cancelling leaves the value where it was, at 30 of 100, and runs no onComplete, whereas
    // finish jumps to the end and runs both callbacks.
    EXPECT_DOUBLE_EQ(k->value, 30);
    EXPECT_EQ(log.find('k'), std::string::npos);
    // Cancelling or finishing a tween that is not listed does nothing.
    k->paused = true;
    TweenManager::cancel(k);
    TweenManager::finish(k);
    // paused was set by hand after the cancel. That it survives both calls shows that neither
    // touches the flags of an unlisted tween.
    EXPECT_TRUE(k->paused);
    k->tween(0, 1, Easing::linear, 10);
    EXPECT_TRUE(listed(TweenManager::activeObjects, k));
}

TEST_F(TweenTest, TimerFiresOnceInItsFiftiethStep) {
    auto timer = TweenManager::timer(500);
    int fired = 0, at = 0;
    timer->doOnComplete([&] { ++fired; });
    for (int i = 1; i <= 60; ++i) {
        TweenManager::update(10);
        // Records only the first step at which the callback has run: 50 steps of 10 ms make 500.
        // The ten further steps would reveal a second firing.
        if (fired && !at) at = i;
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(at, 50);
}

TEST_F(TweenTest, FinishedThenRestartedIsInBothListsUntilTheNextUpdate) {
    auto t = std::make_shared<TweenFloat>();
    t->tween(0, 1, Easing::linear, 10);
    TweenManager::update(10);
    t->tween(0, 1, Easing::linear, 100);
    EXPECT_TRUE(listed(TweenManager::activeObjects, t));
    EXPECT_TRUE(listed(TweenManager::finishedObjects, t));
    // The finished list is cleared before the active one is advanced. In the opposite order
    // updated would be reset after the advance and read false here.
    TweenManager::update(10);
    EXPECT_TRUE(TweenManager::finishedObjects.empty());
    EXPECT_EQ(t->time, 10);
    EXPECT_TRUE(t->updated);
}

TEST_F(TweenTest, ResetDropsTweensWithoutCallbacks) {
    auto t = std::make_shared<TweenFloat>();
    bool called = false;
    t->doOnUpdate([&] { called = true; });
    t->tween(0, 1, Easing::linear, 100);
    TweenManager::resetStatics();
    TweenManager::update(10);
    EXPECT_FALSE(called);
    // A reset only empties the lists and leaves the tweens untouched, so active can be true on a
    // tween that is not listed. The flag alone does not prove membership.
    EXPECT_TRUE(t->active);
    EXPECT_EQ(t->time, 0);
}

// A tween that restarts itself from its own onComplete (a looping tween) is
// listed once and advances once per step. Taken literally, the start would
// append it a second time while the walk still holds it, and it would then
// run at double speed with the list growing at every loop.
TEST_F(TweenTest, SelfRestartFromOnCompleteStaysListedOnce) {
    auto t = std::make_shared<TweenFloat>();
    TweenFloat* raw = t.get();
    int loops = 0;
    t->doOnComplete([&] {
        ++loops;
        raw->tween(0, 1, Easing::linear, 30);
    });
    t->tween(0, 1, Easing::linear, 30);
    // 30 updates of 10 ms make 300 ms, which is ten loops of 30 ms. A duplicate entry would
    // advance the tween twice per step and raise the count.
    for (int i = 0; i < 30; ++i) TweenManager::update(10);
    EXPECT_EQ(loops, 10);
    EXPECT_EQ(TweenManager::activeObjects.size(), 1u);
    EXPECT_TRUE(t->active);

    // The same through finish(): it keeps running instead of being dropped
    // from the active list while active.
    TweenManager::finish(t);
    // finish ran onComplete once more, which restarted the tween from inside that call.
    EXPECT_EQ(loops, 11);
    EXPECT_EQ(TweenManager::activeObjects.size(), 1u);
    TweenManager::update(10);
    // The restart set time back to 0 and one step of 10 follows, so a second entry would show up
    // here as 20.
    EXPECT_EQ(t->time, 10);
}

// After the lists were reset, restarting a tween whose flags still say
// active lists it again (it would otherwise never advance).
TEST_F(TweenTest, RestartAfterResetIsListedAgain) {
    auto t = std::make_shared<TweenFloat>();
    t->tween(0, 1, Easing::linear, 100);
    TweenManager::resetStatics();
    EXPECT_TRUE(t->active);
    t->tween(0, 1, Easing::linear, 100);
    EXPECT_EQ(TweenManager::activeObjects.size(), 1u);
    TweenManager::update(10);
    EXPECT_EQ(t->time, 10);
}
