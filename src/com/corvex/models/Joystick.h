#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "com/corvex/host/JoystickHost.h"
#include "com/corvex/host/PointerEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "runtime/Class.h"

namespace com::corvex::models {

/// A virtual joystick drawn on screen for touch (or mouse) input: a ring and
/// a knob on the root layer, read through the assets (so images the
/// game-creation tool replaced are the ones shown). Whoever uses it polls its
/// distance (0 to 1) and direction (degrees); it presses no control.
/// Joysticks are kept by id and driven through the static operations; the
/// sprite itself is never put on the display list.
class Joystick : public platform::Sprite {
    RUNTIME_CLASS(Joystick, runtime::Object)

    std::shared_ptr<platform::Point> center = std::make_shared<platform::Point>();  ///< layer units
    double outerRadius = 0;
    double innerRadius = 0;
    /// Touch region, scaled pointer units.
    std::shared_ptr<platform::Rectangle> joystickBounds = std::make_shared<platform::Rectangle>();
    int joystickTouchID = -1;  ///< tracked touch, -1 when idle
    int id = 0;
    double joystickDistance = 0;   ///< 0 at the centre, 1 at full travel
    double joystickDirection = 0;  ///< degrees
    double joystickDefaultDirection = 0;
    int joystickType = 0;
    bool hideWhenReleased = false;
    std::shared_ptr<platform::Bitmap> outerImage, innerImage;
    double outerAlphaWhenReleased = 1.0, outerAlphaWhenPressed = 1.0;
    double innerAlphaWhenReleased = 1.0, innerAlphaWhenPressed = 1.0;
    bool isPressed = false;

    /// None until the first start.
    static inline std::optional<std::map<int, std::shared_ptr<Joystick>>> joystickMap;
    static inline int fixedCenter = 0;
    static inline int showWherePressed = 1;
    static inline int viewOffsetX = 0, viewOffsetY = 0;
    static inline bool initialized = false;

    static void setHost(std::shared_ptr<host::JoystickHost> host) { host_ = std::move(host); }

    static void addJoystick(int id, double x, double y, int kind, double left, double top, double width,
                            double height, bool hide);
    static void removeJoystick(int id);
    static void setJoystickImage(int id, bool outer, const std::string& imageName);
    static void setJoystickCenter(int id, double x, double y);
    /// The ring's radius when `outer` is true or left out, else the knob's.
    static void setJoystickRadius(int id, std::optional<bool> outer, double radius);
    static void setJoystickAlpha(int id, bool outer, double alpha, bool whenReleased);
    static void setDefaultDirection(int id, double degrees);
    static void alwaysHideRJ(int id);
    static void setTouchRegionForRJ(int id, double left, double top, double width, double height);
    static double getTouchRegionPropertyForRJ(int id, int property);
    static double getJoystickCenter(int id, bool x);
    static double getJoystickRadius(int id, bool inner);
    static double getJoystickDisDir(int id, bool distance);
    static bool isJoystickPressed(int id);
    static void resetStatics();

    void start();
    void stop();
    // The stage's pointer events: touch events where the platform has them,
    // mouse events (touch id 0) elsewhere.
    void onTouchBegin(const host::PointerEventPtr& e);
    void onTouchMove(const host::PointerEventPtr& e);
    void onTouchEnd(const host::PointerEventPtr& e);
    void onMouseDown(const std::shared_ptr<platform::MouseEvent>& e);
    void onMouseMove(const std::shared_ptr<platform::MouseEvent>& e);
    void onMouseUp(const std::shared_ptr<platform::MouseEvent>& e);
    void onBegin(double stageX, double stageY, int touchID);
    void onMove(double stageX, double stageY, int touchID);
    void onEnd(double stageX, double stageY, int touchID);

private:
    static std::shared_ptr<Joystick> get(int id);
    static std::string imagePath(const std::string& name, double scale);
    void pointerGeometry(double px, double py);
    void centreImages();
    void setAlphas(bool pressedState);
    void showImages(bool visible);

    static inline std::shared_ptr<host::JoystickHost> host_;
};

}  // namespace com::corvex::models
