/*
 * Builds buttons, text fields and a single alert box from toolkit elements addressed by name.
 * button() and textField() create, configure and draw a child, and leave showing it to the dialog
 * it belongs to. showAlertBox() sizes the box to its message, adds its OK button through button()
 * and shows it. One dismissal function serves both OK and a click elsewhere.
 */
#include "scripts/editor/EditorDialogs.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "scripts/BehaviorSupport.h"

namespace scripts::editor {

using game::ui::InterfaceManager;
using IM = InterfaceManager;
using support::wholeOf;

namespace {

constexpr const char* ALERT = "alertbox";
constexpr const char* ALERT_BUTTON = "alertboxbutton";

/// The box's going: hidden, deleted, then what its opener runs.
std::function<void()> dismissal(std::function<void()> dismissed) {
    // The callback comes last, when the name "alertbox" is free again, so it can itself raise
    // another alert.
    return [dismissed = std::move(dismissed)] {
        IM::hideElement(ALERT, true);
        IM::deleteInterfaceByName(ALERT);
        if (dismissed) dismissed();
    };
}

}  // namespace

void button(const std::string& name, const std::string& parent, double x, double y, double width,
            const std::shared_ptr<com::corvex::models::Font>& font, const std::string& title,
            const std::function<void()>& click) {
    IM::createChildInterfaceElementWithName(wholeOf(x), wholeOf(y), name, parent, 0);
    IM::setSizeWidth(name, wholeOf(width));
    IM::setSizeHeight(name, 14);
    IM::setTitleFont(name, font);
    IM::setTitleText(name, title);
    IM::setTitleJustifyV(name, 1);
    IM::setClick(name, true);
    IM::setMouseFunction(name, click);
    IM::renderElement(name);
}

void textField(const std::string& name, const std::string& parent, double x, double y, double width, double height,
               const std::shared_ptr<com::corvex::models::Font>& font, const std::optional<std::string>& text,
               std::int32_t kind) {
    IM::createChildInterfaceElementWithName(wholeOf(x), wholeOf(y), name, parent, 0);
    IM::setSizeWidth(name, wholeOf(width));
    IM::setSizeHeight(name, wholeOf(height));
    // The entered text is the element's body, so the body's font and justification count here,
    // where button() sets the title's.
    IM::setBodyFont(name, font);
    IM::setBodyJustifyV(name, 1);
    IM::setClick(name, true);
    IM::setColorInputActive(name, ACTIVE_FIELD_FILL);
    IM::makeTextInputField(name, text, kind);
    IM::renderElement(name);
}

bool alertBoxShown() { return IM::showingInterfaceByName(ALERT); }

// A box still showing is dismissed first, through a copy of its function, because running it
// deletes the element that holds the original. The new box can then take over the fixed name.
void showAlertBox(const std::shared_ptr<com::corvex::models::Font>& font, const std::string& message,
                  std::function<void()> dismissed, double& x, double& y, double& w, double& h) {
    using Script = com::corvex::behavior::Script;
    // The box it replaces goes as a click would dismiss it.
    if (auto shown = IM::getShowingInterfaceByName(ALERT))
        if (auto f = shown->on_not_click) f();
    const double t = support::textWidth(font, message) / com::corvex::Engine::SCALE;
    // A text 50 wide gets the minimum of 128 and one line; one 400 wide gets the maximum of 320
    // and, as 400 / 320 rounds up, two lines. At a line height of 13 the second box is 48 high.
    w = std::min(320.0, std::max(128.0, t + 24));
    const double lineHeight = support::lineHeight(font) / com::corvex::Engine::SCALE + 1;
    h = lineHeight * std::ceil(t / w) + 22;
    x = (Script::getScreenWidth() - w) * 0.5;
    y = (Script::getScreenHeight() - h) * 0.3333333333333333;
    IM::createInterfaceElementWithName(wholeOf(x), wholeOf(y), ALERT, -1, 0);
    IM::setSizeWidth(ALERT, wholeOf(w));
    IM::setSizeHeight(ALERT, wholeOf(h));
    IM::setBodyFont(ALERT, font);
    IM::setBodyText(ALERT, message);
    IM::setParameter(5, ALERT, 1);
    const auto dismiss = dismissal(std::move(dismissed));
    IM::setMouseNotFunction(ALERT, dismiss);
    IM::renderElement(ALERT);
    // The 22 pixels added to the height make room for this button: 14 high and placed at h - 17,
    // it ends 3 above the bottom edge.
    button(ALERT_BUTTON, ALERT, (w - 32) * 0.5, h - 17, 32, font, "OK", dismiss);
    IM::showElement(ALERT, true);
}

}  // namespace scripts::editor
