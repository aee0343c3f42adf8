// Actor creation, registry, pools and recycling; groups.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::optimizePool() { CORVEX_UNBUILT(); }
Engine::ActorPtr Engine::createActor(ActorInstancePtr, std::optional<bool>) { CORVEX_UNBUILT(); }
void Engine::removeActor(ActorPtr) { CORVEX_UNBUILT(); }
void Engine::removeActorFromLayer(ActorPtr, LayerPtr) { CORVEX_UNBUILT(); }
void Engine::moveActorToLayer(ActorPtr, LayerPtr) { CORVEX_UNBUILT(); }
void Engine::recycleActor(ActorPtr) { CORVEX_UNBUILT(); }
Engine::ActorPtr Engine::getRecycledActorOfType(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Engine::ActorPtr Engine::getRecycledActorOfTypeOnLayer(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Engine::ActorPtr Engine::createActorOfType(ActorTypePtr, double, double, std::int32_t) { CORVEX_UNBUILT(); }
Engine::ActorPtr Engine::getActor(std::int32_t) { CORVEX_UNBUILT(); }
runtime::ListPtr Engine::getActorsOfType(ActorTypePtr) { CORVEX_UNBUILT(); }
runtime::ListPtr Engine::getRecycledActorsOfType(ActorTypePtr) { CORVEX_UNBUILT(); }
std::int32_t Engine::getNumberOfActorsWithinLayer(RegularLayerPtr) { CORVEX_UNBUILT(); }
Engine::GroupPtr Engine::getGroup(std::int32_t, ActorPtr) { CORVEX_UNBUILT(); }
Engine::GroupPtr Engine::getGroupByName(const std::string&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex
