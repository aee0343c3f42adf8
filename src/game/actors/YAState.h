#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::models {
class Actor;
}

namespace game::actors {

class YActor;

/// One named mode of behaviour of a game actor ("idle", "walk", an object's
/// "open"): for each of ten controls a function (called without arguments,
/// or null) and an event name shouted to the engine actor's behaviours
/// after it. The machine itself drives init (on entering), continuous and
/// frame (every update step); the player's seven input controls drive the
/// rest. The state library makes every state; the actor's list, idle state,
/// queue and last-state field share them.
///
/// The control order is continuous, frame, init, up, down, left, right,
/// action1, action2, action3 in both groups of members.
class YAState : public runtime::Object {
    RUNTIME_CLASS(YAState, runtime::Object)

    /// The owner; its engine actor receives the events. Weak: the actor
    /// holds its states.
    std::weak_ptr<YActor> yactor;
    std::string name;
    /// Given on every force or request of the state; nothing counts it down.
    std::int32_t expiry = 0;
    std::string event_on_continuous, event_on_frame, event_on_init, event_on_up, event_on_down, event_on_left,
        event_on_right, event_on_action1, event_on_action2, event_on_action3;
    // Functions of no arguments, or null.
    runtime::Dynamic func_on_continuous, func_on_frame, func_on_init, func_on_up, func_on_down, func_on_left,
        func_on_right, func_on_action1, func_on_action2, func_on_action3;

    // The input controls' names in the input configuration.
    static const std::string UP_CONTROL;
    static const std::string DOWN_CONTROL;
    static const std::string LEFT_CONTROL;
    static const std::string RIGHT_CONTROL;
    static const std::string ACTION1_CONTROL;
    static const std::string ACTION2_CONTROL;
    static const std::string ACTION3_CONTROL;
    /// Event-kind names of the player's and the NPCs' states; kept for the
    /// behaviours, the machine does not read them.
    static runtime::ListPtr playerControlBehaviors;
    static runtime::ListPtr npcControlBehaviors;

    YAState(const std::string& name, const std::shared_ptr<YActor>& yactor);

    /// Entering the state: the init function, then its event shouted to the
    /// owner's engine actor, even when the name is empty.
    void initEvent();

    /// Installs a key-state listener of one input control on the engine,
    /// registered with the actor so that it leaves with its listeners.
    static void addControl(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& control,
                           const runtime::Dynamic& listener);

    /// Runs a function field when it holds a function.
    static void run(const runtime::Dynamic& function);
    /// Shouts the event to the owner's engine actor when there is one.
    void shoutEvent(const std::string& event) const;

    static void resetStatics();
};

using YAStatePtr = std::shared_ptr<YAState>;

}  // namespace game::actors
