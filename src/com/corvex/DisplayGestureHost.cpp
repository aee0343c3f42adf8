/*
 * Connects gesture recognition to the display list: it turns platform events into PointerEvent
 * values for a handler and carries out moves, scaling, rotation, conversions and dispatches on the
 * owner object. Pointer input comes either from listeners on the owner or from a nearly invisible
 * overlay that raiseOverlay puts over the whole stage. Both routes go through listen and
 * toPointer, and each keeps its own handle list so that one can be replaced without touching the
 * other. The stage is locked anew for each use, and a missing owner or stage leads to neutral
 * results instead of failures.
 */
#include "com/corvex/DisplayGestureHost.h"

#include "platform/app/Clock.h"
#include "platform/display/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/DeviceSupport.h"

namespace com::corvex {

DisplayGestureHost::DisplayGestureHost(std::shared_ptr<platform::InteractiveObject> owner,
                                       std::shared_ptr<platform::Stage> stage, std::function<double()> now)
    : owner_(std::move(owner)), stage_(stage), now_(std::move(now)) {
    if (!now_) {
        auto clock = std::make_shared<platform::SteadyClock>();
        // The lambda shares ownership of the clock, which therefore lives as long as now_ does.
        now_ = [clock] { return clock->now(); };
    }
    if (stage) {
        // A resized stage needs an overlay of the new size: a raised one comes
        // down first, so it cannot stay behind catching every pointer event.
        resizeHandle_ = stage->addEventListener(platform::Event::RESIZE, [this](platform::Event&) {
            lowerOverlay();
            overlay_.reset();
        });
    }
}

// The resize listener captures this, so it must be gone before the object is. The overlay is taken
// down here too, since the stage would otherwise keep it as a child with its handlers attached.
DisplayGestureHost::~DisplayGestureHost() {
    if (owner_) unlisten(*owner_, ownerHandles_);
    lowerOverlay();
    if (auto stage = stage_.lock(); stage && resizeHandle_)
        stage->removeEventListener(platform::Event::RESIZE, resizeHandle_);
}

PointerEvent DisplayGestureHost::toPointer(platform::Event& e) {
    PointerEvent p;
    p.type = e.type();
    p.bubbles = e.bubbles();
    p.cancelable = e.cancelable();
    // True when the event arose on the very object listened to, false when it bubbled up from a
    // child.
    p.targetIsListener = e.target() == e.currentTarget();
    // Events of other kinds leave the coordinates, button and modifier keys at the PointerEvent
    // defaults.
    if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) {
        p.localX = m->localX;
        p.localY = m->localY;
        p.stageX = m->stageX;
        p.stageY = m->stageY;
        p.buttonDown = m->buttonDown;
        p.delta = m->delta;
        p.ctrlKey = m->ctrlKey;
        p.altKey = m->altKey;
        p.shiftKey = m->shiftKey;
    }
    return p;
}

void DisplayGestureHost::unlisten(platform::EventDispatcher& on, Handles& handles) {
    for (auto& [type, handle] : handles) on.removeEventListener(type, handle);
    // Clearing the list makes a second call harmless.
    handles.clear();
}

DisplayGestureHost::Handles DisplayGestureHost::listen(platform::EventDispatcher& on,
                                                       const std::vector<std::string>& types,
                                                       const PointerHandler& handler) {
    Handles handles;
    // An empty handler registers nothing, so passing one to listenPointer or raiseOverlay just
    // ends the earlier listening.
    if (!handler) return handles;
    for (const auto& type : types)
        handles.emplace_back(type, on.addEventListener(type, [handler](platform::Event& e) { handler(toPointer(e)); }));
    return handles;
}

void DisplayGestureHost::listenPointer(const std::vector<std::string>& types, PointerHandler handler) {
    if (!owner_) return;
    unlisten(*owner_, ownerHandles_);
    ownerHandles_ = listen(*owner_, types, handler);
}

void DisplayGestureHost::setMouseEnabled(bool on) {
    if (owner_) owner_->setMouseEnabled(on);
}

