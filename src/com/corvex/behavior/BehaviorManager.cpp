#include "com/corvex/behavior/BehaviorManager.h"

#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

BehaviorManager::BehaviorManager()
    : behaviors(std::make_shared<runtime::List>()), cache(std::make_shared<runtime::TextMap>()) {}

namespace {

const runtime::List& noArgs() {
    static const runtime::List none;
    return none;
}

// Sends the message to one script: its method of that name, else its
// forwardMessage. A text failure on the way also ends in forwardMessage.
// Returns whether a method ran and returned, with its result in `result`.
bool dispatch(Script& script, const std::string& msg, const runtime::ListPtr& args, runtime::Dynamic& result) {
    try {
        runtime::Dynamic f = script.getFieldByName(msg);
        if (f.isFunction()) {
            runtime::Dynamic r = f.call(args ? *args : noArgs());
            result = r;
            return true;
        }
        script.forwardMessage(msg);
    } catch (const runtime::Failure& failure) {
        if (!failure.isText()) throw;
        script.forwardMessage(msg);
    }
    return false;
}

}  // namespace

std::shared_ptr<Behavior> BehaviorManager::find(const std::string& name) const {
    if (!cache) return nullptr;
    auto it = cache->find(name);
    return it == cache->end() ? nullptr : it->second.objectAs<Behavior>();
}

void BehaviorManager::add(std::shared_ptr<Behavior> b) {
    if (!b || !cache || !behaviors) return;
    (*cache)[b->name] = runtime::Dynamic(b);
    behaviors->push_back(runtime::Dynamic(b));
}

void BehaviorManager::initScripts() {
    if (!behaviors) return;
    // By index, reading the length anew: a script's init may add behaviours.
    for (std::size_t i = 0; behaviors && i < behaviors->size(); ++i) {
        auto b = (*behaviors)[i].objectAs<Behavior>();
        if (b) b->initScript(!b->enabled);
    }
}

runtime::Dynamic BehaviorManager::call(const std::string& msg, runtime::ListPtr args) {
    if (!cache || !behaviors) return {};
    runtime::Dynamic result;
    // A snapshot of the behaviours the message goes to: one added during the
    // dispatch does not receive it, and the list may grow while we walk.
    std::vector<std::shared_ptr<Behavior>> targets;
    targets.reserve(behaviors->size());
    for (const auto& v : *behaviors)
        if (auto b = v.objectAs<Behavior>()) targets.push_back(b);
    for (const auto& b : targets) {
        if (!b->enabled) continue;
        auto s = b->script;
        if (!s) continue;
        dispatch(*s, msg, args, result);
    }
    return result;
}

runtime::Dynamic BehaviorManager::call2(const std::string& behaviorName, const std::string& msg,
                                        runtime::ListPtr args) {
    auto b = find(behaviorName);
    if (!b || !b->enabled) return {};
    auto s = b->script;
    if (!s) return {};
    runtime::Dynamic result;
    dispatch(*s, msg, args, result);
    return result;
}

runtime::Dynamic BehaviorManager::getAttribute(const std::string& behaviorName, const std::string& attributeName) {
    auto b = find(behaviorName);
    if (!b || !b->script) {
        RUNTIME_TRACE("Warning: Behavior does not exist - " + behaviorName);
        return {};
    }
    auto s = b->script;
    return s->getFieldByName(s->toInternalName(attributeName));
}

void BehaviorManager::setAttribute(const std::string& behaviorName, const std::string& attributeName,
                                   const runtime::Dynamic& value) {
    auto b = find(behaviorName);
    if (!b || !b->script) {
        RUNTIME_TRACE("Warning: Behavior does not exist - " + behaviorName);
        return;
    }
    auto s = b->script;
    s->setFieldByName(attributeName, value);
    s->propertyChanged(attributeName, value);
}

bool BehaviorManager::hasBehavior(const std::string& b) { return find(b) != nullptr; }

bool BehaviorManager::isBehaviorEnabled(const std::string& b) {
    auto found = find(b);
    return found && found->enabled;
}

void BehaviorManager::enableBehavior(const std::string& name) {
    auto b = find(name);
    if (!b) return;
    auto s = b->script;
    if (s && !s->scriptInit) {
        try {
            s->init();
            s->scriptInit = true;
        } catch (const runtime::Failure& f) {
            if (!f.isText()) throw;
            RUNTIME_TRACE("Error in when created for behavior: " + name);
            RUNTIME_TRACE(f.text());
        }
    }
    b->enabled = true;
}

void BehaviorManager::disableBehavior(const std::string& name) {
    if (auto b = find(name)) b->enabled = false;
}

void BehaviorManager::destroy() {
    behaviors = nullptr;
    cache = nullptr;
}

RUNTIME_CLASS_TABLE(BehaviorManager, "com.corvex.behavior.BehaviorManager")
    RUNTIME_FIELD(behaviors)
    RUNTIME_FIELD(cache)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(initScripts)
    RUNTIME_METHOD(call)
    RUNTIME_METHOD(call2)
    RUNTIME_METHOD(getAttribute)
    RUNTIME_METHOD(setAttribute)
    RUNTIME_METHOD(hasBehavior)
    RUNTIME_METHOD(isBehaviorEnabled)
    RUNTIME_METHOD(enableBehavior)
    RUNTIME_METHOD(disableBehavior)
    RUNTIME_METHOD(destroy)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BehaviorManager)

}  // namespace com::corvex::behavior
