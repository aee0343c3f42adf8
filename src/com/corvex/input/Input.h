#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "com/corvex/input/Control.h"
#include "com/corvex/input/JoystickButton.h"
#include "com/corvex/input/TakGestureAgent.h"
#include "com/corvex/host/InputHost.h"
#include "com/corvex/host/PointerEvent.h"
#include "platform/display/Event.h"
#include "platform/input/Joysticks.h"
#include "runtime/Class.h"

namespace com::corvex {

/// All input state: named controls pressed by keys and joystick inputs, the
/// mouse, touches, swipes and the accelerometer. Static only. The engine
/// polls the controls in its update step and calls update() after it.
class Input : public runtime::Object {
    RUNTIME_CLASS(Input, runtime::Object)
    Input() = delete;

    using KeyboardEventPtr = std::shared_ptr<platform::KeyboardEvent>;
    using MouseEventPtr = std::shared_ptr<platform::MouseEvent>;

    static inline std::unordered_map<std::string, ControlPtr> _controlMap;
    static inline std::unordered_map<int, ControlPtr> _keyControlMap;
    static inline std::unordered_map<std::string, ControlPtr> _joyControlMap;
    static inline std::vector<bool> _key;  ///< held keys by code
    static inline std::vector<ControlPtr> _controlsToReset;
    static inline bool _enabled = false;

    static inline double mouseX = 0, mouseY = 0;  ///< game screen coordinates
    static inline bool mouseDown = false, mousePressed = false, mouseReleased = false;
    static inline bool rightMouseDown = false, rightMousePressed = false, rightMouseReleased = false;
    static inline bool middleMouseDown = false, middleMousePressed = false, middleMouseReleased = false;
    static inline bool mouseWheel = false;  ///< any wheel event since the last reset
    static inline int mouseWheelDelta = 0;
    static inline bool swipedLeft = false, swipedRight = false, swipedUp = false, swipedDown = false;
    static inline int _swipeDirection = -1;  ///< -1 none, 0 left, 1 right, 2 up, 3 down
    static inline TakGestureAgentPtr _takAgent;
    static inline int numTouches = 0;
    /// Latest event of each touch down, by touch point id as decimal text.
    static inline std::optional<std::map<std::string, PointerEventPtr>> multiTouchPoints;
    static inline double accelX = 0, accelY = 0, accelZ = 0;

    static constexpr double DEFAULT_JOY_SENSITIVITY = 0.12;
    static inline double _joySensitivity = DEFAULT_JOY_SENSITIVITY;  ///< axis dead zone
    static inline std::unordered_map<int, std::vector<int>> _joyAxisState;
    static inline std::unordered_map<int, std::vector<double>> _joyAxisPressure;
    static inline std::unordered_map<int, std::vector<int>> _joyHatState;
    static inline std::unordered_map<int, std::vector<bool>> _joyButtonState;

    /// Key codes above this are the platform's own and never reach controls.
    static constexpr int MAX_KEY_CODE = 7000;
    /// Names of the store entries that hold joystick configurations.
    static constexpr const char* JOYSTICK_CONFIG_PREFIX = "_jc-";
    /// Largest joystick axis or button index kept in the per-device state.
    static constexpr int MAX_JOY_INDEX = 1023;

    /// The engine and stage; none until the engine exists.
    static void setHost(std::shared_ptr<host::InputHost> host);

    // Controls.
    static void enable();
    static void define(const std::string& name, const std::vector<int>& keyCodes);
    static void mapKey(int keyCode, const std::string& name);
    static void unmapKey(int keyCode);
    static void unmapControl(const std::string& name);
    static void unmapKeyboardFromControl(const std::string& name);
    /// The control's own list, not a copy; none for an unknown name.
    static runtime::ListPtr getKeys(const std::string& name);
    static bool check(const std::string& name);
    static bool pressed(const std::string& name);
    static bool released(const std::string& name);
    static double getButtonPressure(const std::string& name);
    static void simulateKeyPress(const std::string& name);
    static void simulateKeyRelease(const std::string& name);
    static void controlPressed(const ControlPtr& control, double pressure);
    static void controlReleased(const ControlPtr& control);
    static void controlStateUpdated(const ControlPtr& control);

    // Keyboard and mouse: the stage's listeners.
    static void onKeyDown(const KeyboardEventPtr& event);
    static void onKeyUp(const KeyboardEventPtr& event);
    static void onMouseDown(const MouseEventPtr& event);
    static void onMouseUp(const MouseEventPtr& event);
    static void onRightMouseDown(const MouseEventPtr& event);
    static void onRightMouseUp(const MouseEventPtr& event);
    static void onMiddleMouseDown(const MouseEventPtr& event);
    static void onMiddleMouseUp(const MouseEventPtr& event);
    static void onMouseWheel(const MouseEventPtr& event);

    static void update();
    static void resetStatics();

    // Joysticks.
    static void enableJoystick() {}
    static void onJoystickConnected(const platform::JoystickPtr& joystick);
    static void onJoyAxisMove(const platform::JoystickPtr& joystick, int axis, double value);
    static void onJoyButtonDown(const platform::JoystickPtr& joystick, int button);
    static void onJoyButtonUp(const platform::JoystickPtr& joystick, int button);
    static void onJoyHatMove(const platform::JoystickPtr& joystick, int hat, const platform::HatPosition& position);
    static void onJoyBallMove(const platform::JoystickPtr& joystick, int ball, double x, double y) {
        (void)joystick, (void)ball, (void)x, (void)y;
    }
    static void joyPress(const std::string& id, double pressure);
    static void joyRelease(const std::string& id);
    static void mapJoystickButton(const std::string& id, const std::string& name);
    static void unmapJoystickButton(const std::string& id);
    static void unmapJoystickFromControl(const std::string& name);
    static void setJoySensitivity(double value) { _joySensitivity = value; }
    static void saveJoystickConfig(const std::string& name);
    static void loadJoystickConfig(const std::string& name);
    static void clearJoystickConfig();
    /// Builds the controls of Config::keys.
    static void loadInputConfig();

    // Touches and swipes.
    static void onTouchBegin(const PointerEventPtr& event);
    static void onTouchMove(const PointerEventPtr& event);
    static void onTouchEnd(const PointerEventPtr& event);
    static void onSwipe(const TakGestureEventPtr& event);

private:
    static ControlPtr find(const std::string& name);
    static inline std::shared_ptr<host::InputHost> host_;
};

}  // namespace com::corvex
