#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex {

class JoystickButton;

/// One named control ("left", "action1", "iSHIFT"): the key codes and joystick
/// inputs mapped to it and its state in the current step. The input layer
/// owns every control and keeps its state.
class Control : public runtime::Object {
    RUNTIME_CLASS(Control, runtime::Object)

    explicit Control(std::string name) : name(std::move(name)) {}

    std::string name;
    /// The key codes mapped to this control, shared with whoever asked for
    /// them (Input.getKeys hands out this very list).
    runtime::ListPtr keys = std::make_shared<runtime::List>();
    std::vector<std::shared_ptr<JoystickButton>> buttons;  ///< joystick inputs mapped to it
    bool pressed = false;   ///< went down in this step
    bool released = false;  ///< went up in this step
    bool down = false;      ///< held
    double pressure = 0;    ///< 0 to 1: 1 for a key, the axis magnitude for an axis, 0 when up
};

using ControlPtr = std::shared_ptr<Control>;

}  // namespace com::corvex
