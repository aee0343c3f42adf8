// The light system's member table and the reset of its statics.

#include "com/corvex/models/Actor.h"
#include "game/iso/IsometricLight.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::iso {

// The sample tables of the light model, each named once for the copy the
// class starts with, its reset and the class table.
#define ISOMETRIC_LIGHT_SAMPLE_TABLES(T)                                          \
    T(xOffsets) T(yOffsets) T(pNormals) T(dirs0) T(dark0) T(dirs1) T(dark1)       \
    T(kXOffset) T(kYOffset) T(kZOffset) T(kXOffset2) T(kYOffset2) T(kZOffset2)
#define ISOMETRIC_LIGHT_SAMPLE_COPY(name) decltype(IsometricLight::name) name = IsometricLight::name;
#define ISOMETRIC_LIGHT_SAMPLE_RESET(name) name = initial.name;

namespace {

/// The sample tables as the class starts with them (the statics above are
/// initialised before this copy: they come first in this file).
struct Tables {
    ISOMETRIC_LIGHT_SAMPLE_TABLES(ISOMETRIC_LIGHT_SAMPLE_COPY)
};
const Tables initial;

}  // namespace

void IsometricLight::resetStatics() {
    resetLightSystem();
    sceneLightReach = 4096;
    sceneLightPower = 1.5;
    ISOMETRIC_LIGHT_SAMPLE_TABLES(ISOMETRIC_LIGHT_SAMPLE_RESET)
}

RUNTIME_CLASS_TABLE(IsometricLight, "game.iso.IsometricLight")
    RUNTIME_STATIC_FIELD(illuminates)
    RUNTIME_STATIC_FIELD(illuminable)
    RUNTIME_STATIC_FIELD(sceneLightReach)
    RUNTIME_STATIC_FIELD(sceneLightPower)
    ISOMETRIC_LIGHT_SAMPLE_TABLES(RUNTIME_STATIC_FIELD)
    // the system
    RUNTIME_STATIC_METHOD(setLightReach)
    RUNTIME_STATIC_METHOD(resetLightSystem)
    RUNTIME_STATIC_METHOD(resetLights)
    RUNTIME_STATIC_METHOD(updateAllLights)
    RUNTIME_STATIC_METHOD(updateViewboxLights)
    RUNTIME_STATIC_METHOD(forceLightUpdate)
    RUNTIME_STATIC_METHOD(doOneLightUpdate)
    RUNTIME_STATIC_METHOD(doLightUpdate)
    // the modes
    RUNTIME_STATIC_METHOD(illuminateActor0)
    RUNTIME_STATIC_METHOD(illuminateActor1)
    RUNTIME_STATIC_METHOD(illuminateActor2)
    RUNTIME_STATIC_METHOD(illuminateActor3)
    RUNTIME_STATIC_METHOD(illuminateActor4)
    RUNTIME_STATIC_METHOD(illuminateActor5)
    RUNTIME_STATIC_METHOD(illuminateActor6)
    // light terms and face tests
    RUNTIME_STATIC_METHOD(checkDirectionalLight)
    RUNTIME_STATIC_METHOD(checkPlaneOnly)
    RUNTIME_STATIC_METHOD(checkPlane)
    RUNTIME_STATIC_METHOD(checkXYDir)
    RUNTIME_STATIC_METHOD(checkXZDir)
    RUNTIME_STATIC_METHOD(checkYZDir)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(IsometricLight)

RUNTIME_STATICS_RESET(IsometricLight, 300)

// A unity batch compiles other files after this one.
#undef ISOMETRIC_LIGHT_SAMPLE_TABLES
#undef ISOMETRIC_LIGHT_SAMPLE_COPY
#undef ISOMETRIC_LIGHT_SAMPLE_RESET

}  // namespace game::iso
