// Listener registration. A listener is called with its event's values and then the list that holds it; an actor script
// records each one with its own actor, which takes it out again when it dies or is recycled.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/event/EventMaster.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/event/NativeListener.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Sound.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

using runtime::Dynamic;
using runtime::ListPtr;

ListPtr newList() { return std::make_shared<runtime::List>(); }

// An engine list, made when the engine has none yet (no scene loaded).
ListPtr& ensure(ListPtr& list) {
    // The list is taken by reference, so a new one is stored in the owner's field and later
    // callers find the same list.
    if (!list) list = newList();
    return list;
}

// The list under a key of an integer-keyed map of lists, made on first use.
ListPtr listUnder(runtime::IntMapPtr& map, std::int32_t key) {
    if (!map) map = std::make_shared<runtime::IntMap>();
    // The slot is a reference into the map, so assigning to it stores the new list under the key.
    // A slot that holds anything other than a list is overwritten.
    Dynamic& slot = (*map)[key];
    if (!slot.isList()) slot = Dynamic(newList());
    return slot.list();
}

// Same steps as for integer keys, for maps keyed by text such as control names and property names.
ListPtr listUnder(runtime::TextMapPtr& map, const std::string& key) {
    if (!map) map = std::make_shared<runtime::TextMap>();
    Dynamic& slot = (*map)[key];
    if (!slot.isList()) slot = Dynamic(newList());
    return slot.list();
}

// For maps keyed by a whole value, such as a Sound object, instead of a number or text. The new
// list must be put back with set(), since get() hands out no reference to a slot.
ListPtr listUnder(std::shared_ptr<event::ListenerMap>& map, const Dynamic& key) {
    if (!map) map = std::make_shared<event::ListenerMap>();
    ListPtr l = map->get(key);
    if (!l) {
        l = newList();
        map->set(key, l);
    }
    return l;
}

// The integer a key of the engine's maps is given as: an Int as it is, a
// Float truncated, a Bool 0 or 1, a text read as a decimal number; else 0.
std::int32_t keyOf(const Dynamic& key) {
    // Anything else, null included, ends up under key 0, the same entry that an Int 0 selects.
    if (key.isInt() || key.isFloat() || key.isBool() || key.isText()) return key.toInt();
    return 0;
}

}  // namespace

// The actor of an actor script; null in a scene script.
static Script::ActorPtr ownActorOf(Script& s) {
    // The actor is held weakly, so null also comes back for an actor script whose actor is already
    // gone.
    if (auto* as = dynamic_cast<ActorScript*>(&s)) return as->actor.lock();
    return nullptr;
}

// Records the listener with the own actor so that it leaves the list when
// that actor ends; scene scripts record nothing.
static void registerWithOwnActor(Script& s, const ListPtr& list, const Dynamic& func) {
    // The actor is given the list together with the function, because the same function may sit in
    // several lists and each needs its own record.
    if (auto a = ownActorOf(s)) a->registerListener(list, func);
}

// Reports the error under the behavior's class name, or an empty name when the wrapper is gone. It
// does not throw; callers return right after it, with nothing added.
static void traceNull(Script& s, const char* what) {
    auto b = s.wrapper.lock();
    RUNTIME_TRACE("Error in " + (b ? b->classname : std::string()) + ": Cannot add listener function to null " + what +
                  ".");
}

// Appends to the list and records it.
static void addTo(Script& s, const ListPtr& list, const Dynamic& func) {
    // The list passed on for the record is the very one appended to. Recording any other list
    // would leave the function here after the actor ends.
    list->push_back(func);
    registerWithOwnActor(s, list, func);
}

static bool hasEngine() { return Script::engine != nullptr; }

void Script::addActorEntersRegionListener(RegionPtr reg, const Dynamic& func) {
    // The trace call returns void, so this both reports the null region and leaves the method.
    if (!reg) return traceNull(*this, "region");
    addTo(*this, ensure(reg->whenActorEntersListeners), func);
}

void Script::addActorExitsRegionListener(RegionPtr reg, const Dynamic& func) {
    if (!reg) return traceNull(*this, "region");
    addTo(*this, ensure(reg->whenActorExitsListeners), func);
}

void Script::addActorPositionListener(ActorPtr a, const Dynamic& func) {
    if (!a) return traceNull(*this, "actor");
    ListPtr& list = ensure(a->positionListeners);
    list->push_back(func);
    // The count is kept beside the list and goes up with each append. Code that pushes to
    // positionListeners directly must raise it too, or the two drift apart.
    a->positionListenerCount++;
    registerWithOwnActor(*this, list, func);
}

