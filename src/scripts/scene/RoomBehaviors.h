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

#define LOAD_META_SCENE_ATTRIBUTES(A)                                        \
    A(double, _ChunkSize, 0, "Chunk Size", FIELD)                            \
    A(bool, _LoadingComplete, false, "Loading Complete", FIELD)              \
    A(double, _Timer, 0, "Timer", FIELD)                                     \
    A(bool, _MuteTemp1, false, "Mute Temp 1", FIELD)                         \
    A(bool, _MuteTemp2, false, "Mute Temp 2", FIELD)                         \
    A(runtime::NullableText, _TrackTemp, std::string(), "Track Temp", FIELD) \
    A(bool, _RestoreHP, false, "Restore HP", FIELD)                          \
    A(double, _cIndex, 0, "cIndex", FIELD)                                   \
    A(double, _CNT, 0, "CNT", FIELD)                                         \
    A(double, _Lives, 0, "Lives", FIELD)                                     \
    A(std::string, _m, {}, "m", FIELD)                                       \
    A(double, _RenderingLayer, 0, "Rendering Layer", FIELD)                  \
    A(double, _x, 0, "x", FIELD)                                             \
    A(double, _y, 0, "y", FIELD)                                             \
    A(ActorTypePtr, _Player, {}, "Player", FIELD)                            \
    A(ActorPtr, _A, {}, "A", FIELD)                                          \
    A(ActorPtr, _LL, {}, "LL", FIELD)                                        \
    A(double, _p, 0, "p", FIELD)                                             \
    /* Held for the game data; nothing reads them. */                        \
    A(double, _PercentLoaded, 0, "Percent Loaded", FIELD)                    \
    A(double, _BarWidth, 120, "Bar Width", FIELD)                            \
    A(double, _XVar, 0, "X", FIELD)                                          \
    A(double, _YVar, 0, "Y", FIELD)                                          \
    A(double, _BarHeight, 16, "Bar Height", FIELD)                           \
    A(double, _InnerXMargin, 4, "Inner X Margin", FIELD)                     \
    A(double, _InnerYMargin, 4, "Inner Y Margin", FIELD)                     \
    A(double, _IsoActors, 0, "Iso Actors", FIELD)                            \
    A(double, _IsoFloors, 0, "Iso Floors", FIELD)                            \
    A(double, _IsoWalls, 0, "Iso Walls", FIELD)                              \
    A(bool, _LoadSceneComplete, false, "Load Scene Complete", FIELD)         \
    A(std::string, _LoadingMessage, {}, "Loading Message", FIELD)            \
    A(double, _dIndex, 0, "dIndex", FIELD)                                   \
    A(double, _TilesWidth, 0, "Tiles Width", FIELD)                          \
    A(double, _TilesHeight, 0, "Tiles Height", FIELD)                        \
    A(double, _TilesDepth, 0, "Tiles Depth", FIELD)                          \
    A(double, _LevelMaps, 0, "Level Maps", FIELD)                            \
    A(std::string, _GraphName, {}, "Graph Name", FIELD)                      \
    A(bool, _GraphStage, false, "Graph Stage", FIELD)                        \
    A(double, _l, 0, "l", FIELD)                                             \
    A(double, _d, 0, "d", FIELD)                                             \
    A(double, _r, 0, "r", FIELD)                                             \
    A(double, _c, 0, "c", FIELD)                                             \
    A(double, _ImageActors, 0, "Image Actors", FIELD)                        \
    A(bool, _SightMapComplete, false, "Sight Map Complete", FIELD)           \
    A(double, _siIndex, 0, "siIndex", FIELD)                                 \
    A(double, _ChunkSize2, 0, "Chunk Size 2", FIELD)                         \
    A(FontPtr, _MainFont, {}, "Main Font", FIELD)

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

#define LOAD_META_ATTRIBUTES(A)               \
    A(std::string, Asset, {}, "Asset", FIELD)

/// Fills its actor's behaviours from the meta actor named "Asset" and lets
/// them initialise, on `_customEvent_doLoad`.
class Design_204_204_LoadMeta : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_204_204_LoadMeta, ActorScript)
    Design_204_204_LoadMeta(std::int32_t, ActorPtr actor, runtime::Dynamic);

    LOAD_META_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)
    void _customEvent_doLoad();
};

#define GRID_SCENE_EXIT_ATTRIBUTES(A)                             \
    A(std::string, NorthExit, {}, "North Exit", FIELD)            \
    A(std::string, EastExit, {}, "East Exit", FIELD)              \
    A(std::string, SouthExit, {}, "South Exit", FIELD)            \
    A(std::string, WestExit, {}, "West Exit", FIELD)              \
    A(double, NorthDoorNumber, 0, "North Door Number", FIELD)     \
    A(double, EastDoorNumber, 0, "East Door Number", FIELD)       \
    A(double, SouthDoorNumber, 0, "South Door Number", FIELD)     \
    A(double, WestDoorNumber, 0, "West Door Number", FIELD)       \
    A(double, NorthExitOffset, 0, "North Exit Offset", FIELD)     \
    A(double, EastExitOffset, 0, "East Exit Offset", FIELD)       \
    A(double, SouthExitOffset, 0, "South Exit Offset", FIELD)     \
    A(double, WestExitOffset, 0, "West Exit Offset", FIELD)       \
    A(std::string, ExitDataString, {}, "Exit Data String", FIELD) \
    A(bool, _Ready, false, "Ready", FIELD)                        \
    A(bool, _Closing, false, "Closing", FIELD)                    \
    A(double, _dir, 0, "dir", FIELD)                              \
    A(ActorPtr, _RegisteredExit, {}, "Registered Exit", FIELD)    \
    A(bool, _Enter, false, "Enter", FIELD)                        \
    A(bool, _EnterTemp, false, "Enter Temp", FIELD)               \
    A(ActorPtr, _Player, {}, "Player", FIELD)                     \
    A(runtime::ListPtr, _Exits, {}, "Exits", FIELD)               \
    A(runtime::ListPtr, _ExitData, {}, "Exit Data", FIELD)        \
    A(runtime::ListPtr, _ETemp, {}, "ETemp", FIELD)               \
    A(std::string, _SceneExit, {}, "Scene Exit", FIELD)           \
    A(double, _XYOffset, 0, "XY Offset", FIELD)                   \
    A(double, _ZOffset, 0, "Z Offset", FIELD)                     \
    A(bool, _ExitFound, false, "Exit Found", FIELD)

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

#define EXIT_TILE_BEHAVIOR_ATTRIBUTES(A)                             \
    A(double, _Direction, 0, "Direction", FIELD)                     \
    A(bool, _KeyExit, false, "Key Exit", FIELD)                      \
    A(bool, _Closing, false, "Closing", FIELD)                       \
    A(bool, _Enabled, false, "Enabled", FIELD)                       \
    A(bool, _EnabledTemp, false, "Enabled Temp", FIELD)              \
    A(std::string, _TargetSceneName, {}, "Target Scene Name", FIELD)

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
