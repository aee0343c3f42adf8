#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What a window is opened with: the window attributes and the attributes of
/// its rendering context. Defaults are those of a plain, fixed-size window.
struct WindowSettings {
    std::string title;
    int width = 480;
    int height = 432;
    double frameRate = 60.0;  ///< frames per second the loop aims for
    bool resizable = false;
    bool allowHighDPI = false;
    bool fullscreen = false;
    bool maximized = false;
    bool minimized = false;
    bool hidden = false;
    bool borderless = false;
    bool alwaysOnTop = false;

    // Context.
    bool hardware = true;     ///< an OpenGL context; there is no software path
    bool vsync = true;
    int colorDepth = 32;      ///< bits per pixel of the colour buffer: 32 or 24
    bool depth = true;        ///< a 24-bit depth buffer
    bool stencil = true;      ///< an 8-bit stencil buffer
    uint32_t background = 0;  ///< 0xRRGGBB the window shows before the first frame
    int antialiasing = 0;     ///< multisample count, 0 for none
};

}  // namespace platform
