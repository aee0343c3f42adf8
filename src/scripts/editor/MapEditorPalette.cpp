// The map editor's pickers: every tile palette the resource registry knows,
// by its description, in two columns; and the current palette's tiles, by
// their editor images, ten a row. Choosing one makes it the back end's
// current palette or tile; the status bar shows the choice.

#include <cmath>

#include "game/facade/BrenicEngine.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/BitmapData.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using support::wholeOf;

namespace {

// These fixed names also prefix the names of the entries, which keeps the two pickers' children
// apart.
constexpr const char* PALETTES = "selectpalette";
constexpr const char* TILES = "selecttile";

}  // namespace

void Design_712_712_MapEditorBehavior::_customEvent_SelectPalette() {
    // Done before the check for an empty list, so an earlier picker does not stay behind when the
    // alert is raised instead.
    dropDialog(PALETTES);
    _LVar = std::make_shared<runtime::List>();
    for (const auto& d : BrenicEngine::listPaletteDescriptions()) _LVar->push_back(runtime::Dynamic(d));
    if (_LVar->empty()) {
        _customBlock_makeAlertBox("No palettes available.");
        return;
    }
    const double F = fontHeight();
    _Columns = 2;
    _ColumnWidth = 160;
    _ColumnHeader = 4;
    _Rows = 12;
    _RowHeight = F + 4;
    _HeaderHeight = F + 8;
    // The width is two columns of 160 with 4 pixels on either side. At a font height of 12, the
    // height is 20 + 2 + 12 * 16 = 214.
    placeDialog(328, _HeaderHeight + 2 + _RowHeight * _Rows);
    _NVar = 0;
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), PALETTES, -1, 0);
    IM::setSizeWidth(PALETTES, wholeOf(_w));
    IM::setSizeHeight(PALETTES, wholeOf(_h));
    IM::setTitleJustifyH(PALETTES, 1);
    IM::setTitleFont(PALETTES, _EditorFont);
    IM::setTitleText(PALETTES, "Select Palette");
    IM::renderElement(PALETTES);
    // The loop runs over a copy, because _LVar is an attribute shared with the tile picker and
    // other code may replace it.
    const runtime::List descriptions = *_LVar;
    for (const auto& entry : descriptions) {
        const std::string description = entry.toText();
        // Fills the columns from top to bottom. Entry 13, counting from 0, falls in row 1 of
        // column 1; at a font height of 12 that is x 164, y 36.
        _r = std::fmod(_NVar, _Rows);
        _c = std::floor(_NVar / _Rows);
        // The description tells the entries apart and is also what the click looks the palette up
        // by, so two palettes must not share one.
        _m = std::string(PALETTES) + "." + BrenicEngine::currentPaletteName() + "." + description;
        IM::createChildInterfaceElementWithName(wholeOf(_c * _ColumnWidth + _ColumnHeader),
                                                wholeOf(_RowHeight * _r + _HeaderHeight), _m, PALETTES, 0);
        IM::setSizeWidth(_m, wholeOf(_ColumnWidth));
        IM::setSizeHeight(_m, wholeOf(_RowHeight));
        IM::setTitleFont(_m, _EditorFont);
        IM::setTitleText(_m, description);
        IM::setTitleJustifyH(_m, 0);
        IM::setParameter(6, _m, 0);
        IM::setClick(_m, true);
        IM::setKeyboardScrollable(_m, true);
        // The picker is closed before the palette is set, so a failure's alert does not compete
        // with it. On success the current tile is read again too, since it belongs to the palette;
        // on failure both attributes keep their values.
        IM::setMouseFunction(_m, callback([description](Design_712_712_MapEditorBehavior& b) {
                                 b.closeDialog(PALETTES, true);
                                 if (BrenicEngine::setPaletteByDescription(description)) {
                                     b._CurrentPalette = BrenicEngine::currentPaletteDesc();
                                     b._CurrentTile = BrenicEngine::currentTileName();
                                 } else
                                     b._customBlock_makeAlertBox("Could not set palette!");
                             }));
        IM::renderElement(_m);
        _NVar += 1;
    }
    openDialog(PALETTES);
    // Comes after opening, so that the keys go to the picker, whose entries are set up for
    // keyboard scrolling.
    IM::focusElement(PALETTES);
}

