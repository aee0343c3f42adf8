#include "app/Game.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/GameWindow.h"
#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/assets/Image.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/window/Backend.h"

namespace app {

int runGame(const GameOptions& options) {
    const platform::WindowSettings settings = gameWindowSettings();
    platform::OpenedWindow opened = platform::openWindow(
        settings, options.headless ? platform::BackendChoice::Headless : platform::BackendChoice::Automatic);
    if (!opened.note.empty()) std::printf("%s\n", opened.note.c_str());
    const bool headless = opened.window->headless();

    // A window gets the sound card; headless runs, and a machine without
    // one, keep the null device, which still keeps time.
    if (!headless) {
        std::string error;
        if (!platform::Audio::get().openSdl(&error)) std::printf("No sound: %s\n", error.c_str());
    }

    platform::Application application(std::move(opened.window), nullptr, settings.frameRate);
    platform::StageHost host(application, std::make_shared<platform::Stage>(application.window().width(),
                                                                            application.window().height()));

    // Headless there is nobody to close the window: without a frame count
    // the run stops after five seconds of game time.
    long frames = options.frames;
    if (headless && frames == 0) frames = static_cast<long>(settings.frameRate * 5);
    int code = application.run(frames);

    if (!options.screenshot.empty()) {
        platform::Image shot = application.window().readFrame();
        if (auto failed = platform::writePng(options.screenshot, shot.view())) throw std::runtime_error(*failed);
        std::printf("Last frame written to %s (%dx%d)\n", options.screenshot.c_str(), shot.width, shot.height);
    }
    std::fflush(stdout);
    return code;
}

}  // namespace app
