// Game attributes, scene behaviour values and saving.
//
// Saves go to the platform's shared-object store, which turns slot names into
// file names inside its own folder; a name it refuses is reported and the
// completion callback hears false.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/utils/Utils.h"
#include "platform/storage/SharedObject.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

/// The callback as a function of one flag; nothing for a null callback.
std::function<void(bool)> completion(const runtime::Dynamic& onComplete) {
    // An empty function tests false, which is why callers write "if (done)" before calling it.
    if (onComplete.isNull()) return {};
    // Captures the callback by value, so the function stays usable after the method that built it
    // has returned.
    return [onComplete](bool ok) { onComplete.call(runtime::List{runtime::Dynamic(ok)}); };
}

/// The slot of that name; null, traced, when the store refuses the name.
platform::SharedObjectPtr openSlot(const std::string& fileName) {
    // Turns a refusal into null, so the load and save methods need a single test to take their
    // failure path. Only exceptions derived from std::exception are caught.
    try {
        return platform::SharedObjectStore::get().getLocal(fileName);
    } catch (const std::exception& e) {
        RUNTIME_TRACE("Error: Cannot open save file \"" + fileName + "\": " + e.what());
        return nullptr;
    }
}

// Callers must check the engine first, since it is dereferenced here without a test. The map is
// created on first use, so writers need no setup.
runtime::TextMapPtr& gameAttributes() {
    if (!Script::engine->gameAttributes) Script::engine->gameAttributes = std::make_shared<runtime::TextMap>();
    return Script::engine->gameAttributes;
}

}  // namespace

// Reads the engine's map directly instead of through gameAttributes(), so a lookup doesn't create
// the map. An unknown name gives a null value.
runtime::Dynamic Script::getGameAttribute(const std::string& name) {
    if (!engine || !engine->gameAttributes) return {};
    auto found = engine->gameAttributes->find(name);
    return found == engine->gameAttributes->end() ? runtime::Dynamic() : found->second;
}

void Script::setGameAttribute(const std::string& name, const runtime::Dynamic& value) {
    if (!engine) return;
    (*gameAttributes())[name] = value;
}

runtime::Dynamic Script::getValueForScene(const std::string& behaviorName, const std::string& attributeName) {
    if (!engine || !engine->behaviors) {
        RUNTIME_TRACE("Warning: Behavior does not exist - " + behaviorName);
        return {};
    }
    return engine->behaviors->getAttribute(behaviorName, attributeName);
}

void Script::setValueForScene(const std::string& behaviorName, const std::string& attributeName,
                              const runtime::Dynamic& value) {
    if (!engine || !engine->behaviors) {
        RUNTIME_TRACE("Warning: Behavior does not exist - " + behaviorName);
        return;
    }
    engine->behaviors->setAttribute(behaviorName, attributeName, value);
}

// The callback runs before this method returns, so it can't rely on the caller having the result
// yet. Its true says that the slot was opened and read, whatever value the tag gave.
runtime::Dynamic Script::loadData(const std::string& fileName, const std::string& tag,
                                  const runtime::Dynamic& onComplete) {
    auto slot = openSlot(fileName);
    auto done = completion(onComplete);
    if (!slot) {
        if (done) done(false);
        return {};
    }
    runtime::Dynamic result = utils::Utils::loadFromSharedObject(slot, tag);
    if (done) done(true);
    return result;
}

// Merges the slot into the game attributes: names found in the slot are overwritten, others keep
// their values. Without an engine nothing is copied, yet the callback still hears true.
void Script::loadGame(const std::string& fileName, const runtime::Dynamic& onComplete) {
    auto slot = openSlot(fileName);
    auto done = completion(onComplete);
    if (!slot) {
        if (done) done(false);
        return;
    }
    if (engine) {
        // The names are collected first, so the slot's map is not being walked while values are
        // loaded from the slot and stored.
        std::vector<std::string> names;
        for (const auto& [name, value] : *slot->data()) names.push_back(name);
        for (const auto& name : names) (*gameAttributes())[name] = utils::Utils::loadFromSharedObject(slot, name);
    }
    if (done) done(true);
}

// Changes one tag in the slot and leaves the rest to the flush. The callback is handed to the
// flush instead of being called here, because writing the tag alone doesn't settle whether the
// save worked.
void Script::saveData(const std::string& fileName, const std::string& tag, const runtime::Dynamic& value,
                      const runtime::Dynamic& onComplete) {
    auto slot = openSlot(fileName);
    auto done = completion(onComplete);
    if (!slot) {
        if (done) done(false);
        return;
    }
    utils::Utils::saveToSharedObject(slot, tag, value);
    utils::Utils::flushSharedObject(slot, done);
}

void Script::saveGame(const std::string& fileName, const runtime::Dynamic& onComplete) {
    auto slot = openSlot(fileName);
    auto done = completion(onComplete);
    if (!slot) {
        if (done) done(false);
        return;
    }
    // With no attributes the slot is still flushed, so the callback takes the same route as in a
    // full save.
    if (engine && engine->gameAttributes) {
        // A snapshot: a clone may not run code, but the map is the engine's.
        runtime::TextMap attributes(*engine->gameAttributes);
        // Adds or replaces entries one by one. A name that is in the slot but no longer among the
        // attributes is not removed here.
        for (const auto& [name, value] : attributes) utils::Utils::saveToSharedObject(slot, name, value);
    }
    utils::Utils::flushSharedObject(slot, done);
}

// The order of the tests matters: a primitive counts as a value whatever it holds, other text only
// when it is not empty, and anything else when it is not null.
bool Script::hasValue(const runtime::Dynamic& o) {
    if (isPrimitive(o)) return true;
    if (o.isText()) return !o.text().empty();
    return !o.isNull();
}

}  // namespace com::corvex::behavior
