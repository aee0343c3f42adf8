// The recording behaviour of the actor stage.

#include "game/actors/ActorStage.h"

#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace scripts {

// A script class writes each message it receives to a shared static log under its own name, and
// ActorStage::recorded builds an actor that carries this script through a Behavior naming it by
// its registered class name.
Design_9_9_Recorder::Design_9_9_Recorder(std::int32_t, ActorPtr owner, std::shared_ptr<com::corvex::Engine>)
    : com::corvex::behavior::ActorScript(owner) {}

void Design_9_9_Recorder::forwardMessage(const std::string& msg) {
    log.push_back(name + ":" + msg);
    // Runs after the push, so the callback already finds this message in the log. The actor it
    // gets is null if the owner is gone.
    if (onMessage) onMessage(actor.lock(), msg);
}

RUNTIME_CLASS_TABLE(Design_9_9_Recorder, "scripts.Design_9_9_Recorder")
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, std::shared_ptr<com::corvex::Engine>)
RUNTIME_CLASS_TABLE_END(Design_9_9_Recorder)

}  // namespace scripts

namespace actor_test {

ActorPtr ActorStage::recorded(const std::string& name) {
    ActorPtr a = actor(body, 0, 0);
    auto b = std::make_shared<com::corvex::behavior::Behavior>(a, engine, 9, "Recorder", "scripts.Design_9_9_Recorder",
                                                               true, false, std::make_shared<runtime::TextMap>(),
                                                               "actor", false);
    b->initScript();
    // The name can be set only once initScript has run, because the cast needs an existing script.
    if (auto s = std::dynamic_pointer_cast<scripts::Design_9_9_Recorder>(b->script)) s->name = name;
    a->behaviors->add(b);
    return a;
}

}  // namespace actor_test
