// Scene switching and loading, and behaviour attachment.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::loadScene(std::int32_t) { CORVEX_UNBUILT(); }
void Engine::initPhysics() { CORVEX_UNBUILT(); }
void Engine::loadActors() { CORVEX_UNBUILT(); }
void Engine::loadDeferredActors() { CORVEX_UNBUILT(); }
void Engine::initActorScripts() { CORVEX_UNBUILT(); }
void Engine::loadCamera() { CORVEX_UNBUILT(); }
void Engine::cleanup() { CORVEX_UNBUILT(); }
void Engine::switchScene(std::int32_t, TransitionPtr, TransitionPtr) { CORVEX_UNBUILT(); }
void Engine::enterScene() { CORVEX_UNBUILT(); }
bool Engine::isTransitioning() { CORVEX_UNBUILT(); }
bool Engine::isTransitioningOut() { CORVEX_UNBUILT(); }
void Engine::createActorInNextScene(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
void Engine::initBehaviors(BehaviorManagerPtr, runtime::TextMapPtr, const runtime::Dynamic&, EnginePtr, bool) {
    CORVEX_UNBUILT();
}

}  // namespace com::corvex