GesturePoint DisplayGestureHost::globalToLocal(GesturePoint p) const {
    if (!owner_) return p;
    platform::Point q = owner_->globalToLocal(platform::Point(p.x, p.y));
    return {q.x, q.y};
}

GesturePoint DisplayGestureHost::localToGlobal(GesturePoint p) const {
    if (!owner_) return p;
    platform::Point q = owner_->localToGlobal(platform::Point(p.x, p.y));
    return {q.x, q.y};
}

void DisplayGestureHost::dispatch(const TakGestureEventPtr& e) {
    if (owner_ && e) owner_->dispatchEvent(*e);
}

bool DisplayGestureHost::touchSupported() const { return platform::Touch::supported(); }

double DisplayGestureHost::stageWidth() const {
    auto s = stage_.lock();
    return s ? s->stageWidth() : 0;
}

double DisplayGestureHost::stageHeight() const {
    auto s = stage_.lock();
    return s ? s->stageHeight() : 0;
}

void DisplayGestureHost::raiseOverlay(const std::vector<std::string>& types, PointerHandler handler) {
    auto stage = stage_.lock();
    if (!stage) return;
    if (!overlay_) {
        overlay_ = std::make_shared<platform::Sprite>();
        overlay_->setName("overlay");
        // An alpha of 1/255 is a single step of an 8-bit channel.
        overlay_->graphics()->beginFill(0xFFFFFF, 1.0 / 255);
        overlay_->graphics()->drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
        overlay_->graphics()->endFill();
    }
    // The sprite is reused between raises; without this, a second raise would leave the earlier
    // handler firing beside the new one.
    unlisten(*overlay_, overlayHandles_);
    overlayHandles_ = listen(*overlay_, types, handler);
    stage->addChild(overlay_);
}

void DisplayGestureHost::lowerOverlay() {
    if (!overlay_) return;
    unlisten(*overlay_, overlayHandles_);
    // The sprite itself is kept for the next raise. When it is not on display it has no parent, so
    // repeated calls do nothing.
    if (auto* parent = overlay_->parent()) parent->removeChild(overlay_.get());
}

// The constructor guarantees that now_ is callable.
double DisplayGestureHost::nowMs() const { return now_(); }

double DisplayGestureHost::getX() const { return owner_ ? owner_->x() : 0; }
double DisplayGestureHost::getY() const { return owner_ ? owner_->y() : 0; }
void DisplayGestureHost::setX(double v) {
    if (owner_) owner_->setX(v);
}
void DisplayGestureHost::setY(double v) {
    if (owner_) owner_->setY(v);
}
// Without an owner the scale is 1, not 0, so multiplying or dividing by it changes nothing.
double DisplayGestureHost::getScaleX() const { return owner_ ? owner_->scaleX() : 1; }
double DisplayGestureHost::getScaleY() const { return owner_ ? owner_->scaleY() : 1; }
void DisplayGestureHost::setScaleX(double v) {
    if (owner_) owner_->setScaleX(v);
}
void DisplayGestureHost::setScaleY(double v) {
    if (owner_) owner_->setScaleY(v);
}
double DisplayGestureHost::getRotation() const { return owner_ ? owner_->rotation() : 0; }
void DisplayGestureHost::setRotation(double v) {
    if (owner_) owner_->setRotation(v);
}

GesturePoint DisplayGestureHost::parentLocalToGlobal(GesturePoint p) const {
    auto* parent = owner_ ? owner_->parent() : nullptr;
    if (!parent) return p;
    platform::Point q = parent->localToGlobal(platform::Point(p.x, p.y));
    return {q.x, q.y};
}

// The owner's x and y are measured in its parent's space, so a global point must pass through here
// before it is compared with them. For an unscaled, unrotated parent at global (100, 50), the
// point (130, 70) becomes (30, 20). Without a parent the point comes back unchanged.
GesturePoint DisplayGestureHost::parentGlobalToLocal(GesturePoint p) const {
    auto* parent = owner_ ? owner_->parent() : nullptr;
    if (!parent) return p;
    platform::Point q = parent->globalToLocal(platform::Point(p.x, p.y));
    return {q.x, q.y};
}

}  // namespace com::corvex
