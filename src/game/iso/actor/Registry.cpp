// Making engine actors isometric, the registries of isometric actors, light
// sources and lit actors, the clean-up when an isometric actor is killed,
// meta actors and the z-aware collision listeners.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricPhysics.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MetaActor.h"
#include "game/render/DrawStack.h"
#include "game/render/IsometricActorStack.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace game::iso {

using com::corvex::behavior::Script;
using facade::BrenicIsometric;
using render::DrawStack;
using ActorPtr = IsometricActor::ActorPtr;

namespace {

// Erases one copy at most and keeps the order of the rest: taking a from {a, b, a} leaves {b, a}.
// An item that is not in the list changes nothing, so callers may remove without asking first. The
// kill clean-up depends on the single copy, as an actor can stand in the isometric registry more
// than once.
template <class T>
void removeFirst(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

template <class T>
bool holds(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The draw stack re-files every kind-0 actor each frame: it is entered in
/// the draw registry once, however often it is made isometric.
void enterDrawRegistry(const ActorPtr& a) {
    if (IsometricActor::isIsometricActor(a) && !holds(DrawStack::drawRegistry, a)) DrawStack::drawRegistry.push_back(a);
}

/// What the kill of an isometric actor gives back; the listener holds the
/// actor weakly, so that the listener list of the actor does not keep the
/// actor alive.
void killed(const std::weak_ptr<com::corvex::models::Actor>& weak) {
    // The locked pointer owns the actor until the function returns, so taking it out of the
    // registries below cannot destroy it halfway through.
    const ActorPtr a = weak.lock();
    if (!a) return;
    // makeIsometric adds one registry entry and one kill listener per call, so each listener takes
    // back one entry.
    removeFirst(IsometricActor::isometricRegistry, a);
    // Uses the bucket stored by makeIsometric, because the actor has to leave the bucket it was
    // filed in.
    DrawStack::pullActor(a, a->bucket);
    render::IsometricActorStack::forget(a);
    // True once the last registry entry is gone. For an actor made isometric twice, the first
    // listener still finds an entry and leaves the draw registry and the light blockers alone; the
    // second one clears them.
    if (!holds(IsometricActor::isometricRegistry, a)) {
        removeFirst(DrawStack::drawRegistry, a);
        removeFirst(IsometricActor::lightBlockers, a);
    }
    // A raw-image actor is its own image: it is on its way to its pool
    // already, and handing it back again from its own listener would
    // start its kill over without end.
    if (ActorPtr image = a->imageActor.lock(); image && image != a) IsometricActor::recycle(image);
    // The second image is looked at only while it is enabled, and goes back to its pool under the
    // same rule that an actor must not recycle itself.
    if (a->secondaryImageEnabled)
        if (ActorPtr image2 = a->imageActor2.lock(); image2 && image2 != a) IsometricActor::recycle(image2);
    IsometricActor::flushLights(a);
    if (a->illuminable) IsometricActor::removeIlluminable(a);
    if (a->illuminates) IsometricActor::removeLight(a);
}

// Common part of the registerIlluminable family. Without `levels`, lightLevels and the three face
// flags stay as they were; with it, all three flags are written, so a face that is not named is
// switched off.
void registerLit(const ActorPtr& a, std::int32_t mode, bool levels, bool xy, bool xz, bool yz) {
    if (!a) return;
    a->illuminable = true;
    a->illuminableType = mode;
    if (levels) {
        a->lightLevels = 32;
        a->XYLit = xy;
        a->XZLit = xz;
        a->YZLit = yz;
    }
    IsometricLight::illuminable.push_back(a);
}

// Lists the actor as a light and sets its direction defaults when it is directional.
void registerLight(const ActorPtr& a, bool directional) {
    if (!a) return;
    // An actor that is already a light gives up its old entry first, so registering again, even as
    // the other kind, does not list it twice.
    if (a->illuminates) IsometricActor::removeLight(a);
    a->illuminates = true;
    a->direction = directional;
    // These defaults are written on each directional registration, so a direction of the caller's
    // own has to be set after it. The starting vector (0, 0, -1) runs along negative z.
    if (directional) {
        a->directionX = 0;
        a->directionY = 0;
        a->directionZ = -1;
        a->directionA = 30;
    }
    IsometricLight::illuminates.push_back(a);
    IsometricActor::followRecordLight(a);
}

// Makes a new list per call, so no two events share their arguments.
runtime::ListPtr noArguments() { return std::make_shared<runtime::List>(); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

/// Adds a collision listener on A that passes the collisions `counts`
/// accepts, when the vertical extents meet, to behaviour B's custom event.
template <class Counts>
void zListener(const ActorPtr& a, const runtime::NullableText& eventName, const runtime::NullableText& behavior,
               Counts counts) {
    // Only the actor is tested here. A null event name gives the message "_customEvent_null" and a
    // null behaviour name an empty one, while the name "land" gives "_customEvent_land".
    if (!a) return;
    // The actor holds the listener, so a strong pointer inside the listener would form a cycle and
    // keep the actor alive.
    const std::weak_ptr<com::corvex::models::Actor> weak = a;
    const std::string message = "_customEvent_" + eventName.value_or("null");
    const std::string behaviorName = behavior.value_or("");
    IsometricUtils::addCollisionListener(
        a, runtime::makeFunction(
               [weak, message, behaviorName, counts](const runtime::List& args) {
                   const ActorPtr self = weak.lock();
                   if (!self || args.empty()) return;
                   auto record = args[0].objectAs<com::corvex::models::actor::Collision>();
                   const ActorPtr other = record ? record->otherActor.lock() : nullptr;
                   // The filter runs before the extent test, so collisions with actors that do not
                   // count cost no z comparison.
                   if (!other || !counts(other)) return;
                   if (IsometricPhysics::zzCollision(self, other)) self->say(behaviorName, message, noArguments());
               },
               1));
}

}  // namespace

// Empties the isometric registry alone; the draw registry and the light blockers keep their
// entries.
void IsometricActor::resetRegistry() { isometricRegistry = {}; }

// Gives the actor its per-sector flags and light slots, all cleared. Whatever the slots held
// before is lost, which is why makeIsometric copies them out first.
void IsometricActor::initializeArrays(const ActorPtr& a) {
    if (!a) return;
    // A negative sector count is raised to 0 before the cast, since as an unsigned size it would
    // ask for an enormous list.
    const auto sectors = static_cast<std::size_t>(std::max(DrawStack::MAX_SECTOR, 0));
    a->redrawFlagSector.assign(sectors, false);
    a->hasSectorXY.assign(sectors, false);
    a->hasSectorXZ.assign(sectors, false);
    a->hasSectorYZ.assign(sectors, false);
    a->lightOpacity.assign(LIGHT_SLOTS, 0.0);
    a->lightActor.assign(LIGHT_SLOTS, {});
    a->lightImage.assign(LIGHT_SLOTS, nullptr);
    a->sectorData.clear();
}

// Creates the separate actor that shows the picture of an isometric one. The result is null
// without a type, without a running engine or when no actor comes back, so callers must test it.
ActorPtr IsometricActor::makeCompanion(const ActorTypePtr& type) {
    if (!type || !Script::engine) return nullptr;
    ActorPtr companion = Script::createRecycledActor(type, 0, 0, 2);
    // When the create call hands nothing back, the engine's last created actor is taken instead.
    if (!companion) companion = Script::getLastCreatedActor();
    if (!companion) return nullptr;
    companion->disableActorDrawing();
    initializeArrays(companion);
    return companion;
}

void IsometricActor::recycle(const ActorPtr& a) {
    if (a) Script::recycleActor(a);
}

void IsometricActor::makeIsometric(const ActorPtr& a, std::int32_t kind, const ActorTypePtr& imageType) {
    if (!a) return;
    // Made isometric again: the images of the first time leave their bucket
    // (and a companion of its own goes back to its pool), so that every
    // image stands in one bucket once.
    if (a->isometricActor) {
        // Must come before the bucket is worked out anew at the end, while a->bucket still names
        // the place where the images stand.
        DrawStack::pullActor(a, a->bucket);
        // For a raw image, `old` is the actor itself, and recycling it here would kill the actor
        // that is being set up.
        if (ActorPtr old = a->imageActor.lock(); old && old != a) recycle(old);
    }

    // What a lighting behaviour gave an actor that is already lit, or
    // already a light, stays: the order of its behaviours decides nothing.
    // An actor lit before its set-up made it isometric keeps its light
    // pictures and actors, its level and its shadow; a light keeps its
    // reach, fall-off and power.
    struct Kept {
        std::vector<std::weak_ptr<com::corvex::models::Actor>> actors;
        std::vector<ImagePtr> images;
        double level, shadow, reach, specular, power;
    };
    // Taken before initializeArrays clears the slots and before the defaults below overwrite the
    // light values.
    const Kept kept{a->lightActor,  a->lightImage, a->lightLevel, a->shadowMultiplier,
                    a->lightReach,  a->lightSpecular, a->lightPower};
    const bool lit = a->illuminable, light = a->illuminates;

    initializeArrays(a);
    // Only the pictures and light actors return to their slots; the slot opacities start again
    // from 0.
    if (lit) {
        // The slots given before the lists were made are as many as were set.
        for (std::size_t i = 0; i < kept.actors.size() && i < a->lightActor.size(); ++i)
            a->lightActor[i] = kept.actors[i];
        for (std::size_t i = 0; i < kept.images.size() && i < a->lightImage.size(); ++i)
            a->lightImage[i] = kept.images[i];
    }
    a->isometricActor = true;
    if (BrenicIsometric::conversionMode == 0) {
        const double width = BrenicIsometric::gridWidth;
        // With gridWidth 640 and tileDepth 32, an x of 1280 lies two strips along, which gives
        // gridZ 64. A grid width of 0 or less counts as strip 0 and avoids the division.
        const double strips = width > 0 ? static_cast<double>(cellTrunc(a->getX(true) / width)) : 0.0;
        a->gridZ = BrenicIsometric::tileDepth * strips;
        // A record of the actor outranks the height derived from its x position.
        if (const auto r = recordOf(a)) a->gridZ = r->gz;
    } else if (BrenicIsometric::conversionMode == 1) {
        a->gridZ = 0;
        RUNTIME_TRACE("LAYER MODE INIT NOT IMPLEMENTED");
    }
    a->gridVelocityZ = 0;
    a->isometricType = kind;
    a->zGravityEnabled = false;
    a->visibility = true;
    a->ioriginX = 0;
    a->ioriginY = 0;
    a->disableActorDrawing();
    isometricRegistry.push_back(a);

    ActorPtr image = a;
    if (!imageType) {
        a->usesRawImage = true;
    } else {
        image = makeCompanion(imageType);
        a->usesRawImage = false;
    }
    // A raw-image actor becomes its own image and its own owner. If no companion could be made,
    // the image stays empty, and the steps below that use it test for that.
    a->imageActor = image;
    if (image) image->owner = a;

    a->dsOffset = 0;
    a->zBoundMin = 0;
    a->zBoundMax = BrenicIsometric::tileDepth;
    a->secondaryImageEnabled = false;
    a->sectorVisible = true;
    a->lightBlocker = false;
    removeFirst(lightBlockers, a);
    a->shadowMultiplier = 1;
    a->lightReach = 256;
    a->lightSpecular = 2;
    a->lightPower = 1;
    a->lightAmbient = 0.1;
    a->lightLevel = 1;
    // Has to follow the defaults above, or they would overwrite the kept values. lightAmbient is
    // not among them and goes back to 0.1 even for a lit actor.
    if (lit) a->lightLevel = kept.level, a->shadowMultiplier = kept.shadow;
    if (light) a->lightReach = kept.reach, a->lightSpecular = kept.specular, a->lightPower = kept.power;
    IsometricLight::resetLights(a);

    // Walls and floors also mark their cell as occupied. A kind outside these three keeps the
    // offsets it had and marks no cell.
    switch (kind) {
        case ACTOR:
            a->xOffset = BrenicIsometric::tileSize;
            a->yOffset = -BrenicIsometric::tileDepth;
            if (image) image->plane = 0;
            break;
        case WALL:
            IsometricFloor::setWall(cellRow(a), cellColumn(a), cellLevel(a), true);
            a->xOffset = 0;
            a->yOffset = -BrenicIsometric::tileDepth;
            if (image) image->plane = 1;
            break;
        case FLOOR:
            IsometricFloor::setFloor(cellRow(a), cellColumn(a), cellLevel(a), true);
            a->xOffset = BrenicIsometric::tileSize;
            a->yOffset = 0;
            if (image) image->plane = 0;
            break;
        default: break;
    }

    const std::weak_ptr<com::corvex::models::Actor> weak = a;
    IsometricUtils::addWhenKilledListener(a, runtime::makeFunction([weak](const runtime::List&) { killed(weak); }));

    // The images stand in the bucket of the actor's position from now on.
    a->bucket = bucketOf(a);
    // The bucket is stored first and then used for filing, so that a later pull, on a kill or a
    // second set-up, looks in the same place.
    DrawStack::pushActor(a, a->bucket);
    enterDrawRegistry(a);
}

void IsometricActor::makeIsometricRaw(const ActorPtr& a, std::int32_t kind, const runtime::NullableText& imageName) {
    if (!a) return;
    // Passing no image type makes the actor its own image. The picture is set afterwards, once the
    // arrays and the image link exist.
    makeIsometric(a, kind, nullptr);
    setDiffuse(a, imageName);
}

void IsometricActor::registerLightD(const ActorPtr& a) { registerLight(a, true); }
void IsometricActor::registerLightF(const ActorPtr& a) { registerLight(a, false); }

// Clears the flag and takes out one list entry. followRecordLight runs last, so it meets the actor
// with both already changed.
void IsometricActor::removeLight(const ActorPtr& a) {
    if (!a) return;
    a->illuminates = false;
    removeFirst(IsometricLight::illuminates, a);
    followRecordLight(a);
}

void IsometricActor::registerIlluminable(const ActorPtr& a) { registerLit(a, 0, false, false, false, false); }
void IsometricActor::registerIlluminableK(const ActorPtr& a) { registerLit(a, 1, false, false, false, false); }
void IsometricActor::registerIlluminableT(const ActorPtr& a) { registerLit(a, 2, false, false, false, false); }
// The digits in these four names are not the mode: 32 to 35 store types 3 to 6. Type 3 lights XY,
// type 4 both XZ and YZ, type 5 XZ only and type 6 YZ only.
void IsometricActor::registerIlluminable32(const ActorPtr& a) { registerLit(a, 3, true, true, false, false); }
void IsometricActor::registerIlluminable33(const ActorPtr& a) { registerLit(a, 4, true, false, true, true); }
void IsometricActor::registerIlluminable34(const ActorPtr& a) { registerLit(a, 5, true, false, true, false); }
void IsometricActor::registerIlluminable35(const ActorPtr& a) { registerLit(a, 6, true, false, false, true); }

void IsometricActor::removeIlluminable(const ActorPtr& a) {
    if (!a) return;
    a->illuminable = false;
    removeFirst(IsometricLight::illuminable, a);
}

// Looks the asset up by name and hands it on. An unknown name is reported and leaves the actor
// unchanged, with no event sent.
void IsometricActor::setDataFromMeta(const ActorPtr& a, const runtime::NullableText& metaName,
                                     const runtime::NullableText& eventName) {
    if (!a) return;
    std::shared_ptr<map::MetaActor> meta = resources::ResourceHandler::getMetaActor(metaName);
    if (!meta) {
        BrenicIsometric::brenicError("IA0A", "setDataFromMeta: no asset " + quoted(metaName.value_or("null")) +
                                                 " for " + quoted(a->toString()) + ".");
        return;
    }
    setDataFromMeta2(a, meta, eventName);
}

// Copies the nodes of a meta actor into the behaviours of the actor, then tells it so through the
// custom event, if one is named. An asset without nodes sets nothing but still sends the event.
void IsometricActor::setDataFromMeta2(const ActorPtr& a, const std::shared_ptr<map::MetaActor>& meta,
                                      const runtime::NullableText& eventName) {
    if (!a || !meta) return;
    const runtime::ListPtr nodes = meta->toNodeVector();
    const std::size_t count = nodes ? nodes->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const runtime::ListPtr node = (*nodes)[i].list();
        // Reading past the end of a short or absent node gives an empty value instead of an access
        // out of range.
        const auto at = [&](std::size_t k) { return node && k < node->size() ? (*node)[k] : runtime::Dynamic(); };
        const std::string behavior = at(0).toText();
        // The first behaviour the actor lacks ends the whole run: values from earlier nodes stay
        // set, later nodes are not read and the event is not sent.
        if (!a->hasBehavior(behavior)) {
            BrenicIsometric::brenicError("IA0B", "setDataFromMeta: no behavior " + quoted(behavior) + " for " +
                                                     quoted(a->toString()) + ".");
            return;
        }
        // Entry 0 names the behaviour, entry 1 the attribute and entry 3 holds the value; entry 2
        // is not read. A node ("Walker", "speed", x, 4) sets speed of Walker to 4.
        a->setValue(behavior, at(1).toText(), at(3));
    }
    if (eventName && !eventName->empty()) a->shout("_customEvent_" + *eventName, noArguments());
}

void IsometricActor::zCollisionListenerAC(const ActorPtr& a, const runtime::Dynamic& target,
                                          const runtime::NullableText& eventName,
                                          const runtime::NullableText& behavior) {
    const runtime::ObjectPtr x = target.object();
    // Matches by identity, so just the one given actor counts. A target that holds no object
    // matches nothing, and the listener stays silent.
    zListener(a, eventName, behavior, [x](const ActorPtr& other) { return x && x.get() == other.get(); });
}

void IsometricActor::zCollisionListenerAG(const ActorPtr& a, const runtime::Dynamic& target,
                                          const runtime::NullableText& eventName,
                                          const runtime::NullableText& behavior) {
    const runtime::ObjectPtr x = target.object();
    zListener(a, eventName, behavior, [x](const ActorPtr& other) {
        if (!x) return false;
        // Both sides are compared as runtime::Object pointers, so one target may be a type or a
        // group. The type is tried first, and the group only when the type differs.
        if (auto type = other->getType(); type && static_cast<runtime::Object*>(type.get()) == x.get()) return true;
        auto group = other->getGroup();
        return group && static_cast<runtime::Object*>(group.get()) == x.get();
    });
}

void IsometricActor::zCollisionListenerAT(const ActorPtr& a, const runtime::Dynamic& target,
                                          const runtime::NullableText& eventName,
                                          const runtime::NullableText& behavior) {
    // Shares the type-or-group test, so a group passed here is matched as well.
    zCollisionListenerAG(a, target, eventName, behavior);
}

}  // namespace game::iso
