#include "com/corvex/models/scene/Layer.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

Layer::Layer(std::int32_t ID, const std::string& layerName, std::int32_t order, double scrollFactorX,
             double scrollFactorY, double opacity, std::optional<platform::BlendMode> blendMode,
             const std::shared_ptr<TileLayer>& tiles)
    : RegularLayer(ID, layerName, order, scrollFactorX, scrollFactorY, opacity, blendMode), tiles(tiles) {}

void Layer::clear() { CORVEX_UNBUILT(); }
void Layer::updatePosition(double, double, double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Layer, "com.corvex.models.scene.Layer")
    RUNTIME_FIELD(tiles)
    RUNTIME_FIELD(actorContainer)
    RUNTIME_FIELD(overlay)
    RUNTIME_FIELD(attachedImages)
    RUNTIME_FIELD(cameraMoved)
    RUNTIME_FIELD(cameraOldX)
    RUNTIME_FIELD(cameraOldY)
    RUNTIME_METHOD(clear)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::int32_t, double, double, double,
                        std::optional<platform::BlendMode>, std::shared_ptr<TileLayer>)
RUNTIME_CLASS_TABLE_END(Layer)

}  // namespace com::corvex::models::scene
