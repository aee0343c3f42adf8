/*
 * Hands actors to BrenicEngine's light model according to the attributes set on each behaviour. An
 * Initialize handler locks its weak actor, picks a registration call, and only then sets images,
 * light actors or source settings on it. The wall and floor pieces share lightActors, which takes
 * flags and actor types as they stand; the two behaviours with named images share lightImages,
 * which first works the flags out from the names. Both helpers end in the same ambient and shadow
 * step. The class tables at the end let the runtime find the classes, their attributes and their
 * handlers by name.
 */
#include "scripts/world/LightBehaviors.h"

#include <initializer_list>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;

namespace {

/// A name counts as given unless it is the empty text (a missing one
/// counts as given).
bool given(const runtime::NullableText& name) { return !name || !name->empty(); }

// Both helpers below end here, after registration, and have already turned a null actor away.
void levels(const Script::ActorPtr& a, double ambient, double shadow) {
    BrenicEngine::setActorLightLevel(a, ambient);
    BrenicEngine::setShadowMultiplier(a, shadow);
}

/// One named light image of a face's slot, and the flag that follows it.
struct NamedImage {
    // A reference into the behaviour's own field, so a NamedImage must not outlive the call it is
    // listed in.
    const runtime::NullableText& name;
    // Also a reference: lightImages writes the flag back to the behaviour through it, which a
    // const NamedImage still allows.
    bool& use;
    std::int32_t face, slot;
};

/// The flags from the names; with any name given, the actor is lit through
/// the named images in this order, with its light level and shadow.
void lightImages(const Script::ActorPtr& a, std::initializer_list<NamedImage> images, double ambient, double shadow) {
    // Without an actor the flags keep their old values.
    if (!a) return;
    bool any = false;
    // The operator |= does not short-circuit, so each flag is written even after a name was found.
    // Names "" and "lamp" give the flags false and true, and any = true; a null name also gives
    // true and is passed on to setLightImage.
    for (const auto& i : images) any |= (i.use = given(i.name));
    // With no name given the actor is neither registered nor given a light level or shadow, unlike
    // in lightActors.
    if (!any) return;
    BrenicEngine::registerIlluminableK(a);
    for (const auto& i : images)
        if (i.use) BrenicEngine::setLightImage(a, i.name, i.face, i.slot);
    levels(a, ambient, shadow);
}

/// One light actor type of a face's slot, set when its flag is.
struct FaceLight {
    // A copy, since lightActors only reads the flag; in NamedImage it is written.
    bool use;
    const Script::ActorTypePtr& type;
    std::int32_t face, slot;
};

/// How an actor with a static light level is registered.
using StaticRegistration = void (*)(const Script::ActorPtr&);

/// With a static light level the actor is registered as `registration`
/// says; otherwise it is lit through the light actors of its faces whose
/// flags are set. Then its light level and shadow.
void lightActors(const Script::ActorPtr& a, StaticRegistration registration, std::initializer_list<FaceLight> faces,
                 double ambient, double shadow) {
    if (!a) return;
    // Null means no static level. With a registration the face list is ignored, even where its
    // flags are set.
    if (registration) {
        registration(a);
    } else {
        // Registers even when no flag is set, so the actor still gets its ambient level and
        // shadow.
        BrenicEngine::registerIlluminableK(a);
        for (const auto& f : faces)
            if (f.use) BrenicEngine::setLightActor(a, f.type, f.face, f.slot);
    }
    levels(a, ambient, shadow);
}

}  // namespace

// ---- the light source ------------------------------------------------------------------

