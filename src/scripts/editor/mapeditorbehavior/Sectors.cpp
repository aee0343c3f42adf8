// The map editor's sectors: the dialog that defines a new one from the
// box, the cells put into or taken out of the selected sector, and the two
// dialogs of the selected sector's settings and ambient light.

#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/Dynamic.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using runtime::Dynamic;

namespace {

// Runs three sector dialogs with different lifetimes, and passes cell edits straight to
// BrenicEngine. The dialog for a new sector is built once, then hidden and shown again; the
// settings dialog is deleted on closing; the ambient dialog is hidden on closing and replaced at
// its next opening. In each, placeDialog comes first because the box and its buttons are laid out
// from _x, _y, _w and _h, and click handlers are attached by name once the button exists. Input is
// read back through those same element names.
constexpr const char* NEW_SECTOR = "NewSector";
constexpr const char* CONFIGURE = "ConfigureSector";
constexpr const char* AMBIENT = "SectorAmbient";

// Gives the suggested reference name, "Sector 3" when the engine's number is 3. It is asked for at
// building and once more at each showing, as the number may have moved on.
std::string nextSectorName() { return "Sector " + std::to_string(BrenicEngine::getSectorSID()); }

/// The text of a field, as typed (null for no field).
Dynamic valueOf(const std::string& element) { return IM::getValue(element); }

using Row = Design_712_712_MapEditorBehavior::DialogRow;

/// The sector's settings: its two names, then its first cell, its size and
/// its camera cell, three numbers a row.
const std::vector<Row>& configureRows() {
    // A field holds its name suffix, whether it is a number, its x, its width and the entry of the
    // data list it edits. The row's index is added to the suffix, so "Position" has
    // ConfigureSector.TIFA2, .TIFB2 and .TIFC2 for entries 2, 3 and 4. Building and reading both
    // use this table, which keeps them in step; changing an entry number changes what is stored
    // where.
    static const std::vector<Row> rows = {
        {"Reference Name", {{".TIF", false, 124, 158, 0}}},
        {"Display Name", {{".TIF", false, 124, 158, 1}}},
        {"Position", {{".TIFA", true, 124, 32, 2}, {".TIFB", true, 158, 32, 3}, {".TIFC", true, 192, 32, 4}}},
        {"Dimension", {{".TIFA", true, 124, 32, 5}, {".TIFB", true, 158, 32, 6}, {".TIFC", true, 192, 32, 7}}},
        {"Camera", {{".TIFA", true, 124, 32, 8}, {".TIFB", true, 158, 32, 9}, {".TIFC", true, 192, 32, 10}}},
    };
    return rows;
}

}  // namespace

