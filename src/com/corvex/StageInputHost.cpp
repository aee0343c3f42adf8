/*
 * Feeds the stage's keyboard, mouse and wheel events into the static Input handlers and answers
 * Input's questions about touch, accelerometer and mouse position. The stage is held weakly, so
 * this object does not keep it alive, and each use locks it first. listenStage records a handle
 * for each listener it adds, and a later call or the destructor uses those handles to remove them.
 */
#include "com/corvex/StageInputHost.h"

#include "com/corvex/Input.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/DeviceSupport.h"

namespace com::corvex {

namespace {

/// Listeners of the input layer run before the game's own (priority 0).
constexpr int INPUT_PRIORITY = 2;

// An event that is not a KeyboardEvent still yields a KeyInput, with `down` set and the other
// fields left at their defaults.
platform::KeyInput toKeyInput(const platform::Event& e, bool down) {
    platform::KeyInput k;
    k.down = down;
    if (const auto* ke = dynamic_cast<const platform::KeyboardEvent*>(&e)) {
        k.keyCode = ke->keyCode;
        k.charCode = ke->charCode;
        k.location = ke->keyLocation;
        k.shift = ke->shiftKey;
        k.ctrl = ke->ctrlKey;
        k.alt = ke->altKey;
    }
    return k;
}

int wheelDelta(const platform::Event& e) {
    const auto* m = dynamic_cast<const platform::MouseEvent*>(&e);
    return m ? m->delta : 0;
}

}  // namespace

StageInputHost::StageInputHost(std::shared_ptr<platform::Stage> stage, std::shared_ptr<platform::Sprite> root,
                               std::function<double()> now)
    : stage_(stage) {
    // Without a root sprite root_ stays empty, so there is no gesture host to build agents on.
    if (root) root_ = std::make_shared<DisplayGestureHost>(root, stage, std::move(now));
}

StageInputHost::~StageInputHost() { listenStage(false); }

// Old listeners are removed before new ones are added, so calling this with true twice leaves one
// set and no event is delivered twice. The handles are cleared even when the stage is gone,
// because they would refer to nothing.
void StageInputHost::listenStage(bool on) {
    auto stage = stage_.lock();
    if (stage)
        for (auto& [type, handle] : handles_) stage->removeEventListener(type, handle);
    handles_.clear();
    if (!on || !stage) return;
    using platform::KeyboardEvent;
    using platform::MouseEvent;
    // The lambdas capture nothing and call static functions, so a listener never depends on the
    // lifetime of this host.
    const std::pair<const char*, platform::EventDispatcher::Listener> listeners[] = {
        {KeyboardEvent::KEY_DOWN, [](platform::Event& e) { Input::onKeyDown(toKeyInput(e, true)); }},
        {KeyboardEvent::KEY_UP, [](platform::Event& e) { Input::onKeyUp(toKeyInput(e, false)); }},
        {MouseEvent::MOUSE_DOWN, [](platform::Event&) { Input::onMouseDown(); }},
        {MouseEvent::MOUSE_UP, [](platform::Event&) { Input::onMouseUp(); }},
        {MouseEvent::MOUSE_WHEEL, [](platform::Event& e) { Input::onMouseWheel(wheelDelta(e)); }},
        {MouseEvent::RIGHT_MOUSE_DOWN, [](platform::Event&) { Input::onRightMouseDown(); }},
        {MouseEvent::RIGHT_MOUSE_UP, [](platform::Event&) { Input::onRightMouseUp(); }},
        {MouseEvent::MIDDLE_MOUSE_DOWN, [](platform::Event&) { Input::onMiddleMouseDown(); }},
        {MouseEvent::MIDDLE_MOUSE_UP, [](platform::Event&) { Input::onMiddleMouseUp(); }},
    };
    for (const auto& [type, fn] : listeners)
        handles_.emplace_back(type, stage->addEventListener(type, fn, false, INPUT_PRIORITY));
}

bool StageInputHost::touchSupported() const { return platform::Touch::supported(); }

// An empty result means the device has no accelerometer, which callers can tell apart from a
// reading of three zeros.
std::optional<std::array<double, 3>> StageInputHost::accelerometer() const {
    if (!platform::Accelerometer::supported()) return std::nullopt;
    platform::Accelerometer a;
    return std::array<double, 3>{a.x, a.y, a.z};
}

// Reads 0 once the stage has been destroyed, as does stageMouseY.
double StageInputHost::stageMouseX() const {
    auto s = stage_.lock();
    return s ? s->mouseX() : 0;
}

double StageInputHost::stageMouseY() const {
    auto s = stage_.lock();
    return s ? s->mouseY() : 0;
}

}  // namespace com::corvex
