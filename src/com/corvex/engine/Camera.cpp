// Camera, zoom, screen shake, colour background, statistics overlay, shaders and units.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::addShader(PostProcessPtr) { CORVEX_UNBUILT(); }
void Engine::clearShaders() { CORVEX_UNBUILT(); }
void Engine::toggleShadersForHUD() { CORVEX_UNBUILT(); }
void Engine::resetShaders() { CORVEX_UNBUILT(); }
void Engine::setStatsVisible(bool) { CORVEX_UNBUILT(); }
void Engine::setColorBackground(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Engine::shakeScreen(double, double) { CORVEX_UNBUILT(); }
void Engine::stopShakingScreen() { CORVEX_UNBUILT(); }
void Engine::cameraFollow(ActorPtr, std::optional<bool>, std::optional<bool>) { CORVEX_UNBUILT(); }
void Engine::moveCamera(double, double) { CORVEX_UNBUILT(); }
void Engine::setZoom(double) { CORVEX_UNBUILT(); }
double Engine::getPhysicalWidth() { CORVEX_UNBUILT(); }
double Engine::getPhysicalHeight() { CORVEX_UNBUILT(); }
void Engine::setOffscreenTolerance(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
double Engine::toPhysicalUnits(double) { CORVEX_UNBUILT(); }
double Engine::toPixelUnits(double) { CORVEX_UNBUILT(); }
Engine::B2Vec2Ptr Engine::vToPhysicalUnits(B2Vec2Ptr) { CORVEX_UNBUILT(); }
Engine::B2Vec2Ptr Engine::vToPixelUnits(B2Vec2Ptr) { CORVEX_UNBUILT(); }

}  // namespace com::corvex
