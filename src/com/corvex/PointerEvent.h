#pragma once

#include <string>

namespace com::corvex {

/// A mouse or touch event of the stage as the input layer and the gesture
/// recogniser read it. The display list's MouseEvent and TouchEvent are
/// turned into this where they are dispatched.
struct PointerEvent {
    std::string type;        ///< "mouseDown", "touchMove", "click", ...
    bool bubbles = true;
    bool cancelable = false;
    double localX = 0, localY = 0;  ///< in the coordinates of the event's target
    double stageX = 0, stageY = 0;
    bool buttonDown = false;
    int delta = 0;           ///< wheel lines
    int clickCount = 0;
    int touchPointID = 0;    ///< 0 for the mouse
    bool ctrlKey = false, altKey = false, shiftKey = false, commandKey = false;
    /// The event's target is the object listening for it, not one of its children.
    bool targetIsListener = true;
};

}  // namespace com::corvex
