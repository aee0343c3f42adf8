#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "com/corvex/host/GestureHost.h"
#include "platform/input/Joysticks.h"
#include "runtime/Dynamic.h"

namespace com::corvex::host {

/// The engine's listener lists that the input layer calls, each walked by the
/// runtime's listener rule with the event's arguments followed by the list.
/// A list left null calls nothing.
struct InputListeners {
    /// Control name to the key-state listeners of that control, called with
    /// (pressed, released).
    runtime::TextMapPtr whenKeyPressedListeners;
    runtime::ListPtr whenAnyKeyPressedListeners;       ///< with the keyboard event
    runtime::ListPtr whenAnyKeyReleasedListeners;      ///< with the keyboard event
    runtime::ListPtr whenAnyGamepadPressedListeners;   ///< with the joystick identifier
    runtime::ListPtr whenAnyGamepadReleasedListeners;  ///< with the joystick identifier
    runtime::ListPtr whenSwipedListeners;              ///< with nothing
    runtime::ListPtr whenMTStartListeners;             ///< with the touch event
    runtime::ListPtr whenMTDragListeners;
    runtime::ListPtr whenMTEndListeners;
};

/// What the input layer needs of the engine and its stage. The engine fills
/// in its listener lists and hands the host to Input::setHost; every method
/// has a harmless default, so a partial host (or a test) overrides only what
/// it uses. All calls come on the main thread.
class InputHost {
public:
    virtual ~InputHost() = default;

    InputListeners listeners;

    /// The engine's keyPollOccurred: this step's key poll has run.
    virtual bool keyPollOccurred() const { return false; }

    // The stage.
    /// Installs (true) or removes (false) the stage's keyboard, mouse and, with
    /// touch support, touch listeners that call Input's handlers; installing
    /// again replaces the earlier listeners.
    virtual void listenStage(bool on) { (void)on; }
    virtual bool touchSupported() const { return false; }
    virtual void setTouchPointInputMode() {}
    virtual double stageMouseX() const { return 0; }
    virtual double stageMouseY() const { return 0; }
    virtual int screenOffsetX() const { return 0; }
    virtual int screenOffsetY() const { return 0; }
    virtual double screenScaleX() const { return 1; }
    virtual double screenScaleY() const { return 1; }
    /// The accelerometer's x, y and z where there is one.
    virtual std::optional<std::array<double, 3>> accelerometer() const { return std::nullopt; }
    /// The engine's root display object, on which the gesture recogniser works.
    virtual GestureHostPtr gestureRoot() { return nullptr; }

    /// The joysticks already connected; later ones arrive through
    /// Input::onJoystickConnected (see JoystickLink).
    virtual std::vector<platform::JoystickPtr> joysticks() const { return {}; }
};

}  // namespace com::corvex::host
