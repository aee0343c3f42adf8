#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

#define UI_MENU_HELPER_ATTRIBUTES(A)                                       \
    A(FontPtr, _MenuFont, {}, "Menu Font", FIELD)                          \
    A(bool, _AutoInitialize, false, "Auto Initialize", FIELD)              \
    A(runtime::ListPtr, _Elements, {}, "Elements", FIELD)                  \
    A(std::string, _MenuName, {}, "Menu Name", FIELD)                      \
    A(double, _BorderSize, 0, "Border Size", FIELD)                        \
    A(std::int32_t, _BackgroundColor, 0x263248, "Background Color", FIELD) \
    A(std::int32_t, _BorderColor, 0x7E97A2, "Border Color", FIELD)         \
    A(std::int32_t, _MouseoverColor, 0x070D19, "Mouseover Color", FIELD)   \
    A(std::int32_t, _MousedownColor, 0xFFE0E0, "Mousedown Color", FIELD)   \
    A(double, _NextX, 0, "Next X", FIELD)                                  \
    A(runtime::ListPtr, _SubmenuRegistry, {}, "Submenu Registry", FIELD)   \
    A(runtime::ListPtr, _SubmenuItem, {}, "Submenu Item", FIELD)           \
    A(double, _x, 0, "x", FIELD)                                           \
    A(double, _y, 0, "y", FIELD)                                           \
    A(double, _SubmenuWidth, 160, "Submenu Width", FIELD)

/// "UI Menu Helper": a one-line menu bar across the top of the HUD, built
/// from its custom blocks, and a registry of the bar's menus and items. A
/// menu row is [name, 0, bar option?, parent]; an item row is [name, 1,
/// event, receiving behaviour]. Choosing an item closes the open menus and
/// sends its event to its behaviour; the registry never forgets a row, and
/// a lookup by name takes the row added last.
class Design_715_715_UIMenuHelper : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_715_715_UIMenuHelper, SceneScript)
    Design_715_715_UIMenuHelper(std::int32_t, runtime::Dynamic);

    static constexpr const char* SELF = "UI Menu Helper";

    UI_MENU_HELPER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_Initialize();
    void _customEvent_CloseAllMenus();
    void _customBlock_add_main_option(const std::string& name);
    void _customBlock_add_menu_item(const std::string& name, const std::string& unused, const std::string& event,
                                    const std::string& behavior);
    void _customBlock_add_space(double width);
    void _customBlock_add_submenu_item(const std::string& name, const std::string& parent);
    void _customBlock_open_menu_item(const std::string& name);

private:
    /// The menu font's text width and line height in screen pixels.
    double textWidth(const std::string& text) const;
    double fontHeight() const;
    void say(const std::string& event);
};

}  // namespace scripts
