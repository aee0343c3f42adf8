/*
 * Works out a sprite's frame size from its default animation and passes loading and unloading on
 * to its animations. Single lookups go through animationOf and whole-map walks through allOf, and
 * both accept a missing map. A reload refreshes the animations first and then the actors in the
 * engine's list whose type names this sprite, so the actors find the new graphics in place.
 */
#include "com/corvex/models/actor/Sprite.h"

#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/Actor.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

// The map starts out empty, so the width and height read 0 until the default animation has been
// added.
Sprite::Sprite(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t defaultAnimation,
               bool readableImages)
    : Resource(ID, name, atlasID), defaultAnimation(defaultAnimation), readableImages(readableImages) {
    animations = std::make_shared<runtime::IntMap>();
}

namespace {

// A missing map and an unknown ID both give null, so callers need a single check.
std::shared_ptr<Animation> animationOf(const runtime::IntMapPtr& animations, std::int32_t id) {
    if (!animations) return nullptr;
    auto it = animations->find(id);
    return it == animations->end() ? nullptr : it->second.objectAs<Animation>();
}

// The animations as they are now: loading one may not change the map, but
// a walk over a snapshot never depends on it.
std::vector<std::shared_ptr<Animation>> allOf(const runtime::IntMapPtr& animations) {
    std::vector<std::shared_ptr<Animation>> out;
    if (animations)
        for (const auto& [id, value] : *animations)
            if (auto a = value.objectAs<Animation>()) out.push_back(a);
    return out;
}

}  // namespace

// A sprite without its default animation has no frame size: 0.
std::int32_t Sprite::get_width() const {
    auto a = animationOf(animations, defaultAnimation);
    if (!a || a->framesAcross == 0) return 0;
    // The image holds framesAcross frames side by side, and a remainder is cut off: 100 pixels
    // over 3 frames give 33. The zero test above keeps the division defined.
    return runtime::truncateToInt(static_cast<double>(a->imgWidth) / a->framesAcross);
}

std::int32_t Sprite::get_height() const {
    auto a = animationOf(animations, defaultAnimation);
    if (!a || a->framesDown == 0) return 0;
    return runtime::truncateToInt(static_cast<double>(a->imgHeight) / a->framesDown);
}

void Sprite::loadGraphics() {
    for (const auto& a : allOf(animations)) a->loadGraphics();
}

void Sprite::unloadGraphics() {
    for (const auto& a : allOf(animations)) a->unloadGraphics();
}

void Sprite::reloadGraphics(std::int32_t animID) {
    if (animID != -1) {
        // An ID the sprite lacks reloads nothing, and the actors keep their frames.
        auto a = animationOf(animations, animID);
        if (!a) return;
        a->unloadGraphics();
        a->loadGraphics();
    } else {
        // -1 stands for the whole sprite, with the same order as for one animation: release, then
        // load.
        unloadGraphics();
        loadGraphics();
    }
    auto engine = Engine::engine;
    if (!engine || !engine->allActors) return;
    // The copied pointers keep each actor alive and the walk valid even if a reload changes
    // allActors.
    std::vector<std::shared_ptr<Actor>> actors;
    for (const auto& [id, value] : *engine->allActors)
        if (auto actor = value.objectAs<Actor>()) actors.push_back(actor);
    for (const auto& actor : actors) {
        // The type test has to stay ahead of the spriteID read below, which dereferences it.
        if (actor->dead || actor->recycled || !actor->type) continue;
        if (actor->type->spriteID != ID) continue;
        actor->reloadAnimationGraphics(animID);
    }
}

RUNTIME_CLASS_TABLE(Sprite, "com.corvex.models.actor.Sprite")
    RUNTIME_FIELD(defaultAnimation)
    RUNTIME_FIELD(animations)
    RUNTIME_FIELD(readableImages)
    RUNTIME_PROPERTY_GETTER(width, get_width)
    RUNTIME_PROPERTY_GETTER(height, get_height)
    RUNTIME_METHOD(get_width)
    RUNTIME_METHOD(get_height)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(reloadGraphics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, bool)
RUNTIME_CLASS_TABLE_END(Sprite)

}  // namespace com::corvex::models::actor
