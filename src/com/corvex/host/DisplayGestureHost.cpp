/*
 * Connects a gesture recogniser to a display object and its stage. Mouse events from the owner, or
 * from the raised overlay, are turned into PointerEvents and passed to the handler; finished
 * gestures go back out through the owner's own dispatch. Each registration keeps the handle it was
 * given, since removal works by handle, and the destructor uses these to detach everything. The
 * owner is held strongly and the stage weakly, so stage calls check that it still exists and fall
 * back to zero, null or doing nothing.
 */
#include "com/corvex/host/DisplayGestureHost.h"

#include "com/corvex/input/TakGestureEvent.h"
#include "platform/app/Clock.h"
#include "platform/display/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/DeviceSupport.h"

namespace com::corvex::host {

DisplayGestureHost::DisplayGestureHost(std::shared_ptr<platform::InteractiveObject> owner,
                                       std::shared_ptr<platform::Stage> stage, std::function<double()> now)
    : owner_(std::move(owner)), stage_(stage), now_(std::move(now)) {
    // An empty clock is replaced here, so nowMs can call now_ without a check. The lambda shares
    // ownership of the steady clock and keeps it alive as long as now_ exists.
    if (!now_) {
        auto clock = std::make_shared<platform::SteadyClock>();
        now_ = [clock] { return clock->now(); };
    }
}

DisplayGestureHost::~DisplayGestureHost() {
    // Owner and stage are shared and may outlive this host, so its listeners are taken off both.
    // The overlay is lowered too, or it would stay on the stage with its handler attached.
    if (owner_) {
        unlisten(*owner_, ownerHandles_);
        for (auto& [type, mine, handle] : gestureHandles_) owner_->removeEventListener(type, handle);
    }
    if (auto raised = raised_.lock()) lowerOverlay(raised);
    listenResize(nullptr);
}

PointerEventPtr DisplayGestureHost::toPointer(platform::Event& e) {
    auto p = std::make_shared<PointerEvent>();
    p->type = e.type();
    p->bubbles = e.bubbles();
    p->cancelable = e.cancelable();
    // True when the event hit the listening object itself, false when it bubbled up from a child.
    p->targetIsListener = e.target() == e.currentTarget();
    // An event that is not a mouse event leaves the position, button and key fields at
    // PointerEvent's defaults.
    if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) {
        p->localX = m->localX;
        p->localY = m->localY;
        p->stageX = m->stageX;
        p->stageY = m->stageY;
        p->buttonDown = m->buttonDown;
        p->delta = m->delta;
        p->ctrlKey = m->ctrlKey;
        p->altKey = m->altKey;
        p->shiftKey = m->shiftKey;
        p->relatedObject = m->relatedObject;
    }
    return p;
}

void DisplayGestureHost::unlisten(platform::EventDispatcher& on, Handles& handles) {
    for (auto& [type, handle] : handles) on.removeEventListener(type, handle);
    handles.clear();
}

DisplayGestureHost::Handles DisplayGestureHost::listen(platform::EventDispatcher& on,
                                                       const std::vector<std::string>& types,
                                                       const PointerHandler& handler) {
    Handles handles;
    // An empty handler registers nothing, so listenPointer called with one just removes the
    // earlier registration.
    if (!handler) return handles;
    for (const auto& type : types)
        handles.emplace_back(type, on.addEventListener(type, [handler](platform::Event& e) { handler(toPointer(e)); }));
    return handles;
}

void DisplayGestureHost::listenPointer(const std::vector<std::string>& types, PointerHandler handler) {
    if (!owner_) return;
    // The old handles go first, while they are still known; overwriting them would leave the
    // earlier listeners attached with no way to remove them.
    unlisten(*owner_, ownerHandles_);
    ownerHandles_ = listen(*owner_, types, handler);
}

void DisplayGestureHost::addGestureListener(const std::string& type, const GestureListenerPtr& listener) {
    if (!owner_ || !listener) return;
    // The strong reference is the one in gestureHandles_, which lasts until removeGestureListener.
    // Locking a copy for the call keeps the function alive even if it removes itself while
    // running.
    std::weak_ptr<GestureListener> weak = listener;
    auto handle = owner_->addEventListener(type, [weak](platform::Event& e) {
        auto* g = dynamic_cast<TakGestureEvent*>(&e);
        auto fn = weak.lock();
        if (!g || !fn || !*fn) return;
        // Gesture events are dispatched held by a shared pointer; one made on
        // the stack by someone else is handed on as a copy.
        auto held = std::static_pointer_cast<TakGestureEvent>(g->weak_from_this().lock());
        (*fn)(held ? held : std::make_shared<TakGestureEvent>(*g));
    });
    gestureHandles_.emplace_back(type, listener, handle);
}

