#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::behavior {

class Behavior;

/// The behaviours of one owner (an actor, or the scene) in the order they
/// were added, and the last one added under each display name. Messages,
/// attribute reads and writes by name and enabling go through it.
class BehaviorManager : public runtime::Object {
    RUNTIME_CLASS(BehaviorManager, runtime::Object)

    /// An empty list and an empty name map.
    BehaviorManager();

    /// Behavior records in the order added: the order a shout reaches them.
    /// Null once destroyed.
    runtime::ListPtr behaviors;
    /// Display name to Behavior; with two of one name, the one added last.
    /// Null once destroyed.
    runtime::TextMapPtr cache;

    void add(std::shared_ptr<Behavior> b);
    /// Creates every script, running init for the enabled ones.
    void initScripts();
    /// The shout: the message to every enabled behaviour; the result of the
    /// last method called.
    runtime::Dynamic call(const std::string& msg, runtime::ListPtr args);
    /// The say: the message to the one behaviour of that name.
    runtime::Dynamic call2(const std::string& behaviorName, const std::string& msg, runtime::ListPtr args);
    runtime::Dynamic getAttribute(const std::string& behaviorName, const std::string& attributeName);
    void setAttribute(const std::string& behaviorName, const std::string& attributeName,
                      const runtime::Dynamic& value);
    bool hasBehavior(const std::string& b);
    bool isBehaviorEnabled(const std::string& b);
    /// Switches the behaviour on, running its init if it never ran.
    void enableBehavior(const std::string& b);
    void disableBehavior(const std::string& b);
    /// The end: both tables become null.
    void destroy();

private:
    /// The behaviour of that display name; null when there is none or the
    /// manager is destroyed.
    std::shared_ptr<Behavior> find(const std::string& name) const;
    /// The same without taking a share of it: the cache keeps it alive, and
    /// a caller that runs a script holds the script itself.
    Behavior* peek(const std::string& name) const;
    /// A read or write for a behaviour the owner lacks is traced the first
    /// time only: a caller that asks every step would fill the log.
    void reportMissing(const std::string& name);
    std::unordered_set<std::string> reportedMissing_;
};

using BehaviorManagerPtr = std::shared_ptr<BehaviorManager>;

}  // namespace com::corvex::behavior
