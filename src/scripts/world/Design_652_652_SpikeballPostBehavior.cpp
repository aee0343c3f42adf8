/*
 * Ties a post to one spikeball and switches that ball on or off, depending on whether the camera's
 * sector is the post's. The first check in the right sector that finds a live ball binds the
 * nearest one, and later checks reuse it. The post writes its centre and settings into the ball's
 * "Rotate Around Point" behaviour and leaves the movement to that.
 */
#include "scripts/world/Design_652_652_SpikeballPostBehavior.h"

#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/EasyMath.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;

Design_652_652_SpikeballPostBehavior::Design_652_652_SpikeballPostBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, SPIKEBALL_POST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
    _SpikeballType = getActorType(SPIKEBALL_TYPE);
}

void Design_652_652_SpikeballPostBehavior::bindNearest() {
    const auto post = actor.lock();
    // Negative means that no ball has been measured yet, so the first live candidate is accepted
    // at whatever distance.
    _Distance = -1;
    const auto candidates = _SpikeballType ? getActorsOfType(_SpikeballType) : nullptr;
    if (!candidates) return;
    // A snapshot: nothing here changes the engine's list, but it is theirs.
    const runtime::List all = *candidates;
    for (const auto& c : all) {
        const auto ball = c.objectAs<com::corvex::models::Actor>();
        if (!ball || ball->dead || ball->recycled) continue;
        const double d = game::ui::EasyMath::distance_to_target(Dynamic(post), Dynamic(ball));
        // Distances of 120, 80 and 95 leave the ball at 80 bound; on a tie the earlier one in the
        // list stays.
        if (_Distance < 0 || d < _Distance) {
            _Spikeball = ball;
            _Distance = d;
        }
    }
}

void Design_652_652_SpikeballPostBehavior::_customEvent_CheckPlayerSector() {
    const auto post = actor.lock();
    if (!post) return;
    if (BrenicEngine::getCameraSector() != support::reportedSector(post)) {
        _PlayerinSector = false;
        // The ball is deactivated but stays bound, so a return to the sector finds the same one.
        if (_Spikeball && _Spikeball->isAlive())
            _Spikeball->say("Rotate Around Point", "_customEvent_deactivate", nullptr);
        return;
    }
    if (!_Spikeball) bindNearest();
    if (!_Spikeball) {
        RUNTIME_TRACE("No spikeball found :(");
        return;
    }
    RUNTIME_TRACE("Spikeball is " + _Spikeball->toString() + " distance of " + support::numberText(_Distance));
    _PlayerinSector = true;
    // Dereferences _Spikeball unchecked, so it may be used only after the null test above.
    const auto set = [this](const char* field, const Dynamic& value) {
        _Spikeball->setValue("Rotate Around Point", field, value);
    };
    set("Speed", Dynamic(Speed));
    set("CenterX", Dynamic(post->getXCenter()));
    set("CenterY", Dynamic(post->getYCenter()));
    set("Speed1", Dynamic(Speed1));
    set("Speed2", Dynamic(Speed2));
    set("TrapDistance", Dynamic(TrapDistance));
    set("TrapProbability", Dynamic(TrapProbability));
    set("Post", Dynamic(post));
    // Sent last, so the ball starts with this post's centre, speeds and trap values already in
    // place.
    _Spikeball->say("Rotate Around Point", "_customEvent_activate", nullptr);
}

RUNTIME_CLASS_TABLE(Design_652_652_SpikeballPostBehavior, "scripts.Design_652_652_SpikeballPostBehavior")
    SPIKEBALL_POST_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_CheckPlayerSector)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_652_652_SpikeballPostBehavior)

}  // namespace scripts
