#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/corvex/models/JoystickHost.h"
#include "runtime/Class.h"

namespace com::corvex::models {

/// A virtual joystick drawn on screen for touch (or mouse) input: a ring and
/// a knob on the root layer. Whoever uses it polls its distance (0 to 1) and
/// direction (degrees); it presses no control. Joysticks are kept by id and
/// driven through the static operations.
class Joystick : public runtime::Object {
    RUNTIME_CLASS(Joystick, runtime::Object)

    struct Point {
        double x = 0, y = 0;
    };
    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };

    Point center;                  ///< layer units
    double outerRadius = 0;
    double innerRadius = 0;
    Rect joystickBounds;           ///< touch region, scaled pointer units
    int joystickTouchID = -1;      ///< tracked touch, -1 when idle
    int id = 0;
    double joystickDistance = 0;   ///< 0 at the centre, 1 at full travel
    double joystickDirection = 0;  ///< degrees
    double joystickDefaultDirection = 0;
    int joystickType = 0;
    bool hideWhenReleased = false;
    JoystickImagePtr outerImage, innerImage;
    double outerAlphaWhenReleased = 1.0, outerAlphaWhenPressed = 1.0;
    double innerAlphaWhenReleased = 1.0, innerAlphaWhenPressed = 1.0;
    bool isPressed = false;

    static inline std::optional<std::map<int, std::shared_ptr<Joystick>>> joystickMap;
    static inline int fixedCenter = 0;
    static inline int showWherePressed = 1;
    static inline int viewOffsetX = 0, viewOffsetY = 0;
    static inline bool initialized = false;

    static void setHost(std::shared_ptr<JoystickHost> host) { host_ = std::move(host); }

    static void addJoystick(int id, double x, double y, int kind = 0, double left = 0, double top = 0,
                            double width = 0, double height = 0, bool hide = false);
    static void removeJoystick(int id);
    static void setJoystickImage(int id, bool outer, const std::string& imageName);
    static void setJoystickCenter(int id, double x, double y);
    static void setJoystickRadius(int id, bool outer, double radius);
    static void setJoystickAlpha(int id, bool outer = true, double alpha = 1.0, bool whenReleased = true);
    static void setDefaultDirection(int id, double degrees);
    static void alwaysHideRJ(int id);
    static void setTouchRegionForRJ(int id, double left = 0, double top = 0, double width = 0, double height = 0);
    static double getTouchRegionPropertyForRJ(int id, int property);
    static double getJoystickCenter(int id, bool x = true);
    static double getJoystickRadius(int id, bool inner = true);
    static double getJoystickDisDir(int id, bool distance = true);
    static bool isJoystickPressed(int id);
    static void resetStatics();

    /// The stage's pointer events, sent to every started joystick: touch
    /// events where the platform has touch, mouse events (touch id 0) elsewhere.
    static void dispatchTouchBegin(double stageX, double stageY, int touchID);
    static void dispatchTouchMove(double stageX, double stageY, int touchID);
    static void dispatchTouchEnd(double stageX, double stageY, int touchID);
    static void dispatchMouseDown(double stageX, double stageY);
    static void dispatchMouseMove(double stageX, double stageY);
    static void dispatchMouseUp(double stageX, double stageY);

    void start();
    void stop();
    void onBegin(double stageX, double stageY, int touchID);
    void onMove(double stageX, double stageY, int touchID);
    void onEnd(double stageX, double stageY, int touchID);

private:
    static std::shared_ptr<Joystick> get(int id);
    static std::string imagePath(const std::string& name, double scale);
    void pointerGeometry(double px, double py);
    void centreImages();
    void setAlphas(bool pressedState);

    static inline std::shared_ptr<JoystickHost> host_;
    /// Joysticks whose handlers are installed; starting again does not add twice.
    static inline std::vector<std::weak_ptr<Joystick>> listening_;
    static inline bool listeningToTouch_ = false;
};

}  // namespace com::corvex::models