void Design_712_712_MapEditorBehavior::_customEvent_SelectTile() {
    dropDialog(TILES);
    _LVar = BrenicEngine::getTileDatas();
    // A null list means that no palette is selected. An empty one passes this check and gives a
    // dialog of zero rows, just as high as its title line.
    if (!_LVar) {
        _customBlock_makeAlertBox("No palette selected.");
        return;
    }
    const double F = fontHeight();
    _Columns = 10;
    _RowHeight = 48;
    // A partly filled last row counts in full: 23 tiles make 3 rows.
    _Rows = std::ceil(double(_LVar->size()) / 10);
    _x2 = 1;
    _ColumnWidth = 33;
    _y2 = F + 4;
    // Ten cells of 33 and a pixel on either side make 332; the first cell starts at x 1 and the
    // last ends at 331.
    placeDialog(_Columns * 33 + 1 + 1, _y2 + _Rows * _RowHeight);
    _r = 0;
    _c = 0;
    _Skip = 0;
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), TILES, -1, 0);
    IM::setSizeWidth(TILES, wholeOf(_w));
    IM::setSizeHeight(TILES, wholeOf(_h));
    IM::setTitleJustifyH(TILES, 1);
    IM::setTitleFont(TILES, _EditorFont);
    IM::setTitleText(TILES, "Select Tile");
    IM::setParameter(6, TILES, 0);
    IM::renderElement(TILES);
    const runtime::List entries = *_LVar;
    for (const auto& entry : entries) {
        // [name, id, editor image]; a palette's missing tile offers nothing.
        const runtime::ListPtr tile = entry.isList() ? entry.list() : nullptr;
        // A missing tile still takes up a cell, so those after it keep their places in the grid.
        // It goes by the name "null" and gets no image.
        const std::string name = tile && !tile->empty() ? (*tile)[0].toText() : std::string("null");
        _m = std::string(TILES) + "." + name;
        IM::createChildInterfaceElementWithName(wholeOf(_ColumnWidth * _c + _x2), wholeOf(_r * _RowHeight + _y2), _m,
                                                TILES, 0);
        IM::setSizeWidth(_m, wholeOf(_ColumnWidth));
        IM::setSizeHeight(_m, wholeOf(_RowHeight));
        // The image is the third slot, so a shorter record leaves the cell without one.
        if (tile && tile->size() > 2) IM::setBackgroundImage(_m, (*tile)[2].objectAs<platform::BitmapData>());
        IM::setAlphaMouseover(_m, 0.5);
        IM::setAlphaMousedown(_m, 0.5);
        IM::setParameter(6, _m, 0);
        IM::setClick(_m, true);
        IM::setKeyboardScrollable2D(_m, true);
        // Tells the toolkit the cell's row and column and the size of the grid for moving in two
        // directions by keyboard. It has to happen before _c and _r advance at the end of the
        // loop.
        IM::setKBParameter(0, _m, _r);
        IM::setKBParameter(1, _m, _c);
        IM::setKBParameter(2, _m, _Rows);
        IM::setKBParameter(3, _m, _Columns);
        // The tile's name is copied into the function, as the loop's variables are gone when the
        // click comes. The attribute is read back from the back end after success, and a refusal
        // leaves it unchanged.
        IM::setMouseFunction(_m, callback([name](Design_712_712_MapEditorBehavior& b) {
                                 b.closeDialog(TILES, true);
                                 if (BrenicEngine::setTileByName(name))
                                     b._CurrentTile = BrenicEngine::currentTileName();
                                 else
                                     b._customBlock_makeAlertBox("Could not set tile!");
                             }));
        IM::renderElement(_m);
        _c += 1;
        // Unlike the palettes, tiles fill row by row: the eleventh returns to x 1, 48 pixels below
        // the first.
        if (_c >= _Columns) {
            _c = 0;
            _r += 1;
        }
    }
    openDialog(TILES);
    IM::focusElement(TILES);
}

}  // namespace scripts
