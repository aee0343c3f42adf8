// Actor: death and removal, pausing, anchoring to the screen and following.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

void Actor::die() { CORVEX_UNBUILT(); }
void Actor::destroy() { CORVEX_UNBUILT(); }
bool Actor::isAlive() { CORVEX_UNBUILT(); }
bool Actor::isDying() { return dying; }
bool Actor::isPausable() { CORVEX_UNBUILT(); }
bool Actor::isPaused() { return paused; }
void Actor::pause() { CORVEX_UNBUILT(); }
void Actor::unpause() { CORVEX_UNBUILT(); }
void Actor::anchorToScreen() { CORVEX_UNBUILT(); }
void Actor::unanchorFromScreen() { CORVEX_UNBUILT(); }
bool Actor::isAnchoredToScreen() { return isHUD; }
void Actor::follow(const ActorPtr&) { CORVEX_UNBUILT(); }
void Actor::followWithOffset(const ActorPtr&, int32_t, int32_t) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
