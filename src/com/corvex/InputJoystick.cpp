// Joysticks, touches, swipes and the input configuration of Input.
#include <algorithm>
#include <cmath>

#include "com/corvex/Config.h"
#include "com/corvex/Input.h"
#include "com/corvex/InputLog.h"
#include "com/corvex/Key.h"

namespace com::corvex {

namespace {

// The sign is part of the id, so the two directions of one axis are separate inputs that can be
// mapped to different controls: device 0, axis 1, sign -1 gives "0, -axis 1".
std::string axisId(int device, int axis, int sign) {
    return std::to_string(device) + (sign < 0 ? ", -axis " : ", +axis ") + std::to_string(axis);
}

// Device 0, button 3 gives "0, 3". These texts are the keys of _joyControlMap and of a saved
// configuration, so changing the format would orphan stored mappings.
std::string buttonId(int device, int button) { return std::to_string(device) + ", " + std::to_string(button); }

// Uses find rather than operator[], so asking about an unmapped input returns null and leaves no
// empty entry in the map.
ControlPtr controlOf(const std::string& id) {
    auto it = Input::_joyControlMap.find(id);
    return it == Input::_joyControlMap.end() ? nullptr : it->second;
}

// The handlers resize their vectors to index + 1, so this bound limits how far one event can grow
// them and keeps out negative indexes.
bool usableIndex(int index) { return index >= 0 && index <= Input::MAX_JOY_INDEX; }

// Compares with equals because callers pass a button newly built from the id, not the pointer held
// in the list. Only the first match is removed.
void removeButton(const ControlPtr& control, const JoystickButtonPtr& b) {
    auto& list = control->buttons;
    auto it = std::find_if(list.begin(), list.end(), [&](const JoystickButtonPtr& x) { return x->equals(*b); });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void Input::onJoystickConnected(const JoystickInfo& joystick) {
    CORVEX_INPUT_TRACE("Connected Joystick: " + joystick.name);
    // Indexes run from 0 to MAX_JOY_INDEX, hence the + 1. The lower bound matters because a
    // negative count would convert to a huge vector size.
    int axes = std::clamp(joystick.numAxes, 0, MAX_JOY_INDEX + 1);
    _joyAxisState[joystick.id] = std::vector<int>(axes, 0);
    _joyAxisPressure[joystick.id] = std::vector<double>(axes, 0.0);
    _joyHatState[joystick.id] = {0, 0};
    _joyButtonState[joystick.id] = {};
}

void Input::onJoystickDisconnected(const JoystickInfo& joystick) {
    CORVEX_INPUT_TRACE("Disconnected Joystick: " + joystick.name);
}

// Reduces the analogue value to -1, 0 or 1 and reports only changes of that state. With a
// sensitivity of 0.5, a move of axis 0 on device 0 from 0.7 to -0.8 releases "0, +axis 0" and then
// presses "0, -axis 0" with pressure 0.8.
void Input::onJoyAxisMove(int device, int axis, double value) {
    if (!usableIndex(axis)) return;
    // A NaN or infinite value counts as centred, which releases a held direction and keeps such
    // values out of the stored pressure.
    if (!std::isfinite(value)) value = 0;
    // Both comparisons are strict, so a value exactly at the sensitivity is still centred.
    int now = value < -_joySensitivity ? -1 : (value > _joySensitivity ? 1 : 0);
    const auto& states = _joyAxisState[device];
    int old = static_cast<std::size_t>(axis) < states.size() ? states[axis] : 0;
    if (old != now) {
        if (old != 0) joyRelease(axisId(device, axis, old));
        if (now != 0) joyPress(axisId(device, axis, now), std::fabs(value));
    } else if (now != 0) {
        // The direction is still held, so the control gets the new pressure without another press
        // or listener call.
        if (ControlPtr c = controlOf(axisId(device, axis, now))) c->pressure = std::fabs(value);
    }
    // The press may have run listeners that reset the maps; look again.
    auto& s = _joyAxisState[device];
    // The lookup may create an empty entry after a reset or for a device that was never announced;
    // the resizes below cover both cases.
    auto& r = _joyAxisPressure[device];
    if (s.size() <= static_cast<std::size_t>(axis)) s.resize(axis + 1, 0);
    if (r.size() <= static_cast<std::size_t>(axis)) r.resize(axis + 1, 0.0);
    s[axis] = now;
    // Keeps the signed value, whereas a control's pressure is the absolute one.
    r[axis] = value;
}

void Input::onJoyButtonDown(int device, int button) {
    if (!usableIndex(button)) return;
    auto& held = _joyButtonState[device];
    if (held.size() <= static_cast<std::size_t>(button)) held.resize(button + 1, false);
    // Stored before joyPress, so listeners already see the button as held, and the reference is
    // not used after they may have changed the maps.
    held[button] = true;
    joyPress(buttonId(device, button), 1.0);
}

void Input::onJoyButtonUp(int device, int button) {
    if (!usableIndex(button)) return;
    auto& held = _joyButtonState[device];
    if (held.size() <= static_cast<std::size_t>(button)) held.resize(button + 1, false);
    held[button] = false;
    joyRelease(buttonId(device, button));
}

// Treats the hat as two independent axes, horizontal and vertical. Going from left to right and up
// on device 0 releases "0, left hat", presses "0, right hat" and then presses "0, up hat".
void Input::onJoyHatMove(int device, int hat, HatPosition position) {
    (void)hat;  // every hat of a device shares one state
    // A copy, not a reference, because the listeners run below may change the map while the old
    // state is still needed.
    std::vector<int> old = _joyHatState[device];
    old.resize(2, 0);
    // If opposite flags are both set, left wins over right and, below, up wins over down.
    int h = position.left ? -1 : (position.right ? 1 : 0);
    int v = position.up ? -1 : (position.down ? 1 : 0);
    std::string d = std::to_string(device);
    if (h != old[0]) {
        if (old[0] == -1) joyRelease(d + ", left hat");
        else if (old[0] == 1) joyRelease(d + ", right hat");
        if (h == -1) joyPress(d + ", left hat", 1.0);
        else if (h == 1) joyPress(d + ", right hat", 1.0);
    }
    if (v != old[1]) {
        if (old[1] == -1) joyRelease(d + ", up hat");
        else if (old[1] == 1) joyRelease(d + ", down hat");
        if (v == -1) joyPress(d + ", up hat", 1.0);
        else if (v == 1) joyPress(d + ", down hat", 1.0);
    }
    _joyHatState[device] = {h, v};
}

// The gamepad listeners get the id even when no control is mapped to it, so an unmapped input can
// still be noticed.
void Input::joyPress(const std::string& id, double pressure) {
    controlPressed(controlOf(id), pressure);
    if (host_) host_->callAnyGamepadPressed(id);
}

void Input::joyRelease(const std::string& id) {
    controlReleased(controlOf(id));
    if (host_) host_->callAnyGamepadReleased(id);
}

// An input drives at most one control, so an earlier mapping is taken away first. Mapping it again
// to the same control therefore leaves one button in the list, not two. An unknown name changes
// nothing.
void Input::mapJoystickButton(const std::string& id, const std::string& name) {
    ControlPtr target = find(name);
    if (!target) return;
    JoystickButtonPtr b = JoystickButton::fromID(id);
    if (ControlPtr old = controlOf(id)) {
        removeButton(old, b);
        controlStateUpdated(old);
    }
    target->buttons.push_back(b);
    controlStateUpdated(target);
    _joyControlMap[id] = target;
}

void Input::unmapJoystickButton(const std::string& id) {
    if (ControlPtr old = controlOf(id)) {
        removeButton(old, JoystickButton::fromID(id));
        controlStateUpdated(old);
    }
    _joyControlMap.erase(id);
}

void Input::unmapJoystickFromControl(const std::string& name) {
    ControlPtr control = find(name);
    if (!control) return;
    while (!control->buttons.empty()) {
        // The copy keeps the button's id readable after pop_back.
        auto b = control->buttons.back();
        control->buttons.pop_back();
        // The map entry goes only if it still points to this control; an input since mapped
        // elsewhere keeps its mapping.
        if (auto it = _joyControlMap.find(b->id); it != _joyControlMap.end() && it->second == control)
            _joyControlMap.erase(it);
    }
    controlStateUpdated(control);
}

void Input::saveJoystickConfig(const std::string& name) {
    nlohmann::json map = nlohmann::json::object();
    // Stores control names, not the controls themselves; loadJoystickConfig finds the controls
    // again by name.
    for (const auto& [id, control] : _joyControlMap) map[id] = control->name;
    nlohmann::json fields = {{"_joyControlMap", map}, {"_joySensitivity", _joySensitivity}};
    if (!host_) {
        CORVEX_INPUT_TRACE("no save store: the joystick configuration " + name + " is not saved");
        return;
    }
    host_->saveMap(JOYSTICK_CONFIG_PREFIX + name, fields);
}

void Input::clearJoystickConfig() {
    for (auto& [name, control] : _controlMap) control->buttons.clear();
    _joyControlMap.clear();
    _joySensitivity = DEFAULT_JOY_SENSITIVITY;
}

void Input::loadJoystickConfig(const std::string& name) {
    // Clearing comes first, so without a host or a stored entry the result is no mappings and the
    // default sensitivity.
    clearJoystickConfig();
    if (!host_) return;
    const std::string entry = JOYSTICK_CONFIG_PREFIX + name;
    nlohmann::json stored = host_->loadMap(entry);
    if (!stored.is_object() || stored.empty()) return;

    const auto map = stored.find("_joyControlMap");
    if (map != stored.end() && map->is_object()) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            std::string controlName = it->is_string() ? it->get<std::string>() : it->dump();
            ControlPtr control = find(controlName);
            if (!control) {
                CORVEX_INPUT_TRACE(entry + ": joystick input \"" + it.key() + "\" names the unknown control \"" +
                                   controlName + "\"; it is skipped");
                continue;
            }
            _joyControlMap[it.key()] = control;
            control->buttons.push_back(JoystickButton::fromID(it.key()));
        }
    } else if (map != stored.end()) {
        CORVEX_INPUT_TRACE(entry + ": \"_joyControlMap\" is not a map; no joystick input is mapped");
    }