Design_59_59_Illuminate::Design_59_59_Illuminate(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    // Pairs display names with field names: the actor's by hand, the rest from the attribute rows,
    // so a new row needs no change here.
    nameMap = support::names({{"Actor", "actor"}, ILLUMINATE_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_59_59_Illuminate::_customEvent_Initialize() {
    auto a = actor.lock();
    if (!a) return;
    // An empty flag name means the light has no condition.
    if (!_FlagName.empty()) {
        const Dynamic flag = getGameAttribute(_FlagName);
        // The value is compared as text, and a missing attribute becomes "null". "0" leaves the
        // light out silently; "null", like other texts except "1", reports a user error and also
        // leaves it out.
        const std::string text = flag.isNull() ? "null" : flag.toText();
        if (text == "0") return;
        if (text != "1") {
            BrenicEngine::userError("Illuminate", "General flag uninitialized");
            return;
        }
    }
    if (Mode == 0) {
        BrenicEngine::registerLightF(a);
    } else if (Mode == 1) {
        BrenicEngine::registerLightD(a);
        // Only this mode uses Dx, Dy and Dz.
        BrenicEngine::setActorLightDirX(a, Dx);
        BrenicEngine::setActorLightDirY(a, Dy);
        BrenicEngine::setActorLightDirZ(a, Dz);
    } else {
        BrenicEngine::removeLight(a);
    }
    // Reached from each of the three branches, after the light's registration or removal; the
    // early returns above skip these settings too.
    BrenicEngine::setActorLightSpecularity(a, Specularity);
    BrenicEngine::setActorLightDirA(a, FloodAngle);
    BrenicEngine::setGridLightOffsetX(a, xOffset);
    BrenicEngine::setGridLightOffsetY(a, yOffset);
    BrenicEngine::setGridLightOffsetZ(a, zOffset);
    BrenicEngine::setActorLightReach(a, Radius);
    BrenicEngine::setActorLightPower(a, Power);
}

// ---- the lit wall and floor pieces ---------------------------------------------------------

Design_56_56_WallLighting::Design_56_56_WallLighting(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, WALL_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_56_56_WallLighting::_customEvent_Initialize() {
    StaticRegistration registration = nullptr;
    // The plane flags count only with the static level, and the first one set wins: with both
    // _YZOnly and _XYOnly set, registerIlluminable35 is taken. With none set it is
    // registerIlluminable33.
    if (_32LightLevelStatic)
        registration = _XZOnly   ? &BrenicEngine::registerIlluminable34
                       : _YZOnly ? &BrenicEngine::registerIlluminable35
                       : _XYOnly ? &BrenicEngine::registerIlluminable32
                                 : &BrenicEngine::registerIlluminable33;
    // Faces are 0 for left, 1 for right and 2 for top; slot 5 takes the light and slot 4 the
    // shadow. The floor and image behaviours below use the same numbers.
    lightActors(actor.lock(), registration,
                {{UseLeft, Left, 0, 5},
                 {UseLeftShadow, LeftShadow, 0, 4},
                 {UseRight, Right, 1, 5},
                 {UseRightShadow, RightShadow, 1, 4},
                 {_UseTop, _Top, 2, 5},
                 {_UseTopShadow, _TopShadow, 2, 4}},
                DefaultAmbient, ShadowStrength);
}

Design_66_66_FloorLighting::Design_66_66_FloorLighting(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, FLOOR_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_66_66_FloorLighting::_customEvent_Initialize() {
    // The floor lists one face only, so its static case has no plane flags to test and takes the
    // call the wall uses for _XYOnly.
    lightActors(actor.lock(), _32LightLevelStatic ? &BrenicEngine::registerIlluminable32 : nullptr,
                {{UseAmbient, Ambient, 2, 5}, {UseShadow, Shadow, 2, 4}}, DefaultAmbient, ShadowStrength);
}

Design_688_688_LightBlocking::Design_688_688_LightBlocking(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

// Needs no attributes, so it acts in init rather than on the Initialize event.
void Design_688_688_LightBlocking::init() {
    if (auto a = actor.lock()) BrenicEngine::setLightBlocker(a, true);
}

// ---- the lit actors of light images ------------------------------------------------------------

Design_198_198::Design_198_198(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, DESIGN_198_198_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_198_198::_customEvent_Initialize() {
    // The Use flags are outputs here: values set beforehand are overwritten from the names. With
    // only LeftAmbient filled and the other three empty, UseLeft alone is true and one
    // setLightImage call follows, on face 0, slot 5.
    lightImages(actor.lock(), {{LeftAmbient, UseLeft, 0, 5},
                               {LeftShadow, UseLeftShadow, 0, 4},
                               {RightAmbient, UseRight, 1, 5},
                               {RightShadow, UseRightShadow, 1, 4}},
                DefaultAmbient, ShadowStrength);
}

Design_197_197::Design_197_197(std::int32_t, ActorPtr actor, Dynamic) : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, DESIGN_197_197_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_197_197::_customEvent_Initialize() {
    // The same path with face 2 only; two empty names leave the actor unregistered.
    lightImages(actor.lock(), {{Ambient, UseAmbient, 2, 5}, {Shadow, UseShadow, 2, 4}}, DefaultAmbient,
                ShadowStrength);
}

// Each table must follow its class: a handler is listed here to be reached by name, and one
// renamed above must be renamed here as well.
RUNTIME_CLASS_TABLE(Design_59_59_Illuminate, "scripts.Design_59_59_Illuminate")
    ILLUMINATE_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_59_59_Illuminate)

RUNTIME_CLASS_TABLE(Design_56_56_WallLighting, "scripts.Design_56_56_WallLighting")
    WALL_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_56_56_WallLighting)

RUNTIME_CLASS_TABLE(Design_66_66_FloorLighting, "scripts.Design_66_66_FloorLighting")
    FLOOR_LIGHTING_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_66_66_FloorLighting)

RUNTIME_CLASS_TABLE(Design_688_688_LightBlocking, "scripts.Design_688_688_LightBlocking")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_688_688_LightBlocking)

RUNTIME_CLASS_TABLE(Design_198_198, "scripts.Design_198_198")
    DESIGN_198_198_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_198_198)

RUNTIME_CLASS_TABLE(Design_197_197, "scripts.Design_197_197")
    DESIGN_197_197_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_197_197)

}  // namespace scripts
