// Interface elements: menus by dotted paths, and the elements built for
// their entries.

#include <algorithm>
#include <cmath>
#include <set>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Font.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/Menu.h"
#include "game/ui/TextUtils.h"
#include "runtime/Trace.h"

namespace game::ui {

using com::corvex::Engine;
using com::corvex::behavior::Script;

namespace {

// Menus nest by code, never this deep; a menu written by name into its own
// submenu would otherwise be built without end.
constexpr int MAX_MENU_DEPTH = 16;

// The receiving menu and the new entry's id of a path, or null.
std::shared_ptr<Menu> receiver(const InterfaceElement& e, const std::string& path, std::string& last) {
    // "file.open.recent" is split into "file", "open" and "recent": the last piece becomes the new
    // entry's id, the rest lead to the menu that receives it. A path without a dot leaves no
    // pieces, which getMenu answers with the element's own menu. Taking the back piece is valid
    // because piecesBetween returns at least one, even for "".
    std::vector<std::string> pieces = piecesBetween(path, '.');
    last = pieces.back();
    pieces.pop_back();
    std::shared_ptr<Menu> m = e.getMenu(pieces);
    if (!m) RUNTIME_TRACE("WARNING: Cannot add menu \"" + path + "\".");
    return m;
}

// Used as a divisor, so a scale that is zero, negative or not finite is replaced by 1.
double scale() {
    const double s = Engine::SCALE;
    return std::isfinite(s) && s > 0 ? s : 1.0;
}

}  // namespace

// The parent element's menu, if there is one, becomes this menu's parent. renderMenu reads that
// link to choose between a horizontal bar (no parent) and a vertical box, so the parent element
// and its menu have to be in place before this call.
void InterfaceElement::addMenu() {
    auto p = parent.lock();
    menu = std::make_shared<Menu>(id + ".menu", std::static_pointer_cast<InterfaceElement>(shared_from_this()),
                                  p ? p->menu : nullptr);
}

void InterfaceElement::addItemToMenu(const std::string& path, const std::string& text) {
    std::string last;
    if (auto m = receiver(*this, path, last)) m->addItem(last, text);
}

void InterfaceElement::addItemAndFunctionToMenu(const std::string& path, const std::string& text,
                                                const Callback& function) {
    std::string last;
    // The function is stored on the menu item; renderMenuChildrenAt copies it to the element it
    // builds. A function set after that takes effect with the next layout.
    if (auto m = receiver(*this, path, last)) m->addItem(last, text)->on_click = function;
}

void InterfaceElement::addSubmenuToMenu(const std::string& path, const std::string& text) {
    std::string last;
    if (auto m = receiver(*this, path, last)) m->addSubmenu(last, text);
}

// Goes down one submenu per id and gives null as soon as an entry is missing, has no submenu, or
// has one whose id differs from the piece. An empty list gives the element's own menu, which is
// null before addMenu.
std::shared_ptr<Menu> InterfaceElement::getMenu(const std::vector<std::string>& ids) const {
    std::shared_ptr<Menu> current = menu;
    for (const std::string& piece : ids) {
        if (!current) return nullptr;
        auto item = current->getItem(piece);
        if (!item || !item->menu || item->menu->id != piece) return nullptr;
        current = item->menu;
    }
    return current;
}

namespace {

/// Whether the element can measure menu entries; else the message and -1.
bool measurable(const InterfaceElement& e) {
    if (!e.menu) RUNTIME_TRACE("Null menu." + e.id);
    else if (!e.title_font) RUNTIME_TRACE("Null font." + e.id);
    return e.menu && e.title_font;
}

// Clamped before the conversion so that a huge width or height stays within 32 bits.
std::int32_t toInt(double v) { return runtime::truncateToInt(std::clamp(v, -2147483648.0, 2147483647.0)); }

}  // namespace

std::int32_t InterfaceElement::menuItemWidth(const std::string& text) const {
    if (!measurable(*this)) return -1;
    // Spacing on both sides of the text: 53.5 pixels of text with an hspacing of 10 give 20 + 53 =
    // 73. The -1 returned above drops out where the widest entry is sought, since those searches
    // start from 0.
    return toInt(2.0 * menu->hspacing + std::trunc(TextUtils::getTextWidth(text, title_font)));
}

std::int32_t InterfaceElement::menuItemHeight() const {
    if (!measurable(*this)) return -1;
    // The font's height is in asset pixels and is brought back to logical ones: 33 at scale 2
    // gives 16, and a vspacing of 4 on both sides makes it 24.
    return toInt(std::trunc(title_font->getHeight() / scale()) + 2.0 * menu->vspacing);
}

void InterfaceElement::renderMenu() {
    // Needs a menu, which is read here without a test. `x` and `y` are set to the place of the
    // first entry, and renderMenuChildrenAt moves them on from there, so this has to run before
    // the entries are laid out.
    horizontal = !menu->parent.lock();
    x = margin_left;
    y = horizontal ? 0 : margin_top;
    if (!horizontal) {
        // A vertical box takes the width of its widest entry. Its height starts again from 0 and
        // grows as renderMenuChildrenAt adds entries; without this reset each new layout would add
        // to the old height.
        width = 0;
        height = 0;
        for (const auto& item : menu->items)
            if (item) width = std::max(width, menuItemWidth(item->text));
    }
    renderInit();
    renderBackground();
}

void InterfaceElement::renderMenuChildren() { renderMenuChildrenAt(0); }

namespace {

// Sums in 64 bits and stops at the 32-bit limits instead of wrapping round.
std::int32_t add(std::int32_t a, long long b) {
    const long long s = a + b;
    return static_cast<std::int32_t>(std::clamp<long long>(s, INT32_MIN, INT32_MAX));
}

// The layer of the element's top-level ancestor: a box of a child menu goes
// where its tree is shown.
std::int32_t layerOf(const InterfaceElement& e) {
    // Climbs to the element without a parent. The bound ends the walk if the parent links ever
    // form a ring.
    const InterfaceElement* top = &e;
    std::shared_ptr<InterfaceElement> up = e.parent.lock();
    for (int depth = 0; up && depth < 4096; ++depth) {
        top = up.get();
        up = up->parent.lock();
    }
    return top->layerID;
}

}  // namespace

void InterfaceElement::renderMenuChildrenAt(int depth) {
    if (!menu) return;
    // The top menu has depth 0, so sixteen levels, 0 to 15, are built before the warning.
    if (depth >= MAX_MENU_DEPTH) {
        RUNTIME_TRACE("WARNING: Menu of InterfaceElement \"" + id + "\" nested too deep.");
        return;
    }
    auto self = std::static_pointer_cast<InterfaceElement>(shared_from_this());
    // Holds the menu for the whole layout, even if the element's `menu` is replaced meanwhile.
    const std::shared_ptr<Menu> m = menu;
    std::set<std::string> made;
    // A snapshot: a click function cannot run here, but the list is open to
    // writes by name.
    const std::vector<std::shared_ptr<MenuItem>> items = m->items;
    for (const auto& item : items) {
        if (!item) continue;
        const std::string name = id + "." + item->id;
        // Element names are made from entry ids, so two entries with the same id would share one
        // element and the second would overwrite the first. The first one wins, and the repeat
        // takes up no room.
        if (!made.insert(name).second) {
            RUNTIME_TRACE("WARNING: InterfaceElement by name \"" + name + "\" already defined.");
            continue;
        }
        // Built before by this menu: the entry is laid out and drawn again.
        ElementPtr e = InterfaceManager::getInterfaceByName(name);
        // Reused only as a child of this very element, so that an element elsewhere that happens
        // to bear the name is not taken over.
        if (e && e->parent.lock() == self) {
            e->setPosition(x, y);
        } else {
            e = InterfaceManager::createChildInterfaceElementWithName(x, y, name, id, 0);
            if (!e) continue;
        }
        e->margin_left = m->hspacing;
        e->margin_right = m->hspacing;
        e->title = item->text;
        e->title_font = title_font;
        e->title_justify = horizontal ? JUSTIFY_CENTER : JUSTIFY_LEFT;
        e->title_vjustify = JUSTIFY_MIDDLE;
        e->draw_background = true;
        e->background_color = background_color;
        e->background_alpha = background_alpha;
        e->draw_border = false;
        e->can_click = true;
        e->draw_mouseover = true;
        e->mouseover_color = mouseover_color;
        e->mouseover_alpha = mouseover_alpha;
        e->draw_mousedown = true;
        e->mousedown_color = mousedown_color;
        e->mousedown_alpha = mousedown_alpha;
        // Entries of a bar are each as wide as their own text and share the bar's height; entries
        // of a box share the box's width. In a box the vspacing is added once more: an entry
        // height of 24 with a vspacing of 4 makes rows of 28.
        if (horizontal) {
            e->width = menuItemWidth(item->text);
            e->height = height;
        } else {
            e->width = width;
            e->height = add(menuItemHeight(), m->vspacing);
        }
        e->render();

        if (item->menu) {
            // The box is not laid out yet, so the width it will need is worked out here from its
            // entries' texts, to test whether it fits on the screen.
            std::int32_t w = 0;
            for (const auto& sub : item->menu->items)
                if (sub) w = std::max(w, menuItemWidth(sub->text));
            const long long sw = Script::getScreenWidth();
            long long bx, by;
            const long long mx = screenX(), my = screenY();
            if (horizontal) {
                bx = mx + x - m->hspacing;
                by = static_cast<long long>(height) + my + y - m->vspacing - margin_bottom;
                // Under a bar, a box that would pass the right edge is moved left until it fits:
                // at 690 with a width of 150 on a screen of 800 it goes to 650.
                if (bx + w > sw) bx = sw - w;
            } else {
                bx = static_cast<long long>(width) + mx + x - m->hspacing;
                by = my + y - m->vspacing;
                // No room on the right: the box opens on the left of the menu.
                if (bx + w > sw) bx = std::max<long long>(0, mx - w);
            }
            const std::string boxName = name + ".submenu";
            ElementPtr b = InterfaceManager::getInterfaceByName(boxName);
            // An existing box is reused if it stands alone and shows this same menu. Boxes have no
            // parent element, which is why a new one is given the layer of this element's tree.
            if (b && !b->parent.lock() && b->menu == item->menu) {
                b->setPosition(add(0, bx), add(0, by));
            } else {
                b = InterfaceManager::createInterfaceElementWithName(add(0, bx), add(0, by), boxName, layerOf(*this), 0);
            }
            if (b) {
                // Set before the calls below: renderMenuChildrenAt returns at once on an element
                // without a menu.
                b->menu = item->menu;
                b->draw_background = true;
                b->background_color = background_color;
                b->background_alpha = background_alpha;
                b->title_font = title_font;
                b->draw_border = false;
                b->can_click = false;
                b->render();
                // The whole tree is built here, level by level; opening an entry later just shows
                // a box that already exists.
                b->renderMenuChildrenAt(depth + 1);
                if (b->menu->parent.lock()) b->on_not_click = b->bound(&InterfaceElement::hideNotClicked);
                // openMenu finds the box by the entry's id and ".submenu", so it depends on the
                // name composed above. An `on_click` stored on an item that has a submenu is not
                // used.
                e->on_click = e->bound(&InterfaceElement::openMenu);
                e->opens_menu = true;
            }
        } else {
            // doMouseReleased calls `on_click` first and `internal_on_click` second, so the
            // entry's own function runs before the submenus close.
            e->on_click = item->on_click;
            e->internal_on_click = e->bound(&InterfaceElement::closeSubmenus);
        }

        // Moves on to the next entry's place. A box also grows by the entry: three rows of 28
        // bring its height to 84. A bar keeps its size.
        if (horizontal) {
            x = add(x, e->width);
        } else {
            y = add(y, e->height);
            height = add(height, e->height);
        }
    }
}

void InterfaceElement::openMenu() { InterfaceManager::showElement(id + ".submenu", true); }

void InterfaceElement::closeSubmenus() { InterfaceManager::closeSubmenus(); }

void InterfaceElement::closeChildren() {
    // Walks a copy, so the loop stays valid if hiding changes `children`.
    const std::vector<ElementPtr> snapshot = children;
    for (const auto& c : snapshot)
        if (c) InterfaceManager::hideChildren(c);
}

void InterfaceElement::deepClose() {
    InterfaceManager::hideElement2(std::static_pointer_cast<InterfaceElement>(shared_from_this()), true);
}

// Given to submenu boxes as `on_not_click`, which doMouseNotClicked calls.
void InterfaceElement::hideNotClicked() {
    InterfaceManager::hideNotClicked(std::static_pointer_cast<InterfaceElement>(shared_from_this()), true);
}

}  // namespace game::ui
