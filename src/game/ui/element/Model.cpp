// Interface elements: creation, the tree, positions and the owner side of a
// text field.

#include "game/ui/ElementTree.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"

namespace game::ui {

namespace {

// A parent chain longer than this has been written into a loop by name.
constexpr int MAX_DEPTH = 4096;

}  // namespace

// Stores the link upward only: the parent's children list stays as it is, and create() fills it.
// Both position pairs start equal, and moveChild() is what later lets sx and sy drift away from lx
// and ly.
InterfaceElement::InterfaceElement(const std::string& id_, std::int32_t x_, std::int32_t y_, const ElementPtr& parent_)
    : id(id_), parent(parent_), sx(x_), sy(y_), lx(x_), ly(y_) {}

InterfaceElement::ElementPtr InterfaceElement::create(const std::string& id_, std::int32_t x_, std::int32_t y_,
                                                      const ElementPtr& parent_) {
    // The element must be owned by a shared_ptr from the start, since moveChild(), kill(),
    // makeTextInputField() and bound() call shared_from_this(), which throws without an owner.
    auto element = std::make_shared<InterfaceElement>(id_, x_, y_, parent_);
    if (parent_) parent_->addChild(element);
    return element;
}

void InterfaceElement::addChild(const ElementPtr& child) { children.push_back(child); }

void InterfaceElement::attachToLayer(std::int32_t id_) { layerID = id_; }

// The distance is measured from lx and ly, not from sx and sy, so a shift made by moveChild()
// survives. Created at x 10 and shifted by 5, sx is 15 and lx 10; setPosition to 30 moves both by
// 20, giving lx 30 and sx 35.
void InterfaceElement::setPosition(std::int32_t x_, std::int32_t y_) {
    moveBy(tree::wrapSub(x_, lx), tree::wrapSub(y_, ly));
}

void InterfaceElement::moveBy(std::int32_t dx, std::int32_t dy) {
    // The offsets of the descendants are relative to this element: they move
    // with it as they stand.
    lx = tree::wrapAdd(lx, dx);
    sx = tree::wrapAdd(sx, dx);
    ly = tree::wrapAdd(ly, dy);
    sy = tree::wrapAdd(sy, dy);
}

// Changes sx and sy of the visited elements and leaves lx and ly alone, so the shift is not part
// of the position that setPosition() measures from.
void InterfaceElement::moveChild(std::int32_t dx, std::int32_t dy) {
    tree::walk(
        std::static_pointer_cast<InterfaceElement>(shared_from_this()),
        [&](const ElementPtr& e) {
            e->sx = tree::wrapAdd(e->sx, dx);
            e->sy = tree::wrapAdd(e->sy, dy);
        },
        [](const ElementPtr&) {});
}

// Adds the offsets up the parent chain: sx 10 inside a parent at 100 gives 110. The sum is kept in
// 64 bits, which a chain of MAX_DEPTH 32-bit offsets cannot overflow, and is narrowed only at the
// end.
std::int32_t InterfaceElement::screenX() const {
    long long sum = sx;
    ElementPtr up = parent.lock();
    for (int depth = 0; up && depth < MAX_DEPTH; ++depth, up = up->parent.lock()) sum += up->sx;
    return tree::saturate(sum);
}

std::int32_t InterfaceElement::screenY() const {
    long long sum = sy;
    ElementPtr up = parent.lock();
    for (int depth = 0; up && depth < MAX_DEPTH; ++depth, up = up->parent.lock()) sum += up->sy;
    return tree::saturate(sum);
}

runtime::Dynamic InterfaceElement::getValue() const {
    if (!tif) return {};
    return runtime::Dynamic(tif->content);
}

// Replaces whatever click functions the element had: from here on a click activates the field and
// a click elsewhere deactivates it.
void InterfaceElement::makeTextInputField(const runtime::NullableText& initialText, std::optional<std::int32_t> kind) {
    tif = TextInputField::create(std::static_pointer_cast<InterfaceElement>(shared_from_this()), initialText, kind);
    on_click = bound(&InterfaceElement::activateTIF);
    on_not_click = bound(&InterfaceElement::deactivateTIF);
}

void InterfaceElement::updateTIFStart(const runtime::NullableText& text) {
    if (!tif) return;
    // initcontent is set before reset(), so that the reset already finds the new text. A null text
    // counts as empty.
    tif->initcontent = text.value_or("");
    tif->reset();
}

// The flag matters to the other methods: show() refuses a flagged element, and hide() leaves the
// text field of one without a reset.
void InterfaceElement::kill() {
    tree::walk(
        std::static_pointer_cast<InterfaceElement>(shared_from_this()),
        [](const ElementPtr& e) { e->is_deleting = true; },
        [](const ElementPtr& e) {
            e->hide();
            InterfaceManager::removeAllShowing(e.get());
        });
}

void InterfaceElement::addBitmapData(const runtime::Dynamic&) {}

void InterfaceElement::shout() {}

InterfaceElement::Callback InterfaceElement::bound(void (InterfaceElement::*operation)()) {
    // The callback is stored in the element itself, so a shared_ptr captured here would form a
    // cycle and keep the element alive for good. Once the element is gone the callback does
    // nothing.
    std::weak_ptr<InterfaceElement> self = std::static_pointer_cast<InterfaceElement>(shared_from_this());
    return [self, operation] {
        if (auto e = self.lock()) ((*e).*operation)();
    };
}

}  // namespace game::ui
