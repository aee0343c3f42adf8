#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"

namespace game::actors {

class YActor;
class YAState;

/// The factories of the standard states: each makes a state of a fixed name
/// for the actor and binds the player's or the actor's NPC's handlers.
/// States that only mark a mode bind nothing and are left by whoever forces
/// another state.
class YAStateLibrary : public runtime::Object {
    RUNTIME_CLASS(YAStateLibrary, runtime::Object)
public:
    using ActorPtr = std::shared_ptr<YActor>;
    using StatePtr = std::shared_ptr<YAState>;

    YAStateLibrary() = delete;

    static StatePtr make_player_idle(const ActorPtr& ya);
    static StatePtr make_player_walk(const ActorPtr& ya);
    static StatePtr make_player_attack(const ActorPtr& ya);
    static StatePtr make_player_damage(const ActorPtr& ya);
    static StatePtr make_npc_idle(const ActorPtr& ya);
    /// Continuous: the NPC's walk step; frame: its scan while walking.
    static StatePtr make_npc_walk(const ActorPtr& ya);
    static StatePtr make_npc_attack(const ActorPtr& ya);
    static StatePtr make_npc_shoot(const ActorPtr& ya);
    /// The state "dmg".
    static StatePtr make_npc_damage(const ActorPtr& ya);
    static StatePtr make_npc_alert(const ActorPtr& ya);
    static StatePtr make_npc_raising(const ActorPtr& ya);
    static StatePtr make_npc_raised(const ActorPtr& ya);
    static StatePtr make_npc_lowering(const ActorPtr& ya);
    static StatePtr make_obj_idle(const ActorPtr& ya);
    static StatePtr make_obj_gen(const ActorPtr& ya, const std::string& name);
};

}  // namespace game::actors
