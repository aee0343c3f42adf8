#pragma once

// The light model's terms for lit actors, written out on their own for the
// end-to-end tests to hold the frames against: the light a face gets, the
// level a face of light levels shows, and a pixel of a lit picture.

#include <algorithm>
#include <cmath>
#include <memory>

#include "com/corvex/models/Actor.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"

namespace e2e {

/// The term of one light on an actor by the light model's published
/// terms, written out here on their own: (1 - d / reach) ^ specularity x
/// power, d the distance of the two grid points; 0 for a light out of reach
/// (beyond its own reach or the scene's).
inline double lightTerm(const std::shared_ptr<com::corvex::models::Actor>& a,
                        const std::shared_ptr<com::corvex::models::Actor>& l) {
    using game::iso::IsometricActor;
    const double dx = IsometricActor::gridActorX(a) - IsometricActor::gridActorX(l),
                 dy = IsometricActor::gridActorY(a) - IsometricActor::gridActorY(l),
                 dz = IsometricActor::gridActorZ(a) - IsometricActor::gridActorZ(l);
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d > std::min(game::iso::IsometricLight::sceneLightReach, l->lightReach)) return 0;
    return std::pow(1 - d / l->lightReach, l->lightSpecular) * l->lightPower;
}

/// Whether a light stands on the lit side of an actor's face: 0 the face
/// toward +y, 1 the face toward +x (the light's point beyond the actor's
/// grid point), 2 the top (the light's point at its height or above).
inline bool onLitSide(const std::shared_ptr<com::corvex::models::Actor>& a,
                      const std::shared_ptr<com::corvex::models::Actor>& l, int face) {
    using game::iso::IsometricActor;
    switch (face) {
        case 0: return IsometricActor::gridActorY(l) + l->lightY > IsometricActor::gridActorY(a);
        case 1: return IsometricActor::gridActorX(l) + l->lightX > IsometricActor::gridActorX(a);
        default: return IsometricActor::gridActorZ(l) + l->lightZ >= IsometricActor::gridActorZ(a);
    }
}

/// The sum of the terms of the lights on the face's lit side.
inline double faceSum(const std::shared_ptr<com::corvex::models::Actor>& a, int face) {
    double sum = 0;
    for (const auto& l : game::iso::IsometricLight::illuminates)
        if (l && onLitSide(a, l, face)) sum += lightTerm(a, l);
    return sum;
}

/// The light a lit actor of light images gets on a face (0 or 1): the sum
/// taken to at most 1 and at least the actor's own level. The tests take
/// places where nothing stands between the lights and the actor, and no
/// floor.
inline double faceLight(const std::shared_ptr<com::corvex::models::Actor>& a, int face) {
    return std::max(a->lightLevel, std::min(faceSum(a, face), 1.0));
}

/// The level of 32 a face of an actor lit in light levels shows: the sum
/// unclamped but at least the actor's own level.
inline int faceLevel(const std::shared_ptr<com::corvex::models::Actor>& a, int face) {
    const double v = std::max(a->lightLevel, faceSum(a, face));
    return int(std::max(0.0, std::min(32 * v, 32.0)));
}

/// One channel of a lit actor's picture as a frame shows it: its light
/// pictures over it in the order of their slots, the face's shadow picture
/// at 1 - v of the face's light v, then its light picture at v.
inline int seenChannel(int base, int lit, int shade, double v) {
    const double shaded = shade * (1 - v) + base * v;
    return int(std::lround(lit * v + shaded * (1 - v)));
}

}  // namespace e2e
