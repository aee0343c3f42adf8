// The state library: the player's, the NPCs' and the objects' states.
//
// The player's handlers are its class-level rules; an NPC's are bound to
// that NPC, weakly, so a state outliving its NPC does nothing.

#include "game/actors/YAStateLibrary.h"

#include "game/actors/YAState.h"
#include "game/actors/YActor.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace game::actors {

namespace {

using StatePtr = YAStateLibrary::StatePtr;

// Makes the standard states by name and attaches the rules that drive them. Each factory starts
// from a bare state, and the moving ones then add handlers for the continuous step, the frame step
// or the action keys. Player rules are plain functions that need no object, while NPC rules are
// called on a mobile that is looked up weakly at each call. States without handlers serve as named
// modes.
StatePtr make(const YAStateLibrary::ActorPtr& yactor, const std::string& name) {
    return std::make_shared<YAState>(name, yactor);
}

// The handler stores just the function pointer, so it does not depend on the state's actor still
// being there.
runtime::Dynamic playerHandler(void (*rule)()) {
    return runtime::makeFunction([rule](const runtime::List&) { rule(); }, 0);
}

// Bound to the NPC of the actor when the state is made.
runtime::Dynamic npcHandler(const YAStateLibrary::ActorPtr& yactor, void (player::Mobile::*rule)()) {
    std::weak_ptr<player::Mobile> npc;
    // The mobile is read from the actor now, not at each call, so the actor's mob must be set
    // before the state is made. With a null actor or no mobile the link stays empty and the
    // handler does nothing.
    if (yactor) npc = yactor->mob;
    return runtime::makeFunction(
        [npc, rule](const runtime::List&) {
            // The lock keeps the mobile alive until the rule returns, even if the rule drops the
            // other references to it.
            if (auto n = npc.lock()) ((*n).*rule)();
        },
        0);
}

// Shared by idle and walk, so jump and attack are bound in both and just the continuous rule
// differs. The direction handlers and action3 are left empty.
StatePtr playerMoving(const YAStateLibrary::ActorPtr& yactor, const char* name, void (*continuous)()) {
    auto s = make(yactor, name);
    s->func_on_continuous = playerHandler(continuous);
    s->func_on_action1 = playerHandler(&player::Player::do_jump1);
    s->func_on_action2 = playerHandler(&player::Player::start_attack);
    return s;
}

}  // namespace

// While idle, the continuous step calls start_walk; in the walk state it calls do_walk.
StatePtr YAStateLibrary::make_player_idle(const ActorPtr& yactor) { return playerMoving(yactor, "idle", &player::Player::start_walk); }
StatePtr YAStateLibrary::make_player_walk(const ActorPtr& yactor) { return playerMoving(yactor, "walk", &player::Player::do_walk); }
// Binds no action handlers, so the jump and attack bound in idle and walk are absent during an
// attack.
StatePtr YAStateLibrary::make_player_attack(const ActorPtr& yactor) { return make(yactor, "attack"); }
// The state is named "dmg", not "damage", so code that asks for it by name must use the short
// form.
StatePtr YAStateLibrary::make_player_damage(const ActorPtr& yactor) { return make(yactor, "dmg"); }

StatePtr YAStateLibrary::make_npc_idle(const ActorPtr& yactor) { return make(yactor, "idle"); }
StatePtr YAStateLibrary::make_npc_walk(const ActorPtr& yactor) {
    auto s = make(yactor, "walk");
    // Both handlers take their own weak link to the same mobile, so they stop having an effect
    // together once it is gone.
    s->func_on_continuous = npcHandler(yactor, &player::Mobile::do_walk);
    s->func_on_frame = npcHandler(yactor, &player::Mobile::scan_on_frame_while_walking);
    return s;
}
StatePtr YAStateLibrary::make_npc_attack(const ActorPtr& yactor) { return make(yactor, "attack"); }
StatePtr YAStateLibrary::make_npc_shoot(const ActorPtr& yactor) { return make(yactor, "shoot"); }
StatePtr YAStateLibrary::make_npc_damage(const ActorPtr& yactor) { return make(yactor, "dmg"); }
StatePtr YAStateLibrary::make_npc_alert(const ActorPtr& yactor) { return make(yactor, "alert"); }
StatePtr YAStateLibrary::make_npc_raising(const ActorPtr& yactor) { return make(yactor, "raising"); }
StatePtr YAStateLibrary::make_npc_raised(const ActorPtr& yactor) { return make(yactor, "raised"); }
StatePtr YAStateLibrary::make_npc_lowering(const ActorPtr& yactor) { return make(yactor, "lowering"); }

StatePtr YAStateLibrary::make_obj_idle(const ActorPtr& yactor) { return make(yactor, "idle"); }
// The caller's name is used as given, with no check for an empty or repeated one.
StatePtr YAStateLibrary::make_obj_gen(const ActorPtr& yactor, const std::string& name) { return make(yactor, name); }

// No constructor is listed, since the class deletes its own and is used through its static
// factories.
RUNTIME_CLASS_TABLE(YAStateLibrary, "game.actors.YAStateLibrary")
    RUNTIME_STATIC_METHOD(make_player_idle)
    RUNTIME_STATIC_METHOD(make_player_walk)
    RUNTIME_STATIC_METHOD(make_player_attack)
    RUNTIME_STATIC_METHOD(make_player_damage)
    RUNTIME_STATIC_METHOD(make_npc_idle)
    RUNTIME_STATIC_METHOD(make_npc_walk)
    RUNTIME_STATIC_METHOD(make_npc_attack)
    RUNTIME_STATIC_METHOD(make_npc_shoot)
    RUNTIME_STATIC_METHOD(make_npc_damage)
    RUNTIME_STATIC_METHOD(make_npc_alert)
    RUNTIME_STATIC_METHOD(make_npc_raising)
    RUNTIME_STATIC_METHOD(make_npc_raised)
    RUNTIME_STATIC_METHOD(make_npc_lowering)
    RUNTIME_STATIC_METHOD(make_obj_idle)
    RUNTIME_STATIC_METHOD(make_obj_gen)
RUNTIME_CLASS_TABLE_END(YAStateLibrary)

}  // namespace game::actors
