#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::io::tdx::game {
class TdxGame;
}

namespace com::corvex::models {

/// An actor group of the game data.
class GroupDef : public runtime::Object {
    RUNTIME_CLASS(GroupDef, runtime::Object)

    std::int32_t ID = 0;
    std::string name;

    GroupDef(std::int32_t ID, const std::string& name);
};

/// Two groups that collide with each other (entered in both directions).
class CollisionGroupDef : public runtime::Object {
    RUNTIME_CLASS(CollisionGroupDef, runtime::Object)

    std::int32_t group1 = 0;
    std::int32_t group2 = 0;

    CollisionGroupDef(std::int32_t group1, std::int32_t group2);
};

/// A set of resources whose graphics are loaded and unloaded together.
class Atlas : public runtime::Object {
    RUNTIME_CLASS(Atlas, runtime::Object)

    std::int32_t ID = 0;
    std::string name;
    /// The atlas belongs to every scene.
    bool allScenes = false;
    /// The graphics of its members are loaded; starts equal to `allScenes`.
    bool active = false;
    /// Resource IDs (Ints), in file order.
    runtime::ListPtr members;

    Atlas(std::int32_t ID, const std::string& name, bool allScenes, const runtime::ListPtr& members);
};

/// The game-wide design data: groups and which of them collide, collision
/// shapes, atlases, autotile formats, the initial game attributes and the
/// scene headers. Built once from the game file by the first `get`.
class GameModel : public runtime::Object {
    RUNTIME_CLASS(GameModel, runtime::Object)

    /// A fixture or mask of this group takes the group of its body or actor.
    static constexpr std::int32_t INHERIT_ID = -1000;
    static constexpr std::int32_t REGION_ID = -2;   ///< built-in "Regions"
    static constexpr std::int32_t PLAYER_ID = 0;    ///< built-in "Players"
    static constexpr std::int32_t TERRAIN_ID = 1;   ///< built-in "Terrain"
    static constexpr std::int32_t DOODAD_ID = 2;    ///< built-in "Doodads"
    static constexpr std::int32_t ACTOR_ID = 3;     ///< built-in "Actors"

    /// GroupDefs of the game file in file order, then the five built-in groups.
    runtime::ListPtr groups;
    /// Group ID to the list of group IDs (Ints) it collides with, in pair order, duplicates kept.
    runtime::IntMapPtr groupsCollidesWith;
    /// CollisionGroupDefs of the game file, then in simple physics one per group with Regions.
    runtime::ListPtr collisionGroups;
    /// Attribute name to initial value.
    runtime::TextMapPtr gameAttributes;
    /// Shape ID to B2PolygonShape.
    runtime::IntMapPtr shapes;
    /// Atlas ID to Atlas.
    runtime::IntMapPtr atlases;
    /// Scene ID to Scene; null until `loadScenes`.
    runtime::IntMapPtr scenes;
    /// Format ID to AutotileFormat.
    runtime::IntMapPtr autotileFormats;

    /// The current model, or null.
    static inline std::shared_ptr<GameModel> instance;
    /// Rows of Bools: entry [a][b] is true when the groups a and b collide;
    /// square, one row per group ID from 0 to the largest. Null before the
    /// first model and after `resetStatics`.
    static inline runtime::ListPtr collisionMap;

    /// Reads the game file of the data registry once, then drops its reader.
    GameModel();

    static std::shared_ptr<GameModel> get();
    static void resetStatics();

    /// Builds `scenes` from the scene list file, then drops its reader.
    void loadScenes();
    runtime::IntMapPtr readShapes(const std::shared_ptr<io::tdx::game::TdxGame>& game);
    runtime::IntMapPtr readAtlases(const std::shared_ptr<io::tdx::game::TdxGame>& game);
    runtime::IntMapPtr readAutotileFormats(const std::shared_ptr<io::tdx::game::TdxGame>& game);
    runtime::ListPtr readGroups(const std::shared_ptr<io::tdx::game::TdxGame>& game);
    runtime::ListPtr readCollisionGroups(const std::shared_ptr<io::tdx::game::TdxGame>& game);
    static runtime::TextMapPtr readGameAttributes(const std::shared_ptr<io::tdx::game::TdxGame>& game);

    /// Entry [a][b] of `collisionMap`: false for a group below 0 or past the
    /// matrix, so an ID from outside the game data reads as "no collision".
    static bool groupsCollide(std::int32_t a, std::int32_t b);
};

}  // namespace com::corvex::models
