#pragma once

// The world's own behaviours: the world manager's step and sectors, the
// camera that follows its actor from sector to sector, the actors that
// announce themselves ready, the player start flag, the isometric actor
// that gives its actor a game record (and the player flag) and the
// behaviours that only hold attributes.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of GENERAL_GAME_MANAGER_ATTRIBUTES, CAMERA_FOLLOW_ATTRIBUTES,
// PLAYER_START_FLAG_ATTRIBUTES, ISOMETRIC_ACTOR_ATTRIBUTES,
// LIGHT_HANDLER_ATTRIBUTES, HAS_SHADOW_ATTRIBUTES stand in
// WorldBehaviors.attributes; the build makes this header of them.
#include "scripts/world/WorldBehaviors.attributes.h"

/// "General Game Manager": the world's step in every update step, the
/// block GMM_Sector (an actor's row, column and level; its answer is the
/// map's sector at that cell) and the event UpdatePlayerSector, which asks
/// the live actors of groups 15, 9 and 18 to check the player's sector; on
/// Initialize, the loaded map's path graph that the enemies plan on.
class Design_651_651_GeneralGameManager : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_651_651_GeneralGameManager, SceneScript)
    Design_651_651_GeneralGameManager(std::int32_t, runtime::Dynamic);

    GENERAL_GAME_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    double _customBlock_GMM_Sector(const runtime::Dynamic& actor);
    /// The map is loaded: its path graph for the enemies, named in "Graph
    /// Name".
    void _customEvent_Initialize();
    void _customEvent_UpdatePlayerSector();
};

/// "Camera Follow": every 50 ms, when the sector that the world manager
/// gives for its actor differs from the camera sector, a camera motion of
/// 0.25 s there (the new sector shown beside the old); when the motion has
/// ended, only the new sector stays shown and the sector-dependent actors
/// check again. focusCamera places the camera at once.
class Design_644_644_CameraFollow : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_644_644_CameraFollow, ActorScript)
    Design_644_644_CameraFollow(std::int32_t, ActorPtr actor, runtime::Dynamic);

    CAMERA_FOLLOW_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_CameraInitialize();
    void _customEvent_focusCamera();
    void _customEvent_setCamera();

    /// The motion-end watcher (the update listener's work).
    void watch();

private:
    void obtainSector();
    void settled();
};

/// Keeps its actor simulated off screen and shouts Ready to the actor's
/// behaviours one update step (10 ms) after its start.
class Design_747_747_Projectile : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_747_747_Projectile, ActorScript)
    Design_747_747_Projectile(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void init() override;
};

/// As the projectile's.
class Design_742_742_GeneralSprite : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_742_742_GeneralSprite, ActorScript)
    Design_742_742_GeneralSprite(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void init() override;
};

/// As the projectile's, with an InitializeStateManager event that does
/// nothing.
class Design_722_722_NPC : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_722_722_NPC, ActorScript)
    Design_722_722_NPC(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void init() override;
    void _customEvent_InitializeStateManager();
};

/// The same shape, doing nothing.
class Design_693_693_EnemyManagerB : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_693_693_EnemyManagerB, ActorScript)
    Design_693_693_EnemyManagerB(std::int32_t, ActorPtr actor, runtime::Dynamic);
};

/// Keeps its actor simulated off screen.
class Design_320_320_AnimatedImageBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_320_320_AnimatedImageBehavior, ActorScript)
    Design_320_320_AnimatedImageBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void init() override;
};

/// "Player Start Flag": on PlacePlayer creates the player (type 37, 1275
/// in "Lab Mode") at the entrance of the game attributes, or at the flag
/// for a new game (an "Entrance X" below 0), resolving the far-edge markers
/// above 999999 to 16 inside that edge; an entrance with no cell of the map
/// under it (no number, off the map) is traced and places the player at the
/// flag too; then the flag is recycled, as on Discard.
class Design_647_647_PlayerStartFlag : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_647_647_PlayerStartFlag, ActorScript)
    Design_647_647_PlayerStartFlag(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t PLAYER_TYPE = 37;
    static constexpr std::int32_t LAB_PLAYER_TYPE = 1275;

    PLAYER_START_FLAG_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_PlacePlayer();
    void _customEvent_Discard();
};

/// Gives its actor a game record of the named game actor type at the cell
/// under it, makes it the player when "Flag Player" is set, and one update
/// step later keeps it simulated off screen and shouts Ready to the actor's
/// behaviours.
class Design_11_11_IsometricActor : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_11_11_IsometricActor, ActorScript)
    Design_11_11_IsometricActor(std::int32_t, ActorPtr actor, runtime::Dynamic);

    ISOMETRIC_ACTOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
};

/// "Light Handler": the scene's light settings as the game data gives
/// them; nothing reads them, and ComputeAmbient falls through.
class Design_467_467_LightHandler : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_467_467_LightHandler, SceneScript)
    Design_467_467_LightHandler(std::int32_t, runtime::Dynamic);

    LIGHT_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)


};

/// A shadow actor, a level and a ready flag held for the actor's data.
class Design_42_42_HasShadow : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_42_42_HasShadow, ActorScript)
    Design_42_42_HasShadow(std::int32_t, ActorPtr actor, runtime::Dynamic);

    HAS_SHADOW_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)


};

}  // namespace scripts
