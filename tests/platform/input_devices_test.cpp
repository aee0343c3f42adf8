/*
 * Covers joysticks, cursors, device support and the input queue together. The joystick test hands
 * SDL events straight to the hub's handleSdlEvent() and mixes them with direct calls, so both
 * routes must end in the same handlers. The cursor tests set state and read it back, once headless
 * and once through SDL. The queue test checks order and count of injected input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input/Cursor.h"
#include "platform/input/DeviceSupport.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Joysticks.h"

namespace platform {
namespace {

// The zeroed union matters: the hat event below never sets its index and relies on it being 0.
SDL_Event joyEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(InputJoysticks, EventsReachTheDeviceHandlersUntilDisconnect) {
    Joysticks hub;
    std::vector<std::string> log;
    // Has to be in place before connect(), because the device's own handlers are attached in here
    // and would otherwise miss everything.
    hub.onConnect.push_back([&](const JoystickPtr& j) {
        log.push_back("connect " + j->name() + " axes " + std::to_string(j->numAxes()));
        j->onAxisMove.push_back([&](int a, double v) { log.push_back("axis " + std::to_string(a) + " " + std::to_string(v)); });
        j->onButtonDown.push_back([&](int b) { log.push_back("down " + std::to_string(b)); });
        j->onButtonUp.push_back([&](int b) { log.push_back("up " + std::to_string(b)); });
        j->onHatMove.push_back([&](int h, HatPosition p) {
            log.push_back("hat " + std::to_string(h) + (p.left ? " L" : "") + (p.up ? " U" : "") + (p.centered() ? " C" : ""));
        });
        // Keeps its own copy of the name instead of the device, so the device does not hold itself
        // alive through its handler.
        j->onDisconnect.push_back([&, name = j->name()] { log.push_back("disconnect " + name); });
    });
    hub.connect(3, "pad", 2, 10, 1);
    // SDL's raw events go through the same dispatch as injected ones.
    SDL_Event a = joyEvent(SDL_JOYAXISMOTION);
    // Both extremes of the signed 16-bit range are sent, to prove that they scale to exactly -1
    // and 1 although the negative side is one step longer.
    a.jaxis.which = 3; a.jaxis.axis = 1; a.jaxis.value = -32768;
    hub.handleSdlEvent(a);
    a.jaxis.value = 32767;
    hub.handleSdlEvent(a);
    SDL_Event b = joyEvent(SDL_JOYBUTTONDOWN);
    b.jbutton.which = 3; b.jbutton.button = 4;
    hub.handleSdlEvent(b);
    b.type = SDL_JOYBUTTONUP;
    hub.handleSdlEvent(b);
    SDL_Event h = joyEvent(SDL_JOYHATMOTION);
    h.jhat.which = 3; h.jhat.value = SDL_HAT_LEFTUP;
    hub.handleSdlEvent(h);
    // A default position has no direction set and so counts as centred.
    hub.hat(3, 0, HatPosition{});
    hub.button(9, 1, true);  // no such device
    hub.disconnect(3);
    hub.button(3, 1, true);  // gone
    const std::vector<std::string> want = {"connect pad axes 2", "axis 1 -1.000000", "axis 1 1.000000", "down 4", "up 4",
                                           "hat 0 L U", "hat 0 C", "disconnect pad"};
    // Comparing the complete log also proves that the unknown device and the one already gone
    // triggered no handler.
    EXPECT_EQ(log, want);
    EXPECT_TRUE(hub.devices().empty());
}

// State is plain memory here, so no SDL subsystem has to be started.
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

TEST(InputDevices, SdlCursorKeepsItsStateOnTheDummyVideoDriver) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Without a usable video driver the test is skipped, not failed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    {
        // The cursor lives in its own block so that it is released while SDL video is still
        // running.
        auto c = makeSdlCursor();
        c->setKind(CursorKind::Hand);
        c->setVisible(false);
        EXPECT_EQ(c->kind(), CursorKind::Hand);
        EXPECT_FALSE(c->visible());
        c->setVisible(true);
        EXPECT_TRUE(c->visible());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(InputDevices, InjectedEventsComeOutInOrder) {
    InputQueue q;
    q.key(65, 'a');
    q.click(10, 20, MouseButton::Middle);
    auto ev = q.drain();
    // Two events from the key and three from the click; std::get would throw if an index held
    // another kind.
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_TRUE(std::get<KeyInput>(ev[0]).down);
    EXPECT_FALSE(std::get<KeyInput>(ev[1]).down);
    EXPECT_EQ(std::get<MouseButtonInput>(ev[3]).button, MouseButton::Middle);
    EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace platform
