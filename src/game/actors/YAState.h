#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace game::actors {

class YActor;

/// One named mode of a game actor ("idle", "walk", "attack", an object's
/// "open"...): for each of ten controls a function of no arguments and an
/// event name shouted to the engine actor's behaviours. Init runs when the
/// state is entered, continuous and frame in every update step while it is
/// current, the seven input controls when their key goes down (the player
/// only). The actor holds its states; the state refers back to it weakly.
class YAState : public runtime::Object {
    RUNTIME_CLASS(YAState, runtime::Object)
public:
    using Handler = std::function<void()>;

    std::weak_ptr<YActor> yactor;
    std::string name;
    std::int32_t expiry = 0;
    std::string event_on_continuous;
    std::string event_on_frame;
    std::string event_on_init;
    std::string event_on_up;
    std::string event_on_down;
    std::string event_on_left;
    std::string event_on_right;
    std::string event_on_action1;
    std::string event_on_action2;
    std::string event_on_action3;
    Handler func_on_continuous;
    Handler func_on_frame;
    Handler func_on_init;
    Handler func_on_up;
    Handler func_on_down;
    Handler func_on_left;
    Handler func_on_right;
    Handler func_on_action1;
    Handler func_on_action2;
    Handler func_on_action3;

    static inline std::string UP_CONTROL = "up";
    static inline std::string DOWN_CONTROL = "down";
    static inline std::string LEFT_CONTROL = "left";
    static inline std::string RIGHT_CONTROL = "right";
    static inline std::string ACTION1_CONTROL = "action1";
    static inline std::string ACTION2_CONTROL = "action2";
    static inline std::string ACTION3_CONTROL = "action3";
    static std::vector<std::string> playerControlBehaviors;
    static std::vector<std::string> npcControlBehaviors;

    YAState() = default;
    YAState(const std::string& name, const std::shared_ptr<YActor>& yactor);

    /// Runs the init function, then shouts the init event (even an empty one).
    void initEvent();
    /// Installs a key-state listener for the control on the engine, removed
    /// with the actor's listeners.
    static void addControl(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& control,
                           const runtime::Dynamic& listener);

    /// The function and event of an input control by its name; null for
    /// another name.
    const Handler* controlFunction(const std::string& control) const;
    const std::string* controlEvent(const std::string& control) const;

    static void resetStatics();
};

using YAStatePtr = std::shared_ptr<YAState>;

}  // namespace game::actors
