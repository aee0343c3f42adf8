#pragma once

#include <string>

namespace platform {

/// Tells the user about a failure that ends the program: the text goes to
/// the standard error stream and, when `dialog` is set and a display is
/// there, into a modal message box with the given title as well.
void showFatalError(const std::string& title, const std::string& text, bool dialog);

}  // namespace platform
