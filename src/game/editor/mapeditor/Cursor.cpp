// The map editor's cursor, box selection and painting: moving the cursor
// (which scrolls the window and may follow sectors), the box from a fixed
// corner to the cursor, the palette and tile in use, painting the tile into
// a cell or the box, and deleting what cells hold.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/resources/Palette.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"
#include "platform/display/BitmapData.h"

namespace game::editor {

using facade::BrenicIsometric;

namespace {

// The window's cells stand at fixed places of the scene, and the screen
// shows only a part of the window when the window's diamond is larger than
// the screen (a screen 272 high shows about six of its ten rows' sums): a
// cursor kept only inside the window can stand below the screen, and the
// map's cells beside it outside the window are not drawn. So the window
// scrolls on, by the least step, until the cursor's picture lies on the
// screen with the map's cells next to it (one row and one column either
// way, where the map goes on), each a cell of the window drawn on the
// screen; failing that (a screen too small for them), the cursor alone. A
// move along the rows scrolls the rows first, one along the columns the
// columns. When no place of the window shows even the cursor, the window
// stays where the least scroll into it put it.
bool cursorSeenAt(std::int32_t cr, std::int32_t cc, std::int32_t cl, bool withNeighbours) {
    using E = MapEditor;
    const auto& m = *E::currentMap;
    const std::int32_t vr = E::cursor_r - cr, vc = E::cursor_c - cc, vl = E::cursor_l - cl;
    if (vr < 0 || vr >= E::view_height || vc < 0 || vc >= E::view_width || vl < 0 || vl >= E::view_depth)
        return false;
    // A cell's picture: two tiles wide, a tile and a level high.
    const double w = 2.0 * m.tileSize, h = double(m.tileSize) + m.tileDepth;
    const double left = com::corvex::behavior::Script::getScreenX(), top = com::corvex::behavior::Script::getScreenY();
    const double right = left + com::corvex::behavior::Script::getScreenWidth();
    const double bottom = top + com::corvex::behavior::Script::getScreenHeight();
    auto seen = [&](std::int32_t r, std::int32_t c, std::int32_t l) {
        const double x = detail::imageX(r, c), y = detail::imageY(r, c, l);
        return x >= left && y >= top && x + w <= right && y + h <= bottom;
    };
    // A screen that does not show the window's first cell is not looking
    // at the window: the window's places do not change what it shows.
    if (!seen(0, 0, 0)) return false;
    if (!seen(vr, vc, vl)) return false;
    if (!withNeighbours) return true;
    // The neighbours inside the map are cells of the window, on the screen.
    for (std::int32_t dr = -1; dr <= 1; ++dr)
        for (std::int32_t dc = -1; dc <= 1; ++dc) {
            const std::int32_t r = E::cursor_r + dr, c = E::cursor_c + dc;
            if (r < 0 || r >= m.height || c < 0 || c >= m.width) continue;
            if (vr + dr < 0 || vr + dr >= E::view_height || vc + dc < 0 || vc + dc >= E::view_width) return false;
            if (!seen(vr + dr, vc + dc, vl)) return false;
        }
    return true;
}

}  // namespace

void MapEditor::keepCursorOnScreen(std::int32_t rowStep, std::int32_t columnStep) {
    if (!currentMap || com::corvex::behavior::Script::getScreenWidth() <= 0 ||
        com::corvex::behavior::Script::getScreenHeight() <= 0)
        return;
    // The cursor with its neighbours, else the cursor alone.
    for (const bool withNeighbours : {true, false}) {
        if (cursorSeenAt(camera_r, camera_c, camera_l, withNeighbours)) return;
        // Every place of the window that holds the cursor, the nearest
        // first; of two as near, the one that scrolls along the move.
        bool found = false;
        std::int64_t best = 0, bestAcross = 0;
        std::int32_t bestR = camera_r, bestC = camera_c, bestL = camera_l;
        const bool rows = std::abs(rowStep) >= std::abs(columnStep);
        for (std::int32_t cr = cursor_r - view_height + 1; cr <= cursor_r; ++cr)
            for (std::int32_t cc = cursor_c - view_width + 1; cc <= cursor_c; ++cc)
                for (std::int32_t cl = std::min(camera_l, std::max(cursor_l - view_depth + 1, 0)); cl <= cursor_l;
                     ++cl) {
                    // The window's levels rather stay: a level scrolled
                    // moves every picture by a level's height, and one
                    // scrolled below the map's first level shows nothing.
                    const std::int64_t dr = std::abs(std::int64_t(cr) - camera_r);
                    const std::int64_t dc = std::abs(std::int64_t(cc) - camera_c);
                    const std::int64_t cost = dr + dc + 4 * std::abs(std::int64_t(cl) - camera_l);
                    const std::int64_t across = rows ? dc : dr;
                    if (found && (cost > best || (cost == best && across >= bestAcross))) continue;
                    if (!cursorSeenAt(cr, cc, cl, withNeighbours)) continue;
                    found = true;
                    best = cost;
                    bestAcross = across;
                    bestR = cr;
                    bestC = cc;
                    bestL = cl;
                }
        if (!found) continue;
        camera_r = bestR;
        camera_c = bestC;
        camera_l = bestL;
        return;
    }
}

bool MapEditor::moveCursorTo(std::int32_t r, std::int32_t c, std::int32_t l) {
    const std::int32_t camR = camera_r, camC = camera_c, camL = camera_l, curL = cursor_l, sectorID = currentSectorID;
    if (!cursor) {
        BrenicIsometric::brenicError("ME30", "Curses! No cursor.");
        return false;
    }
    if (doHighlight && !isHighlighting) clearHighlight();
    if (!detail::inMap(r, c, l)) return false;
    const std::int32_t cursorRowBefore = cursor_r, cursorColumnBefore = cursor_c;
    cursor_r = r;
    cursor_c = c;
    cursor_l = l;
    // The least scroll that puts the cursor inside the window.
    auto scroll = [](std::int32_t at, std::int32_t& first, std::int32_t size) {
        if (at < first) first = at;
        else if (std::int64_t(at) >= std::int64_t(first) + size) first = at - size + 1;
    };
    scroll(r, camera_r, view_height);
    scroll(c, camera_c, view_width);
    scroll(l, camera_l, view_depth);
    keepCursorOnScreen(r - cursorRowBefore, c - cursorColumnBefore);
    if (!followSector) {
        setSceneCamera(camera_r, camera_c, camera_l);
    } else {
        const std::int32_t s = currentMap->sectorAt(r, c, l);
        if (s != currentSectorID) {
            if (s >= 0 && std::size_t(s) < currentMap->sectors.size()) {
                selected_sector = currentMap->sectors[std::size_t(s)];
                if (selected_sector) {
                    currentSectorID = selected_sector->id;
                    setCameraToSector(selected_sector);
                } else {
                    currentSectorID = -1;
                    setSceneCamera(camera_r, camera_c, camera_l);
                }
            } else {
                selected_sector = nullptr;
                currentSectorID = -1;
                setSceneCamera(camera_r, camera_c, camera_l);
            }
        } else if (!selected_sector) {
            setSceneCamera(camera_r, camera_c, camera_l);
        }
    }
    detail::placeCursorImage();
    const bool same = !isHighlighting && currentSectorID == sectorID && cursor_l == curL && camera_r == camR &&
                      camera_c == camC && camera_l == camL;
    displayUpdate(!same);
    return true;
}

bool MapEditor::moveCursorBy(std::int32_t dr, std::int32_t dc, std::int32_t dl) {
    return moveCursorTo(cursor_r + dr, cursor_c + dc, cursor_l + dl);
}

bool MapEditor::beginHighlight() {
    if (!doHighlight) {
        start_r = cursor_r;
        start_c = cursor_c;
        start_l = cursor_l;
    }
    isHighlighting = true;
    doHighlight = true;
    return true;
}

bool MapEditor::endHighlight() {
    isHighlighting = false;
    return true;
}

void MapEditor::clearHighlight() {
    doHighlight = false;
    displayUpdate();
}

bool MapEditor::setPaletteByDescription(const std::string& description) {
    for (const auto& p : resources::ResourceHandler::palettelibs)
        if (p && p->description == description) {
            currentPalette = p;
            // A tile of another palette is no choice of this one: painting
            // waits for a tile of it.
            if (currentTile && std::find(p->tiles.begin(), p->tiles.end(), currentTile) == p->tiles.end())
                currentTile = nullptr;
            return true;
        }
    return false;
}

bool MapEditor::setTileByName(const runtime::NullableText& name) {
    if (auto t = getTile(name)) {
        currentTile = t;
        return true;
    }
    return false;
}

MapEditor::TilePtr MapEditor::getTile(const runtime::NullableText& name) {
    if (!currentPalette) return nullptr;
    for (const auto& t : currentPalette->tiles)
        if (t && t->name == name) return t;
    return nullptr;
}

std::optional<std::vector<MapEditor::TilePtr>> MapEditor::getTiles() {
    if (!currentPalette) return std::nullopt;
    return currentPalette->tiles;
}

runtime::ListPtr MapEditor::getTileDatas() {
    if (!currentPalette) return nullptr;
    auto out = std::make_shared<runtime::List>();
    for (const auto& t : currentPalette->tiles) {
        if (!t) {
            out->push_back(runtime::Dynamic());
            continue;
        }
        out->push_back(runtime::Dynamic::newList({t->name, t->id, detail::dyn(t->editorTile)}));
    }
    return out;
}

namespace {

// An actor tile in a cell stands for a placement of its actor there, as
// reading the map's file makes one for it: the placement goes with the tile.
void dropPlacementOf(std::int32_t r, std::int32_t c, std::int32_t l) {
    auto& m = *MapEditor::currentMap;
    const auto old = m.PNTileAtGrid(r, c, l);
    if (!old || old->tileType != 3 || !old->asset) return;
    auto& list = m.placements;
    for (auto it = list.begin(); it != list.end(); ++it) {
        const auto& p = *it;
        if (p && p->asset == old->asset && p->row == r && p->column == c && p->level == l) {
            if (m.lastPlacement == p) m.lastPlacement = nullptr;
            list.erase(it);
            return;
        }
    }
}

// A sprite's specials (a door's gate, a chest's contents, a flag's name, a
// lever's switch written by hand beside a tile that names no special) go
// with it: a special left behind would set up whatever stands there next,
// and one that acts on the sprite would find it gone (an engine error in
// the game).
void dropSpecialsOf(std::int32_t r, std::int32_t c, std::int32_t l) {
    if (!MapEditor::currentMap->PNTileAtGrid(r, c, l)) return;
    auto goes = [&](const map::MapSpecial& s) { return s.spriteSpecial && s.row == r && s.col == c && s.lvl == l; };
    // A chest's contents are the map maker's own work: he is told they went,
    // so that a chest moved (deleted, then painted elsewhere) is given them
    // again rather than found empty in play.
    for (const auto& s : MapEditor::currentMap->mapSpecials) {
        if (!s || !goes(*s) || s->name != runtime::NullableText("chest") || !s->parameters || s->parameters->empty())
            continue;
        const std::string contents = s->parameters->front().toText();
        if (contents.empty()) continue;
        MapEditor::appendAlert("The chest at (" + std::to_string(r) + "," + std::to_string(c) + "," +
                               std::to_string(l) + ") went with its contents (" + contents +
                               "): a chest painted anew holds them again once Configure Sprite gives it them.");
    }
    detail::dropSpecials(goes);
}

void placeSprite(std::int32_t r, std::int32_t c, std::int32_t l, const MapEditor::TilePtr& tile) {
    auto& m = *MapEditor::currentMap;
    if (!tile && !m.PNTileAtGrid(r, c, l)) return;
    detail::markEdited();
    dropSpecialsOf(r, c, l);
    dropPlacementOf(r, c, l);
    m.setPNTileAtGrid(r, c, l, tile);
    if (!tile || tile->tileType != 3 || !tile->asset) return;
    // The game begins on the first start flag of the map: a second one is
    // taken, and the map maker told where play begins.
    if (tile->asset->templateName == std::optional<std::string>("Start Flag"))
        for (const auto& p : m.placements)
            if (p && p->asset && p->asset->templateName == tile->asset->templateName) {
                MapEditor::appendAlert("A start flag stands at (" + std::to_string(runtime::truncateToInt(p->row)) +
                                       "," + std::to_string(runtime::truncateToInt(p->column)) + "," +
                                       std::to_string(runtime::truncateToInt(p->level)) +
                                       ") already: play begins there.");
                break;
            }
    m.addPlacement(tile->asset, r, c, l, {std::to_string(m.sectorAt(r, c, l))});
}

}  // namespace

void MapEditor::setTileRCL(std::int32_t r, std::int32_t c, std::int32_t l, bool redraw) {
    if (!currentTile || !currentMap) return;
    showDoors = false;
    switch (currentTile->tileType) {
        // Both kinds of building tile make the cell's node, as the map's
        // reader takes them.
        case 0:
        case 1:
            if (currentMap->nodeAtGrid(r, c, l)) currentMap->deleteYGraphNode(r, c, l);
            currentMap->addYGraphNode(currentTile, r, c, l);
            detail::markCellsChanged();
            break;
        case 3:
        case 4:
        case 5: placeSprite(r, c, l, currentTile); break;
        default: appendAlert("Tile type not supported (" + std::to_string(currentTile->tileType) + ")"); break;
    }
    if (redraw) displayUpdate();
}

namespace {

void noSectorAlert(std::int32_t r, std::int32_t c, std::int32_t l) {
    MapEditor::appendAlert("Could not draw at (" + std::to_string(r) + "," + std::to_string(c) + "," +
                           std::to_string(l) + ") no sector");
}

}  // namespace

bool MapEditor::setOneTile() {
    if (!currentMap) return false;
    if (doHighlight) return paintTiles();
    if (!detail::inMap(cursor_r, cursor_c, cursor_l)) return false;
    if (currentMap->sectorAt(cursor_r, cursor_c, cursor_l) < 0) {
        noSectorAlert(cursor_r, cursor_c, cursor_l);
        return true;
    }
    setTileRCL(cursor_r, cursor_c, cursor_l);
    return true;
}

bool MapEditor::paintTiles() {
    if (!currentMap) return true;
    const detail::Box b = detail::highlightBox();
    for (std::int32_t r = b.r0; r <= b.r1; ++r)
        for (std::int32_t c = b.c0; c <= b.c1; ++c)
            for (std::int32_t l = b.l0; l <= b.l1; ++l) {
                if (currentMap->sectorAt(r, c, l) < 0) noSectorAlert(r, c, l);
                else setTileRCL(r, c, l, false);
            }
    // The box's end redraws the window, the painted cells with it.
    clearHighlight();
    return true;
}

bool MapEditor::mapDeleteTile() {
    if (!currentMap) return true;
    if (!doHighlight) {
        if (currentMap->PNTileAtGrid(cursor_r, cursor_c, cursor_l)) spriteDeleteRCL(cursor_r, cursor_c, cursor_l);
        else mapDeleteRCL(cursor_r, cursor_c, cursor_l);
    } else {
        const detail::Box b = detail::highlightBox();
        bool sprites = false;
        for (std::int32_t r = b.r0; r <= b.r1 && !sprites; ++r)
            for (std::int32_t c = b.c0; c <= b.c1 && !sprites; ++c)
                for (std::int32_t l = b.l0; l <= b.l1 && !sprites; ++l)
                    sprites = currentMap->PNTileAtGrid(r, c, l) != nullptr;
        for (std::int32_t r = b.r0; r <= b.r1; ++r)
            for (std::int32_t c = b.c0; c <= b.c1; ++c)
                for (std::int32_t l = b.l0; l <= b.l1; ++l) {
                    if (sprites) spriteDeleteRCL(r, c, l);
                    else mapDeleteRCL(r, c, l);
                }
    }
    clearHighlight();
    return true;
}

bool MapEditor::mapDeleteRCL(std::int32_t r, std::int32_t c, std::int32_t l) {
    if (currentMap && currentMap->nodeAtGrid(r, c, l)) {
        currentMap->deleteYGraphNode(r, c, l);
        detail::markCellsChanged();
    }
    return true;
}

bool MapEditor::spriteDeleteRCL(std::int32_t r, std::int32_t c, std::int32_t l) {
    if (currentMap) placeSprite(r, c, l, nullptr);
    return true;
}

}  // namespace game::editor
