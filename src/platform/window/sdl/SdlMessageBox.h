#pragma once

#include <string>

namespace platform {

/// Shows a modal error message box through SDL and waits until the user
/// closes it; false when SDL cannot show one.
bool showSdlErrorBox(const std::string& title, const std::string& text);

}  // namespace platform