    const auto sens = stored.find("_joySensitivity");
    if (sens == stored.end()) {
        // An entry without this field gets 0, not the default, and onJoyAxisMove then takes any
        // non-zero value as a press.
        _joySensitivity = 0;
    } else if (sens->is_number() && std::isfinite(sens->get<double>())) {
        _joySensitivity = sens->get<double>();
    } else {
        CORVEX_INPUT_TRACE(entry + ": \"_joySensitivity\" is not a number; the default is used");
        _joySensitivity = DEFAULT_JOY_SENSITIVITY;
    }
}

void Input::loadInputConfig() {
    const auto& keys = Config::keys;
    if (!keys.is_object()) return;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const std::string& name = it.key();
        std::vector<int> codes;
        if (it->is_array()) {
            for (const auto& keyName : *it) {
                if (!keyName.is_string()) {
                    CORVEX_INPUT_TRACE(std::string(Config::FILE_PATH) + ": key \"keys\": control \"" + name +
                                       "\" lists " + keyName.dump() + ", which is no key name; it is skipped");
                    continue;
                }
                int code = Key::keyFromName(keyName.get<std::string>());
                if (code == 0)
                    CORVEX_INPUT_TRACE(std::string(Config::FILE_PATH) + ": key \"keys\": control \"" + name +
                                       "\" lists the unknown key name \"" + keyName.get<std::string>() + "\"");
                codes.push_back(code);
            }
        } else if (!it->is_null()) {
            CORVEX_INPUT_TRACE(std::string(Config::FILE_PATH) + ": key \"keys\": control \"" + name +
                               "\" must have a list of key names; it gets none");
        }
        auto control = std::make_shared<Control>(name);
        control->keys = codes;
        _controlMap[name] = control;
        // When several controls list the same key, the one visited last receives it here, though
        // each keeps the code in its own keys.
        for (int code : codes) _keyControlMap[code] = control;
    }
}

