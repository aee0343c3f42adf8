#pragma once

// A small stage for actor tests: an engine object (made with its start
// values, without starting a game), optionally with a physics world, the
// engine statics that actors read put back when the stage goes, and
// builders of animations and sprites with blank frames.

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "platform/display/BitmapData.h"
#include "runtime/Dynamic.h"

namespace actorfixture {

using com::corvex::Engine;
using com::corvex::models::Actor;
using com::corvex::models::ActorPtr;
namespace actor = com::corvex::models::actor;
namespace physics = com::corvex::physics;

/// The engine statics and settings that actors read, saved at construction
/// and put back at destruction.
class SavedStatics {
public:
    SavedStatics()
        : noPhysics_(Engine::NO_PHYSICS), scale_(Engine::SCALE), physicsScale_(Engine::physicsScale),
          cameraX_(Engine::cameraX), cameraY_(Engine::cameraY), screenWidth_(Engine::screenWidth),
          screenHeight_(Engine::screenHeight), sceneWidth_(Engine::sceneWidth), sceneHeight_(Engine::sceneHeight),
          paddingLeft_(Engine::paddingLeft), paddingRight_(Engine::paddingRight), paddingTop_(Engine::paddingTop),
          paddingBottom_(Engine::paddingBottom), stepSize_(Engine::STEP_SIZE), pixelsnap_(com::corvex::Config::pixelsnap),
          continuous_(physics::B2World::m_continuousPhysics) {}
    ~SavedStatics() {
        Engine::NO_PHYSICS = noPhysics_;
        Engine::SCALE = scale_;
        Engine::physicsScale = physicsScale_;
        Engine::cameraX = cameraX_;
        Engine::cameraY = cameraY_;
        Engine::screenWidth = screenWidth_;
        Engine::screenHeight = screenHeight_;
        Engine::sceneWidth = sceneWidth_;
        Engine::sceneHeight = sceneHeight_;
        Engine::paddingLeft = paddingLeft_;
        Engine::paddingRight = paddingRight_;
        Engine::paddingTop = paddingTop_;
        Engine::paddingBottom = paddingBottom_;
        Engine::STEP_SIZE = stepSize_;
        com::corvex::Config::pixelsnap = pixelsnap_;
        physics::B2World::m_continuousPhysics = continuous_;
    }
    SavedStatics(const SavedStatics&) = delete;
    SavedStatics& operator=(const SavedStatics&) = delete;

private:
    bool noPhysics_;
    double scale_, physicsScale_, cameraX_, cameraY_;
    int32_t screenWidth_, screenHeight_, sceneWidth_, sceneHeight_;
    int32_t paddingLeft_, paddingRight_, paddingTop_, paddingBottom_, stepSize_;
    bool pixelsnap_, continuous_;
};

/// An engine for actors; with `withWorld` a Box2D world without gravity
/// (set `engine->world`'s gravity or the engine's gravity for mode 1 as a
/// test needs). The engine statics are the defaults of a 640 by 480 screen
/// over a 1000 by 1000 scene at scale 1.
class Stage {
public:
    explicit Stage(bool withWorld = false) : engine(std::make_shared<Engine>()) {
        Engine::NO_PHYSICS = !withWorld;
        Engine::SCALE = 1;
        Engine::physicsScale = 10;
        Engine::cameraX = 0;
        Engine::cameraY = 0;
        Engine::screenWidth = 640;
        Engine::screenHeight = 480;
        Engine::sceneWidth = 1000;
        Engine::sceneHeight = 1000;
        Engine::paddingLeft = Engine::paddingRight = Engine::paddingTop = Engine::paddingBottom = 0;
        Engine::STEP_SIZE = 10;
        com::corvex::Config::pixelsnap = false;
        if (withWorld) engine->world = std::make_shared<physics::B2World>(std::make_shared<physics::B2Vec2>(0, 0), false);
    }
    ~Stage() {
        // Bodies go with the world, before the statics come back.
        engine->world.reset();
    }

    /// A plain actor without sprite: ID 1, group 3, the box of the size,
    /// in the mode.
    ActorPtr plain(int32_t mode, double x = 0, double y = 0, double width = 32, double height = 32) {
        return Actor::create(engine, 1, 3, x, y, -1, width, height, nullptr, nullptr, nullptr, nullptr, false, false,
                             false, false, runtime::Dynamic(), true, false, mode);
    }

    /// An actor of the sprite in the mode, at (x, y).
    ActorPtr withSprite(const std::shared_ptr<actor::Sprite>& sprite, int32_t mode, double x = 0, double y = 0,
                        bool stationary = false) {
        return Actor::create(engine, 1, 3, x, y, -1, 32, 32, sprite, nullptr, nullptr, nullptr, false, stationary,
                             false, false, runtime::Dynamic(), true, false, mode);
    }

    SavedStatics saved;
    std::shared_ptr<Engine> engine;
};

/// An animation of `frames` blank frames of w by h pixels, `duration` ms
/// each, with the origin and the shapes given (shape ID to B2FixtureDef for
/// normal physics, to Hitbox for simple physics).
inline std::shared_ptr<actor::Animation> animation(int32_t id, const std::string& name, int32_t w, int32_t h,
                                                   double originX, double originY, int32_t frames = 1,
                                                   int32_t duration = 100, runtime::IntMapPtr physicsShapes = nullptr,
                                                   runtime::IntMapPtr simpleShapes = nullptr, bool looping = true) {
    auto durations = std::make_shared<runtime::List>();
    for (int32_t i = 0; i < frames; ++i) durations->push_back(runtime::Dynamic(duration));
    auto anim = std::make_shared<actor::Animation>(id, name, nullptr, simpleShapes, physicsShapes, looping, false,
                                                   w * frames, h, originX, originY, durations, frames, frames, 1);
    anim->frameWidth = w;
    anim->frameHeight = h;
    anim->frames = std::make_shared<runtime::List>();
    for (int32_t i = 0; i < frames; ++i)
        anim->frames->push_back(runtime::Dynamic(std::make_shared<platform::BitmapData>(w, h, true, 0xFF000000u + i)));
    anim->graphicsLoaded = true;
    return anim;
}

/// A sprite holding the animations under their IDs, the default one given.
inline std::shared_ptr<actor::Sprite> sprite(const std::vector<std::shared_ptr<actor::Animation>>& animations,
                                             int32_t defaultAnimation) {
    auto s = std::make_shared<actor::Sprite>(7, -1, "sprite", defaultAnimation, true);
    s->animations = std::make_shared<runtime::IntMap>();
    for (const auto& a : animations) {
        a->parent = s;
        (*s->animations)[a->animID] = runtime::Dynamic(a);
    }
    return s;
}

}  // namespace actorfixture
