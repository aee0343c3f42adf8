/*
 * Turns a tileset record into a Tileset whose tile list is indexed by tile ID. The read step
 * checks the sheet's dimensions, creates the tileset with an empty list, then passes each tile
 * record to readTile and stores the result. Autotile formats are looked up in the shared
 * GameModel, so they must be there before a tileset is read. Graphics are loaded last, and only
 * for an active atlas.
 */
#include "com/corvex/io/TilesetReader.h"

#include "com/corvex/io/ReaderSupport.h"
#include "com/corvex/io/tdx/scene/TdxTileset.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "runtime/Trace.h"
#include "com/corvex/io/tdx/scene/TdxTile.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool TilesetReader::accepts(const std::string& type) {
    return type == detail::typeName(io::tdx::scene::TdxTileset::TDX_TILESET);
}

std::shared_ptr<models::Resource> TilesetReader::read(const std::shared_ptr<::tdx::TdxObject>& record) {
    // The cast gives null for a null record or one of another class, and the caller then gets
    // null.
    auto r = std::dynamic_pointer_cast<io::tdx::scene::TdxTileset>(record);
    if (!r) return nullptr;
    const std::int32_t id = r->getId();
    const std::string name = r->getName();
    const std::int32_t across = r->getAcross();
    const std::int32_t down = r->getDown();
    const std::int32_t tileWidth = r->getTileWidth();
    const std::int32_t tileHeight = r->getTileHeight();
    // The sheet is cut by these numbers: a tileset without frames or of
    // frames without size can't be drawn, and is refused.
    if (across <= 0 || down <= 0 || tileWidth <= 0 || tileHeight <= 0) {
        RUNTIME_TRACE("Error: tileset " + std::to_string(id) + " (" + name +
                      ") has no frames across or down, or tiles of no size; it is left out.");
        return nullptr;
    }
    auto tileset = std::make_shared<models::scene::Tileset>(id, r->getAtlasID(), name, across, down, tileWidth,
                                                            tileHeight, r->getReadableImages(),
                                                            std::make_shared<runtime::List>());
    const auto& tiles = r->getTiles();
    const std::int32_t n = tiles->length();
    for (std::int32_t i = 0; i < n; ++i) {
        // Taking the record comes before the ID test, so a skipped tile still uses up its place in
        // the array.
        auto tile = detail::nextRecord<io::tdx::scene::TdxTile>(tiles);
        const std::int32_t tileID = tile->getId();
        if (tileID < 0) continue;
        auto made = readTile(tile, tileset);
        auto& slots = *tileset->tiles;
        // The list grows only as far as the highest ID so far: IDs 0 and then 3 give a size of 4,
        // with slots 1 and 2 left empty. IDs may come in any order, and a repeated ID replaces the
        // earlier tile.
        if (slots.size() <= static_cast<std::size_t>(tileID)) slots.resize(static_cast<std::size_t>(tileID) + 1);
        slots[static_cast<std::size_t>(tileID)] = made;
    }
    if (tileset->isAtlasActive()) tileset->loadGraphics();
    return tileset;
}

std::shared_ptr<models::scene::Tile> TilesetReader::readTile(const std::shared_ptr<io::tdx::scene::TdxTile>& record,
                                                             const std::shared_ptr<models::scene::Tileset>& tileset) {
    const std::int32_t id = record->getId();
    const std::int32_t collision = record->getCollision();
    const std::string metadata = record->getMetadata();
    const std::int32_t frames = record->getFrames();
    auto durations = detail::readInts(record->getDurations(), detail::toStep);
    std::shared_ptr<models::scene::AutotileFormat> format;
    const std::int32_t autotile = record->getAutotile();
    // An autotile of -1 means the tile has none. An ID the model doesn't hold, or a model without
    // a format table, also leaves the format null instead of failing.
    if (autotile != -1) {
        auto model = models::GameModel::get();
        if (model->autotileFormats) {
            auto it = model->autotileFormats->find(autotile);
            if (it != model->autotileFormats->end()) format = it->second.objectAs<models::scene::AutotileFormat>();
        }
    }
    // Stays null when there is nothing to merge, so users of the tile must expect null and not an
    // empty map.
    runtime::IntMapPtr mergeSet;
    const auto& merge = record->getAutotileMerge();
    const std::int32_t m = merge->length();
    if (m > 0) {
        mergeSet = std::make_shared<runtime::IntMap>();
        for (std::int32_t i = 0; i < m; ++i) {
            // Each ID is stored as its own key and value, which makes the map a set: 4, 7, 4
            // leaves the two entries 4 and 7.
            const std::int32_t tileID = merge->readInt();
            (*mergeSet)[tileID] = tileID;
        }
    }
    return std::make_shared<models::scene::Tile>(id, collision, metadata, frames, durations, format, mergeSet, tileset);
}

RUNTIME_CLASS_TABLE(TilesetReader, "com.corvex.io.TilesetReader")
    RUNTIME_METHOD(readTile)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TilesetReader)

}  // namespace com::corvex::io
