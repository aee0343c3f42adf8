#include "platform/input/Joysticks.h"

#include <SDL.h>

namespace platform {
namespace {

// A handler may add or remove handlers of the same list; walking a copy keeps
// the walk well defined.
template <class List, class... A>
void call(const List& list, A&&... args) {
    auto snapshot = list;
    for (auto& f : snapshot)
        if (f) f(args...);
}

HatPosition hatFromSdl(Uint8 v) {
    return HatPosition{(v & SDL_HAT_LEFT) != 0, (v & SDL_HAT_RIGHT) != 0, (v & SDL_HAT_UP) != 0,
                       (v & SDL_HAT_DOWN) != 0};
}

}  // namespace

Joysticks::~Joysticks() {
    for (auto& [id, h] : sdlHandles_) SDL_JoystickClose(h);
}

std::vector<JoystickPtr> Joysticks::devices() const {
    std::vector<JoystickPtr> out;
    for (auto& [id, j] : devices_) out.push_back(j);
    return out;
}

JoystickPtr Joysticks::device(int id) const {
    auto it = devices_.find(id);
    return it == devices_.end() ? nullptr : it->second;
}

JoystickPtr Joysticks::connect(int id, const std::string& name, int numAxes, int numButtons, int numHats) {
    if (devices_.count(id)) disconnect(id);
    auto j = std::make_shared<Joystick>(id, name, numAxes, numButtons, numHats);
    devices_[id] = j;
    call(onConnect, j);
    return j;
}

void Joysticks::disconnect(int id) {
    auto it = devices_.find(id);
    if (it == devices_.end()) return;
    JoystickPtr j = it->second;
    devices_.erase(it);
    j->connected_ = false;
    call(j->onDisconnect);
}

void Joysticks::axis(int id, int a, double value) {
    if (auto j = device(id)) call(j->onAxisMove, a, value);
}

void Joysticks::button(int id, int b, bool down) {
    if (auto j = device(id)) {
        if (down) call(j->onButtonDown, b);
        else call(j->onButtonUp, b);
    }
}

void Joysticks::hat(int id, int h, HatPosition position) {
    if (auto j = device(id)) call(j->onHatMove, h, position);
}

void Joysticks::trackball(int id, int ball, double dx, double dy) {
    if (auto j = device(id)) call(j->onTrackballMove, ball, dx, dy);
}

void Joysticks::openSdlDevices() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Event e{};
        e.type = SDL_JOYDEVICEADDED;
        e.jdevice.which = i;
        handleSdlEvent(e);
    }
}

void Joysticks::handleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_JOYDEVICEADDED: {
            SDL_Joystick* h = SDL_JoystickOpen(e.jdevice.which);
            if (!h) return;
            int id = SDL_JoystickInstanceID(h);
            if (sdlHandles_.count(id)) {  // already opened by openSdlDevices
                SDL_JoystickClose(h);
                return;
            }
            sdlHandles_[id] = h;
            const char* name = SDL_JoystickName(h);
            connect(id, name ? name : "", SDL_JoystickNumAxes(h), SDL_JoystickNumButtons(h),
                    SDL_JoystickNumHats(h));
            return;
        }
        case SDL_JOYDEVICEREMOVED: {
            int id = e.jdevice.which;
            disconnect(id);
            if (auto it = sdlHandles_.find(id); it != sdlHandles_.end()) {
                SDL_JoystickClose(it->second);
                sdlHandles_.erase(it);
            }
            return;
        }
        case SDL_JOYAXISMOTION:
            // Both ends reach exactly -1 and 1.
            axis(e.jaxis.which, e.jaxis.axis, e.jaxis.value / (e.jaxis.value < 0 ? 32768.0 : 32767.0));
            return;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            button(e.jbutton.which, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            return;
        case SDL_JOYHATMOTION:
            hat(e.jhat.which, e.jhat.hat, hatFromSdl(e.jhat.value));
            return;
        case SDL_JOYBALLMOTION:
            trackball(e.jball.which, e.jball.ball, e.jball.xrel, e.jball.yrel);
            return;
        default:
            return;
    }
}

}  // namespace platform
