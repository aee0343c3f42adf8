// The sound editor's frame: its attributes, init and listeners, the menu
// bar, the title, the help label, the quit and save dialogs and the export.

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Font.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/EditorDialogs.h"
#include "scripts/tools/soundeditor/Design_732_732_YSoundEditorBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::numberText;

Design_732_732_YSoundEditorBehavior::Design_732_732_YSoundEditorBehavior(std::int32_t, Dynamic) {
    // The attribute list feeds both this map and the class table below, so the two name the same
    // attributes.
    nameMap = support::names({Y_SOUND_EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_732_732_YSoundEditorBehavior::say(const std::string& event) {
    sayToScene("YSound Editor Behavior", "_customEvent_" + event, nullptr);
}

void Design_732_732_YSoundEditorBehavior::helper(const std::string& block, List args) {
    // The arguments are matched by position, so their order at each call is the one the helper's
    // block expects. The list is moved into a shared one and the caller keeps no hold on it.
    sayToScene("Map Editor UI Helper", "_customBlock_" + block, std::make_shared<List>(std::move(args)));
}

double Design_732_732_YSoundEditorBehavior::widthOf(const std::string& text, const FontPtr& font) const {
    // The division by the scale brings the measured width into the same units as the coordinates
    // given to drawString and to the dialogs.
    return support::textWidth(font, text) / Engine::SCALE;
}

void Design_732_732_YSoundEditorBehavior::init() {
    BrenicEngine::jukebox_enableClock();
    // The list of open dialogs exists before any dialog can be shown, and the interface is
    // initialised before its first element is created.
    _OpenUIs = std::make_shared<List>();
    InterfaceManager::initialize(true);
    // The graphs open without a play line: the last one marked a sample of
    // an editor left since (of another run after a reboot).
    InterfaceManager::set_obar(-1);
    _CanPlay = true;
    // Both fonts are fetched before the events below are sent, because the dialogs, the menu and
    // the label are built with them.
    _EditorFont = getFont(FONT);
    _EditorFont2 = getFont(FONT_2);
    say("MakeQuitDialog");
    say("MakeSaveDialog");
    say("MakeMenu");
    // The graphs and the label are the parts built through the scene's helper, and they wait 10
    // ms; the menu and the two dialogs above go to the interface directly. A _t of -1 lies outside
    // 0 to 3, so the first label is the hint and not a played sample.
    runLater(10, makeFunction([this](const List&) {
                 say("MakeGraphs");
                 _t = -1;
                 say("MakeLabel");
             }),
             nullptr);
    // What lies under the pointer is noted at the press, because clicked() runs later: a button
    // that closes its own dialog would by then have left only the graph behind it. A press on
    // nothing counts as not taken.
    addMousePressedListener(makeFunction([this](const List&) {
        if (!enabled(*this)) return;
        const auto hit = InterfaceManager::elementUnderPointer();
        pressTaken_ = hit && !isTrackPart(hit->id);
    }));
    addMouseReleasedListener(makeFunction([this](const List&) {
        if (!enabled(*this)) return;
        // The wait lets the handler of a clicked button run first, so that clicked() sees the
        // _CanPlay and _HideMe it left.
        runLater(10, makeFunction([this](const List&) { clicked(); }), nullptr);
    }));
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    addKeyStateListener("escape", makeFunction([this](const List& args) {
                            // The event toggles, so a second press of the key closes the dialog
                            // again.
                            if (enabled(*this) && support::pressed(args)) say("Quit");
                        }));
}

void Design_732_732_YSoundEditorBehavior::_customEvent_MakeMenu() {
    _Menu = "Menu";
    InterfaceManager::createInterfaceElementWithName(0, 0, _Menu, -1, 0);
    InterfaceManager::setSizeWidth(_Menu, getScreenWidth());
    InterfaceManager::setSizeHeight(_Menu, 12);
    InterfaceManager::setTitleFont(_Menu, _EditorFont);
    InterfaceManager::setParameter(6, _Menu, 0);
    InterfaceManager::makeMenu(_Menu);
    // The submenu is added before its items, whose names begin with its own: "FileMenu.Export"
    // belongs to "FileMenu". The callbacks are bound to this behaviour's life, since the elements
    // lie on a layer that can outlast the scene.
    InterfaceManager::addSubmenuToMenu(_Menu, "FileMenu", "File");
    InterfaceManager::addItemToMenu(_Menu, "FileMenu.Export", "Export Library",
                                    support::whileAlive(*this, [this] { say("Export"); }));
    InterfaceManager::addItemToMenu(_Menu, "FileMenu.Quit", "Quit", support::whileAlive(*this, [this] { say("Quit"); }));
    InterfaceManager::renderElement(_Menu);
    InterfaceManager::showElement(_Menu, true);
}

namespace {

using editor::button;

/// A hidden dialog of the screen's layer, placed as every dialog is: across
/// the middle, a third of the way down.
void dialog(const std::string& name, double w, double h, const std::string& title,
            const InterfaceManager::FontPtr& font, double& x, double& y) {
    using Script = com::corvex::behavior::Script;
    // The position is handed back unrounded through x and y, while the element takes whole pixels.
    // A dialog of 128 by 48 on a screen of 480 by 240 stands at x (480 - 128) / 2 = 176 and y (240
    // - 48) / 3 = 64.
    x = (Script::getScreenWidth() - w) * 0.5;
    y = (Script::getScreenHeight() - h) * 0.3333333333333333;
    InterfaceManager::createInterfaceElementWithName(support::wholeOf(x), support::wholeOf(y), name, -1, 0);
    InterfaceManager::setSizeWidth(name, support::wholeOf(w));
    InterfaceManager::setSizeHeight(name, support::wholeOf(h));
    InterfaceManager::setTitleFont(name, font);
    InterfaceManager::setTitleText(name, title);
    InterfaceManager::renderElement(name);
}

}  // namespace

void Design_732_732_YSoundEditorBehavior::closeDialog(const std::string& name) {
    // Hides the dialog and takes one entry of its name off the list; a name that is not listed is
    // simply hidden.
    InterfaceManager::hideElement(name, true);
    if (!_OpenUIs) return;
    for (auto it = _OpenUIs->begin(); it != _OpenUIs->end(); ++it)
        if (it->isText() && it->text() == name) {
            // The loop ends right after the erase, which leaves the iterator invalid.
            _OpenUIs->erase(it);
            return;
        }
}

void Design_732_732_YSoundEditorBehavior::_customEvent_MakeQuitDialog() {
    _YesButton = "Yes Button";
    _NoButton = "No Button";
    // The size is set first because the buttons are placed by it: the free width of 128 - 32 = 96
    // puts them at 24 and 72, and 48 - 17 = 31 is their row.
    _w = 128;
    _h = 48;
    dialog("Quit Dialog", _w, _h, "Really Exit?", _EditorFont, _x, _y);
    button(_YesButton, "Quit Dialog", (_w - 32) * 0.25, _h - 17, 32, _EditorFont, "Yes", support::whileAlive(*this, [this] {
        // Both answers give back the playing that _customEvent_Quit took away.
        _CanPlay = true;
        closeDialog("Quit Dialog");
        shoutToScene("_customEvent_Close", nullptr);
    }));
    button(_NoButton, "Quit Dialog", (_w - 32) * 0.75, _h - 17, 32, _EditorFont, "No", support::whileAlive(*this, [this] {
        _CanPlay = true;
        closeDialog("Quit Dialog");
    }));
}

void Design_732_732_YSoundEditorBehavior::_customEvent_MakeSaveDialog() {
    // These attributes are shared with the quit dialog made before, so each dialog sets its own
    // size before it places anything. Here the field starts at (188 - 160) / 2 = 14 and the
    // buttons at 39 and 105.
    _w = 188;
    _h = 60;
    dialog("SaveDialog", _w, _h, "Export Library To File", _EditorFont, _x, _y);
    const std::string field = "SaveDialog.TIF1";
    // Every character, as the map editor's export field: a name that is no
    // plain file name is refused with its reason, not cut as typed.
    editor::textField(field, "SaveDialog", (_w - 160) * 0.5, _h - 38, 160, 14, _EditorFont, std::string(), 0);
    // save() reads the text back by the field's name, so "SaveDialog.TIF1" must stay the same in
    // both places.
    button("SaveDialog.SaveButton", "SaveDialog", (_w - 32) * 0.25, _h - 17, 32, _EditorFont, "Save",
           support::whileAlive(*this, [this] { save(); }));
    button("SaveDialog.CancelButton", "SaveDialog", (_w - 48) * 0.75, _h - 17, 48, _EditorFont, "Cancel", support::whileAlive(*this, [this] {
        _ShortcutsEnabled = true;
        closeDialog("SaveDialog");
    }));
}

void Design_732_732_YSoundEditorBehavior::save() {
    // A name the export refuses (one the map editor refuses too) keeps the
    // dialog open with what was typed, and the alert says why.
    // A library's file ends in ".xml", as the boot reads it, as the map
    // editor's export names a map's.
    std::string file = InterfaceManager::getValue("SaveDialog.TIF1").toText();
    // "lib" becomes "lib.xml" and "lib.xml" stays as it is; the test minds the case, so "lib.XML"
    // becomes "lib.XML.xml". An empty name is passed on empty and left for the export to judge.
    if (!file.empty() && !file.ends_with(".xml")) file += ".xml";
    if (!BrenicEngine::ysedit_export(file)) {
        editor::showAlertBox(_EditorFont, BrenicEngine::ysedit_lastAlert(), nullptr, _x, _y, _w, _h);
        return;
    }
    _ShortcutsEnabled = true;
    closeDialog("SaveDialog");
    // Said on the screen, where the map maker looks, not only in the trace.
    editor::showAlertBox(_EditorFont, "Library exported to " + file + ".", nullptr, _x, _y, _w, _h);
}

void Design_732_732_YSoundEditorBehavior::_customEvent_Export() {
    // A dialog already showing is not listed a second time; closeDialog() takes off just one
    // entry, so a duplicate would stay behind.
    if (InterfaceManager::showingInterfaceByName("SaveDialog")) return;
    InterfaceManager::showElement("SaveDialog", true);
    if (_OpenUIs) _OpenUIs->push_back(Dynamic(std::string("SaveDialog")));
}

// Opens the question, or closes it when it is already showing, which counts as a "No".
void Design_732_732_YSoundEditorBehavior::_customEvent_Quit() {
    if (InterfaceManager::showingInterfaceByName("Quit Dialog")) {
        _CanPlay = true;
        closeDialog("Quit Dialog");
        return;
    }
    // While the question stands, clicked() plays nothing, wherever the click lands.
    _CanPlay = false;
    InterfaceManager::showElement("Quit Dialog", true);
    if (_OpenUIs) _OpenUIs->push_back(Dynamic(std::string("Quit Dialog")));
}

void Design_732_732_YSoundEditorBehavior::_customEvent_Close() {
    InterfaceManager::clearElements();
    // Tells a clicked() that is still waiting, or one that comes during the fade, that the editor
    // is being left; without it the label would be made again after the elements were cleared.
    _HideMe = true;
    support::switchToScene(RETURN_SCENE, createFadeOut(0.25), createFadeIn(0.25));
}

void Design_732_732_YSoundEditorBehavior::_customEvent_MakeLabel() {
    // An existing label is left alone, so whoever wants a new text deletes the old label first, as
    // clicked() does.
    if (InterfaceManager::isInterfaceByName("helplabel")) return;
    if (_t >= 0 && _t <= 3)
        _m = "Played sample at t=" + numberText(std::floor(_t * 1000 + 0.5) / 1000);
    else
        _m = "Click graph to play samples at near (t=0...1) or distant (t=1...3)";
    // _m is overwritten by draw() in every frame, so its text serves only within this call. The
    // box is 4 wider than the text and starts tw + 6 before the right edge, which leaves 2 pixels
    // free there; its 16 rows reach the bottom.
    const double tw = widthOf(_m, _EditorFont);
    const double W = getScreenWidth(), H = getScreenHeight();
    helper("MEUI_MakeDialog",
           {Dynamic("helplabel"), Dynamic(W - (tw + 6)), Dynamic(H - 16), Dynamic(tw + 4), Dynamic(16.0), Dynamic(_m)});
    InterfaceManager::showElement("helplabel", true);
}

void Design_732_732_YSoundEditorBehavior::draw(const List& args) {
    auto g = support::drawing(args);
    if (!g) return;
    const double W = getScreenWidth();
    _m = "YS-EDIT: " + getGameAttribute("ysedit_sound").toText();
    g->setFont(_EditorFont2);
    // Each copy is aligned right by the width in its own font. The second font goes first and a
    // pixel lower, so that the main font lies on top of it.
    g->drawString(_m, W - widthOf(_m, _EditorFont2), 2);
    g->setFont(_EditorFont);
    g->drawString(_m, W - widthOf(_m, _EditorFont), 1);
}

RUNTIME_CLASS_TABLE(Design_732_732_YSoundEditorBehavior, "scripts.Design_732_732_YSoundEditorBehavior")
    Y_SOUND_EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_MakeQuitDialog)
    RUNTIME_METHOD(_customEvent_MakeSaveDialog)
    RUNTIME_METHOD(_customEvent_MakeMenu)
    RUNTIME_METHOD(_customEvent_MakeGraphs)
    RUNTIME_METHOD(_customEvent_MakeLabel)
    RUNTIME_METHOD(_customEvent_Export)
    RUNTIME_METHOD(_customEvent_Quit)
    RUNTIME_METHOD(_customEvent_Close)
    RUNTIME_METHOD(_customBlock_display_gen)
    RUNTIME_METHOD(_customBlock_yseb_make_graph)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_732_732_YSoundEditorBehavior)

}  // namespace scripts
