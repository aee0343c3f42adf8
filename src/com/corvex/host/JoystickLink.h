#pragma once

#include <memory>
#include <vector>

#include "platform/input/Joysticks.h"

namespace com::corvex::host {

/// Connects the platform's joysticks to Input. Each device gets one set of
/// forwarding handlers for the life of the process, and the service one
/// connection handler, however often input is enabled again after a game
/// reload, so no event ever reaches Input twice. The link lives as long as
/// the joystick service it is made on (the application holds both).
class JoystickLink {
public:
    explicit JoystickLink(platform::Joysticks& devices);
    JoystickLink(const JoystickLink&) = delete;
    JoystickLink& operator=(const JoystickLink&) = delete;

    /// The devices connected now, for InputHost::joysticks().
    std::vector<platform::JoystickPtr> joysticks() const { return devices_.devices(); }

private:
    void hook(const platform::JoystickPtr& device);

    platform::Joysticks& devices_;
    std::vector<std::weak_ptr<platform::Joystick>> hooked_;
};

}  // namespace com::corvex::host
