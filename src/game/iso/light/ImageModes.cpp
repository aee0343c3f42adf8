// Illumination modes 0 to 2: the light-slot opacities of actors that carry
// light images or light actors.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"

namespace game::iso {

using facade::BrenicIsometric;
using Point = IsometricLight::Point;

namespace {

/// The actor's minimum light. A level that is no number is taken as it is
/// (`std::max(level, v)` keeps it): the frame draws no overlay of an
/// opacity that is no number.
double levelOf(const IsometricLight::ActorPtr& a) { return a->lightLevel; }

/// The slot holds a light actor or a light image.
bool holdsOverlay(const IsometricLight::ActorPtr& a, std::int32_t plane, std::int32_t slot) {
    return IsometricActor::getLightActor(a, plane, slot) || IsometricActor::getLightImage(a, plane, slot);
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

/// Stores v, or 1 - v for a darkening slot.
void store(const IsometricLight::ActorPtr& a, std::int32_t plane, std::int32_t slot, double v, bool dark) {
    IsometricActor::setLightOpacity(a, plane, slot, dark ? 1 - v : v);
}

Point offset(const IsometricLight::ActorPtr& a, const Point& p, const std::vector<double>& xs,
             const std::vector<double>& ys, const std::vector<double>& zs, std::int32_t i) {
    return {p.x + a->getWidth() * IsometricLight::entry(xs, i), p.y + a->getHeight() * IsometricLight::entry(ys, i),
            p.z + BrenicIsometric::tileDepth * IsometricLight::entry(zs, i)};
}

/// Modes 0 and 2: one sample per slot of `dirs0`, at the face point (mode
/// 0, with the direction test) or moved toward the slot's edge (mode 2).
void perSlot(const IsometricLight::ActorPtr& a, const char* code, bool moved) {
    if (!a || !IsometricLight::litOrReport(a, code)) return;
    const double level = levelOf(a);
    for (std::int32_t plane = 0; plane < 3; ++plane) {
        if (!IsometricActor::isPlaneLit(a, plane)) continue;
        const Point face = IsometricLight::facePoint(a, plane);
        const auto n = static_cast<std::int32_t>(IsometricLight::dirs0.size());
        for (std::int32_t j = 0; j < n; ++j) {
            const std::int32_t slot = IsometricLight::entry(IsometricLight::dirs0, j);
            if (!holdsOverlay(a, plane, slot)) continue;
            const Point p = moved ? offset(a, face, IsometricLight::kXOffset, IsometricLight::kYOffset,
                                           IsometricLight::kZOffset, 5 * plane + j)
                                  : face;
            const double v = std::max(level, clamp01(IsometricLight::lightAt(a, p, plane, slot, !moved)));
            store(a, plane, slot, v, IsometricLight::entry(IsometricLight::dark0, j));
        }
    }
}

}  // namespace

void IsometricLight::illuminateActor0(const ActorPtr& a) { perSlot(a, "IL04", false); }

void IsometricLight::illuminateActor2(const ActorPtr& a) { perSlot(a, "IL01", true); }

void IsometricLight::illuminateActor1(const ActorPtr& a) {
    if (!a || !IsometricLight::litOrReport(a, "IL03")) return;
    const double level = levelOf(a);
    for (std::int32_t plane = 0; plane < 3; ++plane) {
        if (!IsometricActor::isPlaneLit(a, plane)) continue;
        const Point face = facePoint(a, plane);
        const auto n = static_cast<std::int32_t>(dirs1.size());
        for (std::int32_t j = 0; j < n; ++j) {
            const std::int32_t slot = entry(dirs1, j);
            if (!holdsOverlay(a, plane, slot)) continue;
            double samples = 0;
            for (std::int32_t k = 0; k < 4; ++k) {
                const Point p = offset(a, face, kXOffset2, kYOffset2, kZOffset2, 4 * plane + k);
                samples += clamp01(lightAt(a, p, plane, slot, true));
            }
            store(a, plane, slot, std::max(level, samples * 0.25), entry(dark1, j));
        }
    }
}

}  // namespace game::iso
