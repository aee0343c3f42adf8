#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/input/InputEvent.h"

namespace platform {

class SdlJoysticks;

/// Turns SDL's keyboard, text and mouse events into the system's raw input
/// events. SDL reports the typed character in a text event that follows the
/// key-down; the translator holds a key-down back until the next event so that
/// the key event carries the typed character (call `flush` after each poll).
/// Joystick events go to the `SdlJoysticks` given, if any.
class SdlInputTranslator {
public:
    /// Window pixel coordinates to stage coordinates (identity by default).
    using ToStage = std::function<std::pair<double, double>(double, double)>;

    explicit SdlInputTranslator(ToStage toStage = {}, SdlJoysticks* joysticks = nullptr);

    /// Appends the events `event` yields to `out`; false when the event is
    /// not one of those the translator handles (window events, quit, ...).
    bool translate(const SDL_Event& event, std::vector<InputEvent>& out);

    /// Releases a key-down still waiting for its text event.
    void flush(std::vector<InputEvent>& out);

    void setToStage(ToStage toStage) { toStage_ = std::move(toStage); }

private:
    std::pair<double, double> stage(double x, double y) const;

    ToStage toStage_;
    SdlJoysticks* joysticks_;
    std::optional<KeyInput> pendingDown_;
    double lastX_ = 0, lastY_ = 0;
};

}  // namespace platform
