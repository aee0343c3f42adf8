/*
 * Handles an actor's four tweens as one group, so that the actor can stop, hold or resume them
 * with a single call, and registers the class for access through the runtime.
 */
#include "com/corvex/models/actor/ActorTweenProperties.h"

#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

// A tween that is not active is passed over, so the manager is asked to cancel only those still
// running.
void ActorTweenProperties::cancel() {
    const utils::motion::TweenObjectPtr tweens[] = {xy, angle, alpha, realScaleXY};
    for (const auto& tween : tweens)
        if (tween && tween->active) utils::motion::TweenManager::cancel(tween);
}

// Unlike cancel(), this marks idle tweens as well as running ones.
void ActorTweenProperties::pause() {
    const utils::motion::TweenObjectPtr tweens[] = {xy, angle, alpha, realScaleXY};
    for (const auto& tween : tweens)
        if (tween) tween->paused = true;
}

void ActorTweenProperties::unpause() {
    const utils::motion::TweenObjectPtr tweens[] = {xy, angle, alpha, realScaleXY};
    for (const auto& tween : tweens)
        if (tween) tween->paused = false;
}

RUNTIME_CLASS_TABLE(ActorTweenProperties, "com.corvex.models.actor.ActorTweenProperties")
    RUNTIME_FIELD(xy)
    RUNTIME_FIELD(angle)
    RUNTIME_FIELD(alpha)
    RUNTIME_FIELD(realScaleXY)
    RUNTIME_METHOD(cancel)
    RUNTIME_METHOD(pause)
    RUNTIME_METHOD(unpause)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ActorTweenProperties)

}  // namespace com::corvex::models::actor
