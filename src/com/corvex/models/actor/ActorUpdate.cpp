// Actor: the update cycle and the screen state.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

void Actor::update(double) { CORVEX_UNBUILT(); }
void Actor::innerUpdate(double, bool) { CORVEX_UNBUILT(); }
void Actor::internalUpdate(double, bool) { CORVEX_UNBUILT(); }
void Actor::checkScreenState() { CORVEX_UNBUILT(); }
bool Actor::isOnScreen() { CORVEX_UNBUILT(); }
bool Actor::isInScene() { CORVEX_UNBUILT(); }
void Actor::killSelfAfterLeavingScreen() { CORVEX_UNBUILT(); }
std::string Actor::toString() const { return "[Actor " + std::to_string(ID) + "," + name() + "]"; }
void Actor::resetReal(double, double) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
