#pragma once

// The behaviours of the isometric layer: the set-up of free actors, wall
// and floor pieces (kind, image offsets, origin, draw order, z bounds),
// the floor piece with its cell and slope, the scene's z physics and
// renderer, the jump and the four-way movement.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/world/StatuePictures.h"

namespace scripts {

/// The attributes that the four set-up behaviours share; each uses its
/// own subset of the set-up steps.
class IsometricSetUp : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(IsometricSetUp, ActorScript)
    using ActorScript::ActorScript;

    double XOffset = 32, YOffset = 16, DrawStackOffset = 0;
    bool ZGravity = false;
    double XOrigin = 0, YOrigin = 0, MaxZBound = 32;
    std::string ImageFile;

protected:
    /// The name map of the shared attributes, with the draw order, the z
    /// gravity and the z bound where the member has them.
    static runtime::TextMapPtr setUpNames(bool drawOrder, bool gravity, bool zBound);
    /// The steps of the free actors and the floor piece of an image file:
    /// always-simulate, registration of that kind, offsets, draw order (when
    /// `drawOrder`), origin, z bound (when `zBound`), then Ready.
    void setUpFromImage(std::int32_t kind, bool drawOrder, bool zBound, bool gravity);
};

/// A free actor drawn from "Image File", set up on Initialize.
class Design_199_199 : public IsometricSetUp {
    RUNTIME_CLASS(Design_199_199, IsometricSetUp)
    Design_199_199(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void _customEvent_Initialize();
};

/// As Design_199_199, with "Z Gravity" turning on z gravity and floors.
class Design_196_196 : public IsometricSetUp {
    RUNTIME_CLASS(Design_196_196, IsometricSetUp)
    Design_196_196(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void _customEvent_Initialize();
};

/// A floor piece drawn from "Image File", set up on Initialize.
class Design_195_195 : public IsometricSetUp {
    RUNTIME_CLASS(Design_195_195, IsometricSetUp)
    Design_195_195(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void _customEvent_Initialize();
};

/// A wall piece drawn from "Image File" or an image actor, set up at its
/// start.
class Design_209_209 : public IsometricSetUp {
    RUNTIME_CLASS(Design_209_209, IsometricSetUp)
    Design_209_209(std::int32_t, ActorPtr actor, runtime::Dynamic);

    bool UseImageFile = false;
    ActorTypePtr ImageActor;
    bool AnimationBit = false;
    bool _FullBit = false;
    ActorTypePtr _SecondaryImage;
    bool _LightBlocker = false;

    void init() override;
};

// The rows of ISOMETRIC_FLOOR_ATTRIBUTES, ISOMETRIC_PHYSICS_ATTRIBUTES,
// ISOMETRIC_RENDERER_ATTRIBUTES, ISOMETRIC_JUMP_ATTRIBUTES,
// BEHAVIOUR_4_WAY_MOVEMENT_ATTRIBUTES stand in IsoBehaviors.attributes; the
// build makes this header of them.
#include "scripts/world/IsoBehaviors.attributes.h"

/// A floor piece: registered at its start, the cell under its grid point
/// marked as floor, Ready; on Initialize that cell takes the piece's slopes
/// and intercepts when it has a slope.
class Design_24_24_IsometricFloor : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_24_24_IsometricFloor, ActorScript)
    Design_24_24_IsometricFloor(std::int32_t, ActorPtr actor, runtime::Dynamic);

    ISOMETRIC_FLOOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_Initialize();

private:
    /// The row, column and level of the piece's grid point.
    void cell(std::int32_t& row, std::int32_t& column, std::int32_t& level) const;
};

/// The scene's z physics: each update step, unless paused, the gravity
/// iteration (while "Gravity Ready", switched on by EnableGravity, which
/// also makes "Gravity" the engine's z gravity) and then the velocity
/// iteration (while "Velocity Ready", switched on by EnableVelocity). The
/// level loading shouts both once the map is loaded.
class Design_285_285_IsometricPhysics : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_285_285_IsometricPhysics, SceneScript)
    Design_285_285_IsometricPhysics(std::int32_t, runtime::Dynamic);

    ISOMETRIC_PHYSICS_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_EnableGravity();
    void _customEvent_EnableVelocity();
    /// One update step.
    void step();
};

/// "Isometric Renderer": the map draw stack's update in every drawn frame
/// once ready (10 ms after Initialize), unless the scene is dark without a
/// lamp; the first engine error leads to the error scene 33; "escape" with
/// "Command" held leaves for scene 6.
class Design_208_208_IsometricRenderer : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_208_208_IsometricRenderer, SceneScript)
    Design_208_208_IsometricRenderer(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t ERROR_SCENE = 33;
    static constexpr std::int32_t ESCAPE_SCENE = 6;

    ISOMETRIC_RENDERER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_Initialize();
    /// One drawn frame: the map draw stack's step, then the statues of the
    /// sector it shows.
    void draw(const runtime::List& args);

    /// The statues standing in the room shown.
    const world::StatuePictures& statues() const { return statues_; }

private:
    world::StatuePictures statues_;
};

/// "action1" on a floor: the jump sound 57, the z velocity "Jump Power"
/// and the jump picture of the facing (1, 3, 7, 9) on the image actor.
class Design_28_28_IsometricJump : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_28_28_IsometricJump, ActorScript)
    Design_28_28_IsometricJump(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t JUMP_SOUND = 57;

    ISOMETRIC_JUMP_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// A press of "action1".
    void jump();
};

/// Four-way movement on the scene plane by impulses of 9 up to "Speed",
/// damped by 0.7 per step on an axis without input and stopped below speed
/// 1, from four controls or the Move events; nothing before Ready.
class Design_27_27_4WayMovement : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_27_27_4WayMovement, ActorScript)
    Design_27_27_4WayMovement(std::int32_t, ActorPtr actor, runtime::Dynamic);

    BEHAVIOUR_4_WAY_MOVEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    void _customEvent_MoveUp();
    void _customEvent_MoveDown();
    void _customEvent_MoveLeft();
    void _customEvent_MoveRight();
    void _customEvent_Ready();
    /// One update step.
    void step();
};

}  // namespace scripts
