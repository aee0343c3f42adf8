// The map editor's alert box, its quit dialog, the way out of the editor,
// saving under the map's own name and the export dialog, built straight
// with the toolkit on the HUD layer. The back end refuses a save it cannot
// make (no map, a name that is no plain file of the data folder, a file
// of the game's other definitions, a failed write) with an alert, which
// the status bar shows.


#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/EditorDialogs.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using support::wholeOf;

namespace {

constexpr const char* EXPORT = "SaveDialog";
constexpr double QUIT_WIDTH = 176;
constexpr const char* EXPORT_FIELD = "SaveDialog.TIF1";

using editor::button;

}  // namespace

void Design_712_712_MapEditorBehavior::_customBlock_makeAlertBox(const std::string& message) {
    // Gone, it gives the keys back to the editor, unless a dialog it stood
    // over still takes them: a letter typed there would else run its
    // shortcut too.
    editor::showAlertBox(_EditorFont, message, callback([](Design_712_712_MapEditorBehavior& b) {
                             b._ShortcutsEnabled = !b._OpenUIs || b._OpenUIs->empty();
                         }),
                         _x, _y, _w, _h);
    _ShortcutsEnabled = false;
}

void Design_712_712_MapEditorBehavior::_customEvent_MakeQuitDialog() {
    _QuitDialog = "Quit Dialog";
    _YesButton = "Yes Button";
    _NoButton = "No Button";
    // Wide enough for the line that says whether leaving loses changes.
    placeDialog(QUIT_WIDTH, 48);
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), _QuitDialog, -1, 0);
    IM::setSizeWidth(_QuitDialog, wholeOf(QUIT_WIDTH));
    IM::setSizeHeight(_QuitDialog, 48);
    IM::setTitleFont(_QuitDialog, _EditorFont);
    IM::setTitleText(_QuitDialog, "Really Exit?");
    IM::setBodyFont(_QuitDialog, _EditorFont);
    IM::renderElement(_QuitDialog);
    auto no = [](Design_712_712_MapEditorBehavior& b) {
        b._ShortcutsEnabled = true;
        IM::hideElement(b._QuitDialog, true);
        b.unlist("Quit Dialog");
    };
    button(_YesButton, _QuitDialog, (_w - 32) * 0.25, _h - 17, 32, _EditorFont, "Yes",
           callback([no](Design_712_712_MapEditorBehavior& b) {
               no(b);
               shoutToScene("_customEvent_Close", nullptr);
           }));
    button(_NoButton, _QuitDialog, (_w - 32) * 0.75, _h - 17, 32, _EditorFont, "No", callback(no));
}

void Design_712_712_MapEditorBehavior::showQuitDialog(bool listed) {
    IM::setBodyText(_QuitDialog, BrenicEngine::mapEditorUnsaved() ? UNSAVED : ALL_SAVED);
    IM::renderElement(_QuitDialog);
    if (listed) {
        openDialog(_QuitDialog);
    } else {
        // The keys wait for the answer: a shortcut typed under the question
        // would change the map it asks about.
        IM::showElement(_QuitDialog, true);
        _ShortcutsEnabled = false;
    }
}

void Design_712_712_MapEditorBehavior::_customEvent_Quit() {
    if (IM::showingInterfaceByName(_QuitDialog)) closeDialog(_QuitDialog, false);
    else showQuitDialog(true);
}

void Design_712_712_MapEditorBehavior::leaveForTheConsole() {
    IM::clearElements();
    BrenicEngine::closeMap(true);
    // The editor changed the game's own copy of the map, whose walls and
    // graphs the boot built from the cells it read: the console boots
    // again, reading every file afresh, so that the unsaved changes are
    // gone and what the game plays is what was saved.
    BrenicEngine::restart();
    setGameAttribute("Game Initialized", runtime::Dynamic(false));
    setGameAttribute("did_load_editor", runtime::Dynamic(false));
}

void Design_712_712_MapEditorBehavior::_customEvent_Close() {
    leaveForTheConsole();
    _HideMe = true;
    support::switchToScene(6, createFadeOut(0.25, 0x000000), createFadeIn(0.25, 0x000000));
}

// A map the game could not build is saved all the same, and said so in the
// alert box, where the whole report is read, not only the status bar's line.
void Design_712_712_MapEditorBehavior::sayWhenUnbuildable() {
    if (BrenicEngine::mapEditorSavedUnbuildable()) _customBlock_makeAlertBox(BrenicEngine::mapEditorLastAlert());
}

void Design_712_712_MapEditorBehavior::_customEvent_SaveMap() {
    BrenicEngine::saveMap();
    sayWhenUnbuildable();
}

void Design_712_712_MapEditorBehavior::_customEvent_MakeDialogs() {
    placeDialog(188, 60);
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), EXPORT, -1, 0);
    IM::setSizeWidth(EXPORT, 188);
    IM::setSizeHeight(EXPORT, 60);
    IM::setTitleFont(EXPORT, _EditorFont);
    IM::setTitleText(EXPORT, "Export Map To File");
    IM::renderElement(EXPORT);
    // Every character: a name keeps its blanks, and one that is no plain
    // file name is refused with its reason when saved, not cut as typed.
    editor::textField(EXPORT_FIELD, EXPORT, (_w - 160) * 0.5, _h - 38, 160, 14, _EditorFont, std::string(), 0);
    button("SaveDialog.SaveButton", EXPORT, (_w - 32) * 0.25, _h - 17, 32, _EditorFont, "Save",
           callback([](Design_712_712_MapEditorBehavior& b) {
               // A map's file ends in ".xml", as the boot reads it.
               std::string file = IM::getValue(EXPORT_FIELD).toNullableText().value_or(std::string());
               if (!file.empty() && !file.ends_with(".xml")) file += ".xml";
               BrenicEngine::saveMapAs(file);
               b.closeDialog(EXPORT, false);
               b.sayWhenUnbuildable();
           }));
    button("SaveDialog.CancelButton", EXPORT, (_w - 48) * 0.75, _h - 17, 48, _EditorFont, "Cancel",
           callback([](Design_712_712_MapEditorBehavior& b) { b.closeDialog(EXPORT, false); }));
}

void Design_712_712_MapEditorBehavior::_customEvent_ExportMap() {
    if (!IM::showingInterfaceByName(EXPORT)) openDialog(EXPORT);
}

}  // namespace scripts
