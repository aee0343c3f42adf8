#pragma once

// The behaviours that hand their actor to the light model on Initialize:
// a flood or directional light, a lit wall piece, a lit floor piece, a
// light blocker, and the lit actors of light images on two faces or one.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

// The rows of ILLUMINATE_ATTRIBUTES, WALL_LIGHTING_ATTRIBUTES,
// FLOOR_LIGHTING_ATTRIBUTES, DESIGN_198_198_ATTRIBUTES,
// DESIGN_197_197_ATTRIBUTES stand in LightBehaviors.attributes; the build
// makes this header of them.
#include "scripts/world/LightBehaviors.attributes.h"

/// A light source: "Mode" 0 a flood light, 1 a directional light along
/// (Dx, Dy, Dz), any other value no light; "Flag Name" names a game
/// attribute that must read "1" for the light to register.
class Design_59_59_Illuminate : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_59_59_Illuminate, ActorScript)
    Design_59_59_Illuminate(std::int32_t, ActorPtr actor, runtime::Dynamic);

    ILLUMINATE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

/// A lit wall piece: light and shadow images of the left, right and top
/// faces, or one of the 32-level modes.
class Design_56_56_WallLighting : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_56_56_WallLighting, ActorScript)
    Design_56_56_WallLighting(std::int32_t, ActorPtr actor, runtime::Dynamic);

    WALL_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

/// "Floor Lighting": a lit floor piece with a light and a shadow image, or
/// 32 light levels.
class Design_66_66_FloorLighting : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_66_66_FloorLighting, ActorScript)
    Design_66_66_FloorLighting(std::int32_t, ActorPtr actor, runtime::Dynamic);

    FLOOR_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

/// Marks its actor as a light blocker at its start.
class Design_688_688_LightBlocking : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_688_688_LightBlocking, ActorScript)
    Design_688_688_LightBlocking(std::int32_t, ActorPtr actor, runtime::Dynamic);
    void init() override;
};

/// A lit actor of light images named on its left and right faces (ambient
/// and shadow each); the "Use" flags follow the names.
class Design_198_198 : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_198_198, ActorScript)
    Design_198_198(std::int32_t, ActorPtr actor, runtime::Dynamic);

    DESIGN_198_198_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

/// The same on the single XY face.
class Design_197_197 : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_197_197, ActorScript)
    Design_197_197(std::int32_t, ActorPtr actor, runtime::Dynamic);

    DESIGN_197_197_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

}  // namespace scripts