void Script::addActorTypeGroupPositionListener(const Dynamic& obj, const Dynamic& func) {
    if (!hasEngine()) return;
    // keyOf brings the different forms of an id to one integer, so the Int 5 and the text "5"
    // reach the same list.
    addTo(*this, listUnder(engine->typeGroupPositionListeners, keyOf(obj)), func);
}

void Script::addAnyGamepadPressedListener(const Dynamic& func) {
    // Without an engine the listener is dropped silently, unlike a null actor or region, which is
    // traced. The other engine-wide listeners below follow the same pattern.
    if (hasEngine()) addTo(*this, ensure(engine->whenAnyGamepadPressedListeners), func);
}
void Script::addAnyGamepadReleasedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenAnyGamepadReleasedListeners), func);
}
void Script::addAnyKeyPressedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenAnyKeyPressedListeners), func);
}
void Script::addAnyKeyReleasedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenAnyKeyReleasedListeners), func);
}

void Script::addCollisionListener(ActorPtr a, const Dynamic& func) {
    if (!a) return traceNull(*this, "actor");
    ListPtr& list = ensure(a->collisionListeners);
    list->push_back(func);
    // The count belongs to the actor being listened to, while the record on the next line goes to
    // the script's own actor, which may be a different one.
    a->collisionListenerCount++;
    registerWithOwnActor(*this, list, func);
}

void Script::addFocusChangeListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenFocusChangedListeners), func);
}
void Script::addFullscreenListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->fullscreenListeners), func);
}

// All native events share one engine list. The meta type tells the sources apart (game center,
// ads, keyboard) and type selects the event within a source, so both are stored with the function.
static void addNative(std::int32_t metaType, std::int32_t type, const Dynamic& func) {
    if (!Script::engine) return;
    ensure(Script::engine->nativeListeners)
        ->push_back(Dynamic(std::make_shared<event::NativeListener>(metaType, type, func)));
}

void Script::addGameCenterListener(std::int32_t type, const Dynamic& func) {
    addNative(event::EventMaster::TYPE_GAMECENTER, type, func);
}

void Script::addGameScaleListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->gameScaleListeners), func);
}

void Script::addKeyStateListener(const std::string& key, const Dynamic& func) {
    if (!hasEngine()) return;
    // Key listeners are kept per control name, so each control has a list of its own.
    ListPtr list = listUnder(engine->whenKeyPressedListeners, key);
    // Set along with the first listener for a key; nothing in these methods sets it back to false.
    engine->hasKeyPressedListeners = true;
    addTo(*this, list, func);
}

void Script::addMobileAdListener(std::int32_t type, const Dynamic& func) {
    addNative(event::EventMaster::TYPE_ADS, type, func);
}
void Script::addMobileKeyboardListener(std::int32_t type, const Dynamic& func) {
    addNative(event::EventMaster::TYPE_KEYBOARD, type, func);
}

void Script::addMouseDraggedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenMouseDraggedListeners), func);
}
void Script::addMouseMovedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenMouseMovedListeners), func);
}

void Script::addMouseOverActorListener(ActorPtr a, const Dynamic& func) {
    if (!a) return traceNull(*this, "actor");
    addTo(*this, ensure(a->mouseOverListeners), func);
}

void Script::addMousePressedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenMousePressedListeners), func);
}
void Script::addMouseReleasedListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenMouseReleasedListeners), func);
}

// Touch is not supported on the desktop: these listeners are dropped.
void Script::addMultiTouchEndListener(const Dynamic&) {}
void Script::addMultiTouchMoveListener(const Dynamic&) {}
void Script::addMultiTouchStartListener(const Dynamic&) {}

void Script::addPauseListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenPausedListeners), func);
}

void Script::addPropertyChangeListener(const std::string& propertyKey, const runtime::NullableText& propertyKey2,
                                       const Dynamic& func) {
    // The lists live in the script itself, not in the engine, so this works without an engine.
    ListPtr first = listUnder(propertyChangeListeners, propertyKey);
    // Without a second key this stays null and the function goes into the first list only. If both
    // keys are equal, both pointers lead to one list, and the function is added and recorded
    // twice.
    ListPtr second = propertyKey2 ? listUnder(propertyChangeListeners, *propertyKey2) : nullptr;
    first->push_back(func);
    if (second) {
        second->push_back(func);
        // With two keys, for example "score" and "lives", the function sits in both lists, and
        // equalityPairs maps it to the pair [score list, lives list]. From the function alone both
        // of its lists can be found.
        if (!equalityPairs) equalityPairs = std::make_shared<event::ListenerMap>();
        auto pair = newList();
        pair->push_back(Dynamic(first));
        pair->push_back(Dynamic(second));
        equalityPairs->set(func, pair);
    }
    // One record per list, so the ending actor takes the function out of both.
    registerWithOwnActor(*this, first, func);
    if (second) registerWithOwnActor(*this, second, func);
    // Marks this script as having property listeners; it is set for one key and for two.
    checkProperties = true;
}

