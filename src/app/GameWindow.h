#pragma once

#include "platform/window/WindowSettings.h"

namespace app {

/// The name of the build; also the window's title.
inline constexpr const char* BUILD_NAME = "Kelmarth GB 201902V";

/// The game's window: 480 by 432 pixels, fixed size, 65 frames per second,
/// vsync, 32-bit colour with depth and stencil buffers, hardware rendering.
platform::WindowSettings gameWindowSettings(bool antialias = false);

}  // namespace app
