/*
 * Writes the error to stderr and flushes it before any dialog opens, so the text is out even while
 * the box waits.
 */
#include "platform/app/ErrorBox.h"

#include <cstdio>

#include "platform/window/Backend.h"
#include "platform/window/sdl/SdlMessageBox.h"

namespace platform {

void showFatalError(const std::string& title, const std::string& text, bool dialog) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    if (dialog && displayAvailable()) showSdlErrorBox(title, text);
}

}  // namespace platform
