// The temple's folk think with the brains their NPC definitions name, as a
// player meets them: in Room A the hall's elders watch the explorer and
// raise their arms when they see it, the gallery's lookout calls out and
// its villagers come up to the explorer standing still; in the atrium the
// sentinel sees the explorer and the spike trap on the spike floor rises
// and sinks. A walk asked to a cell no way leads to is answered at once,
// and an NPC definition naming a brain that does not exist is reported.
//
// The brains' random turns and scan delays come from a seeded source, so
// each run plays the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/List.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::ai::AIHandler;
using game::facade::BrenicEngine;
using game::player::Mobile;
using temple_run::mapName;
using temple_run::player;
using temple_run::TILE;

namespace {

constexpr int SCREEN_W = 480, SCREEN_H = 272;  // the game's stage

/// The mobiles of the map being played, of one NPC type ("" for all).
std::vector<std::shared_ptr<Mobile>> folk(const std::string& type = "") {
    std::vector<std::shared_ptr<Mobile>> out;
    if (const auto m = game::map::MapNode::currentMap)
        for (const auto& o : m->mobiles)
            if (auto mob = std::dynamic_pointer_cast<Mobile>(o); mob && (type.empty() || mob->name == type))
                out.push_back(mob);
    return out;
}

/// A mobile's cell as "row,column,level".
std::string cellOf(const Mobile& m) {
    const auto& a = *m.yactor;
    return std::to_string(int(a.gy / TILE)) + "," + std::to_string(int(a.gx / TILE)) + "," +
           std::to_string(int(a.gz / TILE));
}
/// The picture a mobile shows: its engine actor's animation.
std::string picture(const Mobile& m) { return m.actor ? m.actor->currAnimationName : std::string(); }

class Brains : public temple_run::TempleRun {
protected:
    void SetUp() override {
        TempleRun::SetUp();
        AIHandler::uniformSource = [this] { return std::uniform_real_distribution<double>(0, 1)(random); };
    }
    void TearDown() override {
        TempleRun::TearDown();
        AIHandler::uniformSource = nullptr;
    }
    /// Into Room A by New Game, the player made at the start flag.
    void inRoomA() {
        toTheTitle();
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(runner->until([] { return player() && ScenarioRunner::actorCount("Explorer") == 1; }, 400))
            << BrenicEngine::errorCodes();
    }

