#pragma once

// The sample game's behaviours (sample/behaviors.json defines them, scenes
// and actor types attach them). Each class is found by its name,
// "scripts.Design_<id>_<id>_<name>", and its attributes are the fields "_" +
// the attribute's name without blanks, as the engine gives them values:
// resources, scenes and regions as the objects, not their IDs.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

using com::corvex::behavior::ActorScript;
using com::corvex::behavior::SceneScript;

// The rows of MOVER_ATTRIBUTES, PATROL_ATTRIBUTES, PICKUP_ATTRIBUTES,
// SCENE_DOOR_ATTRIBUTES, SAVE_SHRINE_ATTRIBUTES, HUD_ATTRIBUTES,
// PLACE_AT_ENTRANCE_ATTRIBUTES stand in SampleBehaviors.attributes; the build
// makes this header of them.
#include "sample/SampleBehaviors.attributes.h"

/// Moves its actor by the controls "left", "right", "up" and "down" at
/// `_Speed`, showing the walk animation while it moves and the idle one
/// when it stands.
class Design_1_1_Mover : public ActorScript {
    RUNTIME_CLASS(Design_1_1_Mover, ActorScript)
    Design_1_1_Mover(std::int32_t, ActorPtr actor, runtime::Dynamic);
    MOVER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// One update step: the velocity and the animation from the controls.
    void step();
};

/// Walks its actor along x between `_Left` and `_Right`, `_Speed` pixels
/// per update step, turning at either end.
class Design_2_2_Patrol : public ActorScript {
    RUNTIME_CLASS(Design_2_2_Patrol, ActorScript)
    Design_2_2_Patrol(std::int32_t, ActorPtr actor, runtime::Dynamic);
    PATROL_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void step();
};

/// Adds one to the game attribute `_Attribute`, plays `_Sound` and removes
/// its actor when an actor of the group "Players" touches it.
class Design_3_3_Pickup : public ActorScript {
    RUNTIME_CLASS(Design_3_3_Pickup, ActorScript)
    Design_3_3_Pickup(std::int32_t, ActorPtr actor, runtime::Dynamic);
    PICKUP_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void touched(const runtime::Dynamic& collision);
};

/// When an actor of the group "Players" enters region `_Region`: notes the
/// place to arrive at (`_ArriveX`, `_ArriveY`) in the game attributes
/// "Entrance", "EntranceX" and "EntranceY", and switches to scene `_Scene`
/// with a fade out and in of `_Fade` seconds each.
class Design_4_4_SceneDoor : public SceneScript {
    RUNTIME_CLASS(Design_4_4_SceneDoor, SceneScript)
    Design_4_4_SceneDoor(std::int32_t, runtime::Dynamic);
    SCENE_DOOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void entered(const runtime::Dynamic& actor);
};

/// Saves every game attribute (as "mySave") when a player enters region
/// `_Region`, and on the control "save"; loads them on the control "load".
/// The game attribute "Saved" is true in a save and once a save has
/// completed.
class Design_5_5_SaveShrine : public SceneScript {
    RUNTIME_CLASS(Design_5_5_SaveShrine, SceneScript)
    Design_5_5_SaveShrine(std::int32_t, runtime::Dynamic);
    SAVE_SHRINE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)
    void init() override;
    void save();
    void load();
};

/// Draws the scene's title and the coin count in font `_Font`, and under
/// them the last notice for two seconds ("SAVED" after a save).
class Design_6_6_Hud : public SceneScript {
    RUNTIME_CLASS(Design_6_6_Hud, SceneScript)
    Design_6_6_Hud(std::int32_t, runtime::Dynamic);
    HUD_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    double noticeLeft = 0;
    void init() override;
    /// The text drawn: the title and the coins ("MEADOW  COINS 2").
    std::string text();
    /// Shows `text` under the line for two seconds.
    void _customBlock_hud_notice(const runtime::Dynamic& text);
};

/// Puts the actors of type `_PlayerType` where the game attributes
/// "EntranceX" and "EntranceY" say, when the scene was entered through a
/// door (the attribute "Entrance" is then not "start").
class Design_7_7_PlaceAtEntrance : public SceneScript {
    RUNTIME_CLASS(Design_7_7_PlaceAtEntrance, SceneScript)
    Design_7_7_PlaceAtEntrance(std::int32_t, runtime::Dynamic);
    PLACE_AT_ENTRANCE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)
    void init() override;
};

/// The window's keys: the control "fullScreen" switches between full screen
/// and the window, the control "windowed" leaves full screen.
class Design_8_8_ScreenKeys : public SceneScript {
    RUNTIME_CLASS(Design_8_8_ScreenKeys, SceneScript)
    Design_8_8_ScreenKeys(std::int32_t, runtime::Dynamic);
    void init() override;
};

}  // namespace scripts
