#pragma once

// Helpers the parts of the map editor share (mapeditor/State.cpp).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/editor/MapEditor.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::map {
class MapSpecial;
class Sector;
}

namespace game::editor::detail {

/// A row, column or level beyond every map's: no cell.
constexpr std::int32_t NO_CELL = 99999999;

/// The data list's entry at i, or an empty value past its end.
const runtime::Dynamic& entry(const runtime::List& data, std::size_t i);

/// Whether the cell lies inside the current map (false without one).
bool inMap(std::int32_t row, std::int32_t column, std::int32_t level);

/// The sector at that position of the current map's sector list, or null.
MapEditor::SectorPtr sectorAtPosition(std::int32_t position);

/// The selection follows the cell: the sector whose position in the list
/// is the cell's sector number becomes the selected sector (its id the
/// selected id, -1 for an empty entry); none and -1 outside the list.
void selectSectorOfCell(std::int32_t row, std::int32_t column, std::int32_t level);

/// The box selection's extent on each axis, bounds included.
struct Box {
    std::int32_t r0, r1, c0, c1, l0, l1;
    bool contains(std::int32_t r, std::int32_t c, std::int32_t l) const {
        return r >= r0 && r <= r1 && c >= c0 && c <= c1 && l >= l0 && l <= l1;
    }
};
/// The box while one exists, else the cursor cell alone.
Box boxOrCursor();
/// The box from the start corner to the cursor.
Box highlightBox();

/// The top-left corner of a view cell's image: the projected point of the
/// cell less one tile size and one tile depth, each part truncated.
std::int32_t imageX(std::int32_t viewRow, std::int32_t viewColumn);
std::int32_t imageY(std::int32_t viewRow, std::int32_t viewColumn, std::int32_t viewLevel);

/// A new wrapper around a new platform bitmap of the image, smoothing on.
MapEditor::WrapperPtr newWrapper(const MapEditor::BitmapPtr& image);

/// Places the cursor image at the cursor's view cell.
void placeCursorImage();

/// The current map's cells changed: the walls its sectors hold no longer
/// match them (an edit too).
void markCellsChanged();
/// The current map holds what its file does not: an edit not saved yet.
void markEdited();

/// Takes the current map's specials that `goes` picks out of the map, their
/// sectors and the list of every special a game begins with: none is left
/// to set up what stands in its cell.
void dropSpecials(const std::function<bool(const map::MapSpecial&)>& goes);

/// What the map maker is told when a cell of the sector lies off the screen
/// seen from the camera cell play puts the sector's camera on; nothing when
/// the screen shows every cell of it.
std::optional<std::string> pastItsCamera(const map::Sector& s);

/// A dynamic value of an object.
template <class T>
runtime::Dynamic dyn(const std::shared_ptr<T>& object) {
    return runtime::Dynamic(runtime::ObjectPtr(object));
}

}  // namespace game::editor::detail
