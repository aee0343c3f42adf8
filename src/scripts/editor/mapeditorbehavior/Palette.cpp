// The map editor's pickers: every tile palette the resource registry knows,
// by its description, in two columns; and the current palette's tiles, by
// their editor images, ten a row. Choosing one makes it the back end's
// current palette or tile; the status bar shows the choice.

#include <algorithm>
#include <cmath>

#include "game/facade/BrenicEngine.h"
#include "com/corvex/Engine.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/BitmapData.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/editor/Design_712_712_MapEditorBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using support::wholeOf;

namespace {

// Builds two picker dialogs anew at each opening: the old one is dropped, the entries are fetched,
// the box is sized from font and grid, then one clickable child is made per entry. The layout
// lives in shared members such as _r, _c, _m and _LVar, which other dialogs overwrite, so a click
// handler relies only on the text it captured by value. A click closes the picker first and then
// asks BrenicEngine for the change; on success the members are read back from the engine, on
// failure they stay and an alert is shown.
constexpr const char* PALETTES = "selectpalette";
constexpr const char* TILES = "selecttile";

}  // namespace

void Design_712_712_MapEditorBehavior::_customEvent_SelectPalette() {
    // Removes a picker left from an earlier opening, so that the element names made below are free
    // again.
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
    // The width is a 4 unit margin, two columns of 160 and 4 more. With a font height of 10, a row
    // is 14 and the header 18, which makes the box 18 + 2 + 14 * 12 = 188 high.
    placeDialog(328, _HeaderHeight + 2 + _RowHeight * _Rows);
    _NVar = 0;
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), PALETTES, -1, 0);
    IM::setSizeWidth(PALETTES, wholeOf(_w));
    IM::setSizeHeight(PALETTES, wholeOf(_h));
    IM::setTitleJustifyH(PALETTES, 1);
    IM::setTitleFont(PALETTES, _EditorFont);
    IM::setTitleText(PALETTES, "Select Palette");
    IM::renderElement(PALETTES);
    // The loop walks its own copy, because _LVar is a member shared with other dialogs and could
    // be replaced by a call made on the way.
    const runtime::List descriptions = *_LVar;
    for (const auto& entry : descriptions) {
        const std::string description = entry.toText();
        // Entries run down a column before the next one starts. With 12 rows, the entry counted 13
        // gets row 1 and column 1, so x = 1 * 160 + 4 = 164.
        _r = std::fmod(_NVar, _Rows);
        _c = std::floor(_NVar / _Rows);
        // The name only identifies the element; the click goes by the captured description, so the
        // text here can change without touching the choice.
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
        IM::setMouseFunction(_m, callback([description](Design_712_712_MapEditorBehavior& b) {
                                 b.closeDialog(PALETTES, true);
                                 if (BrenicEngine::setPaletteByDescription(description)) {
                                     // The tile is read back together with the palette, so that
                                     // _CurrentTile agrees with what the engine holds after the
                                     // change instead of naming a tile chosen earlier.
                                     b._CurrentPalette = BrenicEngine::currentPaletteDesc();
                                     b._CurrentTile = BrenicEngine::currentTileName();
                                 } else
                                     b._customBlock_makeAlertBox("Could not set palette!");
                             }));
        IM::renderElement(_m);
        _NVar += 1;
    }
    openDialog(PALETTES);
    IM::focusElement(PALETTES);
}

