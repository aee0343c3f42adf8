/*
 * Keeps widgets as positional list records in one flat list and paints a named widget into an
 * image attached to a layer. A widget has to be added before it can be titled, made a child or
 * drawn, because those blocks find it by name. The current widget, its measurements and its image
 * sit in attributes that later block calls overwrite, so they hold only the latest work.
 */
#include "scripts/editor/Design_714_714_SimpleGUI.h"

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/ui/BitmapDrawingUtilities.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using game::ui::BitmapDrawingUtilities;
using runtime::Dynamic;
using runtime::List;
using support::wholeOf;

namespace {

/// The slots of a widget record and of its display properties.
enum Slot : std::size_t { NAME, PROPERTIES, X, Y, RIGHT, BOTTOM, FLAG, CHILDREN, PARENT, IMAGE, SLOTS };
// Both enums are bare list positions. Their order must stay that of the values stored by
// _customBlock_add_widget, which fills ten slots, and the six properties sit in a list of their
// own inside the PROPERTIES slot.
enum Property : std::size_t { BACKGROUND, BORDER, STROKE, FONT, SHADOW_FONT, TITLE, PROPERTY_COUNT };

// A missing list or an index past its end gives a shared null value, so callers need no size
// check. Otherwise the reference points into the list itself and holds only while that entry stays
// in place.
const Dynamic& slot(const runtime::ListPtr& list, std::size_t i) {
    static const Dynamic none;
    return list && i < list->size() ? (*list)[i] : none;
}

double number(const runtime::ListPtr& list, std::size_t i) {
    return com::corvex::behavior::Script::asNumber(slot(list, i));
}

}  // namespace

