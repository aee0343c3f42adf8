#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::actors {
class YActor;
}
namespace game::map {
class MapNode;
class MapSpecial;
class Sector;
}  // namespace game::map

namespace game::ai {

class YGraphNode;

/// A timed action on one map cell, switched on and off by messages and run
/// once per world frame while on. The game's one kind is the projectile
/// wall (`fbwall`): a cell that fires projectiles of a named type in a
/// fixed direction at a fixed rate, with an optional sound, for a limited
/// or unlimited time after it is switched on. Its messages come from the
/// sector messages of actors that enter and leave its sector, and from the
/// brains' shouts to the map.
///
/// The cell holds its actions; an action refers to its cell without
/// holding it, and the function value it makes of its own `fbwall` holds
/// it weakly.
class ActiveAction : public runtime::Object {
    RUNTIME_CLASS(ActiveAction, runtime::Object)

    /// The fewest parameters a projectile wall reads.
    static constexpr std::size_t WALL_PARAMETERS = 11;

    ActiveAction(const std::shared_ptr<YGraphNode>& owner, const std::shared_ptr<map::MapSpecial>& data);
    static std::shared_ptr<ActiveAction> create(const std::shared_ptr<YGraphNode>& owner,
                                                const std::shared_ptr<map::MapSpecial>& data);

    std::weak_ptr<YGraphNode> owner;
    std::shared_ptr<map::MapSpecial> data;
    /// What `do_action` runs; null until the creator sets it.
    runtime::Dynamic action;
    std::int32_t delay = 0;
    std::int32_t waitDelay = 0;
    std::int32_t life = 0;
    std::int32_t max_life = 0;
    bool active = false;
    bool checkWaitDelay = false;
    runtime::NullableText activateMessage;
    runtime::NullableText deactivateMessage;

    /// One tick: the action while active (AA00 without one).
    void do_action();
    /// The projectile wall's tick.
    void fbwall();
    /// The activation message switches the action on (and restarts its
    /// wait and life), the deactivation message off; two null texts are
    /// equal.
    void hearMessage(const runtime::NullableText& message);
    /// "enter-sector" to the actions of the map's active cells in the
    /// actor's sector.
    static void playerEnteringSector(const std::shared_ptr<actors::YActor>& actor);
    /// "exit-sector" likewise.
    static void playerLeavingSector(const std::shared_ptr<actors::YActor>& actor);

    // C++ helpers.

    /// The function value of this action's own `fbwall`.
    runtime::Dynamic fbwallFunction();
    /// The message to the actions of the map's active cells in the sector
    /// (no sector: the cells of none); nothing without a map.
    static void tellSector(const std::shared_ptr<map::MapNode>& map, const std::shared_ptr<map::Sector>& sector,
                           const char* message);

private:
    std::string cellText() const;
};

using ActiveActionPtr = std::shared_ptr<ActiveAction>;

}  // namespace game::ai
