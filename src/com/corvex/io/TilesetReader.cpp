#include "com/corvex/io/TilesetReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/io/tdx/scene/TdxTile.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool TilesetReader::accepts(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> TilesetReader::read(const std::shared_ptr<::tdx::TdxObject>&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::scene::Tile> TilesetReader::readTile(const std::shared_ptr<io::tdx::scene::TdxTile>&,
                                                             const std::shared_ptr<models::scene::Tileset>&) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(TilesetReader, "com.corvex.io.TilesetReader")
    RUNTIME_METHOD(readTile)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TilesetReader)

}  // namespace com::corvex::io
