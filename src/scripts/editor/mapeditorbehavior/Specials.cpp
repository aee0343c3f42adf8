// The map editor's special dialogs: the special kind that the sprite or the
// tile under the cursor offers leads to the dialog of that kind, found by
// its event's name; each dialog edits the special's parameters (entries 8
// on of its data list) and hands them back as typed. Every dialog keeps the
// data list it was opened on, so that its OK stores into its own special
// even when another special's dialog was opened since. The exit tile's
// dialog edits the map's values for the side it leads out of.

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

using Dialog = Design_712_712_MapEditorBehavior::SpecialDialog;
using DialogRow = Design_712_712_MapEditorBehavior::DialogRow;

// Turns a kind's name into an open dialog: configureSpecial takes the text the engine offers,
// raises the event CFG_SPEC_ plus that kind in capitals, and the handler of that name hands a
// fixed layout to openSpecial. The flag _ValidSpecial is how a handler reports back that it ran.
// openSpecial builds the fields from the layout and leaves OK and Cancel handlers that hold the
// data list and a pointer to the layout, which is why layouts are static objects. The exit tile
// shares the helpers and the event route but has its own data calls and no layout record.
constexpr const char* EXIT_TILE = "CFG_EXITTILE";

/// The parameters start at this entry of a special's data list.
constexpr std::size_t PARAMETERS = 8;
// Turns a parameter's number into its list entry: P(0) is 8 and P(3) is 11.
constexpr std::size_t P(std::size_t parameter) { return PARAMETERS + parameter; }

// A null label makes buildRows leave the label out, so the field can run from 4 to 316 across a
// box of 320. The height of 60 does not count the hint; openSpecial adds 21 for it, which gives
// 81.
const Dialog& chestDialog() {
    static const Dialog d{"CFG_CHEST",
                          "chest",
                          "List Container Contents A,B,C,...",
                          320,
                          60,
                          120,
                          {{nullptr, {{".TIF", false, 4, 312, P(0)}}}},
                          false,
                          "Objects of the game, separated by \",\""};
    return d;
}
// The height follows from the rows: 22 above them, 21 for each and 17 for the buttons, here 22 + 8
// * 21 + 17 = 207. A row added or taken out must change it by 21. The eight rows hold ten
// parameters, entries 8 to 17, because "Open Dir" takes three.
const Dialog& doorDialog() {
    static const Dialog d{"CFG_DOOR",
                          "door",
                          "Door/Gate Properties",
                          288,
                          207,
                          120,
                          {{"Name UID", {{".TIF", false, 124, 158, P(0)}}},
                           {"Open Dir",
                            {{".TIFA", true, 124, 32, P(1)}, {".TIFB", true, 158, 32, P(2)}, {".TIFC", true, 192, 32, P(3)}}},
                           {"Open Time", {{".TIFA", true, 124, 48, P(4)}}},
                           {"Open Delay", {{".TIFA", true, 124, 48, P(5)}}},
                           {"Close Time", {{".TIFA", true, 124, 48, P(6)}}},
                           {"Open Sound", {{".TIF", false, 124, 158, P(7)}}},
                           {"Close Sound", {{".TIF", false, 124, 158, P(8)}}},
                           {"State", {{".TIF", false, 124, 158, P(9)}}}},
                          false};
    return d;
}
const Dialog& flagDialog() {
    // Nothing in play reads the flag's text: the game begins on the map's
    // first start flag whatever it says.
    static const Dialog d{"CFG_FLAG",
                          "flag",
                          "Flag Special",
                          320,
                          60,
                          120,
                          {{nullptr, {{".TIF", false, 4, 312, P(0)}}}},
                          false,
                          "Any text, or none: play begins at the first start flag"};
    return d;
}
const Dialog& sensorDialog() {
    static const Dialog d{"CFG_SENSOR",
                          "sensor",
                          "Sensor Properties",
                          288,
                          144,
                          120,
                          {{"Horiz FOV", {{".TIFA", true, 124, 32, P(0)}}},
                           {"Vertical FOV", {{".TIFA", true, 124, 32, P(1)}}},
                           {"Delay Ticks", {{".TIFA", true, 124, 48, P(2)}}},
                           {"Report Msg", {{".TIF", false, 124, 158, P(3)}}},
                           {"Alert Sound", {{".TIF", false, 124, 158, P(4)}}}},
                          false};
    return d;
}
// Three rows give 22 + 3 * 21 + 17 = 102 for the height; the entries edited are 8 to 10.
const Dialog& spikesDialog() {
    static const Dialog d{"CFG_SPIKES",
                          "spikes",
                          "Spikes Properties",
                          288,
                          102,
                          120,
                          {{"Arm Flag", {{".TIF", false, 124, 158, P(0)}}},
                           {"Disarm Flag", {{".TIF", false, 124, 158, P(1)}}},
                           {"Disarm Time", {{".TIFA", true, 124, 32, P(2)}}}},
                          false};
    return d;
}
// All four parameters are edited as plain text, in entries 8 to 11.
const Dialog& switchDialog() {
    static const Dialog d{"CFG_SWITCH",
                          "switch",
                          "Switch Properties",
                          288,
                          123,
                          120,
                          {{"Name UID", {{".TIF", false, 124, 158, P(0)}}},
                           {"Type", {{".TIF", false, 124, 158, P(1)}}},
                           {"Target", {{".TIF", false, 124, 158, P(2)}}},
                           {"Key", {{".TIF", false, 124, 158, P(3)}}}},
                          false};
    return d;
}
// The one layout here marked as a tile's, so openSpecial fetches and stores its data through the
// tile calls instead of the sprite calls. Its nine rows cover entries 8 to 18, since the first row
// takes three.
const Dialog& fireWallDialog() {
    static const Dialog d{"CFG_FBWALL",
                          "fbwall",
                          "Fire Wall Properties",
                          288,
                          228,
                          120,
                          {{"RCL Offset",
                            {{".TIFA", true, 124, 32, P(0)}, {".TIFB", true, 158, 32, P(1)}, {".TIFC", true, 192, 32, P(2)}}},
                           {"Projectile", {{".TIF", false, 124, 158, P(3)}}},
                           {"Fire Sound", {{".TIF", false, 124, 158, P(4)}}},
                           {"Arm Flag", {{".TIF", false, 124, 158, P(5)}}},
                           {"Disarm Flag", {{".TIF", false, 124, 158, P(6)}}},
                           {"Disarm Ticks", {{".TIFA", true, 124, 48, P(7)}}},
                           {"Rate Ticks", {{".TIFA", true, 124, 36, P(8)}}},
                           {"Firing Angle", {{".TIFA", true, 124, 36, P(9)}}},
                           {"Delay Ticks", {{".TIFA", true, 124, 36, P(10)}}}},
                          true};
    return d;
}

