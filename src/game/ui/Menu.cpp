// Menu trees: levels and their entries.

#include "game/ui/Menu.h"

#include "game/ui/InterfaceElement.h"
#include "runtime/ClassTable.h"

namespace game::ui {

// A new item has neither submenu nor click function; the caller sets these afterwards.
MenuItem::MenuItem(const std::string& id_, const std::string& text_) : id(id_), text(text_) {}

Menu::Menu(const std::string& id_, const std::shared_ptr<InterfaceElement>& owner_, const std::shared_ptr<Menu>& parent_)
    : id(id_), parent(parent_), owner(owner_) {}

// The returned item is the one stored, so setting its on_click changes the menu's own entry.
std::shared_ptr<MenuItem> Menu::addItem(const std::string& itemId, const std::string& text) {
    auto item = std::make_shared<MenuItem>(itemId, text);
    items.push_back(item);
    return item;
}

void Menu::addSubmenu(const std::string& itemId, const std::string& text) {
    auto item = addItem(itemId, text);
    // The parent link needs this menu to be owned by a shared_ptr; otherwise the lock yields null
    // and the submenu has no parent. The submenu gets no owner, so the element has to be found by
    // following parent up to the root menu.
    item->menu = std::make_shared<Menu>(itemId, nullptr, std::dynamic_pointer_cast<Menu>(weak_from_this().lock()));
}

// Searches this level only and does not descend into submenus.
std::shared_ptr<MenuItem> Menu::getItem(const std::string& itemId) const {
    for (const auto& item : items)
        if (item && item->id == itemId) return item;
    return nullptr;
}

RUNTIME_CLASS_TABLE(MenuItem, "game.ui.MenuItem")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(text)
    RUNTIME_FIELD_KEEP(menu)
    RUNTIME_FIELD(on_click)
    RUNTIME_CONSTRUCTOR(std::string, std::string)
RUNTIME_CLASS_TABLE_END(MenuItem)

RUNTIME_CLASS_TABLE(Menu, "game.ui.Menu")
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(items)
    RUNTIME_FIELD_KEEP(parent)
    RUNTIME_FIELD_KEEP(owner)
    RUNTIME_FIELD(hspacing)
    RUNTIME_FIELD(vspacing)
    RUNTIME_FIELD(height)
    RUNTIME_FIELD(width)
    RUNTIME_METHOD(addItem)
    RUNTIME_METHOD(addSubmenu)
    RUNTIME_METHOD(getItem)
    RUNTIME_CONSTRUCTOR(std::string, std::shared_ptr<InterfaceElement>, std::shared_ptr<Menu>)
RUNTIME_CLASS_TABLE_END(Menu)

}  // namespace game::ui