void Design_712_712_MapEditorBehavior::_customEvent_SelectTile() {
    dropDialog(TILES);
    // Null is what counts as no palette here. An empty list passes the test and gives zero rows,
    // hence a box with nothing beneath its title strip.
    _LVar = BrenicEngine::getTileDatas();
    if (!_LVar) {
        _customBlock_makeAlertBox("No palette selected.");
        return;
    }
    const double F = fontHeight();
    // Each tile's cell holds its whole editor image (two tiles wide, a tile
    // and a level high), and as many go to a row as the screen holds, ten
    // at most.
    double imageWidth = 32, imageHeight = 47;
    // Finds the largest image, so that one cell size fits them all. Entries without an image are
    // skipped, and 32 by 47 remains the least size even if none has one.
    for (const auto& entry : *_LVar) {
        const runtime::ListPtr tile = entry.isList() ? entry.list() : nullptr;
        const auto image = tile && tile->size() > 2 ? (*tile)[2].objectAs<platform::BitmapData>() : nullptr;
        if (!image) continue;
        // Image sizes are in scaled pixels while the layout is not: at a SCALE of 2, an image 96
        // wide counts as 48.
        imageWidth = std::max(imageWidth, image->width() / Engine::SCALE);
        imageHeight = std::max(imageHeight, image->height() / Engine::SCALE);
    }
    // Rounding up and adding one keeps neighbouring images apart: the least size of 32 by 47 gives
    // cells of 33 by 48.
    _ColumnWidth = std::ceil(imageWidth) + 1;
    _RowHeight = std::ceil(imageHeight) + 1;
    // The 2 taken off is the margin that placeDialog gets added below. With cells of 33, a screen
    // 200 wide holds 198 / 33 = 6 columns, and one 640 wide would hold 19 but is cut to 10. The
    // lower bound of 1 also keeps the next line from dividing by zero.
    _Columns = std::clamp(std::floor((getScreenWidth() - 2) / _ColumnWidth), 1.0, 10.0);
    _Rows = std::ceil(double(_LVar->size()) / _Columns);
    _x2 = 1;
    _y2 = F + 4;
    placeDialog(_Columns * _ColumnWidth + 1 + 1, _y2 + _Rows * _RowHeight);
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
        // An entry that is no list still takes up a cell, under the name "null", so the tiles
        // after it keep their places in the grid.
        const std::string name = tile && !tile->empty() ? (*tile)[0].toText() : std::string("null");
        _m = std::string(TILES) + "." + name;
        IM::createChildInterfaceElementWithName(wholeOf(_ColumnWidth * _c + _x2), wholeOf(_r * _RowHeight + _y2), _m,
                                                TILES, 0);
        IM::setSizeWidth(_m, wholeOf(_ColumnWidth));
        IM::setSizeHeight(_m, wholeOf(_RowHeight));
        if (tile && tile->size() > 2) IM::setBackgroundImage(_m, (*tile)[2].objectAs<platform::BitmapData>());
        IM::setAlphaMouseover(_m, 0.5);
        IM::setAlphaMousedown(_m, 0.5);
        IM::setParameter(6, _m, 0);
        IM::setClick(_m, true);
        IM::setKeyboardScrollable2D(_m, true);
        // Row, column, row count and column count go in this order. In a grid of ten columns, the
        // 13th tile is given row 1 and column 2, both counted from zero.
        IM::setKBParameter(0, _m, _r);
        IM::setKBParameter(1, _m, _c);
        IM::setKBParameter(2, _m, _Rows);
        IM::setKBParameter(3, _m, _Columns);
        IM::setMouseFunction(_m, callback([name](Design_712_712_MapEditorBehavior& b) {
                                 b.closeDialog(TILES, true);
                                 if (BrenicEngine::setTileByName(name))
                                     b._CurrentTile = BrenicEngine::currentTileName();
                                 else
                                     b._customBlock_makeAlertBox("Could not set tile!");
                             }));
        IM::renderElement(_m);
        _c += 1;
        if (_c >= _Columns) {
            _c = 0;
            _r += 1;
        }
    }
    openDialog(TILES);
    IM::focusElement(TILES);
    // The picker opens on the tile in use, where the keys then start.
    if (!_CurrentTile.empty()) {
        // The lookup has to build the name just as the loop above does; a tile that is not in this
        // palette is not found and the hover is left alone.
        auto current = IM::getInterfaceByName(std::string(TILES) + "." + _CurrentTile);
        if (current && current->ks_row + current->ks_col > 0) {
            const auto shown = IM::activeElements();
            for (const auto& e : shown)
                if (e && e->keyboardScroll2D && e->ks_row == 0 && e->ks_col == 0 && e->id.starts_with(TILES))
                    e->setMouseHover(false);
            // Comes after the loop that takes the hover off the first cell, so that the two are
            // not lit together. A current tile that is itself at row 0, column 0 never gets here,
            // as its sum is not above zero.
            current->setMouseHover(true);
        }
    }
}

}  // namespace scripts
