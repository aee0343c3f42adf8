/*
 * Turns key, mouse and joystick input into the state of named controls, and keeps mouse, swipe and
 * accelerometer values beside them. An event is looked up in a map from key code to Control;
 * controlPressed() and controlReleased() change that control and queue it in _controlsToReset, and
 * update() clears the one-step flags of whatever is queued. All state is static, so setHost() has
 * to come before enable(), and resetStatics() has to run before enable() can take effect again.
 */
#include "com/corvex/input/Input.h"

#include <algorithm>
#include <cmath>

#include "runtime/ClassTable.h"
#include "runtime/ListenerList.h"
#include "runtime/Statics.h"

namespace com::corvex {

using runtime::Dynamic;

void Input::setHost(std::shared_ptr<host::InputHost> host) { host_ = std::move(host); }

ControlPtr Input::find(const std::string& name) {
    // A lookup with find() rather than [] keeps a query for an unknown name from creating an
    // entry.
    auto it = _controlMap.find(name);
    return it == _controlMap.end() ? nullptr : it->second;
}

namespace {

// _key grows only as far as the highest code pressed so far, so a code beyond its end counts as
// up.
bool keyHeld(int code) { return code >= 0 && static_cast<std::size_t>(code) < Input::_key.size() && Input::_key[code]; }

/// The control's key list; one written away by name is an empty list again.
runtime::List& controlKeys(Control& control) {
    if (!control.keys) control.keys = std::make_shared<runtime::List>();
    return *control.keys;
}

// Only the first occurrence goes, and a code that is not in the list leaves it unchanged.
void removeFirstKey(Control& control, int code) {
    auto& keys = controlKeys(control);
    auto at = runtime::indexOfValue(keys, Dynamic(code));
    if (at >= 0) keys.erase(keys.begin() + at);
}

void callInputList(const runtime::ListPtr& list, const runtime::List& args = {}) {
    if (list) runtime::invokeListeners(list, args);
}

/// The control's key-state listeners, when the press or release comes after
/// this step's key poll (an earlier one is reported by the poll).
void callKeyState(host::InputHost* host, const Control& control, bool pressed, bool released) {
    if (!host || !host->keyPollOccurred()) return;
    const auto& byControl = host->listeners.whenKeyPressedListeners;
    if (!byControl) return;
    auto it = byControl->find(control.name);
    if (it != byControl->end()) callInputList(it->second.list(), {Dynamic(pressed), Dynamic(released)});
}

/// What the gesture recogniser on the root calls with a swipe.
const host::GestureHost::GestureListenerPtr& swipeListener() {
    // One listener object serves the whole process: enable() adds it to the root and leaveRoot()
    // passes the same pointer back to remove it.
    static const auto listener = std::make_shared<host::GestureHost::GestureListener>(
        [](const TakGestureEventPtr& e) { Input::onSwipe(e); });
    return listener;
}

/// Takes the recogniser and its swipe listener off the root they were put on.
void leaveRoot() {
    if (auto agent = Input::_takAgent) {
        if (agent->owner) agent->owner->removeGestureListener(TakGestureEvent::GESTURE_SWIPE, swipeListener());
        agent->detach();
    }
    Input::_takAgent.reset();
}

}  // namespace

void Input::controlPressed(const ControlPtr& control, double pressure) {
    if (!control) return;
    // A control already down only takes the new pressure, so a second mapped key, or an axis going
    // from 0.4 to 0.7, neither counts as a new press nor runs the listeners.
    if (control->down) {
        control->pressure = pressure;
        return;
    }
    control->down = true;
    control->pressed = true;
    control->pressure = pressure;
    // Queued so that update() lowers the pressed flag at the end of the step.
    _controlsToReset.push_back(control);
    // The listeners run last, so one that asks check() or pressed() already sees the new state.
    callKeyState(host_.get(), *control, true, false);
}

void Input::controlReleased(const ControlPtr& control) {
    // A control that is not down cannot be released, so a stray release raises no flag and runs no
    // listener.
    if (!control || !control->down) return;
    control->down = false;
    // The pressed flag is left alone: a press and a release within one step show both flags until
    // update() clears them.
    control->released = true;
    control->pressure = 0;
    _controlsToReset.push_back(control);
    callKeyState(host_.get(), *control, false, true);
}

// Recomputes a control from its mapped inputs and keeps the strongest value: a held key gives 1.0,
// while matching axes at 0.4 and 0.7 give 0.7. The mapping methods call this after a change, so a
// control does not stay down through an input it has lost.
void Input::controlStateUpdated(const ControlPtr& control) {
    if (!control) return;
    double value = 0;
    for (const Dynamic& code : controlKeys(*control))
        if (keyHeld(code.toInt())) value = 1.0;
    auto buttons = control->buttons;  // a press may run listeners that remap
    for (const auto& b : buttons) {
        // Entries with fewer than three numbers are skipped before a[2] is read; axis and hat
        // entries also need a fourth, the state to match, which their own cases check.
        if (!b || b->a.size() < 3) continue;
        int device = b->a[JoystickButton::DEVICE];
        int index = b->a[2];
        // _joyButtonState doubles as the list of known devices. Skipping the others keeps the []
        // lookups below from creating entries for them; a known device without axis or hat state
        // just gets an empty list.
        if (_joyButtonState.count(device) == 0) continue;
        switch (b->a[JoystickButton::TYPE]) {
            case JoystickButton::AXIS: {
                const auto& states = _joyAxisState[device];
                const auto& raw = _joyAxisPressure[device];
                // Comparing the state with the mapped one lets the two directions of an axis drive
                // different controls. The raw value then counts without its sign, so -0.6 gives a
                // pressure of 0.6.
                if (index >= 0 && static_cast<std::size_t>(index) < states.size() && b->a.size() > 3 &&
                    states[index] == b->a[3]) {
                    double magnitude = static_cast<std::size_t>(index) < raw.size() ? std::fabs(raw[index]) : 0.0;
                    value = std::max(value, magnitude);
                }
                break;
            }
            case JoystickButton::HAT: {
                const auto& hat = _joyHatState[device];
                if (index >= 0 && static_cast<std::size_t>(index) < hat.size() && b->a.size() > 3 &&
                    hat[index] == b->a[3])
                    value = 1.0;
                break;
            }
            case JoystickButton::BUTTON: {
                const auto& held = _joyButtonState[device];
                if (index >= 0 && static_cast<std::size_t>(index) < held.size() && held[index]) value = 1.0;
                break;
            }
            default: break;
        }
    }
    // Written directly so that a held control follows a changed value. The branches below act only
    // when down has to change: a control held by simulateKeyPress() alone has a value of 0 here
    // and is released.
    control->pressure = value;
    if (value > 0 && !control->down) controlPressed(control, value);
    else if (value == 0 && control->down) controlReleased(control);
}

void Input::onKeyDown(const KeyboardEventPtr& event) {
    if (!event) return;
    int code = event->keyCode;
    // Codes outside 0 to MAX_KEY_CODE reach neither the controls nor the any-key listeners. The
    // bound also limits how far _key can grow.
    if (code > MAX_KEY_CODE || code < 0) return;
    // Repeated key-down events of a held key skip the control but still go to the any-key
    // listeners below.
    if (!keyHeld(code)) {
        // The size is one more than the code: a first press of code 65 makes 66 entries.
        if (static_cast<std::size_t>(code) >= _key.size()) _key.resize(code + 1, false);
        _key[code] = true;
        auto it = _keyControlMap.find(code);
        // An unmapped code passes null, which controlPressed() ignores. The key is still recorded
        // as held, so mapping it later presses the control at once.
        controlPressed(it == _keyControlMap.end() ? nullptr : it->second, 1.0);
    }
    if (host_) callInputList(host_->listeners.whenAnyKeyPressedListeners, {Dynamic(event)});
}

void Input::onKeyUp(const KeyboardEventPtr& event) {
    if (!event) return;
    int code = event->keyCode;
    if (code > MAX_KEY_CODE || code < 0) return;
    // A release whose press was not recorded leaves the controls alone, yet the any-key listeners
    // still hear of it.
    if (keyHeld(code)) {
        _key[code] = false;
        auto it = _keyControlMap.find(code);
        controlReleased(it == _keyControlMap.end() ? nullptr : it->second);
    }
    if (host_) callInputList(host_->listeners.whenAnyKeyReleasedListeners, {Dynamic(event)});
}

void Input::onMouseDown(const MouseEventPtr&) {
    // mousePressed rises only on the change from up to down and lasts until update(), while
    // mouseDown stays until the button goes up. The right and middle buttons work the same way.
    if (!mouseDown) mouseDown = mousePressed = true;
}
void Input::onMouseUp(const MouseEventPtr&) {
    mouseDown = false;
    mouseReleased = true;
}
void Input::onRightMouseDown(const MouseEventPtr&) {
    if (!rightMouseDown) rightMouseDown = rightMousePressed = true;
}
void Input::onRightMouseUp(const MouseEventPtr&) {
    rightMouseDown = false;
    rightMouseReleased = true;
}
void Input::onMiddleMouseDown(const MouseEventPtr&) {
    if (!middleMouseDown) middleMouseDown = middleMousePressed = true;
}
void Input::onMiddleMouseUp(const MouseEventPtr&) {
    middleMouseDown = false;
    middleMouseReleased = true;
}
void Input::onMouseWheel(const MouseEventPtr& event) {
    mouseWheel = true;
    // Holds the last event's delta, not a sum: two events of 1 in one step leave 1. update()
    // zeroes it but leaves mouseWheel set until resetStatics().
    mouseWheelDelta = event ? event->delta : 0;
}

// An existing control is emptied and reused, so pointers to it stay valid, but it loses its
// joystick inputs along with its keys. Defining "left" with 37 and 65 and then with 65 alone
// leaves just 65.
void Input::define(const std::string& name, const std::vector<int>& keyCodes) {
    if (!find(name)) _controlMap[name] = std::make_shared<Control>(name);
    else unmapControl(name);
    for (int code : keyCodes) mapKey(code, name);
}

void Input::mapKey(int keyCode, const std::string& name) {
    ControlPtr target = find(name);
    // An unknown name returns before the code's present mapping is touched.
    if (!target) return;
    // A code drives one control at a time. Taking it off the old control first, and recomputing
    // that control, releases it if this key alone held it; mapping a code to the same control
    // again does not list it twice.
    if (auto it = _keyControlMap.find(keyCode); it != _keyControlMap.end()) {
        ControlPtr old = it->second;
        removeFirstKey(*old, keyCode);
        controlStateUpdated(old);
    }
    controlKeys(*target).push_back(Dynamic(keyCode));
    // Recomputed at once, so a key that is already held presses its new control without waiting
    // for another key event.
    controlStateUpdated(target);
    _keyControlMap[keyCode] = target;
}

void Input::unmapKey(int keyCode) {
    if (auto it = _keyControlMap.find(keyCode); it != _keyControlMap.end()) {
        ControlPtr old = it->second;
        removeFirstKey(*old, keyCode);
        controlStateUpdated(old);
    }
    // Erased by code rather than through the iterator, since the recomputation above may run
    // listeners that change the map.
    _keyControlMap.erase(keyCode);
}

namespace {

// Empties the list in place instead of replacing it, because getKeys() hands out this same list.
// The control's state is not touched, so the callers must release or recompute it afterwards.
void takeKeys(const ControlPtr& control) {
    auto& keys = controlKeys(*control);
    while (!keys.empty()) {
        int code = keys.back().toInt();
        keys.pop_back();
        // Only this control's own mapping goes; a bulk load may have given
        // the same code to a later control.
        if (auto it = Input::_keyControlMap.find(code); it != Input::_keyControlMap.end() && it->second == control)
            Input::_keyControlMap.erase(it);
    }
}

}  // namespace

void Input::unmapControl(const std::string& name) {
    ControlPtr control = find(name);
    if (!control) return;
    takeKeys(control);
    while (!control->buttons.empty()) {
        auto b = control->buttons.back();
        control->buttons.pop_back();
        if (!b) continue;
        if (auto it = _joyControlMap.find(b->id); it != _joyControlMap.end() && it->second == control)
            _joyControlMap.erase(it);
    }
    // With its inputs gone, no mapped key or button could release the control later, so a held one
    // is released here.
    if (control->down) controlReleased(control);
}

void Input::unmapKeyboardFromControl(const std::string& name) {
    ControlPtr control = find(name);
    if (!control) return;
    takeKeys(control);
    // Recomputed rather than simply released: a mapped joystick input that is still active keeps
    // the control down.
    controlStateUpdated(control);
}

runtime::ListPtr Input::getKeys(const std::string& name) {
    ControlPtr c = find(name);
    if (!c) return nullptr;
    // Creates the list if it is missing, so a known name does not return null.
    controlKeys(*c);
    return c->keys;
}

// True for as long as the control is held, whereas pressed() and released() hold only until the
// next update(). All three answer false for an unknown name.
bool Input::check(const std::string& name) {
    ControlPtr c = find(name);
    return c && c->down;
}

bool Input::pressed(const std::string& name) {
    ControlPtr c = find(name);
    return c && c->pressed;
}

bool Input::released(const std::string& name) {
    ControlPtr c = find(name);
    return c && c->released;
}

double Input::getButtonPressure(const std::string& name) {
    ControlPtr c = find(name);
    return c ? c->pressure : 0.0;
}

// Leaves _key untouched, so the control stays down until a release is simulated or a recomputation
// finds no mapped input active.
void Input::simulateKeyPress(const std::string& name) { controlPressed(find(name), 1.0); }

void Input::simulateKeyRelease(const std::string& name) { controlReleased(find(name)); }

void Input::enable() {
    // Further calls do nothing until resetStatics() lowers _enabled, which is raised only at the
    // end of this method.
    if (_enabled || !host_) return;
    host_->listenStage(true);
    if (host_->touchSupported()) {
        // Creates an empty map; without touch support the optional itself stays empty.
        multiTouchPoints.emplace();
        host_->setTouchPointInputMode();
    }
    for (const auto& joystick : host_->joysticks()) onJoystickConnected(joystick);
    // Any earlier recogniser comes off its root first, so one swipe is not reported through two of
    // them.
    leaveRoot();
    if (host::GestureHostPtr root = host_->gestureRoot()) {
        _takAgent = std::make_shared<TakGestureAgent>(root, TakGestureAgent::GESTURE);
        root->addGestureListener(TakGestureEvent::GESTURE_SWIPE, swipeListener());
    }
    _swipeDirection = -1;
    swipedLeft = swipedRight = swipedUp = swipedDown = false;
    mouseX = mouseY = 0;
    accelX = accelY = accelZ = 0;
    numTouches = 0;
    _enabled = true;
}

void Input::update() {
    // The swipe flags last from one update() to the next. A pending direction of 2, for example,
    // sets swipedUp now, and the following call clears it.
    swipedLeft = swipedRight = swipedUp = swipedDown = false;
    if (_swipeDirection > -1) {
        switch (_swipeDirection) {
            case 0: swipedLeft = true; break;
            case 1: swipedRight = true; break;
            case 2: swipedUp = true; break;
            case 3: swipedDown = true; break;
            default: break;
        }
        // Reset before the listeners run, so a direction set while they run is kept for the next
        // update().
        _swipeDirection = -1;
        if (host_) callInputList(host_->listeners.whenSwipedListeners);
    }
    if (host_) {
        if (auto a = host_->accelerometer()) {
            accelX = (*a)[0];
            accelY = (*a)[1];
            accelZ = (*a)[2];
        }
        // A zero scale (a window minimised to nothing) keeps the last position.
        double sx = host_->screenScaleX(), sy = host_->screenScaleY();
        // Converts stage to game coordinates: a stage position of 500 with an offset of 100 and a
        // scale of 2 gives 200. Division by a zero scale gives infinity or NaN, which the finite
        // checks below reject.
        double x = (host_->stageMouseX() - host_->screenOffsetX()) / sx;
        double y = (host_->stageMouseY() - host_->screenOffsetY()) / sy;
        if (std::isfinite(x)) mouseX = x;
        if (std::isfinite(y)) mouseY = y;
    }
    // Clears the one-step flags after the engine has polled them. A control queued twice, by a
    // press and a release in one step, is just cleared twice.
    while (!_controlsToReset.empty()) {
        ControlPtr c = _controlsToReset.back();
        _controlsToReset.pop_back();
        if (!c) continue;
        c->pressed = false;
        c->released = false;
    }
    // Only the one-step mouse flags go; the three down flags stay until the button is released.
    mousePressed = mouseReleased = false;
    rightMousePressed = rightMouseReleased = false;
    middleMousePressed = middleMouseReleased = false;
    mouseWheelDelta = 0;
}

void Input::resetStatics() {
    // The stage listeners and the recogniser go first, so no event arrives while the state is
    // being cleared. The host itself is kept, and enable() can use it again.
    if (host_) host_->listenStage(false);
    leaveRoot();
    mouseX = mouseY = 0;
    mouseDown = mousePressed = mouseReleased = false;
    rightMouseDown = rightMousePressed = rightMouseReleased = false;
    middleMouseDown = middleMousePressed = middleMouseReleased = false;
    mouseWheel = false;
    mouseWheelDelta = 0;
    accelX = accelY = accelZ = 0;
    multiTouchPoints.reset();
    numTouches = 0;
    // No swipe is pending after a reset; an update before the next enable
    // must not report one.
    _swipeDirection = -1;
    swipedLeft = swipedRight = swipedUp = swipedDown = false;
    _enabled = false;
    _key.clear();
    _joySensitivity = DEFAULT_JOY_SENSITIVITY;
    _joyHatState.clear();
    _joyAxisState.clear();
    _joyAxisPressure.clear();
    _joyButtonState.clear();
    _joyControlMap.clear();
    _keyControlMap.clear();
    // Controls are dropped without going through controlReleased(), so no release listeners run; a
    // pointer held elsewhere keeps its old control alive but detached from Input.
    _controlMap.clear();
    _controlsToReset.clear();
}

}  // namespace com::corvex

