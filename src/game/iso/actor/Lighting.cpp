// The lighting state of isometric actors (their own light, the lit faces,
// the 18 light slots) and their membership in the sectors of a map.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricUtils.h"
#include "game/iso/actor/Members.h"
#include "game/resources/ResourceHandler.h"

namespace game::iso {

using com::corvex::models::Actor;
using facade::BrenicIsometric;
using ActorPtr = IsometricActor::ActorPtr;
using members::read;
using members::write;

namespace {

/// The slot index plane x 6 + slot (64-bit: any two integers).
std::int64_t slotIndex(std::int32_t plane, std::int32_t slot) { return static_cast<std::int64_t>(plane) * 6 + slot; }

/// The lit flag of a face (face numbering 0 XY, 1 XZ, 2 YZ); null for
/// another number.
bool* faceFlag(Actor& a, std::int32_t face) {
    // Faces and planes number the same three flags differently, so a number must not pass from one
    // family to the other: 1 means XZLit here but YZLit in planeFlag.
    switch (face) {
        case 0: return &a.XYLit;
        case 1: return &a.XZLit;
        case 2: return &a.YZLit;
        default: return nullptr;
    }
}

/// The lit flag of a plane (plane numbering 0 XZ, 1 YZ, 2 XY).
bool* planeFlag(Actor& a, std::int32_t plane) {
    // This order is the one the light slots use: plane 2 covers entries 12 to 17 of the slot lists
    // and answers for XYLit.
    switch (plane) {
        case 0: return &a.XZLit;
        case 1: return &a.YZLit;
        case 2: return &a.XYLit;
        default: return nullptr;
    }
}

/// The per-sector face marks of a face (face numbering).
std::vector<bool>* sectorFaces(Actor& a, std::int32_t face) {
    // The marks follow the face order of faceFlag, not the plane order. An unknown face gives
    // null, which setSectorFace turns into no write and hasSectorFace into false.
    switch (face) {
        case 0: return &a.hasSectorXY;
        case 1: return &a.hasSectorXZ;
        case 2: return &a.hasSectorYZ;
        default: return nullptr;
    }
}

// The list holds weak pointers, so null can mean three things: an index outside the list, an empty
// slot, or a light that has since been destroyed. Callers treat them alike.
ActorPtr lightActorAt(const ActorPtr& a, std::int64_t i) {
    return a ? members::entry(a->lightActor, i).lock() : nullptr;
}

}  // namespace

// These accessors touch the actor's member and nothing else. Among the light setters, power and
// reach are the ones that also pass their value on through followRecordLight.
double IsometricActor::getActorAmbientLight(const ActorPtr& a) { return read<&Actor::lightAmbient>(a); }
void IsometricActor::setActorAmbientLight(const ActorPtr& a, double v) { write<&Actor::lightAmbient>(a, v); }
double IsometricActor::getActorLightDirA(const ActorPtr& a) { return read<&Actor::directionA>(a); }
void IsometricActor::setActorLightDirA(const ActorPtr& a, double v) { write<&Actor::directionA>(a, v); }
double IsometricActor::getActorLightDirX(const ActorPtr& a) { return read<&Actor::directionX>(a); }
double IsometricActor::getActorLightDirY(const ActorPtr& a) { return read<&Actor::directionY>(a); }
double IsometricActor::getActorLightDirZ(const ActorPtr& a) { return read<&Actor::directionZ>(a); }
void IsometricActor::setActorLightDirX(const ActorPtr& a, double v) { write<&Actor::directionX>(a, v); }
void IsometricActor::setActorLightDirY(const ActorPtr& a, double v) { write<&Actor::directionY>(a, v); }
void IsometricActor::setActorLightDirZ(const ActorPtr& a, double v) { write<&Actor::directionZ>(a, v); }
double IsometricActor::getActorLightLevel(const ActorPtr& a) { return read<&Actor::lightLevel>(a); }
void IsometricActor::setActorLightLevel(const ActorPtr& a, double v) { write<&Actor::lightLevel>(a, v); }
double IsometricActor::getActorLightPower(const ActorPtr& a) { return read<&Actor::lightPower>(a); }
void IsometricActor::setActorLightPower(const ActorPtr& a, double v) {
    // The member is written first because followRecordLight takes its values from the actor, not
    // from an argument; the other way round, the record would get the old power.
    write<&Actor::lightPower>(a, v);
    followRecordLight(a);
}
double IsometricActor::getActorLightReach(const ActorPtr& a) { return read<&Actor::lightReach>(a); }
void IsometricActor::setActorLightReach(const ActorPtr& a, double v) {
    write<&Actor::lightReach>(a, v);
    followRecordLight(a);
}

// Carries the actor's own light over to its map record: an actor that does not illuminate loses
// the record's light, any other has it created or updated in place.
void IsometricActor::followRecordLight(const ActorPtr& a) {
    const auto record = recordOf(a);
    // A null actor has no record, so this return also covers the dereferences of the actor below.
    if (!record) return;
    if (!a->illuminates) {
        record->removeLight();
        return;
    }
    // A reach or power that is no number lights nothing.
    const double reach = std::isfinite(a->lightReach) ? std::max(0.0, a->lightReach) : 0.0;
    // Unlike the reach, which is held at zero or above, a negative power passes through unchanged.
    const double power = std::isfinite(a->lightPower) ? a->lightPower : 0.0;
    // A light is made just once. The assignments below run in both cases, so a light that already
    // exists takes the same values as a new one: a reach of 300 gives radius 300 and fRadius 100.
    if (!record->light) record->makeLight(reach, reach / 3, power, 0);
    record->light->radius = reach;
    record->light->fRadius = reach / 3;
    record->light->power = power;
    // Comes after the three assignments, so that the record relights with the new values.
    record->relight();
}
double IsometricActor::getActorLightSpecularity(const ActorPtr& a) { return read<&Actor::lightSpecular>(a); }
void IsometricActor::setActorLightSpecularity(const ActorPtr& a, double v) { write<&Actor::lightSpecular>(a, v); }
double IsometricActor::gridLightOffsetX(const ActorPtr& a) { return read<&Actor::lightX>(a); }
double IsometricActor::gridLightOffsetY(const ActorPtr& a) { return read<&Actor::lightY>(a); }
double IsometricActor::gridLightOffsetZ(const ActorPtr& a) { return read<&Actor::lightZ>(a); }
void IsometricActor::setGridLightOffsetX(const ActorPtr& a, double v) { write<&Actor::lightX>(a, v); }
void IsometricActor::setGridLightOffsetY(const ActorPtr& a, double v) { write<&Actor::lightY>(a, v); }
void IsometricActor::setGridLightOffsetZ(const ActorPtr& a, double v) { write<&Actor::lightZ>(a, v); }
double IsometricActor::getShadowMultiplier(const ActorPtr& a) { return read<&Actor::shadowMultiplier>(a); }
void IsometricActor::setShadowMultiplier(const ActorPtr& a, double v) { write<&Actor::shadowMultiplier>(a, v); }
bool IsometricActor::isLightBlocker(const ActorPtr& a) { return read<&Actor::lightBlocker>(a); }

// Keeps the actor's flag and the shared lightBlockers list in step. Writing the flag through the
// plain member would leave the list behind.
void IsometricActor::setLightBlocker(const ActorPtr& a, bool v) {
    if (!a) return;
    a->lightBlocker = v;
    // The search makes the call repeatable: blocking twice adds one entry, and clearing an actor
    // that is not listed changes nothing.
    const auto it = std::find(lightBlockers.begin(), lightBlockers.end(), a);
    if (v && it == lightBlockers.end()) lightBlockers.push_back(a);
    if (!v && it != lightBlockers.end()) lightBlockers.erase(it);
}

bool IsometricActor::isDirectionalLight(const ActorPtr& a) { return read<&Actor::direction>(a); }
bool IsometricActor::isLight(const ActorPtr& a) { return read<&Actor::illuminates>(a); }
bool IsometricActor::isIlluminable(const ActorPtr& a) { return read<&Actor::illuminable>(a); }
std::int32_t IsometricActor::illuminableMode(const ActorPtr& a) { return read<&Actor::illuminableType>(a); }
bool IsometricActor::getLightUpdateFlag(const ActorPtr& a) { return read<&Actor::lightUpdateFlag>(a); }
void IsometricActor::setLightUpdateFlag(const ActorPtr& a, bool v) { write<&Actor::lightUpdateFlag>(a, v); }
bool IsometricActor::isXYLit(const ActorPtr& a) { return read<&Actor::XYLit>(a); }
bool IsometricActor::isXZLit(const ActorPtr& a) { return read<&Actor::XZLit>(a); }
bool IsometricActor::isYZLit(const ActorPtr& a) { return read<&Actor::YZLit>(a); }
bool IsometricActor::isXYPlaneLit(const ActorPtr& a) { return read<&Actor::XYLit>(a); }
bool IsometricActor::isXZPlaneLit(const ActorPtr& a) { return read<&Actor::XZLit>(a); }
bool IsometricActor::isYZPlaneLit(const ActorPtr& a) { return read<&Actor::YZLit>(a); }
void IsometricActor::setXYLit(const ActorPtr& a, bool v) { write<&Actor::XYLit>(a, v); }
void IsometricActor::setXZLit(const ActorPtr& a, bool v) { write<&Actor::XZLit>(a, v); }
void IsometricActor::setYZLit(const ActorPtr& a, bool v) { write<&Actor::YZLit>(a, v); }
// The light stands at the actor's grid position plus its own offset: an actor at grid x 320 with
// lightX 16 has its light at 336.
double IsometricActor::gridActorLX(const ActorPtr& a) { return a ? gridActorX(a) + a->lightX : 0; }
double IsometricActor::gridActorLY(const ActorPtr& a) { return a ? gridActorY(a) + a->lightY : 0; }
double IsometricActor::gridActorLZ(const ActorPtr& a) { return a ? a->gridZ + a->lightZ : 0; }
// An illuminableType of 3 or more counts as lit even when no light slot is filled; below that, the
// Lit flag decides, which setLightBooleans derives from the slots.
bool IsometricActor::isLit(const ActorPtr& a) { return a && (a->Lit || a->illuminableType >= 3); }

// A null actor or a face number outside 0 to 2 reads as unlit.
bool IsometricActor::isFaceLit(const ActorPtr& a, std::int32_t face) {
    const bool* flag = a ? faceFlag(*a, face) : nullptr;
    return flag && *flag;
}

void IsometricActor::setFaceLit(const ActorPtr& a, std::int32_t face, bool v) {
    if (bool* flag = a ? faceFlag(*a, face) : nullptr) *flag = v;
}

bool IsometricActor::isPlaneLit(const ActorPtr& a, std::int32_t plane) {
    const bool* flag = a ? planeFlag(*a, plane) : nullptr;
    return flag && *flag;
}

bool IsometricActor::isPlaneLit2(const ActorPtr& a, std::int32_t plane) { return isPlaneLit(a, plane); }

// Writes the flag directly, without looking at the slots. The next setLightBoolean for the same
// plane replaces the value with what the slots say.
void IsometricActor::setPlaneLit(const ActorPtr& a, std::int32_t plane, bool v) {
    if (bool* flag = a ? planeFlag(*a, plane) : nullptr) *flag = v;
}

// Puts a new light actor into a slot: the old occupant is recycled, a companion of the given type
// is made and tied to the actor, and the lit flags are worked out again.
void IsometricActor::setLightActor(const ActorPtr& a, const ActorTypePtr& type, std::int32_t plane,
                                   std::int32_t slot) {
    if (!a) return;
    if (a->usesRawImage) {
        BrenicIsometric::brenicError("IA40", "setLightActor: " + a->toString() + " uses raw image files");
        return;
    }
    // Plane and slot fold into one index, plane 2 with slot 3 giving 15. The slot is not checked
    // by itself, so plane 0 with slot 6 names the same entry as plane 1 with slot 0.
    const std::int64_t i = slotIndex(plane, slot);
    // Checked before anything is made, because store silently drops such an index and the new
    // companion would then stand in no slot.
    if (i < 0 || i >= members::MAX_LIST) return;
    // The old light has to be fetched and recycled before the store below overwrites the list's
    // pointer to it.
    if (ActorPtr old = lightActorAt(a, i)) recycle(old);
    ActorPtr light = makeCompanion(type);
    // When no companion could be made, an empty pointer is stored, and the slot then counts as lit
    // only if it has an image.
    if (light) light->owner = a;
    // The slot does not own the light: something else must keep the companion alive, or the slot
    // reads as empty.
    members::store(a->lightActor, i, std::weak_ptr<Actor>(light));
    setLightBooleans(a);
}

ActorPtr IsometricActor::getLightActor(const ActorPtr& a, std::int32_t plane, std::int32_t slot) {
    return lightActorAt(a, slotIndex(plane, slot));
}

// Takes the folded index directly, plane x 6 + slot, for callers that run through all slots in one
// loop.
ActorPtr IsometricActor::getLightActor2(const ActorPtr& a, std::int32_t index) { return lightActorAt(a, index); }

void IsometricActor::deleteLightActor(const ActorPtr& a, std::int32_t plane, std::int32_t slot) {
    if (!a) return;
    const std::int64_t i = slotIndex(plane, slot);
    if (ActorPtr old = lightActorAt(a, i)) {
        recycle(old);
        members::store(a->lightActor, i, std::weak_ptr<Actor>());
    }
    // The plane can stay lit after the deletion, since another slot may hold a light and an image
    // in this same slot counts too.
    setLightBoolean(a, plane);
}

// Hands each live light of the actor to recycle. The function itself changes neither the slot
// entries nor the lit flags.
void IsometricActor::flushLights(const ActorPtr& a) {
    for (std::int32_t i = 0; i < LIGHT_SLOTS; ++i)
        if (ActorPtr light = lightActorAt(a, i)) recycle(light);
}

void IsometricActor::setLightImage(const ActorPtr& a, const runtime::NullableText& imageName, std::int32_t plane,
                                   std::int32_t slot) {
    if (!a) return;
    // The image is loaded before anything is stored, so a name that yields no image leaves the
    // slot's earlier image and the flags as they were.
    ImagePtr image = resources::ResourceHandler::readImageData(imageName);
    if (!image) {
        BrenicIsometric::brenicError("IA41", "setLightImage: null image \"" + a->toString() + "\".");
        return;
    }
    members::store(a->lightImage, slotIndex(plane, slot), image);
    // An image alone is enough to light its plane, so the flags must be worked out again here just
    // as after a new light actor.
    setLightBooleans(a);
}

IsometricActor::ImagePtr IsometricActor::getLightImage(const ActorPtr& a, std::int32_t plane, std::int32_t slot) {
    return a ? members::entry(a->lightImage, slotIndex(plane, slot)) : nullptr;
}

IsometricActor::ImagePtr IsometricActor::getLightImage2(const ActorPtr& a, std::int32_t index) {
    return a ? members::entry(a->lightImage, index) : nullptr;
}

// Opacities are kept in a list of their own, parallel to the lights and images. They have no part
// in the lit flags: a slot at opacity 0 still lights its plane.
void IsometricActor::setLightOpacity(const ActorPtr& a, std::int32_t plane, std::int32_t slot, double v) {
    if (a) members::store(a->lightOpacity, slotIndex(plane, slot), v);
}

// A slot whose opacity was never set reads 0, not full opacity.
double IsometricActor::getLightOpacity(const ActorPtr& a, std::int32_t plane, std::int32_t slot) {
    return a ? members::entry(a->lightOpacity, slotIndex(plane, slot)) : 0;
}

double IsometricActor::getLightOpacity2(const ActorPtr& a, std::int32_t index) {
    return a ? members::entry(a->lightOpacity, index) : 0;
}

// Here the actor is the light itself, and the number of steps comes from its owner. The opacity
// picks an animation named by a number: with 10 light levels, 0.37 gives 3.7 and animation "3",
// while 1.5 is held at "10".
void IsometricActor::setLightOpacityA(const ActorPtr& a, double v) {
    const ActorPtr owner = getOwner(a);
    // A light whose owner is gone has no scale to go by and keeps its animation.
    if (!a || !owner) return;
    const double n = owner->lightLevels;
    const double level = n * v;
    // No number shows the darkest level.
    const double k = std::isnan(level) ? 0.0 : std::max(0.0, std::min(level, n));
    a->setAnimation(std::to_string(cellTrunc(k)));
}

// Works out one plane's flag from its six slots, stores it and returns it. A slot counts when it
// has a live light actor or an image, and the scan ends at the first that does.
bool IsometricActor::setLightBoolean(const ActorPtr& a, std::int32_t plane) {
    if (!a) return false;
    bool lit = false;
    for (std::int32_t s = 0; s < 6 && !lit; ++s) {
        const std::int64_t i = slotIndex(plane, s);
        lit = lightActorAt(a, i) || members::entry(a->lightImage, i);
    }
    setPlaneLit(a, plane, lit);
    return lit;
}

void IsometricActor::setLightBooleans(const ActorPtr& a) {
    if (!a) return;
    // Each plane is worked out in a statement of its own. Joined directly by ||, the calls would
    // stop at the first lit plane and leave the flags of the others out of date.
    const bool xz = setLightBoolean(a, 0);
    const bool yz = setLightBoolean(a, 1);
    const bool xy = setLightBoolean(a, 2);
    a->Lit = xz || yz || xy;
}

bool IsometricActor::isSectorVisible(const ActorPtr& a) { return read<&Actor::sectorVisible>(a); }

// Returns a copy, so changing the result does not change the actor's membership.
std::vector<std::int32_t> IsometricActor::getSectors(const ActorPtr& a) {
    return a ? a->sectorData : std::vector<std::int32_t>();
}

// Duplicates are not filtered, and sectorVisible stays as it is, whereas setSectorData hides the
// actor when it gets a list that is not empty.
void IsometricActor::addSector(const ActorPtr& a, std::int32_t n) {
    if (a) a->sectorData.push_back(n);
}

void IsometricActor::deleteSector(const ActorPtr& a, std::int32_t n) {
    if (!a) return;
    // Removes the first match only: taking 4 from the list 4, 7, 4 leaves 7, 4, and hasSector
    // still finds 4.
    auto it = std::find(a->sectorData.begin(), a->sectorData.end(), n);
    if (it != a->sectorData.end()) a->sectorData.erase(it);
}

bool IsometricActor::hasSector(const ActorPtr& a, std::int32_t n) {
    return a && std::find(a->sectorData.begin(), a->sectorData.end(), n) != a->sectorData.end();
}

void IsometricActor::setSectorData(const ActorPtr& a, const std::vector<std::int32_t>& sectors) {
    if (!a) return;
    a->sectorData = sectors;
    // An actor given sectors starts hidden. The list must be assigned first, because
    // setSectorVisible ignores an actor without sectors; an empty list leaves the visibility as it
    // was.
    if (!sectors.empty()) setSectorVisible(a, false);
}

void IsometricActor::setSectorVisible(const ActorPtr& a, bool v) {
    // An actor in no sector keeps its sectorVisible value whatever is asked, so sector visibility
    // does not apply to it.
    if (a && !a->sectorData.empty()) a->sectorVisible = v;
}

void IsometricActor::setSectorFace(const ActorPtr& a, std::int32_t face, std::int32_t n, bool v) {
    // The marks are indexed by sector number and grow on demand: marking sector 5 in an empty list
    // makes six entries, the first five false.
    if (std::vector<bool>* marks = a ? sectorFaces(*a, face) : nullptr) members::store(*marks, n, v);
}

bool IsometricActor::hasSectorFace(const ActorPtr& a, std::int32_t face, std::int32_t n) {
    const std::vector<bool>* marks = a ? sectorFaces(*a, face) : nullptr;
    return marks && members::entry(*marks, n);
}

void IsometricActor::setSectorRedrawFlag(const ActorPtr& a, std::int32_t n, bool v) {
    if (a) members::store(a->redrawFlagSector, n, v);
}

// A sector for which no flag was ever stored reads false, that is, no redraw asked for.
bool IsometricActor::getSectorRedrawFlag(const ActorPtr& a, std::int32_t n) {
    return a && members::entry(a->redrawFlagSector, n);
}

}  // namespace game::iso
