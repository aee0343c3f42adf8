#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/ApplicationMain.h"
#include "platform/assets/Image.h"

namespace app {

int runGame(const GameOptions& options) {
    GameOptions opts = options;
    if (!opts.gameDir.empty()) {
        // The game's folder becomes the working folder: the configuration
        // and the data are read relative to it.
        std::error_code ec;
        auto dir = std::filesystem::absolute(opts.gameDir, ec);
        if (ec || !std::filesystem::is_directory(dir, ec))
            throw std::runtime_error("Cannot open the game folder " + opts.gameDir);
        std::filesystem::current_path(dir, ec);
        if (ec) throw std::runtime_error("Cannot open the game folder " + opts.gameDir + ": " + ec.message());
        opts.gameDir = dir.string();
    }
    ApplicationMain::launchOptions = opts;
    // Whatever way the run ends, the game is let go of before the process
    // ends, while the display list's bookkeeping still exists.
    struct ShutDown {
        ~ShutDown() {
            try {
                ApplicationMain::shutDown();
            } catch (...) {
            }
        }
    } shutDown;
    ApplicationMain::main();
    const int code = ApplicationMain::exitCode;

    if (!opts.screenshot.empty() && ApplicationMain::lastFrame) {
        const platform::Image& shot = *ApplicationMain::lastFrame;
        if (auto failed = platform::writePng(opts.screenshot, shot.view())) throw std::runtime_error(*failed);
        std::printf("Last frame written to %s (%dx%d)\n", opts.screenshot.c_str(), shot.width, shot.height);
    }
    std::fflush(stdout);
    return code;
}

}  // namespace app
