#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/corvex/PointerEvent.h"
#include "com/corvex/TakGestureEvent.h"
#include "runtime/Object.h"

namespace com::corvex {

/// The display object a gesture recogniser works on, with the stage, clock
/// and tween services it needs. The display list implements it for a real
/// display object; tests implement it with a fixed transform and a manual
/// clock. All calls come on the main thread.
class GestureHost : public runtime::Object {
public:
    using TimerId = std::int64_t;
    using PointerHandler = std::function<void(const PointerEvent&)>;

    /// Stage position to the owner's coordinates and back.
    virtual GesturePoint globalToLocal(GesturePoint p) const { return p; }
    virtual GesturePoint localToGlobal(GesturePoint p) const { return p; }

    /// Dispatches a gesture event on the owner (bubbling up the display list).
    virtual void dispatch(const TakGestureEventPtr&) {}

    /// Registers the handler on the owner for these platform event types,
    /// replacing an earlier registration; an empty list removes it.
    virtual void listenPointer(const std::vector<std::string>& types, PointerHandler handler) {
        (void)types;
        (void)handler;
    }
    virtual void setMouseEnabled(bool) {}

    virtual double stageWidth() const { return 0; }
    virtual double stageHeight() const { return 0; }
    virtual bool touchSupported() const { return false; }
    virtual void setTouchPointInputMode() {}

    /// A stage-wide transparent sprite on top that sends the pointer events of
    /// the whole stage to the handler; lowering it keeps it for the next use.
    virtual void raiseOverlay(const std::vector<std::string>& types, PointerHandler handler) {
        (void)types;
        (void)handler;
    }
    virtual void lowerOverlay() {}

    /// The platform's millisecond clock.
    virtual double nowMs() const { return 0; }
    /// A tween-manager timer that calls onComplete after ms milliseconds.
    virtual TimerId startTimer(int ms, std::function<void()> onComplete) {
        (void)ms;
        (void)onComplete;
        return 0;
    }
    /// A linear two-value tween over ms milliseconds, reporting each advance.
    virtual TimerId startTween2(double from1, double to1, double from2, double to2, int ms,
                                std::function<void(double, double)> onUpdate) {
        (void)from1, (void)to1, (void)from2, (void)to2, (void)ms, (void)onUpdate;
        return 0;
    }
    /// Cancels a timer or tween; unknown or finished ids are ignored.
    virtual void cancel(TimerId) {}

    /// The owner's position, scale and rotation (degrees) in its parent.
    virtual double getX() const { return 0; }
    virtual double getY() const { return 0; }
    virtual void setX(double) {}
    virtual void setY(double) {}
    virtual double getScaleX() const { return 1; }
    virtual double getScaleY() const { return 1; }
    virtual void setScaleX(double) {}
    virtual void setScaleY(double) {}
    virtual double getRotation() const { return 0; }
    virtual void setRotation(double) {}
    /// The parent's conversions; identity without a parent.
    virtual GesturePoint parentLocalToGlobal(GesturePoint p) const { return p; }
    virtual GesturePoint parentGlobalToLocal(GesturePoint p) const { return p; }
};

using GestureHostPtr = std::shared_ptr<GestureHost>;

}  // namespace com::corvex
