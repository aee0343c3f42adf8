/*
 * Turns pointer events of an owner object into gestures by running each touch through a state
 * machine: READY, BEGIN, then MOVE or TWO_FINGER_MOVE, and back to READY. onMouse and onTouch
 * translate event names and pass samples to handleTouch, which dispatches gestures to the agent's
 * own listeners and then to the owner. The handler from getHandler can apply those gestures to the
 * owner's position, scale and rotation. Agents must be owned by a shared_ptr, because dispatching
 * calls shared_from_this, and the move tolerance is shared by all agents.
 */
#include "com/corvex/TakGestureAgent.h"

#include <algorithm>
#include <cmath>

namespace com::corvex {

namespace {

constexpr double PI = 3.14159265358979323846;

/// Milliseconds from seconds for the tween manager, safe for any double.
int toMs(double seconds) {
    double ms = seconds * 1000.0;
    if (!(ms > 0)) return 0;
    if (ms >= 2147483647.0) return 2147483647;
    return static_cast<int>(ms);
}

double length(GesturePoint p) { return std::sqrt(p.x * p.x + p.y * p.y); }

}  // namespace

const std::vector<std::string> TakGestureAgent::touchEvents = {
    "touchBegin", "touchEnd", "touchMove", "touchOver", "touchOut", "touchRollOver", "touchRollOut", "touchTap"};
const std::vector<std::string> TakGestureAgent::mouseEvents = {
    "mouseDown", "mouseUp", "mouseMove", "mouseOver", "mouseOut", "rollOver", "rollOut", "click"};
const std::vector<std::string> TakGestureAgent::geTouchEvents = {"touchBegin", "touchEnd", "touchMove", "touchOut"};
const std::vector<std::string> TakGestureAgent::geMouseEvents = {"mouseDown", "mouseUp", "mouseMove", "mouseOut"};

// Mouse and touch names lead to the same tak_touch_ types, so handleTouch needs only one
// vocabulary for both kinds of input.
const std::vector<std::pair<std::string, std::string>> TakGestureAgent::MAP = {
    {"mouseDown", "tak_touch_begin"},     {"mouseUp", "tak_touch_end"},
    {"mouseMove", "tak_touch_move"},      {"mouseOver", "tak_touch_over"},
    {"mouseOut", "tak_touch_out"},        {"rollOver", "tak_touch_roll_over"},
    {"rollOut", "tak_touch_roll_in"},     {"click", "tak_touch_tap"},
    {"touchBegin", "tak_touch_begin"},    {"touchEnd", "tak_touch_end"},
    {"touchMove", "tak_touch_move"},      {"touchOver", "tak_touch_over"},
    {"touchOut", "tak_touch_out"},        {"touchRollOver", "tak_touch_roll_over"},
    {"touchRollOut", "tak_touch_roll_in"}, {"touchTap", "tak_touch_tap"},
};

std::unordered_map<std::string, std::string> TakGestureAgent::initTypeMap() {
    std::unordered_map<std::string, std::string> m;
    for (const auto& [from, to] : MAP) m[from] = to;
    return m;
}

// Must stay below MAP in this file: statics of one translation unit are initialised in order of
// definition, and initTypeMap reads MAP.
const std::unordered_map<std::string, std::string> TakGestureAgent::typeMap = TakGestureAgent::initTypeMap();

namespace {
std::optional<std::string> mapType(const std::string& platformType) {
    auto it = TakGestureAgent::typeMap.find(platformType);
    if (it == TakGestureAgent::typeMap.end()) return std::nullopt;
    return it->second;
}
}  // namespace

TouchPoint::TouchPoint(const GestureHost& owner, const PointerEvent& e, int tid_) : tid(tid_) {
    sx = e.stageX;
    sy = e.stageY;
    spt = {sx, sy};
    lpt = owner.globalToLocal(spt);
    lx = lpt.x;
    ly = lpt.y;
    double ms = owner.nowMs();
    // A clock at zero or below, or NaN, is stamped as 0, so the differences taken in swipeTest
    // stay ordinary numbers.
    time = ms > 0 ? ms / 1000.0 : 0.0;
}

std::shared_ptr<TakGestureAgent> TakGestureAgent::create(GestureHostPtr owner, int mode) {
    return std::make_shared<TakGestureAgent>(std::move(owner), mode);
}

// Only plain `this` is captured here, since shared_from_this does not work until construction has
// finished. The mode picks the handler: TOUCH_POINT relays events unchanged in meaning, the other
// modes recognise gestures.
TakGestureAgent::TakGestureAgent(GestureHostPtr owner_, int mode_) {
    longPressDelay = 1.0;
    swipeTimeout = 0.1;
    owner = std::move(owner_);
    mode = mode_;
    if (!initialized && owner) init();
    if (owner) owner->setMouseEnabled(true);
    if (mode == TOUCH_POINT) {
        listenEvents = mouseEvents;
        handler_ = [this](const PointerEvent& e) { convertMouse(e); };
    } else {
        listenEvents = geMouseEvents;
        handler_ = [this](const PointerEvent& e) { onMouse(e); };
    }
    // The handler holds this agent without ownership; detach removes it
    // before the agent goes, and so does the destructor.
    if (owner) owner->listenPointer(listenEvents, handler_);
    touchList.clear();
    setReady();
}

// Pending timers need no cancelling for memory's sake, because the long-press callback holds the
// agent weakly and the tween callback holds only its target. The pointer handler holds a raw
// pointer and has to go.
TakGestureAgent::~TakGestureAgent() {
    if (!owner) return;
    owner->listenPointer({}, nullptr);
    if (overlay && mode == GESTURE_CAPTURE) owner->lowerOverlay();
}

// Runs once per process, for the first agent that has an owner. On an 800 by 600 stage the
// diagonal is 1000, the tolerance 8 pixels and the stored square 64, which spares distSqr a square
// root.
void TakGestureAgent::init() {
    initialized = true;
    double d = std::hypot(owner->stageWidth(), owner->stageHeight());
    moveToleSqr = (0.008 * d) * (0.008 * d);
    if (owner->touchSupported()) owner->setTouchPointInputMode();
}

bool TakGestureAgent::multitouchSupported(const GestureHost& host, int maxTouchPoints) {
    return host.touchSupported() && maxTouchPoints > 1;
}

void TakGestureAgent::resetClassForTests() {
    initialized = false;
    moveToleSqr = 1.0;
}

// Replacing an existing key keeps its place in the list, so the calling order does not change.
void TakGestureAgent::addListener(const std::string& type, const std::string& key, Listener fn) {
    auto& list = listeners_[type];
    for (auto& entry : list)
        if (entry.first == key) {
            entry.second = std::move(fn);
            return;
        }
    list.emplace_back(key, std::move(fn));
}

void TakGestureAgent::removeListener(const std::string& type, const std::string& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.first == key; }), list.end());
}

