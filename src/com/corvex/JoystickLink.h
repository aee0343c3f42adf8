#pragma once

#include <memory>
#include <vector>

#include "com/corvex/Input.h"

namespace com::corvex {

/// Connects a joystick service (platform::Joysticks, or anything with its
/// devices(), onConnect and per-device handler lists) to Input. Each device
/// gets one set of forwarding handlers for the life of the process, and the
/// service one connection handler, however often input is enabled again
/// after a game reload, so no event ever reaches Input twice.
template <class Devices>
class JoystickLink {
public:
    explicit JoystickLink(Devices& devices) : devices_(devices) {
        devices_.onConnect.push_back([this](const auto& device) {
            hook(device);
            Input::onJoystickConnected(info(*device));
        });
        for (const auto& d : devices_.devices()) hook(d);
    }
    JoystickLink(const JoystickLink&) = delete;
    JoystickLink& operator=(const JoystickLink&) = delete;

    /// The devices connected now, for InputHost::joysticks().
    std::vector<JoystickInfo> joysticks() const {
        std::vector<JoystickInfo> out;
        for (const auto& d : devices_.devices()) out.push_back(info(*d));
        return out;
    }

private:
    template <class Device>
    static JoystickInfo info(const Device& d) {
        return {d.id(), d.name(), d.numAxes()};
    }

    template <class DevicePtr>
    void hook(const DevicePtr& device) {
        for (const auto& w : hooked_)
            if (w.lock() == device) return;
        hooked_.push_back(device);
        int id = device->id();
        device->onAxisMove.push_back([id](int axis, double value) { Input::onJoyAxisMove(id, axis, value); });
        device->onButtonDown.push_back([id](int button) { Input::onJoyButtonDown(id, button); });
        device->onButtonUp.push_back([id](int button) { Input::onJoyButtonUp(id, button); });
        device->onHatMove.push_back([id](int hat, auto position) {
            Input::onJoyHatMove(id, hat, HatPosition{position.left, position.right, position.up, position.down});
        });
        device->onTrackballMove.push_back([id](int ball, double dx, double dy) { Input::onJoyBallMove(id, ball, dx, dy); });
        std::weak_ptr<typename DevicePtr::element_type> weak = device;
        device->onDisconnect.push_back([weak] {
            if (auto d = weak.lock()) Input::onJoystickDisconnected(info(*d));
        });
    }

    Devices& devices_;
    std::vector<std::weak_ptr<typename decltype(std::declval<Devices&>().devices())::value_type::element_type>> hooked_;
};

}  // namespace com::corvex
