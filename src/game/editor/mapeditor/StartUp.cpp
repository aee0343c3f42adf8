// The map editor's start-up: the editor images and helper tiles, the
// variables and the view window, the scene grown to hold the map, the view
// arrays and their depth sublayers, the cursor, and the first redraw.

#include <algorithm>
#include <array>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/player/ImageResource.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "runtime/Trace.h"

namespace game::editor {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using resources::ResourceHandler;

// Builds a fresh editing window over currentMap, 10 by 10 cells and 3 levels. initDrawingLayer
// runs the steps, and their order matters: load_images fills the image fields that initSprites and
// the cursor wrapper take, and initVariables sets the view size and the origin from which
// initSprites counts and places its wrappers. The layer setters have to run earlier, because
// initSprites hangs its sublayers in the containers they stored. The steps pass their results on
// through MapEditor's static state. Without a map an error is reported and nothing else is
// touched.
void MapEditor::initDrawingLayer() {
    if (!currentMap) {
        facade::BrenicIsometric::brenicError("ME25", "No map loaded.");
        return;
    }
    load_images();
    // Each start begins without a palette, as the editor's status bar does:
    // one kept from before may be of definitions read again since.
    currentPalette = nullptr;
    currentTile = nullptr;
    initVariables();
    initSprites();
    const std::int32_t ts = currentMap->tileSize, td = currentMap->tileDepth;
    // The projection of imageX and imageY, written out for a camera at cell 0,0,0. initVariables
    // has just zeroed the cursor, so x comes to origin_x and y to origin_y; the attach call below
    // takes off one tile size and one tile depth to get the image's corner.
    const std::int32_t x = runtime::truncateToInt((double(cursor_c) - cursor_r) * ts + origin_x);
    const std::int32_t y = runtime::truncateToInt(0.5 * ts * cursor_r + 0.5 * ts * cursor_c + origin_y - double(td) * cursor_l);
    cursor = detail::newWrapper(image_cursor);
    if (auto engine = Engine::engine)
        Script::attachImageToLayer(cursor,
                                   std::dynamic_pointer_cast<com::corvex::models::scene::Layer>(
                                       engine->getLayerById(cursorLayerID)),
                                   x - ts, y - td, 1);
    setSceneCamera(camera_r, camera_c, camera_l);
    if (auto engine = Engine::engine) engine->moveCamera(origin_x, runtime::truncateToInt(double(td) + origin_y));
    moveCursorTo(camera_r, camera_c, camera_l);
    // initVariables cleared selected_sector but not currentSectorID. This sets both from the
    // cursor's cell, and it has to come before the redraw, which compares the cells' sector
    // numbers with currentSectorID.
    detail::selectSectorOfCell(cursor_r, cursor_c, cursor_l);
    displayUpdate();
}

// Works in passes so that the outcome is all or nothing: every resource is first looked up into
// found, and the image fields are assigned only once all 19 are there.
void MapEditor::load_images() {
    struct Entry {
        const std::string* file;
        BitmapPtr* image;
        const char* code;
    };
    // In the order they are examined; the first missing one is reported.
    const std::array<Entry, 19> entries{{
        {&CURSOR_IMG_NAME, &image_cursor, "ME26"},
        {&GRID_IMG_NAME, &image_grid, "ME27"},
        {&GRID_SECTOR_NAME1, &image_sector1, "ME28"},
        {&GRID_SECTOR_NAME2, &image_sector2, "ME43"},
        {&NONE_SECTOR_NAME, &image_none, "ME53"},
        {&NONE2_SECTOR_NAME, &image_none2, "ME34"},
        {&DIR_LIGHT_ICON_NAME, &image_dir_light, "ME35"},
        {&FLOOD_LIGHT_ICON_NAME, &image_flood_light, "ME36"},
        {&DIR_LIGHT2_ICON_NAME, &image_dir_light2, "ME37"},
        {&FLOOD_LIGHT2_ICON_NAME, &image_flood_light2, "ME38"},
        {&DIR_LIGHT3_ICON_NAME, &image_dir_light3, "ME39"},
        {&FLOOD_LIGHT3_ICON_NAME, &image_flood_light3, "ME40"},
        {&DOOR_DIR_2_NAME, &image_door_dir_2, "ME44"},
        {&DOOR_DIR_4_NAME, &image_door_dir_4, "ME45"},
        {&DOOR_DIR_6_NAME, &image_door_dir_6, "ME46"},
        {&DOOR_DIR_8_NAME, &image_door_dir_8, "ME47"},
        {&DOOR_DIR_U_NAME, &image_door_dir_u, "ME48"},
        {&DOOR_DIR_D_NAME, &image_door_dir_d, "ME49"},
        {&SPECIALTAG_NAME, &image_specialtag, "ME50"},
    }};
    std::array<BitmapPtr, 19> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto resource = ResourceHandler::getImageResource(*entries[i].file);
        if (resource) found[i] = resource->image;
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!found[i]) {
            // Nothing has been assigned yet, so returning here leaves the image fields and both
            // helper tiles as they were.
            facade::BrenicIsometric::brenicError(entries[i].code, "No image " + *entries[i].file + " loaded.");
            return;
        }
    for (std::size_t i = 0; i < entries.size(); ++i) *entries[i].image = found[i];
    // A later tileset's helper tile replaces an earlier one's.
    for (auto [name, tile] : {std::pair{&INVIS_TILE_NAME, &invisTile}, std::pair{&AIR_TILE_NAME, &airTile}})
        for (const auto& tileset : ResourceHandler::tilesets) {
            if (!tileset) continue;
            for (const auto& t : tileset->tiles)
                if (t && t->name == *name) {
                    *tile = t;
                    // Leaves only this tileset's tiles: the first match within a tileset counts,
                    // and the search goes on with the next tileset.
                    break;
                }
        }
}

