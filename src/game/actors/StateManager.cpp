// The attribute state machine: set-up, state changes, bindings, the clock
// and the senders of the continuous and input controls.

#include "game/actors/StateManager.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

/// Where the machine's values live in one actor's values: the entries of
/// the current state, last state, direction, expiry and clock and of the
/// control keys, found once and then read and written in place. The engine
/// never takes a value out of an actor's values, so an entry stays where it
/// is while the actor holds that same table; a new table (a recycled actor)
/// is found again.
struct Slots {
    enum Fixed { STATE, LAST_STATE, DIRECTION, EXPIRY, CLOCK, FIXED_COUNT };
    static constexpr std::string_view FIXED_KEYS[FIXED_COUNT] = {
        YSMMacros::STATE_KEY, YSMMacros::LAST_STATE_KEY, YSMMacros::DIRECTION_KEY, YSMMacros::EXPIRY_KEY,
        YSMMacros::CLOCK_KEY};

    std::weak_ptr<runtime::TextMap> table;
    runtime::Dynamic* fixed[FIXED_COUNT] = {};
    std::vector<std::pair<std::string, runtime::Dynamic*>> controls;

    /// Ready for the actor's current table (which must exist).
    Slots& on(const runtime::TextMapPtr& values) {
        // The same owner as the actor's table: the table is alive.
        if (table.owner_before(values) || values.owner_before(table)) {
            table = values;
            std::fill(std::begin(fixed), std::end(fixed), nullptr);
            controls.clear();
        }
        return *this;
    }
    /// The entry, or null while the actor has no such value.
    runtime::Dynamic* find(runtime::TextMap& values, runtime::Dynamic*& slot, std::string_view key) {
        if (!slot) {
            auto found = values.find(key);
            if (found != values.end()) slot = &found->second;
        }
        return slot;
    }
    /// The entry, made when the actor has no such value.
    runtime::Dynamic& at(runtime::TextMap& values, runtime::Dynamic*& slot, std::string_view key) {
        if (!slot) {
            auto found = values.find(key);
            if (found == values.end()) found = values.emplace(std::string(key), runtime::Dynamic()).first;
            slot = &found->second;
        }
        return *slot;
    }
    runtime::Dynamic*& control(std::string_view name) {
        for (auto& [n, slot] : controls)
            if (n == name) return slot;
        if (controls.empty()) controls.reserve(11);
        return controls.emplace_back(std::string(name), nullptr).second;
    }
    runtime::Dynamic* find(runtime::TextMap& values, Fixed f) { return find(values, fixed[f], FIXED_KEYS[f]); }
    runtime::Dynamic& at(runtime::TextMap& values, Fixed f) { return at(values, fixed[f], FIXED_KEYS[f]); }
    runtime::Dynamic* findControl(runtime::TextMap& values, std::string_view name) {
        return find(values, control(name), name);
    }
    runtime::Dynamic& atControl(runtime::TextMap& values, std::string_view name) {
        return at(values, control(name), name);
    }
};

/// The slots of each actor table the by-name entries met, by table. Entries
/// of tables that are gone are swept once the map has doubled since the
/// last sweep.
Slots& slotsOf(const runtime::TextMapPtr& values) {
    static std::unordered_map<const runtime::TextMap*, Slots> byTable;
    static std::size_t sweepAt = 64;
    if (byTable.size() >= sweepAt) {
        for (auto it = byTable.begin(); it != byTable.end();)
            it = it->second.table.expired() ? byTable.erase(it) : std::next(it);
        sweepAt = std::max<std::size_t>(64, byTable.size() * 2);
    }
    return byTable[values.get()].on(values);
}

double numberIn(const runtime::Dynamic* v) { return v ? v->toFloat() : 0; }

/// Sends the message an entry holds: a text that is not empty, or the text
/// form of any other value that is not null.
void send(const StateManager::ActorPtr& actor, const runtime::Dynamic* entry) {
    if (!entry || entry->isNull()) return;
    if (entry->isText()) {
        if (entry->text().empty()) return;
        // The handler may change the values: the name is held for the call.
        const runtime::Dynamic message = *entry;
        actor->shout(message.text(), nullptr);
    } else {
        actor->shout(entry->toText(), nullptr);
    }
}

