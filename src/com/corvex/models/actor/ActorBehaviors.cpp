// Actor: its behaviours, values and listener lists.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/physics/B2Body.h"
#include "runtime/ListenerList.h"

namespace com::corvex::models {

// An actor in mode 2 takes no part in collisions, and neither its behaviours nor its creation
// listeners are run. For the others the behaviours come first, so a creation listener added during
// their initialisation is still called.
void Actor::initScripts() {
    if (physicsMode == 2) {
        handlesCollisions = false;
        return;
    }
    handlesCollisions = true;
    if (behaviors) behaviors->initScripts();
    if (whenCreatedListeners) runtime::invokeListeners(whenCreatedListeners);
}

void Actor::addBehavior(const std::shared_ptr<behavior::Behavior>& behavior) {
    if (behaviors) behaviors->add(behavior);
}

bool Actor::hasBehavior(const std::string& name_) { return behaviors ? behaviors->hasBehavior(name_) : false; }

bool Actor::isBehaviorEnabled(const std::string& name_) {
    return behaviors ? behaviors->isBehaviorEnabled(name_) : false;
}

void Actor::enableBehavior(const std::string& name_) {
    if (behaviors) behaviors->enableBehavior(name_);
}

void Actor::disableBehavior(const std::string& name_) {
    if (behaviors) behaviors->disableBehavior(name_);
}

void Actor::enableAllBehaviors() {
    if (!behaviors || !behaviors->behaviors) return;
    // The local pointer keeps the list alive during the loop, and the size is read anew on each
    // pass. The flag is set directly, without going through `enableBehavior`.
    auto list = behaviors->behaviors;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (auto b = (*list)[i].objectAs<behavior::Behavior>()) b->enabled = true;
    }
}

// After destroy the manager is gone: the messages and attributes answer
// null and store nothing.
runtime::Dynamic Actor::say(const std::string& behaviorName, const std::string& message, const runtime::ListPtr& args) {
    return behaviors ? behaviors->call2(behaviorName, message, args) : runtime::Dynamic();
}

runtime::Dynamic Actor::shout(const std::string& message, const runtime::ListPtr& args) {
    return behaviors ? behaviors->call(message, args) : runtime::Dynamic();
}

runtime::Dynamic Actor::getValue(const std::string& behaviorName, const std::string& attributeName) {
    return behaviors ? behaviors->getAttribute(behaviorName, attributeName) : runtime::Dynamic();
}

void Actor::setValue(const std::string& behaviorName, const std::string& attributeName,
                     const runtime::Dynamic& value) {
    if (behaviors) behaviors->setAttribute(behaviorName, attributeName, value);
}

// Null can mean no registry, no such key or a stored null; `hasActorValue` tells the first from
// the other two.
runtime::Dynamic Actor::getActorValue(const std::string& key) {
    if (!registry) return {};
    auto found = registry->find(key);
    return found == registry->end() ? runtime::Dynamic() : found->second;
}

void Actor::setActorValue(const std::string& key, const runtime::Dynamic& value) {
    if (registry) (*registry)[key] = value;
}

// Has three answers: null without a registry, false for a key that is absent or holds null, and
// true otherwise.
runtime::Dynamic Actor::hasActorValue(const std::string& key) {
    if (!registry) return {};
    auto found = registry->find(key);
    return runtime::Dynamic(found != registry->end() && !found->second.isNull());
}

// Only notes that `listener` belongs to `list`, so that `removeAllListeners` can find it; it does
// not add it to `list`. The position of a list in `allListenerReferences` is its key in
// `allListeners`: the third distinct list has position 2, and its callables are recorded under key
// 2.
void Actor::registerListener(const runtime::ListPtr& list, const runtime::Dynamic& listener) {
    if (!list || !allListenerReferences || !allListeners) return;
    std::ptrdiff_t i = -1;
    for (std::size_t k = 0; k < allListenerReferences->size(); ++k) {
        // Compares identity, not contents: two separate lists holding the same listeners get
        // separate records.
        if ((*allListenerReferences)[k].list() == list) {
            i = static_cast<std::ptrdiff_t>(k);
            break;
        }
    }
    runtime::ListPtr recorded;
    // The new record replaces whatever `allListeners` still holds under that key, such as a
    // leftover from before `removeAllListeners` cleared the references.
    if (i == -1) {
        allListenerReferences->push_back(runtime::Dynamic(list));
        recorded = std::make_shared<runtime::List>();
        (*allListeners)[static_cast<int32_t>(allListenerReferences->size() - 1)] = runtime::Dynamic(recorded);
    } else {
        auto found = allListeners->find(static_cast<int32_t>(i));
        recorded = found != allListeners->end() ? found->second.list() : nullptr;
        if (!recorded) {
            recorded = std::make_shared<runtime::List>();
            (*allListeners)[static_cast<int32_t>(i)] = runtime::Dynamic(recorded);
        }
    }
    recorded->push_back(listener);
}

// Takes out only the callables recorded through `registerListener`; others in the same lists stay.
void Actor::removeAllListeners() {
    if (!allListenerReferences) return;
    std::size_t n = allListenerReferences->size();
    for (std::size_t i = 0; i < n && i < allListenerReferences->size(); ++i) {
        auto target = (*allListenerReferences)[i].list();
        if (!target || !allListeners) continue;
        auto found = allListeners->find(static_cast<int32_t>(i));
        if (found == allListeners->end()) continue;
        auto recorded = found->second.list();
        if (!recorded || recorded->empty()) continue;
        // A copy: the recorded list may be the target itself.
        runtime::List callables(*recorded);
        for (const auto& f : callables) {
            // Runs backwards so that an erase does not move entries still to be visited, and goes
            // through the whole list so that a callable added twice is removed twice.
            for (std::size_t k = target->size(); k-- > 0;) {
                if (k < target->size() && (*target)[k] == f) target->erase(target->begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    }
    allListenerReferences->clear();
}

// Unlike `removeAllListeners`, this empties the lists below completely, recorded or not, and
// forgets the records.
void Actor::resetListeners() {
    if (allListeners) allListeners->clear();
    if (allListenerReferences) allListenerReferences->clear();
    for (auto* list : {&whenUpdatedListeners, &whenDrawingListeners, &whenKilledListeners, &mouseOverListeners,
                       &positionListeners, &collisionListeners}) {
        // Emptied in place, so anyone else holding the same list sees it empty too.
        if (*list)
            while (!(*list)->empty()) (*list)->pop_back();
    }
    positionListenerCount = 0;
    collisionListenerCount = 0;
}

int32_t Actor::getID() { return ID; }
std::string Actor::getName() { return name(); }

// In mode 0 the group on the body takes precedence over the actor's own field, which serves the
// other modes and actors without a body.
int32_t Actor::getGroupID() {
    if (physicsMode == 0 && body) return body->groupID;
    return groupID;
}

// Follows `getGroupID`, so a change of the body's group shows here at once. The result is null if
// the engine is gone, has no groups or has none under that ID.
std::shared_ptr<actor::Group> Actor::getGroup() {
    auto eng = engine.lock();
    if (!eng || !eng->groups) return nullptr;
    auto found = eng->groups->find(getGroupID());
    return found == eng->groups->end() ? nullptr : found->second.objectAs<actor::Group>();
}

std::shared_ptr<actor::ActorType> Actor::getType() { return type; }
bool Actor::getIsRegion() { return isRegion; }
bool Actor::getIsTerrainRegion() { return isTerrainRegion; }

}  // namespace com::corvex::models
