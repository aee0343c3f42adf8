/*
 * Builds dialog pieces out of toolkit elements that are addressed by name: a block creates an
 * element, sets its size, font and text, and draws it last, so that the drawing includes those
 * settings. The top-level panel stands on its own, while the other pieces refer to their parent by
 * name. Panels, labels and the button are put together here, most of them through child(), and the
 * two fields are handed to editor::textField. The blocks read the font that init() loads, so
 * init() has to run first. Showing the dialog and giving a button its action are left to the
 * caller.
 */
#include "scripts/editor/Design_715_715_MapEditorUIHelper.h"

#include <cmath>

#include "com/corvex/models/Font.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/EditorDialogs.h"

namespace scripts {

using game::ui::InterfaceManager;
using IM = InterfaceManager;
using support::wholeOf;

namespace {

/// The text field kinds of the toolkit that the blocks make.
constexpr std::int32_t ANY_CHARACTER = 0;
// textField() passes the kind on to makeTextInputField unchanged, so these numbers have to agree
// with the toolkit's own.
constexpr std::int32_t NUMBER_CHARACTERS = 5;

}  // namespace

Design_715_715_MapEditorUIHelper::Design_715_715_MapEditorUIHelper(std::int32_t, runtime::Dynamic) {
    // The same attribute rows expand to the members in the header, to these names and to the class
    // table below, so a row added there reaches all three.
    nameMap = support::names({MAP_EDITOR_UI_HELPER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_715_715_MapEditorUIHelper::init() {
    _EditorFont = getFont(1304);
    _EditorFont2 = getFont(1305);
}

void Design_715_715_MapEditorUIHelper::_customBlock_MEUI_MakeDialog(const std::string& name, double x, double y,
                                                                    double width, double height,
                                                                    const std::string& title) {
    // Negative layers all become -1, the HUD layer. The sign is tested before rounding, so -0.5
    // gives -1, while 0.4 gives 0 and 2.7 gives 2.
    const std::int32_t layer = _Layer < 0 ? -1 : wholeOf(std::floor(_Layer));
    IM::createInterfaceElementWithName(wholeOf(x), wholeOf(y), name, layer, 0);
    IM::setSizeWidth(name, wholeOf(width));
    IM::setSizeHeight(name, wholeOf(height));
    IM::setTitleFont(name, _EditorFont);
    IM::setTitleText(name, title);
    IM::renderElement(name);
}

// Creates and sizes the element but does not draw it; the caller finishes the settings and then
// calls renderElement. Position and size are cut separately, so neighbours can end up a pixel
// apart: x 10.7 with width 20.6 ends at 30, while a piece placed at their sum, 31.3, starts at 31.
void Design_715_715_MapEditorUIHelper::child(const std::string& name, const std::string& parent, double x, double y,
                                             double width, double height) {
    IM::createChildInterfaceElementWithName(wholeOf(x), wholeOf(y), name, parent, 0);
    IM::setSizeWidth(name, wholeOf(width));
    IM::setSizeHeight(name, wholeOf(height));
}

void Design_715_715_MapEditorUIHelper::_customBlock_MEUI_blank(const std::string& name, const std::string& parent,
                                                               double x, double y, double width, double height) {
    // Nothing is set between creation and drawing, so the panel keeps the toolkit's default
    // border, unlike the labels.
    child(name, parent, x, y, width, height);
    IM::renderElement(name);
}

// Shared body of the two label blocks, which differ in `vertical` alone: 0 puts the text at the
// top, 1 centres it.
void Design_715_715_MapEditorUIHelper::label(const std::string& name, const std::string& parent, double x, double y,
                                             double width, double height, const std::string& text,
                                             std::int32_t vertical) {
    child(name, parent, x, y, width, height);
    // Parameter 6 is the border's size; 0 leaves the text standing on the parent without a frame.
    IM::setParameter(6, name, 0);
    IM::setTitleFont(name, _EditorFont);
    IM::setTitleJustifyH(name, 0);
    IM::setTitleJustifyV(name, vertical);
    IM::setTitleText(name, text);
    IM::renderElement(name);
}

void Design_715_715_MapEditorUIHelper::_customBlock_MEUI_label2(const std::string& name, const std::string& parent,
                                                                double x, double y, double width, double height,
                                                                const std::string& text) {
    label(name, parent, x, y, width, height, text, 0);
}

void Design_715_715_MapEditorUIHelper::_customBlock_meui_label(const std::string& name, const std::string& parent,
                                                               double x, double y, double width, double height,
                                                               const std::string& text) {
    label(name, parent, x, y, width, height, text, 1);
}

void Design_715_715_MapEditorUIHelper::_customBlock_meui_button(const std::string& name, const std::string& parent,
                                                                double x, double y, double width, double height,
                                                                const std::string& caption) {
    child(name, parent, x, y, width, height);
    IM::setTitleFont(name, _EditorFont);
    IM::setTitleText(name, caption);
    IM::setTitleJustifyV(name, 1);
    // Makes the element clickable without an action. The caller attaches one under the same name
    // with setMouseFunction, which editor::button does itself.
    IM::setClick(name, true);
    IM::renderElement(name);
}

void Design_715_715_MapEditorUIHelper::_customBlock_meui_input(const std::string& name, const std::string& parent,
                                                               double x, double y, double width, double height,
                                                               const runtime::NullableText& text) {
    // textField() also draws the element, so no renderElement follows here. Absent text is passed
    // on as absent, not turned into an empty string.
    editor::textField(name, parent, x, y, width, height, _EditorFont, text, ANY_CHARACTER);
}

void Design_715_715_MapEditorUIHelper::_customBlock_meui_num_input(const std::string& name,
                                                                   const std::string& parent, double x, double y,
                                                                   double width, double height,
                                                                   const runtime::NullableText& text) {
    // The kind limits which characters can be entered; nothing here checks that together they form
    // a number.
    editor::textField(name, parent, x, y, width, height, _EditorFont, text, NUMBER_CHARACTERS);
}

// A new block needs its row here as well as its declaration; the private helpers child and label
// have none.
RUNTIME_CLASS_TABLE(Design_715_715_MapEditorUIHelper, "scripts.Design_715_715_MapEditorUIHelper")
    MAP_EDITOR_UI_HELPER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_MEUI_MakeDialog)
    RUNTIME_METHOD(_customBlock_MEUI_blank)
    RUNTIME_METHOD(_customBlock_MEUI_label2)
    RUNTIME_METHOD(_customBlock_meui_label)
    RUNTIME_METHOD(_customBlock_meui_button)
    RUNTIME_METHOD(_customBlock_meui_input)
    RUNTIME_METHOD(_customBlock_meui_num_input)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_715_715_MapEditorUIHelper)

}  // namespace scripts