void TakGestureAgent::dispatch(const std::string& type, double lx, double ly, double sx, double sy,
                               GestureExtra extra) {
    if (!owner) return;
    auto ev = std::make_shared<TakGestureEvent>(type, true, false, lx, ly, sx, sy, 0,
                                                std::static_pointer_cast<TakGestureAgent>(shared_from_this()), extra);
    ev->dispatcher = owner;
    // A listener may call detach, which resets `owner`; this copy keeps the host alive and
    // reachable for the final dispatch. Because the listeners run from a snapshot, one removed
    // during the dispatch still receives this event.
    GestureHostPtr keep = owner;
    if (auto it = listeners_.find(type); it != listeners_.end()) {
        auto snapshot = it->second;  // a listener may register or remove others
        for (auto& [key, fn] : snapshot)
            if (fn) fn(*ev);
    }
    keep->dispatch(ev);
}

// The tween, the timer and the overlay are all undone through the owner, so stopTween and setReady
// have to run before the owner is released. Afterwards handleTouch and dispatch return early.
void TakGestureAgent::detach() {
    stopTween();
    setReady();
    if (owner) owner->listenPointer({}, nullptr);
    owner.reset();
    overlay = false;
    listeners_.clear();
}

// Event types missing from typeMap are dropped. The event goes straight to the owner and does not
// pass through listeners_.
void TakGestureAgent::relay(const PointerEvent& e, int touchPointID) {
    if (!owner) return;
    auto type = mapType(e.type);
    if (!type) return;
    auto ev = std::make_shared<TakGestureEvent>(*type, e.bubbles, e.cancelable, e.localX, e.localY, e.stageX,
                                                e.stageY, touchPointID,
                                                std::static_pointer_cast<TakGestureAgent>(shared_from_this()));
    ev->dispatcher = owner;
    GestureHostPtr keep = owner;
    keep->dispatch(ev);
}

