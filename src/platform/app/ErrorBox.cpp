#include "platform/app/ErrorBox.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/app/Backend.h"

namespace platform {

void showFatalError(const std::string& title, const std::string& text, bool dialog) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    if (dialog && displayAvailable())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform
