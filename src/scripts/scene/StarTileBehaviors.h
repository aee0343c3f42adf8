#pragma once

// The star tiles of the rooms and the scene behaviour that carries out what
// they ask: chests, locked doors, healing places, the wand's teleport, save
// points, the exit door and the monster engine. A tile only hands its
// event name and parameters over; the manager does the work and keeps no
// state of its own beyond them: the game attributes say what was found,
// opened or destroyed.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of STAR_TILE_MANAGER_ATTRIBUTES, STAR_TILE_BEHAVIOR_ATTRIBUTES
// stand in StarTileBehaviors.attributes; the build makes this header of them.
#include "scripts/scene/StarTileBehaviors.attributes.h"

/// "Star Tile Manager": the events that the star tiles call by name, their
/// parameters written into `Value1` to `Value5`, `_Star` and `_Player`
/// just before. GetItem sets an item's "Has ..." flag once; OpenDoor sets
/// a door's attribute to 0 with the key and tells the doors at the cell;
/// HPHeal asks the HUD; Teleport (with the wand) sends the player to
/// "Room 27"; SaveGame writes the entrance at the tile and saves "mySave";
/// ExitGame (after the monster engine is destroyed) goes to scene 11;
/// DestroyGenerator (with the bomb) destroys the monster engine.
class Design_332_332_StarTileManager : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_332_332_StarTileManager, SceneScript)
    Design_332_332_StarTileManager(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t DOOR_GROUP = 6;
    static constexpr std::int32_t MONSTER_ENGINE_TYPE = 625;
    static constexpr std::int32_t WIN_SCENE = 11;

    STAR_TILE_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_DoStarTile();
    void _customEvent_GetItem();
    void _customEvent_OpenDoor();
    void _customEvent_HPHeal();
    void _customEvent_Teleport();
    void _customEvent_SaveGame();
    void _customEvent_ExitGame();
    void _customEvent_DestroyGenerator();

    /// The save's answer (the completion of SaveGame's write).
    void saved(bool ok);

    /// Every item of GetItem's that the player carries as its object (a
    /// chest's sword or shield, taken with its card) is found: its game
    /// attribute is set, as its star tile sets it.
    static void foundWhatIsCarried();
};

/// "Star Tile Behavior": while the player is within reach (nearer than a
/// tile width, or standing on the tile's cell) it shows the tile's prompt
/// once per approach; DoAction, sent by the HUD on Enter, writes the tile's
/// parameters into "Star Tile Manager" and calls the manager's event named
/// by `Event`. A tile that is the thing it gives leaves the room once the
/// player carries it.
class Design_332_332_StarTileBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_332_332_StarTileBehavior, ActorScript)
    Design_332_332_StarTileBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    STAR_TILE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_DoAction();

    /// One step's flags (the update listener's work, without the cell check).
    void step();
    /// A collision with another actor: within reach when it is the player's
    /// and the centres are nearer than a tile width.
    void collided(const ActorPtr& other);
    /// The player within reach: noted for the next step, the prompt shown
    /// when it was not within reach in the last one.
    void reached(const ActorPtr& player);
    /// The tile is the very thing it gives, an actor of the type named as
    /// the item's object (the oil lamp lying on its star), and the player
    /// carries that item.
    bool isCarried() const;
    /// What Enter would do is already done: the item taken from this chest,
    /// the door this star opens open. Enter then only says so.
    bool isSpent() const;
    /// A spent star's prompt: none, instead of an offer it cannot keep.
    void quietPrompt();

private:
    std::string offer_;
    bool offerKept_ = false;
};

}  // namespace scripts