// The switches, camera and view size get their starting values even without a map. The margins,
// origin, scene size, cursor and selected sector depend on one and keep their old values without
// it. The highlight corners and showDoors are not touched here.
void MapEditor::initVariables() {
    showGrid = true;
    showCurrentSector = false;
    followSector = false;
    sector_grid_type = 1;
    alerts = std::make_shared<runtime::List>();
    camera_r = camera_c = camera_l = 0;
    view_width = 10;
    view_height = 10;
    view_depth = 3;
    if (!currentMap) return;
    auto& m = *currentMap;
    // One zero is enough to replace all three: a map holding 12, 0, 3 gets 10, 10, 3. These are
    // the map's own values; the window is sized by view_width, view_height and view_depth.
    if (m.viewboxWidth == 0 || m.viewboxHeight == 0 || m.viewboxDepth == 0) {
        m.viewboxWidth = 10;
        m.viewboxHeight = 10;
        m.viewboxDepth = 3;
    }
    const double ts = m.tileSize, td = m.tileDepth;
    const double screenW = Script::getScreenWidth(), screenH = Script::getScreenHeight();
    // With a 640 by 480 screen, tile size 32 and tile depth 16, margin_x is 0.5 * (640 - 320) =
    // 160 and margin_y is 0.5 * (480 - 320 + 48) = 104, so the origin is (480, 152). The leftmost
    // view cell, row 9 and column 0, then has its image at 480 - 288 - 32 = 160, which is
    // margin_x, and the topmost, level 2 of row 0 and column 0, at 152 - 32 - 16 = 104, which is
    // margin_y.
    margin_x = runtime::truncateToInt(0.5 * (screenW - ts * view_width));
    margin_y = runtime::truncateToInt(0.5 * (screenH - ts * std::max(view_width, view_height) + td * view_depth));
    origin_x = runtime::truncateToInt(ts * view_width + margin_x);
    origin_y = runtime::truncateToInt(margin_y + td * view_depth);
    RUNTIME_TRACE("EDMAP Utility.");
    RUNTIME_TRACE("The origin is (" + std::to_string(origin_x) + "," + std::to_string(origin_y) + ").");
    RUNTIME_TRACE("The viewbox is " + std::to_string(view_width) + " x " + std::to_string(view_height) + " x " +
                  std::to_string(view_depth) + ".");
    if (auto scene = Script::getScene()) {
        const double W = double(m.width) * ts, H = double(m.height) * ts;
        // The sizes are computed in double and clamped to the 32-bit range before truncation, so a
        // huge map ends at 2147483647 instead of overflowing.
        auto toInt = [](double v) { return runtime::truncateToInt(std::clamp(v, -2147483648.0, 2147483647.0)); };
        // The scene only ever grows here. With the numbers above, a map of 20 by 20 cells needs a
        // width of 480 + 640 + 640 = 1760 and a height of 152 + 640 + 480 = 1272; a larger scene
        // keeps its size.
        if (scene->sceneWidth < origin_x + W + screenW) scene->sceneWidth = toInt(origin_x + W + screenW);
        if (screenH + origin_y + 0.5 * (W + H) > scene->sceneHeight)
            scene->sceneHeight = toInt(double(toInt(origin_y + 0.5 * (W + H))) + screenH);
        // The engine holds its own copy of the size, which is brought into step even when the
        // scene did not grow.
        Engine::sceneWidth = scene->sceneWidth;
        Engine::sceneHeight = scene->sceneHeight;
        RUNTIME_TRACE("Scene Dimension: " + std::to_string(scene->sceneWidth) + "x" +
                      std::to_string(scene->sceneHeight));
    }
    cursor_r = cursor_c = cursor_l = 0;
    selected_sector = nullptr;
}

