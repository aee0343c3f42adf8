#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::models {
class Actor;
}

namespace game::actors {

/// The storage of the attribute state machine (StateManager): everything it
/// knows of an actor lives in that engine actor's own values, under fixed
/// keys, so any actor can carry a machine and any behaviour can read or
/// change it by key. Every function takes the actor first and keeps nothing
/// between calls; a null actor reads as an actor without values and takes
/// no writes.
///
/// Reads follow one rule per kind: a text is the value's text form, and an
/// absent key the absent text (which callers take as empty); a number is a
/// double, 0 when absent; the mark is true when present and non-zero as an
/// integer; a list is the stored list itself.
class YSMMacros : public runtime::Object {
    RUNTIME_CLASS(YSMMacros, runtime::Object)
    YSMMacros() = delete;

    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

    // The keys.
    static constexpr std::string_view ID_KEY = "YSMID";
    static constexpr std::string_view QUEUE_KEY = "YSMStateQueue";
    static constexpr std::string_view STATE_KEY = "CurrentState";
    static constexpr std::string_view LAST_STATE_KEY = "LastState";
    static constexpr std::string_view DIRECTION_KEY = "CurrentDirection";
    static constexpr std::string_view EXPIRY_KEY = "Expiry";
    static constexpr std::string_view CLOCK_KEY = "StateClock";
    static constexpr std::string_view INIT_KEY = "Init";
    static constexpr std::string_view CONTROL_BEHAVIORS_KEY = "ControlBehaviors";
    /// Prefix of a binding's key: "ysm" + state + control.
    static constexpr std::string_view BINDING_PREFIX = "ysm";

    static runtime::NullableText getState(const ActorPtr& actor);
    static void setState(const ActorPtr& actor, const runtime::NullableText& state);
    static runtime::NullableText getLastState(const ActorPtr& actor);
    static void setLastState(const ActorPtr& actor, const runtime::NullableText& state);
    static runtime::NullableText getDirection(const ActorPtr& actor);
    static void setDirection(const ActorPtr& actor, const runtime::NullableText& direction);
    static double getExpiry(const ActorPtr& actor);
    static void setExpiry(const ActorPtr& actor, double expiry);
    static double getStateClock(const ActorPtr& actor);
    static void setStateClock(const ActorPtr& actor, double clock);
    /// The clock plus 1 (an absent clock becomes 1).
    static void incrementStateClock(const ActorPtr& actor);
    static runtime::NullableText getID(const ActorPtr& actor);
    static void newID(const ActorPtr& actor, const runtime::NullableText& id);
    static runtime::ListPtr getQueue(const ActorPtr& actor);
    /// Stores a new empty list.
    static void newQueue(const ActorPtr& actor);
    static bool getInitBit(const ActorPtr& actor);
    /// Stores true; the mark is cleared only through the actor's values.
    static void setInitBit(const ActorPtr& actor);
    static runtime::ListPtr getControlBehaviors(const ActorPtr& actor);
    static void setControlBehaviors(const ActorPtr& actor, const runtime::ListPtr& list);
    /// Stores a new empty list.
    static void initControlBehaviors(const ActorPtr& actor);
    /// Appends the name to the stored list; without one, stores a new list
    /// holding the name.
    static void addControlBehavior(const ActorPtr& actor, const runtime::NullableText& name);

    // The message of each control in the current state (the key is the
    // control's name).
#define YSM_EVENT_ACCESSORS(Control)                                                              \
    static runtime::NullableText get##Control(const ActorPtr& actor) { return text(actor, #Control); } \
    static void set##Control(const ActorPtr& actor, const runtime::NullableText& event) {         \
        store(actor, #Control, runtime::Dynamic(event));                                          \
    }
    YSM_EVENT_ACCESSORS(InitEvent)
    YSM_EVENT_ACCESSORS(FrameEvent)
    YSM_EVENT_ACCESSORS(ExpiryEvent)
    YSM_EVENT_ACCESSORS(ContinuousEvent)
    YSM_EVENT_ACCESSORS(UpEvent)
    YSM_EVENT_ACCESSORS(DownEvent)
    YSM_EVENT_ACCESSORS(LeftEvent)
    YSM_EVENT_ACCESSORS(RightEvent)
    YSM_EVENT_ACCESSORS(Action1Event)
    YSM_EVENT_ACCESSORS(Action2Event)
    YSM_EVENT_ACCESSORS(Action3Event)
#undef YSM_EVENT_ACCESSORS

    /// The animation name of a machine: state + "-" + direction, each empty
    /// when absent.
    static std::string animationName(const ActorPtr& actor);
    /// Shows the actor's own animation name (the actor keeps what it shows
    /// when it has no animation of that name).
    static void setAnimation(const ActorPtr& actor);
    /// Shows on `target` the animation name of `source`'s state and
    /// direction; `target`'s own values are left as they are.
    static void copyAnimation(const ActorPtr& source, const ActorPtr& target);
    /// Installs a key-state listener of the engine's input control, owned
    /// by the actor: the control's list is made on first use, the engine
    /// told it has listeners, the listener appended and recorded with the
    /// actor, so it leaves the list with the actor's other listeners.
    static void addControl(const ActorPtr& actor, const std::string& control, const runtime::Dynamic& listener);

    // The readers and writer by key (the machine's own, and for the state
    // machine above it). `text` gives the value's text form, absent for an
    // absent key.
    static runtime::NullableText text(const ActorPtr& actor, std::string_view key);
    /// True when a text is stored under the key and it is not empty; the
    /// machine's senders ask this before they send.
    static bool hasNonEmptyText(const ActorPtr& actor, std::string_view key);
    static double number(const ActorPtr& actor, std::string_view key);
    /// The stored value itself; null when absent.
    static runtime::Dynamic value(const ActorPtr& actor, std::string_view key);
    /// Stores the value under the key, replacing what was there.
    static void store(const ActorPtr& actor, std::string_view key, const runtime::Dynamic& value);
    /// Sends the text stored under the key to the actor's behaviours, with
    /// no arguments, when it is not empty.
    static void sendIfSet(const ActorPtr& actor, std::string_view key);
};

}  // namespace game::actors
