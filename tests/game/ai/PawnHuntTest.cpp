// A pawn that hunts the player across the two halls of fixtures/hall.xml,
// in the running scene: the world steps move it along the sector path, the
// cell path to the doorway and the cells beyond, until it stands by the
// player, within a bounded number of steps.

#include "actors/ActorsTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Scene.h"
#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/ai/YGraph.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "runtime/List.h"

namespace {

using game::actors::World;
using game::actors::YActor;
using game::ai::AIHandler;
using game::map::MapNode;
using game::player::Mobile;
using game::player::MobileIndexData;
using game::player::Player;
using game::resources::ResourceHandler;
using runtime::Dynamic;

class PawnHunt : public actors_test::KeepStage {
protected:
    void SetUp() override {
        // The keep's tiles, then the halls in their place; the brains' turns
        // and scan delays from a fixed source.
        map_test::KeepTest::SetUp();
        AIHandler::uniformSource = [] { return 0.5; };
        engine.SetUp();
        const auto folder = map_test::fixtureFolder().parent_path().parent_path() / "ai" / "fixtures";
        ASSERT_TRUE(std::filesystem::exists(folder / "hall.xml")) << folder;
        std::ifstream in(folder / "hall.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        map = readMap(text.str(), "hall");
        ASSERT_NE(map, nullptr) << (messages().empty() ? "" : messages().front());
        ResourceHandler::startMapProcessing();
        while (!ResourceHandler::processNextMap()) {
        }
        // The cell graphs of the two halls, as the map editor stores them.
        map->buildInSectorGraph();
        ASSERT_TRUE(ResourceHandler::loadSceneFromMeta1("hall", std::nullopt));
        // A running scene, whose steps run the actors' timed state tasks.
        if (!engine.engine->scene) engine.engine->scene = std::make_shared<com::corvex::models::Scene>(1, "Hall");
        MapNode::currentMap = map;
        game::actors::YCamera::currentSector = map->sectors[0];
        World::initialize();
        World::currentWorld->map = map;
        ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

        // The player in the east hall's north-east corner, behind its pillar.
        const auto hero = actorType("hero");
        hero->player = true;
        Player::initialize();
        Player::yactor = place(hero, 7.5 * 32, 0.5 * 32, 0);
        ASSERT_NE(Player::yactor, nullptr);

        // The pawn in the west hall's south-west corner.
        namedEngineType(3);
        actorType("pawn")->npc = true;
        index = MobileIndexData::create(std::string("pawn"), std::string("T3"));
        ASSERT_NE(index, nullptr);
        index->yatname = std::string("pawn");
        index->AIHandler = std::string("AIPawn");
        index->states = std::vector<std::string>{"walk"};
        pawn = Mobile::create(index);
        pawn->putInMap(map, 2, 0, 0);
        pawn->enable();
        ASSERT_NE(pawn->yactor, nullptr);
        ASSERT_NE(pawn->brain, nullptr);
        ASSERT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    }
    void TearDown() override {
        pawn = nullptr;
        Player::yactor = nullptr;
        AIHandler::uniformSource = nullptr;
        KeepStage::TearDown();
    }

    /// One engine step: its timed tasks, then the world's step.
    void step() {
        engine.engine->update(com::corvex::Engine::STEP_SIZE);
        World::globalUpdate();
    }
    double distanceToPlayer() const {
        const auto& a = *pawn->yactor;
        const auto& b = *Player::yactor;
        return std::hypot(a.gx - b.gx, a.gy - b.gy);
    }

    std::shared_ptr<MobileIndexData> index;
    std::shared_ptr<Mobile> pawn;
};

TEST_F(PawnHunt, APawnHuntsThePlayerAcrossTwoSectorsAndReachesIt) {
    const auto westHall = map->sectors[0], eastHall = map->sectors[1];
    ASSERT_TRUE(pawn->sector.lock() == westHall);
    ASSERT_TRUE(Player::yactor->sector.lock() == eastHall);

    // Told to go where the player stands, the pawn plans the way through
    // the doorway: no straight walk, as the pillar hides the player.
    const auto& brain = pawn->brain;
    auto at = std::make_shared<runtime::List>(
        runtime::List{Dynamic(Player::yactor->gx), Dynamic(Player::yactor->gy), Dynamic(Player::yactor->gz)});
    brain->think(brain->task("goto", 0, AIHandler::priorityFunction(&AIHandler::priority_important),
                             brain->bound(&AIHandler::huntCheck), at),
                 true, true, false);
    EXPECT_TRUE(brain->knows("sectorPath"));
    EXPECT_TRUE(brain->knows("stepPath"));

    // Seven cells and a step round the pillar at a walk (some two hundred
    // steps): within a thousand, through the doorway into the east hall.
    constexpr int LIMIT = 1000;
    const double start = distanceToPlayer();
    int steps = 0;
    bool enteredEastHall = false;
    for (; steps < LIMIT && distanceToPlayer() > 1.25 * map->tileSize; ++steps) {
        step();
        ASSERT_NE(pawn->yactor, nullptr);
        if (pawn->sector.lock() == eastHall) enteredEastHall = true;
    }
    EXPECT_LT(steps, LIMIT) << "still " << distanceToPlayer() << " pixels away, from " << start;
    EXPECT_TRUE(enteredEastHall);
    EXPECT_TRUE(pawn->sector.lock() == eastHall);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace
