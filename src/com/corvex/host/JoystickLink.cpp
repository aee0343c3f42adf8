/*
 * Routes joystick events from the platform service into Input's static handlers. The constructor
 * subscribes to later connections and then hooks the devices already present; both paths go
 * through hook(), which gives a device its forwarding handlers a single time.
 */
#include "com/corvex/host/JoystickLink.h"

#include "com/corvex/input/Input.h"
#include "runtime/Trace.h"

namespace com::corvex::host {

JoystickLink::JoystickLink(platform::Joysticks& devices) : devices_(devices) {
    devices_.onConnect.push_back([this](const platform::JoystickPtr& device) {
        hook(device);
        Input::onJoystickConnected(device);
    });
    // These devices are only hooked, not announced: Input::enable() calls onJoystickConnected()
    // itself for the devices its host lists.
    for (const auto& d : devices_.devices()) hook(d);
}

void JoystickLink::hook(const platform::JoystickPtr& device) {
    if (!device) return;
    // An expired entry locks to null, which cannot equal the non-null device, so entries of
    // destroyed joysticks never count as a match.
    for (const auto& w : hooked_)
        if (w.lock() == device) return;
    hooked_.push_back(device);
    // The handlers are the device's own; they hold it without ownership.
    std::weak_ptr<platform::Joystick> weak = device;
    device->onAxisMove.push_back([weak](int axis, double value) {
        if (auto d = weak.lock()) Input::onJoyAxisMove(d, axis, value);
    });
    device->onButtonDown.push_back([weak](int button) {
        if (auto d = weak.lock()) Input::onJoyButtonDown(d, button);
    });
    device->onButtonUp.push_back([weak](int button) {
        if (auto d = weak.lock()) Input::onJoyButtonUp(d, button);
    });
    device->onHatMove.push_back([weak](int hat, platform::HatPosition position) {
        if (auto d = weak.lock()) Input::onJoyHatMove(d, hat, position);
    });
    device->onTrackballMove.push_back([weak](int ball, double dx, double dy) {
        if (auto d = weak.lock()) Input::onJoyBallMove(d, ball, dx, dy);
    });
    device->onDisconnect.push_back([weak] {
        if (auto d = weak.lock()) RUNTIME_TRACE("Disconnected Joystick: " + d->name());
    });
}

}  // namespace com::corvex::host
