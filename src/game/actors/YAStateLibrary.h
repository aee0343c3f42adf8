#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"

namespace game::actors {

class YActor;
class YAState;

/// The standard states of the player, the NPCs and the objects: each
/// factory makes a state of a fixed name for the actor and binds the
/// handlers that give it its behaviour. States that only mark a mode
/// (attack, damage, alert, the raising and lowering phases, object states)
/// carry no functions; the handlers and brains that force them drive them.
/// No factory binds init, up, down, left, right or action3, nor any event.
class YAStateLibrary : public runtime::Object {
    RUNTIME_CLASS(YAStateLibrary, runtime::Object)
    YAStateLibrary() = delete;

    using ActorPtr = std::shared_ptr<YActor>;
    using StatePtr = std::shared_ptr<YAState>;

    /// "idle": continuous the player's walk start, action1 the jump, action2
    /// the attack.
    static StatePtr make_player_idle(const ActorPtr& yactor);
    /// "walk": continuous the player's walk, action1 and action2 as idle.
    static StatePtr make_player_walk(const ActorPtr& yactor);
    static StatePtr make_player_attack(const ActorPtr& yactor);
    /// "dmg".
    static StatePtr make_player_damage(const ActorPtr& yactor);

    static StatePtr make_npc_idle(const ActorPtr& yactor);
    /// "walk": continuous and frame the walk and the scan of the actor's own
    /// NPC.
    static StatePtr make_npc_walk(const ActorPtr& yactor);
    static StatePtr make_npc_attack(const ActorPtr& yactor);
    static StatePtr make_npc_shoot(const ActorPtr& yactor);
    /// "dmg".
    static StatePtr make_npc_damage(const ActorPtr& yactor);
    static StatePtr make_npc_alert(const ActorPtr& yactor);
    static StatePtr make_npc_raising(const ActorPtr& yactor);
    static StatePtr make_npc_raised(const ActorPtr& yactor);
    static StatePtr make_npc_lowering(const ActorPtr& yactor);

    static StatePtr make_obj_idle(const ActorPtr& yactor);
    /// A state of the given name, as an object template lists it.
    static StatePtr make_obj_gen(const ActorPtr& yactor, const std::string& name);
};

}  // namespace game::actors
