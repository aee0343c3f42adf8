#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"

namespace platform {

class EventDispatcher;
class InteractiveObject;

/// A display-list event. Dispatch sets target, currentTarget and eventPhase.
class Event : public runtime::Object {
public:
    enum Phase { CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* FULLSCREEN = "fullScreen";
    /// The window's own changes of state, as the window reports them (its
    /// window manager's doing, or the answer to a request); dispatched to the
    /// stage after its display state has followed.
    static constexpr const char* WINDOW_RESTORE = "windowRestore";
    static constexpr const char* WINDOW_MAXIMIZE = "windowMaximize";
    static constexpr const char* WINDOW_FULLSCREEN = "windowFullScreen";
    static constexpr const char* CLOSE = "close";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    Phase eventPhase() const { return phase_; }
    /// The object the event was dispatched to (non-owning; valid during dispatch).
    EventDispatcher* target() const { return target_; }
    /// The object whose listener runs now (non-owning; valid during dispatch).
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// Finishes the listeners of the current object, then stops.
    void stopPropagation() { stopped_ = true; }
    /// Stops at once; later listeners of the current object do not run.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() { if (cancelable_) prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_, cancelable_;
    Phase phase_ = AT_TARGET;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false, stoppedNow_ = false, prevented_ = false;
};

/// Mouse events; positions are in the current target's coordinates (localX,
/// localY, set for every listener) and in stage coordinates.
class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
    static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
    static constexpr const char* RIGHT_CLICK = "rightClick";
    static constexpr const char* MIDDLE_MOUSE_DOWN = "middleMouseDown";
    static constexpr const char* MIDDLE_MOUSE_UP = "middleMouseUp";
    static constexpr const char* MIDDLE_CLICK = "middleClick";

    using Event::Event;
    double localX = 0, localY = 0, stageX = 0, stageY = 0;
    bool buttonDown = false, ctrlKey = false, altKey = false, shiftKey = false;
    int delta = 0;
    /// The object entered or left (over/out/roll events); may be null.
    std::shared_ptr<InteractiveObject> relatedObject;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    using Event::Event;
    int keyCode = 0, charCode = 0, keyLocation = 0;
    bool ctrlKey = false, altKey = false, shiftKey = false;
};

class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    using Event::Event;
    std::shared_ptr<InteractiveObject> relatedObject;
};

class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    using Event::Event;
    std::string text;
};

}  // namespace platform
