#pragma once

// The two halls of fixtures/hall.xml (tiles of 32, levels of 64; the west
// hall columns 0 to 3, the east hall 4 to 7, a pillar at row 1, column 5,
// their sector path of cost 40; another map in their place where a test
// names one), their cell graphs built, in a running scene with its World:
// the player
// and NPCs of any brain placed on them, and engine steps that run the
// actors' timed tasks and the world's step. The brains' random numbers come
// from a fixed source.

#include <gtest/gtest.h>

#include "actors/ActorsTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Scene.h"
#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"

namespace hall_stage {

using game::actors::World;
using game::actors::YActor;
using game::ai::AIHandler;
using game::map::MapNode;
using game::player::Mobile;
using game::player::MobileIndexData;
using game::player::Player;
using game::resources::ResourceHandler;

/// A brain that hands over tasks as the concrete brains do (the given or
/// the next task, unless it is the current one) and records what its
/// thought handler gets and what it hears.
class Listening : public AIHandler {
public:
    explicit Listening(const std::shared_ptr<Mobile>& owner) : AIHandler(owner) {}
    struct Heard {
        std::string message;
        double distance;
        runtime::ListPtr parameters;
    };
    std::vector<std::string> handled;
    std::vector<Heard> heard;
    void do_thought(const game::ai::AITaskPtr& task) override {
        if (stop) return;
        game::ai::AITaskPtr t = task ? task : nextTaskFromQueue();
        if (t) handOver(t);
    }
    void thoughtHandler(const game::ai::AITaskPtr& task) override { handled.push_back(task ? task->event : "null"); }
    void hear(const runtime::NullableText& sound, double distance, const runtime::ListPtr& parameters) override {
        heard.push_back({sound.value_or("null"), distance, parameters});
    }
    void initialize() override {}
};

class HallStage : public actors_test::KeepStage {
protected:
    static constexpr double TILE = 32;
    static constexpr double LEVEL = 64;

    void SetUp() override {
        // The keep's tiles, then the halls in their place.
        map_test::KeepTest::SetUp();
        AIHandler::uniformSource = [this] { return uniform; };
        engine.SetUp();
        stageScreen();
        const auto [text, name] = stageMap();
        ASSERT_FALSE(text.empty());
        map = readMap(text, name);
        ASSERT_NE(map, nullptr) << (messages().empty() ? "" : messages().front());
        ResourceHandler::startMapProcessing();
        while (!ResourceHandler::processNextMap()) {
        }
        // The cell graphs of the two halls, as the map editor stores them.
        map->buildInSectorGraph();
        ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1(name, std::nullopt));
        // A running scene, whose steps run the actors' timed state tasks.
        if (!engine.engine->scene) engine.engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Hall");
        MapNode::currentMap = map;
        game::actors::YCamera::currentSector = map->sectors[0];
        World::initialize();
        World::currentWorld->map = map;
        ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
        namedEngineType(3);
        actorType("npc")->npc = true;
        Player::initialize();
    }
    void TearDown() override {
        mobiles.clear();
        Player::yactor = nullptr;
        AIHandler::uniformSource = nullptr;
        KeepStage::TearDown();
    }

    /// The text and name of the stage's map: the halls.
    /// The screen the stage's map is built for, before it is read (the
    /// engine stage's own unless a stage needs a wider one).
    virtual void stageScreen() {}
    virtual std::pair<std::string, std::string> stageMap() const {
        const auto folder = map_test::fixtureFolder().parent_path().parent_path() / "ai" / "fixtures";
        std::ifstream in(folder / "hall.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return {text.str(), "hall"};
    }
    /// The player standing at the grid point, the map's player.
    std::shared_ptr<YActor> placePlayer(double gx, double gy, double gz = 0) {
        if (!heroType) {
            heroType = actorType("hero");
            heroType->player = true;
        }
        Player::yactor = place(heroType, gx, gy, gz);
        map->player = Player::yactor;
        return Player::yactor;
    }
    /// A registered NPC type of that name and brain, its engine actor type
    /// T3 and game actor type "npc"; its states as given.
    std::shared_ptr<MobileIndexData> npcType(const std::string& name, const std::string& brain,
                                             std::vector<std::string> states = {"walk"}) {
        auto index = MobileIndexData::create(name, std::string("T3"));
        index->yatname = std::string("npc");
        index->AIHandler = brain;
        index->states = std::move(states);
        return index;
    }
    /// A mobile of the type on the cell, facing the direction code, with
    /// the map's specials of its cell as given, brought into the scene with
    /// its brain (kept by the stage).
    std::shared_ptr<Mobile> mobile(const std::shared_ptr<MobileIndexData>& index, int row, int col,
                                   int direction = 1,
                                   const std::vector<std::shared_ptr<game::map::MapSpecial>>& specials = {}) {
        index->defaultdir = direction;
        auto m = Mobile::create(index);
        m->putInMap(map, row, col, 0);
        m->mapSpecials = specials;
        m->enable();
        mobiles.push_back(m);
        return m;
    }
    /// A mobile of the type on the cell whose brain is a `Listening` one.
    std::shared_ptr<Listening> listener(const std::shared_ptr<MobileIndexData>& index, int row, int col,
                                        int direction = 1) {
        auto m = mobile(index, row, col, direction);
        auto brain = std::make_shared<Listening>(m);
        m->brain = brain;
        return brain;
    }
    /// One engine step: its timed tasks, then the world's step.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            engine.engine->update(com::corvex::Engine::STEP_SIZE);
            World::globalUpdate();
        }
    }
    /// A sprite special of the map at the cell, its parameters as given.
    std::shared_ptr<game::map::MapSpecial> special(const std::string& name, int row, int col,
                                                   const runtime::List& parameters) {
        auto s = game::map::MapSpecial::create(map, name, row, col, 0);
        s->spriteSpecial = true;
        for (const auto& p : parameters) s->parameters->push_back(p);
        return s;
    }
    /// The centre of a cell, in grid units.
    static double centre(int cell) { return (cell + 0.5) * TILE; }

    /// What the brains' random numbers answer.
    double uniform = 0.5;
    std::shared_ptr<game::actors::YActorType> heroType;
    std::vector<std::shared_ptr<Mobile>> mobiles;
};

}  // namespace hall_stage
