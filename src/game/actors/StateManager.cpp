// The attribute state machine: set-up, state changes, bindings, the clock
// and the senders of the continuous and input controls.

#include "game/actors/StateManager.h"

#include <functional>
#include <map>
#include <string_view>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/Utils.h"
#include "game/actors/YSMMacros.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::actors {

using com::corvex::behavior::Script;
using Macros = YSMMacros;

namespace {

runtime::ListPtr controlNames() {
    auto list = std::make_shared<runtime::List>();
    for (const char* c : {"UpEvent", "DownEvent", "LeftEvent", "RightEvent", "InitEvent", "FrameEvent", "ExpiryEvent",
                          "ContinuousEvent", "Action1Event", "Action2Event", "Action3Event"})
        list->push_back(runtime::Dynamic(c));
    return list;
}

const runtime::Dynamic& emptyText() {
    static const runtime::Dynamic empty{std::string_view()};
    return empty;
}

/// The text a null text is joined as.
std::string_view joined(const runtime::NullableText& t) { return t ? std::string_view(*t) : std::string_view("null"); }

/// "ysm" + state + control in one reused buffer: a state change looks its
/// eleven bindings up without making a key.
const std::string& bindingKey(std::string_view state, std::string_view control) {
    static std::string key;
    key.assign(YSMMacros::BINDING_PREFIX);
    key.append(state);
    key.append(control);
    return key;
}

/// The text value of a state's name, made once per name (up to a bound):
/// a state change stores it without making a text.
runtime::Dynamic stateText(const runtime::NullableText& state) {
    if (!state) return {};
    static std::map<std::string, runtime::Dynamic, std::less<>> made;
    auto found = made.find(*state);
    if (found != made.end()) return found->second;
    runtime::Dynamic text(*state);
    if (made.size() < 1024) made.emplace(*state, text);
    return text;
}

/// A task function that runs `work` on the actor while it exists.
template <class Work>
runtime::Dynamic onActor(const StateManager::ActorPtr& actor, Work work) {
    std::weak_ptr<com::corvex::models::Actor> weak = actor;
    return runtime::makeFunction([weak, work](const runtime::List&) {
        if (auto a = weak.lock()) work(a);
    });
}

}  // namespace

double StateManager::stepSize = com::corvex::Engine::STEP_SIZE;
runtime::ListPtr StateManager::ControlBehaviors = controlNames();

void StateManager::initStateManager(const ActorPtr& actor, const runtime::NullableText& name, bool reset) {
    if (!actor) return;
    Macros::newQueue(actor);
    Macros::newID(actor, name);
    if (reset) {
        Macros::setStateClock(actor, 0);
        Macros::store(actor, Macros::STATE_KEY, emptyText());
        Macros::store(actor, Macros::LAST_STATE_KEY, emptyText());
        Macros::store(actor, Macros::DIRECTION_KEY, emptyText());
    }
    Macros::setAnimation(actor);
    Macros::initControlBehaviors(actor);
    Script::runPeriodically(timeResolution * 1000, onActor(actor, [](const ActorPtr& a) { tick(a); }), actor);
}

void StateManager::initStateManager2(const ActorPtr& actor) { initStateManager(actor, std::string("YSM"), true); }

void StateManager::tick(const ActorPtr& actor) {
    const double expiry = Macros::getExpiry(actor);
    Macros::incrementStateClock(actor);
    if (expiry > 0 && Macros::getStateClock(actor) > expiry) {
        Macros::setExpiry(actor, 0);
        Macros::sendIfSet(actor, "ExpiryEvent");
    }
    // Read after the expiry's handler: a state it entered sends its own.
    Macros::sendIfSet(actor, "FrameEvent");
}

void StateManager::forceState(const ActorPtr& actor, const runtime::NullableText& state) {
    if (!actor || !actor->registry) return;
    const runtime::Dynamic current = Macros::value(actor, Macros::STATE_KEY);
    if (state && !current.isNull() && (current.isText() ? current.text() : current.toText()) == *state) return;
    Macros::setExpiry(actor, 0);
    Macros::store(actor, Macros::LAST_STATE_KEY, current);
    Macros::store(actor, Macros::STATE_KEY, stateText(state));
    Macros::setAnimation(actor);
    // The list is held for the copy: it is writable by name.
    const runtime::ListPtr controls = ControlBehaviors;
    if (controls) {
        for (const runtime::Dynamic& c : *controls) {
            const std::string name = c.isText() ? std::string() : c.toText();
            const std::string_view control = c.isText() ? std::string_view(c.text()) : std::string_view(name);
            const runtime::Dynamic binding = Macros::value(actor, bindingKey(joined(state), control));
            Macros::store(actor, control, binding.isNull() ? emptyText() : binding);
        }
    }
    Macros::sendIfSet(actor, "InitEvent");
}

