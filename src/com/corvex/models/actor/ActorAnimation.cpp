// Actor: its animations, the switch between them and the origin point.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

void Actor::addAnim(const std::shared_ptr<actor::Animation>&) { CORVEX_UNBUILT(); }
void Actor::addAnimation(const std::string&, const std::shared_ptr<graphics::BitmapAnimation>&) { CORVEX_UNBUILT(); }
void Actor::reloadAnimationGraphics(int32_t) { CORVEX_UNBUILT(); }
std::string Actor::getAnimation() { return currAnimationName; }
void Actor::setAnimation(const std::string&) { CORVEX_UNBUILT(); }
void Actor::switchAnimation(const std::string&, bool) { CORVEX_UNBUILT(); }
void Actor::switchToDefaultAnimation() { CORVEX_UNBUILT(); }
bool Actor::isAnimationPlaying() { CORVEX_UNBUILT(); }
int32_t Actor::getCurrentFrame() { CORVEX_UNBUILT(); }
void Actor::setCurrentFrame(int32_t) { CORVEX_UNBUILT(); }
int32_t Actor::getNumFrames() { CORVEX_UNBUILT(); }
void Actor::setOriginPoint(int32_t, int32_t) { CORVEX_UNBUILT(); }
double Actor::adjustByWidth(bool) { CORVEX_UNBUILT(); }
double Actor::adjustByHeight(bool) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
