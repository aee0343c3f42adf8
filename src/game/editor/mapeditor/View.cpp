// The map editor's view: the redraw of the window's cells and markers, the
// grid-mark queries, the display switches and the editor camera.

#include <algorithm>
#include <array>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/actors/YLight.h"
#include "game/ai/Doorway.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/world/Tile.h"
#include "platform/display/Bitmap.h"

namespace game::editor {

using com::corvex::Engine;
using com::corvex::behavior::Script;

namespace {

// Redraws the window of view cells that starts at the camera cell and changes what it shows.
// displayUpdate paints every cell of the window first and then sets the light and doorway markers
// over it, so a redraw also removes markers that no longer apply. The toggles change a switch,
// where needed move the selection or the camera, and then redraw; their order counts, since the
// cursor image and the redraw both read the camera. The marks also depend on currentSectorID and
// the cursor's level.
bool inWindow(std::int32_t r, std::int32_t c, std::int32_t l) {
    using E = MapEditor;
    return r >= E::camera_r && r < E::camera_r + E::view_height && c >= E::camera_c &&
           c < E::camera_c + E::view_width && l >= E::camera_l && l < E::camera_l + E::view_depth;
}

// The sector view hides other sectors' cells only while a sector is selected; without one the
// whole map stays visible. Cells outside the map are never visible, so callers may read the map at
// a visible cell.
bool visible(std::int32_t r, std::int32_t c, std::int32_t l) {
    using E = MapEditor;
    if (!detail::inMap(r, c, l)) return false;
    return !E::showCurrentSector || !E::selected_sector || E::currentMap->sectorAt(r, c, l) == E::currentSectorID;
}

// The doorway markers in the order their neighbour of the first cell is
// tested: one row further, one column back, one column further, one row
// back, one level up, one level down.
struct DoorMarker {
    // The step from the doorway's first cell to the neighbour that is tested.
    std::int32_t dr, dc, dl;
    // Points at the static image field and not at the image, because the table is built once while
    // load_images and resetStatics change the fields. Each redraw thus reads the current image.
    MapEditor::BitmapPtr* image;
    std::int32_t tag;
};
const std::array<DoorMarker, 6>& doorMarkers() {
    static const std::array<DoorMarker, 6> markers{{
        {1, 0, 0, &MapEditor::image_door_dir_2, 9},
        {0, -1, 0, &MapEditor::image_door_dir_4, 10},
        {0, 1, 0, &MapEditor::image_door_dir_6, 11},
        {-1, 0, 0, &MapEditor::image_door_dir_8, 12},
        {0, 0, 1, &MapEditor::image_door_dir_u, 13},
        {0, 0, -1, &MapEditor::image_door_dir_d, 14},
    }};
    return markers;
}

// Only the neighbours of the doorway's lowest row, column and level are tested. For a first cell
// (4, 7, 0) leading to sector 3, the marker is image_door_dir_2 if cell (5, 7, 0) belongs to
// sector 3. If several neighbours belong to it, the first in the table decides; if none does, or a
// link has expired, the result is null and the doorway gets no marker.
const DoorMarker* markerOf(const ai::Doorway& d) {
    auto owner = d.owner.lock();
    auto to = d.to.lock();
    auto m = owner ? owner->owner.lock() : nullptr;
    if (!m || !to) return nullptr;
    for (const auto& k : doorMarkers())
        if (m->safeSectorAt(d.min_row + k.dr, d.min_col + k.dc, d.min_lvl + k.dl) == to->id) return &k;
    return nullptr;
}

}  // namespace

void MapEditor::displayUpdate(const runtime::Dynamic& redraw) {
    // A null value means redraw, so only a value that reads as false stops the update.
    if (!redraw.isNull() && !redraw.toBool()) return;
    if (!currentMap || !drawMap || !spriteMap || !gridMap || !fxMap) return;
    const auto& m = *currentMap;
    const detail::Box box = detail::highlightBox();

    // 1. Every cell of the window on the four layers.
    for (std::int32_t vl = 0; vl < view_depth; ++vl)
        for (std::int32_t vr = 0; vr < view_height; ++vr)
            for (std::int32_t vc = 0; vc < view_width; ++vc) {
                // The loops count view cells; adding the camera gives the map cell. Near the map's
                // edge this can lie outside the map, which visible() catches before the map is
                // read.
                const std::int32_t r = camera_r + vr, c = camera_c + vc, l = camera_l + vl;
                const bool v = visible(r, c, l);
                BitmapPtr mapImage = image_none2, spriteImage = image_none2, gridMark = image_none2;
                if (v) {
                    // Tiles on the cursor's level use editorTile and those on other levels
                    // editorTile2, so moving the cursor to another level changes the images of
                    // both levels.
                    if (auto node = m.nodeAtGrid(r, c, l); node && node->tile)
                        mapImage = l == cursor_l ? node->tile->editorTile : node->tile->editorTile2;
                    if (auto tile = m.PNTileAtGrid(r, c, l)) spriteImage = tile->editorTile;
                }
                // The box comes before the sector marks and does not depend on v or showGrid: its
                // cells are marked even with the grid off or when the sector view hides them.
                if (doHighlight && box.contains(r, c, l)) {
                    gridMark = image_cursor;
                } else if (v && showGrid) {
                    if (m.sectorAt(r, c, l) != currentSectorID) gridMark = image_none;
                    else if (sector_grid_type == 2) gridMark = l == cursor_l ? image_sector2 : image_none2;
                    else gridMark = image_sector1;
                }
                setImageLayer(r, c, l, drawMap, psuedoMapLayers, mapImage, 1);
                setImageLayer(r, c, l, spriteMap, psuedoSpriteLayers, spriteImage, 2);
                setImageLayer(r, c, l, gridMap, psuedoGridLayers, gridMark, 3);
                // Clears the cell's marker from the last redraw. The light and doorway passes must
                // therefore come after this loop.
                setImageLayer(r, c, l, fxMap, psuedofxLayers, image_none2, 4);
            }

    // 2. The lights' markers.
    const double ts = m.tileSize, td = m.tileDepth;
    for (const auto& light : m.myLights) {
        if (!light || light->autoSun) continue;
        // A light's y gives the row and its x the column. With tile size 32 and depth 16, a light
        // at x 100, y 70, z 20 stands in row 2, column 3, level 1.
        const std::int32_t r = runtime::truncateToInt(light->y / ts);
        const std::int32_t c = runtime::truncateToInt(light->x / ts);
        const std::int32_t l = runtime::truncateToInt(light->z / td);
        // Both tests are needed, as the window can reach past the map and the map past the window.
        if (!detail::inMap(r, c, l) || !inWindow(r, c, l)) continue;
        if (showCurrentSector && m.sectorAt(r, c, l) != currentSectorID) continue;
        if (light->isDirLight())
            setImageLayer(r, c, l, fxMap, psuedofxLayers, image_dir_light2, 5);
        else
            setImageLayer(r, c, l, fxMap, psuedofxLayers, image_flood_light2, 7);
    }

    // 3. The doorways' markers, on the first level of each.
    if (!showDoors) return;
    for (const auto& s : m.sectors) {
        if (!s || !s->doorways) continue;
        if (showCurrentSector && s != selected_sector) continue;
        for (const auto& d : *s->doorways) {
            // Only the lowest level is compared with the window, since the marker is drawn on that
            // level alone.
            if (!d || d->min_lvl < camera_l || d->min_lvl >= camera_l + view_depth) continue;
            const DoorMarker* marker = markerOf(*d);
            if (!marker) continue;
            // Only the part of the box inside the window is marked.
            const std::int32_t r0 = std::max(d->min_row, camera_r), r1 = std::min(d->max_row, camera_r + view_height - 1);
            const std::int32_t c0 = std::max(d->min_col, camera_c), c1 = std::min(d->max_col, camera_c + view_width - 1);
            for (std::int32_t r = r0; r <= r1; ++r)
                for (std::int32_t c = c0; c <= c1; ++c)
                    setImageLayer(r, c, d->min_lvl, fxMap, psuedofxLayers, *marker->image, marker->tag);
        }
    }
}

// The grid type is left alone, so switching the grid back on brings the same marks. Type 0 then
// draws like type 1, because displayUpdate singles out only type 2.
void MapEditor::toggleGridDisplay() {
    showGrid = !showGrid;
    displayUpdate();
}

// Type 0 is the step with the grid hidden, and the remainder leads back to it after the last type.
// showGrid is set anew each time, which overrides an earlier toggleGridDisplay.
void MapEditor::cycleSectorGridTypes() {
    sector_grid_type = (sector_grid_type + 1) % NUM_SECTOR_GRID_TYPES;
    showGrid = sector_grid_type != 0;
    displayUpdate();
}

void MapEditor::toggleShowDoors() {
    showDoors = !showDoors;
    displayUpdate();
}

// Switching on selects the sector under the cursor at once; switching off keeps the selection.
void MapEditor::toggleFollowSector() {
    followSector = !followSector;
    if (followSector) detail::selectSectorOfCell(cursor_r, cursor_c, cursor_l);
    detail::placeCursorImage();
    displayUpdate();
}

void MapEditor::toggleSectorView() {
    showCurrentSector = !showCurrentSector;
    // The selection must come first, as it supplies the sector the camera goes to. Switching the
    // view off leaves both the camera and the selection where they are.
    if (showCurrentSector) {
        detail::selectSectorOfCell(cursor_r, cursor_c, cursor_l);
        if (selected_sector) setCameraToSector(selected_sector);
    }
    detail::placeCursorImage();
    displayUpdate();
}

// A null sector leaves the camera alone. Otherwise a sector of at least one cell on each axis uses
// its stored camera cell, with cameraY as the row and cameraX as the column, and one without such
// a size has its cells searched for in the map.
bool MapEditor::setCameraToSector(const SectorPtr& sector) {
    if (!sector) return true;
    if (sector->width >= 1 && sector->height >= 1 && sector->depth >= 1) {
        camera_r = sector->cameraY;
        camera_c = sector->cameraX;
        camera_l = sector->cameraZ;
    } else {
        constexpr std::int32_t NONE = 99999999;
        // Starts above any real index so that the first cell found lowers it. If the map has no
        // cell of the sector, the camera ends up at this value and visible() accepts no cell of
        // the window.
        std::int32_t r0 = NONE, c0 = NONE, l0 = NONE;
        if (const auto& m = currentMap) {
            // The minimum is taken on each axis separately, so the result need not be a cell of
            // the sector: cells (2, 5, 0) and (4, 1, 0) put the camera at (2, 1, 0).
            for (std::int32_t r = 0; r < m->height; ++r)
                for (std::int32_t c = 0; c < m->width; ++c)
                    for (std::int32_t l = 0; l < m->depth; ++l)
                        if (detail::sectorAtPosition(m->sectorAt(r, c, l)) == sector) {
                            r0 = std::min(r0, r);
                            c0 = std::min(c0, c);
                            l0 = std::min(l0, l);
                        }
        }
        camera_r = r0;
        camera_c = c0;
        camera_l = l0;
    }
    return setSceneCamera(camera_r, camera_c, camera_l);
}

bool MapEditor::setSceneCamera(std::int32_t, std::int32_t, std::int32_t) { return true; }

MapEditor::BitmapPtr MapEditor::gridImage(std::int32_t r, std::int32_t c, std::int32_t l) {
    if (!showGrid) return image_none2;
    const std::int32_t n = currentMap ? currentMap->sectorAt(r, c, l) : -1;
    // Tested before the comparison with currentSectorID, which is -1 too when nothing is selected;
    // otherwise cells without a sector would be marked as the selected one.
    if (n < 0) return image_none;
    if (n != currentSectorID) return image_grid;
    if (sector_grid_type == 2) return l == cursor_l ? image_sector2 : image_none2;
    return image_sector1;
}

void MapEditor::setGridImage(std::int32_t r, std::int32_t c, std::int32_t l) {
    if (!currentMap || !gridMap) return;
    const std::int64_t W = currentMap->width, H = currentMap->height;
    const std::int64_t i = (std::int64_t(l) * H + r) * W + c;
    if (i < 0 || std::uint64_t(i) >= gridMap->size()) return;
    auto wrapper = std::dynamic_pointer_cast<com::corvex::graphics::BitmapWrapper>((*gridMap)[std::size_t(i)].object());
    if (!wrapper || !wrapper->img) return;
    const std::int32_t x = runtime::truncateToInt(wrapper->img->x() / Engine::SCALE);
    const std::int32_t y = runtime::truncateToInt(wrapper->img->y() / Engine::SCALE);
    if (onScreen(x, y)) wrapper->img->setBitmapData(gridImage(r, c, l));
}

// Tests a single point, with the screen's edges included. setGridImage passes the image's
// position, so a cell whose position lies just left of the screen keeps its old mark even if part
// of it shows.
bool MapEditor::onScreen(std::int32_t x, std::int32_t y) {
    const double sx = x / Engine::SCALE, sy = y / Engine::SCALE;
    const double left = Script::getScreenX(), top = Script::getScreenY();
    return left <= sx && sx <= left + Script::getScreenWidth() && top <= sy && sy <= top + Script::getScreenHeight();
}

// Takes a map cell and ignores the camera, and gives the projected point itself, neither truncated
// nor moved to the image's corner as in imageX. With origin_x 480 and tile size 32, row 2 and
// column 5 give 576. The level is unused because height does not shift a point sideways.
double MapEditor::xSceneAtRC(std::int32_t r, std::int32_t c, std::int32_t) {
    const double ts = currentMap ? currentMap->tileSize : 0;
    return (double(c) - r) * ts + origin_x;
}

// Here the level does count, each one raising the point by a tile depth. With origin_y 152, tile
// size 32 and depth 16, row 2, column 5, level 1 gives 32 + 80 + 152 - 16 = 248.
double MapEditor::ySceneAtRC(std::int32_t r, std::int32_t c, std::int32_t l) {
    const double ts = currentMap ? currentMap->tileSize : 0, td = currentMap ? currentMap->tileDepth : 0;
    return 0.5 * ts * r + 0.5 * ts * c + origin_y - td * l;
}

}  // namespace game::editor
