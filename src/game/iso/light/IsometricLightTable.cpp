// The light system's member table and the reset of its statics.

#include "com/corvex/models/Actor.h"
#include "game/iso/IsometricLight.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::iso {

namespace {

/// The sample tables as the class starts with them (the statics above are
/// initialised before this copy: they come first in this file).
struct Tables {
    decltype(IsometricLight::xOffsets) xOffsets = IsometricLight::xOffsets;
    decltype(IsometricLight::yOffsets) yOffsets = IsometricLight::yOffsets;
    decltype(IsometricLight::pNormals) pNormals = IsometricLight::pNormals;
    decltype(IsometricLight::dirs0) dirs0 = IsometricLight::dirs0;
    decltype(IsometricLight::dark0) dark0 = IsometricLight::dark0;
    decltype(IsometricLight::dirs1) dirs1 = IsometricLight::dirs1;
    decltype(IsometricLight::dark1) dark1 = IsometricLight::dark1;
    decltype(IsometricLight::kXOffset) kXOffset = IsometricLight::kXOffset;
    decltype(IsometricLight::kYOffset) kYOffset = IsometricLight::kYOffset;
    decltype(IsometricLight::kZOffset) kZOffset = IsometricLight::kZOffset;
    decltype(IsometricLight::kXOffset2) kXOffset2 = IsometricLight::kXOffset2;
    decltype(IsometricLight::kYOffset2) kYOffset2 = IsometricLight::kYOffset2;
    decltype(IsometricLight::kZOffset2) kZOffset2 = IsometricLight::kZOffset2;
};
const Tables initial;

}  // namespace

void IsometricLight::resetStatics() {
    resetLightSystem();
    sceneLightReach = 4096;
    sceneLightPower = 1.5;
    xOffsets = initial.xOffsets;
    yOffsets = initial.yOffsets;
    pNormals = initial.pNormals;
    dirs0 = initial.dirs0;
    dark0 = initial.dark0;
    dirs1 = initial.dirs1;
    dark1 = initial.dark1;
    kXOffset = initial.kXOffset;
    kYOffset = initial.kYOffset;
    kZOffset = initial.kZOffset;
    kXOffset2 = initial.kXOffset2;
    kYOffset2 = initial.kYOffset2;
    kZOffset2 = initial.kZOffset2;
}

RUNTIME_CLASS_TABLE(IsometricLight, "game.iso.IsometricLight")
    RUNTIME_STATIC_FIELD(illuminates)
    RUNTIME_STATIC_FIELD(illuminable)
    RUNTIME_STATIC_FIELD(sceneLightReach)
    RUNTIME_STATIC_FIELD(sceneLightPower)
    RUNTIME_STATIC_FIELD(xOffsets)
    RUNTIME_STATIC_FIELD(yOffsets)
    RUNTIME_STATIC_FIELD(pNormals)
    RUNTIME_STATIC_FIELD(dirs0)
    RUNTIME_STATIC_FIELD(dark0)
    RUNTIME_STATIC_FIELD(dirs1)
    RUNTIME_STATIC_FIELD(dark1)
    RUNTIME_STATIC_FIELD(kXOffset)
    RUNTIME_STATIC_FIELD(kYOffset)
    RUNTIME_STATIC_FIELD(kZOffset)
    RUNTIME_STATIC_FIELD(kXOffset2)
    RUNTIME_STATIC_FIELD(kYOffset2)
    RUNTIME_STATIC_FIELD(kZOffset2)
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

}  // namespace game::iso
