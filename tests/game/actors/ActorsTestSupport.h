#pragma once

// The small keep of the map tests (4 x 3 cells, 2 levels, tiles of 32
// pixels and levels of 64) read, built and made the current map of a
// running engine (the isometric tests' stage: actor types of one-colour
// sprites, the draw-stack buckets), with the camera in the hall, a World
// whose map it is, and builders of game-actor types and game actors on it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "com/corvex/Data.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YCamera.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/ProjectileType.h"
#include "game/resources/ResourceHandler.h"
#include "iso/IsoStage.h"
#include "map/MapTestSupport.h"

namespace actors_test {

using game::actors::World;
using game::actors::YActor;
using game::actors::YActorType;
using game::map::MapNode;
using game::resources::ResourceHandler;

/// The isometric tests' engine, set up and torn down by hand.
struct EngineStage : iso_test::IsoStage {
    void TestBody() override {}
};

class KeepStage : public map_test::KeepTest {
protected:
    void SetUp() override {
        KeepTest::SetUp();
        engine.SetUp();
        map = readMap(keepText);
        ASSERT_NE(map, nullptr);
        ResourceHandler::startMapProcessing();
        while (!ResourceHandler::processNextMap()) {
        }
        ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1("keep", std::nullopt));
        MapNode::currentMap = map;
        game::actors::YCamera::currentSector = map->sectors[0];
        World::initialize();
        World::currentWorld->map = map;
        ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
        traces.clear();
    }
    void TearDown() override {
        engine.TearDown();
        KeepTest::TearDown();
    }

    /// A registered game-actor type: footprint radius and body depth in
    /// tiles, the origin at the footprint's centre.
    static std::shared_ptr<YActorType> actorType(const std::string& name, double radius = 0.25,
                                                 double depth = 0.5) {
        auto t = YActorType::create(name);
        t->radius = radius;
        t->depth = depth;
        ResourceHandler::yActorTypes.push_back(t);
        return t;
    }

    /// A registered projectile type "bolt" of the game-actor type "shot"
    /// (a footprint of radius 4), its engine actor an 8 x 8 sprite.
    std::shared_ptr<game::player::ProjectileType> boltType() {
        const auto shot = actorType("shot", 0.125, 0.125);
        shot->projectile = true;
        auto type = game::player::ProjectileType::create(std::string("bolt"));
        type->yatname = std::string("shot");
        type->templateType = engine.type(2, 8, 8);
        ResourceHandler::projectileTypes.push_back(type);
        return type;
    }

    /// An engine actor type of a w x h sprite, found by its name ("T" and
    /// the id) as the game's definitions find theirs.
    iso_test::ActorTypePtr namedEngineType(std::int32_t id, std::int32_t w = 16, std::int32_t h = 16) {
        auto t = engine.type(id, w, h);
        auto& data = *com::corvex::Data::instance;
        if (!data.resourceMap)
            data.resourceMap =
                std::make_shared<com::corvex::utils::LazyStringMap>(std::make_shared<runtime::TextMap>(), nullptr);
        data.resourceMap->set("T" + std::to_string(id), runtime::Dynamic(t));
        return t;
    }

    /// A game actor of the type standing at the grid point, its engine
    /// actor of a 16 x 16 sprite where `makeYActor` reads that point.
    std::shared_ptr<YActor> place(const std::shared_ptr<YActorType>& type, double gx, double gy, double gz) {
        double sx = 0, sy = 0;
        EXPECT_TRUE(YActor::sceneAtGrid(gx, gy, gz, *type, sx, sy));
        if (!engineType) engineType = engine.type(1, 16, 16);
        auto a = engine.actor(engineType, sx, sy);
        return YActor::makeYActor(a, gx, gy, gz, type);
    }

    EngineStage engine;
    std::shared_ptr<MapNode> map;
    iso_test::ActorTypePtr engineType;
};

}  // namespace actors_test
