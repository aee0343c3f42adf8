// The game actor's object states, its animation and the tasks and key
// listeners that drive the current state.

#include <string>
#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YAState.h"
#include "game/actors/YActor.h"
#include "game/actors/YObject.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace game::actors {

using facade::BrenicIsometric;

namespace {

/// Intervals of the two repeating tasks: both run on every update step.
constexpr double CONTINUOUS_INTERVAL = 0.00001;
constexpr double FRAME_INTERVAL = 0.0001;

// Idle goes by name: neither forceState nor requestState puts a state with this name in the queue.
const std::string IDLE = "idle";

}  // namespace

// The front of stateQueue is the state in force, and an empty queue stands for idle. The result is
// null when the queue is empty and idleState is not set, which is why callers test it.
YActor::StatePtr YActor::currentState() const { return stateQueue.empty() ? idleState : stateQueue.front(); }

std::string YActor::getStateName() const {
    if (!idleState) return IDLE;
    const StatePtr s = currentState();
    return s ? s->name : IDLE;
}

// With duplicate names the first one wins; null entries are skipped and an unknown name gives
// null.
YActor::StatePtr YActor::getState(const std::string& name) const {
    for (const auto& s : states)
        if (s && s->name == name) return s;
    return nullptr;
}

// State "walk" with direction 6 gives "walk-6", so setAnimation has to run again after either part
// changes.
std::string YActor::stateString() const { return getStateName() + "-" + std::to_string(direction); }

void YActor::setAnimation() {
    if (const auto a = owner.lock()) a->setAnimation(stateString());
}

void YActor::copyAnimation(const ActorPtr& actor) const {
    if (actor) actor->setAnimation(stateString());
}

// Asking for the state already in force does nothing, so its expiry and the queue stay as they
// were. Otherwise the new state goes to the front and starts at once: with "walk" and "jump"
// queued, forcing "hit" leaves just "hit" when clear is true, and "hit", "walk", "jump" when it is
// false.
void YActor::forceState(const std::string& name, std::int32_t expiry, bool clear) {
    if (name == getStateName()) return;
    // Holds this object until the method ends, since initEvent runs state code that could drop the
    // last other reference to it.
    const Ptr keep = self();
    lastState = currentState();
    if (clear) stateQueue.clear();
    StatePtr s;
    if (name != IDLE) {
        s = getState(name);
        if (!s) {
            BrenicIsometric::brenicError("YA11", "Invalid state " + name + " for " + ownerText());
            return;
        }
        stateQueue.insert(stateQueue.begin(), s);
        s->expiry = expiry;
    } else {
        s = idleState;
    }
    setAnimation();
    if (s) s->initEvent();
}

// Waits its turn instead of interrupting: with "walk" in force, "jump" goes behind it and comes up
// when nextState removes "walk".
void YActor::requestState(const std::string& name, std::int32_t expiry) {
    if (name == getStateName()) return;
    lastState = currentState();
    if (name == IDLE) return;
    if (const StatePtr s = getState(name)) {
        stateQueue.push_back(s);
        // The queue shares the object held in states, so a state queued twice has a single expiry,
        // the one set last.
        s->expiry = expiry;
    } else {
        BrenicIsometric::brenicError("YA12", "Invalid state " + name);
    }
}

void YActor::nextState() {
    const StatePtr current = currentState();
    // Covers an empty queue even without an idleState, since both pointers are then null. Past
    // this line the queue has a front to remove.
    if (current == idleState) return;
    const Ptr keep = self();
    lastState = current;
    if (!stateQueue.empty()) stateQueue.erase(stateQueue.begin());
    if (const StatePtr s = currentState()) s->initEvent();
}

