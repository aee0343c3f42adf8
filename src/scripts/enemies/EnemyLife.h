#pragma once

// How enemies come and go: the scene's placement from its data array and
// its reinforcements, and the death handler's spin and fall.

#include <cstddef>
#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of ENEMY_PLACEMENT_ATTRIBUTES, ENEMY_HANDLER_ATTRIBUTES stand in
// EnemyLife.attributes; the build makes this header of them.
#include "scripts/enemies/EnemyLife.attributes.h"

/// Places the scene's enemies 50 ms after its start (in a room, when its
/// map has loaded) from "Data Array", five numbers a row (kind 1 to 6, x
/// within the level, y, level, initial direction), unless "Generator
/// Destroyed"; a row cut short by the end of the list reads 0 for what it
/// lacks. Every second while "Game Timer" is below 1, one more enemy of the
/// sixth kind at a fixed place, with sound 804. A bad row (an item that is
/// no number, a kind none of 1 to 6 or one the game has no actor type for,
/// a level or place off the map, no floor under it) is traced with the map
/// and the row and left out, and the other rows are placed; rows beyond
/// MOST_ENEMIES are refused.
class Design_423_423_EnemyPlacement : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_423_423_EnemyPlacement, SceneScript)
    Design_423_423_EnemyPlacement(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t KIND_TYPES[6] = {738, 741, 749, 751, 753, 755};
    static constexpr std::int32_t REINFORCEMENT_SOUND = 804;
    static constexpr double LEVEL_WIDTH = 192, LEVEL_HEIGHT = 32;
    /// The most enemies a room's placement makes (a room of the temple has
    /// five): they are made in one step and each thinks in every step, and
    /// 5,000 rows held the room's first frame for minutes.
    static constexpr std::size_t MOST_ENEMIES = 64;

    ENEMY_PLACEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    /// The room's map has loaded ("Load Meta Scene" shouts it): in a room
    /// the placement pass runs here, not 50 ms after init.
    void _customEvent_Initialize();

    /// The pass, once a scene: 50 ms after init, in a room on Initialize.
    void placementPass();
    /// One run of the check every second.
    void reinforcementCheck();
    /// Places the row in a1 to a5; why it was left out, or "" when placed.
    std::string placeRow();

    /// The items of a data array: split at every ",", not trimmed, empty
    /// items kept.
    static runtime::ListPtr splitDataArray(const std::string& text);
    /// An item read as a number: its leading decimal number, NaN when it
    /// begins with none; 0 past the end of the list.
    static double item(const runtime::List& items, std::size_t index);

private:
    bool passRun_ = false;
    bool reinforcementRefused_ = false;
};

/// The death handler: on killMe the actor's image spins four turns over
/// two seconds, the actor is flung up without floor collision, a sound
/// plays, and a second later the actor goes back to its pool.
class Design_36_36_EnemyHandler : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_36_36_EnemyHandler, ActorScript)
    Design_36_36_EnemyHandler(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t DEATH_SOUND = 59;

    ENEMY_HANDLER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)
    void _customEvent_killMe();
};

}  // namespace scripts