// The controls are made at the first call only; later calls just show them with a fresh suggested
// name.
void Design_712_712_MapEditorBehavior::_customEvent_DefineSector() {
    _UIEName = NEW_SECTOR;
    if (!IM::isInterfaceByName(NEW_SECTOR)) {
        // Must come before the blocks below, which place the buttons from _w and _h: OK lands at
        // 288 - 86 = 202 across and 81 - 17 = 64 down.
        placeDialog(288, 81);
        block("MEUI_MakeDialog", {Dynamic(NEW_SECTOR), _x, _y, _w, _h, Dynamic("Define New Sector")});
        const std::string d = NEW_SECTOR;
        block("meui_input", {Dynamic(d + ".TIF1"), Dynamic(d), 124, 22, 158, 14, Dynamic(nextSectorName())});
        block("meui_label", {Dynamic(d + ".TIF1Label"), Dynamic(d), 4, 22, 120, 14, Dynamic("Reference Name")});
        block("meui_input", {Dynamic(d + ".TIF2"), Dynamic(d), 124, 43, 158, 14, Dynamic("")});
        block("meui_label", {Dynamic(d + ".TIF2Label"), Dynamic(d), 4, 43, 120, 14, Dynamic("Display Name")});
        block("meui_button", {Dynamic(d + ".OKButton"), Dynamic(d), _w - 86, _h - 17, 32, 14, Dynamic("OK")});
        IM::setMouseFunction(d + ".OKButton", callback([](Design_712_712_MapEditorBehavior& b) {
                                 // The element names are spelled out here and must follow
                                 // NEW_SECTOR and the suffixes used in building, or the texts are
                                 // not found.
                                 const std::string reference = valueOf("NewSector.TIF1").toText();
                                 const std::string display = valueOf("NewSector.TIF2").toText();
                                 BrenicEngine::mapAddSector(reference, display);
                                 // False hides the dialog but keeps its elements, which the test
                                 // at the top of this method then finds at the next opening.
                                 b.closeDialog(NEW_SECTOR, false);
                                 // Lets the first sector of a map become the selected one at once;
                                 // with a sector already selected this changes nothing.
                                 b.say("SectorInit");
                             }));
        block("meui_button", {Dynamic(d + ".CancelButton"), Dynamic(d), _w - 51, _h - 17, 48, 14, Dynamic("Cancel")});
        IM::setMouseFunction(d + ".CancelButton", callback([](Design_712_712_MapEditorBehavior& b) {
                                 b.closeDialog(NEW_SECTOR, false);
                             }));
    }
    // Opening a dialog that is already showing would list its name twice in _OpenUIs, while
    // closing takes out one.
    if (IM::showingInterfaceByName(NEW_SECTOR)) return;
    openDialog(NEW_SECTOR);
    // The field was filled when the dialog was built, so a kept dialog would otherwise offer the
    // name of an earlier sector.
    IM::updateTIFStart("NewSector.TIF1", nextSectorName());
}

// A negative sector number stands for no selection. If the map has sectors but none is selected,
// one step up selects one; an empty map is left as it is. It runs from init and after a sector is
// added.
void Design_712_712_MapEditorBehavior::_customEvent_SectorInit() {
    if (BrenicEngine::mapSectorTally() >= 1 && BrenicEngine::mapSectorNumber() < 0) BrenicEngine::moveSectorUp();
}

void Design_712_712_MapEditorBehavior::_customEvent_SectorAddTile() { BrenicEngine::mapAddTileSector(); }
void Design_712_712_MapEditorBehavior::_customEvent_SectorDeleteTile() { BrenicEngine::mapDeleteTileSector(); }
void Design_712_712_MapEditorBehavior::_customEvent_DeleteSector() {}
void Design_712_712_MapEditorBehavior::_customEvent_ViewSector() {}

// The data is fetched before the old dialog is dropped, so a missing list ends in an alert with no
// element touched.
void Design_712_712_MapEditorBehavior::_customEvent_ConfigureSector() {
    _CurrentData = BrenicEngine::configureSectorData();
    if (!_CurrentData) {
        _customBlock_makeAlertBox("Error No Sector Data");
        return;
    }
    _UIEName = CONFIGURE;
    dropDialog(CONFIGURE);
    _RowHeight = 14;
    placeDialog(288, 165);
    // buildRows counts on from _NVar for both the position and the names of its fields, while
    // readRows counts from 0. Without this reset the fields would sit too low and OK would look
    // for names that do not exist.
    _NVar = 0;
    const std::string d = CONFIGURE;
    block("MEUI_MakeDialog", {Dynamic(d), _x, _y, _w, _h, Dynamic("Edit Sector Properties")});
    buildRows(d, configureRows(), _CurrentData, 120);
    auto data = _CurrentData;
    // One handler serves two buttons: okCancel receives a copy, so the original is still whole for
    // the second button below.
    auto cancel = callback([](Design_712_712_MapEditorBehavior& b) { b.closeDialog(CONFIGURE, true); });
    okCancel(d, callback([data](Design_712_712_MapEditorBehavior& b) {
                 // The list of this dialog, whatever dialog was opened since.
                 b._CurrentData = data;
                 // Has to run before closeDialog, which deletes the fields it reads. The values go
                 // straight into the list the dialog was opened on.
                 readRows(CONFIGURE, configureRows(), data);
                 b._b = BrenicEngine::importConfigureSectorData(data);
                 b.closeDialog(CONFIGURE, true);
                 // The dialog closes whether or not the import succeeded; a refusal is told
                 // afterwards in the alert.
                 if (!b._b) b._customBlock_makeAlertBox("Could not set Sector Data Error");
             }),
             cancel);
    // "Auto" closes the dialog as Cancel does.
    block("meui_button", {Dynamic(d + ".DeleteButton"), Dynamic(d), 4, _h - 17, 48, _RowHeight, Dynamic("Auto")});
    IM::setMouseFunction(d + ".DeleteButton", cancel);
    openDialog(CONFIGURE);
    IM::focusElement(CONFIGURE);
}

