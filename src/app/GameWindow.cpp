/*
 * Builds the fixed window settings, in which only the antialiasing depends on the caller.
 */
#include "app/GameWindow.h"

namespace app {

platform::WindowSettings gameWindowSettings(bool antialias) {
    platform::WindowSettings s;
    s.title = BUILD_NAME;
    s.width = 480;
    s.height = 432;
    s.frameRate = 65;
    s.resizable = false;
    s.allowHighDPI = false;
    s.fullscreen = false;
    s.maximized = false;
    s.minimized = false;
    s.hidden = false;
    s.borderless = false;
    s.alwaysOnTop = false;
    s.hardware = true;
    s.vsync = true;
    s.colorDepth = 32;
    s.depth = true;
    s.stencil = true;
    s.background = 0;
    // The flag becomes a number here: true gives 2, false gives 0, which is the default argument's
    // result.
    s.antialiasing = antialias ? 2 : 0;
    return s;
}

}  // namespace app
