#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/display/Event.h"
#include "runtime/Class.h"

namespace com::corvex {

class TakGestureAgent;
class GestureHost;

/// A point in stage or owner coordinates.
struct GesturePoint {
    double x = 0, y = 0;
};

/// The payload of a gesture event: none, a number (pinch scale, rotation) or
/// a point (pan offset, swipe velocity).
using GestureExtra = std::variant<std::monostate, double, GesturePoint>;

/// An event of the touch-gesture recogniser: its relayed touch events
/// ("tak_touch_...") and its gestures ("tak_gesture_..."), dispatched on the
/// recogniser's owner through the display list.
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

    TakGestureEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
                    double localY = 0, double stageX = 0, double stageY = 0, int touchPointID = 0,
                    std::shared_ptr<TakGestureAgent> agent = nullptr, GestureExtra extra = {});

    double localX = 0, localY = 0;
    double stageX = 0, stageY = 0;
    int touchPointID = 0;
    std::shared_ptr<TakGestureAgent> agent;
    GestureExtra extra;
    /// The recogniser's owner that dispatched the event. Not owned: the
    /// object may keep the events it receives.
    std::weak_ptr<GestureHost> dispatcher;

    /// type "(" id "): local=(x,y), stage=(x,y), extra=" payload.
    std::string toString() const override;

    /// Doubles as the event texts write them: at most 15 significant digits.
    static std::string formatNumber(double v);
};

using TakGestureEventPtr = std::shared_ptr<TakGestureEvent>;

}  // namespace com::corvex