void MapEditor::initSprites() {
    drawMap = std::make_shared<runtime::List>();
    spriteMap = std::make_shared<runtime::List>();
    fxMap = std::make_shared<runtime::List>();
    gridMap = std::make_shared<runtime::List>();
    psuedoMapLayers.clear();
    psuedoSpriteLayers.clear();
    psuedofxLayers.clear();
    psuedoGridLayers.clear();
    // For the 10 by 10 by 3 window this is 23 sublayers on each of the four layers, more than the
    // highest sum of a view cell's three indexes, 2 + 9 + 9 = 20.
    const std::int32_t layers = view_depth + view_height + view_width;
    RUNTIME_TRACE("Number of the PsuedoLayers " + std::to_string(layers));
    auto sublayer = [](const ContainerPtr& layer, std::vector<SpritePtr>& list) {
        auto sprite = std::make_shared<platform::Sprite>();
        // Without the scene layer the sublayer stands alone: the editor
        // works, and that layer shows nothing.
        if (layer) layer->addChild(sprite);
        list.push_back(sprite);
    };
    for (std::int32_t i = 0; i < layers; ++i) {
        sublayer(mlayer, psuedoMapLayers);
        sublayer(slayer, psuedoSpriteLayers);
        sublayer(fxlayer, psuedofxLayers);
        sublayer(glayer, psuedoGridLayers);
    }
    // Negative sizes count as 0, since converting one to size_t would ask for an enormous
    // reservation.
    const std::size_t cells = std::size_t(std::max(view_depth, 0)) * std::size_t(std::max(view_height, 0)) *
                              std::size_t(std::max(view_width, 0));
    for (const auto& list : {drawMap, spriteMap, fxMap, gridMap}) list->reserve(cells);
    // The nesting fixes the order of the entries: level, then row, then column. Level 1, row 2,
    // column 3 is entry (1 * 10 + 2) * 10 + 3 = 123, at the same index in all four lists.
    for (std::int32_t vl = 0; vl < view_depth; ++vl)
        for (std::int32_t vr = 0; vr < view_height; ++vr)
            for (std::int32_t vc = 0; vc < view_width; ++vc) {
                const std::int32_t x = detail::imageX(vr, vc), y = detail::imageY(vr, vc, vl);
                auto add = [&](const runtime::ListPtr& list, std::int32_t layerId, const std::vector<SpritePtr>& pseudo) {
                    // Every cell starts with image_none2, the image displayUpdate also uses where
                    // a layer has nothing to show. The wrappers stay in their lists, and later
                    // redraws go through those lists.
                    auto wrapper = detail::newWrapper(image_none2);
                    list->push_back(detail::dyn(wrapper));
                    attachImageToPsuedoLayer(wrapper, layerId, pseudo, x, y, vl, vr, vc);
                };
                add(drawMap, mapLayerID, psuedoMapLayers);
                add(spriteMap, spriteLayerID, psuedoSpriteLayers);
                add(fxMap, fxLayerID, psuedofxLayers);
                add(gridMap, gridLayerID, psuedoGridLayers);
            }
}

}  // namespace game::editor
