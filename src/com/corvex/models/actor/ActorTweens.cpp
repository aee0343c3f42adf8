// Actor: its tweens of position, angle, alpha and scale.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/utils/motion/EasingFunction.h"

namespace com::corvex::models {

void Actor::cancelTweens() { CORVEX_UNBUILT(); }
void Actor::fadeTo(double, double, const EasingPtr&) { CORVEX_UNBUILT(); }
void Actor::growTo(double, double, double, const EasingPtr&) { CORVEX_UNBUILT(); }
void Actor::spinTo(double, double, const EasingPtr&) { CORVEX_UNBUILT(); }
void Actor::spinBy(double, double, const EasingPtr&) { CORVEX_UNBUILT(); }
void Actor::moveTo(double, double, double, const EasingPtr&) { CORVEX_UNBUILT(); }
void Actor::moveBy(double, double, double, const EasingPtr&) { CORVEX_UNBUILT(); }
void Actor::updateTweenXY() { CORVEX_UNBUILT(); }
void Actor::updateTweenAngle() { CORVEX_UNBUILT(); }
void Actor::updateTweenAlpha() { CORVEX_UNBUILT(); }
void Actor::updateTweenScaleXY() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
