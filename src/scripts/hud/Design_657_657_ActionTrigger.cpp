/*
 * Lets an actor be used with Enter while the player is in contact with it. The update listener and
 * the collision listener both report to contact, which raises _CanPressEnterTemp and sets the
 * HUD's prompt; the next update moves that flag into _CanPressEnter. The key listener accepts
 * either flag and hands the actor to the HUD, and the event named by TriggerEvent is sent later,
 * by a separate call.
 */
#include "scripts/hud/Design_657_657_ActionTrigger.h"

#include <memory>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Collision.h"
#include "game/ui/EasyMath.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_657_657_ActionTrigger::Design_657_657_ActionTrigger(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, ACTION_TRIGGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_657_657_ActionTrigger::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) {
                               if (!enabled(*this) || isTransitioning()) return;
                               // The copy and the clearing must come before the contact below, or
                               // that contact would be wiped at once. A contact in step 1 is
                               // copied in step 2 and, without a new one, gone in step 3, so the
                               // permission ends by itself when the player leaves.
                               _CanPressEnter = _CanPressEnterTemp;
                               _CanPressEnterTemp = false;
                               // The player's engine actor is drawn at its place on
                               // the screen, never in the scene's layout where this
                               // actor lies, so the two never collide: standing on
                               // the trigger's cell is the contact, as for the star
                               // and exit tiles beside it.
                               if (const auto p = support::playerOnCellOf(actor.lock())) contact(p, true);
                           }));
    addCollisionListener(actor.lock(), makeFunction([this](const List& a) {
                             if (a.empty()) return;
                             auto event = a[0].objectAs<com::corvex::models::actor::Collision>();
                             if (!event) return;
                             const auto self = actor.lock(), other = event->otherActor.lock();
                             // Both actors are held weakly, and either may be gone by the time the
                             // event is handled.
                             if (!self || !other) return;
                             const double d = game::ui::EasyMath::distance_to_target(
                                 Dynamic(runtime::ObjectPtr(self)), Dynamic(runtime::ObjectPtr(other)));
                             // The limit is strict: with tiles 32 wide, a distance of 47 is within
                             // reach and 48 is not.
                             contact(other, d < REACH * getTileWidth());
                         }));
    addKeyStateListener("enter", makeFunction([this](const List& a) {
                            // The prompt is up from the contact of the last step
                            // on; a press the player makes on seeing it is taken
                            // then too, not left to open the inventory.
                            if (!support::pressed(a) || !enabled(*this) || !(_CanPressEnter || _CanPressEnterTemp))
                                return;
                            sayToScene("HUD Behavior", "_customBlock_hud_add_action",
                                       std::make_shared<List>(List{Dynamic(runtime::ObjectPtr(actor.lock()))}));
                        }));
}

void Design_657_657_ActionTrigger::contact(const ActorPtr& other, bool withinReach) {
    if (!other || !enabled(*this) || isTransitioning() || other->getGroupID() != 0 || !withinReach) return;
    // Raised before the prompt is looked at, so a trigger without a prompt still takes Enter and
    // leaves the HUD's text alone.
    _CanPressEnterTemp = true;
    if (_PromptString.empty()) return;
    setValueForScene("HUD Behavior", "_PromptString", Dynamic(_PromptString));
    setValueForScene("HUD Behavior", "_ClearPromptString", Dynamic(false));
}

void Design_657_657_ActionTrigger::_customEvent_DoAction() {
    // A TriggerEvent of "Open" becomes "_customEvent_Open", so the receiving method must carry
    // that prefix. SceneEvent chooses between the scene's behaviours and the actor's own.
    const std::string message = "_customEvent_" + TriggerEvent;
    if (SceneEvent) {
        shoutToScene(message, nullptr);
        return;
    }
    if (const auto self = actor.lock()) self->shout(message, nullptr);
}

bool Design_657_657_ActionTrigger::_customBlock_rte_didenter() {
    if (TriggerEvent.empty()) return false;
    if (const auto self = actor.lock()) self->shout("_customEvent_" + TriggerEvent, nullptr);
    // Read after the shout, so that a handler calling _customBlock_rte_setflag during it can
    // report that it acted.
    return _DidSomething;
}

void Design_657_657_ActionTrigger::_customBlock_rte_setflag() { _DidSomething = true; }

RUNTIME_CLASS_TABLE(Design_657_657_ActionTrigger, "scripts.Design_657_657_ActionTrigger")
    ACTION_TRIGGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_DoAction)
    RUNTIME_METHOD(_customBlock_rte_didenter)
    RUNTIME_METHOD(_customBlock_rte_setflag)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_657_657_ActionTrigger)

}  // namespace scripts
