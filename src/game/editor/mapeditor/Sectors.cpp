// The map editor's sectors: the next id, a new sector, adding cells to the
// selected sector and taking cells from theirs, stepping the selection, the
// settings list of the sector dialog, the summary of all sectors, the
// ambient light and the computed first row, column and level of a sector.

#include <algorithm>
#include <vector>

#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/map/SectorScreen.h"

namespace game::editor {

namespace {

// Stores the sector number in every cell of the box, or of the cursor cell
// without one; the numbers the cells had, in the same order.
std::vector<std::int32_t> fillBox(std::int32_t number) {
    auto& m = *MapEditor::currentMap;
    const detail::Box b = detail::boxOrCursor();
    std::vector<std::int32_t> before;
    for (std::int32_t r = b.r0; r <= b.r1; ++r)
        for (std::int32_t c = b.c0; c <= b.c1; ++c)
            for (std::int32_t l = b.l0; l <= b.l1; ++l) {
                before.push_back(m.sectorAt(r, c, l));
                m.setSectorAt(r, c, l, number);
            }
    detail::markCellsChanged();
    return before;
}

// The numbers fillBox found put back in the box's cells.
void unfillBox(const std::vector<std::int32_t>& before) {
    auto& m = *MapEditor::currentMap;
    const detail::Box b = detail::boxOrCursor();
    std::size_t i = 0;
    for (std::int32_t r = b.r0; r <= b.r1; ++r)
        for (std::int32_t c = b.c0; c <= b.c1; ++c)
            for (std::int32_t l = b.l0; l <= b.l1; ++l)
                if (i < before.size()) m.setSectorAt(r, c, l, before[i++]);
}

void select(const MapEditor::SectorPtr& s) {
    MapEditor::selected_sector = s;
    MapEditor::currentSectorID = s ? s->id : -1;
}

std::string textEntry(const runtime::List& data, std::size_t i) {
    return i < data.size() ? data[i].toText() : std::string();
}
std::int32_t intEntry(const runtime::List& data, std::size_t i) { return i < data.size() ? data[i].toInt() : 0; }

// The least row, column or level of the cells whose sector number selects
// the sector of that id from the list.
template <class Pick>
std::int32_t computedMin(std::int32_t id, Pick pick) {
    const auto& m = MapEditor::currentMap;
    std::int32_t least = detail::NO_CELL;
    if (!m) return least;
    for (std::int32_t r = 0; r < m->height; ++r)
        for (std::int32_t c = 0; c < m->width; ++c)
            for (std::int32_t l = 0; l < m->depth; ++l) {
                auto s = detail::sectorAtPosition(m->sectorAt(r, c, l));
                if (s && s->id == id) least = std::min(least, pick(r, c, l));
            }
    return least;
}

}  // namespace

namespace detail {

std::optional<std::string> pastItsCamera(const map::Sector& s) {
    if (!MapEditor::currentMap) return std::nullopt;
    const auto& m = *MapEditor::currentMap;
    const map::GridCell camera = map::playedCamera(m, s);
    const auto screen = map::gameScreen();
    if (const auto cell = map::firstCellOffScreen(m, s, camera, screen))
        return map::offScreenMessage(m, s, camera, *cell, screen);
    return std::nullopt;
}

}  // namespace detail

std::int32_t MapEditor::getSectorSID() {
    if (!currentMap || currentMap->sectors.empty()) return 0;
    std::int32_t most = 0;
    for (const auto& s : currentMap->sectors)
        if (s) most = std::max(most, s->id);
    return map::detail::wrapAdd(most, 1);
}

void MapEditor::addSector(const std::string& referenceName, const std::string& displayName) {
    if (!currentMap) return;
    auto s = map::Sector::create(getSectorSID());
    s->referenceName = referenceName;
    s->displayName = displayName;
    currentMap->addSector(s);
    if (doHighlight) {
        const auto previous = selected_sector;
        select(s);
        const auto before = fillBox(currentSectorID);
        // A sector the screen cannot show whole is not made.
        if (auto why = detail::pastItsCamera(*s)) {
            unfillBox(before);
            auto& list = currentMap->sectors;
            list.erase(std::remove(list.begin(), list.end(), s), list.end());
            select(previous);
            appendAlert("Sector not made: " + *why);
        }
    }
    displayUpdate();
}

bool MapEditor::addTileSector() {
    if (!currentMap) return true;
    if (!selected_sector) {
        appendAlert("No sector selected.");
        return true;
    }
    const auto before = fillBox(currentSectorID);
    // Cells the screen cannot show from the sector's camera cell are not
    // taken.
    if (auto why = detail::pastItsCamera(*selected_sector)) {
        unfillBox(before);
        appendAlert("Cells not added: " + *why);
    }
    displayUpdate();
    return true;
}

bool MapEditor::deleteTileSector() {
    if (!currentMap) return true;
    if (!selected_sector) {
        appendAlert("No sector selected.");
        return true;
    }
    fillBox(-1);
    if (followSector) select(nullptr);
    displayUpdate();
    return true;
}

namespace {

// One step of the selection through the list: up to the first higher id,
// down to the last lower one, wrapping round at the ends.
void stepSelection(bool up) {
    using E = MapEditor;
    if (!E::currentMap) return;
    const auto& list = E::currentMap->sectors;
    if (E::currentSectorID >= 0 && E::selected_sector) {
        E::SectorPtr found;
        if (up) {
            for (const auto& s : list)
                if (s && s->id > E::currentSectorID) {
                    found = s;
                    break;
                }
        } else {
            E::SectorPtr before;
            for (const auto& s : list) {
                if (s && s->id >= E::currentSectorID) {
                    found = before;
                    break;
                }
                if (s) before = s;
            }
        }
        if (found) {
            select(found);
            if (E::showCurrentSector) E::displayUpdate();
            return;
        }
    } else if (list.empty()) {
        E::appendAlert("No sectors");
        return;
    }
    if (list.empty()) return;
    select(up ? list.front() : list.back());
    E::displayUpdate();
}

}  // namespace

bool MapEditor::moveSectorUp() {
    stepSelection(true);
    return true;
}

bool MapEditor::moveSectorDown() {
    stepSelection(false);
    return true;
}

runtime::ListPtr MapEditor::configureSectorData() {
    if (!selected_sector) return nullptr;
    const auto& s = *selected_sector;
    return std::make_shared<runtime::List>(runtime::List{s.referenceName, s.displayName, s.min_row, s.min_column,
                                                         s.min_level, s.width, s.height, s.depth, s.cameraY, s.cameraX,
                                                         s.cameraZ});
}

bool MapEditor::importConfigureSectorData(const runtime::ListPtr& data) {
    if (!selected_sector) return false;
    static const runtime::List none;
    const runtime::List& d = data ? *data : none;
    // A box that leaves the map would give cells the map does not have.
    if (currentMap) {
        const std::int64_t sizes[] = {currentMap->height, currentMap->width, currentMap->depth};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const std::int64_t first = intEntry(d, 2 + axis), size = intEntry(d, 5 + axis);
            if (first < 0 || size < 0 || first + size > sizes[axis]) {
                appendAlert("Sector not set: its box leaves the map of " + std::to_string(currentMap->height) +
                            " rows, " + std::to_string(currentMap->width) + " columns and " +
                            std::to_string(currentMap->depth) + " levels.");
                return false;
            }
        }
    }
    auto& s = *selected_sector;
    s.referenceName = textEntry(d, 0);
    s.displayName = textEntry(d, 1);
    s.min_row = intEntry(d, 2);
    s.min_column = intEntry(d, 3);
    s.min_level = intEntry(d, 4);
    s.width = intEntry(d, 5);
    s.height = intEntry(d, 6);
    s.depth = intEntry(d, 7);
    s.cameraY = intEntry(d, 8);
    s.cameraX = intEntry(d, 9);
    s.cameraZ = intEntry(d, 10);
    // The box's last cell follows, as reading the saved sector gives it.
    using map::detail::wrapAdd;
    s.max_row = wrapAdd(wrapAdd(s.min_row, s.height), -1);
    s.max_column = wrapAdd(wrapAdd(s.min_column, s.width), -1);
    s.max_level = wrapAdd(wrapAdd(s.min_level, s.depth), -1);
    // The box the sector's walls and doorways are found in moved.
    detail::markCellsChanged();
    return true;
}

