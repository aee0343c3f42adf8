/*
 * Feeds hand-made SDL joystick events through SdlJoysticks into a Joysticks hub and compares the
 * handlers' log with the expected lines. Device handlers are attached inside onConnect, so that
 * has to be registered before connect() is called.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/input/Joysticks.h"
#include "platform/input/sdl/SdlJoysticks.h"

namespace platform {
namespace {

// Zeroed, so fields a test leaves alone, such as the hat index, are 0.
SDL_Event joyEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(SdlJoysticks, EventsReachTheDeviceHandlersUntilDisconnect) {
    Joysticks hub;
    SdlJoysticks sdl(hub);
    std::vector<std::string> log;
    hub.onConnect.push_back([&](const JoystickPtr& j) {
        log.push_back("connect " + j->name() + " axes " + std::to_string(j->numAxes()));
        j->onAxisMove.push_back([&](int a, double v) { log.push_back("axis " + std::to_string(a) + " " + std::to_string(v)); });
        j->onButtonDown.push_back([&](int b) { log.push_back("down " + std::to_string(b)); });
        j->onButtonUp.push_back([&](int b) { log.push_back("up " + std::to_string(b)); });
        j->onHatMove.push_back([&](int h, HatPosition p) {
            log.push_back("hat " + std::to_string(h) + (p.left ? " L" : "") + (p.up ? " U" : "") + (p.centered() ? " C" : ""));
        });
        // The name is copied into the handler, so it needs no pointer back to the device.
        j->onDisconnect.push_back([&, name = j->name()] { log.push_back("disconnect " + name); });
    });
    hub.connect(3, "pad", 2, 10, 1);
    // SDL's raw events go through the same dispatch as injected ones.
    SDL_Event a = joyEvent(SDL_JOYAXISMOTION);
    // The raw range is lopsided, yet both ends must map exactly: -32768 to -1 and 32767 to 1.
    a.jaxis.which = 3; a.jaxis.axis = 1; a.jaxis.value = -32768;
    sdl.handle(a);
    a.jaxis.value = 32767;
    sdl.handle(a);
    SDL_Event b = joyEvent(SDL_JOYBUTTONDOWN);
    b.jbutton.which = 3; b.jbutton.button = 4;
    sdl.handle(b);
    b.type = SDL_JOYBUTTONUP;
    sdl.handle(b);
    SDL_Event h = joyEvent(SDL_JOYHATMOTION);
    // One combined value that must set both left and up.
    h.jhat.which = 3; h.jhat.value = SDL_HAT_LEFTUP;
    sdl.handle(h);
    hub.hat(3, 0, HatPosition{});
    hub.button(9, 1, true);  // no such device
    hub.disconnect(3);
    hub.button(3, 1, true);  // gone
    // Calls for device 9, and for 3 after its disconnect, leave no line here.
    const std::vector<std::string> want = {"connect pad axes 2", "axis 1 -1.000000", "axis 1 1.000000", "down 4", "up 4",
                                           "hat 0 L U", "hat 0 C", "disconnect pad"};
    EXPECT_EQ(log, want);
    EXPECT_TRUE(hub.devices().empty());
}

}  // namespace
}  // namespace platform
