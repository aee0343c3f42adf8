// The standard states of the player, the NPCs and the objects.

#include "game/actors/YAStateLibrary.h"

#include "game/actors/YAState.h"
#include "game/actors/YActor.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "runtime/ClassTable.h"

namespace game::actors {

namespace {

using player::Mobile;
using player::Player;

YAStateLibrary::StatePtr named(const std::string& name, const YAStateLibrary::ActorPtr& ya) {
    return std::make_shared<YAState>(name, ya);
}

/// A handler of the actor's NPC, bound to that NPC without holding it (the
/// NPC holds its actor, which holds its states).
template <void (Mobile::*Handler)()>
YAState::Handler ofMobile(const YAStateLibrary::ActorPtr& ya) {
    std::weak_ptr<Mobile> mob = ya ? ya->mob : std::weak_ptr<Mobile>();
    return [mob] {
        if (auto m = mob.lock()) ((*m).*Handler)();
    };
}

}  // namespace

YAStateLibrary::StatePtr YAStateLibrary::make_player_idle(const ActorPtr& ya) {
    auto s = named("idle", ya);
    s->func_on_continuous = [] { Player::start_walk(); };
    s->func_on_action1 = [] { Player::do_jump1(); };
    s->func_on_action2 = [] { Player::start_attack(); };
    return s;
}

YAStateLibrary::StatePtr YAStateLibrary::make_player_walk(const ActorPtr& ya) {
    auto s = named("walk", ya);
    s->func_on_continuous = [] { Player::do_walk(); };
    s->func_on_action1 = [] { Player::do_jump1(); };
    s->func_on_action2 = [] { Player::start_attack(); };
    return s;
}

YAStateLibrary::StatePtr YAStateLibrary::make_player_attack(const ActorPtr& ya) { return named("attack", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_player_damage(const ActorPtr& ya) { return named("dmg", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_idle(const ActorPtr& ya) { return named("idle", ya); }

YAStateLibrary::StatePtr YAStateLibrary::make_npc_walk(const ActorPtr& ya) {
    auto s = named("walk", ya);
    s->func_on_continuous = ofMobile<&Mobile::do_walk>(ya);
    s->func_on_frame = ofMobile<&Mobile::scan_on_frame_while_walking>(ya);
    return s;
}

YAStateLibrary::StatePtr YAStateLibrary::make_npc_attack(const ActorPtr& ya) { return named("attack", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_shoot(const ActorPtr& ya) { return named("shoot", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_damage(const ActorPtr& ya) { return named("dmg", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_alert(const ActorPtr& ya) { return named("alert", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_raising(const ActorPtr& ya) { return named("raising", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_raised(const ActorPtr& ya) { return named("raised", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_npc_lowering(const ActorPtr& ya) { return named("lowering", ya); }
YAStateLibrary::StatePtr YAStateLibrary::make_obj_idle(const ActorPtr& ya) { return named("idle", ya); }

YAStateLibrary::StatePtr YAStateLibrary::make_obj_gen(const ActorPtr& ya, const std::string& name) {
    return named(name, ya);
}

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