    std::mt19937 random{44};
};

// Every mobile of Room A thinks with the brain its NPC type names; the
// player standing still at the start flag is seen by the elders north of
// it, which raise their arms for their two seconds of alert and lower them
// again, and stay where they stand.
TEST_F(Brains, TheHallsEldersSeeThePlayerAndRaiseTheirArms) {
    inRoomA();
    if (HasFatalFailure()) return;
    const auto all = folk();
    ASSERT_EQ(all.size(), 20u);
    const std::map<std::string, std::string> brains{{"villager", "pawn"}, {"elder", "camera"}, {"lookout", "camera"}};
    for (const auto& m : all) {
        ASSERT_TRUE(m->brain) << m->name << " at " << cellOf(*m);
        EXPECT_EQ(m->brain->progIdentifier(), brains.at(m->name)) << m->name;
    }
    const auto elders = folk("elder");
    ASSERT_EQ(elders.size(), 10u);
    std::vector<std::string> cells;
    for (const auto& e : elders) cells.push_back(cellOf(*e));

    // The first scan comes 21 think cycles after the room comes to life.
    std::set<std::string> raised;
    runner->until(
        [&] {
            for (const auto& e : elders)
                if (picture(*e) == "alert-1") raised.insert(cellOf(*e));
            return !raised.empty();
        },
        120);
    ASSERT_FALSE(raised.empty()) << "no elder saw the player; errors: " << BrenicEngine::errorCodes();
    for (const auto& at : raised) EXPECT_LT(std::stoi(at), 3) << "an elder north of the player, facing it: " << at;
    const auto first = *raised.begin();
    const auto seer = *std::find_if(elders.begin(), elders.end(), [&](const auto& e) { return cellOf(*e) == first; });
    EXPECT_EQ(seer->yactor->getStateName(), "alert");
    // Two seconds of alert (200 think cycles at 100 a second), then its
    // arms come down; seeing the player again, it calls out again.
    ASSERT_TRUE(runner->until([&] { return picture(*seer) == "idle-1"; }, 200)) << picture(*seer);
    EXPECT_TRUE(runner->until([&] { return picture(*seer) == "alert-1"; }, 60)) << "the player still stands in view";
    for (std::size_t i = 0; i < elders.size(); ++i) EXPECT_EQ(cellOf(*elders[i]), cells[i]) << "elders stay put";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Into the gallery, where the player stands still by the doorway: the
// lookout in its south-east corner calls out, and villagers come up to the
// player (those that saw it where the lookout called, and those the
// lookout sent to the doorway where it saw the player come in), on the
// floor and, those of the gallery, on the screen. Then
// a villager asked to walk into the wall beside the doorway, where no way
// leads, answers at once: the walk is dropped, the villager stays, and the
// game goes on.
TEST_F(Brains, TheGallerysVillagersComeUpToThePlayerStandingStill) {
    inRoomA();
    if (HasFatalFailure()) return;
    runner->frames(30);
    const auto villagers = folk("villager");
    ASSERT_EQ(villagers.size(), 9u);
    std::vector<std::string> before;
    for (const auto& v : villagers) before.push_back(cellOf(*v));
    auto p = player();
    ASSERT_TRUE(walkTo(3, 7, 600)) << "through the doorway: " << p->gx << "," << p->gy;
    const double px = p->gx, py = p->gy;

    const auto lookout = folk("lookout");
    ASSERT_EQ(lookout.size(), 1u);
    bool called = false;
    runner->until(
        [&] {
            called = called || picture(*lookout[0]) == "alert-8";
            return false;
        },
        240);
    EXPECT_TRUE(called) << "the lookout raises its arms";
    EXPECT_EQ(p->gx, px) << "the player stood still";
    EXPECT_EQ(p->gy, py);

    const auto m = game::map::MapNode::currentMap;
    const auto gallery = m->sectors[1];
    int moved = 0, near = 0;
    for (std::size_t i = 0; i < villagers.size(); ++i) {
        const auto& v = *villagers[i];
        const auto& a = *v.yactor;
        if (cellOf(v) != before[i]) ++moved;
        // On a floor or a stair of the map's first level.
        const auto node = m->nodeAtGridXYZ(a.gx, a.gy, a.gz);
        ASSERT_TRUE(node) << v.name << " at " << a.gx << "," << a.gy;
        EXPECT_TRUE(node->nodeIsWalkable()) << "on the floor: " << cellOf(v);
        EXPECT_GE(a.gz, 0) << cellOf(v);
        EXPECT_LE(a.gz, TILE) << cellOf(v);
        // Those of the gallery, the part shown, on the screen.
        const double sx = v.actor->getScreenX(), sy = v.actor->getScreenY();
        if (v.sector.lock() == gallery) {
            EXPECT_TRUE(sx >= 0 && sx < SCREEN_W && sy >= 0 && sy < SCREEN_H)
                << cellOf(v) << " shown at " << sx << "," << sy;
        }
        // Come up to the player: beside him or behind one who is, never in
        // his place, where his figure hides them.
        if (std::hypot(a.gx - px, a.gy - py) < 1.5 * TILE) {
            ++near;
            EXPECT_GE(std::hypot(a.gx - px, a.gy - py), 0.4 * TILE) << "in the player's place: " << cellOf(v);
            EXPECT_EQ(v.brain->recallAs<game::actors::YActor>("targetYA"), p) << "it has seen the player";
        }
    }
    EXPECT_GE(moved, 3) << "villagers walk by their brains";
    EXPECT_GE(near, 3) << "and come up to the player";
    EXPECT_TRUE(e2e::matchesGolden(runner->screenshot(), e2e::sourceTree() / "tests/e2e/golden/gallery-folk.png"));

    // The wall beside the doorway: a cell of the gallery no walk can enter.
    auto walker = std::find_if(villagers.begin(), villagers.end(), [&](const auto& v) {
        return v->yactor->getStateName() == "idle" && std::hypot(v->yactor->gx - px, v->yactor->gy - py) > TILE;
    });
    ASSERT_NE(walker, villagers.end());
    const auto& brain = (*walker)->brain;
    const std::string stood = cellOf(**walker);
    // A villager that came up idle keeps the steps it came by: put aside,
    // any steps known after the goto are the goto's own.
    brain->forget("stepPath");
    const auto wall = m->nodeAtGrid(1, 6, 0);
    ASSERT_TRUE(wall && wall->nodeType == game::ai::YGraphNode::PILLAR);
    auto at = std::make_shared<runtime::List>(
        runtime::List{runtime::Dynamic(6.5 * TILE), runtime::Dynamic(1.5 * TILE), runtime::Dynamic(0.0)});
    brain->think(brain->task("goto", 0, AIHandler::priorityFunction(&AIHandler::priority_urgent),
                             brain->bound(&AIHandler::huntCheck), at),
                 true, true, false);
    runner->frames(60);
    EXPECT_FALSE(brain->currentTask && brain->currentTask->event == "goto") << "the goto is dropped";
    EXPECT_FALSE(brain->knows("stepPath"));
    EXPECT_EQ(cellOf(**walker), stood) << "no walk starts";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The villagers that came up to the player in the gallery go on to where
// it stood when it steps aside, beside it, and stand there with it, without
// striking, for as long as it stays. Left walking at their goal, each
// arrived again at every step and scanned and struck anew, and ten seconds
// on the thought-loop guard took that for a loop and the game ended on the
// error screen (AI00).
TEST_F(Brains, TheVillagersThatCameUpStandByThePlayerAndTheGameGoesOn) {
    inRoomA();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 7, 600)) << "through the doorway";
    runner->frames(500);
    runner->tap("RIGHT", 3);
    // Past the guard's ten seconds (100 think cycles a second).
    for (int f = 0; f < 1300; ++f) {
        runner->frames(1);
        ASSERT_FALSE(BrenicEngine::errorState()) << "frame " << f << ": " << BrenicEngine::errorCodes();
    }
    ASSERT_EQ(ScenarioRunner::sceneID(), temple_run::ROOM);
    const auto p = player();
    int beside = 0;
    for (const auto& v : folk("villager")) {
        if (std::hypot(v->yactor->gx - p->gx, v->yactor->gy - p->gy) >= TILE) continue;
        ++beside;
        EXPECT_EQ(v->yactor->getStateName(), "idle") << cellOf(*v) << " stands";
    }
    EXPECT_GE(beside, 3);
    EXPECT_EQ(temple_run::hp(), ScenarioRunner::gameAttribute("Max HP").toFloat()) << "none of them strikes";
    // The room on the screen, not the error scene's dark red.
    const auto shot = runner->screenshot();
    const int errorRed =
        temple_run::pixelsIn(shot, {0, 0, shot.width, shot.height}, temple_run::colourIs(0x3a0c0c));
    EXPECT_LT(errorRed, shot.width * shot.height / 100);
    EXPECT_NEAR(temple_run::barShown(shot, temple_run::HP_BAR), 1, 0.011) << "the red bar full";
}

// North into the atrium: the sentinel in its south-west corner sees the
// player coming in and its eyes burn; its call raises the spike trap on the
// spike floor, which sinks two seconds later, and rises again with the
// sentinel's next call while the player stays in its view.
TEST_F(Brains, TheAtriumsSentinelSeesThePlayerAndTheSpikesRise) {
    inRoomA();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(0, 1)) << "to the hall's north side";
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    const auto sentinel = folk("sentinel"), trap = folk("spikes");
    ASSERT_EQ(sentinel.size(), 1u);
    ASSERT_EQ(trap.size(), 1u);
    ASSERT_TRUE(sentinel[0]->brain && trap[0]->brain);
    EXPECT_EQ(sentinel[0]->brain->progIdentifier(), "camera");
    EXPECT_EQ(trap[0]->brain->progIdentifier(), "spiketrap");
    EXPECT_EQ(cellOf(*trap[0]), "2,1,0") << "on the spike floor";

