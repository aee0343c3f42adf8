/*
 * Keeps a grid of shared Tile objects and turns the part in view into platform tile instances.
 * setTileAt writes a cell and, where an autotile is involved, recomputes the variants of the cells
 * around it; draw later reads both grids without changing them. Each full draw discards the
 * previous instances and adds new ones to one Tilemap per platform tile set, which getTilemap
 * creates on demand. cacheSource is static, so all layers share it, along with the updateSource
 * flag on the tiles. Writes rely on rows and autotileData having the size that clear gave them.
 */
#include "com/corvex/models/scene/TileLayer.h"

#include <algorithm>
#include <utility>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/scene/Autotile.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Tileset.h"
#include "platform/display/Point.h"
#include "platform/display/Tile.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Tile.h"
#include "platform/display/Tilemap.h"
#include "platform/display/Tileset.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models::scene {

namespace {

// Rows grow downwards, so a y of -1 is the row above. For the cell at row 5, column 7, CORNER_TR
// at {1, -1} makes updateAutotile look at row 4, column 8.
runtime::IntMapPtr makeFlagPointMap() {
    auto map = std::make_shared<runtime::IntMap>();
    const std::pair<std::int32_t, platform::Point> flags[] = {
        {Autotile::CORNER_TL, {-1, -1}}, {Autotile::CORNER_TR, {1, -1}}, {Autotile::CORNER_BR, {1, 1}},
        {Autotile::CORNER_BL, {-1, 1}},  {Autotile::SIDE_L, {-1, 0}},    {Autotile::SIDE_T, {0, -1}},
        {Autotile::SIDE_R, {1, 0}},      {Autotile::SIDE_B, {0, 1}},
    };
    for (const auto& [flag, offset] : flags) (*map)[flag] = std::make_shared<platform::Point>(offset.x, offset.y);
    return map;
}

// Builds the static map when it is null and otherwise returns the one already there.
const runtime::IntMapPtr& flagPointMap() {
    if (!TileLayer::autotileFlagPointMap) TileLayer::autotileFlagPointMap = makeFlagPointMap();
    return TileLayer::autotileFlagPointMap;
}

// Its constructor runs during static initialisation, so code that reads autotileFlagPointMap by
// name finds it filled even before the first autotile update.
struct FlagMapInit {
    FlagMapInit() { flagPointMap(); }
} flagMapInit;

bool inside(std::int32_t row, std::int32_t col, std::int32_t numRows, std::int32_t numCols) {
    return col >= 0 && row >= 0 && col < numCols && row < numRows;
}

// Does no checking: the row must already have passed `inside`. The reference leads to the stored
// list itself, which is how setTileAt and updateAutotile write to the grid.
runtime::List& rowOf(const runtime::ListPtr& rows, std::int32_t row) {
    return *(*rows)[static_cast<std::size_t>(row)].list();
}

}  // namespace

// Negative sizes become 0 because clear converts numCols to std::size_t, where -1 would turn into
// an enormous list length. A layer of size 0 is valid and has no cells.
TileLayer::TileLayer(std::int32_t layerID, const std::shared_ptr<Scene>& scene, std::int32_t numCols,
                     std::int32_t numRows)
    : layerID(layerID), scene(scene), numRows(std::max(numRows, 0)), numCols(std::max(numCols, 0)) {
    clear();
}

void TileLayer::clear() {
    // The instances must be removed here, since draw returns at once while noTiles is set and
    // would leave the old ones on display. The Tilemap objects stay for reuse.
    for (const auto& [tileset, map] : tilemaps) map->removeTiles();
    noTiles = true;
    rows = std::make_shared<runtime::List>();
    autotileData = std::make_shared<runtime::List>();
    for (std::int32_t r = 0; r < numRows; ++r) {
        rows->push_back(std::make_shared<runtime::List>(static_cast<std::size_t>(numCols)));
        autotileData->push_back(
            std::make_shared<runtime::List>(static_cast<std::size_t>(numCols), runtime::Dynamic(0)));
    }
}

std::shared_ptr<Tile> TileLayer::getTileAt(std::int32_t row, std::int32_t col) {
    // The list sizes are tested as well because `rows` can be replaced by name and may then be
    // shorter than numRows and numCols say.
    if (!inside(row, col, numRows, numCols) || !rows || static_cast<std::size_t>(row) >= rows->size()) return nullptr;
    auto& cells = rowOf(rows, row);
    if (static_cast<std::size_t>(col) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(col)].objectAs<Tile>();
}

