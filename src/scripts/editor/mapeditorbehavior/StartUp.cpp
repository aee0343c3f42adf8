// The map editor behaviour's attributes, its init (the back end handed the
// scene's layers, the standing dialogs and the menu built, the frame's
// listeners registered), the open-dialog bookkeeping the dialogs share, and
// the member table.

#include "com/corvex/Engine.h"
#include "com/corvex/models/Font.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

// Brings the editor up, wires keys and timers to actions, and holds the helpers by which the
// dialogs are built and tracked. Keys either call BrenicEngine directly or raise an event by name
// through say. A dialog goes through placeDialog, then the blocks and rows that use the resulting
// members, then openDialog, and ends in closeDialog. openDialog and closeDialog keep _OpenUIs and
// _ShortcutsEnabled, and the latter decides whether the gated keys act. Click handlers go through
// callback, which ties them loosely to the behaviour.
Design_712_712_MapEditorBehavior::Design_712_712_MapEditorBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({MAP_EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// The open-dialog list, the interface manager and the fonts are ready before the events are
// raised, because handlers for dialogs and menus draw on them.
void Design_712_712_MapEditorBehavior::init() {
    _OpenUIs = std::make_shared<List>();
    InterfaceManager::initialize(true);
    _ShortcutsEnabled = true;
    _EditorFont = getFont(1304);
    _EditorFont2 = getFont(1305);
    // Each part of the map view gets its own layer number, 0 to 4, before the drawing layer is set
    // up.
    BrenicEngine::setMapEditorRenderingLayer(0);
    BrenicEngine::setMapEditorSpriteLayer(1);
    BrenicEngine::setMapEditorGridLayer(2);
    BrenicEngine::setMapEditorCursorLayer(3);
    BrenicEngine::setMapEditorfxLayer(4);
    BrenicEngine::initMapDrawingLayer();
    // Raised in this order once the layers are assigned; SectorInit comes last and selects a
    // sector if the map has some and none is selected.
    for (const char* event : {"MakeQuitDialog", "MakeDialogs", "MakeMenu", "SectorInit"}) say(event);

    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               if (enabled(*this)) draw(args);
                           }));
    // An alert stays in the status bar until the next key or mouse press.
    addAnyKeyPressedListener(makeFunction([this](const List&) {
        if (enabled(*this)) BrenicEngine::mapEditorClearAlerts();
    }));
    addMousePressedListener(makeFunction([this](const List&) {
        if (enabled(*this)) BrenicEngine::mapEditorClearAlerts();
    }));
    // The repeated step is tested for enabled at each tick, as the listeners above are, so a
    // disabled behaviour does nothing although its timer is still registered.
    runPeriodically(50, makeFunction([this](const List&) {
                        if (enabled(*this)) repeatStep();
                    }),
                    nullptr);

    // The keys: each acts on the press of its control, "Shifty" on its
    // release too; a gated one only while no dialog is open.
    auto onPress = [this](const char* control, bool gated, std::function<void()> action) {
        // The gate is read at the moment of the press, not at registration, so opening or closing
        // a dialog takes effect for the next key. The inner function copies gated and action,
        // since it lives on after init has returned.
        addKeyStateListener(control, makeFunction([this, gated, action](const List& args) {
                                if (!enabled(*this) || !support::pressed(args)) return;
                                if (gated && !_ShortcutsEnabled) return;
                                action();
                            }));
    };
    // The first argument grows downwards and the second to the right, so left is -1 in the second
    // and up is -1 in the first. The third is the level, changed by the page keys below.
    onPress("left", true, [] { BrenicEngine::moveCursorBy(0, -1, 0); });
    onPress("right", true, [] { BrenicEngine::moveCursorBy(0, 1, 0); });
    onPress("up", true, [] { BrenicEngine::moveCursorBy(-1, 0, 0); });
    onPress("down", true, [] { BrenicEngine::moveCursorBy(1, 0, 0); });
    onPress("Grid Toggle", true, [this] { say("ToggleGrid"); });
    onPress("Sector View", true, [this] { say("ToggleSectorView"); });
    onPress("Sector Follow", true, [this] { say("ToggleFollowSector"); });
    // Not gated, so the page keys also answer while a dialog is open. Ctrl is looked at when the
    // key goes down and switches from moving the cursor to stepping through the sectors.
    onPress("PgUP", false, [] {
        if (isCtrlDown()) BrenicEngine::moveSectorUp();
        else BrenicEngine::moveCursorBy(0, 0, 1);
    });
    onPress("PgDN", false, [] {
        if (isCtrlDown()) BrenicEngine::moveSectorDown();
        else BrenicEngine::moveCursorBy(0, 0, -1);
    });
    onPress("Palette", true, [this] { say("SelectPalette"); });
    onPress("Tile", true, [this] { say("SelectTile"); });
    // With no current tile the test stops early: nothing is set and no alert appears. The alert is
    // kept for a tile the engine refused.
    onPress("enter", true, [this] {
        if (!_CurrentTile.empty() && !BrenicEngine::mapSetTile()) _customBlock_makeAlertBox("Could not set tile!");
    });
    onPress("Delete", true, [this] {
        if (!BrenicEngine::mapDeleteTile()) _customBlock_makeAlertBox("Could not delete tile!");
    });
    onPress("Add", true, [this] { say("SectorAddTile"); });
    onPress("Subtract", true, [this] { say("SectorDeleteTile"); });
    // Ungated, as is the release below: a highlight begun by the press must still end if a dialog
    // opens while the key is held.
    onPress("Shifty", false, [this] {
        if (!BrenicEngine::beginHighlight()) _customBlock_makeAlertBox("Could not begin highlight!");
    });
    // The release is told by the second argument, so the number of arguments is checked before it
    // is read.
    addKeyStateListener("Shifty", makeFunction([this](const List& args) {
                            if (!enabled(*this) || args.size() < 2 || !args[1].toBool()) return;
                            if (!BrenicEngine::endHighlight()) _customBlock_makeAlertBox("Could not end highlight!");
                        }));
    onPress("escape", false, [this] { escape(); });
}

