#pragma once

// A small running engine for the isometric actor tests: actor types with
// one-colour sprites, typed actors taken from the engine's pools, the grid
// of the default settings (tiles 32 x 32 x 16, a grid of 10 x 10 cells and
// 7 levels in a Stacked Map), prepared draw-stack buckets, and every class
// of the isometric layer back at its start before and after.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "corvex/actor/ActorFixture.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricLight.h"
#include "game/iso/IsometricPhysics.h"
#include "game/iso/IsometricUtils.h"
#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "platform/display/BitmapData.h"

namespace iso_test {

using com::corvex::Data;
using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::models::Actor;
using ActorPtr = std::shared_ptr<Actor>;
using ActorTypePtr = std::shared_ptr<com::corvex::models::actor::ActorType>;
using game::facade::BrenicIsometric;
using game::iso::IsometricActor;
using game::iso::IsometricFloor;
using game::iso::IsometricLight;
using game::iso::IsometricPhysics;
using game::iso::IsometricUtils;
using game::render::DrawStack;

/// Every class of the isometric layer back at its start.
inline void resetIsometricClasses() {
    BrenicIsometric::resetStatics();
    IsometricActor::resetStatics();
    IsometricFloor::resetStatics();
    IsometricLight::resetStatics();
    IsometricPhysics::resetStatics();
    IsometricUtils::resetStatics();
    DrawStack::resetStatics();
}

/// Collects the text of every trace while alive.
using Traces = screen_test::Traces;

/// The codes of the error log, in report order.
inline std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& c : *DrawStack::errorCodes) out.push_back(c.toText());
    return out;
}

/// A bitmap of one colour.
inline std::shared_ptr<platform::BitmapData> solid(int w, int h, std::uint32_t argb) {
    return std::make_shared<platform::BitmapData>(w, h, true, argb);
}

struct IsoStage : ::testing::Test {
    actorfixture::SavedStatics saved;
    std::shared_ptr<Data> savedData = Data::instance;
    std::shared_ptr<Engine> engine;
    std::shared_ptr<com::corvex::utils::LazyIntMap> resources;
    Traces traces;
    std::int32_t nextSprite = 100;

    void SetUp() override {
        resetIsometricClasses();
        Engine::NO_PHYSICS = true;
        Engine::SCALE = 1;
        Engine::cameraX = Engine::cameraY = 0;
        Engine::screenWidth = 640;
        Engine::screenHeight = 480;
        Engine::sceneWidth = 2240;
        Engine::sceneHeight = 320;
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
        Data::instance = std::make_shared<Data>();
        resources = std::make_shared<com::corvex::utils::LazyIntMap>(std::make_shared<runtime::IntMap>(), nullptr);
        Data::instance->resources = resources;
        IsometricFloor::initFloors(BrenicIsometric::nColumns * BrenicIsometric::nRows * BrenicIsometric::nLevels);
        DrawStack::initDrawStack(120, 60, 40);
    }

    void TearDown() override {
        resetIsometricClasses();
        game::resources::ResourceHandler::resetStatics();
        Script::engine = nullptr;
        Engine::engine = nullptr;
        engine.reset();
        Data::instance = savedData;
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    }

    /// An actor type whose sprite has one animation per name, each one
    /// frame of w x h pixels of the colour.
    ActorTypePtr type(std::int32_t id, std::int32_t w, std::int32_t h, std::uint32_t argb = 0xFF808080u,
                      const std::vector<std::string>& names = {"default"}) {
        std::vector<std::shared_ptr<com::corvex::models::actor::Animation>> animations;
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto a = actorfixture::animation(static_cast<std::int32_t>(i), names[i], w, h, 0, 0);
            a->frames = std::make_shared<runtime::List>();
            a->frames->push_back(runtime::Dynamic(solid(w, h, argb)));
            animations.push_back(a);
        }
        auto sprite = actorfixture::sprite(animations, 0);
        const std::int32_t spriteID = nextSprite++;
        sprite->ID = spriteID;
        resources->set(spriteID, runtime::Dynamic(sprite));
        return std::make_shared<com::corvex::models::actor::ActorType>(id, -1, "T" + std::to_string(id), 3, spriteID,
                                                                         nullptr, nullptr, 2, false, true, true);
    }

    /// Registers an image resource of that file name holding the bitmap.
    static void image(const std::string& name, const std::shared_ptr<platform::BitmapData>& bitmap) {
        auto r = std::make_shared<game::player::ImageResource>(std::nullopt);
        r->fileName = name;
        r->image = bitmap;
        game::resources::ResourceHandler::imageResources.push_back(r);
    }

    /// A pooled actor of the type at the scene position.
    ActorPtr actor(const ActorTypePtr& t, double x, double y) { return Script::createRecycledActor(t, x, y, 0); }

    /// Where the actor's images stand: the bucket numbers holding `image`.
    static std::vector<std::int32_t> bucketsHolding(const ActorPtr& image) {
        std::vector<std::int32_t> out;
        for (std::size_t b = 0; b < DrawStack::buckets.size(); ++b)
            if (DrawStack::buckets[b])
                for (const auto& e : *DrawStack::buckets[b])
                    if (e == image) out.push_back(static_cast<std::int32_t>(b));
        return out;
    }
};

}  // namespace iso_test