void Input::onTouchBegin(const PointerEvent& event) {
    // The host is called before the touch is recorded, so its listeners see the points and count
    // without the new touch.
    if (host_) host_->callMultiTouchStart(event);
    if (!multiTouchPoints) multiTouchPoints.emplace();
    (*multiTouchPoints)[std::to_string(event.touchPointID)] = event;
    ++numTouches;
}

void Input::onTouchMove(const PointerEvent& event) {
    if (host_) host_->callMultiTouchDrag(event);
    if (!multiTouchPoints) multiTouchPoints.emplace();
    (*multiTouchPoints)[std::to_string(event.touchPointID)] = event;
}

void Input::onTouchEnd(const PointerEvent& event) {
    // The ending touch is still in multiTouchPoints and in the count while the listeners run.
    if (host_) host_->callMultiTouchEnd(event);
    if (multiTouchPoints) multiTouchPoints->erase(std::to_string(event.touchPointID));
    // An end whose begin came before the listeners were installed must not
    // leave a negative count.
    if (numTouches > 0) --numTouches;
}

// The larger component decides the direction, and a tie counts as vertical: (-300, 40) gives 0,
// (50, -50) gives 2. An event without a finite point leaves the last direction unchanged.
void Input::onSwipe(const TakGestureEvent& event) {
    const auto* v = std::get_if<GesturePoint>(&event.extra);
    if (!v || !std::isfinite(v->x) || !std::isfinite(v->y)) return;
    if (std::fabs(v->y) >= std::fabs(v->x)) _swipeDirection = v->y > 0 ? 3 : 2;
    else _swipeDirection = v->x > 0 ? 1 : 0;
}

}  // namespace com::corvex
