#include "com/corvex/models/scene/layers/BackgroundLayer.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene::layers {

BackgroundLayer::BackgroundLayer(std::int32_t ID, const std::string& layerName, std::int32_t order,
                                 double scrollFactorX, double scrollFactorY, double opacity,
                                 std::optional<platform::BlendMode> blendMode, std::int32_t resourceID,
                                 bool customScroll)
    : RegularLayer(ID, layerName, order, scrollFactorX, scrollFactorY, opacity, blendMode), resourceID(resourceID),
      customScroll(customScroll) {}

void BackgroundLayer::load() { CORVEX_UNBUILT(); }
void BackgroundLayer::loadFromImg(const std::shared_ptr<platform::BitmapData>&, bool) { CORVEX_UNBUILT(); }
void BackgroundLayer::reload(std::int32_t) { CORVEX_UNBUILT(); }
void BackgroundLayer::setImage(const std::shared_ptr<platform::BitmapData>&) { CORVEX_UNBUILT(); }
void BackgroundLayer::setScrollFactor(double, double) { CORVEX_UNBUILT(); }
void BackgroundLayer::setScrollSpeed(double, double) { CORVEX_UNBUILT(); }
void BackgroundLayer::updatePosition(double, double, double) { CORVEX_UNBUILT(); }
void BackgroundLayer::updateAnimation(double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BackgroundLayer, "com.corvex.models.scene.layers.BackgroundLayer")
    RUNTIME_FIELD(model)
    RUNTIME_FIELD(bitmap)
    RUNTIME_FIELD(resourceID)
    RUNTIME_FIELD(customScroll)
    RUNTIME_FIELD(isAnimated)
    RUNTIME_FIELD(frameCount)
    RUNTIME_FIELD(currIndex)
    RUNTIME_FIELD(currTime)
    RUNTIME_FIELD(cacheIndex)
    RUNTIME_FIELD(cacheWidth)
    RUNTIME_FIELD(cacheHeight)
    RUNTIME_FIELD(bgChild)
    RUNTIME_METHOD(load)
    RUNTIME_METHOD(loadFromImg)
    RUNTIME_METHOD(reload)
    RUNTIME_METHOD(setImage)
    RUNTIME_METHOD(setScrollFactor)
    RUNTIME_METHOD(setScrollSpeed)
    RUNTIME_METHOD(getBitmap)
    RUNTIME_METHOD(updateAnimation)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::int32_t, double, double, double,
                        std::optional<platform::BlendMode>, std::int32_t, bool)
RUNTIME_CLASS_TABLE_END(BackgroundLayer)

}  // namespace com::corvex::models::scene::layers
