#include "app/Game.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/ApplicationMain.h"
#include "platform/assets/Image.h"

namespace app {

int runGame(const GameOptions& options) {
    const GameOptions& opts = options;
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
