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

    std::string _RenderingLayer = "GUI";
    runtime::ListPtr _GUIElements;
    runtime::ListPtr _GUIElement;
    runtime::ListPtr _GUIDisplayProperties;
    std::int32_t _DefaultBackgroundColor = 0x263248;
    std::int32_t _DefaultBorderColor = 0x7C97A1;
    double _DefaultBorderStroke = 1;
    FontPtr _DefaultFont;
    std::string _Title;
    FontPtr _DefaultFont2;
    double _x = 0;
    double _y = 0;
    double _w = 0;
    double _h = 0;
    double _x2 = 0;
    double _y2 = 0;
    double _TopMargin = 4;
    double _VerticalLineSpacing = 2;
    BitmapDataPtr _WidgetImage;
    std::shared_ptr<com::corvex::graphics::BitmapWrapper> _WidgetInstance;
    FontPtr _Font1;
    FontPtr _Font2;
    double _Scale = 2;
    runtime::ListPtr _GUIChild;
    runtime::ListPtr _GUIParent;
    double _xp = 0;
    double _yp = 0;

    void init() override;

    void _customBlock_add_widget(const std::string& name, double x, double y, double width, double height);
    void _customBlock_set_widget_title(const std::string& name, const std::string& title);
    void _customBlock_make_child(const std::string& child, const std::string& parent);
    /// The first record of that name, or none (traced).
    runtime::ListPtr _customBlock_get_widget_by_name(const std::string& name);
    void _customBlock_draw_widget(const std::string& name);
};

}  // namespace scripts
