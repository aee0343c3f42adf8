// The layer stack and the layer lookups; moving actors between layers.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::initLayers() { CORVEX_UNBUILT(); }
std::int32_t Engine::getTopLayer() { CORVEX_UNBUILT(); }
std::int32_t Engine::getBottomLayer() { CORVEX_UNBUILT(); }
std::int32_t Engine::getMiddleLayer() { CORVEX_UNBUILT(); }
Engine::RegularLayerPtr Engine::getLayer(std::int32_t, const std::string&) { CORVEX_UNBUILT(); }
Engine::RegularLayerPtr Engine::getLayerById(std::int32_t, bool) { CORVEX_UNBUILT(); }
Engine::RegularLayerPtr Engine::getLayerByName(const std::string&, bool) { CORVEX_UNBUILT(); }
Engine::LayerPtr Engine::getLayerByOrder(std::int32_t) { CORVEX_UNBUILT(); }
void Engine::sendToBack(ActorPtr) { CORVEX_UNBUILT(); }
void Engine::sendBackward(ActorPtr) { CORVEX_UNBUILT(); }
void Engine::bringToFront(ActorPtr) { CORVEX_UNBUILT(); }
void Engine::bringForward(ActorPtr) { CORVEX_UNBUILT(); }
std::int32_t Engine::getNumberOfLayers() { CORVEX_UNBUILT(); }
std::int32_t Engine::getOrderOfLayer(RegularLayerPtr) { CORVEX_UNBUILT(); }
void Engine::moveLayerToOrder(RegularLayerPtr, std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Engine::getNextLayerID() { CORVEX_UNBUILT(); }
void Engine::insertLayer(RegularLayerPtr, std::int32_t) { CORVEX_UNBUILT(); }
void Engine::removeLayer(RegularLayerPtr) { CORVEX_UNBUILT(); }
void Engine::refreshLayers() { CORVEX_UNBUILT(); }
void Engine::setScrollFactor(std::int32_t, double, std::optional<double>) { CORVEX_UNBUILT(); }
void Engine::setLayerScrollFactor(RegularLayerPtr, double, std::optional<double>) { CORVEX_UNBUILT(); }

}  // namespace com::corvex
