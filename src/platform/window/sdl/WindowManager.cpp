#include "platform/window/sdl/WindowManager.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform {

bool windowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // A window manager is the one client that redirects the root window's
    // children: what it selects shows in the root's event masks.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes root;
        if (XGetWindowAttributes(info.info.x11.display, DefaultRootWindow(info.info.x11.display), &root) != 0)
            return (root.all_event_masks & SubstructureRedirectMask) != 0;
    }
#endif
    (void)window;
    return true;
}

}  // namespace platform
