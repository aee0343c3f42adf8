/*
 * Checks how a gesture event turns into text and how the class behaves when reached through the
 * runtime's reflection. One test builds events directly in C++ and compares their text. The other
 * finds the class by name, creates an event from a list of dynamic values, then reads, calls and
 * writes its members by name, and confirms through the typed object that the write took effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "com/corvex/input/TakGestureEvent.h"
#include "platform/display/Point.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace gesture_event_test {
namespace {

using com::corvex::TakGestureEvent;
using runtime::Dynamic;

TEST(GestureEvents, TextForm) {
    TakGestureEvent pan(TakGestureEvent::GESTURE_PAN, true, false, 103, 46, 103, 46, 0, nullptr,
                        Dynamic(std::make_shared<platform::Point>(3, -4)));
    EXPECT_EQ(pan.toString(), "tak_gesture_pan(0): local=(103,46), stage=(103,46), extra=Point(3,-4)");
    // With both flags left out the event bubbles and is not cancelable. One third prints with
    // fifteen digits, whole doubles such as 2 print without a decimal point, and an empty payload
    // prints as null.
    TakGestureEvent bare("tak_gesture_tap", std::nullopt, std::nullopt, 0.5, 1.0 / 3, 2, 3, 0, nullptr, Dynamic());
    EXPECT_TRUE(bare.bubbles());
    EXPECT_FALSE(bare.cancelable());
    EXPECT_EQ(bare.touchPointID, 0);
    EXPECT_EQ(bare.toString(), "tak_gesture_tap(0): local=(0.5,0.333333333333333), stage=(2,3), extra=null");
    TakGestureEvent pinch("tak_gesture_pinch", true, false, 0, 0, 0, 0, 0, nullptr, Dynamic(1.25));
    EXPECT_EQ(pinch.toString(), "tak_gesture_pinch(0): local=(0,0), stage=(0,0), extra=1.25");
    // NaN must come out as exactly this spelling, a string payload is printed without quotes, and
    // the 7 in parentheses is the touch id.
    TakGestureEvent odd("tak_gesture_pinch", true, false, NAN, 0, 0, 0, 7, nullptr, Dynamic("wide"));
    EXPECT_EQ(odd.toString(), "tak_gesture_pinch(7): local=(NaN,0), stage=(0,0), extra=wide");
    EXPECT_EQ(TakGestureEvent::TOUCH_ROLL_OUT, "tak_touch_roll_in");
}

TEST(GestureEvents, MadeAndReadByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("TakGestureEvent");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->getStaticByName("GESTURE_SWIPE").second.toText(), "tak_gesture_swipe");
    EXPECT_FALSE(cls->setStaticByName("GESTURE_SWIPE", Dynamic("x"))) << "the type texts are constants";
    // Only a type and the coordinates: bubbling, not cancelable, touch 0, no payload.
    auto made = std::dynamic_pointer_cast<TakGestureEvent>(cls->create(
        {Dynamic("tak_gesture_tap"), Dynamic(), Dynamic(), Dynamic(1), Dynamic(2), Dynamic(3), Dynamic(4)}));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->bubbles());
    EXPECT_FALSE(made->cancelable());
    EXPECT_EQ(made->getFieldByName("touchPointID").toInt(), 0);
    EXPECT_TRUE(made->getFieldByName("extra").isNull());
    EXPECT_TRUE(made->getFieldByName("agent").isNull());
    EXPECT_EQ(made->getFieldByName("stageY").toFloat(), 4);
    EXPECT_EQ(made->getFieldByName("toString").call({}).toText(),
              "tak_gesture_tap(0): local=(1,2), stage=(3,4), extra=null");
    // Written by name and read back through toString, so both ways must reach the same field.
    made->setFieldByName("extra", Dynamic(std::make_shared<platform::Point>(1, 2)));
    EXPECT_EQ(made->toString(), "tak_gesture_tap(0): local=(1,2), stage=(3,4), extra=Point(1,2)");
}

}  // namespace
}  // namespace gesture_event_test
