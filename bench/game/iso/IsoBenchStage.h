#pragma once

// A running engine for the isometric benchmarks: a grid of 40 x 40 cells on
// 4 levels (tiles 32 x 32 x 16), a 1280 x 720 screen whose view box of
// 640 x 640 x 64 grid pixels holds every actor the benchmarks place, actor
// types with one-colour sprites, and typed actors taken from the engine's
// pools. Made once per benchmark and undone when it ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricPhysics.h"
#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "runtime/List.h"
#include "runtime/Statics.h"

namespace isobench {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
using ActorTypePtr = std::shared_ptr<com::corvex::models::actor::ActorType>;
using game::facade::BrenicIsometric;
using game::iso::IsometricActor;
using game::iso::IsometricFloor;
using game::iso::IsometricLight;
using game::iso::IsometricPhysics;
using game::render::DrawStack;

struct Stage {
    std::shared_ptr<Engine> engine;
    std::shared_ptr<com::corvex::graphics::G> g;
    std::shared_ptr<com::corvex::utils::LazyIntMap> resources;
    std::int32_t nextSprite = 100;

    Stage() {
        runtime::resetAllStatics();
        Engine::NO_PHYSICS = true;
        Engine::SCALE = 1;
        Engine::cameraX = Engine::cameraY = 0;
        Engine::screenWidth = 1280;
        Engine::screenHeight = 720;
        Engine::sceneWidth = 4 * 1280;
        Engine::sceneHeight = 1280;
        Engine::STEP_SIZE = 10;
        engine = std::make_shared<Engine>();
        Engine::engine = engine;
        Script::engine = engine;
        // The registry stands without reading any file: it only asks that
        // the game file be there.
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        com::corvex::utils::Assets::updateAsset(
            "assets/data/game.tdx", "BINARY",
            std::make_shared<com::corvex::utils::ByteArray>(std::vector<std::uint8_t>{1}), nullptr);
        com::corvex::Data::instance = std::make_shared<com::corvex::Data>();
        resources = std::make_shared<com::corvex::utils::LazyIntMap>(std::make_shared<runtime::IntMap>(), nullptr);
        com::corvex::Data::instance->resources = resources;
        // After the registry: the graphics' font looks for its atlas there,
        // and with no registry yet one would be made by reading the game
        // file, which here is a stand-in (after an earlier stage, that
        // stage's).
        g = std::make_shared<com::corvex::graphics::G>();
        g->graphics = std::make_shared<platform::Graphics>();
        engine->g = g;

        BrenicIsometric::nColumns = BrenicIsometric::nRows = 40;
        BrenicIsometric::nLevels = 4;
        BrenicIsometric::gridWidth = BrenicIsometric::gridHeight = 40 * 32;
        BrenicIsometric::gridDepth = 4 * 16;
        BrenicIsometric::startX = 640;
        IsometricFloor::initFloors(40 * 40 * 4);
        DrawStack::initDrawStack(400, 60, 40);
        DrawStack::setViewDepth(64);
    }
    ~Stage() {
        IsometricActor::resetRegistry();
        Script::engine = nullptr;
        Engine::engine = nullptr;
        engine.reset();
        com::corvex::Data::instance = nullptr;
        // The stand-in game file goes with the stage: the asset cache is no
        // static that resetAllStatics clears.
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        runtime::resetAllStatics();
        Script::resetStatics();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// An actor type whose sprite has one animation per name, each one
    /// frame of w x h pixels of the colour.
    ActorTypePtr type(std::int32_t id, std::int32_t w, std::int32_t h, std::uint32_t argb,
                      const std::vector<std::string>& names = {"default"}) {
        using namespace com::corvex::models::actor;
        auto sprite = std::make_shared<Sprite>(7, -1, "sprite", 0, true);
        sprite->animations = std::make_shared<runtime::IntMap>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto durations = std::make_shared<runtime::List>();
            durations->push_back(runtime::Dynamic(100));
            auto a = std::make_shared<Animation>(static_cast<std::int32_t>(i), names[i], nullptr, nullptr, nullptr,
                                                 true, false, w, h, 0, 0, durations, 1, 1, 1);
            a->frameWidth = w;
            a->frameHeight = h;
            a->frames = std::make_shared<runtime::List>();
            a->frames->push_back(runtime::Dynamic(std::make_shared<platform::BitmapData>(w, h, true, argb)));
            a->graphicsLoaded = true;
            a->parent = sprite;
            (*sprite->animations)[a->animID] = runtime::Dynamic(a);
        }
        const std::int32_t spriteID = nextSprite++;
        sprite->ID = spriteID;
        resources->set(spriteID, runtime::Dynamic(sprite));
        std::string name = "T";
        name += std::to_string(id);
        return std::make_shared<com::corvex::models::actor::ActorType>(id, -1, name, 3, spriteID, nullptr, nullptr, 2,
                                                                         false, true, true);
    }

    /// Registers an image resource of that file name holding the bitmap.
    static void image(const std::string& name, const std::shared_ptr<platform::BitmapData>& bitmap) {
        auto r = std::make_shared<game::player::ImageResource>(std::nullopt);
        r->fileName = name;
        r->image = bitmap;
        game::resources::ResourceHandler::imageResources.push_back(r);
    }

    /// A pooled actor of the type at the grid point (level by the strip).
    ActorPtr actor(const ActorTypePtr& t, double gx, double gy, std::int32_t level) {
        return Script::createRecycledActor(t, gx + BrenicIsometric::gridWidth * level, gy, 0);
    }
};

}  // namespace isobench
