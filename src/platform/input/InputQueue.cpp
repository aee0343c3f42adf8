/*
 * Builds input events from plain arguments and appends them to one list, which drain hands over
 * whole.
 */
#include "platform/input/InputQueue.h"

namespace platform {

void InputQueue::key(int keyCode, int charCode, bool hold) {
    KeyInput k;
    k.keyCode = keyCode;
    k.charCode = charCode;
    push(k);
    if (!hold) keyUp(keyCode, charCode);
}

void InputQueue::keyUp(int keyCode, int charCode) {
    KeyInput k;
    k.down = false;
    k.keyCode = keyCode;
    k.charCode = charCode;
    push(k);
}

void InputQueue::text(const std::string& utf8) { push(TextInput{utf8}); }

void InputQueue::mouseMove(double x, double y) { push(MouseMoveInput{x, y}); }

void InputQueue::mouseButton(bool down, double x, double y, MouseButton b) {
    push(MouseButtonInput{down, b, x, y, 1});
}

void InputQueue::click(double x, double y, MouseButton b) {
    // The move goes first, so the pointer is already at the spot when the press arrives.
    mouseMove(x, y);
    mouseButton(true, x, y, b);
    mouseButton(false, x, y, b);
}

void InputQueue::wheel(int delta, double x, double y) { push(MouseWheelInput{x, y, delta}); }

std::vector<InputEvent> InputQueue::drain() {
    std::vector<InputEvent> out;
    // Swapping with an empty list empties the queue before the caller handles anything, so events
    // pushed meanwhile wait for the next drain.
    out.swap(events_);
    return out;
}

}  // namespace platform
