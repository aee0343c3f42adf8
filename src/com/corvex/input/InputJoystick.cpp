// Joysticks, touches, swipes and the input configuration of Input.
#include <algorithm>
#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/input/Key.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ListenerList.h"
#include "runtime/Trace.h"

namespace com::corvex {

using runtime::Dynamic;
using runtime::TextMap;

namespace {

// A null list stands for no listeners and is passed over, so callers can hand in a listener field
// as it is.
void callJoystickList(const runtime::ListPtr& list, const runtime::List& args) {
    if (list) runtime::invokeListeners(list, args);
}

// The direction is part of the identifier, so the two halves of one axis can be mapped to
// different controls. Device 0, axis 1 and sign -1 give "0, -axis 1". JoystickButton::fromID reads
// this text back: it looks for the word "axis", the sign right before it and the number after the
// last blank, so both must change together.
std::string axisId(int device, int axis, int sign) {
    return std::to_string(device) + (sign < 0 ? ", -axis " : ", +axis ") + std::to_string(axis);
}

std::string buttonId(int device, int button) { return std::to_string(device) + ", " + std::to_string(button); }

// Looks up with find and not with the index operator, which would add a null entry to the map for
// each unmapped input.
ControlPtr controlOf(const std::string& id) {
    auto it = Input::_joyControlMap.find(id);
    return it == Input::_joyControlMap.end() ? nullptr : it->second;
}

// Guards the state vectors that are resized to index + 1: a negative index would turn into a huge
// size, and the upper limit bounds the memory one event can claim.
bool usableIndex(int index) { return index >= 0 && index <= Input::MAX_JOY_INDEX; }

// Compares by identifier text and removes the first match; a button that is not in the list leaves
// it unchanged.
void removeButton(const ControlPtr& control, const JoystickButtonPtr& b) {
    auto& list = control->buttons;
    auto it = std::find_if(list.begin(), list.end(), [&](const JoystickButtonPtr& x) { return x && x->equals(b); });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void Input::onJoystickConnected(const platform::JoystickPtr& joystick) {
    if (!joystick) return;
    RUNTIME_TRACE("Connected Joystick: " + joystick->name());
    int id = joystick->id();
    // A negative count would become a huge vector size. The upper bound is one more than
    // MAX_JOY_INDEX because that index is itself usable.
    int axes = std::clamp(joystick->numAxes(), 0, MAX_JOY_INDEX + 1);
    _joyAxisState[id] = std::vector<int>(axes, 0);
    _joyAxisPressure[id] = std::vector<double>(axes, 0.0);
    _joyHatState[id] = {0, 0};
    _joyButtonState[id] = {};
}

// Reduces the analog value to -1, 0 or 1 and reports just the changes of that state. With a
// sensitivity of 0.2, a move from 0.5 to -0.5 releases "+axis" and then presses "-axis" with
// pressure 0.5. A value exactly at the sensitivity is neutral.
void Input::onJoyAxisMove(const platform::JoystickPtr& joystick, int axis, double value) {
    if (!joystick || !usableIndex(axis)) return;
    int device = joystick->id();
    // An infinite value would count as a press of infinite pressure, and a NaN would be stored as
    // the axis pressure, so both are read as the rest position.
    if (!std::isfinite(value)) value = 0;
    int now = value < -_joySensitivity ? -1 : (value > _joySensitivity ? 1 : 0);
    // Indexing creates an empty entry for a device that was not announced. An axis beyond the
    // known ones then reads as neutral.
    const auto& states = _joyAxisState[device];
    int old = static_cast<std::size_t>(axis) < states.size() ? states[axis] : 0;
    if (old != now) {
        // The old direction is released before the new one is pressed, so a jump across the middle
        // does not leave both halves held.
        if (old != 0) joyRelease(axisId(device, axis, old));
        if (now != 0) joyPress(axisId(device, axis, now), std::fabs(value));
    } else if (now != 0) {
        // The axis stays on the same side, so the control just gets the new strength; no press is
        // reported again.
        if (ControlPtr c = controlOf(axisId(device, axis, now))) c->pressure = std::fabs(value);
    }
    // The press may have run listeners that reset the maps; look again.
    auto& s = _joyAxisState[device];
    auto& r = _joyAxisPressure[device];
    if (s.size() <= static_cast<std::size_t>(axis)) s.resize(axis + 1, 0);
    if (r.size() <= static_cast<std::size_t>(axis)) r.resize(axis + 1, 0.0);
    s[axis] = now;
    // The signed value is kept here, while the control's pressure above is the magnitude.
    r[axis] = value;
}

void Input::onJoyButtonDown(const platform::JoystickPtr& joystick, int button) {
    if (!joystick || !usableIndex(button)) return;
    int device = joystick->id();
    auto& held = _joyButtonState[device];
    if (held.size() <= static_cast<std::size_t>(button)) held.resize(button + 1, false);
    // The state is written before the listeners run, so they see the button as held. The reference
    // is not used after joyPress, because a listener may reset the map behind it.
    held[button] = true;
    joyPress(buttonId(device, button), 1.0);
}

void Input::onJoyButtonUp(const platform::JoystickPtr& joystick, int button) {
    if (!joystick || !usableIndex(button)) return;
    int device = joystick->id();
    auto& held = _joyButtonState[device];
    if (held.size() <= static_cast<std::size_t>(button)) held.resize(button + 1, false);
    held[button] = false;
    joyRelease(buttonId(device, button));
}

// Horizontal and vertical directions are tracked apart, so a diagonal holds two inputs at once.
// Going from up to up and right leaves "up hat" held and adds a press of "right hat". If opposite
// flags are both set, left wins over right and up over down.
void Input::onJoyHatMove(const platform::JoystickPtr& joystick, int hat, const platform::HatPosition& position) {
    (void)hat;  // every hat of a device shares one state
    if (!joystick) return;
    int device = joystick->id();
    // A copy, since the listeners called below may change the map. The resize gives a device
    // without an entry the neutral state.
    std::vector<int> old = _joyHatState[device];
    old.resize(2, 0);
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

// The listeners get the identifier whether or not a control is mapped to it, and they run after
// the control has been handled.
void Input::joyPress(const std::string& id, double pressure) {
    controlPressed(controlOf(id), pressure);
    if (host_) callJoystickList(host_->listeners.whenAnyGamepadPressedListeners, {Dynamic(id)});
}

void Input::joyRelease(const std::string& id) {
    controlReleased(controlOf(id));
    if (host_) callJoystickList(host_->listeners.whenAnyGamepadReleasedListeners, {Dynamic(id)});
}

// Keeps one control per identifier: the input is taken from its former control before the new one
// gets it. Mapping it again to the same control therefore leaves one button in the list, not two.
// An unknown control name returns first, so the existing mapping survives.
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

// The control's list and the identifier map describe the same mapping from two sides and have to
// be changed together. An identifier without a mapping leaves both as they were.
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
        auto b = control->buttons.back();
        control->buttons.pop_back();
        // The entry is erased just when it still leads to this control; an identifier that now
        // belongs to another control keeps its mapping.
        if (auto it = _joyControlMap.find(b->id); it != _joyControlMap.end() && it->second == control)
            _joyControlMap.erase(it);
    }
    controlStateUpdated(control);
}

// Controls are written by name, not as objects, and loadJoystickConfig resolves the names again.
// The two keys used here must match the ones it looks for.
void Input::saveJoystickConfig(const std::string& name) {
    auto map = std::make_shared<TextMap>();
    for (const auto& [id, control] : _joyControlMap)
        if (control) (*map)[id] = Dynamic(control->name);
    auto fields = std::make_shared<TextMap>();
    (*fields)["_joyControlMap"] = Dynamic(map);
    (*fields)["_joySensitivity"] = Dynamic(_joySensitivity);
    utils::Utils::saveMap(fields, JOYSTICK_CONFIG_PREFIX + name, nullptr);
}

// Clears both sides of the mapping, the button lists and the identifier map, so that neither
// refers to an input the other has dropped.
void Input::clearJoystickConfig() {
    for (auto& [name, control] : _controlMap)
        if (control) control->buttons.clear();
    _joyControlMap.clear();
    _joySensitivity = DEFAULT_JOY_SENSITIVITY;
}

// The present mapping is cleared before anything is read, so loading replaces it and does not
// merge. If nothing is stored under the name, no input is mapped and the default sensitivity
// stays.
void Input::loadJoystickConfig(const std::string& name) {
    clearJoystickConfig();
    const std::string entry = JOYSTICK_CONFIG_PREFIX + name;
    auto stored = std::make_shared<TextMap>();
    // The callback ignores its flag and judges by the content of the map. It borrows this method's
    // locals by reference, so it is valid just until this method returns.
    utils::Utils::loadMap(stored, entry, [&](bool) {
        if (stored->empty()) return;
        const auto map = stored->find("_joyControlMap");
        if (map != stored->end() && map->second.isTextMap()) {
            for (const auto& [id, value] : *map->second.textMap()) {
                std::string controlName = value.toText();
                ControlPtr control = find(controlName);
                if (!control) {
                    RUNTIME_TRACE(entry + ": joystick input \"" + id + "\" names the unknown control \"" +
                                  controlName + "\"; it is skipped");
                    // One unknown name costs its own entry; the remaining inputs are still mapped.
                    continue;
                }
                _joyControlMap[id] = control;
                control->buttons.push_back(JoystickButton::fromID(id));
            }
        } else if (map != stored->end()) {
            RUNTIME_TRACE(entry + ": \"_joyControlMap\" is not a map; no joystick input is mapped");
        }
        const auto sens = stored->find("_joySensitivity");
        if (sens == stored->end()) {
            // At 0, each axis value other than 0 counts as a press.
            _joySensitivity = 0;
        } else if (sens->second.isNumber() && std::isfinite(sens->second.numberValue())) {
            _joySensitivity = sens->second.numberValue();
        } else {
            RUNTIME_TRACE(entry + ": \"_joySensitivity\" is not a number; the default is used");
            _joySensitivity = DEFAULT_JOY_SENSITIVITY;
        }
    });
}

void Input::loadInputConfig() {
    if (!Config::keys) return;
    const std::string where = std::string(Config::FILE_PATH) + ": key \"keys\": control \"";
    // A snapshot: a listener of a replaced control may change the configuration.
    const TextMap keys = *Config::keys;
    for (const auto& [name, names] : keys) {
        auto codes = std::make_shared<runtime::List>();
        // A null value gives a control without keys and no message; a value of another kind also
        // gives none but is reported.
        if (auto list = names.list()) {
            for (const Dynamic& keyName : *list) {
                if (!keyName.isText()) {
                    RUNTIME_TRACE(where + name + "\" lists " + Config::jsonText(keyName) +
                                  ", which is no key name; it is skipped");
                    continue;
                }
                int code = Key::keyFromName(keyName.text());
                if (code == 0) RUNTIME_TRACE(where + name + "\" lists the unknown key name \"" + keyName.text() + "\"");
                codes->push_back(Dynamic(code));
            }
        } else if (!names.isNull()) {
            RUNTIME_TRACE(where + name + "\" must have a list of key names; it gets none");
        }
        auto control = std::make_shared<Control>(name);
        control->keys = codes;
        _controlMap[name] = control;
        // When two controls list the same key, the one handled later takes over the lookup by key
        // code.
        for (const Dynamic& code : *codes) _keyControlMap[code.toInt()] = control;
    }
}

// The listeners run before the table and the count change, so during this call they do not yet
// find the new touch there.
void Input::onTouchBegin(const PointerEventPtr& event) {
    if (!event) return;
    if (host_) callJoystickList(host_->listeners.whenMTStartListeners, {Dynamic(event)});
    // The table is created with the first touch; until then it has no value, which differs from
    // being empty.
    if (!multiTouchPoints) multiTouchPoints.emplace();
    (*multiTouchPoints)[std::to_string(event->touchPointID)] = event;
    ++numTouches;
}

void Input::onTouchMove(const PointerEventPtr& event) {
    if (!event) return;
    if (host_) callJoystickList(host_->listeners.whenMTDragListeners, {Dynamic(event)});
    if (!multiTouchPoints) multiTouchPoints.emplace();
    (*multiTouchPoints)[std::to_string(event->touchPointID)] = event;
}

// Listeners run first here too, so they still find the ending touch in the table.
void Input::onTouchEnd(const PointerEventPtr& event) {
    if (!event) return;
    if (host_) callJoystickList(host_->listeners.whenMTEndListeners, {Dynamic(event)});
    if (multiTouchPoints) multiTouchPoints->erase(std::to_string(event->touchPointID));
    // An end whose begin came before the listeners were installed must not
    // leave a negative count.
    if (numTouches > 0) --numTouches;
}

// The larger component decides the direction, and a tie counts as vertical. The result is 0 for
// negative x, 1 for positive x, 2 for negative y and 3 for positive y: a vector of (300, -120)
// gives 1.
void Input::onSwipe(const TakGestureEventPtr& event) {
    auto v = event ? event->extra.objectAs<platform::Point>() : nullptr;
    if (!v || !std::isfinite(v->x) || !std::isfinite(v->y)) return;
    if (std::fabs(v->y) >= std::fabs(v->x)) _swipeDirection = v->y > 0 ? 3 : 2;
    else _swipeDirection = v->x > 0 ? 1 : 0;
}

}  // namespace com::corvex