void TakGestureAgent::convertMouse(const PointerEvent& e) {
    // A move without a pressed button is mere hovering, which a finger cannot do, so it is not
    // relayed. onMouse filters the same way.
    if (e.type == "mouseDown" || e.type == "mouseUp" || e.type == "click" || e.buttonDown) relay(e, 0);
}

void TakGestureAgent::convertTouch(const PointerEvent& e) { relay(e, e.touchPointID); }

void TakGestureAgent::onMouse(const PointerEvent& e) {
    if (e.type == "mouseDown" || e.type == "mouseUp" || e.buttonDown) handleTouch(mapType(e.type), e, true, 0);
}

PointerEvent TakGestureAgent::touchToMouse(const PointerEvent& e) {
    static const std::unordered_map<std::string, std::string> toMouse = {
        {"touchBegin", "mouseDown"}, {"touchEnd", "mouseUp"},        {"touchMove", "mouseMove"},
        {"touchOut", "mouseOut"},    {"touchOver", "mouseOver"},     {"touchRollOut", "rollOut"},
        {"touchRollOver", "rollOver"}, {"touchTap", "click"},
    };
    PointerEvent m = e;
    auto it = toMouse.find(e.type);
    m.type = it == toMouse.end() ? "mouseMove" : it->second;
    m.buttonDown = false;
    m.delta = 0;
    m.clickCount = 0;
    return m;
}

// Fingers are told apart by identifier. With touch0 holding 5 and touch1 empty, identifier 7
// becomes the secondary finger, and 9 is ignored once 7 is stored in touch1. The gesture type is
// taken from the original event, before touchToMouse renames it.
void TakGestureAgent::onTouch(const PointerEvent& e) {
    int id = e.touchPointID;
    bool primary;
    if (!touch0 || touch0->tid == id) primary = true;
    else if (!touch1 || touch1->tid == id) primary = false;
    else return;  // a third finger
    handleTouch(mapType(e.type), touchToMouse(e), primary, id);
}

