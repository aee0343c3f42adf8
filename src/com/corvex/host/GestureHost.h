#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/host/PointerEvent.h"
#include "platform/display/Point.h"
#include "runtime/Object.h"

namespace com::corvex {
class TakGestureEvent;
}

namespace com::corvex::host {

/// The display object a gesture recogniser works on, with the stage and the
/// clock it needs. The display list implements it for a real display object
/// (DisplayGestureHost); tests implement it with a fixed transform and a
/// manual clock. All calls come on the main thread.
class GestureHost : public runtime::Object {
public:
    using PointerHandler = std::function<void(const PointerEventPtr&)>;
    using GestureListener = std::function<void(const std::shared_ptr<TakGestureEvent>&)>;
    /// A listener is removed by the handle it was added with.
    using GestureListenerPtr = std::shared_ptr<GestureListener>;

    /// Stage position to the owner's coordinates and back.
    virtual platform::Point globalToLocal(const platform::Point& p) const { return p; }
    virtual platform::Point localToGlobal(const platform::Point& p) const { return p; }

    /// Dispatches a gesture event on the owner (bubbling up the display list).
    virtual void dispatch(const std::shared_ptr<TakGestureEvent>&) {}
    /// Listeners of the owner for a gesture event type.
    virtual void addGestureListener(const std::string& type, const GestureListenerPtr& listener) {
        (void)type, (void)listener;
    }
    virtual void removeGestureListener(const std::string& type, const GestureListenerPtr& listener) {
        (void)type, (void)listener;
    }

    /// Registers the handler on the owner for these platform event types,
    /// replacing an earlier registration; an empty list removes it.
    virtual void listenPointer(const std::vector<std::string>& types, PointerHandler handler) {
        (void)types, (void)handler;
    }
    virtual void setMouseEnabled(bool) {}

    virtual double stageWidth() const { return 0; }
    virtual double stageHeight() const { return 0; }
    virtual bool touchSupported() const { return false; }
    virtual void setTouchPointInputMode() {}
    /// Calls the function whenever the stage is resized; an empty one stops.
    virtual void listenResize(std::function<void()> onResize) { (void)onResize; }

    /// A new stage-wide transparent sprite that, while raised on top of the
    /// stage, sends the pointer events of the whole stage to the handler.
    virtual runtime::ObjectPtr makeOverlay() { return nullptr; }
    virtual void raiseOverlay(const runtime::ObjectPtr& overlay, const std::vector<std::string>& types,
                              PointerHandler handler) {
        (void)overlay, (void)types, (void)handler;
    }
    /// Takes the overlay off the stage and removes its handler.
    virtual void lowerOverlay(const runtime::ObjectPtr& overlay) { (void)overlay; }

    /// The platform's millisecond clock.
    virtual double nowMs() const { return 0; }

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
    virtual platform::Point parentLocalToGlobal(const platform::Point& p) const { return p; }
    virtual platform::Point parentGlobalToLocal(const platform::Point& p) const { return p; }
};

using GestureHostPtr = std::shared_ptr<GestureHost>;

}  // namespace com::corvex::host
