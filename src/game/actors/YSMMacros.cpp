// The attribute state machine's storage: its keys in an engine actor's own
// values, read and written by kind.

#include "game/actors/YSMMacros.h"

#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace game::actors {

using com::corvex::Engine;

// The registry is searched by the key's view, so reading or replacing a
// value allocates no key; only a key's first store copies it.
runtime::Dynamic YSMMacros::value(const ActorPtr& actor, std::string_view key) {
    // A missing actor, a missing registry and an absent key all give the same default value, so a
    // caller cannot tell them apart.
    if (!actor || !actor->registry) return {};
    auto found = actor->registry->find(key);
    return found == actor->registry->end() ? runtime::Dynamic() : found->second;
}

void YSMMacros::store(const ActorPtr& actor, std::string_view key, const runtime::Dynamic& v) {
    // The registry is not created here: without one the write is dropped with no report, and a
    // later read gives the default.
    if (!actor || !actor->registry) return;
    auto found = actor->registry->find(key);
    if (found != actor->registry->end())
        found->second = v;
    else
        actor->registry->emplace(std::string(key), v);
}

runtime::NullableText YSMMacros::text(const ActorPtr& actor, std::string_view key) {
    if (!actor || !actor->registry) return std::nullopt;
    auto found = actor->registry->find(key);
    if (found == actor->registry->end()) return std::nullopt;
    // A value of another kind is converted on reading and stays in the registry as it was.
    return found->second.toNullableText();
}

bool YSMMacros::hasNonEmptyText(const ActorPtr& actor, std::string_view key) {
    if (!actor || !actor->registry) return false;
    auto found = actor->registry->find(key);
    // Null is ruled out first, because the return below counts whatever is not a text as set. A
    // stored number 0 is therefore set, while an empty text is not.
    if (found == actor->registry->end() || found->second.isNull()) return false;
    // Every value but a text has a text form that is not empty.
    return !found->second.isText() || !found->second.text().empty();
}

double YSMMacros::number(const ActorPtr& actor, std::string_view key) {
    if (!actor || !actor->registry) return 0;
    auto found = actor->registry->find(key);
    // An absent key reads as 0, which lets incrementStateClock start without a prior
    // setStateClock.
    return found == actor->registry->end() ? 0 : found->second.toFloat();
}

void YSMMacros::sendIfSet(const ActorPtr& actor, std::string_view key) {
    if (!actor || !actor->registry) return;
    auto found = actor->registry->find(key);
    // The same condition as hasNonEmptyText, written out so that one lookup serves both the test
    // and the sending.
    if (found == actor->registry->end() || found->second.isNull()) return;
    if (found->second.isText()) {
        if (found->second.text().empty()) return;
        // The handler may change the values: the name is held for the call.
        const runtime::Dynamic message = found->second;
        actor->shout(message.text(), nullptr);
    } else {
        // A value of another kind is sent under its text form. In neither branch is the iterator
        // used after the call, since the handler may have changed the registry.
        actor->shout(found->second.toText(), nullptr);
    }
}

