#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Event.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex {

class TakGestureAgent;
namespace host {
class GestureHost;
}

/// An event of the touch-gesture recogniser: its relayed touch events
/// ("tak_touch_...") and its gestures ("tak_gesture_..."), dispatched on the
/// recogniser's owner through the display list. `extra` holds the payload:
/// nothing, a number (pinch scale, rotation) or a platform::Point (pan
/// offset, swipe velocity).
class TakGestureEvent : public platform::Event {
    RUNTIME_CLASS(TakGestureEvent, runtime::Object)

    static inline const std::string TOUCH_BEGIN = "tak_touch_begin";
    static inline const std::string TOUCH_END = "tak_touch_end";
    static inline const std::string TOUCH_MOVE = "tak_touch_move";
    static inline const std::string TOUCH_OVER = "tak_touch_over";
    static inline const std::string TOUCH_OUT = "tak_touch_out";
    static inline const std::string TOUCH_ROLL_OVER = "tak_touch_roll_over";
    // The roll-out relay has always carried this text; listeners rely on it.
    static inline const std::string TOUCH_ROLL_OUT = "tak_touch_roll_in";
    static inline const std::string TOUCH_TAP = "tak_touch_tap";
    static inline const std::string GESTURE_TAP = "tak_gesture_tap";
    static inline const std::string GESTURE_LONG_PRESS = "tak_gesture_long_press";
    static inline const std::string GESTURE_PAN = "tak_gesture_pan";
    static inline const std::string GESTURE_SWIPE = "tak_gesture_swipe";
    static inline const std::string GESTURE_BEGIN = "tak_gesture_begin";
    static inline const std::string GESTURE_PINCH = "tak_gesture_pinch";
    static inline const std::string GESTURE_ROTATION = "tak_gesture_rotation";
    static inline const std::string GESTURE_END = "tak_gesture_end";

    /// Bubbles unless told otherwise; not cancelable unless told.
    TakGestureEvent(std::string type, std::optional<bool> bubbles, std::optional<bool> cancelable, double localX,
                    double localY, double stageX, double stageY, int touchPointID,
                    std::shared_ptr<TakGestureAgent> agent, runtime::Dynamic extra);

    double localX = 0, localY = 0;
    double stageX = 0, stageY = 0;
    int touchPointID = 0;
    std::shared_ptr<TakGestureAgent> agent;
    runtime::Dynamic extra;
    /// The recogniser's owner that dispatched the event. Not owned: the
    /// object may keep the events it receives.
    std::weak_ptr<host::GestureHost> dispatcher;

    /// type "(" id "): local=(x,y), stage=(x,y), extra=" payload.
    std::string toString() const override;
};

using TakGestureEventPtr = std::shared_ptr<TakGestureEvent>;

}  // namespace com::corvex