void Design_712_712_MapEditorBehavior::_customEvent_SectorAmbient() {
    if (BrenicEngine::mapSectorTally() < 1 || BrenicEngine::mapSectorNumber() < 0) {
        _customBlock_makeAlertBox("No sector selected.");
        return;
    }
    _UIEName = AMBIENT;
    dropDialog(AMBIENT);
    placeDialog(188, 81);
    const std::string d = AMBIENT;
    const std::int32_t n = BrenicEngine::mapSectorNumber();
    // Whole per cents where the value has them, else its decimals: OK
    // without a change stores the value the dialog was opened on.
    auto percent = [](double v) { return Dynamic(support::numberText(v * 100)); };
    block("MEUI_MakeDialog", {Dynamic(d), _x, _y, _w, _h, Dynamic("Sector Ambient Light")});
    block("meui_num_input", {Dynamic(d + ".TIF1"), Dynamic(d), 146, 22, 32, 14,
                             percent(BrenicEngine::getSectorAmbientBase(n))});
    block("meui_label", {Dynamic(d + ".TIF1Label"), Dynamic(d), 4, 22, 142, 14, Dynamic("Base Ambient")});
    block("meui_num_input", {Dynamic(d + ".TIF2"), Dynamic(d), 146, 43, 32, 14,
                             percent(BrenicEngine::getSectorAmbientMult(n))});
    block("meui_label", {Dynamic(d + ".TIF2Label"), Dynamic(d), 4, 43, 142, 14, Dynamic("Ambient Multiplier")});
    block("meui_button", {Dynamic(d + ".OKButton"), Dynamic(d), _w - 86, _h - 17, 32, 14, Dynamic("OK")});
    IM::setMouseFunction(d + ".OKButton", callback([](Design_712_712_MapEditorBehavior& b) {
                             const std::int32_t sector = BrenicEngine::mapSectorNumber();
                             auto percentOf = [](const char* element) {
                                 return runtime::readLeadingFloat(valueOf(element).toNullableText().value_or(""));
                             };
                             // The range test below is written as a negation so that NaN is
                             // refused too: both comparisons are false for it. The bounds 0 and
                             // 100 themselves pass.
                             const double base = percentOf("SectorAmbient.TIF1");
                             // The base is a share of full light: the game
                             // draws no more than all of it. Refused, the
                             // dialog keeps what was typed.
                             if (!(base >= 0 && base <= 100)) {
                                 b._customBlock_makeAlertBox("Base Ambient is a share of full light, 0 to 100 %: " +
                                                             support::numberText(base) + " is refused.");
                                 return;
                             }
                             // A base of 40 and a multiplier of 150 are stored as 0.4 and 1.5;
                             // only the base is held to a range here.
                             BrenicEngine::setSectorAmbient(sector, base / 100, percentOf("SectorAmbient.TIF2") / 100);
                             // The hidden elements stay until the next opening, where dropDialog
                             // deletes them and the fields are built from the current values.
                             b.closeDialog(AMBIENT, false);
                         }));
    block("meui_button", {Dynamic(d + ".CancelButton"), Dynamic(d), _w - 51, _h - 17, 48, 14, Dynamic("Cancel")});
    IM::setMouseFunction(d + ".CancelButton",
                         callback([](Design_712_712_MapEditorBehavior& b) { b.closeDialog(AMBIENT, false); }));
    if (!IM::showingInterfaceByName(AMBIENT)) openDialog(AMBIENT);
}

}  // namespace scripts
