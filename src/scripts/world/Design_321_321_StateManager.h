#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {
class YActor;
}

namespace scripts {

// The rows of STATE_MANAGER_ATTRIBUTES stand in
// Design_321_321_StateManager.attributes; the build makes this header of
// them.
#include "scripts/world/Design_321_321_StateManager.attributes.h"

/// The actor behaviour "State Manager" of the player: once the player's actor
/// is set up (Ready) it gives the actor the attribute state machine, binds
/// "action1" to "action3" and the per-step control to it and fills the
/// machine's table of which event of this behaviour each state runs for each
/// control; it restores the state, direction and entrance velocity kept in
/// the game attributes. The events walk the player's game record eight ways
/// up to "Walk Speed", jump with "Jump Power" from a floor, steer in the air
/// only the way the jump began and push the hurt player back; the per-step
/// listener slows the player by "Slowing Factor" when it did not walk,
/// notices the landing and keeps the map's sector and camera on the player.
/// After Lock the player's control events do nothing.
///
/// The sword (action2, with "Weapon Equipped") strikes the enemies of group
/// 9 at the point ahead of the player 200 ms into the attack, each with its
/// own damage roll; the bow (action3, with "Has Bow" and "Has Arrows")
/// shoots an arrow of "Projectile Type" the way the player faces. Either
/// spends "Move Points Required"; "attack" lasts "Attack Time", the hurt
/// state 0.65 s and the item state 1.5 s.
class Design_321_321_StateManager : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_321_321_StateManager, ActorScript)
    Design_321_321_StateManager(std::int32_t, ActorPtr actor, runtime::Dynamic);

    /// Walking: the gain per event, and the speed below which a player
    /// without a direction held comes to rest.
    static constexpr double WALK_STEP = 1.25;
    static constexpr double REST_SPEED = 0.3;
    /// The share of "Walk Speed" at which a hurt player is pushed back.
    static constexpr double RECOIL_SHARE = 0.3;
    static constexpr std::int32_t LANDING_SOUND = 796;
    static constexpr std::int32_t WALKING_SOUND = 801;
    /// Seconds between two walking sounds at most.
    static constexpr double WALKING_SOUND_DELAY = 0.5;
    /// How long the hurt and item states last, in seconds.
    static constexpr double DAMAGE_TIME = 0.65;
    static constexpr double ITEM_TIME = 1.5;
    /// Milliseconds from the start of an attack to its blow or shot.
    static constexpr double STRIKE_DELAY = 200;
    /// The group of the enemies the sword strikes.
    static constexpr std::int32_t ENEMY_GROUP = 9;
    /// An arrow flies at its start offset ahead of the player times this.
    static constexpr double ARROW_SPEED = 2.625;

    /// A state the player's machine binds controls in: the only states a
    /// player entering a room can take ("Player State").
    static bool isPlayerState(const std::string& state);

    STATE_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // Set-up and the lock.
    void _customEvent_Ready();
    void _customEvent_Lock();

    // Motion.
    void _customEvent_motion1();
    void _customEvent_motion2();
    void _customEvent_motion3();
    void _customEvent_jump1();
    void _customEvent_motiondmg();

    // Fighting and the timed states.
    void _customEvent_sword1();
    void _customEvent_bow1();
    void _customEvent_initattack();
    void _customEvent_swordAttack();
    /// The bow's shot, 200 ms into its attack.
    void _customEvent_arrowAttack();
    void _customEvent_initdmg();
    void _customEvent_inititem();
    void _customEvent_stunnedmsg();

    /// Stores the state in "Player State" and enters it.
    void _customBlock_sm_setstate(const std::string& state);
    /// Stores the direction's text in "Player Direction" and turns the
    /// machine to it.
    void _customBlock_sm_setdir(const runtime::Dynamic& direction);
    double _customBlock_compute_dmg(const runtime::Dynamic& enemy);

    /// One update step (the listener that init registers).
    void step();

private:
    /// The held direction controls into the motion code, direction and
    /// vector.
    void readDirectionControls();
    std::shared_ptr<game::actors::YActor> record() const;
    /// "idle" after `ms` milliseconds of the actor's time.
    void idleLater(double ms, bool clearHit);

    bool controlsBound = false;
};

}  // namespace scripts
