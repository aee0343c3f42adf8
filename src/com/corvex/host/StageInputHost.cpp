/*
 * Connects a display stage to the host interface that Input works through. listenStage() registers
 * one plain function per event type; it copies the stage's event into a shared object of its real
 * type and passes that to an Input handler. The stage is held weakly, so once it is gone the mouse
 * position reads as 0 and listening does nothing.
 */
#include "com/corvex/host/StageInputHost.h"

#include "com/corvex/input/Input.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/DeviceSupport.h"

namespace com::corvex::host {

namespace {

/// Listeners of the input layer run before the game's own (priority 0).
constexpr int INPUT_PRIORITY = 2;

// The stage dispatches events it made for the one dispatch; the input layer
// and the listeners it calls may keep theirs, so they get a copy of their own.
template <class E>
std::shared_ptr<E> heldCopy(platform::Event& e) {
    // An event of another type gives null, and the listeners below then drop it.
    auto* typed = dynamic_cast<E*>(&e);
    return typed ? std::make_shared<E>(*typed) : nullptr;
}

// The handler is a template argument, so each instantiation is a function without captures and
// fits the function-pointer table in listenStage().
template <void (*Handler)(const std::shared_ptr<platform::KeyboardEvent>&)>
void keyListener(platform::Event& e) {
    if (auto k = heldCopy<platform::KeyboardEvent>(e)) Handler(k);
}

template <void (*Handler)(const std::shared_ptr<platform::MouseEvent>&)>
void mouseListener(platform::Event& e) {
    if (auto m = heldCopy<platform::MouseEvent>(e)) Handler(m);
}

}  // namespace

StageInputHost::StageInputHost(std::shared_ptr<platform::Stage> stage, std::shared_ptr<platform::Sprite> root,
                               std::function<double()> now)
    : stage_(stage) {
    // Without a root sprite root_ stays null, and Input::enable() then sets up no swipe
    // recogniser.
    if (root) root_ = std::make_shared<DisplayGestureHost>(root, stage, std::move(now));
}

StageInputHost::~StageInputHost() { listenStage(false); }

void StageInputHost::listenStage(bool on) {
    auto stage = stage_.lock();
    if (stage)
        for (auto& [type, handle] : handles_) stage->removeEventListener(type, handle);
    // Cleared even when the stage is gone, because a handle is only of use for removing a listener
    // from that stage.
    handles_.clear();
    if (!on || !stage) return;
    using platform::KeyboardEvent;
    using platform::MouseEvent;
    const std::pair<const char*, void (*)(platform::Event&)> listeners[] = {
        {KeyboardEvent::KEY_DOWN, &keyListener<&Input::onKeyDown>},
        {KeyboardEvent::KEY_UP, &keyListener<&Input::onKeyUp>},
        {MouseEvent::MOUSE_DOWN, &mouseListener<&Input::onMouseDown>},
        {MouseEvent::MOUSE_UP, &mouseListener<&Input::onMouseUp>},
        {MouseEvent::MOUSE_WHEEL, &mouseListener<&Input::onMouseWheel>},
        {MouseEvent::RIGHT_MOUSE_DOWN, &mouseListener<&Input::onRightMouseDown>},
        {MouseEvent::RIGHT_MOUSE_UP, &mouseListener<&Input::onRightMouseUp>},
        {MouseEvent::MIDDLE_MOUSE_DOWN, &mouseListener<&Input::onMiddleMouseDown>},
        {MouseEvent::MIDDLE_MOUSE_UP, &mouseListener<&Input::onMiddleMouseUp>},
    };
    for (const auto& [type, fn] : listeners)
        handles_.emplace_back(type, stage->addEventListener(type, fn, false, INPUT_PRIORITY));
}

bool StageInputHost::touchSupported() const { return platform::Touch::supported(); }

std::optional<std::array<double, 3>> StageInputHost::accelerometer() const {
    // An empty result makes Input::update() leave its acceleration fields as they were.
    if (!platform::Accelerometer::supported()) return std::nullopt;
    platform::Accelerometer a;
    return std::array<double, 3>{a.x, a.y, a.z};
}

double StageInputHost::stageMouseX() const {
    auto s = stage_.lock();
    return s ? s->mouseX() : 0;
}

double StageInputHost::stageMouseY() const {
    auto s = stage_.lock();
    return s ? s->mouseY() : 0;
}

}  // namespace com::corvex::host
