// The interface manager: menus and text fields by element name, and the
// style library and the graph widget handed on.

#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceMGraph.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/InterfaceReader.h"
#include "game/ui/Menu.h"
#include "platform/display/BitmapData.h"
#include "runtime/Trace.h"

namespace game::ui {

namespace {

/// The element of that name when it has a menu; null after a warning.
InterfaceManager::ElementPtr withMenu(const std::string& name) {
    // An unregistered name has already been reported by lookup, so its null goes straight to the
    // last return without a second warning. The warning below is for an element that exists but
    // has no menu. Either way the callers' `if` skips their work.
    auto e = InterfaceManager::lookup(name);
    if (e && !e->menu) {
        RUNTIME_TRACE("WARNING: InterfaceElement \"" + name + "\" does not have a menu.");
        return nullptr;
    }
    return e;
}

}  // namespace

// An element gets at most one menu through here: a second call warns and leaves the existing menu
// as it is. This has to run before the functions that add items or submenus, since they refuse an
// element without a menu.
void InterfaceManager::makeMenu(const std::string& name) {
    auto e = lookup(name);
    if (!e) return;
    if (e->menu) {
        RUNTIME_TRACE("WARNING: InterfaceElement \"" + name + "\" already had menu.");
        return;
    }
    e->addMenu();
}

// The callback is handed on together with the item; addItemToMenu2 is the variant for an item
// without one.
void InterfaceManager::addItemToMenu(const std::string& name, const std::string& path, const std::string& text,
                                     const Callback& function) {
    if (auto e = withMenu(name)) e->addItemAndFunctionToMenu(path, text, function);
}

void InterfaceManager::addItemToMenu2(const std::string& name, const std::string& path, const std::string& text) {
    if (auto e = withMenu(name)) e->addItemToMenu(path, text);
}

void InterfaceManager::addSubmenuToMenu(const std::string& name, const std::string& path, const std::string& text) {
    if (auto e = withMenu(name)) e->addSubmenuToMenu(path, text);
}

// Hides the contents of the submenu boxes: a box's children go to hideElement2, the box itself
// does not.
void InterfaceManager::closeSubmenus() {
    // The boxes as they stand now; the entries each hides leave the list.
    const Elements shown = active_;
    for (const auto& box : shown) {
        // A box counts as a submenu when its menu's parent can still be locked, so a menu without
        // a living parent stays open. The showingEntries test reads the current count, because
        // hiding the entries of an earlier box may already have taken this one off the screen.
        if (!box || box->showingEntries <= 0 || !box->menu || !box->menu->parent.lock()) continue;
        // The copy keeps the loop valid should hiding an entry alter box->children. A box with
        // three entries leads to three calls, each covering that entry's whole subtree, nested
        // submenus included.
        const std::vector<ElementPtr> entries = box->children;
        for (const auto& entry : entries)
            if (entry) hideElement2(entry, true);
    }
}

// A field is made once per element: if tif is already set, the existing field stays and the new
// text and kind are dropped after the warning.
void InterfaceManager::makeTextInputField(const std::string& name, const runtime::NullableText& text,
                                          std::optional<std::int32_t> kind) {
    auto e = lookup(name);
    if (!e) return;
    if (e->tif) {
        RUNTIME_TRACE("WARNING: InterfaceElement \"" + name + "\" already had text input field.");
        return;
    }
    e->makeTextInputField(text, kind);
}

// Needs the opposite state to makeTextInputField: tif must already be set, so that call comes
// first. Without a field the text is dropped after a warning.
void InterfaceManager::updateTIFStart(const std::string& name, const runtime::NullableText& text) {
    auto e = lookup(name);
    if (!e) return;
    if (!e->tif) {
        RUNTIME_TRACE("WARNING: InterfaceElement \"" + name + "\" no text input field.");
        return;
    }
    e->updateTIFStart(text);
}

void InterfaceManager::readLibrary(const std::string& fileName) { InterfaceReader::readLibrary(fileName); }

// Neither clearElements nor resetStatics calls this, so a caller that wants the styles dropped
// along with the elements must ask for it separately.
void InterfaceManager::clearLibrary() { InterfaceReader::clearLibrary(); }

// The element's name is resolved here and the style id by the reader. With an unknown element the
// reader is not called at all.
void InterfaceManager::configureFromName(const std::string& name, const std::string& styleId) {
    if (auto e = lookup(name)) InterfaceReader::configureFromName(e, styleId);
}

// Takes no element name: the graph's settings are statics of InterfaceMGraph, so one set of them
// is shared by all callers.
InterfaceManager::BitmapPtr InterfaceManager::renderMGraph() { return InterfaceMGraph::render(); }

// This setter and those below store the value as given, with no range check and no rendering.
// After the last change, renderMGraph has to be called for a new picture.
void InterfaceManager::set_img_width(std::int32_t v) { InterfaceMGraph::img_width = v; }
void InterfaceManager::set_img_height(std::int32_t v) { InterfaceMGraph::img_height = v; }
void InterfaceManager::set_back_color(std::int32_t v) { InterfaceMGraph::back_color = v; }
void InterfaceManager::set_axes_color(std::int32_t v) { InterfaceMGraph::axes_color = v; }
void InterfaceManager::set_grid_color(std::int32_t v) { InterfaceMGraph::grid_color = v; }
void InterfaceManager::set_bord_color(std::int32_t v) { InterfaceMGraph::bord_color = v; }
void InterfaceManager::set_plot_color(std::int32_t v) { InterfaceMGraph::plot_color = v; }
void InterfaceManager::set_plt2_color(std::int32_t v) { InterfaceMGraph::plt2_color = v; }
void InterfaceManager::set_obar_color(std::int32_t v) { InterfaceMGraph::obar_color = v; }
void InterfaceManager::set_bord_stroke(std::int32_t v) { InterfaceMGraph::bord_stroke = v; }
void InterfaceManager::set_axes_stroke(std::int32_t v) { InterfaceMGraph::axes_stroke = v; }
void InterfaceManager::set_grid_stroke(std::int32_t v) { InterfaceMGraph::grid_stroke = v; }
void InterfaceManager::set_plot_stroke(std::int32_t v) { InterfaceMGraph::plot_stroke = v; }
void InterfaceManager::set_obar_stroke(std::int32_t v) { InterfaceMGraph::obar_stroke = v; }
void InterfaceManager::set_obar(double v) { InterfaceMGraph::obar = v; }
// The limits are stored independently and minimum and maximum are not compared, so the four can be
// set in any order.
void InterfaceManager::set_x_min(double v) { InterfaceMGraph::x_min = v; }
void InterfaceManager::set_y_min(double v) { InterfaceMGraph::y_min = v; }
void InterfaceManager::set_x_max(double v) { InterfaceMGraph::x_max = v; }
void InterfaceManager::set_y_max(double v) { InterfaceMGraph::y_max = v; }
void InterfaceManager::set_x_spacing(double v) { InterfaceMGraph::x_spacing = v; }
void InterfaceManager::set_y_spacing(double v) { InterfaceMGraph::y_spacing = v; }
void InterfaceManager::set_a(double v) { InterfaceMGraph::a = v; }
void InterfaceManager::set_b(double v) { InterfaceMGraph::b = v; }
void InterfaceManager::set_c(double v) { InterfaceMGraph::c = v; }
void InterfaceManager::set_d(double v) { InterfaceMGraph::d = v; }
void InterfaceManager::set_e(double v) { InterfaceMGraph::e = v; }
void InterfaceManager::set_f(double v) { InterfaceMGraph::f = v; }

}  // namespace game::ui
