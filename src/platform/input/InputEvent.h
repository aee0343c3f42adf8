#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

/// Raw input as the window delivers it, before the display list turns it into
/// keyboard and mouse events. Key codes are the system's own key codes (the
/// original kit's), not SDL's. Positions are in stage coordinates.
struct KeyInput {
    bool down = true;
    int keyCode = 0;
    int charCode = 0;      // 0 when the key types no character
    int location = 0;      // 0 standard, 1 left, 2 right, 3 numeric pad
    bool repeat = false;   // auto-repeat of a key already held
    bool shift = false, ctrl = false, alt = false;
};

enum class MouseButton { Left, Middle, Right };

struct MouseMoveInput {
    double x = 0, y = 0;
};

struct MouseButtonInput {
    bool down = true;
    MouseButton button = MouseButton::Left;
    double x = 0, y = 0;
    int clicks = 1;
};

struct MouseWheelInput {
    double x = 0, y = 0;
    int delta = 0;  // lines, positive away from the user
};

struct TextInput {
    std::string utf8;
};

/// Focus, activation and the window's own state changes.
struct WindowInput {
    enum Kind { FocusIn, FocusOut, Activate, Deactivate, Resize, Minimize, Restore, Maximize, FullScreen, Close };
    Kind kind = FocusIn;
    int width = 0, height = 0;  // for Resize
};

using InputEvent = std::variant<KeyInput, MouseMoveInput, MouseButtonInput, MouseWheelInput, TextInput, WindowInput>;

}  // namespace platform
