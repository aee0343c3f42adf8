/*
 * Fills in a gesture or touch event and turns it into one line of text, and lists its members in a
 * runtime class table. The constructor sets every value passed to it, and toString only reads
 * them. The dispatcher is not among the arguments, so it stays an empty weak pointer until other
 * code assigns it.
 */
#include "com/corvex/input/TakGestureEvent.h"

#include "com/corvex/input/TakGestureAgent.h"
#include "platform/display/Point.h"
#include "runtime/ClassTable.h"

namespace com::corvex {

using runtime::formatFloat;

// The agent is held by a shared pointer, so an event that a listener keeps also keeps its
// recogniser alive.
TakGestureEvent::TakGestureEvent(std::string type_, std::optional<bool> bubbles_, std::optional<bool> cancelable_,
                                 double localX_, double localY_, double stageX_, double stageY_, int touchPointID_,
                                 std::shared_ptr<TakGestureAgent> agent_, runtime::Dynamic extra_)
    : platform::Event(std::move(type_), bubbles_.value_or(true), cancelable_.value_or(false)),
      localX(localX_),
      localY(localY_),
      stageX(stageX_),
      stageY(stageY_),
      touchPointID(touchPointID_),
      agent(std::move(agent_)),
      extra(std::move(extra_)) {}

std::string TakGestureEvent::toString() const {
    // The id is printed as a plain integer, so a tap with touch point 3 starts with
    // "tak_touch_tap(3): local=(".
    std::string s = type() + "(" + std::to_string(touchPointID) + "): local=(" + formatFloat(localX) + "," +
                    formatFloat(localY) + "), stage=(" + formatFloat(stageX) + "," + formatFloat(stageY) +
                    "), extra=";
    // A point payload, such as a pan offset, is written out by coordinates; any other payload, an
    // empty one included, goes through its own text conversion.
    if (auto p = extra.objectAs<platform::Point>())
        s += "Point(" + formatFloat(p->x) + "," + formatFloat(p->y) + ")";
    else
        s += extra.toText();
    return s;
}

// The constructor entry repeats the parameter types in declaration order, so a change to the
// signature has to be made here too.
RUNTIME_CLASS_TABLE(TakGestureEvent, "TakGestureEvent")
    RUNTIME_FIELD(localX)
    RUNTIME_FIELD(localY)
    RUNTIME_FIELD(stageX)
    RUNTIME_FIELD(stageY)
    RUNTIME_FIELD(touchPointID)
    RUNTIME_FIELD(agent)
    RUNTIME_FIELD(extra)
    RUNTIME_METHOD(toString)
    RUNTIME_STATIC_FIELD(TOUCH_BEGIN)
    RUNTIME_STATIC_FIELD(TOUCH_END)
    RUNTIME_STATIC_FIELD(TOUCH_MOVE)
    RUNTIME_STATIC_FIELD(TOUCH_OVER)
    RUNTIME_STATIC_FIELD(TOUCH_OUT)
    RUNTIME_STATIC_FIELD(TOUCH_ROLL_OVER)
    RUNTIME_STATIC_FIELD(TOUCH_ROLL_OUT)
    RUNTIME_STATIC_FIELD(TOUCH_TAP)
    RUNTIME_STATIC_FIELD(GESTURE_TAP)
    RUNTIME_STATIC_FIELD(GESTURE_LONG_PRESS)
    RUNTIME_STATIC_FIELD(GESTURE_PAN)
    RUNTIME_STATIC_FIELD(GESTURE_SWIPE)
    RUNTIME_STATIC_FIELD(GESTURE_BEGIN)
    RUNTIME_STATIC_FIELD(GESTURE_PINCH)
    RUNTIME_STATIC_FIELD(GESTURE_ROTATION)
    RUNTIME_STATIC_FIELD(GESTURE_END)
    RUNTIME_CONSTRUCTOR(std::string, std::optional<bool>, std::optional<bool>, double, double, double, double, int,
                        std::shared_ptr<TakGestureAgent>, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(TakGestureEvent)

}  // namespace com::corvex
