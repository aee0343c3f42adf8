/*
 * Opens the SDL or the headless window, and in the automatic case goes from the first to the
 * second when no desktop can be had, giving the reason in `note`. An explicit choice has no
 * fallback: its constructor's exception reaches the caller.
 */
#include "platform/window/Backend.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/window/headless/HeadlessWindow.h"
#include "platform/window/sdl/SdlWindow.h"

namespace platform {

namespace {

bool set(const char* name) {
    // A variable set to empty text counts as unset.
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool displayAvailable() { return set("DISPLAY") || set("WAYLAND_DISPLAY"); }

OpenedWindow openWindow(const WindowSettings& settings, BackendChoice choice) {
    OpenedWindow opened;
    switch (choice) {
        case BackendChoice::Headless:
            opened.window = std::make_unique<HeadlessWindow>(settings);
            break;
        case BackendChoice::Desktop:
            opened.window = std::make_unique<SdlWindow>(settings);
            break;
        case BackendChoice::Automatic:
            if (!displayAvailable()) {
                opened.note = "No display found: running headless.";
                opened.window = std::make_unique<HeadlessWindow>(settings);
                break;
            }
            // The variables only say that a display is named, so opening can still fail;
            // exceptions other than std::runtime_error pass through.
            try {
                opened.window = std::make_unique<SdlWindow>(settings);
            } catch (const std::runtime_error& e) {
                opened.note = std::string(e.what()) + ": running headless.";
                opened.window = std::make_unique<HeadlessWindow>(settings);
            }
            break;
    }
    return opened;
}

}  // namespace platform
