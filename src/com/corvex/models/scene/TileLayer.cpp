#include "com/corvex/models/scene/TileLayer.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/Tile.h"
#include "platform/display/Tilemap.h"
#include "platform/display/Tileset.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

TileLayer::TileLayer(std::int32_t layerID, const std::shared_ptr<Scene>& scene, std::int32_t numCols,
                     std::int32_t numRows)
    : layerID(layerID), scene(scene), numRows(numRows), numCols(numCols) {}

void TileLayer::clear() { CORVEX_UNBUILT(); }
std::shared_ptr<Tile> TileLayer::getTileAt(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void TileLayer::setTileAt(std::int32_t, std::int32_t, const std::shared_ptr<Tile>&, bool) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::Tilemap> TileLayer::getTilemap(const std::shared_ptr<platform::Tileset>&) {
    CORVEX_UNBUILT();
}
void TileLayer::draw(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void TileLayer::updateScale() { CORVEX_UNBUILT(); }
void TileLayer::setPosition(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void TileLayer::mountGrid() { CORVEX_UNBUILT(); }
void TileLayer::updateAutotile(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void TileLayer::updateAutotilesNear(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void TileLayer::resetStatics() { CORVEX_UNBUILT(); }

// A map keyed by objects has no by-name kind, so `tilemaps` is only listed.
// `grid` joins the table with the collision masks' header.
RUNTIME_CLASS_TABLE(TileLayer, "com.corvex.models.scene.TileLayer")
    RUNTIME_FIELD(layerID)
    RUNTIME_FIELD(rows)
    RUNTIME_FIELD(autotileData)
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

}  // namespace com::corvex::models::scene
