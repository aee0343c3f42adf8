#include "com/corvex/behavior/BehaviorManager.h"

#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "runtime/ClassInfo.h"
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
//
// The name is looked up in the script's class tables as getFieldByName does
// (a field first, then a method; scripts answer names only through their
// tables, see Script::getFieldByName), but a method found is called on the
// script at once instead of through a method value made for the call, so
// that a message costs no allocation.
bool dispatch(Script& script, const std::string& msg, const runtime::ListPtr& args, runtime::Dynamic& result) {
    try {
        const runtime::ClassInfo& cls = script.classInfo();
        if (const runtime::FieldEntry* field = cls.lookupField(msg)) {
            // A field holding a callable answers the message as a method would.
            runtime::Dynamic f = field->get(script);
            if (f.isFunction()) {
                runtime::Dynamic r = f.call(args ? *args : noArgs());
                result = r;
                return true;
            }
        } else if (const runtime::MethodEntry* method = cls.lookupMethod(msg)) {
            runtime::Dynamic r = method->call(&script, args ? *args : noArgs());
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

Behavior* BehaviorManager::peek(const std::string& name) const {
    if (!cache) return nullptr;
    auto it = cache->find(name);
    if (it == cache->end() || !it->second.isObject()) return nullptr;
    return dynamic_cast<Behavior*>(it->second.object().get());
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
    // The list is only ever appended to: walking it by index up to the length
    // it had at the start reaches the behaviours the message goes to, and one
    // added during the dispatch does not receive it. Each is taken out of the
    // list before its method runs, as the list may grow (and move) meanwhile;
    // the list itself is kept alive for the walk, and with it the behaviours.
    const runtime::ListPtr list = behaviors;
    const std::size_t count = list->size();
    for (std::size_t i = 0; i < count && i < list->size(); ++i) {
        // Only read before the script runs; the script is held for its run.
        const auto* b = dynamic_cast<const Behavior*>((*list)[i].object().get());
        if (!b || !b->enabled) continue;
        auto s = b->script;
        if (!s) continue;
        dispatch(*s, msg, args, result);
    }
    return result;
}

runtime::Dynamic BehaviorManager::call2(const std::string& behaviorName, const std::string& msg,
                                        runtime::ListPtr args) {
    Behavior* b = peek(behaviorName);
    if (!b || !b->enabled) return {};
    auto s = b->script;
    if (!s) return {};
    runtime::Dynamic result;
    dispatch(*s, msg, args, result);
    return result;
}

runtime::Dynamic BehaviorManager::getAttribute(const std::string& behaviorName, const std::string& attributeName) {
    Behavior* b = peek(behaviorName);
    if (!b || !b->script) {
        reportMissing(behaviorName);
        return {};
    }
    auto s = b->script;
    // Script::toInternalName without copying the field name it gives.
    if (s->nameMap) {
        auto it = s->nameMap->find(attributeName);
        if (it != s->nameMap->end()) {
            if (it->second.isText()) return s->getFieldByName(it->second.text());
            return s->getFieldByName(it->second.toText());
        }
    }
    return s->getFieldByName(attributeName);
}

void BehaviorManager::setAttribute(const std::string& behaviorName, const std::string& attributeName,
                                   const runtime::Dynamic& value) {
    Behavior* b = peek(behaviorName);
    if (!b || !b->script) {
        reportMissing(behaviorName);
        return;
    }
    auto s = b->script;
    s->setFieldByName(attributeName, value);
    s->propertyChanged(attributeName, value);
}

void BehaviorManager::reportMissing(const std::string& name) {
    if (reportedMissing_.insert(name).second) RUNTIME_TRACE("Warning: Behavior does not exist - " + name);
}

bool BehaviorManager::hasBehavior(const std::string& b) { return peek(b) != nullptr; }

bool BehaviorManager::isBehaviorEnabled(const std::string& b) {
    const Behavior* found = peek(b);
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