namespace runtime {

/// A hat position as the scripting side writes it: the bits up 1, right 2,
/// down 4 and left 8, a diagonal setting two.
template <>
struct Convert<platform::HatPosition> {
    static platform::HatPosition from(const Dynamic& v) {
        int m = v.toInt();
        // The values are filled in the order left, right, up, down, which is not the bit order: 9
        // is 8 + 1, so left and up are set.
        return {(m & 8) != 0, (m & 2) != 0, (m & 1) != 0, (m & 4) != 0};
    }
    static Dynamic to(const platform::HatPosition& p) {
        // The reverse of from(): up and right together give 1 | 2 = 3, and a centred hat gives 0.
        return Dynamic((p.up ? 1 : 0) | (p.right ? 2 : 0) | (p.down ? 4 : 0) | (p.left ? 8 : 0));
    }
};

}  // namespace runtime

namespace com::corvex {

// onJoyHatMove takes a HatPosition, so the Convert specialisation above should stay ahead of this
// table: C++ requires an explicit specialisation to be declared before its first use. setHost() is
// not listed.
RUNTIME_CLASS_TABLE(Input, "com.corvex.Input")
    RUNTIME_STATIC_FIELD(_controlMap)
    RUNTIME_STATIC_FIELD(_keyControlMap)
    RUNTIME_STATIC_FIELD(_joyControlMap)
    RUNTIME_STATIC_FIELD(_key)
    RUNTIME_STATIC_FIELD(_controlsToReset)
    RUNTIME_STATIC_FIELD(_enabled)
    RUNTIME_STATIC_FIELD(mouseX)
    RUNTIME_STATIC_FIELD(mouseY)
    RUNTIME_STATIC_FIELD(mouseDown)
    RUNTIME_STATIC_FIELD(mousePressed)
    RUNTIME_STATIC_FIELD(mouseReleased)
    RUNTIME_STATIC_FIELD(rightMouseDown)
    RUNTIME_STATIC_FIELD(rightMousePressed)
    RUNTIME_STATIC_FIELD(rightMouseReleased)
    RUNTIME_STATIC_FIELD(middleMouseDown)
    RUNTIME_STATIC_FIELD(middleMousePressed)
    RUNTIME_STATIC_FIELD(middleMouseReleased)
    RUNTIME_STATIC_FIELD(mouseWheel)
    RUNTIME_STATIC_FIELD(mouseWheelDelta)
    RUNTIME_STATIC_FIELD(swipedLeft)
    RUNTIME_STATIC_FIELD(swipedRight)
    RUNTIME_STATIC_FIELD(swipedUp)
    RUNTIME_STATIC_FIELD(swipedDown)
    RUNTIME_STATIC_FIELD(_swipeDirection)
    RUNTIME_STATIC_FIELD(_takAgent)
    RUNTIME_STATIC_FIELD(numTouches)
    RUNTIME_STATIC_FIELD(multiTouchPoints)
    RUNTIME_STATIC_FIELD(accelX)
    RUNTIME_STATIC_FIELD(accelY)
    RUNTIME_STATIC_FIELD(accelZ)
    RUNTIME_STATIC_FIELD(_joySensitivity)
    RUNTIME_STATIC_FIELD(_joyAxisState)
    RUNTIME_STATIC_FIELD(_joyAxisPressure)
    RUNTIME_STATIC_FIELD(_joyHatState)
    RUNTIME_STATIC_FIELD(_joyButtonState)
    RUNTIME_STATIC_METHOD(enable)
    RUNTIME_STATIC_METHOD(define)
    RUNTIME_STATIC_METHOD(mapKey)
    RUNTIME_STATIC_METHOD(unmapKey)
    RUNTIME_STATIC_METHOD(unmapControl)
    RUNTIME_STATIC_METHOD(unmapKeyboardFromControl)
    RUNTIME_STATIC_METHOD(getKeys)
    RUNTIME_STATIC_METHOD(check)
    RUNTIME_STATIC_METHOD(pressed)
    RUNTIME_STATIC_METHOD(released)
    RUNTIME_STATIC_METHOD(getButtonPressure)
    RUNTIME_STATIC_METHOD(simulateKeyPress)
    RUNTIME_STATIC_METHOD(simulateKeyRelease)
    RUNTIME_STATIC_METHOD(controlPressed)
    RUNTIME_STATIC_METHOD(controlReleased)
    RUNTIME_STATIC_METHOD(controlStateUpdated)
    RUNTIME_STATIC_METHOD(onKeyDown)
    RUNTIME_STATIC_METHOD(onKeyUp)
    RUNTIME_STATIC_METHOD(onMouseDown)
    RUNTIME_STATIC_METHOD(onMouseUp)
    RUNTIME_STATIC_METHOD(onRightMouseDown)
    RUNTIME_STATIC_METHOD(onRightMouseUp)
    RUNTIME_STATIC_METHOD(onMiddleMouseDown)
    RUNTIME_STATIC_METHOD(onMiddleMouseUp)
    RUNTIME_STATIC_METHOD(onMouseWheel)
    RUNTIME_STATIC_METHOD(update)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_METHOD(enableJoystick)
    RUNTIME_STATIC_METHOD(onJoystickConnected)
    RUNTIME_STATIC_METHOD(onJoyAxisMove)
    RUNTIME_STATIC_METHOD(onJoyButtonDown)
    RUNTIME_STATIC_METHOD(onJoyButtonUp)
    RUNTIME_STATIC_METHOD(onJoyHatMove)
    RUNTIME_STATIC_METHOD(onJoyBallMove)
    RUNTIME_STATIC_METHOD(joyPress)
    RUNTIME_STATIC_METHOD(joyRelease)
    RUNTIME_STATIC_METHOD(mapJoystickButton)
    RUNTIME_STATIC_METHOD(unmapJoystickButton)
    RUNTIME_STATIC_METHOD(unmapJoystickFromControl)
    RUNTIME_STATIC_METHOD(setJoySensitivity)
    RUNTIME_STATIC_METHOD(saveJoystickConfig)
    RUNTIME_STATIC_METHOD(loadJoystickConfig)
    RUNTIME_STATIC_METHOD(clearJoystickConfig)
    RUNTIME_STATIC_METHOD(loadInputConfig)
    RUNTIME_STATIC_METHOD(onTouchBegin)
    RUNTIME_STATIC_METHOD(onTouchMove)
    RUNTIME_STATIC_METHOD(onTouchEnd)
    RUNTIME_STATIC_METHOD(onSwipe)
RUNTIME_CLASS_TABLE_END(Input)

// First of the resets of a game reload: Input leaves the old stage and root
// while the engine (whose resets come after every class of the engine's
// services) still holds them.
RUNTIME_STATICS_RESET(Input, 10)

}  // namespace com::corvex
