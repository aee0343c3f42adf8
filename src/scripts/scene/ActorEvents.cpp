/*
 * Runs the start-up effect of an actor's event sheet and enters the sheet classes in the runtime's
 * class tables. One method serves them all: it switches on the kind fixed at construction, and
 * either acts on the actor at once, queues a delayed task, or does both. The tables of the
 * generated classes come from the same list that declares them in the header, so a class and its
 * table cannot drift apart.
 */
#include "scripts/scene/ActorEvents.h"

#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

void ActorEventSheet::init() {
    switch (kind) {
        case ActorSheetKind::Quiet: return;
        case ActorSheetKind::Shadowless:
            // The task belongs to the actor: it ends unrun with the actor.
            runLater(20, runtime::makeFunction([this](const runtime::List&) {
                         // The closure holds the sheet, not the actor, and locks the weak
                         // reference only when the task runs.
                         game::facade::BrenicEngine::setShadowMultiplier(actor.lock(), 0);
                     }),
                     actor.lock());
            return;
        case ActorSheetKind::TraceFlag:
            if (auto a = actor.lock()) a->drawTrace = true;
            return;
        case ActorSheetKind::Hidden:
            if (auto a = actor.lock()) a->disableActorDrawing();
            return;
        case ActorSheetKind::HiddenMarker:
            if (auto a = actor.lock()) {
                a->makeAlwaysSimulate();
                a->disableActorDrawing();
            }
            return;
        case ActorSheetKind::ExpiringParticle:
            if (auto a = actor.lock()) a->killSelfAfterLeavingScreen();
            runLater(2000, runtime::makeFunction([this](const runtime::List&) {
                         // Whether the sheet is enabled is asked when the 2000 ms are up, not when
                         // the task is queued.
                         if (support::enabled(*this)) recycleActor(actor.lock());
                     }),
                     actor.lock());
            return;
    }
}

RUNTIME_CLASS_TABLE(ActorEventSheet, "scripts.ActorEventSheet")
    RUNTIME_METHOD(init)
RUNTIME_CLASS_TABLE_END(ActorEventSheet)

#define BRENIC_ACTOR_SHEET_TABLE(ID, KIND)                                   \
    RUNTIME_CLASS_TABLE(ActorEvents_##ID, "scripts.ActorEvents_" #ID)        \
        RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)        \
    RUNTIME_CLASS_TABLE_END(ActorEvents_##ID)
BRENIC_EACH_ACTOR_SHEET(BRENIC_ACTOR_SHEET_TABLE)
#undef BRENIC_ACTOR_SHEET_TABLE

}  // namespace scripts
