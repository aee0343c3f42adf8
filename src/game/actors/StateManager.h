#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::models {
class Actor;
}

namespace game::actors {

/// The attribute state machine: drives an engine actor through named
/// states whose whole record is the actor's values (YSMMacros). A state is
/// only a name; behaviours bind some of the eleven controls of each state
/// to messages (`addControlEvent`), and entering a state (`forceState`)
/// copies that state's bindings into the current control keys, shows the
/// state's animation in the current direction and sends the init message.
/// From then on the machine sends by itself the frame message at every
/// tick of its clock (every `timeResolution` seconds of game time), the
/// expiry message at the tick that passes a set expiry, the continuous
/// message in every update step and an input control's message when that
/// control is pressed. Messages go to the actor's behaviours by name
/// (`Actor.shout`), with no arguments.
///
/// The clock and continuous tasks and the input listeners hold the actor
/// weakly and are owned by it: they end with it.
class StateManager : public runtime::Object {
    RUNTIME_CLASS(StateManager, runtime::Object)
    StateManager() = delete;

    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

    /// Period of the clock in seconds.
    static inline double timeResolution = 0.1;
    /// The engine's update step in milliseconds when the class was set up;
    /// the continuous task's period is a thousandth of it (so 0: every step).
    static double stepSize;
    /// The eleven controls, in the order bindings are copied.
    static runtime::ListPtr ControlBehaviors;

    /// Sets the machine up: a new queue, the name, with `reset` the clock 0
    /// and state, last state and direction empty, the animation shown, a new
    /// list of control behaviours and the clock's task.
    static void initStateManager(const ActorPtr& actor, const runtime::NullableText& name, bool reset);
    static void initStateManager2(const ActorPtr& actor);
    /// Enters the state unless it is the current one (an absent current
    /// state differs from every name).
    static void forceState(const ActorPtr& actor, const runtime::NullableText& state);
    static void forceIdle(const ActorPtr& actor);
    static std::string getState(const ActorPtr& actor);
    static std::string getDirection(const ActorPtr& actor);
    /// Stores the direction and shows the current state's animation in it;
    /// sends nothing.
    static void setDirection(const ActorPtr& actor, const runtime::NullableText& direction);
    static void copyAnimation(const ActorPtr& source, const ActorPtr& target);
    /// Binds the control of the state to "_customEvent_" + event; a name
    /// that is none of `ControlBehaviors` is traced and binds nothing.
    static void addControlEvent(const ActorPtr& actor, const runtime::NullableText& state,
                                const runtime::NullableText& control, const runtime::NullableText& event);
    static void initControlUp(const ActorPtr& actor, const std::string& inputControl);
    static void initControlDown(const ActorPtr& actor, const std::string& inputControl);
    static void initControlLeft(const ActorPtr& actor, const std::string& inputControl);
    static void initControlRight(const ActorPtr& actor, const std::string& inputControl);
    static void initControlAction1(const ActorPtr& actor, const std::string& inputControl);
    static void initControlAction2(const ActorPtr& actor, const std::string& inputControl);
    static void initControlAction3(const ActorPtr& actor, const std::string& inputControl);
    static void initControlContinuous(const ActorPtr& actor);

    /// One tick of the actor's clock: the clock counted, the expiry message
    /// when it passes a set expiry (which is cleared), then the frame
    /// message. The clock's task runs it.
    static void tick(const ActorPtr& actor);

    static void resetStatics();

private:
    /// The listener that sends the message of `key` when its input control
    /// is pressed.
    static void installInput(const ActorPtr& actor, const std::string& inputControl, const char* key);
};

}  // namespace game::actors
