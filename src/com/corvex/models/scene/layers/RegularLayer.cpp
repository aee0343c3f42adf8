/*
 * Sets up the state that scene layers share and leaves the scrolling to subclasses.
 */
#include "com/corvex/models/scene/layers/RegularLayer.h"

#include "com/corvex/utils/motion/TweenFloat.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene::layers {

RegularLayer::RegularLayer(std::int32_t ID, const std::string& layerName, std::int32_t order, double scrollFactorX,
                           double scrollFactorY, double opacity, std::optional<platform::BlendMode> blendMode)
    : ID(ID), layerName(layerName), order(order), scrollFactorX(scrollFactorX), scrollFactorY(scrollFactorY),
      opacity(opacity) {
    // Storing the opacity shows nothing by itself; alpha and blend mode belong to the sprite and
    // must be set through it.
    setAlpha(opacity);
    setBlendMode(blendMode);
}

// A plain RegularLayer ignores the camera and its own scroll factors. A subclass that should
// scroll has to do all the moving in its override, as BackgroundLayer does.
void RegularLayer::updatePosition(double, double, double) {}

RUNTIME_CLASS_TABLE(RegularLayer, "com.corvex.models.scene.layers.RegularLayer")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(layerName)
    RUNTIME_FIELD(order)
    RUNTIME_FIELD(scrollFactorX)
    RUNTIME_FIELD(scrollFactorY)
    RUNTIME_FIELD(opacity)
    RUNTIME_FIELD(alphaTween)
    RUNTIME_METHOD(updatePosition)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::int32_t, double, double, double,
                        std::optional<platform::BlendMode>)
RUNTIME_CLASS_TABLE_END(RegularLayer)

}  // namespace com::corvex::models::scene::layers
