// The map editor's state: the layer setters, the alert list, the reset of
// the statics and the helpers the other parts share.

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "runtime/Statics.h"

namespace game::editor {

using com::corvex::Engine;

namespace {

// The display container of the engine's scene layer of that id, or null.
MapEditor::ContainerPtr layerContainer(std::int32_t id) {
    // No engine, no layer table, an unknown id and an object that is not a container all end in
    // null. The setters store that null as it is, and initSprites then leaves its sublayers
    // without a parent.
    auto engine = Engine::engine;
    if (!engine || !engine->actorsPerLayer) return nullptr;
    auto it = engine->actorsPerLayer->find(id);
    if (it == engine->actorsPerLayer->end()) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(it->second.object());
}

}  // namespace

const runtime::Dynamic& detail::entry(const runtime::List& data, std::size_t i) {
    // Static because the function returns a reference: a local value would be gone by the time the
    // caller reads it. All misses share this one object.
    static const runtime::Dynamic none;
    return i < data.size() ? data[i] : none;
}

// The container is looked up at the time of the call, and the id is kept even when none is found.
// initSprites reads the container when it creates the sublayers, so a later call does not move
// sublayers that already exist. The other setters work the same way.
void MapEditor::setRenderingLayer(std::int32_t id) {
    mlayer = layerContainer(id);
    mapLayerID = id;
}
void MapEditor::setSpriteLayer(std::int32_t id) {
    slayer = layerContainer(id);
    spriteLayerID = id;
}
void MapEditor::setGridLayer(std::int32_t id) {
    glayer = layerContainer(id);
    gridLayerID = id;
}
// The cursor image is attached by cursorLayerID: initDrawingLayer asks the engine for the layer
// again and does not go through clayer.
void MapEditor::setCursorLayer(std::int32_t id) {
    clayer = layerContainer(id);
    cursorLayerID = id;
}
void MapEditor::setfxLayer(std::int32_t id) {
    fxlayer = layerContainer(id);
    fxLayerID = id;
}

// After resetStatics there is no list until initVariables makes one, and texts that arrive in
// between are dropped.
void MapEditor::appendAlert(const std::string& text) {
    if (alerts) alerts->push_back(text);
}

// Reads the newest alert without removing it; no list and an empty list both give an empty text.
std::string MapEditor::lastAlert() {
    if (!alerts || alerts->empty()) return {};
    return alerts->back().toText();
}

// Goes back to having no map, no layers and no images, so the layer setters must run again before
// the next initDrawingLayer. With the lists null, displayUpdate returns at once. The grid type
// becomes 0 here, while initVariables starts it at 1.
void MapEditor::resetStatics() {
    currentMap = nullptr;
    mapLoadLevel = 0;
    view_width = view_height = view_depth = 0;
    cursor_r = cursor_c = cursor_l = 0;
    start_r = start_c = start_l = 0;
    isHighlighting = doHighlight = something_highlighted = false;
    showGrid = true;
    sector_grid_type = 0;
    showCurrentSector = followSector = showDoors = false;
    camera_r = camera_c = camera_l = 0;
    origin_x = origin_y = margin_x = margin_y = 0;
    for (BitmapPtr* image :
         {&image_cursor, &image_grid, &image_none, &image_none2, &image_sector1, &image_sector2, &image_dir_light,
          &image_dir_light2, &image_dir_light3, &image_flood_light, &image_flood_light2, &image_flood_light3,
          &image_door_dir_2, &image_door_dir_4, &image_door_dir_6, &image_door_dir_8, &image_door_dir_u,
          &image_door_dir_d, &image_specialtag})
        *image = nullptr;
    currentSectorID = -1;
    selected_sector = nullptr;
    drawMap = spriteMap = gridMap = fxMap = nullptr;
    mlayer = slayer = glayer = clayer = fxlayer = nullptr;
    psuedoMapLayers.clear();
    psuedoSpriteLayers.clear();
    psuedoGridLayers.clear();
    psuedofxLayers.clear();
    mapLayerID = spriteLayerID = gridLayerID = cursorLayerID = fxLayerID = 0;
    cursor = nullptr;
    alerts = nullptr;
    currentPalette = nullptr;
    currentTile = invisTile = airTile = nullptr;
    cellsChanged = false;
    unsavedEdits = false;
    savedUnbuildable = false;
}

RUNTIME_STATICS_RESET(MapEditor, 300)

namespace detail {

// Rows are measured against the height and columns against the width, upper bounds excluded: a map
// of height 20 has rows 0 to 19. The map pointer is tested first, so the sizes are read only when
// there is one.
bool inMap(std::int32_t r, std::int32_t c, std::int32_t l) {
    const auto& m = MapEditor::currentMap;
    return m && r >= 0 && r < m->height && c >= 0 && c < m->width && l >= 0 && l < m->depth;
}

MapEditor::SectorPtr sectorAtPosition(std::int32_t position) {
    const auto& m = MapEditor::currentMap;
    // The sign is tested before the conversion to size_t, so a cell's sector number of -1 can be
    // passed in directly and gives null.
    if (!m || position < 0 || std::size_t(position) >= m->sectors.size()) return nullptr;
    return m->sectors[std::size_t(position)];
}

void selectSectorOfCell(std::int32_t r, std::int32_t c, std::int32_t l) {
    const auto& m = MapEditor::currentMap;
    // Having no map counts as sector number -1, so it takes the same path as a number outside the
    // list and clears both fields.
    const std::int32_t n = m ? m->sectorAt(r, c, l) : -1;
    if (m && n >= 0 && std::size_t(n) < m->sectors.size()) {
        MapEditor::selected_sector = m->sectors[std::size_t(n)];
        MapEditor::currentSectorID = MapEditor::selected_sector ? MapEditor::selected_sector->id : -1;
    } else {
        MapEditor::selected_sector = nullptr;
        MapEditor::currentSectorID = -1;
    }
}

// The cursor may lie on either side of the start corner, so each axis is sorted by itself. Start
// (5, 2, 0) and cursor (3, 7, 0) give rows 3 to 5, columns 2 to 7 and level 0, 18 cells with the
// bounds included. The values must follow the field order of Box.
Box highlightBox() {
    using E = MapEditor;
    return {std::min(E::start_r, E::cursor_r), std::max(E::start_r, E::cursor_r),
            std::min(E::start_c, E::cursor_c), std::max(E::start_c, E::cursor_c),
            std::min(E::start_l, E::cursor_l), std::max(E::start_l, E::cursor_l)};
}

// Without a box both bounds of each axis are the cursor's, so a caller can loop from low to high
// in either case and visits one cell.
Box boxOrCursor() {
    using E = MapEditor;
    if (E::doHighlight) return highlightBox();
    return {E::cursor_r, E::cursor_r, E::cursor_c, E::cursor_c, E::cursor_l, E::cursor_l};
}

// Takes view coordinates, counted from the camera cell. A step in column moves right by one tile
// size, a step in row moves left by as much. With origin_x 480 and tile size 32, row 2 and column
// 5 give 480 + 96 - 32 = 544.
std::int32_t imageX(std::int32_t vr, std::int32_t vc) {
    const double ts = MapEditor::currentMap ? MapEditor::currentMap->tileSize : 0;
    return runtime::truncateToInt(MapEditor::origin_x + ts * (double(vc) - vr)) - std::int32_t(ts);
}

// Rows and columns each move the image down by half a tile size, and a level lifts it by one tile
// depth. With origin_y 152, tile size 32 and depth 16, row 2, column 5, level 1 gives 80 + 32 +
// 152 - 16 - 16 = 232.
std::int32_t imageY(std::int32_t vr, std::int32_t vc, std::int32_t vl) {
    const auto& m = MapEditor::currentMap;
    const double ts = m ? m->tileSize : 0, td = m ? m->tileDepth : 0;
    return runtime::truncateToInt(0.5 * ts * vc + 0.5 * ts * vr + MapEditor::origin_y - td * vl) - std::int32_t(td);
}

MapEditor::WrapperPtr newWrapper(const MapEditor::BitmapPtr& image) {
    auto bitmap = std::make_shared<platform::Bitmap>(image, platform::Bitmap::PixelSnapping::AUTO, true);
    return std::make_shared<com::corvex::graphics::BitmapWrapper>(bitmap);
}

void placeCursorImage() {
    using E = MapEditor;
    if (!E::cursor) return;
    // The cursor is kept in map cells, while imageX and imageY expect view cells. The camera must
    // therefore have its final value before this call. A cursor outside the window is still
    // placed, at a position beyond the window's cells.
    const std::int32_t vr = E::cursor_r - E::camera_r, vc = E::cursor_c - E::camera_c, vl = E::cursor_l - E::camera_l;
    com::corvex::behavior::Script::setXForImage(E::cursor, imageX(vr, vc));
    com::corvex::behavior::Script::setYForImage(E::cursor, imageY(vr, vc, vl));
}

// A change of cells is also an unsaved edit, so this sets both flags; markEdited alone serves
// edits that leave the cells as they are.
void markCellsChanged() {
    MapEditor::cellsChanged = true;
    markEdited();
}

void markEdited() { MapEditor::unsavedEdits = true; }

// The predicate can be asked about the same special several times, once for each list and again
// for each picked special of its sector, so it must give the same answer each time. Null entries
// are never picked and stay in the lists.
void dropSpecials(const std::function<bool(const map::MapSpecial&)>& goes) {
    if (!MapEditor::currentMap) return;
    auto& m = *MapEditor::currentMap;
    auto picked = [&](const std::shared_ptr<map::MapSpecial>& s) { return s && goes(*s); };
    // The sectors come first because they are found through the map's own list, which must still
    // be whole. One pass clears a sector of all its picked specials, so further ones of the same
    // sector find nothing left to erase.
    for (const auto& s : m.mapSpecials)
        if (picked(s))
            if (auto sector = s->sector.lock()) std::erase_if(sector->mapSpecials, picked);
    std::erase_if(m.mapSpecials, picked);
    // This list is filtered by the predicate alone, so an entry goes even if the current map does
    // not hold it.
    std::erase_if(map::MapSpecial::allSpecials, picked);
}

}  // namespace detail

}  // namespace game::editor