// Changes ASCII letters only and does not depend on the locale: "fbwall" becomes "FBWALL", and
// other bytes pass through as they are.
std::string upperCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

}  // namespace

// Opens the dialog of one layout. The layout must outlive the dialog, since the handlers keep its
// address; a temporary passed here would leave them pointing at nothing.
void Design_712_712_MapEditorBehavior::openSpecial(const SpecialDialog& dialog) {
    // Set before anything can fail, so that a failure below gives its own alert and
    // configureSpecial does not add that the special is unsupported.
    _ValidSpecial = true;
    _UIEName = dialog.element;
    // A special the dialog makes as it opens goes again with its Cancel.
    const bool made = !(dialog.tile ? BrenicEngine::getTileSpecialData(false, dialog.kind)
                                    : BrenicEngine::getSpriteSpecialData(false, dialog.kind));
    // The first lookup, made with false, must stay ahead of this one: once the data has been made
    // on request, it could no longer be told whether it was there before.
    _CurrentData = dialog.tile ? BrenicEngine::getTileSpecialData(true, dialog.kind)
                               : BrenicEngine::getSpriteSpecialData(true, dialog.kind);
    if (!_CurrentData) {
        _customBlock_makeAlertBox("Error No Data");
        return;
    }
    const std::string name = dialog.element;
    dropDialog(name);
    _RowHeight = 14;
    // A hint takes one more row, 14 + 7 = 21, on top of the layout's height.
    placeDialog(dialog.width, dialog.height + (dialog.hint ? _RowHeight + 7 : 0));
    _NVar = 0;
    block("MEUI_MakeDialog", {Dynamic(name), _x, _y, _w, _h, Dynamic(dialog.title)});
    auto data = _CurrentData;
    // Leaves _NVar at the number of rows, and the hint below relies on it: after one row its y is
    // 21 * 1 + 22 = 43, just under the field.
    buildRows(name, dialog.rows, data, dialog.labelWidth);
    if (dialog.hint)
        block("meui_label", {Dynamic(name + ".Hint"), Dynamic(name), 4, (_RowHeight + 7) * _NVar + 22, _w - 8,
                             _RowHeight, Dynamic(dialog.hint)});
    const Dialog* kind = &dialog;
    okCancel(
        name,
        callback([data, kind](Design_712_712_MapEditorBehavior& b) {
            b._CurrentData = data;
            // What was typed goes into a copy: refused, it stays in the
            // dialog, and the special as it was.
            auto typed = std::make_shared<runtime::List>(*data);
            readRows(kind->element, kind->rows, typed);
            // Emptied before the attempt, so that the alert read after a refusal belongs to this
            // attempt and not to an earlier one.
            BrenicEngine::mapEditorClearAlerts();
            b._b = kind->tile ? BrenicEngine::setTileSpecialData(typed) : BrenicEngine::setSpriteSpecialData(typed);
            if (!b._b) {
                const std::string why = BrenicEngine::mapEditorLastAlert();
                b._customBlock_makeAlertBox(why.empty() ? std::string("Could not set data") : why);
                // Leaves the dialog open with its fields, so the user can correct them and press
                // OK again.
                return;
            }
            *data = *typed;
            b.closeDialog(kind->element, true);
        }),
        callback([data, kind, made](Design_712_712_MapEditorBehavior& b) {
            // Uses what was found at opening: a special that existed before survives Cancel, and
            // one made for this dialog is deleted.
            if (made) BrenicEngine::deleteSpecialData(data);
            b.closeDialog(kind->element, true);
        }));
    openDialog(name);
    IM::focusElement(name);
}