// ---- what the dialogs share ---------------------------------------------------

void Design_712_712_MapEditorBehavior::say(const std::string& event) {
    // Adds the prefix itself, so callers give the bare event: "SelectTile" reaches
    // _customEvent_SelectTile. A name passed with the prefix would get it twice.
    sayToScene(SELF, "_customEvent_" + event, nullptr);
}

// Calls a block of the interface helper, not of this class, with _customBlock_ put before the
// name. The arguments are matched by position, so their order at each call matters.
void Design_712_712_MapEditorBehavior::block(const std::string& name, std::initializer_list<Dynamic> args) {
    sayToScene(UI_HELPER, "_customBlock_" + name, std::make_shared<List>(args));
}

// The interface keeps these functions, so they hold the behaviour by a weak pointer: they do not
// prolong its life, and a click after it is gone does nothing. While an action runs, the locked
// pointer keeps the behaviour alive. It has to be owned by a shared pointer already when this is
// called, or the weak one is empty and the action never runs.
std::function<void()> Design_712_712_MapEditorBehavior::callback(
    std::function<void(Design_712_712_MapEditorBehavior&)> action) {
    std::weak_ptr<runtime::Object> self = weak_from_this();
    return [self, action = std::move(action)] {
        if (auto behavior = std::static_pointer_cast<Design_712_712_MapEditorBehavior>(self.lock())) action(*behavior);
    };
}

// Centres the box across and leaves a third of the free height above it. On a screen of 640 by
// 480, a box of 288 by 81 goes to x = 176 and y = 133. The four members stay valid only until the
// next dialog is placed, so the building must follow directly.
void Design_712_712_MapEditorBehavior::placeDialog(double width, double height) {
    _w = width;
    _h = height;
    _x = (getScreenWidth() - _w) * 0.5;
    _y = (getScreenHeight() - _h) * 0.3333333333333333;
}

double Design_712_712_MapEditorBehavior::fontHeight() const { return support::lineHeight(_EditorFont) / Engine::SCALE; }

// Adds the name at each call without looking for it in the list, so callers make sure the dialog
// is not already showing.
void Design_712_712_MapEditorBehavior::openDialog(const std::string& name) {
    _ShortcutsEnabled = false;
    InterfaceManager::showElement(name, true);
    if (!_OpenUIs) _OpenUIs = std::make_shared<List>();
    _OpenUIs->push_back(Dynamic(name));
}

