#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::graphics {
class BitmapWrapper;
}

namespace scripts {

// The rows of SIMPLE_GUI_ATTRIBUTES stand in
// Design_714_714_SimpleGUI.attributes; the build makes this header of them.
#include "scripts/editor/Design_714_714_SimpleGUI.attributes.h"

/// "Simple GUI": named rectangular widgets, each drawn on request into a
/// new image on a scene layer (background, border, a title over its
/// shadow). A widget record is the list [name, display properties, x, y,
/// right, bottom, false, children, parent, image]; its display properties
/// [background, border colour, border stroke, title font, shadow font,
/// title]. A child's place is relative to its parent's. Records are never
/// removed; a lookup by name takes the first.
class Design_714_714_SimpleGUI : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_714_714_SimpleGUI, SceneScript)
    Design_714_714_SimpleGUI(std::int32_t, runtime::Dynamic);
    /// A child's record and its parent's hold each other: the records let
    /// go of their parents when the behaviour ends.
    ~Design_714_714_SimpleGUI() override;

    SIMPLE_GUI_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customBlock_add_widget(const std::string& name, double x, double y, double width, double height);
    void _customBlock_set_widget_title(const std::string& name, const std::string& title);
    void _customBlock_make_child(const std::string& child, const std::string& parent);
    /// The first record of that name, or none (traced).
    runtime::ListPtr _customBlock_get_widget_by_name(const std::string& name);
    void _customBlock_draw_widget(const std::string& name);
};

}  // namespace scripts
