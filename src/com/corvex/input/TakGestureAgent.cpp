/*
 * Turns the pointer events of one owner into touch or gesture events that are dispatched on that
 * same owner. In TOUCH_POINT mode events are renamed and relayed; in the gesture modes onMouse and
 * onTouch feed handleTouch, a state machine that compares each point with the one before it. Taps,
 * pans, swipes, pinches, rotations and long presses come out of its transitions, and handleEvent
 * can apply them to the owner's position, scale and rotation. Listeners may detach the agent in
 * the middle of a dispatch, so the owner is held or checked again around such calls.
 */
#include "com/corvex/input/TakGestureAgent.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/input/DeviceSupport.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex {

using platform::Point;
using runtime::Dynamic;
using utils::motion::Easing;
using utils::motion::TweenFloat2;
using utils::motion::TweenManager;

namespace {

constexpr double GESTURE_PI = 3.14159265358979323846;

/// Milliseconds from seconds for the tween manager, safe for any double.
int gestureMs(double seconds) {
    double ms = seconds * 1000.0;
    // Written as a negation so that NaN also ends up as 0.
    if (!(ms > 0)) return 0;
    // Casting a double beyond the int range is undefined, so large values stop at the largest int.
    if (ms >= 2147483647.0) return 2147483647;
    return static_cast<int>(ms);
}

Dynamic pointValue(double x, double y) { return Dynamic(std::make_shared<Point>(x, y)); }

/// A glide of the target's position, on the tween manager.
std::shared_ptr<TweenFloat2> glide(const GestureHostPtr& target, double toX, double toY, int ms) {
    auto tween = std::make_shared<TweenFloat2>();
    // The tween owns this callback, so a strong reference to the tween would form a cycle and keep
    // it from being freed. The weak target lets the host go away while the glide is running.
    std::weak_ptr<GestureHost> weakTarget = target;
    std::weak_ptr<TweenFloat2> weakTween = tween;
    tween->doOnUpdate([weakTarget, weakTween] {
        auto t = weakTarget.lock();
        auto w = weakTween.lock();
        if (!t || !w) return;
        t->setX(w->value1);
        t->setY(w->value2);
    });
    tween->tween(target->getX(), toX, target->getY(), toY, Easing::linear, ms);
    return tween;
}

}  // namespace

const std::vector<std::string> TakGestureAgent::touchEvents = {
    "touchBegin", "touchEnd", "touchMove", "touchOver", "touchOut", "touchRollOver", "touchRollOut", "touchTap"};
const std::vector<std::string> TakGestureAgent::mouseEvents = {
    "mouseDown", "mouseUp", "mouseMove", "mouseOver", "mouseOut", "rollOver", "rollOut", "click"};
// The gesture modes listen to a subset: begin, end, move and out are the types that handleTouch
// acts on.
const std::vector<std::string> TakGestureAgent::geTouchEvents = {"touchBegin", "touchEnd", "touchMove", "touchOut"};
const std::vector<std::string> TakGestureAgent::geMouseEvents = {"mouseDown", "mouseUp", "mouseMove", "mouseOut"};

// A flat list of pairs, platform type followed by gesture type. A mouse type and its touch
// counterpart lead to the same name, so the state machine need not know which device an event came
// from.
const std::vector<std::string> TakGestureAgent::MAP = {
    "mouseDown",  "tak_touch_begin", "mouseUp",       "tak_touch_end",       "mouseMove",    "tak_touch_move",
    "mouseOver",  "tak_touch_over",  "mouseOut",      "tak_touch_out",       "rollOver",     "tak_touch_roll_over",
    "rollOut",    "tak_touch_roll_in", "click",       "tak_touch_tap",       "touchBegin",   "tak_touch_begin",
    "touchEnd",   "tak_touch_end",   "touchMove",     "tak_touch_move",      "touchOver",    "tak_touch_over",
    "touchOut",   "tak_touch_out",   "touchRollOver", "tak_touch_roll_over", "touchRollOut", "tak_touch_roll_in",
    "touchTap",   "tak_touch_tap",
};

std::unordered_map<std::string, std::string> TakGestureAgent::initTypeMap() {
    std::unordered_map<std::string, std::string> m;
    for (std::size_t i = 0; i + 1 < MAP.size(); i += 2) m[MAP[i]] = MAP[i + 1];
    return m;
}

