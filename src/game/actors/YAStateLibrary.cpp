// The state library: the player's, the NPCs' and the objects' states.
//
// The handlers are reached through the class registry by name, the
// player's as class-level methods and an NPC's on that NPC, so a state
// made before its handler's class is registered still finds it when it
// runs; a handler that is missing does nothing.

#include "game/actors/YAStateLibrary.h"

#include "game/actors/YAState.h"
#include "game/actors/YActor.h"
#include "game/map/Links.h"
#include "game/player/Mobile.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace game::actors {

namespace {

using StatePtr = YAStateLibrary::StatePtr;

StatePtr make(const YAStateLibrary::ActorPtr& yactor, const std::string& name) {
    return std::make_shared<YAState>(name, yactor);
}

runtime::Dynamic playerHandler(const char* method) {
    return runtime::makeFunction([method](const runtime::List&) { map::links::callStatic(map::links::PLAYER, method); },
                                 0);
}

// Bound to the NPC of the actor when the state is made.
runtime::Dynamic npcHandler(const YAStateLibrary::ActorPtr& yactor, const char* method) {
    std::weak_ptr<runtime::Object> npc;
    if (yactor) npc = yactor->mob.lock();
    return runtime::makeFunction(
        [npc, method](const runtime::List&) {
            if (auto n = npc.lock()) map::links::call(n, method);
        },
        0);
}

StatePtr playerMoving(const YAStateLibrary::ActorPtr& yactor, const char* name, const char* continuous) {
    auto s = make(yactor, name);
    s->func_on_continuous = playerHandler(continuous);
    s->func_on_action1 = playerHandler("do_jump1");
    s->func_on_action2 = playerHandler("start_attack");
    return s;
}

}  // namespace

StatePtr YAStateLibrary::make_player_idle(const ActorPtr& yactor) { return playerMoving(yactor, "idle", "start_walk"); }
StatePtr YAStateLibrary::make_player_walk(const ActorPtr& yactor) { return playerMoving(yactor, "walk", "do_walk"); }
StatePtr YAStateLibrary::make_player_attack(const ActorPtr& yactor) { return make(yactor, "attack"); }
StatePtr YAStateLibrary::make_player_damage(const ActorPtr& yactor) { return make(yactor, "dmg"); }

StatePtr YAStateLibrary::make_npc_idle(const ActorPtr& yactor) { return make(yactor, "idle"); }
StatePtr YAStateLibrary::make_npc_walk(const ActorPtr& yactor) {
    auto s = make(yactor, "walk");
    s->func_on_continuous = npcHandler(yactor, "do_walk");
    s->func_on_frame = npcHandler(yactor, "scan_on_frame_while_walking");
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
StatePtr YAStateLibrary::make_obj_gen(const ActorPtr& yactor, const std::string& name) { return make(yactor, name); }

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