namespace {

// The function and event of an input control of the state by the control's
// name; nulls for another name.
std::pair<const runtime::Dynamic*, const std::string*> controlOf(const YAState& s, const std::string& control) {
    // The pointers reach into the state itself, so the caller must keep the state alive while
    // using them.
    if (control == YAState::UP_CONTROL) return {&s.func_on_up, &s.event_on_up};
    if (control == YAState::DOWN_CONTROL) return {&s.func_on_down, &s.event_on_down};
    if (control == YAState::LEFT_CONTROL) return {&s.func_on_left, &s.event_on_left};
    if (control == YAState::RIGHT_CONTROL) return {&s.func_on_right, &s.event_on_right};
    if (control == YAState::ACTION1_CONTROL) return {&s.func_on_action1, &s.event_on_action1};
    if (control == YAState::ACTION2_CONTROL) return {&s.func_on_action2, &s.event_on_action2};
    if (control == YAState::ACTION3_CONTROL) return {&s.func_on_action3, &s.event_on_action3};
    return {nullptr, nullptr};
}

}  // namespace

// The function runs before the event is shouted, and both come from the state held in s, even if
// the function switches to another state.
void YActor::runStateTask(bool continuous) {
    if (com::corvex::Engine::paused) return;
    const StatePtr s = currentState();
    if (!s) return;
    const Ptr keep = self();
    YAState::run(continuous ? s->func_on_continuous : s->func_on_frame);
    const std::string& event = continuous ? s->event_on_continuous : s->event_on_frame;
    if (!event.empty())
        if (const auto a = owner.lock()) a->shout(event, nullptr);
}

void YActor::controlPressed(const std::string& control) {
    const StatePtr s = currentState();
    if (!s) return;
    const Ptr keep = self();
    const auto [function, event] = controlOf(*s, control);
    if (!function) return;
    YAState::run(*function);
    if (!event->empty())
        if (const auto a = owner.lock()) a->shout(*event, nullptr);
}

void YActor::initializeYAState(bool controls) {
    const Ptr me = self();
    if (isPlayer) {
        player::Player::makeStates(me);
    } else if (const auto m = mob.lock()) {
        m->makeStates(me);
    } else if (const auto o = yobject.lock()) {
        o->makeStates();
    }
    // The states have to be made first, because the animation's name is built from the current
    // state.
    setAnimation();

    const ActorPtr actor = owner.lock();
    // The tasks and listeners refer to this object weakly, so they do not keep it alive, and once
    // it is gone their calls do nothing.
    const std::weak_ptr<YActor> weak = me;
    using com::corvex::behavior::Script;
    Script::runPeriodically(CONTINUOUS_INTERVAL, runtime::makeFunction([weak](const runtime::List&) {
                                if (auto y = weak.lock()) y->runStateTask(true);
                            }),
                            actor);
    Script::runPeriodically(FRAME_INTERVAL, runtime::makeFunction([weak](const runtime::List&) {
                                if (auto y = weak.lock()) y->runStateTask(false);
                            }),
                            actor);
    if (controls) {
        for (const std::string* control :
             {&YAState::UP_CONTROL, &YAState::DOWN_CONTROL, &YAState::LEFT_CONTROL, &YAState::RIGHT_CONTROL,
              &YAState::ACTION1_CONTROL, &YAState::ACTION2_CONTROL, &YAState::ACTION3_CONTROL}) {
            const std::string name = *control;
            YAState::addControl(actor, name, runtime::makeFunction([weak, name](const runtime::List& args) {
                                    // An empty argument list counts as a release, and releases are
                                    // ignored.
                                    const bool pressed = !args.empty() && args[0].toBool();
                                    if (!pressed) return;
                                    if (auto y = weak.lock()) y->controlPressed(name);
                                }));
        }
        return;
    }
    if (const auto m = mob.lock()) {
        if (const auto& index = m->index) {
            if (index->defaultstate != IDLE) forceState(index->defaultstate);
            // forceState has already set the animation with the old direction, so a new direction
            // needs a second call. With direction 2, default state "sleep" and default direction
            // 6, the animation goes from "sleep-2" to "sleep-6".
            if (index->defaultdir != direction) {
                direction = index->defaultdir;
                setAnimation();
            }
        }
    }
}

}  // namespace game::actors
