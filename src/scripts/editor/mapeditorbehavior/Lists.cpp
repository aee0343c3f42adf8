// The map editor's light and exit lists: the selected sector's lights (or
// exits) one line each with a last line that adds one, and the parameter
// dialog of the one chosen. The data lists come from the facade and go back
// to it with the texts as typed; the back end reads the numbers.

#include <cmath>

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
using support::wholeOf;

namespace {

using Row = Design_712_712_MapEditorBehavior::DialogRow;
using ListDialog = Design_712_712_MapEditorBehavior::ListDialog;

// This text serves twice, as the name of the parameter dialog and as the event LIGHTS sends to
// open it. The OK handler also writes it out in full in "AddSectorLight2.TIF0", so a change here
// has to be made in all three places.
constexpr const char* LIGHT = "AddSectorLight2";
constexpr const char* EXIT = "ConfigureExit";

// In order: the list's element name, its title, the word in its lines' names, the label of its
// last line and the event that opens the parameter dialog. A light's line is thus named from
// "addsectorlight", "light" and its count.
const ListDialog LIGHTS{"addsectorlight", "Sector Light Sources", "light", "[+] Add Light", "AddSectorLight2"};
const ListDialog EXITS{"addmapexit", "Map Exits From Sector", "exit", "[+] Add Exit", "MakeExits2"};

/// The light's settings: its type, its cell, its radii, its power and its
/// share of the sector's ambient light, both in per cent.
const std::vector<Row>& lightRows() {
    // Built at the first call and kept, so the reference stays good in handlers that run long
    // after. Type has to stay the first row: the OK handler looks for it under the name ending in
    // ".TIF0".
    static const std::vector<Row> rows = {
        {"Type", {{".TIF", false, 134, 32, 1}}},
        {"Position", {{".TIFA", true, 134, 32, 2}, {".TIFB", true, 168, 32, 3}, {".TIFC", true, 202, 32, 4}}},
        {"Radius", {{".TIF", true, 134, 32, 5}}},
        {"Full Radius", {{".TIF", true, 134, 32, 6}}},
        {"Power", {{".TIF", true, 134, 32, 7}}},
        {"Sector Ambient", {{".TIF", true, 134, 32, 8}}},
    };
    return rows;
}

/// The exit's names and the box of cells it covers.
const std::vector<Row>& exitRows() {
    // Three cells share a line where a row has three fields: each is 32 wide and the next starts
    // 34 further on (124, 158, 192), which leaves a gap of 2.
    static const std::vector<Row> rows = {
        {"Reference Name", {{".TIF", false, 124, 158, 1}}},
        {"Target Map", {{".TIF", false, 124, 158, 2}}},
        {"Target Name", {{".TIF", false, 124, 158, 3}}},
        {"RCL Min", {{".TIFA", true, 124, 32, 4}, {".TIFB", true, 158, 32, 5}, {".TIFC", true, 192, 32, 6}}},
        {"RCL Max", {{".TIFA", true, 124, 32, 7}, {".TIFB", true, 158, 32, 8}, {".TIFC", true, 192, 32, 9}}},
    };
    return rows;
}

// The number is negative while no sector is selected, and the tally is below one on a map without
// sectors. Both list events ask this before they pass the number to the facade.
bool noSectorSelected() { return BrenicEngine::mapSectorTally() < 1 || BrenicEngine::mapSectorNumber() < 0; }

}  // namespace

