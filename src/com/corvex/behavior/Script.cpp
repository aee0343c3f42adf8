/*
 * Gives a script its empty maps and do-nothing defaults, and switches scene behaviours on or off
 * by display name. The switches go through the running engine's behaviour manager and have no
 * effect while either is absent.
 */
#include "com/corvex/behavior/Script.h"

#include <cstdlib>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/event/ListenerMap.h"

namespace com::corvex::behavior {

Script::Script()
    : propertyChangeListeners(std::make_shared<runtime::TextMap>()),
      equalityPairs(std::make_shared<event::ListenerMap>()),
      nameMap(std::make_shared<runtime::TextMap>()),
      attributeTweens(std::make_shared<runtime::TextMap>()) {}

void Script::forwardMessage(const std::string&) {}
void Script::init() {}

void Script::clearListeners() { propertyChangeListeners = std::make_shared<runtime::TextMap>(); }

namespace {
// The scene's behaviour manager, or null before the engine or its scene exists.
std::shared_ptr<BehaviorManager> sceneBehaviors() {
    return Script::engine ? Script::engine->behaviors : nullptr;
}
}  // namespace

// Without a wrapper, as in a fallback script, this does nothing.
void Script::disableThisBehavior() {
    auto b = wrapper.lock();
    auto manager = sceneBehaviors();
    if (b && manager) manager->disableBehavior(b->name);
}

void Script::disableBehaviorForScene(const std::string& behaviorName) {
    if (auto manager = sceneBehaviors()) manager->disableBehavior(behaviorName);
}

void Script::enableBehaviorForScene(const std::string& behaviorName) {
    if (auto manager = sceneBehaviors()) manager->enableBehavior(behaviorName);
}

// Runs no destructors or atexit handlers, so whatever must be kept has to be saved before the
// call.
void Script::exitGame() { std::_Exit(0); }

}  // namespace com::corvex::behavior
