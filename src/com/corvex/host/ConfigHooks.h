#pragma once

#include <functional>

namespace com::corvex::host {

/// What a live configuration change asks of the rest of the engine. The
/// engine fills these in when it exists; an empty function does nothing.
struct ConfigHooks {
    std::function<void(bool)> setDebugDraw;     ///< engine's DEBUG_DRAW; false also clears the debug sprite
    std::function<void()> reloadGame;           ///< rebuild the engine from the root display object
    std::function<void()> reloadScreen;         ///< re-apply screen size and scaling
    std::function<void(bool)> setupTracing;     ///< trace output on (true) or per releaseMode
    std::function<void(bool)> setStatsVisible;  ///< frame-rate and memory overlay
};

}  // namespace com::corvex::host
