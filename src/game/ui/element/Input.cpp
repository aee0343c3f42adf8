// Interface elements: hover, press and click, the text field's activity and
// the keyboard highlight among siblings.

#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"

namespace game::ui {

using com::corvex::behavior::Script;

void InterfaceElement::setMouseHover(bool on) {
    if (!can_click || mouse_is_over == on) return;
    mouse_is_over = on;
    render();
    show();
}

void InterfaceElement::setMouseDown(bool down) {
    was_clicked = true;
    if (!can_click) return;
    const bool wasOver = mouse_is_over;
    mouse_is_over = false;
    if (mouse_is_down != down) {
        mouse_is_down = down;
        render();
        show();
    } else if (wasOver) {
        render();
        show();
    }
}

void InterfaceElement::doMouseReleased(bool inside) {
    if (!can_click) return;
    // The click functions may delete this element and let go of it.
    auto self = shared_from_this();
    InterfaceManager::last_ie_clicked = id;
    const bool changed = mouse_is_over || mouse_is_down;
    mouse_is_over = false;
    mouse_is_down = false;
    if (changed) {
        render();
        show();
    }
    if (!inside) return;
    // Copies: a function may replace the element's functions while it runs.
    if (Callback click = on_click) click();
    if (Callback internal = internal_on_click) internal();
}

void InterfaceElement::doMouseNotClicked() {
    auto self = shared_from_this();
    if (Callback notClick = on_not_click) notClick();
}

void InterfaceElement::activateTIF() {
    if (!tif) return;
    // The click that turns the field on puts the caret after its text: what
    // is typed then follows what the field shows, wherever the click fell (a
    // click on the first digits of "20" made "400" into "40020"). A click on
    // a field already on puts the caret under it.
    const bool wasOn = tif->tifActive || tif->onWhenClicked;
    tif->onWhenClicked = false;
    tif->tifActive = true;
    if (!wasOn) {
        tif->cursorToEnd();
    } else {
        const double dx = std::trunc(Script::getMouseX() - screenX());
        tif->updateCursorPositionOnClick(runtime::truncateToInt(dx));
    }
    render();
    show();
}

void InterfaceElement::deactivateTIF() {
    if (tif) {
        tif->onWhenClicked = was_clicked && tif->tifActive;
        tif->tifActive = false;
    }
    render();
    show();
}

void InterfaceElement::ksFocusInit() {
    bool first = true;
    for (std::size_t i = 0; i < children.size(); ++i) {
        ElementPtr c = children[i];
        if (!c || c->is_deleting) continue;
        if (c->keyboardScroll2D && c->ks_row == 0 && c->ks_col == 0) {
            c->setMouseHover(true);
            return;
        }
        if (c->keyboardScroll) {
            c->setMouseHover(first);
            first = false;
        }
    }
}

namespace {

// The children of one flag, in order; a deleted child is no longer one.
std::vector<InterfaceElement::ElementPtr> listOf(const std::vector<InterfaceElement::ElementPtr>& children,
                                                 bool InterfaceElement::*flag) {
    std::vector<InterfaceElement::ElementPtr> out;
    for (const auto& c : children)
        if (c && !c->is_deleting && (*c).*flag) out.push_back(c);
    return out;
}

// Highlights the list item at `target` and clears every other one.
void highlightOnly(const std::vector<InterfaceElement::ElementPtr>& items, std::size_t target) {
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->setMouseHover(i == target);
}

}  // namespace

void InterfaceElement::focusFirstChild() {
    auto items = listOf(children, &InterfaceElement::keyboardScroll);
    if (!items.empty()) highlightOnly(items, 0);
}

void InterfaceElement::focusLastChild() {
    auto items = listOf(children, &InterfaceElement::keyboardScroll);
    for (const auto& c : items) c->setMouseHover(false);
    if (!items.empty()) items.back()->setMouseHover(true);
}

void InterfaceElement::focusNextChild() {
    if (children.empty()) return;
    auto items = listOf(children, &InterfaceElement::keyboardScroll);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->mouse_is_over) continue;
        if (i + 1 < items.size()) highlightOnly(items, i + 1);
        else focusFirstChild();
        return;
    }
    focusFirstChild();
}

void InterfaceElement::focusPrevChild() {
    if (children.empty()) return;
    auto items = listOf(children, &InterfaceElement::keyboardScroll);
    if (items.empty()) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->mouse_is_over) continue;
        if (i == 0) focusLastChild();
        else highlightOnly(items, i - 1);
        return;
    }
    highlightOnly(items, items.size() - 1);
}

bool InterfaceElement::focusRowColChild(std::int32_t row, std::int32_t col) {
    auto cells = listOf(children, &InterfaceElement::keyboardScroll2D);
    bool found = false;
    for (const auto& c : cells) found = found || (c->ks_row == row && c->ks_col == col);
    if (!found) return false;
    for (const auto& c : cells) c->setMouseHover(c->ks_row == row && c->ks_col == col);
    return true;
}

namespace {

// The first highlighted grid cell, or null.
InterfaceElement::ElementPtr currentCell(const std::vector<InterfaceElement::ElementPtr>& children) {
    for (const auto& c : children)
        if (c && !c->is_deleting && c->keyboardScroll2D && c->mouse_is_over) return c;
    return nullptr;
}

}  // namespace

void InterfaceElement::focusUpChild() {
    auto c = currentCell(children);
    if (c && c->ks_row > 0) focusRowColChild(c->ks_row - 1, c->ks_col);
}

void InterfaceElement::focusDownChild() {
    auto c = currentCell(children);
    if (c && static_cast<long long>(c->ks_row) + 1 < c->ks_row_dim) focusRowColChild(c->ks_row + 1, c->ks_col);
}

void InterfaceElement::focusLeftChild() {
    auto c = currentCell(children);
    if (c && c->ks_col > 0) focusRowColChild(c->ks_row, c->ks_col - 1);
}

void InterfaceElement::focusRightChild() {
    auto c = currentCell(children);
    if (c && static_cast<long long>(c->ks_col) + 1 < c->ks_col_dim) focusRowColChild(c->ks_row, c->ks_col + 1);
}

}  // namespace game::ui
