// The scene, added layers and backgrounds, dynamic tiles, debug drawing.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::disableDebugDrawing() { CORVEX_UNBUILT(); }
void Script::enableDebugDrawing() { CORVEX_UNBUILT(); }
Script::ActorPtr Script::getCamera() { CORVEX_UNBUILT(); }
std::int32_t Script::getCurrentScene() { CORVEX_UNBUILT(); }
std::string Script::getCurrentSceneName() { CORVEX_UNBUILT(); }
void Script::addBackground(const std::string&, const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
void Script::addTileLayer(const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
void Script::changeBackground(RegularLayerPtr, const std::string&) { CORVEX_UNBUILT(); }
void Script::createDynamicTile(B2ShapePtr, double, double, std::int32_t, double, double) { CORVEX_UNBUILT(); }
void Script::fadeTileLayerTo(RegularLayerPtr, double, double, EasingPtr) { CORVEX_UNBUILT(); }
std::int32_t Script::getBottomLayer() { CORVEX_UNBUILT(); }
void Script::enableContinuousCollisions() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