    // The pictures shown, each time one changes.
    std::vector<std::string> eyes, spikes;
    runner->until(
        [&] {
            const std::string e = picture(*sentinel[0]), s = picture(*trap[0]);
            if (eyes.empty() || eyes.back() != e) eyes.push_back(e);
            if (spikes.empty() || spikes.back() != s) spikes.push_back(s);
            return false;
        },
        500);
    // By the time the player stands at rest in the atrium the sentinel has
    // seen it: its eyes burn, go dark at the end of each alert and burn
    // again at the next sight; the spikes rise, stand, sink and lie, and
    // rise again.
    ASSERT_GE(eyes.size(), 3u) << ::testing::PrintToString(eyes) << BrenicEngine::errorCodes();
    for (std::size_t i = 0; i < eyes.size(); ++i)
        EXPECT_EQ(eyes[i], (eyes[0] == "alert-6") == (i % 2 == 0) ? "alert-6" : "idle-6") << i;
    const auto rise = std::find(spikes.begin(), spikes.end(), "raising-1");
    ASSERT_GE(spikes.end() - rise, 5) << ::testing::PrintToString(spikes);
    EXPECT_EQ(std::vector<std::string>(rise, rise + 5),
              (std::vector<std::string>{"raising-1", "raised-1", "lowering-1", "idle-1", "raising-1"}))
        << ::testing::PrintToString(spikes);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// An NPC definition naming a brain that does not exist: the room's folk
// come to life, the first of them is reported by the error reporter (MB12)
// and left without a brain, and the game shows the error scene instead of
// crashing.
TEST_F(Brains, AnUnknownBrainIsReportedAndTheMobileLeftWithoutOne) {
    game = e2e::copyStartingOn(copies.path(), 3);
    ASSERT_TRUE(e2e::replaceInFile(game / "assets/data/folk.xml", "aihandler=\"AIPawn\"", "aihandler=\"AIGhost\""));
    toTheTitle();
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(runner->untilScene(33, 400)) << "the error scene; errors: " << BrenicEngine::errorCodes();
    EXPECT_NE(BrenicEngine::errorCodes().find("MB12"), std::string::npos) << BrenicEngine::errorCodes();
    const auto room = game::resources::ResourceHandler::getMapData("Room A");
    ASSERT_TRUE(room);
    int villagers = 0;
    for (const auto& m : room->mobiles) {
        if (!m || m->name != "villager") continue;
        ++villagers;
        EXPECT_FALSE(m->brain) << m->init_row << "," << m->init_col;
    }
    EXPECT_EQ(villagers, 9);
}

}  // namespace
