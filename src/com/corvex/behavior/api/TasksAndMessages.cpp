// Timed tasks, messages to the scene's behaviours and property changes.

#include <memory>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "runtime/List.h"

namespace com::corvex::behavior {

namespace {

/// The first index of the value in the list under dynamic equality; -1 when absent.
std::ptrdiff_t indexIn(const runtime::List& list, const runtime::Dynamic& value) {
    // With duplicates the lowest index is returned, so a caller that erases at this index removes
    // one entry only.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (runtime::Dynamic::equals(list[i], value)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

Script::TimedTaskPtr schedule(double delay, const runtime::Dynamic& toExecute, Script::ActorPtr actor,
                              bool repeats) {
    // The delay is reduced to a 32-bit whole number before the task sees it.
    auto task = std::make_shared<TimedTask>(toExecute, utils::toInt32(delay), repeats, std::move(actor));
    // Without an engine the task is still created and returned, but it is not queued here, so
    // callers get a non-null task either way.
    if (auto& engine = Script::engine) engine->addTask(task);
    return task;
}

}  // namespace

void Script::propertyChanged(const std::string& propName, const runtime::Dynamic& value) {
    // Nothing is called unless checkProperties is on, so the usual cost of a change is this one
    // test.
    if (!checkProperties || !propertyChangeListeners) return;
    auto found = propertyChangeListeners->find(propName);
    if (found == propertyChangeListeners->end() || !found->second.isList()) return;
    // Kept alive for the walk, whatever the listeners do to the map.
    runtime::ListPtr listeners = found->second.list();
    // Each listener receives the list itself as second argument, which lets it remove itself
    // during the call.
    runtime::Dynamic listValue(listeners);
    // The index is signed because it may step back to -1 when the first listener leaves. The size
    // is read again on each turn, so listeners added at the end during the walk are called too.
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(listeners->size()); ++i) {
        // A copy is taken because the list entry may be gone after the call, while f is still
        // needed for the lookups below.
        runtime::Dynamic f = (*listeners)[static_cast<std::size_t>(i)];
        f.call(runtime::List{value, listValue});
        // A listener still in the list needs no clean-up. Otherwise the index steps back: in [a,
        // b, c], when b at 1 removes itself, c moves to 1, and the step back plus the loop's
        // increment visit index 1 again.
        if (indexIn(*listeners, f) >= 0) continue;
        // The listener took itself out: the one that moved into its place is next.
        --i;
        // A listener that left this list is also taken out of the other lists paired with it, so
        // one removal ends all of its paired registrations.
        if (equalityPairs && equalityPairs->exists(f)) {
            runtime::ListPtr pairs = equalityPairs->get(f);
            if (pairs) {
                // The walk uses a copy, so a change to the stored pairs cannot disturb it.
                runtime::List snapshot(*pairs);
                for (const auto& other : snapshot) {
                    // The current list is passed over, as the listener has already left it.
                    if (runtime::Dynamic::equals(other, listValue) || !other.isList()) continue;
                    runtime::ListPtr otherList = other.list();
                    auto at = indexIn(*otherList, f);
                    if (at >= 0) otherList->erase(otherList->begin() + at);
                }
            }
            equalityPairs->remove(f);
        }
    }
}

std::string Script::toInternalName(const std::string& displayName) {
    if (!nameMap) return displayName;
    auto found = nameMap->find(displayName);
    // An unknown name is returned as it came, so callers may pass a name that is already internal.
    if (found == nameMap->end()) return displayName;
    return found->second.toText();
}

bool Script::isBehaviorEnabledForScene(const std::string& behaviorName) {
    return engine && engine->behaviors && engine->behaviors->isBehaviorEnabled(behaviorName);
}

bool Script::sceneHasBehavior(const std::string& behaviorName) {
    return engine && engine->behaviors && engine->behaviors->hasBehavior(behaviorName);
}

runtime::Dynamic Script::sayToScene(const std::string& behaviorName, const std::string& msg, runtime::ListPtr args) {
    if (!engine || !engine->behaviors) return {};
    // A null argument list becomes an empty one, so call2 is handed a real list.
    if (!args) args = std::make_shared<runtime::List>();
    return engine->behaviors->call2(behaviorName, msg, args);
}

runtime::Dynamic Script::shoutToScene(const std::string& msg, runtime::ListPtr args) {
    // Without behaviours the result is an empty Dynamic. Unlike sayToScene, no behaviour name is
    // passed, so the message is not aimed at one behaviour.
    if (!engine || !engine->behaviors) return {};
    if (!args) args = std::make_shared<runtime::List>();
    return engine->behaviors->call(msg, args);
}

Script::TimedTaskPtr Script::runLater(double delay, const runtime::Dynamic& toExecute, ActorPtr actor) {
    // The delay is in milliseconds; postToURL, for example, passes 500 for half a second.
    return schedule(delay, toExecute, std::move(actor), false);
}

Script::TimedTaskPtr Script::runPeriodically(double interval, const runtime::Dynamic& toExecute, ActorPtr actor) {
    return schedule(interval, toExecute, std::move(actor), true);
}

void Script::resetStatics() {
    // With the engine cleared, functions that test it fall back to doing nothing or to their
    // default answers until a new one is set.
    engine = nullptr;
    lastCreatedActor = nullptr;
    lastCreatedJoint = nullptr;
    lastCreatedRegion = nullptr;
    lastCreatedTerrainRegion = nullptr;
    mpx = mpy = mrx = mry = 0;
    // The default of this switch is true, so it is not cleared with the rest.
    imageApiAutoscale = true;
}

}  // namespace com::corvex::behavior
