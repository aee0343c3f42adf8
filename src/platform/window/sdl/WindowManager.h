#pragma once

// Asked of the windowing system behind SDL, apart from SdlWindow.cpp: the X
// headers define names (FocusIn, None, Status) that clash with ours.

struct SDL_Window;

namespace platform {

/// Whether a window manager runs for the window's display, the one that
/// grants full screen; true where the windowing system cannot tell or needs
/// none.
bool windowManagerRuns(SDL_Window* window);

}  // namespace platform
