/*
 * Turns one attachment record into a working script. The constructor looks the class up once, and
 * initScript later makes the object, links it to this record, copies the attribute values into its
 * fields and runs init last, so that init sees those values. Where a class is unusable or the
 * owner is of the wrong kind, a plain scene script takes its place. Text failures in the lookup,
 * in one attribute or in init are traced and go no further, while other failures pass to the
 * caller.
 */
#include "com/corvex/behavior/Behavior.h"

#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

Behavior::Behavior(std::shared_ptr<runtime::Object> owner, std::shared_ptr<Engine> engine, std::int32_t ID,
                   std::string name, std::string classname, bool enabled, bool drawable,
                   runtime::TextMapPtr attributes, std::string type, bool isEvent)
    : parent(owner),
      engine(engine),
      enabled(enabled),
      drawable(drawable),
      isEvent(isEvent),
      ID(ID),
      name(std::move(name)),
      type(std::move(type)),
      classname(std::move(classname)),
      attributes(std::move(attributes)) {
    // Tests the constructor's parameter, which hides the weak member of the same name. Without an
    // engine `cls` stays null, and initScript would then choose the fallback.
    if (engine) resolveClass();
}

void Behavior::resolveClass() {
    try {
        const runtime::ClassInfo* found = runtime::classes::find(classname);
        // An unknown name is no failure: it leaves `cls` null, which initScript checks before it
        // makes anything.
        cls = found ? std::make_shared<utils::script::ClassRef>(*found) : nullptr;
    } catch (const runtime::Failure& f) {
        if (!f.isText()) throw;
        RUNTIME_TRACE("Could not load: " + classname);
        RUNTIME_TRACE(f.text());
        cls = nullptr;
    }
}

namespace {
// The plain scene script that stands for a behaviour whose own class cannot be made.
std::shared_ptr<Script> fallbackScript() { return std::make_shared<SceneScript>(); }
}  // namespace

// Each call makes a new script and replaces the one before. The fallback paths return early, so a
// fallback gets no wrapper, no attribute values and no init here.
void Behavior::initScript(bool skipInit) {
    // Only a registered script class is made from a name in the game data: a
    // class of any other kind is never instantiated, it gets the fallback.
    if (!cls || !cls->info().isA(Script::staticClassInfo()) || !cls->info().canCreate()) {
        RUNTIME_TRACE("Could not init Behavior: " + name + " with " + classname);
        script = fallbackScript();
        return;
    }
    // May be null when the owner is gone. Both owner checks below then let it pass, and an actor
    // script is constructed with a null owner.
    auto owner = parent.lock();
    runtime::ObjectPtr made;
    if (type == "actor") {
        if (owner && &owner->classInfo() == &Engine::staticClassInfo()) {
            RUNTIME_TRACE("Actor behavior " + name +
                          " failed to init because parent is scene.  Open and save the scene to resolve this error.");
            script = fallbackScript();
            return;
        }
        // Actor scripts are constructed with three arguments, the owner second; scene scripts take
        // two and get no owner.
        made = cls->info().create(runtime::List{runtime::Dynamic(0), runtime::Dynamic(owner), runtime::Dynamic()});
    } else {
        if (owner && &owner->classInfo() == &models::Actor::staticClassInfo()) {
            RUNTIME_TRACE("Scene behavior " + name +
                          " failed to init because parent is actor.  Open and save the actor to resolve this error.");
            script = fallbackScript();
            return;
        }
        made = cls->info().create(runtime::List{runtime::Dynamic(0), runtime::Dynamic()});
    }
    script = std::dynamic_pointer_cast<Script>(made);
    if (!script) {
        // The class could not make its object: the behaviour still answers to
        // its name, through the fallback.
        RUNTIME_TRACE("Could not init Behavior: " + name + " with " + classname);
        script = fallbackScript();
        return;
    }
    // Must come before the attributes and init: a script that calls disableThisBehavior from its
    // init finds its own record through this link, and without it the call would do nothing.
    script->wrapper = std::static_pointer_cast<Behavior>(shared_from_this());

    initAttributes();

    // When init is skipped, scriptInit stays false, and BehaviorManager::enableBehavior runs init
    // on the first enabling.
    if (!skipInit) {
        try {
            script->init();
            // Set only after init returns, so an init that failed is tried again by a later
            // enableBehavior.
            script->scriptInit = true;
        } catch (const runtime::Failure& f) {
            if (!f.isText()) throw;
            RUNTIME_TRACE("Error in when created for behavior: " + name + "\n" + f.text());
        }
    }
}

