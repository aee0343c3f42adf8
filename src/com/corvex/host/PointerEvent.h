#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"

namespace com::corvex::host {

/// A mouse or touch event of the stage as the touch handlers of the input
/// layer and the gesture recogniser read it. The display list's mouse events
/// are turned into this where they are dispatched; the platform's touch
/// events (none on this desktop) would be too.
class PointerEvent : public runtime::Object {
    RUNTIME_CLASS(PointerEvent, runtime::Object)

    PointerEvent() = default;
    PointerEvent(std::string type, double stageX, double stageY)
        : type(std::move(type)), stageX(stageX), stageY(stageY) {}

    std::string type;  ///< "mouseDown", "touchMove", "click", ...
    bool bubbles = true;
    bool cancelable = false;
    double localX = 0, localY = 0;  ///< in the coordinates of the event's target
    double stageX = 0, stageY = 0;
    bool buttonDown = false;
    int delta = 0;  ///< wheel lines
    int clickCount = 0;
    int touchPointID = 0;  ///< 0 for the mouse
    bool ctrlKey = false, altKey = false, shiftKey = false, commandKey = false;
    /// The object entered or left (over, out and roll events); may be null.
    std::shared_ptr<runtime::Object> relatedObject;
    /// The event's target is the object listening for it, not one of its children.
    bool targetIsListener = true;
};

using PointerEventPtr = std::shared_ptr<PointerEvent>;

}  // namespace com::corvex::host
