#pragma once

namespace platform::gl {

/// Keeps the GL libraries and the driver loaded so far in memory until the
/// process ends. Closing a window or a display unloads the driver, which
/// frees nothing on the way out; the leak checker then meets blocks that it
/// cannot attribute to any library and so cannot excuse. Call it once a
/// context exists; repeated calls are cheap.
void pinGraphicsDrivers();

}  // namespace platform::gl