/// A tick of the clock; `slots` gives the actor's slots for its current
/// table, asked again after the expiry's handler has run.
template <class SlotsOf>
void tickWith(const StateManager::ActorPtr& actor, SlotsOf slotsOfActor) {
    {
        auto& values = *actor->registry;
        Slots& slots = slotsOfActor();
        const double expiry = numberIn(slots.find(values, Slots::EXPIRY));
        runtime::Dynamic& clock = slots.at(values, Slots::CLOCK);
        clock = numberIn(&clock) + 1;
        if (expiry > 0 && clock.toFloat() > expiry) {
            slots.at(values, Slots::EXPIRY) = 0.0;
            send(actor, slots.findControl(values, "ExpiryEvent"));
        }
    }
    // Read after the expiry's handler: a state it entered sends its own (and
    // the handler may have given the actor a new table).
    if (!actor->registry) return;
    send(actor, slotsOfActor().findControl(*actor->registry, "FrameEvent"));
}

/// The clock's task: a tick of the actor while it exists.
runtime::Dynamic clockTask(const StateManager::ActorPtr& actor) {
    std::weak_ptr<com::corvex::models::Actor> weak = actor;
    auto slots = std::make_shared<Slots>();
    return runtime::makeFunction([weak, slots](const runtime::List&) {
        auto a = weak.lock();
        if (a && a->registry) tickWith(a, [&]() -> Slots& { return slots->on(a->registry); });
    });
}

/// The continuous task: the continuous message of the actor while it exists.
runtime::Dynamic continuousTask(const StateManager::ActorPtr& actor) {
    std::weak_ptr<com::corvex::models::Actor> weak = actor;
    auto slots = std::make_shared<Slots>();
    return runtime::makeFunction([weak, slots](const runtime::List&) {
        auto a = weak.lock();
        if (a && a->registry) send(a, slots->on(a->registry).findControl(*a->registry, "ContinuousEvent"));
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
    Script::runPeriodically(timeResolution * 1000, clockTask(actor), actor);
}

void StateManager::initStateManager2(const ActorPtr& actor) { initStateManager(actor, std::string("YSM"), true); }

void StateManager::tick(const ActorPtr& actor) {
    if (actor && actor->registry) tickWith(actor, [&]() -> Slots& { return slotsOf(actor->registry); });
}

void StateManager::forceState(const ActorPtr& actor, const runtime::NullableText& state) {
    if (!actor || !actor->registry) return;
    auto& values = *actor->registry;
    Slots& slots = slotsOf(actor->registry);
    const runtime::Dynamic* entry = slots.find(values, Slots::STATE);
    const runtime::Dynamic current = entry ? *entry : runtime::Dynamic();
    if (state && !current.isNull() && (current.isText() ? current.text() : current.toText()) == *state) return;
    slots.at(values, Slots::EXPIRY) = 0.0;
    slots.at(values, Slots::LAST_STATE) = current;
    slots.at(values, Slots::STATE) = stateText(state);
    const runtime::Dynamic* direction = slots.find(values, Slots::DIRECTION);
    std::string animation = state.value_or(std::string());
    animation += '-';
    if (direction && !direction->isNull()) animation += direction->isText() ? direction->text() : direction->toText();
    actor->setAnimation(animation);

    // The list is held for the copy: it is writable by name.
    const runtime::ListPtr controls = ControlBehaviors;
    if (controls) {
        // The state's bindings lie side by side in the sorted values, under
        // "ysm" + state: one search finds them all.
        const std::string prefix = bindingKey(joined(state), std::string_view());
        const runtime::Dynamic* bound[32] = {};
        const std::size_t n = std::min<std::size_t>(controls->size(), std::size(bound));
        std::string name;
        auto nameOf = [&name](const runtime::Dynamic& c) -> std::string_view {
            if (c.isText()) return c.text();
            name = c.toText();
            return name;
        };
        for (auto it = values.lower_bound(std::string_view(prefix));
             it != values.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
            const std::string_view control = std::string_view(it->first).substr(prefix.size());
            for (std::size_t i = 0; i < n; ++i)
                if (!bound[i] && nameOf((*controls)[i]) == control) bound[i] = &it->second;
        }
        for (std::size_t i = 0; i < controls->size(); ++i) {
            const runtime::Dynamic& c = (*controls)[i];
            const std::string_view control = nameOf(c);
            const runtime::Dynamic* binding = i < n ? bound[i] : nullptr;
            if (i >= n) {
                auto found = values.find(std::string_view(bindingKey(joined(state), control)));
                if (found != values.end()) binding = &found->second;
            }
            const runtime::Dynamic copy = binding && !binding->isNull() ? *binding : emptyText();
            slots.atControl(values, control) = copy;
        }
    }
    send(actor, slots.findControl(values, "InitEvent"));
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
    Script::runPeriodically(stepSize / 1000, continuousTask(actor), actor);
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
