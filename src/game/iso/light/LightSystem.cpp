// The light system's registries, the lazy relighting flags and the
// dispatch from a lit actor to the routine of its mode.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricUtils.h"
#include "game/render/DrawStack.h"

namespace game::iso {

using facade::BrenicIsometric;
using render::DrawStack;

namespace {

using Routine = void (*)(const IsometricLight::ActorPtr&);

// Routes each lit actor to the routine of its illumination mode and keeps the flags and lists that
// decide which actors are relit. updateAllLights and updateViewboxLights only raise flags, while
// forceLightUpdate, doOneLightUpdate and doLightUpdate run the routines at once through dispatch.
// The registries illuminates and illuminable are shared with the light terms, so emptying them
// changes what later passes see. The position in this table is the mode number, so the order of
// the entries must not change.
constexpr Routine routines[] = {&IsometricLight::illuminateActor0, &IsometricLight::illuminateActor1,
                                &IsometricLight::illuminateActor2, &IsometricLight::illuminateActor3,
                                &IsometricLight::illuminateActor4, &IsometricLight::illuminateActor5,
                                &IsometricLight::illuminateActor6};

/// Runs the routine of the actor's mode; false for a mode outside 0 to 6.
bool dispatch(const IsometricLight::ActorPtr& a, const char* code) {
    const std::int32_t mode = IsometricActor::illuminableMode(a);
    // The bound mirrors the seven entries of routines; a mode 7 let through here would read past
    // the end of the table. Adding a routine means raising both.
    if (mode < 0 || mode > 6) {
        BrenicIsometric::brenicError(code, "Actor " + a->toString() +
                                               " is set as illuminable, but mode is invalid: " + std::to_string(mode));
        return false;
    }
    routines[mode](a);
    return true;
}

/// One lower bound of the view box, widened by `lead` toward a running
/// camera move.
bool belowBound(double relative, double direction, double lead) {
    // Only a camera moving toward smaller coordinates widens the bound. With a lead of 40, an
    // actor at -30 becomes 10 and stays in the box, so it is flagged before it scrolls into view.
    const double widening = DrawStack::movingCamera && direction < -0.01 ? lead : 0.0;
    return relative + widening < 0;
}

}  // namespace

// The code names the calling routine in the error text; on false the caller is expected to stop.
bool IsometricLight::litOrReport(const ActorPtr& a, const char* code) {
    if (IsometricActor::isLit(a)) return true;
    BrenicIsometric::brenicError(code, "Actor " + a->toString() + " is set as illuminable, but has no light planes.");
    return false;
}

void IsometricLight::setLightReach(double reach) { sceneLightReach = reach; }

// Only the two lists are emptied. Opacities already written to actors stay until resetLights or a
// new relighting overwrites them.
void IsometricLight::resetLightSystem() {
    illuminates = {};
    illuminable = {};
}

// Clears 3 planes of 6 slots, 18 opacities in all, whether or not the actor's planes are lit.
void IsometricLight::resetLights(const ActorPtr& a) {
    for (std::int32_t plane = 0; plane < 3; ++plane)
        for (std::int32_t slot = 0; slot < 6; ++slot) IsometricActor::setLightOpacity(a, plane, slot, 0);
}

void IsometricLight::updateAllLights() {
    DrawStack::updateLights = true;
    for (const ActorPtr& a : IsometricActor::isometricRegistry)
        if (a) a->lightUpdateFlag = true;
}

void IsometricLight::updateViewboxLights() {
    DrawStack::updateLights = true;
    const double width = BrenicIsometric::gridWidth;
    for (const ActorPtr& a : IsometricActor::isometricRegistry) {
        if (!a || !a->sectorVisible) continue;
        const double x = a->getX(true);
        // Takes off whole grid widths, so strips laid side by side share one range. With width
        // 1000, x 2500 loses 2000 and x -100 gains 1000. A width of 0 would divide by zero, hence
        // the guard.
        const double strip = width > 0 ? width * std::floor(x / width) : 0.0;
        const double rx = x - strip - DrawStack::cameraX;
        const double ry = a->getY(true) - DrawStack::cameraY;
        const double rz = a->gridZ - DrawStack::cameraZ;
        if (belowBound(rx, DrawStack::xDir, BrenicIsometric::tileSize) ||
            belowBound(ry, DrawStack::yDir, BrenicIsometric::tileSize) ||
            belowBound(rz, DrawStack::zDir, BrenicIsometric::tileDepth))
            continue;
        // A position that is no number lies in no box.
        if (!(rx < DrawStack::viewWidth && ry < DrawStack::viewHeight && rz < DrawStack::viewDepth)) continue;
        a->lightUpdateFlag = true;
    }
}

void IsometricLight::forceLightUpdate() {
    // By index over the registry as it is: relighting changes no list.
    auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        // The copied pointer keeps the actor alive while its routine runs.
        const ActorPtr a = registry[i];
        // Actors without lit planes are skipped silently here; passing them on would have the mode
        // routines report an error for each.
        if (a && IsometricActor::isLit(a)) doOneLightUpdate(a);
    }
}

void IsometricLight::doOneLightUpdate(const ActorPtr& a) {
    if (a) dispatch(a, "IL02");
}

// Walks illuminable rather than the whole registry and does not test isLit, so an unlit entry
// reaches its mode's routine. The flag set by updateAllLights is not consulted.
void IsometricLight::doLightUpdate() {
    for (std::size_t i = 0; i < illuminable.size(); ++i) {
        const ActorPtr a = illuminable[i];
        if (a) dispatch(a, "IL05");
    }
}

}  // namespace game::iso
