#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of UI_MENU_HELPER_ATTRIBUTES stand in
// Design_715_715_UIMenuHelper.attributes; the build makes this header of
// them.
#include "scripts/editor/Design_715_715_UIMenuHelper.attributes.h"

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