// Builds the list from _LVar, which the caller must have filled. The text function is run here for
// each entry, but add only when the last line is clicked, so opening a list adds nothing.
void Design_712_712_MapEditorBehavior::openList(const ListDialog& kind,
                                                const std::function<std::string(const runtime::ListPtr&)>& text,
                                                const std::function<runtime::ListPtr()>& add) {
    const std::string list = kind.element;
    const std::size_t count = _LVar ? _LVar->size() : 0;
    const double H = fontHeight();
    _Columns = 1;
    _ColumnWidth = 320;
    _ColumnHeader = 4;
    // One row more than there are entries, for the line that adds one: three lights make four
    // rows. It is therefore at least 1, and the divisions by it below are sound even for an empty
    // list.
    _Rows = double(count) + 1;
    _RowHeight = H + 4;
    _HeaderHeight = H + 8;
    // 328 is the column's 320 with a margin of 4 on either side.
    placeDialog(328, _HeaderHeight + 2 + _RowHeight * _Rows);
    _NVar = 0;
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), list, -1, 0);
    IM::setSizeWidth(list, wholeOf(_w));
    IM::setSizeHeight(list, wholeOf(_h));
    IM::setTitleJustifyH(list, 1);
    IM::setTitleFont(list, _EditorFont);
    IM::setTitleText(list, kind.title);
    IM::setBodyFont(list, _EditorFont);
    IM::setBodyJustifyH(list, 3);
    IM::renderElement(list);
    // Choosing a line closes the list and opens the dialog of its data.
    const std::string edit = kind.editEvent;
    // Makes one line and moves the count on. The data function is kept for the click and not
    // called here.
    auto line = [&](const std::string& title, std::function<runtime::ListPtr()> data) {
        // The count runs from 0 to _Rows - 1, so with four rows the last line gets row 3 and
        // column floor(3 / 4) = 0: the list stays in one column.
        _r = std::fmod(_NVar, _Rows);
        _c = std::floor(_NVar / _Rows);
        _m = list + "." + kind.line + "." + support::numberText(_NVar);
        IM::createChildInterfaceElementWithName(wholeOf(_c * _ColumnWidth + _ColumnHeader),
                                                wholeOf(_r * _RowHeight + _HeaderHeight), _m, list, 0);
        IM::setSizeWidth(_m, wholeOf(_ColumnWidth));
        IM::setSizeHeight(_m, wholeOf(_RowHeight));
        IM::setTitleFont(_m, _EditorFont);
        IM::setTitleText(_m, title);
        IM::setTitleJustifyH(_m, 0);
        IM::setParameter(6, _m, 0);
        IM::setClick(_m, true);
        IM::setKeyboardScrollable(_m, true);
        // Everything is captured by value, since the click comes after openList has returned. The
        // data must be in _CurrentData before the edit event is sent, as that event reads it from
        // there and only raises an alert if it is null.
        IM::setMouseFunction(_m, callback([list, edit, data](Design_712_712_MapEditorBehavior& b) {
                                 b._CurrentData = data();
                                 b._ShortcutsEnabled = true;
                                 b.closeDialog(list, true);
                                 b.say(edit);
                             }));
        IM::renderElement(_m);
        _NVar += 1;
    };
    if (_LVar)
        for (const auto& entry : *_LVar) {
            // An entry that is no list still gets its line, with null data; choosing it ends in
            // the edit event's alert.
            const runtime::ListPtr data = entry.isList() ? entry.list() : nullptr;
            line(text(data), [data] { return data; });
        }
    line(kind.addLine, add);
    openDialog(list);
    IM::focusElement(list);
}

void Design_712_712_MapEditorBehavior::_customEvent_AddSectorLight() {
    if (noSectorSelected()) {
        _customBlock_makeAlertBox("No sector selected.");
        return;
    }
    dropDialog(LIGHTS.element);
    // Fetched anew at each opening, so the lines show the lights as the facade has them now. Null
    // means failure and raises the alert, while an empty list opens with the adding line alone.
    _LVar = BrenicEngine::getSectorLightDatas(BrenicEngine::mapSectorNumber());
    if (!_LVar) {
        _customBlock_makeAlertBox("Invalid ylight list or no sector selected");
        return;
    }
    // The adding function asks for the sector's number when it is clicked, so the light goes to
    // the sector selected at that moment.
    openList(
        LIGHTS, [](const runtime::ListPtr& d) { return BrenicEngine::lightDataString(d, true); },
        [] { return BrenicEngine::addSectorLight(BrenicEngine::mapSectorNumber()); });
}

