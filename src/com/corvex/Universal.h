#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Trace.h"

namespace platform {
class Event;
class Shape;
class Window;
}  // namespace platform
namespace com::corvex::utils::script {
class ClassRef;
}

namespace com::corvex {

/// The root display object of the game, under which the engine hangs all its
/// layers. It fits the game's fixed stage size into the window or the full
/// screen by the configured scale mode, chooses the asset scale, computes the
/// logical screen size the engine works in and covers the rest of the
/// screen; it creates the engine when preloading ends, restarts the game on
/// request and switches tracing on or off.
class Universal : public platform::Sprite {
    RUNTIME_CLASS(Universal, platform::Sprite)

    /// Listens for "addedToStage" with onAdded.
    Universal();

    /// The cover bands; made when the sprite is added to the stage.
    std::shared_ptr<platform::Shape> maskLayer;

    /// The application entry class, set before anything else; the root
    /// reaches its reloadGame and reloadListeners by name.
    static inline std::shared_ptr<utils::script::ClassRef> am;
    /// The game window; not owned: the application owns it.
    static inline platform::Window* window = nullptr;
    /// The trace output in force before the first setupTracing.
    static inline runtime::TraceSink oldTrace;
    /// The area the game is shown in (the window or the full screen), in pixels.
    static inline double windowWidth = 0, windowHeight = 0;
    /// The engine's screen in game pixels.
    static inline double logicalWidth = 0, logicalHeight = 0;

    void onAdded(std::shared_ptr<platform::Event> event);
    /// Does nothing.
    void initServices();
    /// The screen set-up: display state, window size, asset scale, fitting,
    /// logical size and cover bands.
    void initScreen(bool full);
    /// The largest of 4, 3, 2 and 1.5 by which the game fits into the area, else 1.
    double getDesiredScale(double width, double height, std::int32_t originalWidth, std::int32_t originalHeight);
    /// Creates the engine.
    void preloaderComplete();

    /// Keeps the window and never lets the platform scale the stage.
    static void initWindow(platform::Window* window);
    /// Calls the application entry's reloadGame.
    static void reloadGame();
    /// Appends to the application entry's reloadListeners.
    static void addReloadListener(const runtime::Dynamic& listener);
    /// Trace output on (`enable`, or not in release mode) or off.
    static void setupTracing(bool enable = false);

private:
    /// The "addedToStage" listener until onAdded has run.
    std::shared_ptr<std::function<void(platform::Event&)>> addedHandler_;
};

using UniversalPtr = std::shared_ptr<Universal>;

}  // namespace com::corvex
