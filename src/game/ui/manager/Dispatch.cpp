// The interface manager: mouse and keyboard input to the shown elements, and
// the setters of clickability, click functions and layout numbers.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"
#include "platform/display/Event.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::ui {

using com::corvex::Engine;
using com::corvex::behavior::Script;

namespace {

using ElementPtr = InterfaceManager::ElementPtr;

/// Appends to the list, made when there is none; true when it was made.
bool append(runtime::ListPtr& list, runtime::Dynamic handler) {
    // The list is taken by reference, so a new one lands in the engine's own field. The result
    // lets initialize() know whether the engine must be told about it.
    const bool made = !list;
    if (made) list = std::make_shared<runtime::List>();
    list->push_back(std::move(handler));
    return made;
}

runtime::Dynamic handler(void (*f)()) {
    return runtime::Dynamic(runtime::makeFunction([f](const runtime::List&) {
        f();
        return runtime::Dynamic();
    }));
}

runtime::Dynamic keyHandler(void (*f)(const std::shared_ptr<platform::KeyboardEvent>&)) {
    // A call without arguments passes a null event on, so the key functions must not count on
    // having one.
    return runtime::Dynamic(runtime::makeFunction([f](const runtime::List& args) {
        f(args.empty() ? nullptr : args.front().objectAs<platform::KeyboardEvent>());
        return runtime::Dynamic();
    }));
}

/// Whether an entry of a pass's snapshot is still to be visited: shown, and
/// not deleted by a function run earlier in the pass.
bool stillShown(const ElementPtr& e) { return e && e->showingEntries > 0 && !e->is_deleting; }

struct Pointer {
    long long x, y;
};

Pointer pointer() {
    return {runtime::truncateToInt(Script::getMouseX()), runtime::truncateToInt(Script::getMouseY())};
}

/// The box as stored (edges included); a negative size holds nothing.
bool contains(const InterfaceElement& e, Pointer p) {
    // The sums are done in 64 bits, so a box near the end of the 32-bit range does not wrap. Both
    // edges count: left 10 and width 20 hold x from 10 to 30.
    const long long left = e.screenX(), top = e.screenY();
    return left <= p.x && p.x <= left + e.width && top <= p.y && p.y <= top + e.height;
}

// The last match wins, so an entry later in the list is treated as lying above the earlier ones.
// The result is null when the pointer is over none.
ElementPtr topElement(const InterfaceManager::Elements& shown, Pointer p) {
    ElementPtr top;
    for (const auto& e : shown)
        if (e && contains(*e, p)) top = e;
    return top;
}

}  // namespace

// To be called once per engine: each call appends the handlers again, and an event would then be
// processed twice. Without an engine no handler is registered.
void InterfaceManager::initialize(bool) {
    if (auto engine = Engine::engine) {
        append(engine->whenMouseMovedListeners, handler(&processMouseMotion));
        append(engine->whenMousePressedListeners, handler(&processMousePress));
        append(engine->whenMouseReleasedListeners, handler(&processMouseRelease));
        bool made = append(engine->whenAnyKeyPressedListeners, keyHandler(&processKeyboard));
        // append() stands on the left of the || so that it runs in any case; the other way round,
        // a list made for the pressed keys would leave the released keys without a handler.
        made = append(engine->whenAnyKeyReleasedListeners, keyHandler(&processKeyboard2)) || made;
        // The input layer holds the engine's key lists too: a list made here
        // is handed to it.
        if (made) engine->connectInput();
    }
    mouseEnabled = true;
}

// The motion and press passes run no function of the callers (an element
// only draws and shows itself again), so they walk the showing list itself,
// without the copy the other passes take: a motion costs a look at each
// entry and the redraws of the entries whose state changes.

void InterfaceManager::processMouseMotion() {
    if (!mouseEnabled) return;
    const ElementPtr top = topElement(active_, pointer());
    for (const auto& e : active_) {
        if (!e) continue;
        // A keyboard-scrolled entry keeps its hover state while the pointer is over empty space or
        // an element of another kind. processKeyboard() takes mouse_is_over as the mark of the
        // focused entry, so clearing it here would lose the keyboard focus at a small mouse
        // movement.
        if (e->keyboardScroll && (!top || !top->keyboardScroll)) continue;
        if (e->keyboardScroll2D && (!top || !top->keyboardScroll2D)) continue;
        e->setMouseHover(e == top);
    }
}

// Entries other than the top one are told false, which clears a pressed state left from before.
void InterfaceManager::processMousePress() {
    if (!mouseEnabled) return;
    const ElementPtr top = topElement(active_, pointer());
    for (const auto& e : active_)
        if (e) e->setMouseDown(e == top);
}

InterfaceManager::ElementPtr InterfaceManager::elementUnderPointer() { return topElement(active_, pointer()); }

// Runs in three passes: mark what was hit, tell entries about clicks elsewhere, then report the
// release. The marks must be complete first, because hideNotClicked() reads them. An element
// opened by a click function in the last pass misses the not-clicked pass, so the same release
// cannot close it at once.
void InterfaceManager::processMouseRelease() {
    if (!mouseEnabled) return;
    const Pointer p = pointer();
    ElementPtr top;
    {
        const Elements shown = active_;
        for (const auto& e : shown)
            if (e) e->was_clicked = false;
        for (const auto& e : shown) {
            if (e && contains(*e, p)) {
                // Each entry under the pointer is marked, not just the top one: a click on a
                // button also counts as a click on the panel beneath it.
                e->was_clicked = true;
                top = e;
            }
        }
    }
    {
        // The functions called here may show, hide or delete elements and so change active_. The
        // copy keeps the loop valid, and stillShown() drops entries that went away meanwhile. The
        // last pass takes a fresh copy for the same reason.
        const Elements shown = active_;
        for (const auto& e : shown)
            if (stillShown(e)) e->doMouseNotClicked();
    }
    const Elements shown = active_;
    for (const auto& e : shown)
        if (stillShown(e)) e->doMouseReleased(e == top);
}