Design_714_714_SimpleGUI::Design_714_714_SimpleGUI(std::int32_t, Dynamic) {
    nameMap = support::names({SIMPLE_GUI_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// A parent's children list holds the child's record and the child's PARENT slot holds the
// parent's. Reference counting cannot free such a ring, so the back links are emptied here.
Design_714_714_SimpleGUI::~Design_714_714_SimpleGUI() {
    if (!_GUIElements) return;
    for (const auto& r : *_GUIElements)
        if (r.isList() && r.list()->size() > PARENT) (*r.list())[PARENT] = Dynamic();
}

void Design_714_714_SimpleGUI::init() { _GUIElements = std::make_shared<List>(); }

void Design_714_714_SimpleGUI::_customBlock_add_widget(const std::string& name, double x, double y, double width,
                                                       double height) {
    if (!_GUIElements) _GUIElements = std::make_shared<List>();
    _GUIElement = std::make_shared<List>();
    // The list and _GUIElement share this record, so the values pushed below reach the stored
    // widget although it is added empty.
    _GUIElements->push_back(Dynamic(_GUIElement));
    _GUIElement->push_back(Dynamic(name));
    // The defaults are taken as they stand now; assigning another default later affects only
    // widgets added after that.
    _GUIDisplayProperties = std::make_shared<List>(List{Dynamic(_DefaultBackgroundColor), Dynamic(_DefaultBorderColor),
                                                        Dynamic(_DefaultBorderStroke), Dynamic(_DefaultFont),
                                                        Dynamic(_DefaultFont2), Dynamic(std::string())});
    _GUIElement->push_back(Dynamic(_GUIDisplayProperties));
    // The size is stored as far edges: x 10 with width 100 gives X 10 and RIGHT 110. After them
    // come the flag, an empty children list, no parent and no image.
    for (const Dynamic& v : {Dynamic(x), Dynamic(y), Dynamic(x + width), Dynamic(y + height), Dynamic(false),
                             Dynamic(std::make_shared<List>()), Dynamic(), Dynamic()})
        _GUIElement->push_back(v);
}

// Searches from the oldest widget, so of two with the same name the first added is found and the
// later one cannot be reached by name. The result is the stored record itself, and writing to it
// changes the widget.
runtime::ListPtr Design_714_714_SimpleGUI::_customBlock_get_widget_by_name(const std::string& name) {
    if (_GUIElements)
        for (const auto& r : *_GUIElements)
            if (r.isList() && slot(r.list(), NAME).toText() == name) return r.list();
    RUNTIME_TRACE("GERRElement \"" + name + "\" not found!");
    return nullptr;
}

void Design_714_714_SimpleGUI::_customBlock_set_widget_title(const std::string& name, const std::string& title) {
    _GUIElement = _customBlock_get_widget_by_name(name);
    if (!_GUIElement) return;
    const Dynamic& properties = slot(_GUIElement, PROPERTIES);
    // Only the record changes; the new title shows at the next draw.
    if (properties.isList() && properties.list()->size() > TITLE) (*properties.list())[TITLE] = Dynamic(title);
}

void Design_714_714_SimpleGUI::_customBlock_make_child(const std::string& child, const std::string& parent) {
    _GUIElement = _customBlock_get_widget_by_name(parent);
    if (!_GUIElement) return;
    _GUIChild = _customBlock_get_widget_by_name(child);
    if (!_GUIChild) return;
    // Both lookups and this size check come before the first write, so a call that fails leaves
    // the links as they were.
    if (_GUIElement->size() < SLOTS || _GUIChild->size() < SLOTS) return;
    if (auto children = (*_GUIElement)[CHILDREN].list()) children->push_back(Dynamic(_GUIChild));
    (*_GUIChild)[PARENT] = Dynamic(_GUIElement);
}

// Paints background, border and title in that order, each over the one before, into a fresh image.
// Children are not drawn along with their parent; each needs its own call.
void Design_714_714_SimpleGUI::_customBlock_draw_widget(const std::string& name) {
    _GUIElement = _customBlock_get_widget_by_name(name);
    if (!_GUIElement) return;
    _x = number(_GUIElement, X);
    _y = number(_GUIElement, Y);
    _xp = number(_GUIElement, RIGHT);
    _yp = number(_GUIElement, BOTTOM);
    // Only the direct parent's place counts.
    if (const Dynamic& parent = slot(_GUIElement, PARENT); parent.isList()) {
        _GUIParent = parent.list();
        // Both edges move by the parent's left or top, which keeps the size: a child from 10 to 60
        // in a parent at 100 lands at 110 to 160, still 50 wide.
        _x += number(_GUIParent, X);
        _xp += number(_GUIParent, X);
        _y += number(_GUIParent, Y);
        _yp += number(_GUIParent, Y);
    }
    _y2 = _TopMargin;
    _w = _xp - _x;
    _h = _yp - _y;
    const Dynamic& props = slot(_GUIElement, PROPERTIES);
    const runtime::ListPtr p = props.isList() ? props.list() : nullptr;
    _Font1 = slot(p, FONT).objectAs<com::corvex::models::Font>();
    _Font2 = slot(p, SHADOW_FONT).objectAs<com::corvex::models::Font>();
    try {
        // _w and _h are unscaled, the image is not: with _Scale 2, a widget of 50 by 20 gets an
        // image of 100 by 40.
        _WidgetImage = newImage(wholeOf(_w * _Scale), wholeOf(_h * _Scale));
    } catch (const runtime::Failure& failure) {
        // A size from the blocks that no picture can have.
        RUNTIME_TRACE("Widget \"" + name + "\" not drawn: " + failure.text());
        // Nothing is attached, and the IMAGE slot keeps what an earlier draw left there.
        return;
    }
    BitmapDrawingUtilities::fillingOptions(slot(p, BACKGROUND).toInt(), 1);
    BitmapDrawingUtilities::drawRect(0, 0, _Scale * _w, _Scale * _h, _WidgetImage, false, true, false, 0, 1);
    if (const double stroke = asNumber(slot(p, STROKE)); stroke > 0) {
        BitmapDrawingUtilities::strokeOptions(stroke, slot(p, BORDER).toInt(), 1);
        BitmapDrawingUtilities::drawRect(0, 0, _w, _h, _WidgetImage, true, false, false, 0, 0);
    }
    // A title needs both fonts; without one the widget has none.
    const std::string title = slot(p, TITLE).isNull() ? std::string() : slot(p, TITLE).toText();
    if (!title.empty() && _Font1 && _Font2) {
        _Title = title;
        // The text width is brought to the widget's unscaled units before centring. A width of 100
        // and a text of 60 start it at 20; a text of 120 starts at -10, overhanging both sides
        // equally.
        _x2 = (_w - support::textWidth(_Font1, _Title) / Engine::SCALE) * 0.5;
        // The second font goes first and one pixel lower, so that the title drawn over it leaves
        // it showing as a shadow.
        drawTextOnImage(_WidgetImage, _Title, wholeOf(_x2), wholeOf(_y2) + 1, _Font2);
        drawTextOnImage(_WidgetImage, _Title, wholeOf(_x2), wholeOf(_y2), _Font1);
        _y2 += support::lineHeight(_Font1) / Engine::SCALE + _VerticalLineSpacing;
    }
    if (_GUIElement->size() > IMAGE) (*_GUIElement)[IMAGE] = Dynamic(_WidgetImage);
    auto shown = std::make_shared<platform::Bitmap>(_WidgetImage, platform::Bitmap::PixelSnapping::AUTO, true);
    _WidgetInstance = std::make_shared<com::corvex::graphics::BitmapWrapper>(shown);
    auto engine = Engine::engine;
    auto layer = std::dynamic_pointer_cast<com::corvex::models::scene::Layer>(
        engine ? engine->getLayerByName(_RenderingLayer) : nullptr);
    // Without an engine, or without a layer of that name, the image is still made and stored but
    // not shown.
    if (layer) attachImageToLayer(_WidgetInstance, layer, wholeOf(_x), wholeOf(_y), 1);
}

RUNTIME_CLASS_TABLE(Design_714_714_SimpleGUI, "scripts.Design_714_714_SimpleGUI")
    SIMPLE_GUI_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_add_widget)
    RUNTIME_METHOD(_customBlock_set_widget_title)
    RUNTIME_METHOD(_customBlock_make_child)
    RUNTIME_METHOD(_customBlock_get_widget_by_name)
    RUNTIME_METHOD(_customBlock_draw_widget)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_714_714_SimpleGUI)

}  // namespace scripts
