#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "com/corvex/input/TakGestureEvent.h"
#include "com/corvex/host/GestureHost.h"
#include "com/corvex/host/PointerEvent.h"
#include "platform/display/Point.h"
#include "runtime/Class.h"

namespace com::corvex {

namespace utils::motion {
class TweenTimer;
class TweenFloat2;
}  // namespace utils::motion

using host::GestureHost;
using host::GestureHostPtr;
using host::PointerEvent;
using host::PointerEventPtr;

/// One sample of a touch: identifier, time and position in stage and owner
/// coordinates.
class TouchPoint : public runtime::Object {
    RUNTIME_CLASS(TouchPoint, runtime::Object)

    /// The stage position of the event, taken into the owner's coordinates,
    /// stamped with the owner's clock.
    TouchPoint(const GestureHostPtr& owner, const PointerEventPtr& e, int tid);

    int tid = 0;
    double lx = 0, ly = 0;
    double sx = 0, sy = 0;
    std::shared_ptr<platform::Point> lpt, spt;
    double time = 0;  ///< seconds

    double distSqr(const std::shared_ptr<TouchPoint>& other) const;
};

using TouchPointPtr = std::shared_ptr<TouchPoint>;

/// Recognises taps, long presses, pans, swipes and two-finger pinch and
/// rotation on one display object (its owner) and dispatches them there as
/// TakGestureEvents; in TOUCH_POINT mode it only relays pointer events. The
/// long press and the glide run on the tween manager.
class TakGestureAgent : public runtime::Object {
    RUNTIME_CLASS(TakGestureAgent, runtime::Object)

    static constexpr int TOUCH_POINT = 1;
    static constexpr int GESTURE = 2;
    static constexpr int GESTURE_CAPTURE = 3;
    static constexpr int PAN_X = 1;
    static constexpr int PAN_Y = 2;
    static constexpr int PAN_XY = 3;
    static constexpr int READY = 0;
    static constexpr int BEGIN = 1;
    static constexpr int TWO_FINGER_MOVE = 2;
    static constexpr int MOVE = 4;
    static constexpr double R2D = 57.29577951308232;
    static constexpr double SWIPE_SCROLL_TIME = 2.0;
    static constexpr double SWIPE_SAMPLE_TIME = 0.2;
    static constexpr double VELOCITY_RATIO = 0.25;

    static inline bool initialized = false;
    /// Squared move tolerance in stage pixels: (0.8 % of the stage diagonal)²,
    /// fixed when the first agent is built.
    static inline double moveToleSqr = 1.0;

    static const std::vector<std::string> touchEvents;
    static const std::vector<std::string> mouseEvents;
    static const std::vector<std::string> geTouchEvents;
    static const std::vector<std::string> geMouseEvents;
    /// Pairs of platform event type and the system's touch type, flat, the
    /// mouse pairs first.
    static const std::vector<std::string> MAP;
    static const std::unordered_map<std::string, std::string> typeMap;
    static std::unordered_map<std::string, std::string> initTypeMap();

    /// Builds an agent on the owner and registers it for the owner's pointer
    /// events. The mode is GESTURE when none is given.
    TakGestureAgent(GestureHostPtr owner, std::optional<int> mode);
    ~TakGestureAgent() override;

    int mode = GESTURE;
    double longPressDelay = 1.0;  ///< seconds
    double swipeTimeout = 0.1;    ///< seconds; 0 or less examines every release
    GestureHostPtr owner;
    TouchPointPtr touch0, touch1;
    std::vector<TouchPointPtr> touchList;  ///< newest first
    std::vector<std::string> listenEvents;
    /// The one handler registered for every type of listenEvents.
    host::GestureHost::PointerHandler handler;
    std::shared_ptr<utils::motion::TweenTimer> longPressTimer;
    std::shared_ptr<utils::motion::TweenFloat2> tweener;
    /// The capture surface of GESTURE_CAPTURE, made by the owner at the first
    /// gesture and again after a stage resize.
    runtime::ObjectPtr overlay;
    int state = READY;

    void detach();
    bool handleTouch(const runtime::NullableText& type, const PointerEventPtr& e, bool isPrimary, int touchPointID);
    void onMouse(const PointerEventPtr& e);
    void onTouch(const PointerEventPtr& e);
    void convertMouse(const PointerEventPtr& e);
    void convertTouch(const PointerEventPtr& e);
    PointerEventPtr touchToMouse(const PointerEventPtr& e) const;
    void setReady();
    void setMove(const TouchPointPtr& pt);
    void setTwoFingerMove(const TouchPointPtr& pt);
    void sendLongPress(const TouchPointPtr& pt);
    void cancelLongPress();
    void stopTween();
    /// A listener that moves, scales and turns the owner by gesture events.
    host::GestureHost::GestureListener getHandler(int panMode);
    void handleEvent(int panMode, const TakGestureEventPtr& e);
    void startTweenXY(const GestureHostPtr& target, double duration, double x, double y);

    /// The one-time class initialisation: the move tolerance from the stage
    /// of the given display object, touch points as the input mode.
    static void init(const GestureHostPtr& stageOf);
    /// Stage offset to the parent space of a display object.
    static std::shared_ptr<platform::Point> localOffset(const GestureHostPtr& object,
                                                        const std::shared_ptr<platform::Point>& offset);
    static bool get_multitouchSupported();

    /// Back to the state before the first agent (a game reload builds its
    /// recogniser on the stage as it is then).
    static void resetStatics();

private:
    void dispatch(const std::string& type, double lx, double ly, double sx, double sy, runtime::Dynamic extra = {});
    void dispatchAt(const std::string& type, const TouchPoint& pt, runtime::Dynamic extra = {}) {
        dispatch(type, pt.lx, pt.ly, pt.sx, pt.sy, std::move(extra));
    }
    void relay(const PointerEventPtr& e, int touchPointID);
    void swipeTest(const TouchPointPtr& pt);
    void pinchAndRotation(const TouchPointPtr& pt, bool isPrimary);
    void onStageResize();
    std::shared_ptr<TakGestureAgent> self();
    /// What the handlers reach the agent through; cleared when it goes.
    std::shared_ptr<TakGestureAgent*> alive_ = std::make_shared<TakGestureAgent*>(this);
};

using TakGestureAgentPtr = std::shared_ptr<TakGestureAgent>;

}  // namespace com::corvex