// Arrow keys move the focus among the children of the hovered entry's parent; an entry without a
// parent has no siblings to move to. If both scroll flags are set, the one-dimensional one
// decides.
void InterfaceManager::processKeyboard(const std::shared_ptr<platform::KeyboardEvent>& event) {
    if (!mouseEnabled) return;
    const Elements shown = active_;
    for (const auto& e : shown) {
        if (!stillShown(e)) continue;
        ElementPtr parent = e->parent.lock();
        if (e->mouse_is_over && parent) {
            if (e->keyboardScroll) {
                if (Script::isKeyPressed("up")) {
                    // The pass ends after a focus move. Otherwise a sibling later in the copy
                    // could be the hovered one by now, and the same key would move the focus
                    // again.
                    parent->focusPrevChild();
                    return;
                }
                if (Script::isKeyPressed("down")) {
                    parent->focusNextChild();
                    return;
                }
            } else if (e->keyboardScroll2D) {
                if (Script::isKeyPressed("up")) {
                    parent->focusUpChild();
                    return;
                }
                if (Script::isKeyPressed("down")) {
                    parent->focusDownChild();
                    return;
                }
                if (Script::isKeyPressed("left")) {
                    parent->focusLeftChild();
                    return;
                }
                if (Script::isKeyPressed("right")) {
                    parent->focusRightChild();
                    return;
                }
            }
        }
        // Reached also by scrollable entries when none of their keys was pressed. There is no
        // return here, so each shown field that is active gets the event.
        if (e->tif && e->tif->tifActive) e->tif->processKeyboard(event);
    }
}

void InterfaceManager::processKeyboard2(const std::shared_ptr<platform::KeyboardEvent>&) {
    if (!mouseEnabled) return;
    const Elements shown = active_;
    for (const auto& e : shown) {
        if (!stillShown(e)) continue;
        // Enter acts as a mouse click on the hovered entry, pressed and then released, once the
        // key comes up. was_clicked is not touched, so it still tells about the last mouse
        // release.
        if (e->mouse_is_over && (e->keyboardScroll || e->keyboardScroll2D) && Script::isKeyReleased("enter")) {
            e->setMouseDown(true);
            e->doMouseReleased(true);
        }
    }
}

void InterfaceManager::setClick(const std::string& name, bool on) {
    if (auto e = lookup(name)) e->can_click = on;
}

void InterfaceManager::setMouseFunction(const std::string& name, const Callback& function) {
    auto e = lookup(name);
    if (!e) return;
    // The element must be made clickable with setClick() first; otherwise the function is not
    // stored. setMouseNotFunction() has no such condition.
    if (!e->can_click) {
        RUNTIME_TRACE("WARNING: InterfaceElement \"" + name +
                      "\" has mouse function assigned but is not click enabled.");
        return;
    }
    e->on_click = function;
}

void InterfaceManager::setMouseNotFunction(const std::string& name, const Callback& function) {
    if (auto e = lookup(name)) e->on_not_click = function;
}

void InterfaceManager::setKeyboardScrollable(const std::string& name, bool on) {
    if (auto e = lookup(name)) e->keyboardScroll = on;
}

void InterfaceManager::setKeyboardScrollable2D(const std::string& name, bool on) {
    if (auto e = lookup(name)) e->keyboardScroll2D = on;
}

void InterfaceManager::setCloseNotClick(const std::string& name, bool on) {
    if (auto e = lookup(name)) e->close_not_click = on;
}

void InterfaceManager::setHideNotClick(const std::string& name, bool on) {
    if (auto e = lookup(name)) e->hide_not_click = on;
}

// Only stores the number; the element looks different after its next render(). An unknown name is
// ignored, an unknown code is reported.
void InterfaceManager::setParameter(std::int32_t code, const std::string& name, double value) {
    auto e = lookup(name);
    if (!e) return;
    const std::int32_t v = runtime::truncateToInt(value);
    switch (code) {
        case 0: e->margin_left = v; break;
        case 1: e->margin_right = v; break;
        case 2: e->margin_top = v; break;
        case 3: e->margin_bottom = v; break;
        case 4: e->margin_title = v; break;
        case 5: e->line_spacing = v; break;
        case 6:
            // The stroke also switches the border on or off. The test uses the whole number, so
            // 0.5 becomes 0 and turns the border off, while 2.7 gives a stroke of 2.
            e->border_stroke = v;
            e->draw_border = v > 0;
            break;
        default: RUNTIME_TRACE("WARNING: No pcode \"" + std::to_string(code) + "\"."); break;
    }
}

void InterfaceManager::setKBParameter(std::int32_t code, const std::string& name, double value) {
    auto e = lookup(name);
    if (!e) return;
    const std::int32_t v = runtime::truncateToInt(value);
    switch (code) {
        case 0: e->ks_row = v; break;
        case 1: e->ks_col = v; break;
        case 2: e->ks_row_dim = v; break;
        case 3: e->ks_col_dim = v; break;
        default: RUNTIME_TRACE("WARNING: No KB pcode \"" + std::to_string(code) + "\"."); break;
    }
}

void InterfaceManager::focusElement(const std::string& name) {
    if (auto e = lookup(name)) e->ksFocusInit();
}

void InterfaceManager::hideNotClicked(const ElementPtr& element, bool withChildren) {
    // Relies on the marks of the latest processMouseRelease(). The element stays if the pointer
    // was anywhere in its box, even with another element on top.
    if (!element || element->was_clicked) return;
    hideElement2(element, withChildren);
}

}  // namespace game::ui
