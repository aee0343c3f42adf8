#pragma once

// The behaviours that hand their actor to the light model on Initialize:
// a flood or directional light, a lit wall piece, a lit floor piece, a
// light blocker, and the lit actors of light images on two faces or one.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

#define ILLUMINATE_ATTRIBUTES(A)                      \
    A(double, Mode, 0, "Mode", FIELD)                 \
    A(double, Specularity, 1.0, "Specularity", FIELD) \
    A(double, FloodAngle, 60.0, "Flood Angle", FIELD) \
    A(double, Dx, 0, "Dx", FIELD)                     \
    A(double, Dy, 0, "Dy", FIELD)                     \
    A(double, Dz, -1.0, "Dz", FIELD)                  \
    A(double, xOffset, 0, "xOffset", FIELD)           \
    A(double, yOffset, 0, "yOffset", FIELD)           \
    A(double, zOffset, 0, "zOffset", FIELD)           \
    A(double, Radius, 256.0, "Radius", FIELD)         \
    A(double, Power, 1.0, "Power", FIELD)             \
    A(std::string, _FlagName, {}, "Flag Name", FIELD)

/// A light source: "Mode" 0 a flood light, 1 a directional light along
/// (Dx, Dy, Dz), any other value no light; "Flag Name" names a game
/// attribute that must read "1" for the light to register.
class Design_59_59_Illuminate : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_59_59_Illuminate, ActorScript)
    Design_59_59_Illuminate(std::int32_t, ActorPtr actor, runtime::Dynamic);

    ILLUMINATE_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

#define WALL_LIGHTING_ATTRIBUTES(A)                                     \
    A(ActorTypePtr, Left, {}, "Left", FIELD_KEEP)                       \
    A(bool, UseLeft, true, "Use Left", FIELD)                           \
    A(ActorTypePtr, LeftShadow, {}, "Left Shadow", FIELD_KEEP)          \
    A(bool, UseLeftShadow, true, "Use Left Shadow", FIELD)              \
    A(ActorTypePtr, Right, {}, "Right", FIELD_KEEP)                     \
    A(bool, UseRight, true, "Use Right", FIELD)                         \
    A(ActorTypePtr, RightShadow, {}, "Right Shadow", FIELD_KEEP)        \
    A(bool, UseRightShadow, true, "Use Right Shadow", FIELD)            \
    A(ActorTypePtr, _Top, {}, "Top", FIELD_KEEP)                        \
    A(bool, _UseTop, false, "Use Top", FIELD)                           \
    A(ActorTypePtr, _TopShadow, {}, "Top Shadow", FIELD_KEEP)           \
    A(bool, _UseTopShadow, false, "Use Top Shadow", FIELD)              \
    A(double, DefaultAmbient, 0.2, "Default Ambient", FIELD)            \
    A(double, ShadowStrength, 1.0, "Shadow Strength", FIELD)            \
    A(bool, _32LightLevelStatic, false, "32 Light Level Static", FIELD) \
    A(bool, _XZOnly, false, "XZ Only", FIELD)                           \
    A(bool, _YZOnly, false, "YZ Only", FIELD)                           \
    A(bool, _XYOnly, false, "XY Only", FIELD)

/// A lit wall piece: light and shadow images of the left, right and top
/// faces, or one of the 32-level modes.
class Design_56_56_WallLighting : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_56_56_WallLighting, ActorScript)
    Design_56_56_WallLighting(std::int32_t, ActorPtr actor, runtime::Dynamic);

    WALL_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

#define FLOOR_LIGHTING_ATTRIBUTES(A)                                    \
    A(ActorTypePtr, Ambient, {}, "Ambient", FIELD_KEEP)                 \
    A(bool, UseAmbient, true, "Use Ambient", FIELD)                     \
    A(ActorTypePtr, Shadow, {}, "Shadow", FIELD_KEEP)                   \
    A(bool, UseShadow, true, "Use Shadow", FIELD)                       \
    A(double, DefaultAmbient, 0.2, "Default Ambient", FIELD)            \
    A(double, ShadowStrength, 1.0, "Shadow Strength", FIELD)            \
    A(bool, _32LightLevelStatic, false, "32 Light Level Static", FIELD)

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

#define DESIGN_198_198_ATTRIBUTES(A)                                              \
    A(bool, UseLeft, true, "Use Left", FIELD)                                     \
    A(bool, UseRight, true, "Use Right", FIELD)                                   \
    A(bool, UseLeftShadow, true, "Use Left Shadow", FIELD)                        \
    A(bool, UseRightShadow, true, "Use Right Shadow", FIELD)                      \
    A(runtime::NullableText, LeftShadow, std::string(), "Left Shadow", FIELD)     \
    A(runtime::NullableText, LeftAmbient, std::string(), "Left Ambient", FIELD)   \
    A(runtime::NullableText, RightShadow, std::string(), "Right Shadow", FIELD)   \
    A(runtime::NullableText, RightAmbient, std::string(), "Right Ambient", FIELD) \
    A(double, DefaultAmbient, 0.2, "Default Ambient", FIELD)                      \
    A(double, ShadowStrength, 1.0, "Shadow Strength", FIELD)

/// A lit actor of light images named on its left and right faces (ambient
/// and shadow each); the "Use" flags follow the names.
class Design_198_198 : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_198_198, ActorScript)
    Design_198_198(std::int32_t, ActorPtr actor, runtime::Dynamic);

    DESIGN_198_198_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

#define DESIGN_197_197_ATTRIBUTES(A)                                   \
    A(bool, UseAmbient, true, "Use Ambient", FIELD)                    \
    A(bool, UseShadow, true, "Use Shadow", FIELD)                      \
    A(runtime::NullableText, Ambient, std::string(), "Ambient", FIELD) \
    A(runtime::NullableText, Shadow, std::string(), "Shadow", FIELD)   \
    A(double, DefaultAmbient, 0.2, "Default Ambient", FIELD)           \
    A(double, ShadowStrength, 1.0, "Shadow Strength", FIELD)

/// The same on the single XY face.
class Design_197_197 : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_197_197, ActorScript)
    Design_197_197(std::int32_t, ActorPtr actor, runtime::Dynamic);

    DESIGN_197_197_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_Initialize();
};

}  // namespace scripts
