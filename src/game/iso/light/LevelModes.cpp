// Illumination modes 3 to 6: the light level of a face shown as the
// animation of the companion image actor.

#include <algorithm>
#include <cstdint>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"

namespace game::iso {

using facade::BrenicIsometric;

namespace {

/// The face's light on the image actor, when the face is lit.
void showFace(const IsometricLight::ActorPtr& a, std::int32_t plane, const IsometricLight::ActorPtr& image) {
    if (!IsometricActor::isPlaneLit(a, plane)) return;
    // A level that is no number shows the darkest animation.
    const double level = a->lightLevel;
    // An actor without a companion image actor shows nothing.
    if (image) IsometricActor::setLightOpacityA(image, std::max(level, IsometricLight::faceLight(a, plane)));
}

}  // namespace

void IsometricLight::illuminateActor3(const ActorPtr& a) {
    if (a && IsometricLight::litOrReport(a, "IL06")) showFace(a, 2, a->imageActor.lock());
}

void IsometricLight::illuminateActor4(const ActorPtr& a) {
    if (!a || !IsometricLight::litOrReport(a, "IL07")) return;
    const ActorPtr second = a->imageActor2.lock();
    if (!second) {
        BrenicIsometric::brenicError("IL10", "Actor " + a->toString() + " null imageActor2.");
        return;
    }
    showFace(a, 0, a->imageActor.lock());
    showFace(a, 1, second);
}

void IsometricLight::illuminateActor5(const ActorPtr& a) {
    if (a && IsometricLight::litOrReport(a, "IL08")) showFace(a, 0, a->imageActor.lock());
}

void IsometricLight::illuminateActor6(const ActorPtr& a) {
    if (a && IsometricLight::litOrReport(a, "IL09")) showFace(a, 1, a->imageActor.lock());
}

}  // namespace game::iso
