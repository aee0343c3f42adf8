#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"

namespace com::corvex::models {

/// A bitmap of the on-screen joystick on the engine's root layer.
class JoystickImage : public runtime::Object {
public:
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double getX() const = 0;
    virtual double getY() const = 0;
    virtual void setX(double) = 0;
    virtual void setY(double) = 0;
    virtual void setAlpha(double) = 0;
    virtual void setVisible(bool) = 0;
};

using JoystickImagePtr = std::shared_ptr<JoystickImage>;

/// What the on-screen joystick needs of the engine: its scales and offsets,
/// images from the assets and the root layer to show them on.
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
    /// A new bitmap of the asset; an empty one (width 0) when it does not exist.
    virtual JoystickImagePtr loadImage(const std::string& path) = 0;
    /// Adds above the root layer's children, or removes.
    virtual void addToRoot(const JoystickImagePtr&) {}
    virtual void removeFromRoot(const JoystickImagePtr&) {}
};

}  // namespace com::corvex::models
