#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "com/corvex/GestureHost.h"
#include "com/corvex/PointerEvent.h"
#include "com/corvex/TakGestureEvent.h"
#include "runtime/Object.h"

namespace com::corvex {

/// One sample of a touch: identifier, time and position in stage and owner
/// coordinates.
class TouchPoint : public runtime::Object {
public:
    TouchPoint(const GestureHost& owner, const PointerEvent& e, int tid);

    int tid = 0;
    double lx = 0, ly = 0;
    double sx = 0, sy = 0;
    GesturePoint lpt, spt;
    double time = 0;  ///< seconds

    double distSqr(const TouchPoint& other) const {
        return (other.sx - sx) * (other.sx - sx) + (other.sy - sy) * (other.sy - sy);
    }
};

using TouchPointPtr = std::shared_ptr<TouchPoint>;

/// Recognises taps, long presses, pans, swipes and two-finger pinch and
/// rotation on one display object (its owner) and dispatches them there as
/// TakGestureEvents; in TOUCH_POINT mode it only relays pointer events.
class TakGestureAgent : public runtime::Object {
public:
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
    /// Platform event type to the system's touch type, mouse pairs first.
    static const std::vector<std::pair<std::string, std::string>> MAP;
    static const std::unordered_map<std::string, std::string> typeMap;
    static std::unordered_map<std::string, std::string> initTypeMap();

    /// Builds an agent on the owner and registers it for the owner's pointer events.
    static std::shared_ptr<TakGestureAgent> create(GestureHostPtr owner, int mode = GESTURE);
    explicit TakGestureAgent(GestureHostPtr owner, int mode = GESTURE);
    ~TakGestureAgent() override;

    int mode = GESTURE;
    double longPressDelay = 1.0;  ///< seconds
    double swipeTimeout = 0.1;    ///< seconds; 0 or less examines every release
    GestureHostPtr owner;
    TouchPointPtr touch0, touch1;
    std::deque<TouchPointPtr> touchList;  ///< newest first
    std::vector<std::string> listenEvents;
    std::optional<GestureHost::TimerId> longPressTimer;
    std::optional<GestureHost::TimerId> tweener;
    bool overlay = false;  ///< the capture overlay has been built
    int state = READY;

    void detach();
    bool handleTouch(const std::optional<std::string>& type, const PointerEvent& e, bool isPrimary, int touchPointID);
    void onMouse(const PointerEvent& e);
    void onTouch(const PointerEvent& e);
    void convertMouse(const PointerEvent& e);
    void convertTouch(const PointerEvent& e);
    static PointerEvent touchToMouse(const PointerEvent& e);
    void setReady();
    void setMove(const TouchPointPtr& pt);
    void setTwoFingerMove(const TouchPointPtr& pt);
    void sendLongPress(const TouchPointPtr& pt);
    void cancelLongPress();
    void stopTween();
    /// A listener that moves, scales and turns the owner by gesture events.
    std::function<void(const TakGestureEvent&)> getHandler(int panMode = PAN_XY);
    void handleEvent(int panMode, const TakGestureEvent& e);
    void startTweenXY(const GestureHostPtr& target, double duration, double x, double y);
    /// A stage resize: a raised overlay is taken down and rebuilt at the next gesture.
    void onStageResize();

    /// Stage offset to the parent space of a display object.
    static GesturePoint localOffset(const GestureHost& object, GesturePoint offset);
    static bool multitouchSupported(const GestureHost& host, int maxTouchPoints);

    /// Listeners called for every event of a type the agent dispatches; a
    /// listener registered again under the same key replaces the old one.
    using Listener = std::function<void(const TakGestureEvent&)>;
    void addListener(const std::string& type, const std::string& key, Listener fn);
    void removeListener(const std::string& type, const std::string& key);

    static void resetClassForTests();

private:
    void init();
    void dispatch(const std::string& type, double lx, double ly, double sx, double sy, GestureExtra extra = {});
    void dispatchAt(const std::string& type, const TouchPoint& pt, GestureExtra extra = {}) {
        dispatch(type, pt.lx, pt.ly, pt.sx, pt.sy, extra);
    }
    void relay(const PointerEvent& e, int touchPointID);
    void swipeTest(const TouchPointPtr& pt);
    void pinchAndRotation(const TouchPointPtr& pt, bool isPrimary);
    GestureHost::PointerHandler handler_;
    std::map<std::string, std::vector<std::pair<std::string, Listener>>> listeners_;
};

using TakGestureAgentPtr = std::shared_ptr<TakGestureAgent>;

}  // namespace com::corvex