// Has to stay below MAP: statics of one source file are initialized from top to bottom, and
// initTypeMap reads MAP.
const std::unordered_map<std::string, std::string> TakGestureAgent::typeMap = TakGestureAgent::initTypeMap();

namespace {
runtime::NullableText mapType(const std::string& platformType) {
    auto it = TakGestureAgent::typeMap.find(platformType);
    if (it == TakGestureAgent::typeMap.end()) return std::nullopt;
    return it->second;
}
}  // namespace

// A snapshot of one pointer position in stage and in local coordinates, with its time in seconds.
// Without an owner the local position equals the stage position and the time is 0. The local
// values are converted once, so they do not follow later moves of the owner.
TouchPoint::TouchPoint(const GestureHostPtr& owner, const PointerEventPtr& e, int tid_) : tid(tid_) {
    if (e) {
        sx = e->stageX;
        sy = e->stageY;
    }
    spt = std::make_shared<Point>(sx, sy);
    lpt = std::make_shared<Point>(owner ? owner->globalToLocal(*spt) : *spt);
    lx = lpt->x;
    ly = lpt->y;
    double ms = owner ? owner->nowMs() : 0;
    time = ms > 0 ? ms / 1000.0 : 0.0;
}

// Squared, so it can be compared with moveToleSqr without a square root: points 3 and 4 apart on
// the two axes give 25. A missing point counts as no distance.
double TouchPoint::distSqr(const std::shared_ptr<TouchPoint>& other) const {
    if (!other) return 0;
    return (other->sx - sx) * (other->sx - sx) + (other->sy - sy) * (other->sy - sy);
}

TakGestureAgent::TakGestureAgent(GestureHostPtr owner_, std::optional<int> mode_) {
    longPressDelay = 1.0;
    swipeTimeout = 0.1;
    // Must come before the owner is moved into the member, because init reads the stage through
    // it. It runs for the first agent that has an owner, and again after resetStatics.
    if (!initialized && owner_) init(owner_);
    owner = std::move(owner_);
    mode = mode_.value_or(GESTURE);
    if (owner) owner->setMouseEnabled(true);
    // The handler is handed out (by name, too) and may outlive the agent; it
    // reaches the agent only while the agent lives.
    auto alive = alive_;
    if (mode == TOUCH_POINT) {
        listenEvents = mouseEvents;
        handler = [alive](const PointerEventPtr& e) {
            if (*alive) (*alive)->convertMouse(e);
        };
    } else {
        listenEvents = geMouseEvents;
        handler = [alive](const PointerEventPtr& e) {
            if (*alive) (*alive)->onMouse(e);
        };
    }
    if (owner) {
        owner->listenPointer(listenEvents, handler);
        // Just the capture mode works with an overlay, which is what a stage resize affects.
        if (mode == GESTURE_CAPTURE)
            owner->listenResize([alive] {
                if (*alive) (*alive)->onStageResize();
            });
    }
    touchList.clear();
    setReady();
}

// Clearing the shared pointer first turns the copies of the handler into no-ops. The timer and the
// tween are cancelled even without an owner; after detach there is nothing more to remove from the
// host.
TakGestureAgent::~TakGestureAgent() {
    *alive_ = nullptr;
    stopTween();
    cancelLongPress();
    if (!owner) return;
    owner->listenPointer({}, nullptr);
    if (mode == GESTURE_CAPTURE) {
        if (overlay) owner->lowerOverlay(overlay);
        owner->listenResize(nullptr);
    }
}

// Null while the constructor or destructor runs, since the object then has no living shared owner.
// Agents therefore have to be held by shared_ptr for timers and handlers to reach them.
std::shared_ptr<TakGestureAgent> TakGestureAgent::self() {
    return std::static_pointer_cast<TakGestureAgent>(weak_from_this().lock());
}

void TakGestureAgent::init(const GestureHostPtr& stageOf) {
    initialized = true;
    if (!stageOf) return;
    double d = std::hypot(stageOf->stageWidth(), stageOf->stageHeight());
    // The tolerance is 0.8 percent of the stage diagonal, stored squared: a stage of 600 by 800
    // has a diagonal of 1000, so a move must cover 8 units and the value is 64.
    moveToleSqr = (0.008 * d) * (0.008 * d);
    if (stageOf->touchSupported()) stageOf->setTouchPointInputMode();
}