void DisplayGestureHost::removeGestureListener(const std::string& type, const GestureListenerPtr& listener) {
    for (auto it = gestureHandles_.begin(); it != gestureHandles_.end();) {
        // Listeners match by pointer, not by content, so the caller must pass the same pointer it
        // added. The loop runs on after a match: a listener added twice for one type is removed
        // twice.
        if (std::get<0>(*it) == type && std::get<1>(*it) == listener) {
            if (owner_) owner_->removeEventListener(type, std::get<2>(*it));
            it = gestureHandles_.erase(it);
        } else {
            ++it;
        }
    }
}

void DisplayGestureHost::setMouseEnabled(bool on) {
    if (owner_) owner_->setMouseEnabled(on);
}

platform::Point DisplayGestureHost::globalToLocal(const platform::Point& p) const {
    return owner_ ? owner_->globalToLocal(p) : p;
}

platform::Point DisplayGestureHost::localToGlobal(const platform::Point& p) const {
    return owner_ ? owner_->localToGlobal(p) : p;
}

void DisplayGestureHost::dispatch(const std::shared_ptr<TakGestureEvent>& e) {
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

void DisplayGestureHost::listenResize(std::function<void()> onResize) {
    auto stage = stage_.lock();
    // At most one resize listener exists at a time. The old one is removed before the handle is
    // reset, and an empty function ends here with nothing registered.
    if (stage && resizeHandle_) stage->removeEventListener(platform::Event::RESIZE, resizeHandle_);
    resizeHandle_.reset();
    if (stage && onResize)
        resizeHandle_ = stage->addEventListener(platform::Event::RESIZE,
                                                [onResize = std::move(onResize)](platform::Event&) { onResize(); });
}

runtime::ObjectPtr DisplayGestureHost::makeOverlay() {
    auto stage = stage_.lock();
    if (!stage) return nullptr;
    auto overlay = std::make_shared<platform::Sprite>();
    overlay->setName("overlay");
    // White at alpha 1/255, the smallest nonzero step of an 8-bit alpha, gives the sprite a drawn
    // area over the whole stage that is practically invisible. The size is the stage's at this
    // moment and is not adjusted here on a later resize.
    overlay->graphics()->beginFill(0xFFFFFF, 1.0 / 255);
    overlay->graphics()->drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
    overlay->graphics()->endFill();
    return overlay;
}

void DisplayGestureHost::raiseOverlay(const runtime::ObjectPtr& overlay, const std::vector<std::string>& types,
                                      PointerHandler handler) {
    auto stage = stage_.lock();
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(overlay);
    if (!stage || !sprite) return;
    // One overlay is up at a time, because overlayHandles_ describes a single sprite. Raising the
    // one already up takes it off and adds it again with the new handler.
    if (auto raised = raised_.lock()) lowerOverlay(raised);
    overlayHandles_ = listen(*sprite, types, handler);
    raised_ = sprite;
    stage->addChild(sprite);
}

void DisplayGestureHost::lowerOverlay(const runtime::ObjectPtr& overlay) {
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(overlay);
    // An overlay other than the raised one is ignored, so lowering twice, or lowering one that has
    // been replaced, leaves the current overlay in place.
    if (!sprite || sprite != raised_.lock()) return;
    unlisten(*sprite, overlayHandles_);
    raised_.reset();
    // The sprite may already have been taken off its parent by other code, in which case there is
    // nothing left to detach.
    if (auto* parent = sprite->parent()) parent->removeChild(sprite.get());
}

double DisplayGestureHost::nowMs() const { return now_(); }

// Without an owner the getters describe an identity transform: position 0, scale 1, rotation 0.
// The setters then do nothing.
double DisplayGestureHost::getX() const { return owner_ ? owner_->x() : 0; }
double DisplayGestureHost::getY() const { return owner_ ? owner_->y() : 0; }
void DisplayGestureHost::setX(double v) {
    if (owner_) owner_->setX(v);
}
void DisplayGestureHost::setY(double v) {
    if (owner_) owner_->setY(v);
}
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

platform::Point DisplayGestureHost::parentLocalToGlobal(const platform::Point& p) const {
    // Both a missing owner and an owner without a parent give back the point unchanged.
    auto* parent = owner_ ? owner_->parent() : nullptr;
    return parent ? parent->localToGlobal(p) : p;
}

platform::Point DisplayGestureHost::parentGlobalToLocal(const platform::Point& p) const {
    auto* parent = owner_ ? owner_->parent() : nullptr;
    return parent ? parent->globalToLocal(p) : p;
}

}  // namespace com::corvex::host