runtime::ListPtr MapEditor::getSectorDatas() {
    auto out = std::make_shared<runtime::List>();
    if (!currentMap) return out;
    for (const auto& s : currentMap->sectors) {
        if (!s) continue;
        out->push_back(runtime::Dynamic::newList({s->id, s->referenceName, s->displayName}));
    }
    return out;
}

double MapEditor::getSectorAmbientBase(std::int32_t sector) {
    auto s = detail::sectorAtPosition(sector);
    return s ? s->baseAmbient : -1.0;
}

double MapEditor::getSectorAmbientMult(std::int32_t sector) {
    auto s = detail::sectorAtPosition(sector);
    return s ? s->multAmbient : -1.0;
}

void MapEditor::setSectorAmbient(std::int32_t sector, double base, double mult) {
    if (auto s = detail::sectorAtPosition(sector)) {
        s->baseAmbient = base;
        s->multAmbient = mult;
        detail::markEdited();
    }
}

std::int32_t MapEditor::computedMinRow(std::int32_t id) {
    return computedMin(id, [](std::int32_t r, std::int32_t, std::int32_t) { return r; });
}
std::int32_t MapEditor::computedMinCol(std::int32_t id) {
    return computedMin(id, [](std::int32_t, std::int32_t c, std::int32_t) { return c; });
}
std::int32_t MapEditor::computedMinLvl(std::int32_t id) {
    return computedMin(id, [](std::int32_t, std::int32_t, std::int32_t l) { return l; });
}

}  // namespace game::editor
