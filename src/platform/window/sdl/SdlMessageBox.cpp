/*
 * Puts SDL's simple error box on screen and turns its status code into success or failure.
 */
#include "platform/window/sdl/SdlMessageBox.h"

#include <SDL2/SDL.h>

namespace platform {

bool showSdlErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace platform