bool TakGestureAgent::handleTouch(const std::optional<std::string>& type, const PointerEvent& e, bool isPrimary,
                                  int touchPointID) {
    if (!owner) return false;
    auto pt = std::make_shared<TouchPoint>(*owner, e, touchPointID);
    const TouchPointPtr& prev = isPrimary ? touch0 : touch1;
    const std::string t = type.value_or("");
    // A dropped move leaves `prev` alone, so small steps add up. With a tolerance of 8 pixels, a
    // step of 5 is ignored (25 < 64), but a second step of 5 the same way is measured as 10 and
    // passes. Until then the state stays BEGIN, so a trembling finger can still give a tap or a
    // long press.
    if (t == TakGestureEvent::TOUCH_MOVE && prev && prev->distSqr(*pt) < moveToleSqr) return false;

    switch (state) {
        case READY:
            if (isPrimary && t == TakGestureEvent::TOUCH_BEGIN) {
                touch0 = pt;
                cancelLongPress();
                std::weak_ptr<TakGestureAgent> self = std::static_pointer_cast<TakGestureAgent>(shared_from_this());
                longPressTimer = owner->startTimer(toMs(longPressDelay), [self, pt] {
                    if (auto a = self.lock()) a->sendLongPress(pt);
                });
                // A new touch stops a glide still running from an earlier swipe, so the object
                // stays under the finger.
                stopTween();
                if (mode == GESTURE_CAPTURE) {
                    overlay = true;
                    owner->raiseOverlay(listenEvents, handler_);
                }
                state = BEGIN;
                return true;
            }
            return false;
        case BEGIN:
            if (isPrimary && t == TakGestureEvent::TOUCH_END) {
                dispatchAt(TakGestureEvent::GESTURE_TAP, *pt);
                setReady();
                return true;
            }
            if (isPrimary && t == TakGestureEvent::TOUCH_MOVE) {
                // The offset runs from the last accepted sample, not from the start of the touch:
                // touch0 at x 100 and a move to 112 give 12. setMove then makes this point the
                // next reference, so listeners can simply add up the offsets.
                dispatchAt(TakGestureEvent::GESTURE_PAN, *pt, GesturePoint{pt->sx - touch0->sx, pt->sy - touch0->sy});
                setMove(pt);
                return true;
            }
            if (!isPrimary && t == TakGestureEvent::TOUCH_BEGIN) {
                setTwoFingerMove(pt);
                return true;
            }
            return false;
        case MOVE:
            if (isPrimary && t == TakGestureEvent::TOUCH_MOVE) {
                dispatchAt(TakGestureEvent::GESTURE_PAN, *pt, GesturePoint{pt->sx - touch0->sx, pt->sy - touch0->sy});
                setMove(pt);
                return true;
            }
            // Leaving the object ends a pan like a release, but only if the event is the owner's
            // own and not a child's. In capture mode the overlay receives the events, so leaving
            // does not count.
            if (isPrimary && (t == TakGestureEvent::TOUCH_END ||
                              (t == TakGestureEvent::TOUCH_OUT && e.targetIsListener && mode != GESTURE_CAPTURE))) {
                // Must come before setReady, which clears the touch0 and touchList that the swipe
                // is calculated from.
                swipeTest(pt);
                setReady();
                return true;
            }
            if (!isPrimary && t == TakGestureEvent::TOUCH_BEGIN) {
                dispatchAt(TakGestureEvent::GESTURE_BEGIN, *pt);
                setTwoFingerMove(pt);
                return true;
            }
            return false;
        case TWO_FINGER_MOVE:
            // Lifting either finger ends the gesture. The finger left on the screen is then
            // ignored until a new touch begins, because READY accepts nothing else.
            if (t == TakGestureEvent::TOUCH_END) {
                dispatchAt(TakGestureEvent::GESTURE_END, *pt);
                setReady();
                return true;
            }
            if (t == TakGestureEvent::TOUCH_MOVE) {
                // Needs the finger's previous position, so the stored point is replaced only
                // afterwards.
                pinchAndRotation(pt, isPrimary);
                (isPrimary ? touch0 : touch1) = pt;
                return true;
            }
            return false;
        default:
            return true;
    }
}

void TakGestureAgent::swipeTest(const TouchPointPtr& pt) {
    if (!(swipeTimeout <= 0 || pt->time - touch0->time < swipeTimeout)) return;
    if (touchList.empty()) return;
    TouchPointPtr last = touchList.front();
    touchList.pop_front();
    TouchPointPtr first;
    for (const auto& entry : touchList) {
        if (last->time - entry->time > SWIPE_SAMPLE_TIME) break;
        first = entry;
    }
    if (!first) return;
    double dt = last->time - first->time;
    // Samples stamped in the same millisecond give no velocity; a swipe of
    // infinite speed would only move its listeners out of the world.
    if (!(dt > 0)) return;
    double dx = last->sx - first->sx, dy = last->sy - first->sy;
    double angle = std::atan2(dy, dx);
    double speed = std::sqrt(dx * dx + dy * dy) / dt * VELOCITY_RATIO;
    if (!std::isfinite(speed)) return;
    dispatchAt(TakGestureEvent::GESTURE_SWIPE, *pt, GesturePoint{speed * std::cos(angle), speed * std::sin(angle)});
}

