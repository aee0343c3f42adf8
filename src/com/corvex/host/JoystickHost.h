#pragma once

#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace com::corvex::models {
class Joystick;
}

namespace com::corvex::host {

/// What the on-screen joystick needs of the engine: its scales and offsets,
/// the root layer that shows the images and the stage that sends the
/// pointer events.
class JoystickHost {
public:
    virtual ~JoystickHost() = default;
    /// Engine.SCALE: layer pixels per game unit.
    virtual double scale() const { return 1; }
    virtual double screenScaleX() const { return 1; }
    virtual double screenScaleY() const { return 1; }
    virtual int screenOffsetX() const { return 0; }
    virtual int screenOffsetY() const { return 0; }
    virtual bool touchSupported() const { return false; }
    virtual void setTouchPointInputMode() {}
    /// The engine's root layer; null when there is none.
    virtual std::shared_ptr<platform::DisplayObjectContainer> root() const { return nullptr; }
    /// Sends the stage's touch events (touch) or mouse events to the
    /// joystick's handlers, once however often it is asked; `unlisten` stops.
    virtual void listen(const std::shared_ptr<models::Joystick>& joystick, bool touch) { (void)joystick, (void)touch; }
    virtual void unlisten(const std::shared_ptr<models::Joystick>& joystick) { (void)joystick; }
};

}  // namespace com::corvex::host
