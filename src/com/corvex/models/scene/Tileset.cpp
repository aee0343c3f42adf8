#include "com/corvex/models/scene/Tileset.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

std::shared_ptr<platform::Rectangle> Tileset::temp = std::make_shared<platform::Rectangle>();

Tileset::Tileset(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t framesAcross,
                 std::int32_t framesDown, std::int32_t tileWidth, std::int32_t tileHeight, bool readableImages,
                 const runtime::ListPtr& tiles)
    : Resource(ID, name, atlasID), framesAcross(framesAcross), framesDown(framesDown), tileWidth(tileWidth),
      tileHeight(tileHeight), tiles(tiles), readableImages(readableImages) {}

void Tileset::loadGraphics() { CORVEX_UNBUILT(); }
void Tileset::unloadGraphics() { CORVEX_UNBUILT(); }
void Tileset::reloadGraphics(std::int32_t) { CORVEX_UNBUILT(); }
void Tileset::setupFLTileset() { CORVEX_UNBUILT(); }
std::shared_ptr<platform::BitmapData> Tileset::convertPixels(const std::shared_ptr<platform::BitmapData>&) {
    CORVEX_UNBUILT();
}
std::shared_ptr<platform::Rectangle> Tileset::getImageSourceForTile(std::int32_t, std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(Tileset, "com.corvex.models.scene.Tileset")
    RUNTIME_FIELD(framesAcross)
    RUNTIME_FIELD(framesDown)
    RUNTIME_FIELD(tileWidth)
    RUNTIME_FIELD(tileHeight)
    RUNTIME_FIELD(tiles)
    RUNTIME_FIELD(readableImages)
    RUNTIME_FIELD(graphicsLoaded)
    RUNTIME_FIELD(pixels)
    RUNTIME_FIELD(flTileset)
    RUNTIME_FIELD(sheetMap)
    RUNTIME_METHOD(setupFLTileset)
    RUNTIME_METHOD(convertPixels)
    RUNTIME_METHOD(getImageSourceForTile)
    RUNTIME_STATIC_FIELD(temp)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, std::int32_t, std::int32_t,
                        std::int32_t, bool, runtime::ListPtr)
RUNTIME_CLASS_TABLE_END(Tileset)

}  // namespace com::corvex::models::scene
