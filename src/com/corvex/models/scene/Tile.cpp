#include "com/corvex/models/scene/Tile.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Tileset.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

std::shared_ptr<platform::Rectangle> Tile::dummyRect = std::make_shared<platform::Rectangle>();

Tile::Tile(std::int32_t tileID, std::int32_t collisionID, const std::string& metadata, std::int32_t frameIndex,
           const runtime::ListPtr& durations, const std::shared_ptr<AutotileFormat>&, const runtime::IntMapPtr&,
           const std::shared_ptr<Tileset>& parent)
    : tileID(tileID), collisionID(collisionID), metadata(metadata), frameIndex(frameIndex), parent(parent),
      durations(durations) {}

void Tile::update(double) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::Rectangle> Tile::getSource(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::Rectangle> Tile::sourceRect(const std::shared_ptr<platform::Point>&, std::int32_t) {
    CORVEX_UNBUILT();
}
void Tile::loadGraphics() { CORVEX_UNBUILT(); }
void Tile::unloadGraphics() { CORVEX_UNBUILT(); }
void Tile::loadAnimationPixels(const std::shared_ptr<platform::BitmapData>&) { CORVEX_UNBUILT(); }
runtime::ListPtr Tile::createAutotileAnimations(const std::shared_ptr<platform::BitmapData>&,
                                                const std::shared_ptr<AutotileFormat>&) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(Tile, "com.corvex.models.scene.Tile")
    RUNTIME_FIELD(tileID)
    RUNTIME_FIELD(collisionID)
    RUNTIME_FIELD(metadata)
    RUNTIME_FIELD(frameIndex)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(autotileFormat)
    RUNTIME_FIELD(autotiles)
    RUNTIME_FIELD(autotileMergeSet)
    RUNTIME_FIELD(pixels)
    RUNTIME_FIELD(durations)
    RUNTIME_FIELD(frames)
    RUNTIME_FIELD(currFrame)
    RUNTIME_FIELD(currTime)
    RUNTIME_FIELD(updateSource)
    RUNTIME_FIELD(data)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(getSource)
    RUNTIME_METHOD(sourceRect)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(loadAnimationPixels)
    RUNTIME_METHOD(createAutotileAnimations)
    RUNTIME_STATIC_FIELD(dummyRect)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, runtime::ListPtr,
                        std::shared_ptr<AutotileFormat>, runtime::IntMapPtr, std::shared_ptr<Tileset>)
RUNTIME_CLASS_TABLE_END(Tile)

}  // namespace com::corvex::models::scene