// Compares the line between the fingers before and after one of them moved. With the other finger
// at (0,0), a move from (100,0) to (150,0) gives a scale of 1.5 and no rotation, so only a pinch
// is sent. Both values are relative to the previous sample and must be accumulated by the
// listener.
void TakGestureAgent::pinchAndRotation(const TouchPointPtr& pt, bool isPrimary) {
    const TouchPointPtr& other = isPrimary ? touch1 : touch0;
    const TouchPointPtr& same = isPrimary ? touch0 : touch1;
    if (!other || !same) return;
    double before = std::hypot(same->sx - other->sx, same->sy - other->sy);
    // Two touches on one spot have no distance or direction to compare with.
    if (!(before > 0)) return;
    double after = std::hypot(pt->sx - other->sx, pt->sy - other->sy);
    double scale = after / before;
    // Going from 179 to -179 degrees gives a raw difference of -358 degrees, which the correction
    // below turns into 2.
    double rotation = std::atan2(pt->sy - other->sy, pt->sx - other->sx) -
                      std::atan2(same->sy - other->sy, same->sx - other->sx);
    // Crossing the negative x axis must read as a small turn, not a full one.
    if (rotation > PI) rotation -= 2 * PI;
    else if (rotation <= -PI) rotation += 2 * PI;
    GesturePoint centre{(other->lx + same->lx) / 2, (other->ly + same->ly) / 2};
    GesturePoint stage = owner->localToGlobal(centre);
    if (scale != 1.0) dispatch(TakGestureEvent::GESTURE_PINCH, centre.x, centre.y, stage.x, stage.y, scale);
    // A pinch listener may have detached the agent, so the owner is checked again before the
    // second event.
    if (rotation != 0.0 && owner)
        dispatch(TakGestureEvent::GESTURE_ROTATION, centre.x, centre.y, stage.x, stage.y, rotation);
}

// Every gesture ends here, and it also works after the owner is gone. `overlay` stays true once
// the overlay is built, so lowerOverlay can be called again when it is already down.
void TakGestureAgent::setReady() {
    state = READY;
    touch0.reset();
    touch1.reset();
    touchList.clear();
    cancelLongPress();
    if (overlay && mode == GESTURE_CAPTURE && owner) owner->lowerOverlay();
}

void TakGestureAgent::setMove(const TouchPointPtr& pt) {
    state = MOVE;
    // The previous point goes to the front, which keeps the newest-first order that swipeTest
    // relies on when it stops at the first sample that is too old.
    if (touch0) touchList.push_front(touch0);
    touch0 = pt;
    cancelLongPress();
}

void TakGestureAgent::setTwoFingerMove(const TouchPointPtr& pt) {
    state = TWO_FINGER_MOVE;
    touch1 = pt;
    cancelLongPress();
}

// Going back to READY means the release that follows matches no case, so a long press is not also
// reported as a tap.
void TakGestureAgent::sendLongPress(const TouchPointPtr& pt) {
    dispatchAt(TakGestureEvent::GESTURE_LONG_PRESS, *pt);
    setReady();
}

void TakGestureAgent::cancelLongPress() {
    if (!longPressTimer) return;
    auto id = *longPressTimer;
    // The member is cleared before the owner is called, so a nested call finds nothing left to
    // cancel. stopTween does the same.
    longPressTimer.reset();
    if (owner) owner->cancel(id);
}

void TakGestureAgent::stopTween() {
    if (!tweener) return;
    auto id = *tweener;
    tweener.reset();
    if (owner) owner->cancel(id);
}

void TakGestureAgent::onStageResize() {
    if (mode != GESTURE_CAPTURE) return;
    // Take a raised overlay down before forgetting it, or it would stay on
    // the stage catching every pointer event.
    if (overlay && state != READY && owner) owner->lowerOverlay();
    // With the flag cleared, setReady and the destructor leave the overlay alone until the next
    // touch begin raises one.
    overlay = false;
}

// Converts by moving the object's position in stage space and taking the difference after
// converting back, which accounts for the parent's scale and rotation. Under a parent scaled by 2,
// a stage offset of 10 becomes 5.
GesturePoint TakGestureAgent::localOffset(const GestureHost& object, GesturePoint offset) {
    GesturePoint pos{object.getX(), object.getY()};
    GesturePoint g = object.parentLocalToGlobal(pos);
    g.x += offset.x;
    g.y += offset.y;
    GesturePoint back = object.parentGlobalToLocal(g);
    return {back.x - pos.x, back.y - pos.y};
}

