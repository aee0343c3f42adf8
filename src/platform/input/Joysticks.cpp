/*
 * Keeps the connected devices by id and passes each report to the handlers registered on the
 * device concerned. Reports for an id that is not connected are dropped. The device map is updated
 * before handlers run, so they see the new state when they ask for devices.
 */
#include "platform/input/Joysticks.h"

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

}  // namespace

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
    // Handlers of the old device hear of its end before the new one takes over the id.
    if (devices_.count(id)) disconnect(id);
    auto j = std::make_shared<Joystick>(id, name, numAxes, numButtons, numHats);
    devices_[id] = j;
    call(onConnect, j);
    return j;
}

void Joysticks::disconnect(int id) {
    auto it = devices_.find(id);
    if (it == devices_.end()) return;
    // This reference keeps the joystick alive once the map lets go of it, so its own handlers can
    // still be called.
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

}  // namespace platform
