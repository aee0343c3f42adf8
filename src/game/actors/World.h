#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Class.h"

namespace game::map {
class MapNode;
}
namespace game::player {
class Mobile;
class Projectile;
}  // namespace game::player

namespace game::actors {

/// The registry of the running game: every mobile and object of the game
/// with its number (VNUM), whatever map it lives on, and the map the player
/// is in; it runs the world step and carries the player from map to map.
/// One World at a time, `currentWorld`; mobiles and objects made before
/// the game begins wait in the two pending lists and are numbered when the
/// World is made. Projectiles live in their map's list.
///
/// The walks of the world step go by position over the list as it is at
/// each step, so an entry added during the walk is updated in the same
/// step and one that removes itself lets the next wait a step.
class World : public runtime::Object {
    RUNTIME_CLASS(World, runtime::Object)
public:
    using MobilePtr = std::shared_ptr<player::Mobile>;
    using ProjectilePtr = std::shared_ptr<player::Projectile>;
    using MapPtr = std::shared_ptr<map::MapNode>;

    std::vector<MobilePtr> mob_registry;
    /// The objects (`YObject`) of the game.
    std::vector<runtime::ObjectPtr> obj_registry;
    MapPtr map;
    std::int32_t nextMobVNUM = 0;
    std::int32_t nextObjVNUM = 0;
    /// Seconds of world steps run (a step each engine step while the game
    /// is not paused): the game's own clock, whatever the speed of the
    /// machine or of a headless run (the brains' thought guard reads it).
    double stepSeconds = 0;

    static inline std::shared_ptr<World> currentWorld;
    static inline std::vector<MobilePtr> mob_registry_0;
    static inline std::vector<runtime::ObjectPtr> obj_registry_0;

    World() = default;
    /// With the flag the new World becomes `currentWorld`.
    static std::shared_ptr<World> create(bool makeCurrent = false);

    static void initialize();
    static void globalUpdate();
    /// Leaves for `map` with the player at the grid point: reloads the
    /// room's scene, or switches to the map's own scene (named after it) and
    /// from there back to the rooms' scene.
    static void changeMap(const MapPtr& map, double gx, double gy, double gz);
    /// The scene the rooms without a scene of their own are played in, as
    /// the last change of map found it; -1 before one.
    static inline std::int32_t roomScene = -1;
    static void registerMobile_0(const MobilePtr& mobile);
    static void registerObject_0(const runtime::ObjectPtr& object);

    std::int32_t getNextMobVNUM();
    std::int32_t getNextObjVNUM();
    void registerMobile(const MobilePtr& mobile);
    void registerObject(const runtime::ObjectPtr& object);
    void registerProjectile(const ProjectilePtr& projectile);
    void unregisterMobile(const MobilePtr& mobile);
    void unregisterObject(const runtime::ObjectPtr& object);
    void unregisterProjectile(const ProjectilePtr& projectile);
    void setMap(const MapPtr& map);
    /// Disables every registered mobile placed in the map, as leaving it does.
    void disableMobilesOf(const MapPtr& map);
    /// The world step: the player, the mobiles, the map's own records, its
    /// projectiles, objects and active cells.
    void update();
    /// Steps the records of the map that no player, mobile, projectile or
    /// object steps: those an isometric actor behaviour gave a design actor
    /// (the enemies and their shots), each once.
    static void stepOwnRecords(const map::MapNode& map);
    /// Takes out of the map's sectors and solver the records that
    /// `stepOwnRecords` steps whose engine actor has ended: a scene ends its
    /// actors without their killed notice, so that the enemies of an earlier
    /// visit would stay in the map, stepped, colliding and drawn, beside
    /// those the map is played with again.
    static void dropEndedRecords(const map::MapNode& map);
    /// Takes out of the map the shots still flying as the scene before
    /// ended (a death's reload of the room, which leaves them in the map's
    /// list): they went with that scene, and their records go now, without
    /// a burst, before the room's first step would fly them on.
    static void dropEndedShots(map::MapNode& map);

    static void resetStatics();
};

using WorldPtr = std::shared_ptr<World>;

}  // namespace game::actors
