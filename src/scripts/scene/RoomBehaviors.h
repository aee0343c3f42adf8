#pragma once

// The room scene's way in and out: the level loading behind its progress
// display (with the restore of the saved game and the player's placing),
// the meta-actor loader, the room-exit manager and the exit tiles.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of LOAD_META_SCENE_ATTRIBUTES, LOAD_META_ATTRIBUTES,
// GRID_SCENE_EXIT_ATTRIBUTES, EXIT_TILE_BEHAVIOR_ATTRIBUTES stand in
// RoomBehaviors.attributes; the build makes this header of them.
#include "scripts/scene/RoomBehaviors.attributes.h"

/// "Load Meta Scene": 10 ms after the scene starts, restores "mySave" when
/// "Load Bit" asks for it (read as Continue reads it, `SavedGame`; keeping
/// the timer, mutes, track and lives of the
/// game in progress; the world goes to the map its "Current Scene" names)
/// and starts the world map's loading sequence, writing the map's name to
/// "Current Scene"; then one
/// loading step per drawn frame behind the map's name and the progress
/// actor (type 1491, animations "0" to "10"); at the end shouts Initialize,
/// which shouts EnableGravity, EnableVelocity, PlacePlayer and
/// InitVariables. Failures go to scene 6 with red fades.
class Design_207_207_LoadMetaScene : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_207_207_LoadMetaScene, SceneScript)
    Design_207_207_LoadMetaScene(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t PROGRESS_TYPE = 1491;
    static constexpr std::int32_t START_FLAG_TYPE = 1195;
    static constexpr std::int32_t PLAYER_TYPE = 37;
    static constexpr std::int32_t PLAYER_GROUP = 0;
    static constexpr std::int32_t NAME_FONT = 1385;
    static constexpr std::int32_t GET_READY_SOUND = 797;
    static constexpr std::int32_t FAILURE_SCENE = 6;

    LOAD_META_SCENE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    /// The loading was begun in this frame's update: the frame, having made
    /// the scene as well, takes a step of plain walls only.
    bool _firstStep = false;
    /// The room was set up at the end of its loading: a loading run again
    /// (the sight map rebuilt in Lab Mode) sets up nothing a second time.
    bool setUp_ = false;

    void init() override;

    void _customEvent_Initialize();
    void _customEvent_PlacePlayer();
    void _customEvent_InitVariables();
    void _customEvent_RegenerateSightMap();
    /// The game attributes of the weapon the fight uses ("Weapon Equipped",
    /// "Wielded Name", "Wielded Mean" ...) from the first equipped weapon's
    /// statistics, or cleared without one.
    static void setWieldedAttributes();

    /// The steps behind the listeners, open to the tests.
    void restoreAndStart();
    void restored();
    void loadingStep(const runtime::List& args);

private:
    void fail();
};

/// Fills its actor's behaviours from the meta actor named "Asset" and lets
/// them initialise, on `_customEvent_doLoad`.
class Design_204_204_LoadMeta : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_204_204_LoadMeta, ActorScript)
    Design_204_204_LoadMeta(std::int32_t, ActorPtr actor, runtime::Dynamic);

    LOAD_META_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)
    void _customEvent_doLoad();
};

/// "Grid Scene Exit": the room's exits per compass side (8 north, 6 east, 2
/// south, 4 west) with their door numbers. An exit tile registers itself
/// while the player touches it and arms "enter" for a side with a door;
/// the press checks the key ("Has Key 1" to 3), moves the entrance 16
/// further through the door, writes "Current Scene" and reloads the scene
/// 30 ms later. A second, grid-based exit reads its table from "Exit Data
/// String" ("code,cell,level,room,offset,levels|...").
class Design_325_325_GridSceneExit : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_325_325_GridSceneExit, SceneScript)
    Design_325_325_GridSceneExit(std::int32_t, runtime::Dynamic);

    GRID_SCENE_EXIT_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customBlock_gse_register(const runtime::Dynamic& tile);
    void _customBlock_doExit(const runtime::Dynamic& tile);
    void _customBlock_do_exit3(double code, double unused1, double unused2);
    void _customEvent_ExitReload();
    void _customEvent_PrepExitReload();

    /// The exit table parsed from "Exit Data String" (the 1000 ms timer's work).
    void parseExits();

private:
    void reloadLater();
};

/// "Exit Tile Behavior": while the player (group 0) touches the tile,
/// writes the entrance of the room behind its side (12 inside the opposite
/// edge, at the tile's position along it, with the player's z and
/// velocities), registers the tile with "Grid Scene Exit" and arms "enter"
/// there and on the HUD when that side has a door.
class Design_323_323_ExitTileBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_323_323_ExitTileBehavior, ActorScript)
    Design_323_323_ExitTileBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    EXIT_TILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    /// One contact with another actor (the collision listener's work).
    void contact(const ActorPtr& other);
};

}  // namespace scripts