void TileLayer::setTileAt(std::int32_t row, std::int32_t col, const std::shared_ptr<Tile>& tile,
                          bool updateAutotiles) {
    if (!inside(row, col, numRows, numCols)) return;
    // Only a real tile lowers the flag. Emptying cells one by one with null does not raise it
    // again; that takes a clear.
    if (noTiles && tile) noTiles = false;
    bool update = false;
    if (updateAutotiles) {
        // The old tile has to be read before the cell is overwritten: replacing an autotile with a
        // plain tile changes the neighbours' masks just as placing an autotile does.
        auto old = getTileAt(row, col);
        update = (old && old->autotiles) || (tile && tile->autotiles);
    }
    rowOf(rows, row)[static_cast<std::size_t>(col)] = tile;
    // The old variant was an index into the previous tile's `autotiles`, so it restarts at 0. With
    // updateAutotiles false it stays 0 until updateAutotile visits the cell, so a caller can fill
    // many cells first and compute the variants afterwards.
    rowOf(autotileData, row)[static_cast<std::size_t>(col)] = 0;
    if (update) updateAutotilesNear(row, col);
}

std::shared_ptr<platform::Tilemap> TileLayer::getTilemap(const std::shared_ptr<platform::Tileset>& tileset) {
    // Keys compare by address, not content, so a sheet that was loaded again and has a new
    // platform Tileset gets a new Tilemap.
    auto it = tilemaps.find(tileset);
    if (it != tilemaps.end()) return it->second;
    auto map = std::make_shared<platform::Tilemap>(runtime::truncateToInt(Engine::SCALE * Engine::sceneWidth),
                                                   runtime::truncateToInt(Engine::SCALE * Engine::sceneHeight),
                                                   tileset, Config::antialias);
    tilemaps[tileset] = map;
    addChild(map);
    return map;
}

void TileLayer::draw(std::int32_t viewX, std::int32_t viewY) {
    if (noTiles) return;
    // Happens before the scene and tile size checks, so a layer whose scene is gone ends up blank
    // instead of showing stale tiles.
    for (const auto& [tileset, map] : tilemaps) map->removeTiles();
    auto owner = scene.lock();
    if (!owner) return;
    const std::int32_t tw = owner->tileWidth, th = owner->tileHeight;
    // A scene of tiles without size has no cells to draw.
    if (tw <= 0 || th <= 0) return;
    const double scale = Engine::SCALE;
    // The view is in scaled pixels and cells are not, hence the division by scale: viewX 200 at
    // scale 2 with 32-pixel tiles gives 3.125, so column 3.
    const std::int32_t c0 = runtime::truncateToInt(viewX / scale / tw);
    const std::int32_t r0 = runtime::truncateToInt(viewY / scale / th);
    // The 2 extra columns cover the one cut by the left edge and the remainder lost in the integer
    // division. With c0 = 3, a screen width of 640 and 32-pixel tiles, the end is 25, exclusive.
    // The sum is made in 64 bits so it can't overflow before numCols limits it.
    const std::int32_t c1 = std::min<std::int64_t>(static_cast<std::int64_t>(c0) + Engine::screenWidth / tw + 2, numCols);
    const std::int32_t r1 = std::min<std::int64_t>(static_cast<std::int64_t>(r0) + Engine::screenHeight / th + 2, numRows);
    for (std::int32_t r = r0; r < r1; ++r) {
        for (std::int32_t c = c0; c < c1; ++c) {
            auto t = getTileAt(r, c);
            if (!t) continue;
            auto tileset = t->parent.lock();
            if (!tileset) continue;
            // Tile 45 of tileset 3 gets key 3000045; keys stay distinct as long as tile IDs are
            // below 1000000.
            const std::int32_t key = tileset->ID * 1000000 + t->tileID;
            // The flag can be dropped at the first cell that shows the tile, since the refreshed
            // entry then serves all other cells and layers with the same tile.
            if (cacheSource->find(key) == cacheSource->end() || t->updateSource) {
                t->updateSource = false;
                (*cacheSource)[key] = (t->pixels || t->autotiles) ? t->getSource(tw, th)
                                                                  : tileset->getImageSourceForTile(t->tileID, tw, th);
            }
            // An animated autotile's variants follow the autotile's own frame.
            const std::int32_t frame = t->currFrame;
            std::shared_ptr<Tile> shown = t;
            if (t->autotiles) {
                // The stored number is checked against this tile's own variant list, and a cell
                // whose variant doesn't exist is left undrawn.
                const std::int32_t variant = rowOf(autotileData, r)[static_cast<std::size_t>(c)].toInt();
                if (variant < 0 || static_cast<std::size_t>(variant) >= t->autotiles->size()) continue;
                shown = (*t->autotiles)[static_cast<std::size_t>(variant)].objectAs<Tile>();
                if (!shown) continue;
            }
            std::shared_ptr<platform::Tilemap> map;
            std::int32_t id = 0;
            // A tile with an image of its own draws from that strip, where the rectangle ID is the
            // frame index. Others draw from the sheet, where sheetMap translates the tile ID into
            // a rectangle ID.
            if (shown->data) {
                map = getTilemap(shown->data);
                id = t->autotiles ? frame : shown->currFrame;
            } else {
                // A sheet that could not be loaded has nothing to draw from.
                if (!tileset->flTileset) continue;
                map = getTilemap(tileset->flTileset);
                if (tileset->sheetMap) {
                    auto found = tileset->sheetMap->find(shown->tileID);
                    if (found != tileset->sheetMap->end()) id = found->second.toInt();
                }
            }
            // Positions are scaled scene coordinates with no view offset subtracted: column 3 of
            // 32-pixel tiles at scale 2 lies at x = 192 wherever the view is.
            map->addTile(std::make_shared<platform::Tile>(id, scale * (static_cast<double>(c) * tw),
                                                          scale * (static_cast<double>(r) * th)));
        }
    }
}

