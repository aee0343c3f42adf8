/*
 * Checks that a headless cursor remembers its kind and visibility, that touch and accelerometer
 * report no support, and that queued input drains in the order it was injected.
 */
#include <gtest/gtest.h>

#include <variant>

#include "platform/input/Cursor.h"
#include "platform/input/DeviceSupport.h"
#include "platform/input/InputQueue.h"

namespace platform {
namespace {

TEST(InputDevices, CursorTouchAndAccelerometerOnTheDesktop) {
    HeadlessCursor c;
    EXPECT_TRUE(c.visible());
    c.setKind(CursorKind::Hand);
    c.setVisible(false);
    EXPECT_EQ(c.kind(), CursorKind::Hand);
    EXPECT_FALSE(c.visible());
    EXPECT_FALSE(Touch::supported());
    EXPECT_FALSE(Accelerometer::supported());
}

TEST(InputDevices, InjectedEventsComeOutInOrder) {
    InputQueue q;
    q.key(65, 'a');
    q.click(10, 20, MouseButton::Middle);
    auto ev = q.drain();
    // key() queues a press and a release, click() three events with a button event second, so it
    // sits at index 3.
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_TRUE(std::get<KeyInput>(ev[0]).down);
    EXPECT_FALSE(std::get<KeyInput>(ev[1]).down);
    EXPECT_EQ(std::get<MouseButtonInput>(ev[3]).button, MouseButton::Middle);
    EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace platform