void StateManager::forceIdle(const ActorPtr& actor) { forceState(actor, std::string("idle")); }

std::string StateManager::getState(const ActorPtr& actor) { return Macros::getState(actor).value_or(std::string()); }

std::string StateManager::getDirection(const ActorPtr& actor) {
    return Macros::getDirection(actor).value_or(std::string());
}

void StateManager::setDirection(const ActorPtr& actor, const runtime::NullableText& direction) {
    Macros::setDirection(actor, direction);
    Macros::setAnimation(actor);
}

void StateManager::copyAnimation(const ActorPtr& source, const ActorPtr& target) {
    Macros::copyAnimation(source, target);
}

void StateManager::addControlEvent(const ActorPtr& actor, const runtime::NullableText& state,
                                   const runtime::NullableText& control, const runtime::NullableText& event) {
    if (!com::corvex::utils::Utils::contains(ControlBehaviors, runtime::Dynamic(control))) {
        RUNTIME_TRACE("Error: \"" + std::string(joined(control)) + "\" is not a valid control.");
        return;
    }
    Macros::store(actor, bindingKey(joined(state), joined(control)),
                  runtime::Dynamic("_customEvent_" + std::string(joined(event))));
}

void StateManager::installInput(const ActorPtr& actor, const std::string& inputControl, const char* key) {
    if (!actor) return;
    std::weak_ptr<com::corvex::models::Actor> weak = actor;
    Macros::addControl(actor, inputControl, runtime::makeFunction([weak, key](const runtime::List& args) {
        // Called with (pressed, released, list): a release alone sends nothing.
        if (args.empty() || !args[0].toBool()) return;
        if (auto a = weak.lock()) Macros::sendIfSet(a, key);
    }));
}

void StateManager::initControlUp(const ActorPtr& a, const std::string& c) { installInput(a, c, "UpEvent"); }
void StateManager::initControlDown(const ActorPtr& a, const std::string& c) { installInput(a, c, "DownEvent"); }
void StateManager::initControlLeft(const ActorPtr& a, const std::string& c) { installInput(a, c, "LeftEvent"); }
void StateManager::initControlRight(const ActorPtr& a, const std::string& c) { installInput(a, c, "RightEvent"); }
void StateManager::initControlAction1(const ActorPtr& a, const std::string& c) { installInput(a, c, "Action1Event"); }
void StateManager::initControlAction2(const ActorPtr& a, const std::string& c) { installInput(a, c, "Action2Event"); }
void StateManager::initControlAction3(const ActorPtr& a, const std::string& c) { installInput(a, c, "Action3Event"); }

void StateManager::initControlContinuous(const ActorPtr& actor) {
    if (!actor) return;
    // A thousandth of the step: the task truncates it to 0 ms, every step.
    Script::runPeriodically(stepSize / 1000,
                            onActor(actor, [](const ActorPtr& a) { Macros::sendIfSet(a, "ContinuousEvent"); }), actor);
}

void StateManager::resetStatics() {
    timeResolution = 0.1;
    stepSize = Script::getStepSize();
    ControlBehaviors = controlNames();
}

RUNTIME_CLASS_TABLE(StateManager, "game.actors.StateManager")
    RUNTIME_STATIC_FIELD(timeResolution)
    RUNTIME_STATIC_FIELD(stepSize)
    RUNTIME_STATIC_FIELD(ControlBehaviors)
    RUNTIME_STATIC_METHOD(initStateManager)
    RUNTIME_STATIC_METHOD(initStateManager2)
    RUNTIME_STATIC_METHOD(forceState)
    RUNTIME_STATIC_METHOD(forceIdle)
    RUNTIME_STATIC_METHOD(getState)
    RUNTIME_STATIC_METHOD(getDirection)
    RUNTIME_STATIC_METHOD(setDirection)
    RUNTIME_STATIC_METHOD(copyAnimation)
    RUNTIME_STATIC_METHOD(addControlEvent)
    RUNTIME_STATIC_METHOD(initControlUp)
    RUNTIME_STATIC_METHOD(initControlDown)
    RUNTIME_STATIC_METHOD(initControlLeft)
    RUNTIME_STATIC_METHOD(initControlRight)
    RUNTIME_STATIC_METHOD(initControlAction1)
    RUNTIME_STATIC_METHOD(initControlAction2)
    RUNTIME_STATIC_METHOD(initControlAction3)
    RUNTIME_STATIC_METHOD(initControlContinuous)
RUNTIME_CLASS_TABLE_END(StateManager)

RUNTIME_STATICS_RESET(StateManager, 300)

}  // namespace game::actors