void Script::addSceneCollisionListener(const Dynamic& obj, const Dynamic& obj2, const Dynamic& func) {
    if (!hasEngine()) return;
    // The listeners form a map of maps: first key, then second key, then the list. Only the order
    // given is filled, so obj 3 with obj2 5 puts the function under [3][5] and not under [5][3].
    const std::int32_t k1 = keyOf(obj), k2 = keyOf(obj2);
    runtime::IntMapPtr& outer = engine->collisionListeners;
    if (!outer) outer = std::make_shared<runtime::IntMap>();
    // Finds or creates the inner map under k. It returns a shared pointer rather than the slot
    // reference, so the result does not depend on later insertions into the outer map.
    auto innerOf = [&](std::int32_t k) {
        Dynamic& slot = (*outer)[k];
        if (!slot.isIntMap()) slot = Dynamic::newIntMap();
        return slot.intMap();
    };
    // Called only for its side effect: the second key also gets an outer entry, though the list
    // goes under the first. For 3 and 5, both [3] and [5] exist afterwards.
    innerOf(k2);
    runtime::IntMapPtr inner = innerOf(k1);
    // inner is a local pointer that is already set, so listUnder fills the shared map. Were it
    // null, the new map would be stored in the local variable only.
    ListPtr list = listUnder(inner, k2);
    list->push_back(func);
    // Raises the count on the script's own actor, whatever groups or types were named; a scene
    // script has no actor to count on.
    if (auto a = ownActorOf(*this)) a->collisionListenerCount++;
    registerWithOwnActor(*this, list, func);
}

void Script::addScreenSizeListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->screenSizeListeners), func);
}

void Script::addSoundListener(const Dynamic& obj, const Dynamic& func) {
    if (!hasEngine()) return;
    // A Sound object is itself the key in the sound map. Any other value is read as a channel
    // number and goes into the separate channel map.
    if (obj.objectAs<models::Sound>()) addTo(*this, listUnder(engine->soundListeners, obj), func);
    else addTo(*this, listUnder(engine->channelListeners, keyOf(obj)), func);
}

void Script::addSwipeListener(const Dynamic& func) {
    if (hasEngine()) addTo(*this, ensure(engine->whenSwipedListeners), func);
}

void Script::addWhenCreatedListener(ActorPtr a, const Dynamic& func) {
    if (!a) return traceNull(*this, "actor");
    addTo(*this, ensure(a->whenCreatedListeners), func);
}

void Script::addWhenDrawingListener(ActorPtr a, const Dynamic& func) {
    // A null actor in an actor script stands for the script's own actor.
    if (!a && dynamic_cast<ActorScript*>(this)) a = ownActorOf(*this);
    if (a) return addTo(*this, ensure(a->whenDrawingListeners), func);
    // Reached by an actor script only when its own actor is gone too. The return keeps its
    // listener from landing in the engine-wide list.
    if (dynamic_cast<ActorScript*>(this)) return traceNull(*this, "actor");
    // Only a scene script that named no actor gets here, and its listener goes into the engine's
    // own list.
    if (hasEngine()) addTo(*this, ensure(engine->whenDrawingListeners), func);
}

void Script::addWhenKilledListener(ActorPtr a, const Dynamic& func) {
    if (!a) return traceNull(*this, "actor");
    addTo(*this, ensure(a->whenKilledListeners), func);
}

void Script::addWhenTypeGroupCreatedListener(const Dynamic& obj, const Dynamic& func) {
    // The value is used as the key as it is, without keyOf, because this map is keyed by whole
    // values and not by integers.
    if (hasEngine()) addTo(*this, listUnder(engine->whenTypeGroupCreatedListeners, obj), func);
}

void Script::addWhenTypeGroupKilledListener(const Dynamic& obj, const Dynamic& func) {
    if (hasEngine()) addTo(*this, listUnder(engine->whenTypeGroupDiesListeners, obj), func);
}

void Script::addWhenUpdatedListener(ActorPtr a, const Dynamic& func) {
    // Chooses as addWhenDrawingListener does: the given actor, then the own actor, then the engine
    // list for scene scripts. An actor script left without an actor is traced.
    if (!a && dynamic_cast<ActorScript*>(this)) a = ownActorOf(*this);
    if (a) return addTo(*this, ensure(a->whenUpdatedListeners), func);
    if (dynamic_cast<ActorScript*>(this)) return traceNull(*this, "actor");
    if (hasEngine()) addTo(*this, ensure(engine->whenUpdatedListeners), func);
}

}  // namespace com::corvex::behavior
