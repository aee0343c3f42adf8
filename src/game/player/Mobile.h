#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}
namespace game::actors {
class YActor;
}
namespace game::ai {
class AIHandler;
class YGraphNode;
}  // namespace game::ai
namespace game::map {
class MapNode;
class MapSpecial;
class Sector;
}  // namespace game::map
namespace game::sound {
class YSound;
}

namespace game::player {

class CharacterData;
class MobileIndexData;

/// An NPC (enemy, camera, sensor or trap) of the running game, made from
/// an NPC type: its number in the World, its character data, its brain, the
/// map, sector and cell it lives in and, while its map is in the scene, its
/// engine actor and game actor. The World registers it; its map and sector
/// list it; the brain drives it through the walk, turn, strike and shoot
/// operations below and the brain's memory ("target_gx", "target_gy",
/// "targetYA", "shoot_gx"...).
///
/// Ownership: the World's registry and the map's and sector's lists hold
/// the mobile; it holds its character data, brain, engine actor and game
/// actor, and refers to its map, sector and cell weakly. Its game actor
/// refers back to it weakly; its brain should too.
class Mobile : public runtime::Object {
    RUNTIME_CLASS(Mobile, runtime::Object)
public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using YActorPtr = std::shared_ptr<actors::YActor>;
    using MapPtr = std::shared_ptr<map::MapNode>;
    using SpecialPtr = std::shared_ptr<map::MapSpecial>;

    std::int32_t vnum = -1;
    std::shared_ptr<MobileIndexData> index;
    std::string name;
    std::string displayName;
    std::shared_ptr<CharacterData> charData;
    /// The game actor while the mobile is in the scene, else null.
    YActorPtr yactor;
    /// The engine actor while the mobile is in the scene, else null.
    ActorPtr actor;
    std::weak_ptr<map::MapNode> map;
    std::weak_ptr<map::Sector> sector;
    std::weak_ptr<ai::YGraphNode> node;
    /// The brain (`AIHandler`), or null.
    std::shared_ptr<ai::AIHandler> brain;
    /// Sound name to sound; "die" is the death sound, "step" the step
    /// sound, "strike" the strike sound.
    std::map<std::string, std::shared_ptr<sound::YSound>> soundMap;
    std::int32_t soundDelay = 500;
    double angle_hfov = 80;
    double angle_vfov = 60;
    std::vector<SpecialPtr> mapSpecials;
    std::int32_t init_row = 0;
    std::int32_t init_col = 0;
    std::int32_t init_lvl = 0;
    /// Update steps since the mobile was made.
    std::int32_t ticks = 0;
    /// Grid pixels per millisecond of walking (the type's `walk_speed`
    /// times the tile size of the map it walks in).
    double walk_speed = 0.375;

    /// Update steps between two movement points refilled.
    static constexpr std::int32_t EN_REFILL_TICKS = 100;
    /// The share of the horizontal speed kept per step while not walking.
    static constexpr double STOP_FACTOR = 0.5;

    explicit Mobile(const std::shared_ptr<MobileIndexData>& index = nullptr);
    /// A mobile of the type, its character data from the type's numbers;
    /// registered with the current World (with the flag) or queued for the
    /// next one.
    static std::shared_ptr<Mobile> create(const std::shared_ptr<MobileIndexData>& index, bool doRegister = true);

    // Life in the World and the scene.

    /// On the cell of the map: its node (MB06 without one) and sector
    /// (MB05 without one); listed by the map and the sector.
    void putInMap(const MapPtr& map, std::int32_t row, std::int32_t column, std::int32_t level);
    /// Into the running scene: its engine actor on the cell it was put on,
    /// its game actor (`YActor.makeYActor`), its states and a new brain. MB00
    /// without a number, MB01 when its map is not the current map, MB02
    /// without the type's game actor type, MB03 without the type's engine
    /// actor type.
    void enable();
    /// Out of the scene: its game actor leaves the solver and the sector;
    /// the mobile forgets its engine and game actors.
    void disable();
    /// Out of the World (`unregisterMobile`).
    void clear();
    /// Out of its sector's and map's lists; forgets its map.
    void pullFromMap();
    /// One world step: ticks and movement-point refill; with a game actor
    /// the slow-down while not walking, the game actor's update and, unless
    /// stunned (the stun is counted down instead), a think cycle.
    void update();
    /// The idle state and the type's states (MB13 for an unknown name,
    /// which ends the building).
    void makeStates(const YActorPtr& ya);
    void initBrain();

    // Walking, turning, striking and shooting.

    void do_walk();
    /// Whether the walking actor touches the player, or one of the map's
    /// NPCs that stands touching him.
    bool metThePlayer(const std::shared_ptr<actors::YActor>& self, const std::shared_ptr<actors::YActor>& player) const;
    void scan_on_frame_while_walking();
    void do_stand_and_strike();
    void do_walk_and_strike();
    /// The strike itself, after the strike time: damage to the player when
    /// it is still within reach and faced.
    void do_strike();
    void setDirectionToPoint(double x, double y);
    void shootToward(double x, double y, double z);
    /// The shot itself (after `shootToward`): a projectile of the type's
    /// kind toward the remembered point.
    void do_shoot();
    void resume_shoot();
    void startWalkingTo(double x, double y);
    void stop_walk(bool toIdle = true);
    /// The reaction to a hit: the damage state and, for a stun amount, the
    /// stun count (less the type's stun resistance).
    void start_damage(const std::optional<double>& stun = std::nullopt);
    /// Back to idle at the end of the damage state.
    void end_damage();

    // Queries.

    SpecialPtr getSpecialByName(const runtime::NullableText& name) const;
    /// The name and the number; MB07 and name + ".ERR" before the World
    /// numbered the mobile.
    std::string uniqueName() const;

    // For C++ callers.

    MapPtr mapNode() const { return map.lock(); }
    std::shared_ptr<Mobile> self() { return std::static_pointer_cast<Mobile>(shared_from_this()); }
};

using MobilePtr = std::shared_ptr<Mobile>;

}  // namespace game::player