void Design_712_712_MapEditorBehavior::_customEvent_AddSectorLight2() {
    if (!_CurrentData) {
        _customBlock_makeAlertBox("Error NULL _CurrentData");
        return;
    }
    _UIEName = LIGHT;
    dropDialog(LIGHT);
    _RowHeight = 14;
    _Rows = 6;
    placeDialog(238, 165);
    _NVar = 0;
    block("MEUI_MakeDialog", {Dynamic(LIGHT), _x, _y, _w, _h, Dynamic("Edit Sector Light")});
    buildRows(LIGHT, lightRows(), _CurrentData, 130);
    // The buttons keep the list this dialog was opened with, because _CurrentData may point to
    // another by the time one is clicked. Each handler that hands data to the facade puts it back
    // first.
    auto data = _CurrentData;
    okCancel(
        LIGHT,
        callback([data](Design_712_712_MapEditorBehavior& b) {
            b._CurrentData = data;
            b._m = IM::getValue("AddSectorLight2.TIF0").toText();
            // Checked before any field is read into the data: a wrong type leaves the data as it
            // was and the dialog open to be corrected. The match is exact, so "fld" is refused.
            if (b._m != "FLD" && b._m != "DIR") {
                b._customBlock_makeAlertBox("Invalid Type. Set FLD or DIR.");
                return;
            }
            // The fields must be read while the dialog still stands, since closing it with true
            // deletes them. Cancel skips this step, and so leaves the data untouched.
            readRows(LIGHT, lightRows(), data);
            b._b = BrenicEngine::setSectorLightData(data);
            b.closeDialog(LIGHT, true);
            // The dialog is closed by now whether or not the facade took the data; after a failure
            // the light has to be chosen from the list again.
            if (!b._b) b._customBlock_makeAlertBox("Could not set Light Data Error");
        }),
        callback([](Design_712_712_MapEditorBehavior& b) { b.closeDialog(LIGHT, true); }));
    block("meui_button", {Dynamic(std::string(LIGHT) + ".DeleteButton"), Dynamic(LIGHT), 4, _h - 17, 48, _RowHeight,
                          Dynamic("Delete")});
    // Deletes the light the dialog was opened with and ignores whatever has been typed into the
    // fields.
    IM::setMouseFunction(std::string(LIGHT) + ".DeleteButton", callback([data](Design_712_712_MapEditorBehavior& b) {
                             b._CurrentData = data;
                             b._b = BrenicEngine::deleteSectorLightData(data);
                             b.closeDialog(LIGHT, true);
                             if (!b._b) b._customBlock_makeAlertBox("Could not DELETE Light Data Error");
                         }));
    openDialog(LIGHT);
    IM::focusElement(LIGHT);
}

void Design_712_712_MapEditorBehavior::_customEvent_AddMapLight() {}
void Design_712_712_MapEditorBehavior::_customEvent_MapAmbient() {}

void Design_712_712_MapEditorBehavior::_customEvent_MakeExits() {
    if (noSectorSelected()) {
        _customBlock_makeAlertBox("No sector selected.");
        return;
    }
    dropDialog(EXITS.element);
    // The same course as for the lights: a null list is an alert, an empty one a list with only
    // "[+] Add Exit".
    _LVar = BrenicEngine::getMapExitDatas(BrenicEngine::mapSectorNumber());
    if (!_LVar) {
        _customBlock_makeAlertBox("Invalid map exit list or no sector selected");
        return;
    }
    openList(
        EXITS, [](const runtime::ListPtr& d) { return BrenicEngine::mapExitDataString(d, true); },
        [] { return BrenicEngine::addMapExit(BrenicEngine::mapSectorNumber()); });
}

// Reached from a line of the exit list, which has set _CurrentData just before. Unlike a light's,
// this dialog has no Delete button.
void Design_712_712_MapEditorBehavior::_customEvent_MakeExits2() {
    if (!_CurrentData) {
        _customBlock_makeAlertBox("Error No Exit Data");
        return;
    }
    _UIEName = EXIT;
    dropDialog(EXIT);
    _RowHeight = 14;
    _Rows = 6;
    placeDialog(288, 165);
    _NVar = 0;
    block("MEUI_MakeDialog", {Dynamic(EXIT), _x, _y, _w, _h, Dynamic("Map Exit Properties")});
    buildRows(EXIT, exitRows(), _CurrentData, 120);
    auto data = _CurrentData;
    okCancel(
        EXIT,
        callback([data](Design_712_712_MapEditorBehavior& b) {
            b._CurrentData = data;
            // No text is checked here, as the light's type is: the fields go into the data as
            // typed, and the facade's answer decides whether the alert follows.
            readRows(EXIT, exitRows(), data);
            b._b = BrenicEngine::importConfigureExitData(data);
            b.closeDialog(EXIT, true);
            if (!b._b) b._customBlock_makeAlertBox("Could not set Map Exit Data Error");
        }),
        callback([](Design_712_712_MapEditorBehavior& b) { b.closeDialog(EXIT, true); }));
    openDialog(EXIT);
    IM::focusElement(EXIT);
}

}  // namespace scripts