// The accessors from here on tie one key to one kind of value. Setting a null text overwrites the
// value but leaves the key in the registry, as store never erases.
runtime::NullableText YSMMacros::getState(const ActorPtr& a) { return text(a, STATE_KEY); }
void YSMMacros::setState(const ActorPtr& a, const runtime::NullableText& s) { store(a, STATE_KEY, runtime::Dynamic(s)); }
runtime::NullableText YSMMacros::getLastState(const ActorPtr& a) { return text(a, LAST_STATE_KEY); }
// setState does not update this value, so a caller that wants the previous state kept must store
// it here itself.
void YSMMacros::setLastState(const ActorPtr& a, const runtime::NullableText& s) {
    store(a, LAST_STATE_KEY, runtime::Dynamic(s));
}
runtime::NullableText YSMMacros::getDirection(const ActorPtr& a) { return text(a, DIRECTION_KEY); }
void YSMMacros::setDirection(const ActorPtr& a, const runtime::NullableText& d) {
    store(a, DIRECTION_KEY, runtime::Dynamic(d));
}
double YSMMacros::getExpiry(const ActorPtr& a) { return number(a, EXPIRY_KEY); }
void YSMMacros::setExpiry(const ActorPtr& a, double e) { store(a, EXPIRY_KEY, e); }
double YSMMacros::getStateClock(const ActorPtr& a) { return number(a, CLOCK_KEY); }
void YSMMacros::setStateClock(const ActorPtr& a, double c) { store(a, CLOCK_KEY, c); }
// A read followed by a store: an unset clock goes to 1, then to 2. Without an actor or registry
// nothing is counted.
void YSMMacros::incrementStateClock(const ActorPtr& a) { store(a, CLOCK_KEY, number(a, CLOCK_KEY) + 1); }
runtime::NullableText YSMMacros::getID(const ActorPtr& a) { return text(a, ID_KEY); }
void YSMMacros::newID(const ActorPtr& a, const runtime::NullableText& id) { store(a, ID_KEY, runtime::Dynamic(id)); }
runtime::ListPtr YSMMacros::getQueue(const ActorPtr& a) { return value(a, QUEUE_KEY).list(); }
// Puts a new empty list in place of any earlier one; code that still holds the earlier list no
// longer shares the actor's queue.
void YSMMacros::newQueue(const ActorPtr& a) { store(a, QUEUE_KEY, runtime::Dynamic(std::make_shared<runtime::List>())); }

bool YSMMacros::getInitBit(const ActorPtr& a) {
    const runtime::Dynamic v = value(a, INIT_KEY);
    // Read through toInt, so the boolean stored by setInitBit counts as set, and so does any
    // number whose integer form is not 0.
    return !v.isNull() && v.toInt() != 0;
}

void YSMMacros::setInitBit(const ActorPtr& a) { store(a, INIT_KEY, true); }
runtime::ListPtr YSMMacros::getControlBehaviors(const ActorPtr& a) { return value(a, CONTROL_BEHAVIORS_KEY).list(); }
// The list is shared, not duplicated: addControlBehavior later appends to the very list passed in
// here.
void YSMMacros::setControlBehaviors(const ActorPtr& a, const runtime::ListPtr& list) {
    store(a, CONTROL_BEHAVIORS_KEY, runtime::Dynamic(list));
}
void YSMMacros::initControlBehaviors(const ActorPtr& a) {
    store(a, CONTROL_BEHAVIORS_KEY, runtime::Dynamic(std::make_shared<runtime::List>()));
}

void YSMMacros::addControlBehavior(const ActorPtr& a, const runtime::NullableText& name) {
    // Checked before a list is made; without a registry the new list could not be stored and the
    // name would be lost with it.
    if (!a || !a->registry) return;
    runtime::ListPtr list = getControlBehaviors(a);
    if (!list) {
        list = std::make_shared<runtime::List>();
        // Storing the list before the name is appended works because the registry and the local
        // pointer share one list. The same sharing means an existing list needs no storing back.
        setControlBehaviors(a, list);
    }
    list->push_back(runtime::Dynamic(name));
}

std::string YSMMacros::animationName(const ActorPtr& a) {
    // The dash is there even when a part is missing: state "walk" and direction "N" give "walk-N",
    // a state alone "walk-", and neither "-".
    return text(a, STATE_KEY).value_or(std::string()) + "-" + text(a, DIRECTION_KEY).value_or(std::string());
}

void YSMMacros::setAnimation(const ActorPtr& a) {
    if (a) a->setAnimation(animationName(a));
}

void YSMMacros::copyAnimation(const ActorPtr& source, const ActorPtr& target) {
    // The name is built from the source's state and direction, not from the animation it is
    // showing. The target's own state and direction stay as they are, and a null source gives the
    // name "-".
    if (target) target->setAnimation(animationName(source));
}