bool TakGestureAgent::get_multitouchSupported() { return platform::Touch::multitouchSupported(); }

void TakGestureAgent::resetStatics() {
    initialized = false;
    moveToleSqr = 1.0;
}

void TakGestureAgent::dispatch(const std::string& type, double lx, double ly, double sx, double sy, Dynamic extra) {
    if (!owner) return;
    auto ev = std::make_shared<TakGestureEvent>(type, true, false, lx, ly, sx, sy, 0, self(), std::move(extra));
    // handleEvent compares this with its own owner to tell the owner's gestures from those of
    // other hosts.
    ev->dispatcher = owner;
    GestureHostPtr keep = owner;  // a listener may detach this agent
    keep->dispatch(ev);
}

// setReady has to run while the owner is still set, since it lowers a raised overlay through it.
// Once the owner is gone, handleTouch, relay, dispatch and handleEvent return at once, so late
// events do no harm.
void TakGestureAgent::detach() {
    stopTween();
    setReady();
    if (owner) {
        owner->listenPointer({}, nullptr);
        if (mode == GESTURE_CAPTURE) owner->listenResize(nullptr);
    }
    owner.reset();
    overlay.reset();
}

// Passes the event on under its mapped name with its coordinates unchanged; a type without a
// mapping is dropped.
void TakGestureAgent::relay(const PointerEventPtr& e, int touchPointID) {
    if (!owner || !e) return;
    auto type = mapType(e->type);
    if (!type) return;
    auto ev = std::make_shared<TakGestureEvent>(*type, e->bubbles, e->cancelable, e->localX, e->localY, e->stageX,
                                                e->stageY, touchPointID, self(), Dynamic());
    ev->dispatcher = owner;
    GestureHostPtr keep = owner;
    keep->dispatch(ev);
}

// Moves without a pressed button are hovering and have no touch counterpart, so they are dropped.
// Release and click are let through by name because the button is no longer down by then.
void TakGestureAgent::convertMouse(const PointerEventPtr& e) {
    if (!e) return;
    if (e->type == "mouseDown" || e->type == "mouseUp" || e->type == "click" || e->buttonDown) relay(e, 0);
}

void TakGestureAgent::convertTouch(const PointerEventPtr& e) {
    if (e) relay(e, e->touchPointID);
}

// Same filter as convertMouse. The mouse is the primary pointer with id 0, so it cannot act as the
// second finger of a pinch.
void TakGestureAgent::onMouse(const PointerEventPtr& e) {
    if (!e) return;
    if (e->type == "mouseDown" || e->type == "mouseUp" || e->buttonDown) handleTouch(mapType(e->type), e, true, 0);
}

// Works on a copy, so the caller's event keeps its type. An unknown type becomes "mouseMove", and
// a null event gives a default one.
PointerEventPtr TakGestureAgent::touchToMouse(const PointerEventPtr& e) const {
    static const std::unordered_map<std::string, std::string> toMouse = {
        {"touchBegin", "mouseDown"},   {"touchEnd", "mouseUp"},    {"touchMove", "mouseMove"},
        {"touchOut", "mouseOut"},      {"touchOver", "mouseOver"}, {"touchRollOut", "rollOut"},
        {"touchRollOver", "rollOver"}, {"touchTap", "click"},
    };
    auto m = std::make_shared<PointerEvent>();
    if (!e) return m;
    *m = *e;
    auto it = toMouse.find(e->type);
    m->type = it == toMouse.end() ? "mouseMove" : it->second;
    m->buttonDown = false;
    m->delta = 0;
    m->clickCount = 0;
    return m;
}

// The first finger gets the primary slot and the next the secondary one, and each keeps its slot
// by id. With ids 5, 7 and 9 down, 5 is primary, 7 is secondary and 9 is ignored until the slots
// are emptied.
void TakGestureAgent::onTouch(const PointerEventPtr& e) {
    if (!e) return;
    int id = e->touchPointID;
    bool primary;
    if (!touch0 || touch0->tid == id) primary = true;
    else if (!touch1 || touch1->tid == id) primary = false;
    else return;  // a third finger
    handleTouch(mapType(e->type), touchToMouse(e), primary, id);
}

