// Tiles and tile layers.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

Script::TilePtr Script::getTileAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
std::int32_t Script::getTileColIDAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
std::string Script::getTileDataAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
std::string Script::getTileDataForCollision(CollisionPtr, CollisionPointPtr) { CORVEX_UNBUILT(); }
Script::TilePtr Script::getTileForCollision(CollisionPtr, CollisionPointPtr) { CORVEX_UNBUILT(); }
std::int32_t Script::getTileHeight() { CORVEX_UNBUILT(); }
std::int32_t Script::getTileIDAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
Script::TileLayerPtr Script::getTileLayerAt(RegularLayerPtr) { CORVEX_UNBUILT(); }
double Script::getTileLayerOpacity(RegularLayerPtr) { CORVEX_UNBUILT(); }
std::int32_t Script::getTilePosition(const runtime::Dynamic&, double) { CORVEX_UNBUILT(); }
std::int32_t Script::getTilesetIDAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
std::int32_t Script::getTilesetIDByName(const std::string&) { CORVEX_UNBUILT(); }
std::int32_t Script::getTileWidth() { CORVEX_UNBUILT(); }
void Script::hideTileLayer(RegularLayerPtr) { CORVEX_UNBUILT(); }
void Script::removeTileAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
void Script::setTileAt(std::int32_t, std::int32_t, RegularLayerPtr, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::showTileLayer(RegularLayerPtr) { CORVEX_UNBUILT(); }
bool Script::tileCollisionAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }
bool Script::tileExistsAt(std::int32_t, std::int32_t, RegularLayerPtr) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
