#pragma once

namespace platform {

/// A stopgap translation of the common SDL keys (letters, digits, arrows,
/// function keys, modifiers, editing keys, the numeric pad) to the system's
/// key codes, until the input layer's complete key mapping is installed
/// through SdlWindow::setKeyCodeMapper. 0 for any other key.
int basicSdlKeyCode(int sdlKeycode, int sdlScancode);

}  // namespace platform
