#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class Application;
class Stage;
struct Image;
}
namespace scripts {
class CorvexPreloader;
}
namespace com::corvex {
class Universal;
}

namespace app {

/// The asset paths of a preload list ("config/preloadPaths.txt"): one per
/// line feed, empty lines skipped, every "IMG_BASE" replaced by the asset
/// scale's folder; a carriage return stays part of its line.
std::vector<std::string> preloadPathsOf(const std::string& text, const std::string& imgBase);

/// The application's entry: prepares configuration, input and tracing, opens
/// the window, creates the root display object, starts preloading with the
/// game's preloader display and runs the frame loop until the process ends.
/// It also rebuilds the game in place when the game-creation tool asks for a
/// reload. Class-level only; the engine reaches it by name.
class ApplicationMain : public runtime::Object {
    RUNTIME_CLASS(ApplicationMain, runtime::Object)
    ApplicationMain() = delete;

    /// The build name: the window title and the application's file and name.
    static constexpr const char* BUILD_NAME = "Kelmarth GB 201902V";

    /// Made by create.
    static inline std::shared_ptr<platform::Application> app;
    /// The root display object.
    static inline std::shared_ptr<com::corvex::Universal> universal;
    /// Callables without arguments, called first by reloadGame.
    static inline runtime::ListPtr reloadListeners = std::make_shared<runtime::List>();

    /// What the process was started with; read by create.
    static inline GameOptions launchOptions;
    /// The frame loop's exit code, once create has run it.
    static inline int exitCode = 0;
    /// The last frame shown, kept when a screenshot was asked for.
    static inline std::shared_ptr<platform::Image> lastFrame;

    /// The game's preloader display of the start, once it stands.
    static inline std::shared_ptr<scripts::CorvexPreloader> preloaderShown;

    /// The entry the process entry calls: prepare, then create.
    static void main();
    /// What comes before the window: tracing, the configuration, the game's
    /// saves (of the game in `launchOptions.rootPath`, else the working
    /// folder), the input configuration, the top display object and the
    /// link to the game-creation tool.
    static void prepare();
    /// Opens the window and runs the application; the fields of `config`, an
    /// optional object, replace window or context attributes of the same name.
    static void create(const runtime::Dynamic& config);
    /// The game started on the application and its stage, as create starts
    /// it on the window it opens: the manifest of the game folder, the root
    /// display object under the top display object, the preload sets and
    /// the game's preloader display, while the stage's frames drive the
    /// preloading until it completes and the engine starts.
    static void startOn(platform::Application& application, const std::shared_ptr<platform::Stage>& stage);
    /// Loads what the start's preloading has left, at once, where a start
    /// must have the engine running before its first frame.
    static void preloadAtOnce();
    /// Rebuilds the game without leaving the process.
    static void reloadGame();
    /// Returns the class-level state of the engine's classes to its start
    /// values in their fixed order, the engine last.
    static void resetEngineClasses();
    /// Lets go of the game, its display objects and the application before
    /// the process ends.
    static void shutDown();
};

}  // namespace app
