// The interface manager: showing, hiding, deleting and clearing elements,
// and reading and writing their fields by name.

#include <algorithm>

#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Font.h"
#include "game/ui/ElementTree.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/BitmapData.h"

namespace game::ui {

// The manager's lists and helpers are static, which is why these captureless callbacks can call
// appendShowing. Each run adds one entry per element shown, so showing a subtree twice gives its
// elements two entries each, and it takes two hides to bring their counts back to zero.
void InterfaceManager::showChildren(const ElementPtr& element) {
    // A deleted element and its subtree stay off the screen for good.
    tree::walk(
        element,
        [](const ElementPtr& e) {
            if (e->is_deleting) return;
            e->show();
            appendShowing(e);
        },
        [](const ElementPtr&) {});
}

// hide() runs on each visited element whether it is showing or not, and removeShowing does nothing
// for one without an entry. There is no is_deleting test here, so an element being deleted can
// still leave the showing list.
void InterfaceManager::hideChildren(const ElementPtr& element) {
    tree::walk(
        element, [](const ElementPtr&) {},
        [](const ElementPtr& e) {
            e->hide();
            removeShowing(e.get());
        });
}

// Takes elements out of the registry alone; their entries in the list of showing elements are left
// as they are.
void InterfaceManager::removeChildren(const ElementPtr& element) {
    tree::walk(
        element, [](const ElementPtr&) {},
        [](const ElementPtr& e) {
            // The comparison is by pointer, not by id, so another element with the same name stays
            // registered. An element that is not in the registry is passed over.
            auto it = std::find(interfaceElements.begin(), interfaceElements.end(), e);
            if (it != interfaceElements.end()) interfaceElements.erase(it);
        });
}

// The is_deleting test below covers the path for a single element; showChildren makes its own test
// for each element it visits.
void InterfaceManager::showElement2(const ElementPtr& element, bool withChildren) {
    if (!element) return;
    if (withChildren) {
        showChildren(element);
        return;
    }
    if (element->is_deleting) return;
    element->show();
    appendShowing(element);
}

// An unregistered name ends in lookup's warning and nothing else. If several elements carry the
// name, the first in registry order is used.
void InterfaceManager::showElement(const std::string& name, bool withChildren) {
    if (auto e = lookup(name)) showElement2(e, withChildren);
}

// Takes away one entry per call: after two shows, showingEntries goes from 2 to 1 and the element
// stays in the list, although its hide() has run.
void InterfaceManager::hideElement2(const ElementPtr& element, bool withChildren) {
    if (!element) return;
    if (withChildren) {
        hideChildren(element);
        return;
    }
    element->hide();
    removeShowing(element.get());
}

void InterfaceManager::hideElement(const std::string& name, bool withChildren) {
    if (auto e = lookup(name)) hideElement2(e, withChildren);
}

// Renders whether or not the element is showing, with the menu's children after the element
// itself.
void InterfaceManager::renderElement(const std::string& name) {
    auto e = lookup(name);
    if (!e) return;
    e->render();
    if (e->menu) e->renderMenuChildren();
}

void InterfaceManager::redrawElement(const std::string& name) {
    auto e = lookup(name);
    if (!e) return;
    e->render();
    // show() is called directly instead of through showElement2, so the element is shown again
    // without gaining a second entry. An element with a count of 0 is just rendered.
    if (e->showingEntries > 0) e->show();
}

void InterfaceManager::deleteInterfaceByName(const std::string& name) {
    // Every registered element of that name: each round takes one out of
    // the registry.
    while (true) {
        auto it = std::find_if(interfaceElements.begin(), interfaceElements.end(),
                               [&](const ElementPtr& e) { return e && e->id == name; });
        if (it == interfaceElements.end()) return;
        // A copy of the pointer, because removeChildren erases from the vector that `it` points
        // into. It also keeps the element alive for kill() when the registry held the last
        // reference.
        ElementPtr e = *it;
        // The element has to leave the registry in this step; otherwise the next search would find
        // it again and the loop would not end.
        removeChildren(e);
        e->kill();
    }
}

void InterfaceManager::clearElements() {
    // The loop needs a copy because hideChildren erases entries from active_. The count is tested
    // anew for each entry: when a parent and its child are both listed once, hiding the parent
    // brings the child to 0 and the child's own turn is skipped.
    const Elements shown = active_;
    for (const auto& e : shown)
        if (e && e->showingEntries > 0) hideChildren(e);
    interfaceElements.clear();
    // Going through the setter puts showingEntries back to 0 on elements still listed; emptying
    // active_ directly would leave stale counts on elements that someone else holds.
    set_activeInterfaceElements({});
}

namespace {

// The local pointer keeps the element alive during the read, and the result is converted to R.
// `miss` is returned when no element has the name, after lookup has traced its warning.
template <class R, class F>
R readOr(const std::string& name, R miss, F read) {
    auto e = InterfaceManager::lookup(name);
    return e ? R(read(*e)) : miss;
}

// The setters below that assign a field through this do not call render(); renderElement or
// redrawElement does that as a separate step.
template <class F>
void write(const std::string& name, F change) {
    if (auto e = InterfaceManager::lookup(name)) change(*e);
}

}  // namespace

// A missing element reads as -1 here and in the next five getters. Where -1 could also be a real
// value, isInterfaceByName tells the two apart, and without a warning.
std::int32_t InterfaceManager::getAbsoluteX(const std::string& name) {
    return readOr<std::int32_t>(name, -1, [](InterfaceElement& e) { return e.sx; });
}
std::int32_t InterfaceManager::getAbsoluteY(const std::string& name) {
    return readOr<std::int32_t>(name, -1, [](InterfaceElement& e) { return e.sy; });
}
std::int32_t InterfaceManager::getLocalX(const std::string& name) {
    return readOr<std::int32_t>(name, -1, [](InterfaceElement& e) { return e.lx; });
}
std::int32_t InterfaceManager::getLocalY(const std::string& name) {
    return readOr<std::int32_t>(name, -1, [](InterfaceElement& e) { return e.ly; });
}
std::int32_t InterfaceManager::getSizeWidth(const std::string& name) {
    return readOr<std::int32_t>(name, -1, [](InterfaceElement& e) { return e.width; });
}
std::int32_t InterfaceManager::getSizeHeight(const std::string& name) {
    return readOr<std::int32_t>(name, -1, [](InterfaceElement& e) { return e.height; });
}
// A missing element gives a default Dynamic here, while getbdata gives -1.
runtime::Dynamic InterfaceManager::getValue(const std::string& name) {
    return readOr(name, runtime::Dynamic(), [](InterfaceElement& e) { return e.getValue(); });
}
runtime::Dynamic InterfaceManager::getbdata(const std::string& name) {
    return readOr(name, runtime::Dynamic(-1), [](InterfaceElement& e) { return e.bdata; });
}
// Null can mean a missing element or an element whose imageInstance is null.
std::shared_ptr<com::corvex::graphics::BitmapWrapper> InterfaceManager::getBitmapWrapper(const std::string& name) {
    return readOr(name, std::shared_ptr<com::corvex::graphics::BitmapWrapper>(),
                  [](InterfaceElement& e) { return e.imageInstance; });
}

void InterfaceManager::setColorBackground(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.background_color = v; });
}
void InterfaceManager::setAlphaBackground(const std::string& name, double v) {
    write(name, [&](InterfaceElement& e) { e.background_alpha = v; });
}
void InterfaceManager::setColorBorder(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.border_color = v; });
}
void InterfaceManager::setAlphaBorder(const std::string& name, double v) {
    write(name, [&](InterfaceElement& e) { e.border_alpha = v; });
}
void InterfaceManager::setColorMouseover(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.mouseover_color = v; });
}
void InterfaceManager::setAlphaMouseover(const std::string& name, double v) {
    write(name, [&](InterfaceElement& e) { e.mouseover_alpha = v; });
}
void InterfaceManager::setColorMousedown(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.mousedown_color = v; });
}
void InterfaceManager::setAlphaMousedown(const std::string& name, double v) {
    write(name, [&](InterfaceElement& e) { e.mousedown_alpha = v; });
}
void InterfaceManager::setColorInputActive(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.inputactive_color = v; });
}
void InterfaceManager::setAlphaInputActive(const std::string& name, double v) {
    write(name, [&](InterfaceElement& e) { e.inputactive_alpha = v; });
}
void InterfaceManager::setBackgroundImage(const std::string& name, const BitmapPtr& image) {
    write(name, [&](InterfaceElement& e) { e.background_image = image; });
}
void InterfaceManager::setTitleFont(const std::string& name, const FontPtr& font) {
    write(name, [&](InterfaceElement& e) { e.title_font = font; });
}
void InterfaceManager::setBodyFont(const std::string& name, const FontPtr& font) {
    write(name, [&](InterfaceElement& e) { e.body_font = font; });
}
void InterfaceManager::setTitleText(const std::string& name, const std::string& text) {
    write(name, [&](InterfaceElement& e) { e.title = text; });
}
void InterfaceManager::setBodyText(const std::string& name, const std::string& text) {
    write(name, [&](InterfaceElement& e) { e.body = text; });
}
void InterfaceManager::setTitleJustifyH(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.title_justify = v; });
}
void InterfaceManager::setTitleJustifyV(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.title_vjustify = v; });
}
void InterfaceManager::setBodyJustifyH(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.body_justify = v; });
}
void InterfaceManager::setBodyJustifyV(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.body_vjustify = v; });
}
void InterfaceManager::setSizeWidth(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.width = v; });
}
// Keeps the width negated in the same field that setSizeWidth writes: 50 is stored as -50, and
// getSizeWidth then returns -50.
void InterfaceManager::setSizeWidthP(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.width = tree::wrapSub(0, v); });
}
void InterfaceManager::setSizeHeight(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.height = v; });
}
// The same sign rule for the height: 25 is stored as -25.
void InterfaceManager::setSizeHeightP(const std::string& name, std::int32_t v) {
    write(name, [&](InterfaceElement& e) { e.height = tree::wrapSub(0, v); });
}
void InterfaceManager::setbdata(const std::string& name, const runtime::Dynamic& value) {
    write(name, [&](InterfaceElement& e) { e.bdata = value; });
}
void InterfaceManager::setPosition(const std::string& name, std::int32_t x, std::int32_t y) {
    write(name, [&](InterfaceElement& e) { e.setPosition(x, y); });
}
// Hands the current local y back in so that the call changes x alone: with ly at 40, an x of 10
// becomes setPosition(10, 40).
void InterfaceManager::setPositionX(const std::string& name, std::int32_t x) {
    write(name, [&](InterfaceElement& e) { e.setPosition(x, e.ly); });
}
void InterfaceManager::setPositionY(const std::string& name, std::int32_t y) {
    write(name, [&](InterfaceElement& e) { e.setPosition(e.lx, y); });
}

}  // namespace game::ui
