/*
 * Declares the reader that converts a tileset record, and through readTile its tile records, into
 * model objects.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/io/AbstractReader.h"

namespace com::corvex::io::tdx::scene {
class TdxTile;
}
namespace com::corvex::models::scene {
class Tile;
class Tileset;
}  // namespace com::corvex::models::scene

namespace com::corvex::io {

/// Reads "TdxTileset" records into a Tileset and its tiles.
class TilesetReader : public AbstractReader {
    RUNTIME_CLASS(TilesetReader, AbstractReader)

    bool accepts(const std::string& type) override;
    std::shared_ptr<models::Resource> read(const std::shared_ptr<::tdx::TdxObject>& record) override;
    // Builds one tile that is given its tileset, without adding it there: the caller must put it
    // in the slot of its ID.
    std::shared_ptr<models::scene::Tile> readTile(const std::shared_ptr<io::tdx::scene::TdxTile>& record,
                                                  const std::shared_ptr<models::scene::Tileset>& tileset);
};

}  // namespace com::corvex::io
