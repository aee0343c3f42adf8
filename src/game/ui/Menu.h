#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"

namespace game::ui {

class InterfaceElement;
class Menu;

/// One entry of a menu: a command (with its click function) or the opener of
/// a submenu.
class MenuItem : public runtime::Object {
    RUNTIME_CLASS(MenuItem, runtime::Object)

    std::string id;
    std::string text;
    std::shared_ptr<Menu> menu;
    std::function<void()> on_click;

    MenuItem(const std::string& id, const std::string& text);
};

/// One level of a menu tree hung on an interface element: its entries in
/// the order added, and the spacing of their texts. The element that carries
/// the menu and the menu one level up are held weakly.
class Menu : public runtime::Object {
    RUNTIME_CLASS(Menu, runtime::Object)

    std::string id;
    std::vector<std::shared_ptr<MenuItem>> items;
    std::weak_ptr<Menu> parent;
    std::weak_ptr<InterfaceElement> owner;
    std::int32_t hspacing = 4;
    std::int32_t vspacing = 1;
    std::int32_t height = 0;
    std::int32_t width = 0;

    Menu(const std::string& id, const std::shared_ptr<InterfaceElement>& owner, const std::shared_ptr<Menu>& parent);

    /// Appends an entry (an id already present is added again).
    std::shared_ptr<MenuItem> addItem(const std::string& id, const std::string& text);
    /// Appends an entry that opens a new, empty submenu of the same id.
    void addSubmenu(const std::string& id, const std::string& text);
    /// The first entry of that id, or null.
    std::shared_ptr<MenuItem> getItem(const std::string& id) const;
};

}  // namespace game::ui