// The handlers' names are part of the route: "chest" is turned into CFG_SPEC_CHEST and must match
// exactly. A new kind takes a layout, a handler named this way and a line in the class table, as
// these have.
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_CHEST() { openSpecial(chestDialog()); }
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_DOOR() { openSpecial(doorDialog()); }
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_FLAG() { openSpecial(flagDialog()); }
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_SENSOR() { openSpecial(sensorDialog()); }
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_SPIKES() { openSpecial(spikesDialog()); }
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_SWITCH() { openSpecial(switchDialog()); }
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_FBWALL() { openSpecial(fireWallDialog()); }

// Here the data list is laid out differently: entry 0 is the side, shown in the title only, and
// entries 1 and 2 are the fields.
void Design_712_712_MapEditorBehavior::_customEvent_CFG_SPEC_EXITTILE() {
    _ValidSpecial = true;
    _UIEName = EXIT_TILE;
    auto data = BrenicEngine::getExitTileData();
    if (!data) {
        _customBlock_makeAlertBox("Error No Data");
        return;
    }
    dropDialog(EXIT_TILE);
    _RowHeight = 14;
    placeDialog(288, 81);
    _NVar = 0;
    block("MEUI_MakeDialog", {Dynamic(EXIT_TILE), _x, _y, _w, _h, Dynamic("Exit Tile: " + (*data)[0].toText() + " Side")});
    // Being static, the table can be used in the OK handler without a capture and is still there
    // when the button is pressed.
    static const std::vector<DialogRow> rows = {{"Leads to Map", {{".TIF", false, 124, 158, 1}}},
                                                {"Door Key (1 to 3)", {{".TIFA", true, 124, 32, 2}}}};
    buildRows(EXIT_TILE, rows, data, 120);
    okCancel(
        EXIT_TILE, callback([data](Design_712_712_MapEditorBehavior& b) {
            // Runs at each press of OK, so a second try after a refusal sends what the fields hold
            // by then.
            readRows(EXIT_TILE, rows, data);
            BrenicEngine::mapEditorClearAlerts();
            if (!BrenicEngine::setExitTileData(data)) {
                b._customBlock_makeAlertBox(BrenicEngine::mapEditorLastAlert());
                return;
            }
            b.closeDialog(EXIT_TILE, true);
        }),
        callback([](Design_712_712_MapEditorBehavior& b) { b.closeDialog(EXIT_TILE, true); }));
    openDialog(EXIT_TILE);
    IM::focusElement(EXIT_TILE);
}

// Tells three answers apart before any dialog opens: the caller's marker means there is nothing
// under the cursor, an empty text that the thing has no settings, and other text is the list of
// kinds. "chest" goes on, while "chest,door" splits in two and ends in an alert.
void Design_712_712_MapEditorBehavior::configureSpecial(const std::string& offered, const char* none,
                                                        const char* noneAlert, const char* cannotAlert) {
    _m = offered;
    if (_m == none) {
        _customBlock_makeAlertBox(noneAlert);
        return;
    }
    if (_m.empty()) {
        _customBlock_makeAlertBox(cannotAlert);
        return;
    }
    _LVar = support::split(_m, ',');
    if (_LVar->size() > 1) {
        _customBlock_makeAlertBox("Multiple TODO");
        return;
    }
    // Cleared before the event and tested after it, so the handler must have run by the time say
    // returns. A kind without a handler, say "lamp", leaves it false and brings up the last alert.
    _ValidSpecial = false;
    // Only the dialogs' events can be reached: the name always begins so.
    say("CFG_SPEC_" + upperCase(_m));
    if (!_ValidSpecial) _customBlock_makeAlertBox("EDMAP not configured to support this special.");
}

// The marker differs between the two callers, "nullpnt" for sprites and "nullyg" for tiles, and
// each has to match what its engine call returns.
void Design_712_712_MapEditorBehavior::_customEvent_ConfigureSprite() {
    configureSpecial(BrenicEngine::canConfigureSprite(), "nullpnt", "No sprite here.", "Sprite cannot be configured.");
}

void Design_712_712_MapEditorBehavior::_customEvent_ConfigureSpecial() {}

void Design_712_712_MapEditorBehavior::_customEvent_ConfigureTile() {
    configureSpecial(BrenicEngine::canConfigureTile(), "nullyg", "No tile here.", "Tile cannot be configured.");
}

}  // namespace scripts