// Returns true when the event was used by the current state. A missing type becomes an empty name
// that matches no transition.
bool TakGestureAgent::handleTouch(const runtime::NullableText& type, const PointerEventPtr& e, bool isPrimary,
                                  int touchPointID) {
    if (!owner) return false;
    auto pt = std::make_shared<TouchPoint>(owner, e, touchPointID);
    const TouchPointPtr& prev = isPrimary ? touch0 : touch1;
    const std::string t = type.value_or("");
    // The distance is taken from the last accepted point, not the last event, so slow movement
    // adds up until it passes. With a tolerance of 64, a move of 7 units is dropped and one of 8
    // is accepted.
    if (t == TakGestureEvent::TOUCH_MOVE && prev && prev->distSqr(pt) < moveToleSqr) return false;
    const bool targetIsOwner = !e || e->targetIsListener;

    switch (state) {
        case READY:
            if (isPrimary && t == TakGestureEvent::TOUCH_BEGIN) {
                touch0 = pt;
                cancelLongPress();
                longPressTimer = TweenManager::timer(gestureMs(longPressDelay));
                // A weak reference, so a waiting timer does not keep the agent alive.
                std::weak_ptr<TakGestureAgent> weak = self();
                longPressTimer->doOnComplete([weak, pt] {
                    if (auto a = weak.lock()) a->sendLongPress(pt);
                });
                // A new press halts a glide that is still running, or the target would slide on
                // under the finger.
                stopTween();
                if (mode == GESTURE_CAPTURE) {
                    if (!overlay) overlay = owner->makeOverlay();
                    // The overlay gets the same events and handler as the owner, so the gesture
                    // goes on when the pointer leaves the owner.
                    owner->raiseOverlay(overlay, listenEvents, handler);
                }
                state = BEGIN;
                return true;
            }
            return false;
        case BEGIN:
            if (isPrimary && t == TakGestureEvent::TOUCH_END) {
                // An end in this state means that no move passed the tolerance and the long press
                // has not fired, since either would have changed the state.
                dispatchAt(TakGestureEvent::GESTURE_TAP, *pt);
                setReady();
                return true;
            }
            if (isPrimary && t == TakGestureEvent::TOUCH_MOVE) {
                // The pan carries the step since the last accepted point, not the way since the
                // press: a press at x 100 with moves to 110 and 125 sends 10 and then 15.
                dispatchAt(TakGestureEvent::GESTURE_PAN, *pt, pointValue(pt->sx - touch0->sx, pt->sy - touch0->sy));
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
                dispatchAt(TakGestureEvent::GESTURE_PAN, *pt, pointValue(pt->sx - touch0->sx, pt->sy - touch0->sy));
                setMove(pt);
                return true;
            }
            // Leaving the owner ends the drag like a release, provided the event was aimed at the
            // owner itself and not at a child. The capture mode is exempt because its overlay
            // keeps following the pointer.
            if (isPrimary && (t == TakGestureEvent::TOUCH_END ||
                              (t == TakGestureEvent::TOUCH_OUT && targetIsOwner && mode != GESTURE_CAPTURE))) {
                // Before setReady, which empties the samples the swipe is measured from.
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
            // Either finger ends the gesture. The one that stays down has no effect until a new
            // begin, because READY accepts nothing else.
            if (t == TakGestureEvent::TOUCH_END) {
                dispatchAt(TakGestureEvent::GESTURE_END, *pt);
                setReady();
                return true;
            }
            if (t == TakGestureEvent::TOUCH_MOVE) {
                // Needs the previous point of the moving finger, so the slot is replaced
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

// Sends a swipe if the release follows the last accepted move within swipeTimeout; holding still
// before letting go gives none. A timeout of 0 or less switches this check off.
void TakGestureAgent::swipeTest(const TouchPointPtr& pt) {
    if (!touch0 || !(swipeTimeout <= 0 || pt->time - touch0->time < swipeTimeout)) return;
    if (touchList.empty()) return;
    // The list runs from newest to oldest and does not contain touch0. Two entries are needed for
    // a direction, so a press followed by a single accepted move makes no swipe.
    TouchPointPtr last = touchList.front();
    touchList.erase(touchList.begin());
    TouchPointPtr first;
    for (const auto& entry : touchList) {
        // Goes back as far as SWIPE_SAMPLE_TIME allows. The oldest sample inside that window
        // becomes the start, so the velocity reflects the end of the drag and not its average.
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
    // Speed is in stage units per second, scaled by VELOCITY_RATIO. A way of 30 and 40 in 0.1
    // seconds is 50 / 0.1 = 500 before scaling, and the vector sent is (300, 400) times the ratio.
    double speed = std::sqrt(dx * dx + dy * dy) / dt * VELOCITY_RATIO;
    if (!std::isfinite(speed)) return;
    dispatchAt(TakGestureEvent::GESTURE_SWIPE, *pt, pointValue(speed * std::cos(angle), speed * std::sin(angle)));
}

// The resting finger is the reference, and the moving one is compared with its own previous point.
// Both results are steps, not totals: a distance growing from 100 to 110 sends 1.1, which a
// listener multiplies onto its current scale.
void TakGestureAgent::pinchAndRotation(const TouchPointPtr& pt, bool isPrimary) {
    const TouchPointPtr other = isPrimary ? touch1 : touch0;
    const TouchPointPtr same = isPrimary ? touch0 : touch1;
    if (!other || !same) return;
    double before = std::hypot(same->sx - other->sx, same->sy - other->sy);
    // Two touches on one spot have no distance or direction to compare with.
    if (!(before > 0)) return;
    double after = std::hypot(pt->sx - other->sx, pt->sy - other->sy);
    double scale = after / before;
    // The raw difference can be off by a full turn: going from 179 to -179 degrees gives -358,
    // which the correction below turns into 2.
    double rotation = std::atan2(pt->sy - other->sy, pt->sx - other->sx) -
                      std::atan2(same->sy - other->sy, same->sx - other->sx);
    // Crossing the negative x axis must read as a small turn, not a full one.
    if (rotation > GESTURE_PI) rotation -= 2 * GESTURE_PI;
    else if (rotation <= -GESTURE_PI) rotation += 2 * GESTURE_PI;
    // The centre uses the previous position of the moving finger, in the owner's local
    // coordinates.
    Point centre((other->lx + same->lx) / 2, (other->ly + same->ly) / 2);
    Point stage = owner->localToGlobal(centre);
    if (scale != 1.0) dispatch(TakGestureEvent::GESTURE_PINCH, centre.x, centre.y, stage.x, stage.y, Dynamic(scale));
    // The owner is checked again because a listener of the pinch may have detached the agent.
    if (rotation != 0.0 && owner)
        dispatch(TakGestureEvent::GESTURE_ROTATION, centre.x, centre.y, stage.x, stage.y, Dynamic(rotation));
}

// The common end of each gesture, also used by the constructor and detach, so it has to cope with
// slots, timer and overlay that are not set. The overlay is lowered but kept for the next press.
void TakGestureAgent::setReady() {
    state = READY;
    touch0.reset();
    touch1.reset();
    touchList.clear();
    cancelLongPress();
    if (overlay && mode == GESTURE_CAPTURE && owner) owner->lowerOverlay(overlay);
}

void TakGestureAgent::setMove(const TouchPointPtr& pt) {
    state = MOVE;
    // Inserted at the front to keep the newest first, as swipeTest expects. touch0 can be missing
    // here when a pan listener has detached the agent.
    if (touch0) touchList.insert(touchList.begin(), touch0);
    touch0 = pt;
    cancelLongPress();
}

void TakGestureAgent::setTwoFingerMove(const TouchPointPtr& pt) {
    state = TWO_FINGER_MOVE;
    touch1 = pt;
    cancelLongPress();
}

// A long press uses up the whole gesture: the state returns to READY, so later moves and the
// release are ignored and no tap follows.
void TakGestureAgent::sendLongPress(const TouchPointPtr& pt) {
    if (pt) dispatchAt(TakGestureEvent::GESTURE_LONG_PRESS, *pt);
    setReady();
}

void TakGestureAgent::cancelLongPress() {
    if (!longPressTimer) return;
    // The member is emptied before the cancel, so code that runs as a result finds no timer to
    // cancel a second time. stopTween does the same for the glide.
    auto timer = std::move(longPressTimer);
    longPressTimer.reset();
    TweenManager::cancel(timer);
}

void TakGestureAgent::stopTween() {
    if (!tweener) return;
    auto tween = std::move(tweener);
    tweener.reset();
    TweenManager::cancel(tween);
}

void TakGestureAgent::onStageResize() {
    // A raised overlay comes down before it is forgotten, or it would stay on
    // the stage catching every pointer event.
    if (overlay && state != READY && owner) owner->lowerOverlay(overlay);
    // Forgetting it makes the next press ask the owner for a new overlay.
    overlay.reset();
}

// Converts a distance on the stage into the coordinates of the object's parent by moving the
// position there, adding the offset and converting back. Under a parent scaled by 2, a stage
// offset of 10 becomes 5. A missing object gives a zero offset.
std::shared_ptr<Point> TakGestureAgent::localOffset(const GestureHostPtr& object,
                                                    const std::shared_ptr<Point>& offset) {
    if (!object) return std::make_shared<Point>();
    Point pos(object->getX(), object->getY());
    Point g = object->parentLocalToGlobal(pos);
    if (offset) g.offset(offset->x, offset->y);
    Point back = object->parentGlobalToLocal(g);
    return std::make_shared<Point>(back.x - pos.x, back.y - pos.y);
}

GestureHost::GestureListener TakGestureAgent::getHandler(int panMode) {
    // Held weakly, so a listener that stays registered does not keep the agent alive and does
    // nothing after it is gone.
    std::weak_ptr<TakGestureAgent> weak = self();
    return [weak, panMode](const TakGestureEventPtr& e) {
        if (auto a = weak.lock()) a->handleEvent(panMode, e);
    };
}

void TakGestureAgent::handleEvent(int panMode, const TakGestureEventPtr& e) {
    // Gesture events bubble, so one dispatched by another host can arrive here; it must not move
    // this owner.
    if (!e || !owner || e->dispatcher.lock() != owner) return;
    GestureHost& o = *owner;
    const double number = e->extra.isNumber() ? e->extra.numberValue() : 0.0;
    auto extraPoint = e->extra.objectAs<Point>();
    const Point point = extraPoint ? *extraPoint : Point();
    const std::string& type = e->type();
    if (type == TakGestureEvent::GESTURE_PAN) {
        // Pan steps are in stage units while the position is in parent units. The mode bits then
        // choose which axes follow.
        auto d = localOffset(owner, std::make_shared<Point>(point));
        if (panMode & PAN_X) o.setX(o.getX() + d->x);
        if (panMode & PAN_Y) o.setY(o.getY() + d->y);
    } else if (type == TakGestureEvent::GESTURE_PINCH || type == TakGestureEvent::GESTURE_ROTATION) {
        Point g = o.parentLocalToGlobal(Point(o.getX(), o.getY()));
        // The vector from the gesture's centre to the owner's position, on the stage. Scaling or
        // turning it keeps the spot between the fingers in place: with the centre at x 100, the
        // owner at 40 and a scale of 1.5, -60 becomes -90 and the new x is 10.
        Point v(g.x - e->stageX, g.y - e->stageY);
        Point q;
        if (type == TakGestureEvent::GESTURE_PINCH) {
            q = o.parentGlobalToLocal(Point(v.x * number + e->stageX, v.y * number + e->stageY));
            o.setScaleX(o.getScaleX() * number);
            o.setScaleY(o.getScaleY() * number);
        } else {
            double len = v.length(), ang = std::atan2(v.y, v.x) + number;
            q = o.parentGlobalToLocal(Point(len * std::cos(ang) + e->stageX, len * std::sin(ang) + e->stageY));
            // The event carries radians, which R2D converts for the owner's rotation.
            o.setRotation(o.getRotation() + number * R2D);
        }
        o.setX(q.x);
        o.setY(q.y);
    } else if (type == TakGestureEvent::GESTURE_SWIPE) {
        // Distance and duration both use SWIPE_SCROLL_TIME, so the linear glide moves at the
        // velocity the swipe reported.
        auto d = localOffset(owner, std::make_shared<Point>(point.x * SWIPE_SCROLL_TIME, point.y * SWIPE_SCROLL_TIME));
        tweener = glide(owner, o.getX() + d->x, o.getY() + d->y, gestureMs(SWIPE_SCROLL_TIME));
    }
}

void TakGestureAgent::startTweenXY(const GestureHostPtr& target, double duration, double x, double y) {
    if (!target) return;
    // Kept in the same member as the swipe glide, so the next press or detach stops this one too.
    tweener = glide(target, x, y, gestureMs(duration));
}

RUNTIME_CLASS_TABLE(TouchPoint, "TouchPoint")
    RUNTIME_FIELD(tid)
    RUNTIME_FIELD(lx)
    RUNTIME_FIELD(ly)
    RUNTIME_FIELD(sx)
    RUNTIME_FIELD(sy)
    RUNTIME_FIELD(lpt)
    RUNTIME_FIELD(spt)
    RUNTIME_FIELD(time)
    RUNTIME_METHOD(distSqr)
    RUNTIME_CONSTRUCTOR(GestureHostPtr, PointerEventPtr, int)
RUNTIME_CLASS_TABLE_END(TouchPoint)

RUNTIME_CLASS_TABLE(TakGestureAgent, "TakGestureAgent")
    RUNTIME_FIELD(mode)
    RUNTIME_FIELD(longPressDelay)
    RUNTIME_FIELD(swipeTimeout)
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(touch0)
    RUNTIME_FIELD(touch1)
    RUNTIME_FIELD(touchList)
    RUNTIME_FIELD(listenEvents)
    RUNTIME_FIELD(handler)
    RUNTIME_FIELD(longPressTimer)
    RUNTIME_FIELD(tweener)
    RUNTIME_FIELD(overlay)
    RUNTIME_FIELD(state)
    RUNTIME_METHOD(detach)
    RUNTIME_METHOD(handleTouch)
    RUNTIME_METHOD(onMouse)
    RUNTIME_METHOD(onTouch)
    RUNTIME_METHOD(convertMouse)
    RUNTIME_METHOD(convertTouch)
    RUNTIME_METHOD(touchToMouse)
    RUNTIME_METHOD(setReady)
    RUNTIME_METHOD(setMove)
    RUNTIME_METHOD(setTwoFingerMove)
    RUNTIME_METHOD(sendLongPress)
    RUNTIME_METHOD(cancelLongPress)
    RUNTIME_METHOD(stopTween)
    RUNTIME_METHOD(getHandler, TakGestureAgent::PAN_XY)
    RUNTIME_METHOD(handleEvent)
    RUNTIME_METHOD(startTweenXY)
    RUNTIME_STATIC_FIELD(TOUCH_POINT)
    RUNTIME_STATIC_FIELD(GESTURE)
    RUNTIME_STATIC_FIELD(GESTURE_CAPTURE)
    RUNTIME_STATIC_FIELD(PAN_X)
    RUNTIME_STATIC_FIELD(PAN_Y)
    RUNTIME_STATIC_FIELD(PAN_XY)
    RUNTIME_STATIC_FIELD(READY)
    RUNTIME_STATIC_FIELD(BEGIN)
    RUNTIME_STATIC_FIELD(TWO_FINGER_MOVE)
    RUNTIME_STATIC_FIELD(MOVE)
    RUNTIME_STATIC_FIELD(R2D)
    RUNTIME_STATIC_FIELD(SWIPE_SCROLL_TIME)
    RUNTIME_STATIC_FIELD(SWIPE_SAMPLE_TIME)
    RUNTIME_STATIC_FIELD(VELOCITY_RATIO)
    RUNTIME_STATIC_FIELD(initialized)
    RUNTIME_STATIC_FIELD(moveToleSqr)
    RUNTIME_STATIC_FIELD(touchEvents)
    RUNTIME_STATIC_FIELD(mouseEvents)
    RUNTIME_STATIC_FIELD(geTouchEvents)
    RUNTIME_STATIC_FIELD(geMouseEvents)
    RUNTIME_STATIC_FIELD(MAP)
    RUNTIME_STATIC_FIELD(typeMap)
    RUNTIME_STATIC_METHOD(init)
    RUNTIME_STATIC_METHOD(initTypeMap)
    RUNTIME_STATIC_METHOD(localOffset)
    RUNTIME_STATIC_PROPERTY_GETTER(multitouchSupported, get_multitouchSupported)
    RUNTIME_CONSTRUCTOR(GestureHostPtr, std::optional<int>)
RUNTIME_CLASS_TABLE_END(TakGestureAgent)

// After Input (10), whose reset detaches the recogniser it made; the next
// game's first recogniser takes its move tolerance from the stage as it is
// then.
RUNTIME_STATICS_RESET(TakGestureAgent, 11)

}  // namespace com::corvex