void YSMMacros::addControl(const ActorPtr& actor, const std::string& control, const runtime::Dynamic& listener) {
    const auto& engine = Engine::engine;
    // Without an engine the listener is dropped with no report, so controls have to be added after
    // the engine exists.
    if (!engine) return;
    if (!engine->whenKeyPressedListeners) engine->whenKeyPressedListeners = std::make_shared<runtime::TextMap>();
    // A reference into the map, so the assignment below changes the entry itself. Whatever stands
    // there that is not a list is replaced by an empty one.
    runtime::Dynamic& slot = (*engine->whenKeyPressedListeners)[control];
    if (!slot.isList()) slot = runtime::Dynamic(std::make_shared<runtime::List>());
    const runtime::ListPtr list = slot.list();
    engine->hasKeyPressedListeners = true;
    // Listeners of one control share a list in the order they were added, and adding the same one
    // twice gives two entries.
    list->push_back(listener);
    // With a null actor the listener still goes into the engine's list; it is merely not
    // registered with an actor.
    if (actor) actor->registerListener(list, listener);
}

// The helpers that take a free key, such as value, store and sendIfSet, are not listed, so access
// by name goes through the accessors with fixed keys.
RUNTIME_CLASS_TABLE(YSMMacros, "game.actors.YSMMacros")
    RUNTIME_STATIC_METHOD(getState)
    RUNTIME_STATIC_METHOD(setState)
    RUNTIME_STATIC_METHOD(getLastState)
    RUNTIME_STATIC_METHOD(setLastState)
    RUNTIME_STATIC_METHOD(getDirection)
    RUNTIME_STATIC_METHOD(setDirection)
    RUNTIME_STATIC_METHOD(getExpiry)
    RUNTIME_STATIC_METHOD(setExpiry)
    RUNTIME_STATIC_METHOD(getStateClock)
    RUNTIME_STATIC_METHOD(setStateClock)
    RUNTIME_STATIC_METHOD(incrementStateClock)
    RUNTIME_STATIC_METHOD(getID)
    RUNTIME_STATIC_METHOD(newID)
    RUNTIME_STATIC_METHOD(getQueue)
    RUNTIME_STATIC_METHOD(newQueue)
    RUNTIME_STATIC_METHOD(getInitBit)
    RUNTIME_STATIC_METHOD(setInitBit)
    RUNTIME_STATIC_METHOD(getControlBehaviors)
    RUNTIME_STATIC_METHOD(setControlBehaviors)
    RUNTIME_STATIC_METHOD(initControlBehaviors)
    RUNTIME_STATIC_METHOD(addControlBehavior)
    RUNTIME_STATIC_METHOD(getInitEvent)
    RUNTIME_STATIC_METHOD(setInitEvent)
    RUNTIME_STATIC_METHOD(getFrameEvent)
    RUNTIME_STATIC_METHOD(setFrameEvent)
    RUNTIME_STATIC_METHOD(getExpiryEvent)
    RUNTIME_STATIC_METHOD(setExpiryEvent)
    RUNTIME_STATIC_METHOD(getContinuousEvent)
    RUNTIME_STATIC_METHOD(setContinuousEvent)
    RUNTIME_STATIC_METHOD(getUpEvent)
    RUNTIME_STATIC_METHOD(setUpEvent)
    RUNTIME_STATIC_METHOD(getDownEvent)
    RUNTIME_STATIC_METHOD(setDownEvent)
    RUNTIME_STATIC_METHOD(getLeftEvent)
    RUNTIME_STATIC_METHOD(setLeftEvent)
    RUNTIME_STATIC_METHOD(getRightEvent)
    RUNTIME_STATIC_METHOD(setRightEvent)
    RUNTIME_STATIC_METHOD(getAction1Event)
    RUNTIME_STATIC_METHOD(setAction1Event)
    RUNTIME_STATIC_METHOD(getAction2Event)
    RUNTIME_STATIC_METHOD(setAction2Event)
    RUNTIME_STATIC_METHOD(getAction3Event)
    RUNTIME_STATIC_METHOD(setAction3Event)
    RUNTIME_STATIC_METHOD(setAnimation)
    RUNTIME_STATIC_METHOD(copyAnimation)
    RUNTIME_STATIC_METHOD(addControl)
RUNTIME_CLASS_TABLE_END(YSMMacros)

}  // namespace game::actors
