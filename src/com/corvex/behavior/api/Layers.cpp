// Layer settings, the background colour and the drawing layer.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::setColorBackground(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Script::getMiddleLayer() { CORVEX_UNBUILT(); }
std::int32_t Script::getTopLayer() { CORVEX_UNBUILT(); }
void Script::setBlendModeForLayer(RegularLayerPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::setDrawingLayer(RegularLayerPtr) { CORVEX_UNBUILT(); }
void Script::setDrawingLayerToActorLayer(ActorPtr) { CORVEX_UNBUILT(); }
void Script::setDrawingLayerToSceneLayer() { CORVEX_UNBUILT(); }
void Script::setScrollFactorForLayer(RegularLayerPtr, double, double) { CORVEX_UNBUILT(); }
void Script::setScrollSpeedForBackground(RegularLayerPtr, double, double) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
