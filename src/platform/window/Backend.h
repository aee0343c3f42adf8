#pragma once

#include <memory>
#include <string>

#include "platform/window/Window.h"

namespace platform {

/// Which kind of window to open.
enum class BackendChoice {
    Automatic,  ///< a desktop window when a display is there, else headless
    Desktop,    ///< a desktop window (SDL) or a failure
    Headless,   ///< offscreen rendering without a display (EGL)
};

struct OpenedWindow {
    std::unique_ptr<Window> window;
    /// Why an automatic choice fell back to headless; empty otherwise.
    std::string note;
};

/// True when a desktop session (X11 or Wayland) is reachable.
bool displayAvailable();

/// Opens a window of the chosen kind; throws std::runtime_error when none opens.
OpenedWindow openWindow(const WindowSettings& settings, BackendChoice choice);

}  // namespace platform
