/*
 * Drives a gesture recogniser with scripted pointer and touch events on a fake owner and checks
 * the gesture events that it dispatches there. Mouse events go through the owner to the handler
 * the agent installed, while touches are handed to the agent directly. Time is the fake owner's
 * clock, which also runs the tweens behind the long press and the glide, so a test decides exactly
 * when they fire. The movement tolerance and the tween list are static, so the fixture resets
 * them, and it takes the agent off its owner when a test ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "corvex/InputFakes.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace gesture_agent_test {
namespace {

using namespace input_fakes;
using runtime::Dynamic;
using utils::motion::TweenManager;

class Gestures : public ::testing::Test {
protected:
    std::shared_ptr<FakeGestureHost> owner = std::make_shared<FakeGestureHost>();
    TakGestureAgentPtr agent;
    TraceCapture quiet;

    Gestures() {
        // Static values left by an earlier test would change the outcome here: the tolerance is
        // computed once, and old tweens would still count as active.
        clearGestureClass();
        TweenManager::resetStatics();
    }
    ~Gestures() override {
        // The recorded events are dropped first because they keep the agent alive. The agent is
        // then detached before the tween statics are reset.
        owner->events.clear();  // events hold their agent
        if (agent) agent->detach();
        TweenManager::resetStatics();
    }
    static TakGestureAgentPtr create(const std::shared_ptr<FakeGestureHost>& on, int mode = TakGestureAgent::GESTURE) {
        return std::make_shared<TakGestureAgent>(on, mode);
    }
    void make(int mode = TakGestureAgent::GESTURE) { agent = create(owner, mode); }
    // Goes past the owner and its list of listened events, so touches reach the agent whatever it
    // subscribed to.
    void touch(const std::string& type, int id, double x, double y) { agent->onTouch(touchEvent(type, id, x, y)); }
    using V = std::vector<std::string>;
};

// The tolerance is a squared distance: 26.69 corresponds to a little over 5 units. The second,
// much narrower owner must not change it, since the value is shared by later agents.
TEST_F(Gestures, ToleranceComesFromTheStageDiagonal) {
    make();
    EXPECT_NEAR(TakGestureAgent::moveToleSqr, 26.69, 0.01);
    auto small = std::make_shared<FakeGestureHost>();
    small->w = 10;
    create(small);
    EXPECT_NEAR(TakGestureAgent::moveToleSqr, 26.69, 0.01) << "computed once";
    EXPECT_EQ(owner->listened, TakGestureAgent::geMouseEvents);
}

// The move to 103, 101 has a squared distance of 9 + 1 = 10, below 26.69, so the press remains a
// tap and is reported where the button was released. The second press is held for 1010 ms and is
// reported at the point of the press. After that the move and the release dispatch nothing but
// still bring the agent back to READY.
TEST_F(Gestures, TapAndLongPress) {
    make();
    owner->mouse("mouseDown", 100, 100);
    owner->mouse("mouseMove", 103, 101);  // inside the tolerance
    owner->clock.advance(500);
    owner->mouse("mouseUp", 102, 101, false);
    EXPECT_EQ(owner->types(), V{"tak_gesture_tap"});
    EXPECT_EQ(owner->last("tak_gesture_tap")->stageX, 102);
    EXPECT_FALSE(agent->longPressTimer);
    EXPECT_TRUE(TweenManager::activeObjects.empty()) << "the long-press timer is cancelled";

    owner->events.clear();
    owner->mouse("mouseDown", 50, 60);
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

// Offsets are measured from the last accepted point, not from the last event. The move to 103
// (squared distance 9) is held back, and 106 gives 36 and a pan of 6, 0. From there 109 is again
// too close, and 112, 104 gives 36 + 16 = 52 and a pan of 6, 4. The local position subtracts the
// owner's offset: 112 - 10 = 102.
TEST_F(Gestures, PansReportOffsetsFromTheLastAcceptedPoint) {
    owner->offX = 10;
    make();
    owner->mouse("mouseDown", 100, 100);
    owner->mouse("mouseMove", 103, 100);
    owner->mouse("mouseMove", 106, 100);  // the drift adds up to 6 from the press
    owner->mouse("mouseMove", 109, 100);
    owner->mouse("mouseMove", 112, 104);
    ASSERT_EQ(owner->types(), (V{"tak_gesture_pan", "tak_gesture_pan"}));
    auto p = extraPoint(owner->events[0]);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 0);
    p = extraPoint(owner->events[1]);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(owner->events[1]->localX, 102);
    owner->mouse("mouseMove", 140, 100, false);  // a move with the button up is not a drag
    EXPECT_EQ(owner->types().size(), 2u);
    owner->mouse("mouseUp", 112, 104, false);
    EXPECT_EQ(owner->types().size(), 2u) << "one pan more than the press: too few samples for a swipe";
}

// For a step of 20, 0 the expected speed is 40 / 0.032 * 0.25 = 312.5. The cases cover both signs,
// both axes and a diagonal. The last one waits 120 ms before the release instead of 8, and that
// pause is enough to suppress the swipe.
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
        owner->clock.advance(c.holdMs > 0 ? c.holdMs : 8);
        owner->mouse("mouseUp", x, y, false);
        auto swipe = owner->last("tak_gesture_swipe");
        ASSERT_EQ(swipe != nullptr, c.swipe);
        if (!swipe) continue;
        auto v = extraPoint(swipe);
        // Two moves of the drag over 32 ms, quartered.
        double speed = std::hypot(2 * c.dx, 2 * c.dy) / 0.032 * 0.25;
        EXPECT_NEAR(std::hypot(v.x, v.y), speed, 1e-6);
        EXPECT_NEAR(v.x, 2 * c.dx / 0.032 * 0.25, 1e-6);
        EXPECT_NEAR(v.y, 2 * c.dy / 0.032 * 0.25, 1e-6);
        EXPECT_EQ(swipe->stageX, x);
        // The next round puts a new agent on the same owner, so the old one has to leave first.
        // The round without a swipe is the last and is detached by the fixture.
        agent->detach();
    }
}

// The release comes at 670 ms. The press at 0 and the sample at 300 are too old to count; the one
// at 600 is 70 ms old and starts the measurement. From 20 to 40 in 50 ms gives 20 / 0.05 * 0.25 =
// 100. Including the sample at 10 would have pulled the speed down to about 21.
TEST_F(Gestures, SwipeSamplesAreLimitedToTheLastFifthOfASecond) {
    make();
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
    auto v = extraPoint(owner->last("tak_gesture_swipe"));
    EXPECT_NEAR(v.x, 20 / 0.05 * 0.25, 1e-6) << "from the sample at 20 to the one at 40";
}

// The clock does not move, so the elapsed time between samples is zero and a speed would mean
// dividing by it. The three pans are still dispatched, and their offsets stay finite.
TEST_F(Gestures, SamplesWithoutTimeBetweenThemDispatchNoSwipe) {
    make();
    owner->mouse("mouseDown", 0, 0);
    owner->mouse("mouseMove", 20, 0);
    owner->mouse("mouseMove", 40, 0);
    owner->mouse("mouseMove", 60, 0);
    owner->mouse("mouseUp", 60, 0, false);
    EXPECT_EQ(owner->types(), (V{"tak_gesture_pan", "tak_gesture_pan", "tak_gesture_pan"}));
    for (const auto& e : owner->events) {
        auto p = extraPoint(e);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

// Without capture, leaving the owner itself acts like a release and can still produce a swipe,
// while leaving a child changes nothing. With capture the press raises an overlay, and the drag
// continues after the pointer leaves until the button is released. The overlay is reused between
// gestures and is dropped by a resize, after which the next press makes a new one.
TEST_F(Gestures, LeavingTheOwnerEndsADragOnlyWithoutCapture) {
    make();
    owner->mouse("mouseDown", 0, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 20, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 40, 0);
    owner->mouse("mouseOut", 40, 0, true, false);  // out of a child
    EXPECT_EQ(agent->state, TakGestureAgent::MOVE);
    owner->mouse("mouseOut", 40, 0, true, true);
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
    EXPECT_TRUE(owner->last("tak_gesture_swipe"));

    auto capOwner = std::make_shared<FakeGestureHost>();
    auto cap = create(capOwner, TakGestureAgent::GESTURE_CAPTURE);
    capOwner->mouse("mouseDown", 0, 0);
    EXPECT_EQ(capOwner->overlayRaised, 1);
    EXPECT_TRUE(cap->overlay);
    capOwner->mouse("mouseMove", 20, 0);
    capOwner->mouse("mouseOut", 20, 0, true, true);
    EXPECT_EQ(cap->state, TakGestureAgent::MOVE);
    capOwner->mouse("mouseUp", 20, 0, false);
    EXPECT_EQ(cap->state, TakGestureAgent::READY);
    EXPECT_GE(capOwner->overlayLowered, 1);
    capOwner->mouse("mouseDown", 0, 0);
    EXPECT_EQ(capOwner->overlaysMade, 1) << "the overlay is kept for the next gesture";
    // Earlier steps fix only a minimum for this counter, so its current value is the base for
    // checking that the resize lowers the overlay exactly once.
    int lowered = capOwner->overlayLowered;
    ASSERT_TRUE(capOwner->onResize);
    capOwner->onResize();
    EXPECT_EQ(capOwner->overlayLowered, lowered + 1) << "a resize takes a raised overlay down";
    EXPECT_FALSE(cap->overlay);
    capOwner->mouse("mouseUp", 0, 0, false);
    capOwner->mouse("mouseDown", 0, 0);
    EXPECT_EQ(capOwner->overlaysMade, 2) << "one of the new stage size";
    capOwner->events.clear();
    cap->detach();
    EXPECT_FALSE(capOwner->onResize) << "a detached agent leaves the stage";
}

// The first two touches form the pair; a third finger neither moves the gesture nor ends it.
// Lifting one finger of the pair ends the gesture.
TEST_F(Gestures, PinchAndRotationFromTwoTouches) {
    make();
    touch("touchBegin", 1, 100, 100);
    touch("touchBegin", 2, 200, 100);  // before any move: no begin event
    EXPECT_EQ(agent->state, TakGestureAgent::TWO_FINGER_MOVE);
    EXPECT_TRUE(owner->types().empty());
    touch("touchBegin", 3, 300, 300);  // a third finger
    touch("touchMove", 3, 350, 300);
    EXPECT_TRUE(owner->types().empty());

    // The distance grows from 100 to 150, a factor of 1.5, and the angle stays the same, so there
    // is no rotation event. The reported centre is 150, the middle between the fingers before this
    // move; afterwards it would be 175.
    touch("touchMove", 2, 250, 100);  // straight away along the line
    ASSERT_EQ(owner->types(), V{"tak_gesture_pinch"});
    auto pinch = owner->events.back();
    EXPECT_DOUBLE_EQ(pinch->extra.toFloat(), 1.5);
    EXPECT_EQ(pinch->stageX, 150);
    EXPECT_EQ(pinch->stageY, 100);

    owner->events.clear();
    // The second finger is now 150 below the first instead of 150 to the right. The distance
    // equals that of the previous move, so no pinch follows: changes are measured from move to
    // move, not from the start of the gesture.
    touch("touchMove", 2, 100, 250);  // a quarter turn at the same distance
    ASSERT_EQ(owner->types(), V{"tak_gesture_rotation"});
    EXPECT_NEAR(owner->events.back()->extra.toFloat(), M_PI / 2, 1e-12);

    owner->events.clear();
    touch("touchEnd", 1, 100, 100);
    EXPECT_EQ(owner->types(), V{"tak_gesture_end"});
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
}

// The begin event appears only when a drag was already under way, since the pan then has to give
// way to the two-finger gesture.
TEST_F(Gestures, SecondTouchDuringADragBeginsTheTwoFingerGesture) {
    make();
    touch("touchBegin", 7, 100, 100);
    touch("touchMove", 7, 120, 100);
    touch("touchBegin", 8, 300, 100);
    EXPECT_EQ(owner->types(), (V{"tak_gesture_pan", "tak_gesture_begin"}));
    touch("touchEnd", 8, 300, 100);
    EXPECT_EQ(owner->types().back(), "tak_gesture_end");
}

// Seen from the first touch, the angle goes from about 3.13 to about -3.06. The plain difference
// is near -6.19, almost a full circle, while the real turn is about 0.09, so the result has to be
// brought back into the half circle.
TEST_F(Gestures, TurnsAcrossTheBackOfTheCircleStaySmall) {
    make();
    touch("touchBegin", 1, 100, 100);
    touch("touchBegin", 2, 0, 101);
    touch("touchMove", 2, 0, 92);
    auto rot = owner->last("tak_gesture_rotation");
    ASSERT_TRUE(rot);
    EXPECT_LT(std::fabs(rot->extra.toFloat()), 0.2);
}

// Two touches on one point have a distance of 0, which cannot serve as a divisor. The first move
// just sets a distance of 50 (40 across, 30 down); the next gives hypot(80, 30) / 50, about 1.71.
TEST_F(Gestures, TouchesOnOneSpotDispatchNothing) {
    make();
    touch("touchBegin", 1, 100, 100);
    touch("touchBegin", 2, 100, 100);
    touch("touchMove", 2, 140, 130);
    EXPECT_TRUE(owner->types().empty());
    touch("touchMove", 2, 180, 130);  // now there is a distance to compare with
    auto pinch = owner->last("tak_gesture_pinch");
    ASSERT_TRUE(pinch);
    EXPECT_DOUBLE_EQ(pinch->extra.toFloat(), std::hypot(80, 30) / 50);
}

// In this mode the agent recognises nothing and translates pointer events one to one. A move with
// the button up is dropped, while a click passes without it.
TEST_F(Gestures, RelayModeForwardsPointerEvents) {
    make(TakGestureAgent::TOUCH_POINT);
    EXPECT_EQ(owner->listened, TakGestureAgent::mouseEvents);
    owner->mouse("mouseMove", 1, 1, false);
    owner->mouse("click", 1, 1, false);
    owner->mouse("rollOut", 1, 1, false);
    owner->mouse("rollOut", 1, 1, true);
    owner->mouse("mouseMove", 2, 2, true);
    EXPECT_EQ(owner->types(false), (V{"tak_touch_tap", "tak_touch_roll_in", "tak_touch_move"}));
}

// One ready-made handler serves both event types: pans shift the owner at once, 20 + 20 = 40, and
// the swipe starts a two-second glide at a steady speed. After one second the owner has therefore
// moved on by exactly the swipe's velocity.
TEST_F(Gestures, ReadyMadeHandlerMovesAndGlides) {
    make();
    auto handler = std::make_shared<GestureHost::GestureListener>(agent->getHandler(TakGestureAgent::PAN_XY));
    owner->addGestureListener(TakGestureEvent::GESTURE_PAN, handler);
    owner->addGestureListener(TakGestureEvent::GESTURE_SWIPE, handler);
    owner->mouse("mouseDown", 0, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 20, 0);
    owner->clock.advance(10);
    owner->mouse("mouseMove", 40, 0);
    EXPECT_EQ(owner->x, 40);
    owner->clock.advance(10);
    owner->mouse("mouseUp", 40, 0, false);
    double vx = extraPoint(owner->last("tak_gesture_swipe")).x;
    ASSERT_TRUE(agent->tweener);
    owner->clock.advance(1000);
    EXPECT_NEAR(owner->x, 40 + vx, 1e-6) << "half way through the two-second glide";
    // The press has to end the running glide; otherwise the tween would keep moving an owner that
    // the user has taken hold of.
    owner->mouse("mouseDown", 0, 0);  // a press stops the glide
    EXPECT_FALSE(agent->tweener);
    double stopped = owner->x;
    owner->clock.advance(2000);
    EXPECT_EQ(owner->x, stopped);

    // The dispatcher is set only on request, because the handler ignores events that were not
    // dispatched on its own owner.
    auto event = [&](const std::string& type, Dynamic extra, bool fromOwner) {
        auto e = std::make_shared<TakGestureEvent>(type, true, false, 0, 0, 0, 0, 0, agent, extra);
        if (fromOwner) e->dispatcher = owner;
        return e;
    };
    (*handler)(event(TakGestureEvent::GESTURE_PAN, Dynamic(std::make_shared<platform::Point>(5, 5)), false));
    EXPECT_EQ(owner->x, stopped) << "not dispatched on this owner";

    // The events have their centre at 0, 0, so the numbers can be followed by hand. Doubling the
    // scale takes x from 10 to 20, and a quarter turn then carries 20, 0 to 0, 20. The event gives
    // the turn in radians, while the owner's rotation is in degrees.
    owner->x = 10, owner->y = 0;
    agent->handleEvent(TakGestureAgent::PAN_XY, event(TakGestureEvent::GESTURE_PINCH, Dynamic(2.0), true));
    EXPECT_EQ(owner->sx, 2);
    EXPECT_EQ(owner->x, 20) << "scaled about the gesture centre";
    agent->handleEvent(TakGestureAgent::PAN_XY, event(TakGestureEvent::GESTURE_ROTATION, Dynamic(M_PI / 2), true));
    EXPECT_NEAR(owner->rot, 90, 1e-9);
    EXPECT_NEAR(owner->x, 0, 1e-9);
    EXPECT_NEAR(owner->y, 20, 1e-9);
    agent->handleEvent(TakGestureAgent::PAN_X, event(TakGestureEvent::GESTURE_PAN, Dynamic(), true));
    EXPECT_NEAR(owner->x, 0, 1e-9) << "a missing point reads as no offset";

    owner->x = 0, owner->y = 0;
    // The duration is in seconds and the clock in milliseconds: 250 ms is half of 0.5 s, so the
    // owner stands half way, at 50, 25.
    agent->startTweenXY(owner, 0.5, 100, 50);
    owner->clock.advance(250);
    EXPECT_NEAR(owner->x, 50, 1e-9);
    EXPECT_NEAR(owner->y, 25, 1e-9);
}

// Detaching in the middle of a press must also cancel the long-press timer, or it would fire for
// an agent that no longer has an owner.
TEST_F(Gestures, DetachLeavesTheOwner) {
    make();
    owner->mouse("mouseDown", 0, 0);
    agent->detach();
    EXPECT_TRUE(owner->listened.empty());
    EXPECT_FALSE(owner->handler);
    EXPECT_TRUE(TweenManager::activeObjects.empty());
    EXPECT_EQ(agent->state, TakGestureAgent::READY);
    EXPECT_FALSE(agent->owner);
}

// A copy of the handler may outlive the agent. Calling it then has to be harmless, so the handler
// cannot rely on the agent still existing.
TEST_F(Gestures, AHandlerKeptAfterTheAgentIsGoneDoesNothing) {
    make();
    auto kept = agent->handler;
    agent->detach();
    agent.reset();
    kept(std::make_shared<PointerEvent>("mouseDown", 1, 1));
    EXPECT_TRUE(owner->events.empty());
}

TEST_F(Gestures, TheAgentAnswersByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("TakGestureAgent");
    ASSERT_NE(cls, nullptr);
    // Made by name with the mode left out: a recogniser of gestures.
    auto made = std::dynamic_pointer_cast<TakGestureAgent>(cls->create({Dynamic(owner)}));
    ASSERT_TRUE(made);
    // Handing the object to the fixture makes its destructor detach it at the end.
    agent = made;
    EXPECT_EQ(made->mode, TakGestureAgent::GESTURE);
    EXPECT_EQ(made->getFieldByName("owner").objectAs<GestureHost>(), owner);
    EXPECT_EQ(made->getFieldByName("listenEvents").toText(), "[mouseDown,mouseUp,mouseMove,mouseOut]");
    EXPECT_EQ(cls->getStaticByName("MOVE").second.toInt(), 4);
    EXPECT_DOUBLE_EQ(cls->getStaticByName("R2D").second.toFloat(), 57.29577951308232);
    EXPECT_EQ(cls->getStaticByName("MAP").second.list()->size(), 32u);
    EXPECT_EQ(cls->getStaticByName("typeMap").second.textMap()->at("rollOut").toText(), "tak_touch_roll_in");
    EXPECT_EQ(cls->getStaticByName("initTypeMap").second.call({}).textMap()->size(), 16u);
    EXPECT_FALSE(cls->getStaticProperty("multitouchSupported").second.toBool());

    // The handler is the agent's own listener; calling it drives the agent.
    Dynamic handler = made->getFieldByName("handler");
    ASSERT_TRUE(handler.isFunction());
    handler.call({Dynamic(std::make_shared<PointerEvent>("mouseDown", 5, 5))});
    EXPECT_EQ(made->state, TakGestureAgent::BEGIN);
    EXPECT_TRUE(made->getFieldByName("longPressTimer").isObject());
    ASSERT_TRUE(made->getFieldByName("touch0").objectAs<TouchPoint>());
    EXPECT_EQ(made->getFieldByName("touch0").objectAs<TouchPoint>()->getFieldByName("sx").toFloat(), 5);
    // Returns the agent to READY, so the press made through the handler does not run on into the
    // checks that follow.
    made->getFieldByName("setReady").call({});
    EXPECT_EQ(made->state, TakGestureAgent::READY);

    // getHandler's pan mode defaults to both axes.
    Dynamic ready = made->getFieldByName("getHandler").call({});
    ASSERT_TRUE(ready.isFunction());
    auto pan = std::make_shared<TakGestureEvent>(TakGestureEvent::GESTURE_PAN, true, false, 0, 0, 0, 0, 0, made,
                                                 Dynamic(std::make_shared<platform::Point>(3, 4)));
    pan->dispatcher = owner;
    ready.call({Dynamic(pan)});
    EXPECT_EQ(owner->x, 3);
    EXPECT_EQ(owner->y, 4);

    // The owner has neither an offset nor a scale of its own at this point, so a stage offset
    // comes back unchanged.
    Dynamic offset = cls->getStaticByName("localOffset").second.call(
        {Dynamic(owner), Dynamic(std::make_shared<platform::Point>(2, 1))});
    ASSERT_TRUE(offset.objectAs<platform::Point>());
    EXPECT_EQ(offset.objectAs<platform::Point>()->x, 2);

    const runtime::ClassInfo* point = runtime::classes::find("TouchPoint");
    ASSERT_NE(point, nullptr);
    // The touch point takes its time from the owner's clock and stores it in seconds, hence the
    // division by 1000.
    auto pt = point->create({Dynamic(owner), Dynamic(std::make_shared<PointerEvent>("mouseMove", 7, 8)), Dynamic(3)});
    ASSERT_TRUE(pt);
    EXPECT_EQ(pt->getFieldByName("tid").toInt(), 3);
    EXPECT_EQ(pt->getFieldByName("spt").objectAs<platform::Point>()->y, 8);
    EXPECT_DOUBLE_EQ(pt->getFieldByName("time").toFloat(), owner->clock.ms / 1000);
}

// The long press fires at exactly 1000 ms, not at 990. Its callback cancels the timer that is just
// completing, so the tween manager has to cope with a tween being removed while it is processing
// it.
TEST_F(Gestures, LongPressAndGlideRunOnTheTweenManager) {
    make();
    owner->mouse("mouseDown", 10, 10);
    owner->clock.advance(990);
    EXPECT_TRUE(owner->types().empty());
    owner->clock.advance(10);
    EXPECT_EQ(owner->types(), V{"tak_gesture_long_press"});
    EXPECT_TRUE(TweenManager::activeObjects.empty()) << "the completing timer is cancelled from its own callback";

    // The release after a long press adds no event, so the tap that follows is the second one in
    // the list. The count is still two after another 2000 ms, which shows that the tap cancelled
    // its timer.
    owner->mouse("mouseUp", 10, 10, false);
    owner->mouse("mouseDown", 10, 10);
    owner->clock.advance(10);
    owner->mouse("mouseUp", 10, 10, false);
    EXPECT_EQ(owner->types().back(), "tak_gesture_tap");
    owner->clock.advance(2000);
    EXPECT_EQ(owner->types().size(), 2u) << "a cancelled long press never fires";

    // The handler is registered for swipes alone, so the pans leave the owner at 0 and the final
    // position is the glide by itself: the velocity is 40 / 0.02 * 0.25 = 500, and two seconds of
    // it make 1000.
    auto glide = std::make_shared<GestureHost::GestureListener>(agent->getHandler(TakGestureAgent::PAN_XY));
    owner->addGestureListener(TakGestureEvent::GESTURE_SWIPE, glide);
    owner->mouse("mouseDown", 0, 0);
    for (int i = 1; i <= 3; ++i) {
        owner->clock.advance(10);
        owner->mouse("mouseMove", 20.0 * i, 0);
    }
    owner->mouse("mouseUp", 60, 0, false);
    ASSERT_EQ(owner->types().back(), "tak_gesture_swipe");
    owner->clock.advance(2000);
    EXPECT_NEAR(owner->x, 2 * (40 / 0.02 * 0.25), 1e-6) << "glides two seconds of the swipe's velocity";
}

}  // namespace
}  // namespace gesture_agent_test
