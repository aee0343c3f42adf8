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

#define SIMPLE_GUI_ATTRIBUTES(A)                                                                            \
    A(std::string, _RenderingLayer, "GUI", "Rendering Layer", FIELD)                                        \
    A(runtime::ListPtr, _GUIElements, {}, "GUI Elements", FIELD)                                            \
    A(runtime::ListPtr, _GUIElement, {}, "GUI Element", FIELD)                                              \
    A(runtime::ListPtr, _GUIDisplayProperties, {}, "GUI Display Properties", FIELD)                         \
    A(std::int32_t, _DefaultBackgroundColor, 0x263248, "Default Background Color", FIELD)                   \
    A(std::int32_t, _DefaultBorderColor, 0x7C97A1, "Default Border Color", FIELD)                           \
    A(double, _DefaultBorderStroke, 1, "Default Border Stroke", FIELD)                                      \
    A(FontPtr, _DefaultFont, {}, "Default Font", FIELD)                                                     \
    A(std::string, _Title, {}, "Title", FIELD)                                                              \
    A(FontPtr, _DefaultFont2, {}, "Default Font 2", FIELD)                                                  \
    A(double, _x, 0, "x", FIELD)                                                                            \
    A(double, _y, 0, "y", FIELD)                                                                            \
    A(double, _w, 0, "w", FIELD)                                                                            \
    A(double, _h, 0, "h", FIELD)                                                                            \
    A(double, _x2, 0, "x2", FIELD)                                                                          \
    A(double, _y2, 0, "y2", FIELD)                                                                          \
    A(double, _TopMargin, 4, "Top Margin", FIELD)                                                           \
    A(double, _VerticalLineSpacing, 2, "Vertical Line Spacing", FIELD)                                      \
    A(BitmapDataPtr, _WidgetImage, {}, "Widget Image", FIELD)                                               \
    A(std::shared_ptr<com::corvex::graphics::BitmapWrapper>, _WidgetInstance, {}, "Widget Instance", FIELD) \
    A(FontPtr, _Font1, {}, "Font 1", FIELD)                                                                 \
    A(FontPtr, _Font2, {}, "Font 2", FIELD)                                                                 \
    A(double, _Scale, 2, "Scale", FIELD)                                                                    \
    A(runtime::ListPtr, _GUIChild, {}, "GUI Child", FIELD)                                                  \
    A(runtime::ListPtr, _GUIParent, {}, "GUI Parent", FIELD)                                                \
    A(double, _xp, 0, "xp", FIELD)                                                                          \
    A(double, _yp, 0, "yp", FIELD)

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