// Only the map sizes change here; instances keep the positions computed with the former scale
// until the next draw replaces them.
void TileLayer::updateScale() {
    for (const auto& [tileset, map] : tilemaps) {
        map->setWidth(Engine::SCALE * Engine::sceneWidth);
        map->setHeight(Engine::SCALE * Engine::sceneHeight);
    }
}

void TileLayer::setPosition(std::int32_t, std::int32_t) {}

// The actor takes its size from the grid and receives the grid itself as its shape argument, so a
// layer without a grid mounts nothing. It joins group 1 only if an engine and that group exist.
void TileLayer::mountGrid() {
    if (!grid) return;
    auto actor = Actor::create(Engine::engine, 100000000, 1, 0, 0, -1, grid->get_width(), grid->get_height(), nullptr,
                               std::make_shared<runtime::TextMap>(), nullptr, nullptr, false, true, false, false,
                               runtime::Dynamic(grid), Engine::NO_PHYSICS);
    actor->setName("Terrain");
    actor->typeID = -1;
    actor->setVisible(false);
    actor->ignoreGravity = true;
    if (Engine::engine)
        if (auto group = Engine::engine->getGroup(1, nullptr)) group->addChild(actor);
}

void TileLayer::updateAutotile(std::int32_t row, std::int32_t col) {
    auto t = getTileAt(row, col);
    if (!t || !t->autotiles) return;
    std::int32_t mask = 0;
    // The order of the flags doesn't matter, as each contributes its own bits by OR. A neighbour
    // counts when it is inside the grid and holds a different tile or none, so the border of the
    // scene counts as more of the same tile and draws no edge there.
    for (const auto& [flag, value] : *flagPointMap()) {
        auto point = value.objectAs<platform::Point>();
        if (!point) continue;
        const std::int32_t nc = runtime::truncateToInt(point->x + col);
        const std::int32_t nr = runtime::truncateToInt(point->y + row);
        if (inside(nr, nc, numRows, numCols) && getTileAt(nr, nc) != t) mask |= flag;
    }
    // Variant 0 is the fallback when the format has no animIndex or the mask lies beyond its end.
    std::int32_t variant = 0;
    if (t->autotileFormat && t->autotileFormat->animIndex &&
        static_cast<std::size_t>(mask) < t->autotileFormat->animIndex->size())
        variant = (*t->autotileFormat->animIndex)[static_cast<std::size_t>(mask)].toInt();
    rowOf(autotileData, row)[static_cast<std::size_t>(col)] = variant;
}

// One changed cell alters the masks of all cells touching it, so the 3 × 3 block is redone. At the
// corner cell (0, 0) only four of the nine are inside.
void TileLayer::updateAutotilesNear(std::int32_t row, std::int32_t col) {
    for (std::int32_t r = row - 1; r <= row + 1; ++r)
        for (std::int32_t c = col - 1; c <= col + 1; ++c)
            if (inside(r, c, numRows, numCols)) updateAutotile(r, c);
}

// The flag map is left alone, since its offsets don't depend on the loaded game.
void TileLayer::resetStatics() { cacheSource = std::make_shared<runtime::IntMap>(); }

// A map keyed by objects has no by-name kind, so `tilemaps` is only listed.
RUNTIME_CLASS_TABLE(TileLayer, "com.corvex.models.scene.TileLayer")
    RUNTIME_FIELD(layerID)
    RUNTIME_FIELD(rows)
    RUNTIME_FIELD(autotileData)
    RUNTIME_FIELD(grid)
    RUNTIME_FIELD(scene)
    RUNTIME_FIELD(numRows)
    RUNTIME_FIELD(numCols)
    RUNTIME_LISTED(tilemaps)
    RUNTIME_FIELD(noTiles)
    RUNTIME_METHOD(clear)
    RUNTIME_METHOD(draw)
    RUNTIME_METHOD(getTileAt)
    RUNTIME_METHOD(setTileAt, true)
    RUNTIME_METHOD(getTilemap)
    RUNTIME_METHOD(setPosition)
    RUNTIME_METHOD(updateScale)
    RUNTIME_METHOD(mountGrid)
    RUNTIME_METHOD(updateAutotile)
    RUNTIME_METHOD(updateAutotilesNear)
    RUNTIME_STATIC_FIELD(cacheSource)
    RUNTIME_STATIC_FIELD(autotileFlagPointMap)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::shared_ptr<Scene>, std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(TileLayer)

// With the other models: the next game's tiles are not drawn from the last one's cache.
RUNTIME_STATICS_RESET(TileLayer, 200)

}  // namespace com::corvex::models::scene
