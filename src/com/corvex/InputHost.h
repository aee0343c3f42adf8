#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "com/corvex/GestureHost.h"
#include "com/corvex/InputStore.h"
#include "com/corvex/PointerEvent.h"
#include "platform/input/InputEvent.h"

namespace com::corvex {

/// A joystick (game pad) as the platform lists it.
struct JoystickInfo {
    int id = 0;
    std::string name;
    int numAxes = 0;
};

/// The positions a hat switch reports.
struct HatPosition {
    bool left = false, right = false, up = false, down = false;
};

/// What the input layer needs of the engine, its stage and the save store.
/// The engine implements it and hands it to Input::setHost; every method has
/// a harmless default so a partial host (or a test) overrides only what it
/// uses. All calls come on the main thread.
class InputHost {
public:
    virtual ~InputHost() = default;

    // The engine's listener lists, each walked by the engine's listener rule.
    virtual bool keyPollOccurred() const { return false; }
    /// whenKeyPressedListeners of the control, with (pressed, released).
    virtual void callKeyStateListeners(const std::string& control, bool pressed, bool released) {
        (void)control, (void)pressed, (void)released;
    }
    virtual void callAnyKeyPressed(const platform::KeyInput&) {}
    virtual void callAnyKeyReleased(const platform::KeyInput&) {}
    virtual void callAnyGamepadPressed(const std::string& id) { (void)id; }
    virtual void callAnyGamepadReleased(const std::string& id) { (void)id; }
    virtual void callSwiped() {}
    virtual void callMultiTouchStart(const PointerEvent&) {}
    virtual void callMultiTouchDrag(const PointerEvent&) {}
    virtual void callMultiTouchEnd(const PointerEvent&) {}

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

    // Joysticks.
    /// The joysticks already connected; later ones arrive through
    /// Input::onJoystickConnected, their events through Input::onJoy*.
    virtual std::vector<JoystickInfo> joysticks() const { return {}; }

    // The shared-object store; by default the process's store on disk.
    virtual void saveMap(const std::string& name, const nlohmann::json& fields) {
        InputStore::saveFields(name, fields);
    }
    /// Every field stored under the name; an empty object when none.
    virtual nlohmann::json loadMap(const std::string& name) { return InputStore::loadFields(name); }
};

}  // namespace com::corvex
