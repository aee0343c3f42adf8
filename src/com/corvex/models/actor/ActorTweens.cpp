// Actor: its tweens of position, angle, alpha and scale.

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/motion/EasingFunction.h"

namespace com::corvex::models {

namespace {

// Seconds to the tween's milliseconds, truncated toward zero.
int32_t tweenMs(double seconds) { return utils::toInt32(seconds * 1000); }

}  // namespace

// An actor without tween properties is accepted here; the methods below need tweenProps to be set.
void Actor::cancelTweens() {
    if (tweenProps) tweenProps->cancel();
}

// The fade starts from the present alpha, so one begun halfway through another carries on without
// a jump. A duration of 0.25 becomes 250 ms.
void Actor::fadeTo(double value, double duration, const EasingPtr& easing) {
    tweenProps->alpha->tween(alpha(), value, easing, tweenMs(duration));
}

void Actor::growTo(double scaleX, double scaleY, double duration, const EasingPtr& easing) {
    tweenProps->realScaleXY->tween(realScaleX, scaleX, realScaleY, scaleY, easing, tweenMs(duration));
}

void Actor::spinTo(double angle, double duration, const EasingPtr& easing) {
    tweenProps->angle->tween(getAngleInDegrees(), angle, easing, tweenMs(duration));
}

// The sum is not wrapped: from 350 degrees, a turn by 20 aims at 370 and not at 10, so the tween
// runs forward through 20 degrees.
void Actor::spinBy(double angle, double duration, const EasingPtr& easing) {
    spinTo(getAngleInDegrees() + angle, duration, easing);
}

void Actor::moveTo(double x, double y, double duration, const EasingPtr& easing) {
    tweenProps->xy->tween(getX(false), x, getY(false), y, easing, tweenMs(duration));
}

// The target is fixed from the position at the time of the call; later moves of the actor do not
// shift it.
void Actor::moveBy(double x, double y, double duration, const EasingPtr& easing) {
    moveTo(getX(false) + x, getY(false) + y, duration, easing);
}

void Actor::updateTweenXY() {
    const auto& xy = tweenProps->xy;
    // The step is the gap between the tween's value and the actor's actual position, not the
    // tween's own last step. An actor held at 40 while the tween reaches 55 is asked to move 15.
    if (physicsMode != 0) {
        // A simple-physics actor stops at solid masks on its way.
        moveActorBy(xy->value1 - getX(false), xy->value2 - getY(false), false, false);
        updateMatrix = true;
    } else {
        setXY(xy->value1, xy->value2);
    }
    if (xy->finished && currOffset) resetReal(realX, realY);
}

void Actor::updateTweenAngle() { setAngle(tweenProps->angle->value, false); }

void Actor::updateTweenAlpha() { setAlpha(tweenProps->alpha->value); }

// Both scales are stored before the body is updated, so it never gets one new and one old value.
void Actor::updateTweenScaleXY() {
    realScaleX = tweenProps->realScaleXY->value1;
    realScaleY = tweenProps->realScaleXY->value2;
    updateBodyScale();
}

}  // namespace com::corvex::models
