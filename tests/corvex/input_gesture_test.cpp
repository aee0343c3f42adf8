/*
 * Tests how TakGestureAgent turns pointer events into taps, long presses, pans, swipes, pinches
 * and rotations. Mouse input goes through the handler the agent registered on a fake owner,
 * touches go straight to onTouch(), and the owner records the events that come out. A press starts
 * the long-press timer and a move beyond a small tolerance makes it a drag, so the outcome depends
 * on distance, order and time, and time passes only when a test advances the clock. The closing
 * test repeats long press and glide with timers run by TweenManager.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input_fakes.h"

namespace input_test {
namespace {

class Gestures : public ::testing::Test {
protected:
    std::shared_ptr<FakeGestureHost> owner = std::make_shared<FakeGestureHost>();
    TakGestureAgentPtr agent;
    TraceCapture quiet;

    // The tolerance is static and computed once, so without this an agent would keep the value
    // from an earlier test.
    Gestures() { TakGestureAgent::resetClassForTests(); }
    ~Gestures() override {
        owner->events.clear();  // events hold their agent
        if (agent) agent->detach();
    }
    void make(int mode = TakGestureAgent::GESTURE) { agent = TakGestureAgent::create(owner, mode); }
    void touch(const std::string& type, int id, double x, double y) {
        PointerEvent e;
        e.type = type;
        e.touchPointID = id;
        e.stageX = x;
        e.stageY = y;
        agent->onTouch(e);
    }
    using V = std::vector<std::string>;
};

TEST_F(Gestures, ToleranceComesFromTheStageDiagonal) {
    make();
    // The squared diagonal is 480 * 480 + 432 * 432 = 417024. The tolerance is a squared length
    // too, about 5.17 pixels, so a drift of 5 is still a press and one of 6 is a drag.
    EXPECT_NEAR(TakGestureAgent::moveToleSqr, 26.69, 0.01);
    auto small = std::make_shared<FakeGestureHost>();
    small->w = 10;
    TakGestureAgent::create(small);
    EXPECT_NEAR(TakGestureAgent::moveToleSqr, 26.69, 0.01) << "computed once";
    EXPECT_EQ(owner->listened, TakGestureAgent::geMouseEvents);
}

TEST_F(Gestures, TapAndLongPress) {
    make();
    owner->mouse("mouseDown", 100, 100);
    owner->mouse("mouseMove", 103, 101);  // inside the tolerance
    owner->clock.advance(500);
    owner->mouse("mouseUp", 102, 101, false);
    EXPECT_EQ(owner->types(), V{"tak_gesture_tap"});
    EXPECT_EQ(owner->last("tak_gesture_tap")->stageX, 102);
    EXPECT_TRUE(owner->clock.timers.empty()) << "the long-press timer is cancelled";

    owner->events.clear();
    owner->mouse("mouseDown", 50, 60);
    // The timer needs 1000 ms: after 990 it still waits, and the next 20 carry it past its end.
    owner->clock.advance(990);
    EXPECT_TRUE(owner->types().empty());
    owner->clock.advance(20);
    EXPECT_EQ(owner->types(), V{"tak_gesture_long_press"});
    auto lp = owner->last("tak_gesture_long_press");
    EXPECT_EQ(lp->stageX, 50);
    EXPECT_EQ(lp->stageY, 60);
    EXPECT_EQ(lp->agent, agent);
    owner->mouse("mouseMove", 90, 60);
    owner->mouse("mouseUp", 90, 60, false);
    EXPECT_EQ(owner->types(), V{"tak_gesture_long_press"}) << "nothing after the long press";
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
}

TEST_F(Gestures, PansReportOffsetsFromTheLastAcceptedPoint) {
    owner->offX = 10;
    make();
    owner->mouse("mouseDown", 100, 100);
    // 103 is 3 away from the press and gives nothing, 106 is 6 away and gives the first pan. 109
    // is again 3 from there, and 112, 104 gives the second pan with 6 and 4.
    owner->mouse("mouseMove", 103, 100);
    owner->mouse("mouseMove", 106, 100);  // the drift adds up to 6 from the press
    owner->mouse("mouseMove", 109, 100);
    owner->mouse("mouseMove", 112, 104);
    ASSERT_EQ(owner->types(), (V{"tak_gesture_pan", "tak_gesture_pan"}));
    auto p = std::get<GesturePoint>(owner->events[0]->extra);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 0);
    p = std::get<GesturePoint>(owner->events[1]->extra);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(owner->events[1]->localX, 102);
    owner->mouse("mouseMove", 140, 100, false);  // a move with the button up is not a drag
    EXPECT_EQ(owner->types().size(), 2u);
    owner->mouse("mouseUp", 112, 104, false);
    EXPECT_EQ(owner->types().size(), 2u) << "one pan more than the press: too few samples for a swipe";
}

TEST_F(Gestures, SwipeDirectionAndSpeed) {
    struct Case {
        double dx, dy;
        double holdMs;
        bool swipe;
    };
    const Case cases[] = {
        {20, 0, 0, true}, {-20, 0, 0, true}, {0, 20, 0, true}, {0, -15, 0, true}, {14, 14, 0, true},
        {20, 0, 120, false},  // held still before the release
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + " hold " + std::to_string(c.holdMs));
        owner->events.clear();
        make();
        double x = 200, y = 200;
        owner->mouse("mouseDown", x, y);
        for (int i = 0; i < 3; ++i) {
            owner->clock.advance(16);
            x += c.dx, y += c.dy;
            owner->mouse("mouseMove", x, y);
        }
        // A quick release comes 8 ms after the last move. The final case waits 120 ms, and by then
        // the drag no longer counts as a swipe.
        owner->clock.advance(c.holdMs > 0 ? c.holdMs : 8);
        owner->mouse("mouseUp", x, y, false);
        auto swipe = owner->last("tak_gesture_swipe");
        ASSERT_EQ(swipe != nullptr, c.swipe);
        if (!swipe) continue;
        auto v = std::get<GesturePoint>(swipe->extra);
        // Two moves of the drag over 32 ms, quartered.
        double speed = std::hypot(2 * c.dx, 2 * c.dy) / 0.032 * 0.25;
        EXPECT_NEAR(std::hypot(v.x, v.y), speed, 1e-6);
        EXPECT_NEAR(v.x, 2 * c.dx / 0.032 * 0.25, 1e-6);
        EXPECT_NEAR(v.y, 2 * c.dy / 0.032 * 0.25, 1e-6);
        EXPECT_EQ(swipe->stageX, x);
        agent->detach();
    }
}

TEST_F(Gestures, SwipeSamplesAreLimitedToTheLastFifthOfASecond) {
    make();
    // The samples come 300, 600, 650 and 660 ms after the press, and the release at 670. The press
    // and the sample at 10 are then more than 200 ms old and drop out. 20 pixels in 0.05 s,
    // quartered, give 100; counted from the press, 40 pixels in 0.65 s would give about 15. The
    // final move to 50 does not enter the result.
    owner->mouse("mouseDown", 0, 0);
    owner->clock.advance(300);
    owner->mouse("mouseMove", 10, 0);  // long before the fast part
    owner->clock.advance(300);
    owner->mouse("mouseMove", 20, 0);
    owner->clock.advance(50);
    owner->mouse("mouseMove", 40, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 50, 0);
    owner->clock.advance(10);
    owner->mouse("mouseUp", 50, 0, false);
    auto v = std::get<GesturePoint>(owner->last("tak_gesture_swipe")->extra);
    EXPECT_NEAR(v.x, 20 / 0.05 * 0.25, 1e-6) << "from the sample at 20 to the one at 40";
}

TEST_F(Gestures, SamplesWithoutTimeBetweenThemDispatchNoSwipe) {
    make();
    // The clock stands still through the whole drag. Dividing by an elapsed time of zero would
    // give an infinite speed, so no swipe is sent, while the pans go out as usual.
    owner->mouse("mouseDown", 0, 0);
    owner->mouse("mouseMove", 20, 0);
    owner->mouse("mouseMove", 40, 0);
    owner->mouse("mouseMove", 60, 0);
    owner->mouse("mouseUp", 60, 0, false);
    EXPECT_EQ(owner->types(), (V{"tak_gesture_pan", "tak_gesture_pan", "tak_gesture_pan"}));
    for (const auto& e : owner->events) {
        auto p = std::get<GesturePoint>(e->extra);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST_F(Gestures, LeavingTheOwnerEndsADragOnlyWithoutCapture) {
    make();
    owner->mouse("mouseDown", 0, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 20, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 40, 0);
    owner->mouse("mouseOut", 40, 0, true, false);  // out of a child
    EXPECT_EQ(agent->state, TakGestureAgent::MOVE);
    // Leaving the owner itself ends the drag like a release, swipe included. The same event from a
    // child, just before, did not.
    owner->mouse("mouseOut", 40, 0, true, true);
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
    EXPECT_TRUE(owner->last("tak_gesture_swipe"));

    auto capOwner = std::make_shared<FakeGestureHost>();
    auto cap = TakGestureAgent::create(capOwner, TakGestureAgent::GESTURE_CAPTURE);
    capOwner->mouse("mouseDown", 0, 0);
    EXPECT_EQ(capOwner->overlayRaised, 1);
    // With the overlay raised the drag survives leaving the owner and lasts until mouseUp.
    capOwner->mouse("mouseMove", 20, 0);
    capOwner->mouse("mouseOut", 20, 0, true, true);
    EXPECT_EQ(cap->state, TakGestureAgent::MOVE);
    capOwner->mouse("mouseUp", 20, 0, false);
    EXPECT_EQ(cap->state, TakGestureAgent::READY);
    EXPECT_GE(capOwner->overlayLowered, 1);
    capOwner->mouse("mouseDown", 0, 0);
    int lowered = capOwner->overlayLowered;
    cap->onStageResize();
    EXPECT_EQ(capOwner->overlayLowered, lowered + 1) << "a resize takes a raised overlay down";
    EXPECT_FALSE(cap->overlay);
    // The fixture cleans up its own owner and agent, so this second pair is cleared here.
    capOwner->events.clear();
    cap->detach();
}

TEST_F(Gestures, PinchAndRotationFromTwoTouches) {
    make();
    touch("touchBegin", 1, 100, 100);
    touch("touchBegin", 2, 200, 100);  // before any move: no begin event
    EXPECT_EQ(agent->state, TakGestureAgent::TWO_FINGER_MOVE);
    EXPECT_TRUE(owner->types().empty());
    touch("touchBegin", 3, 300, 300);  // a third finger
    touch("touchMove", 3, 350, 300);
    EXPECT_TRUE(owner->types().empty());

    // The distance grows from 100 to 150, a factor of 1.5, and the angle stays, so no rotation is
    // sent. The centre is the midpoint before the move, 150; after it the midpoint is 175.
    touch("touchMove", 2, 250, 100);  // straight away along the line
    ASSERT_EQ(owner->types(), V{"tak_gesture_pinch"});
    auto pinch = owner->events.back();
    EXPECT_DOUBLE_EQ(std::get<double>(pinch->extra), 1.5);
    EXPECT_EQ(pinch->stageX, 150);
    EXPECT_EQ(pinch->stageY, 100);

    owner->events.clear();
    // The distance is still 150, so no pinch goes out. The line turns from pointing right to
    // pointing down, which counts as a positive angle, given in radians.
    touch("touchMove", 2, 100, 250);  // a quarter turn at the same distance
    ASSERT_EQ(owner->types(), V{"tak_gesture_rotation"});
    EXPECT_NEAR(std::get<double>(owner->events.back()->extra), M_PI / 2, 1e-12);

    owner->events.clear();
    // One finger lifted ends the gesture, although the other is still down.
    touch("touchEnd", 1, 100, 100);
    EXPECT_EQ(owner->types(), V{"tak_gesture_end"});
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
}

TEST_F(Gestures, SecondTouchDuringADragBeginsTheTwoFingerGesture) {
    make();
    touch("touchBegin", 7, 100, 100);
    touch("touchMove", 7, 120, 100);
    // A drag is already under way, so the second finger sends a begin event. Two touches without a
    // move between them send none.
    touch("touchBegin", 8, 300, 100);
    EXPECT_EQ(owner->types(), (V{"tak_gesture_pan", "tak_gesture_begin"}));
    touch("touchEnd", 8, 300, 100);
    EXPECT_EQ(owner->types().back(), "tak_gesture_end");
}

TEST_F(Gestures, TurnsAcrossTheBackOfTheCircleStaySmall) {
    make();
    touch("touchBegin", 1, 100, 100);
    // Seen from the first finger the line points to -100, 1 and then to -100, -8, so its angle
    // jumps from about 3.13 to -3.06. The plain difference is -6.19; the short way round it is
    // about 0.09.
    touch("touchBegin", 2, 0, 101);
    touch("touchMove", 2, 0, 92);
    auto rot = owner->last("tak_gesture_rotation");
    ASSERT_TRUE(rot);
    EXPECT_LT(std::fabs(std::get<double>(rot->extra)), 0.2);
}

TEST_F(Gestures, TouchesOnOneSpotDispatchNothing) {
    make();
    touch("touchBegin", 1, 100, 100);
    touch("touchBegin", 2, 100, 100);
    // The starting distance is 0, which allows no ratio. This move sends nothing but sets the
    // distance to hypot(40, 30) = 50 for the next one to compare with.
    touch("touchMove", 2, 140, 130);
    EXPECT_TRUE(owner->types().empty());
    touch("touchMove", 2, 180, 130);  // now there is a distance to compare with
    auto pinch = owner->last("tak_gesture_pinch");
    ASSERT_TRUE(pinch);
    EXPECT_DOUBLE_EQ(std::get<double>(pinch->extra), std::hypot(80, 30) / 50);
}

TEST_F(Gestures, RelayModeForwardsPointerEvents) {
    make(TakGestureAgent::TOUCH_POINT);
    EXPECT_EQ(owner->listened, TakGestureAgent::mouseEvents);
    owner->mouse("mouseMove", 1, 1, false);
    owner->mouse("click", 1, 1, false);
    owner->mouse("rollOut", 1, 1, false);
    owner->mouse("rollOut", 1, 1, true);
    owner->mouse("mouseMove", 2, 2, true);
    // Of the two moves only the one with the button down is passed on. The names lack the
    // tak_gesture_ prefix, so types() must be told not to filter.
    EXPECT_EQ(owner->types(false), (V{"tak_touch_tap", "tak_touch_roll_in", "tak_touch_move"}));
}

TEST_F(Gestures, EventText) {
    // After the two flags come local x and y, stage x and y, touch id, agent and extra. Left out,
    // the id is 0 and extra prints as null.
    TakGestureEvent pan(TakGestureEvent::GESTURE_PAN, true, false, 103, 46, 103, 46, 0, nullptr, GesturePoint{3, -4});
    EXPECT_EQ(pan.toString(), "tak_gesture_pan(0): local=(103,46), stage=(103,46), extra=Point(3,-4)");
    TakGestureEvent bare("tak_gesture_tap", true, false, 0.5, 1.0 / 3, 2, 3);
    EXPECT_TRUE(bare.bubbles());
    EXPECT_FALSE(bare.cancelable());
    EXPECT_EQ(bare.touchPointID, 0);
    EXPECT_EQ(bare.toString(), "tak_gesture_tap(0): local=(0.5,0.333333333333333), stage=(2,3), extra=null");
    TakGestureEvent pinch("tak_gesture_pinch", true, false, 0, 0, 0, 0, 0, nullptr, 1.25);
    EXPECT_EQ(pinch.toString(), "tak_gesture_pinch(0): local=(0,0), stage=(0,0), extra=1.25");
    EXPECT_EQ(TakGestureEvent::TOUCH_ROLL_OUT, "tak_touch_roll_in");
}

TEST_F(Gestures, ReadyMadeHandlerMovesAndGlides) {
    make();
    auto handler = agent->getHandler();
    agent->addListener(TakGestureEvent::GESTURE_PAN, "h", handler);
    agent->addListener(TakGestureEvent::GESTURE_SWIPE, "h", handler);
    agent->addListener(TakGestureEvent::GESTURE_SWIPE, "h", handler);  // replaces, does not double
    owner->mouse("mouseDown", 0, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 20, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 40, 0);
    EXPECT_EQ(owner->x, 40);
    owner->clock.advance(10);
    owner->mouse("mouseUp", 40, 0, false);
    double vx = std::get<GesturePoint>(owner->last("tak_gesture_swipe")->extra).x;
    owner->clock.advance(1000);
    // The glide covers twice the swipe velocity in two seconds at an even pace, so after one
    // second the owner has moved by vx once.
    EXPECT_NEAR(owner->x, 40 + vx, 1e-6) << "half way through the two-second glide";
    owner->mouse("mouseDown", 0, 0);  // a press stops the glide
    double stopped = owner->x;
    owner->clock.advance(2000);
    EXPECT_EQ(owner->x, stopped);

    // The event names this agent but has no dispatcher. The handler acts on events whose
    // dispatcher is its owner, so nothing moves.
    TakGestureEvent other(TakGestureEvent::GESTURE_PAN, true, false, 0, 0, 0, 0, 0, agent, GesturePoint{5, 5});
    handler(other);  // not dispatched on this owner
    EXPECT_EQ(owner->x, stopped);

    owner->x = 10, owner->y = 0;
    TakGestureEvent pinch(TakGestureEvent::GESTURE_PINCH, true, false, 0, 0, 0, 0, 0, agent, 2.0);
    pinch.dispatcher = owner;
    // The centre is at 0, 0, so doubling the scale also doubles the distance of x from it, 10 to
    // 20.
    agent->handleEvent(TakGestureAgent::PAN_XY, pinch);
    EXPECT_EQ(owner->sx, 2);
    EXPECT_EQ(owner->x, 20) << "scaled about the gesture centre";
    // The angle comes in radians while the owner's rotation is in degrees. A quarter turn about 0,
    // 0 takes the owner from 20, 0 to 0, 20.
    TakGestureEvent turn(TakGestureEvent::GESTURE_ROTATION, true, false, 0, 0, 0, 0, 0, agent, M_PI / 2);
    turn.dispatcher = owner;
    agent->handleEvent(TakGestureAgent::PAN_XY, turn);
    EXPECT_NEAR(owner->rot, 90, 1e-9);
    EXPECT_NEAR(owner->x, 0, 1e-9);
    EXPECT_NEAR(owner->y, 20, 1e-9);
}

TEST_F(Gestures, DetachLeavesTheOwner) {
    make();
    owner->mouse("mouseDown", 0, 0);
    // Detaching in the middle of a press must also cancel the long-press timer, or it would fire
    // for an agent that has left its owner.
    agent->detach();
    EXPECT_TRUE(owner->listened.empty());
    EXPECT_FALSE(owner->handler);
    EXPECT_TRUE(owner->clock.timers.empty());
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
}

}  // namespace
}  // namespace input_test

#include "com/corvex/TweenedGestureHost.h"
#include "com/corvex/utils/motion/TweenManager.h"

namespace input_test {
namespace {

using com::corvex::utils::motion::TweenManager;

class TweenedOwner : public TweenedGestureHost {
public:
    double ms = 5000;
    double x = 0, y = 0;
    std::vector<std::string> seen;
    double nowMs() const override { return ms; }
    double stageWidth() const override { return 480; }
    double stageHeight() const override { return 432; }
    void dispatch(const TakGestureEventPtr& e) override { seen.push_back(e->type()); }
    double getX() const override { return x; }
    double getY() const override { return y; }
    void setX(double v) override { x = v; }
    void setY(double v) override { y = v; }
    PointerHandler handler;
    void listenPointer(const std::vector<std::string>&, PointerHandler h) override { handler = std::move(h); }
    void send(const std::string& type, double sx, double sy, bool button = true) {
        PointerEvent e;
        e.type = type;
        e.stageX = sx;
        e.stageY = sy;
        e.buttonDown = button;
        handler(e);
    }
    // The clock moves before the manager runs, so a callback that asks for the time gets that of
    // the current step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            ms += 10;
            TweenManager::update(10);
        }
    }
};

TEST(InputGestureTweens, LongPressAndGlideRunOnTheTweenManager) {
    TweenManager::resetStatics();
    TakGestureAgent::resetClassForTests();
    auto owner = std::make_shared<TweenedOwner>();
    auto agent = TakGestureAgent::create(owner);
    owner->send("mouseDown", 10, 10);
    // 99 steps are 990 ms; the hundredth completes the 1000 ms of a long press.
    owner->steps(99);
    EXPECT_TRUE(owner->seen.empty());
    owner->steps(1);
    EXPECT_EQ(owner->seen, std::vector<std::string>{"tak_gesture_long_press"});
    EXPECT_TRUE(TweenManager::activeObjects.empty());

    owner->send("mouseUp", 10, 10, false);
    owner->send("mouseDown", 10, 10);
    owner->steps(1);
    owner->send("mouseUp", 10, 10, false);
    EXPECT_EQ(owner->seen.back(), "tak_gesture_tap");
    owner->steps(200);
    EXPECT_EQ(owner->seen.size(), 2u) << "a cancelled long press never fires";

    agent->addListener(TakGestureEvent::GESTURE_SWIPE, "glide", agent->getHandler());
    // No pan listener is set, so the drag leaves x at 0 and the end position is the glide alone:
    // 40 pixels in 0.02 s is 2000 per second, a quarter is 500, and two seconds of that make 1000.
    owner->send("mouseDown", 0, 0);
    for (int i = 1; i <= 3; ++i) {
        owner->steps(1);
        owner->send("mouseMove", 20.0 * i, 0);
    }
    owner->send("mouseUp", 60, 0, false);
    ASSERT_EQ(owner->seen.back(), "tak_gesture_swipe");
    owner->steps(200);
    EXPECT_NEAR(owner->x, 2 * (40 / 0.02 * 0.25), 1e-6) << "glides two seconds of the swipe's velocity";
    agent->detach();
    owner.reset();
    TweenManager::resetStatics();
}

}  // namespace
}  // namespace input_test
