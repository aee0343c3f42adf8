/*
 * Opens SDL's joystick devices and forwards their events to the Joysticks dispatcher. Each open
 * handle is stored under SDL's instance id, which is also the id the dispatcher knows the device
 * by. Devices present at startup take the same path as later arrivals, through events made up in
 * openDevices.
 */
#include "platform/input/sdl/SdlJoysticks.h"

#include <SDL.h>

#include "platform/input/Joysticks.h"

namespace platform {
namespace {

// SDL packs the directions as bits, so left and up together set two flags and 0 sets none.
HatPosition hatFromSdl(Uint8 v) {
    return HatPosition{(v & SDL_HAT_LEFT) != 0, (v & SDL_HAT_RIGHT) != 0, (v & SDL_HAT_UP) != 0,
                       (v & SDL_HAT_DOWN) != 0};
}

}  // namespace

SdlJoysticks::~SdlJoysticks() {
    for (auto& [id, h] : handles_) SDL_JoystickClose(h);
}

void SdlJoysticks::openDevices() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Event e{};
        e.type = SDL_JOYDEVICEADDED;
        // For an added device this field is a device index; in the removal event it is the
        // instance id, which is why the id is asked for after opening.
        e.jdevice.which = i;
        handle(e);
    }
}

void SdlJoysticks::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_JOYDEVICEADDED: {
            SDL_Joystick* h = SDL_JoystickOpen(e.jdevice.which);
            if (!h) return;
            int id = SDL_JoystickInstanceID(h);
            if (handles_.count(id)) {  // already opened by openDevices
                // SDL counts opens of the same device, so this close only takes back the extra
                // one.
                SDL_JoystickClose(h);
                return;
            }
            handles_[id] = h;
            const char* name = SDL_JoystickName(h);
            joysticks_.connect(id, name ? name : "", SDL_JoystickNumAxes(h), SDL_JoystickNumButtons(h),
                               SDL_JoystickNumHats(h));
            return;
        }
        case SDL_JOYDEVICEREMOVED: {
            int id = e.jdevice.which;
            // Disconnect handlers run while the SDL handle is still open.
            joysticks_.disconnect(id);
            if (auto it = handles_.find(id); it != handles_.end()) {
                SDL_JoystickClose(it->second);
                handles_.erase(it);
            }
            return;
        }
        // The raw range is -32768 to 32767, so each sign has its own divisor: -16384 gives -0.5
        // and 32767 gives 1.
        case SDL_JOYAXISMOTION:
            // Both ends reach exactly -1 and 1.
            joysticks_.axis(e.jaxis.which, e.jaxis.axis, e.jaxis.value / (e.jaxis.value < 0 ? 32768.0 : 32767.0));
            return;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            joysticks_.button(e.jbutton.which, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            return;
        case SDL_JOYHATMOTION:
            joysticks_.hat(e.jhat.which, e.jhat.hat, hatFromSdl(e.jhat.value));
            return;
        case SDL_JOYBALLMOTION:
            joysticks_.trackball(e.jball.which, e.jball.ball, e.jball.xrel, e.jball.yrel);
            return;
        default:
            return;
    }
}

}  // namespace platform
