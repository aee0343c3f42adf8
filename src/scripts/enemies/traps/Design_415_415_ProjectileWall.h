#pragma once

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of PROJECTILE_WALL_ATTRIBUTES stand in
// Design_415_415_ProjectileWall.attributes; the build makes this header of
// them.
#include "scripts/enemies/traps/Design_415_415_ProjectileWall.attributes.h"

/// "Projectile Wall": a trap that, while the player is in its sector,
/// shoots a "Projectile Type" from its place (plus the offsets) at its
/// velocity every "Fire Rate" seconds, the first "Fire Delay" seconds after
/// the player came in, with "Shoot SFX"; with "Programmed Timing" each shot
/// cycle fires only with the chance the timing list gives it. Woken and put
/// to sleep by the world manager's sector notice.
class Design_415_415_ProjectileWall : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_415_415_ProjectileWall, ActorScript)
    Design_415_415_ProjectileWall(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t PROJECTILE_TYPE = 732;
    /// A cycle's next one must fall due in a later update step than its own:
    /// a task of one step (10 ms) or less made in the timed-task pass would
    /// run in that very pass, again and again.
    static constexpr std::int32_t SHORTEST_CYCLE_MS = 11;

    PROJECTILE_WALL_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_Initialize();
    void _customEvent_activate();
    void _customEvent_CheckPlayerSector();
    void _customEvent_InitFire();

private:
    /// The chance of this cycle's shot: 1, or the timing list's item.
    double chance(const ActorPtr& self);
    void fire(const ActorPtr& self);
    /// The visit whose chain of cycles runs: a cycle of an earlier visit's
    /// ends its chain.
    std::uint64_t chain_ = 0;
    /// Each fault of the data said once, not in every cycle.
    bool toldNoType_ = false, toldNoList_ = false, toldShortRate_ = false;
};

}  // namespace scripts