std::function<void(const TakGestureEvent&)> TakGestureAgent::getHandler(int panMode) {
    std::weak_ptr<TakGestureAgent> self = std::static_pointer_cast<TakGestureAgent>(shared_from_this());
    return [self, panMode](const TakGestureEvent& e) {
        if (auto a = self.lock()) a->handleEvent(panMode, e);
    };
}

void TakGestureAgent::handleEvent(int panMode, const TakGestureEvent& e) {
    // Gestures that were dispatched by another object are ignored, so they do not move this owner.
    if (!owner || e.dispatcher.lock() != owner) return;
    GestureHost& o = *owner;
    auto number = [&]() {
        const double* d = std::get_if<double>(&e.extra);
        return d ? *d : 0.0;
    };
    auto point = [&]() {
        const GesturePoint* p = std::get_if<GesturePoint>(&e.extra);
        return p ? *p : GesturePoint{};
    };
    if (e.type() == TakGestureEvent::GESTURE_PAN) {
        GesturePoint d = localOffset(o, point());
        if (panMode & PAN_X) o.setX(o.getX() + d.x);
        if (panMode & PAN_Y) o.setY(o.getY() + d.y);
    } else if (e.type() == TakGestureEvent::GESTURE_PINCH || e.type() == TakGestureEvent::GESTURE_ROTATION) {
        GesturePoint g = o.parentLocalToGlobal({o.getX(), o.getY()});
        // The vector from the gesture centre to the object's origin is scaled or turned, which
        // keeps the spot between the fingers in place. With the origin at stage x 100, the centre
        // at 200 and a scale of 1.5, v.x is -100 and the new origin is 200 - 150 = 50.
        GesturePoint v{g.x - e.stageX, g.y - e.stageY};
        GesturePoint q;
        if (e.type() == TakGestureEvent::GESTURE_PINCH) {
            double s = number();
            q = {v.x * s + e.stageX, v.y * s + e.stageY};
            q = o.parentGlobalToLocal(q);
            o.setScaleX(o.getScaleX() * s);
            o.setScaleY(o.getScaleY() * s);
        } else {
            double r = number();
            double len = length(v), ang = std::atan2(v.y, v.x) + r;
            q = o.parentGlobalToLocal({len * std::cos(ang) + e.stageX, len * std::sin(ang) + e.stageY});
            // The event carries radians while the owner's rotation is in degrees, hence R2D; 0.1
            // becomes about 5.73.
            o.setRotation(o.getRotation() + r * R2D);
        }
        o.setX(q.x);
        o.setY(q.y);
    } else if (e.type() == TakGestureEvent::GESTURE_SWIPE) {
        GesturePoint v = point();
        // The glide covers velocity times SWIPE_SCROLL_TIME: 150 pixels per second for 2 seconds
        // is 300 stage pixels, converted to the parent's space. The id is kept in `tweener` so
        // that the next touch can stop the glide.
        GesturePoint d = localOffset(o, {v.x * SWIPE_SCROLL_TIME, v.y * SWIPE_SCROLL_TIME});
        double x = o.getX(), y = o.getY();
        std::weak_ptr<GestureHost> target = owner;
        tweener = o.startTween2(x, x + d.x, y, y + d.y, toMs(SWIPE_SCROLL_TIME), [target](double a, double b) {
            if (auto t = target.lock()) {
                t->setX(a);
                t->setY(b);
            }
        });
    }
}

// `x` and `y` are end positions in the target's parent space, not offsets, and `duration` is in
// seconds. The callback holds the target weakly, so a running tween does not keep it alive.
void TakGestureAgent::startTweenXY(const GestureHostPtr& target, double duration, double x, double y) {
    if (!target) return;
    std::weak_ptr<GestureHost> weak = target;
    tweener = target->startTween2(target->getX(), x, target->getY(), y, toMs(duration), [weak](double a, double b) {
        if (auto t = weak.lock()) {
            t->setX(a);
            t->setY(b);
        }
    });
}

}  // namespace com::corvex