namespace {

// The ID an actor, region or group attribute names: the whole number at the
// start of the converted value's text; null when it holds no digit.
runtime::Dynamic idOf(const runtime::Dynamic& converted) {
    if (converted.isNull()) return {};
    if (converted.isInt()) return converted;
    return runtime::parseIntValue(converted.toText());
}

// Gives the script a list of its own, so that adding to its field does not change the attribute's
// cached value. A value that is no list gives an empty list, not null.
runtime::Dynamic copyList(const runtime::Dynamic& v) {
    auto out = std::make_shared<runtime::List>();
    if (auto l = v.list()) out->assign(l->begin(), l->end());
    return runtime::Dynamic(out);
}

// As copyList, for maps. The result is keyed by text, so an integer key 7 becomes "7"; a value
// that is neither kind of map gives an empty map.
runtime::Dynamic copyMap(const runtime::Dynamic& v) {
    auto out = std::make_shared<runtime::TextMap>();
    if (auto m = v.textMap()) {
        for (const auto& [k, e] : *m) (*out)[k] = e;
    } else if (auto im = v.intMap()) {
        for (const auto& [k, e] : *im) (*out)[std::to_string(k)] = e;
    }
    return runtime::Dynamic(out);
}

}  // namespace

void Behavior::initAttributes() {
    if (!attributes || !script) return;
    // A snapshot: an attribute's conversion may not change the walk.
    std::vector<std::shared_ptr<Attribute>> attrs;
    for (const auto& [key, v] : *attributes)
        if (auto a = v.objectAs<Attribute>()) attrs.push_back(a);

    auto eng = engine.lock();
    // The engine is held weakly here; when it is gone or was never given, the class-level engine
    // of Script serves instead.
    if (!eng) eng = Script::engine;
    const bool isActorScript = std::dynamic_pointer_cast<ActorScript>(script) != nullptr;

    for (const auto& attr : attrs) {
        if (attr->hidden) continue;
        // An actor script already received its owner through the constructor, and this attribute
        // would overwrite it.
        if (attr->type == "actor" && attr->fieldName == "actor" && isActorScript) continue;
        // One try for each attribute: a text failure leaves that field as it was, and the walk
        // goes on to the next.
        try {
            std::string field = script->toInternalName(attr->fieldName);
            runtime::Dynamic converted = attr->getRealValue();
            // Starts null and is assigned even when a lookup finds nothing, so the field's default
            // is then replaced by null.
            runtime::Dynamic value;
            const std::string& t = attr->type;
            if (t == "actor") {
                if (converted.objectAs<models::Actor>()) {
                    value = converted;  // "thisactor": the owner itself
                } else if (attr->value.isText() && attr->value.text() == "thisactor") {
                    // The data gave no owner to the attribute: the owner of
                    // this behaviour is meant.
                    auto owner = parent.lock();
                    if (std::dynamic_pointer_cast<models::Actor>(owner)) value = runtime::Dynamic(owner);
                } else {
                    // A value that names no actor leaves the field null rather
                    // than picking the actor with ID 0.
                    runtime::Dynamic id = idOf(converted);
                    if (!id.isNull() && eng) value = runtime::Dynamic(eng->getActor(id.intValue()));
                }
            } else if (t == "region") {
                runtime::Dynamic id = idOf(converted);
                if (!id.isNull() && eng) value = runtime::Dynamic(eng->getRegion(id.intValue()));
            } else if (t == "joint") {
                continue;  // the field keeps the constructor's default
            } else if (t == "actorgroup") {
                runtime::Dynamic id = idOf(converted);
                // Unlike actors and regions, a group value without a number falls back to ID 0:
                // the text "none" asks the engine for group 0.
                std::int32_t n = id.isNull() ? 0 : id.intValue();
                if (eng) value = runtime::Dynamic(eng->getGroup(n, nullptr));
            } else if (t == "list") {
                value = copyList(converted);
            } else if (t == "map") {
                value = copyMap(converted);
            } else {
                value = converted;
            }
            // Writes the field directly and does not call propertyChanged, so no property listener
            // hears of these first values.
            script->setFieldByName(field, value);
        } catch (const runtime::Failure& f) {
            if (!f.isText()) throw;
            RUNTIME_TRACE("Could not init attribute: " + attr->fieldName + " - " + f.text());
        }
    }
}

// The names listed here are the ones reachable by name; resolveClass is left out. The constructor
// line repeats the declared parameter types in order and must change with them.
RUNTIME_CLASS_TABLE(Behavior, "com.corvex.behavior.Behavior")
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(engine)
    RUNTIME_FIELD(enabled)
    RUNTIME_FIELD(drawable)
    RUNTIME_FIELD(isEvent)
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(classname)
    RUNTIME_FIELD(cls)
    RUNTIME_FIELD(script)
    RUNTIME_FIELD(attributes)
    RUNTIME_METHOD(initScript, false)
    RUNTIME_METHOD(initAttributes)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<runtime::Object>, std::shared_ptr<Engine>, std::int32_t, std::string,
                        std::string, bool, bool, runtime::TextMapPtr, std::string, bool)
RUNTIME_CLASS_TABLE_END(Behavior)

}  // namespace com::corvex::behavior
