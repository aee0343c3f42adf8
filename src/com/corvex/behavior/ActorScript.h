#pragma once

#include <memory>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::behavior {

/// The base of behaviours that belong to an actor.
class ActorScript : public Script {
    RUNTIME_CLASS(ActorScript, Script)

    ActorScript() = default;
    explicit ActorScript(ActorPtr actor);

    /// The actor that owns the behaviour; set once by the constructor. A
    /// back-reference: the actor owns its behaviours' scripts.
    std::weak_ptr<models::Actor> actor;

    /// Switches this behaviour off in its actor's manager.
    void disableThisBehavior() override;
    /// The named attribute of the named behaviour of this behaviour's actor.
    runtime::Dynamic getValue(const std::string& behaviorName, const std::string& attributeName);
    void setValue(const std::string& behaviorName, const std::string& attributeName, const runtime::Dynamic& value);
    /// The message to every enabled behaviour of the actor; the result of the
    /// last method called.
    runtime::Dynamic shout(const std::string& msg, runtime::ListPtr args);
};

using ActorScriptPtr = std::shared_ptr<ActorScript>;

}  // namespace com::corvex::behavior
