#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex {
class Engine;
}
namespace com::corvex::utils::script {
class ClassRef;
}

namespace com::corvex::behavior {

class Script;

/// A behaviour attached to an actor or to the scene: what the game data says
/// about the attachment, and the script of the generated class doing the
/// work. Owned by its owner's BehaviorManager.
class Behavior : public runtime::Object {
    RUNTIME_CLASS(Behavior, runtime::Object)

    Behavior() = default;
    /// Stores the fields; with an engine, also finds the class named
    /// `classname`. The game data's own definitions have no engine.
    Behavior(std::shared_ptr<runtime::Object> owner, std::shared_ptr<Engine> engine, std::int32_t ID,
             std::string name, std::string classname, bool enabled, bool drawable, runtime::TextMapPtr attributes,
             std::string type, bool isEvent);

    /// The owner: the Actor of an actor behaviour, the Engine of a scene
    /// behaviour. A back-reference: the owner holds this record.
    std::weak_ptr<runtime::Object> parent;
    /// A back-reference: the engine holds the scene's behaviours.
    std::weak_ptr<Engine> engine;
    /// Messages reach the behaviour only while it is enabled.
    bool enabled = false;
    /// From the game data; nothing reads it.
    bool drawable = false;
    /// An event sheet.
    bool isEvent = false;
    /// The behaviour's design ID.
    std::int32_t ID = 0;
    /// The display name, under which the owner's manager finds it.
    std::string name;
    /// "actor" for an actor behaviour; any other text is a scene behaviour.
    std::string type;
    /// The full name of the generated class ("scripts.Design_39_39_RotateAroundPoint").
    std::string classname;
    /// The class found for `classname`; null when none was found.
    std::shared_ptr<utils::script::ClassRef> cls;
    /// Null until initScript has run.
    std::shared_ptr<Script> script;
    /// Attribute ID (as text) to Attribute.
    runtime::TextMapPtr attributes;

    /// Creates the script (a plain SceneScript when the class is missing or
    /// the owner is of the wrong kind), assigns the attributes and, unless
    /// skipInit, runs its init.
    void initScript(bool skipInit = false);
    /// Assigns every attribute that is not hidden to the script's field.
    void initAttributes();

private:
    void resolveClass();
};

using BehaviorPtr = std::shared_ptr<Behavior>;

}  // namespace com::corvex::behavior
