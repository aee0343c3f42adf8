/*
 * Forwards a behaviour script's requests to its actor, which it holds only weakly. Each call locks
 * that reference for its own duration; once the actor is gone, getValue and shout return an empty
 * Dynamic and the other calls do nothing.
 */
#include "com/corvex/behavior/ActorScript.h"

#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

ActorScript::ActorScript(ActorPtr actor) : actor(actor) {}

void ActorScript::disableThisBehavior() {
    auto a = actor.lock();
    auto b = wrapper.lock();
    // The actor knows the behaviour by the wrapper's name, so both must still exist.
    if (a && b) a->disableBehavior(b->name);
}

runtime::Dynamic ActorScript::getValue(const std::string& behaviorName, const std::string& attributeName) {
    auto a = actor.lock();
    return a ? a->getValue(behaviorName, attributeName) : runtime::Dynamic();
}

void ActorScript::setValue(const std::string& behaviorName, const std::string& attributeName,
                           const runtime::Dynamic& value) {
    if (auto a = actor.lock()) a->setValue(behaviorName, attributeName, value);
}

runtime::Dynamic ActorScript::shout(const std::string& msg, runtime::ListPtr args) {
    auto a = actor.lock();
    // A null argument list is replaced by an empty one before it reaches the actor.
    if (!args) args = std::make_shared<runtime::List>();
    return a ? a->shout(msg, args) : runtime::Dynamic();
}

RUNTIME_CLASS_TABLE(ActorScript, "com.corvex.behavior.ActorScript")
    RUNTIME_FIELD(actor)
    RUNTIME_METHOD(getValue)
    RUNTIME_METHOD(setValue)
    RUNTIME_METHOD(shout)
    RUNTIME_CONSTRUCTOR(ActorPtr)
RUNTIME_CLASS_TABLE_END(ActorScript)

}  // namespace com::corvex::behavior
