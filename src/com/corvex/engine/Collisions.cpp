// Collision dispatch to the scene collision listeners.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::handleCollision(ActorPtr, CollisionPtr) { CORVEX_UNBUILT(); }

}  // namespace com::corvex