// Takes out the first match only and returns at once, since erasing makes the iterator unusable
// for going on. A name that is not listed changes nothing.
void Design_712_712_MapEditorBehavior::unlist(const std::string& name) {
    if (!_OpenUIs) return;
    for (auto it = _OpenUIs->begin(); it != _OpenUIs->end(); ++it)
        if (it->toText() == name) {
            _OpenUIs->erase(it);
            return;
        }
}

// With remove the elements are deleted and the dialog must be built again; without it they are
// only hidden, and their texts stay. Values still needed from the fields have to be read before a
// call that removes them.
void Design_712_712_MapEditorBehavior::closeDialog(const std::string& name, bool remove) {
    _ShortcutsEnabled = true;
    InterfaceManager::hideElement(name, true);
    unlist(name);
    if (remove) InterfaceManager::deleteInterfaceByName(name);
}

// Clears the way for building a dialog of the same name. If none exists, both tests fail and
// nothing happens. Unlike closeDialog it leaves _ShortcutsEnabled as it stands.
void Design_712_712_MapEditorBehavior::dropDialog(const std::string& name) {
    if (InterfaceManager::showingInterfaceByName(name)) {
        InterfaceManager::hideElement(name, true);
        unlist(name);
    }
    if (InterfaceManager::isInterfaceByName(name)) InterfaceManager::deleteInterfaceByName(name);
}

// Adds the rows beneath those already counted in _NVar and leaves that member at the next free
// row. Callers set it to 0 and set _RowHeight first.
void Design_712_712_MapEditorBehavior::buildRows(const std::string& dialog, const std::vector<DialogRow>& rows,
                                                 const runtime::ListPtr& data, double labelWidth) {
    for (const DialogRow& row : rows) {
        // With a row height of 14, row 0 is at 22 and row 3 at 21 * 3 + 22 = 85.
        const double y = (_RowHeight + 7) * _NVar + 22;
        // The number must be written just as readRows writes it, through numberText, or the fields
        // would not be found again.
        const std::string n = support::numberText(_NVar);
        for (const DialogField& f : row.fields) {
            // A missing entry shows as "null".
            const Dynamic value = data && f.entry < data->size() ? (*data)[f.entry] : Dynamic();
            block(f.number ? "meui_num_input" : "meui_input",
                  {Dynamic(dialog + f.suffix + n), Dynamic(dialog), f.x, y, f.width, _RowHeight, Dynamic(value.toText())});
        }
        if (row.label)
            block("meui_label",
                  {Dynamic(dialog + ".TIFLabel" + n), Dynamic(dialog), 4, y, labelWidth, _RowHeight, Dynamic(row.label)});
        _NVar += 1;
    }
}

// The counterpart of buildRows: it finds each field by dialog name, suffix and row index, and
// stores what getValue returns, number fields included, with no conversion or range check here.
// The dialog's elements must still exist.
void Design_712_712_MapEditorBehavior::readRows(const std::string& dialog, const std::vector<DialogRow>& rows,
                                                const runtime::ListPtr& data) {
    if (!data) return;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const DialogField& f : rows[r].fields) {
            // A list too short for a field is lengthened: with 8 entries and a field for entry 10
            // it grows to 11, and the entries between are left at their default.
            if (data->size() <= f.entry) data->resize(f.entry + 1);
            (*data)[f.entry] = InterfaceManager::getValue(dialog + f.suffix + support::numberText(double(r)));
        }
}

// Places both buttons from the right and bottom edges, so it needs _w, _h and _RowHeight of this
// very dialog. In a box 288 wide, OK spans 202 to 234 and Cancel 237 to 285.
void Design_712_712_MapEditorBehavior::okCancel(const std::string& dialog, std::function<void()> ok,
                                                std::function<void()> cancel) {
    block("meui_button", {Dynamic(dialog + ".OKButton"), Dynamic(dialog), _w - 86, _h - 17, 32, _RowHeight, Dynamic("OK")});
    // Attached after the button is made, because the handler is assigned by element name.
    InterfaceManager::setMouseFunction(dialog + ".OKButton", std::move(ok));
    block("meui_button",
          {Dynamic(dialog + ".CancelButton"), Dynamic(dialog), _w - 51, _h - 17, 48, _RowHeight, Dynamic("Cancel")});
    InterfaceManager::setMouseFunction(dialog + ".CancelButton", std::move(cancel));
}

// Events and blocks are raised by names put together as text, so the compiler cannot catch a
// misspelt one; the names here must match what say builds. Helpers that are called directly, such
// as openDialog or buildRows, are not listed.
RUNTIME_CLASS_TABLE(Design_712_712_MapEditorBehavior, "scripts.Design_712_712_MapEditorBehavior")
    MAP_EDITOR_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customBlock_makeAlertBox)
    RUNTIME_METHOD(_customEvent_MakeQuitDialog)
    RUNTIME_METHOD(_customEvent_MakeDialogs)
    RUNTIME_METHOD(_customEvent_Quit)
    RUNTIME_METHOD(_customEvent_Close)
    RUNTIME_METHOD(_customEvent_SaveMap)
    RUNTIME_METHOD(_customEvent_ExportMap)
    RUNTIME_METHOD(_customEvent_MakeMenu)
    RUNTIME_METHOD(_customEvent_ToggleGrid)
    RUNTIME_METHOD(_customEvent_ToggleSectorView)
    RUNTIME_METHOD(_customEvent_ToggleFollowSector)
    RUNTIME_METHOD(_customEvent_ToggleShowDoors)
    RUNTIME_METHOD(_customEvent_BuildDoorways)
    RUNTIME_METHOD(_customEvent_MakeInvis)
    RUNTIME_METHOD(_customEvent_DelInvis)
    RUNTIME_METHOD(_customEvent_MakeAir)
    RUNTIME_METHOD(_customEvent_DelAir)
    RUNTIME_METHOD(_customEvent_BuildMap)
    RUNTIME_METHOD(_customEvent_Copy)
    RUNTIME_METHOD(_customEvent_Paste)
    RUNTIME_METHOD(_customEvent_ImportMap)
    RUNTIME_METHOD(_customEvent_Properties)
    RUNTIME_METHOD(_customEvent_SelectTool)
    RUNTIME_METHOD(_customEvent_MakeVolumes)
    RUNTIME_METHOD(_customEvent_DefineSector)
    RUNTIME_METHOD(_customEvent_SectorInit)
    RUNTIME_METHOD(_customEvent_SectorAddTile)
    RUNTIME_METHOD(_customEvent_SectorDeleteTile)
    RUNTIME_METHOD(_customEvent_DeleteSector)
    RUNTIME_METHOD(_customEvent_ViewSector)
    RUNTIME_METHOD(_customEvent_ConfigureSector)
    RUNTIME_METHOD(_customEvent_SectorAmbient)
    RUNTIME_METHOD(_customEvent_AddSectorLight)
    RUNTIME_METHOD(_customEvent_AddSectorLight2)
    RUNTIME_METHOD(_customEvent_AddMapLight)
    RUNTIME_METHOD(_customEvent_MapAmbient)
    RUNTIME_METHOD(_customEvent_MakeExits)
    RUNTIME_METHOD(_customEvent_MakeExits2)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_CHEST)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_DOOR)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_FLAG)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_SENSOR)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_SPIKES)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_SWITCH)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_FBWALL)
    RUNTIME_METHOD(_customEvent_CFG_SPEC_EXITTILE)
    RUNTIME_METHOD(_customEvent_ConfigureSprite)
    RUNTIME_METHOD(_customEvent_ConfigureSpecial)
    RUNTIME_METHOD(_customEvent_ConfigureTile)
    RUNTIME_METHOD(_customEvent_SelectPalette)
    RUNTIME_METHOD(_customEvent_SelectTile)
    RUNTIME_METHOD(_customEvent_AIMapView)
    RUNTIME_METHOD(_customEvent_AIMapView2)
    RUNTIME_METHOD(_customEvent_AIMapRebuild)
    RUNTIME_METHOD(_customEvent_AIMapRebuild2)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_712_712_MapEditorBehavior)

}  // namespace scripts
