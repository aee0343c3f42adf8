// Pause, focus, window and full screen.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::onKeyDown(KeyboardEventPtr) { CORVEX_UNBUILT(); }
void Engine::onWindowResize(EventPtr) { CORVEX_UNBUILT(); }
void Engine::onWindowRestore() { CORVEX_UNBUILT(); }
void Engine::onWindowMaximize() { CORVEX_UNBUILT(); }
void Engine::onWindowFullScreen() { CORVEX_UNBUILT(); }
bool Engine::isInFullScreen() { CORVEX_UNBUILT(); }
void Engine::setFullScreen(bool) { CORVEX_UNBUILT(); }
void Engine::toggleFullScreen() { CORVEX_UNBUILT(); }
void Engine::reloadScreen() { CORVEX_UNBUILT(); }
void Engine::onFocus(EventPtr) { CORVEX_UNBUILT(); }
void Engine::onFocusLost(EventPtr) { CORVEX_UNBUILT(); }
void Engine::focusChanged(bool) { CORVEX_UNBUILT(); }
void Engine::pause() { CORVEX_UNBUILT(); }
void Engine::unpause() { CORVEX_UNBUILT(); }
bool Engine::isPaused() { CORVEX_UNBUILT(); }

}  // namespace com::corvex
