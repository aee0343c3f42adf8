/*
 * Forwards the stage's mouse down, move and up events to each registered joystick. An entry pairs
 * a weak joystick pointer with its listener handles, and those handles must be removed from the
 * stage before the entry is dropped. Entries of destroyed joysticks are cleared out on the next
 * listen or unlisten.
 */
#include "com/corvex/host/DisplayJoystickHost.h"

#include "com/corvex/models/Joystick.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace com::corvex::host {

using models::Joystick;

namespace {

// The method is a template argument, so one template serves all three events. The joystick gets
// its own copy of the event, held by a shared pointer it may keep after the dispatch ends.
template <void (Joystick::*Handler)(const std::shared_ptr<platform::MouseEvent>&)>
platform::EventDispatcher::Listener mouseHandler(std::weak_ptr<Joystick> weak) {
    return [weak](platform::Event& e) {
        auto* m = dynamic_cast<platform::MouseEvent*>(&e);
        auto j = weak.lock();
        if (m && j) (j.get()->*Handler)(std::make_shared<platform::MouseEvent>(*m));
    };
}

}  // namespace

DisplayJoystickHost::DisplayJoystickHost(std::shared_ptr<platform::Stage> stage,
                                         std::shared_ptr<platform::DisplayObjectContainer> root)
    : stage_(stage), root_(root) {}

DisplayJoystickHost::~DisplayJoystickHost() {
    // The stage may outlive this host, so the listeners are taken off it here.
    for (auto& l : listening_) remove(l);
}

void DisplayJoystickHost::remove(Listening& l) {
    if (auto stage = stage_.lock())
        for (auto& [type, handle] : l.handles) stage->removeEventListener(type, handle);
    l.handles.clear();
}

void DisplayJoystickHost::listen(const std::shared_ptr<Joystick>& joystick, bool touch) {
    auto stage = stage_.lock();
    if (!stage || !joystick) return;
    // The predicate also detaches: remove runs before the entry, and with it the handles, is
    // erased.
    std::erase_if(listening_, [this](Listening& l) {
        if (!l.joystick.expired()) return false;
        remove(l);
        return true;
    });
    // A second registration would deliver each event twice to the same joystick.
    for (const auto& l : listening_)
        if (l.joystick.lock() == joystick) return;
    // The display list of this desktop sends no touch events.
    (void)touch;
    using platform::MouseEvent;
    Listening l{joystick, {}};
    auto on = [&](const char* type, platform::EventDispatcher::Listener fn) {
        l.handles.emplace_back(type, stage->addEventListener(type, std::move(fn)));
    };
    on(MouseEvent::MOUSE_DOWN, mouseHandler<&Joystick::onMouseDown>(joystick));
    on(MouseEvent::MOUSE_MOVE, mouseHandler<&Joystick::onMouseMove>(joystick));
    on(MouseEvent::MOUSE_UP, mouseHandler<&Joystick::onMouseUp>(joystick));
    listening_.push_back(std::move(l));
}

void DisplayJoystickHost::unlisten(const std::shared_ptr<Joystick>& joystick) {
    std::erase_if(listening_, [&](Listening& l) {
        auto j = l.joystick.lock();
        // Expired entries go along with the requested one. A null joystick therefore clears just
        // the expired ones.
        if (j && j != joystick) return false;
        remove(l);
        return true;
    });
}

}  // namespace com::corvex::host
