// The temple's small behaviours played where its data puts them: the
// atrium's stele, which throws no shadow under the open sky, and the hidden
// stone at its foot; the Trap Hall's rope bridge, kept moving off screen,
// the traps' behaviours that only hold their values and the stone hound,
// gone once it leaves the hall; the physics test's chest, which its Load
// Meta sets up to fall onto the floor below it, and its test spark, which
// shouts "T" to the scene when it is killed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "platform/assets/Image.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "runtime/ClassTable.h"

namespace fs = std::filesystem;
using com::corvex::behavior::Script;

/// A scene behaviour that counts the runs of the one event it defines and
/// notes the messages it has no event for.
class Hears : public com::corvex::behavior::SceneScript {
public:
    int runs = 0;
    std::vector<std::string> undefined;
    void forwardMessage(const std::string& msg) override { undefined.push_back(msg); }
};

/// One that defines the event "T".
class HearsT : public Hears {
    RUNTIME_CLASS(HearsT, SceneScript)
    HearsT(std::int32_t, runtime::Dynamic) {}
    void _customEvent_T() { ++runs; }
};

/// One that defines another event only.
class HearsU : public Hears {
    RUNTIME_CLASS(HearsU, SceneScript)
    HearsU(std::int32_t, runtime::Dynamic) {}
    void _customEvent_U() { ++runs; }
};

RUNTIME_CLASS_TABLE(HearsT, "small_behaviours.HearsT")
    RUNTIME_METHOD(_customEvent_T)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(HearsT)

RUNTIME_CLASS_TABLE(HearsU, "small_behaviours.HearsU")
    RUNTIME_METHOD(_customEvent_U)
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(HearsU)
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::ActorPtr;
using temple_run::actorsOf;
using temple_run::firstOf;
using temple_run::player;
using temple_run::TILE;

constexpr std::uint32_t CHEST_BOARDS = 0x8A5A30;
/// The mean row of the screen's pixels of that colour (within 24 a
/// channel), -1 without any: where the player sees a thing of that colour.
double rowOfColour(const platform::Image& shot, std::uint32_t rgb) {
    const auto near = temple_run::colourNear(rgb, 24);
    double rows = 0;
    long n = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (near(shot.at(x, y))) rows += y, ++n;
    return n ? rows / double(n) : -1;
}

class SmallBehaviours : public temple_run::TempleRun {
protected:
    /// The console's `ptest`: the physics test scene, from a game that
    /// boots to the console.
    void intoThePhysicsTest() {
        game = e2e::copyStartingOn(copies.path(), 6);
        runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
        runner->frames(2);
        ASSERT_TRUE(untilPrompt());
        command("ptest");
        ASSERT_TRUE(runner->untilScene(43, 120));
    }
};

// The stele stands on its cell, drawn by the renderer, and casts no shadow
// on the folk (its sheet sets its shadow multiplier to 0 once it stands);
// its Has Shadow holds the level the data gives. The stone at its foot is
// there and is not drawn.
TEST_F(SmallBehaviours, TheAtriumsSteleThrowsNoShadowAndTheStoneAtItsFootIsHidden) {
    newGameIn("Atrium");
    if (HasFatalFailure()) return;
    const ActorPtr stele = firstOf("Pillar");
    ASSERT_TRUE(stele);
    EXPECT_TRUE(BrenicEngine::isIsometric(stele));
    EXPECT_EQ(BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, stele)), 2);
    EXPECT_EQ(BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, stele)), 4);
    EXPECT_EQ(stele->shadowMultiplier, 0) << "no shadow under the open sky";
    EXPECT_EQ(stele->getValue("Has Shadow", "_Level").toFloat(), 0);
    EXPECT_FALSE(stele->getValue("Has Shadow", "_Ready").toBool());
    const platform::Rectangle drawn = stele->getBounds(stele->stage());
    const temple_run::ScreenBox box{int(drawn.x), int(drawn.y), int(drawn.x + drawn.width), int(drawn.y + drawn.height)};
    EXPECT_GT(temple_run::pixelsIn(runner->screenshot(), box, temple_run::colourIs(0x8A8098)), 100)
        << "the stele's stone where it stands";

    const ActorPtr stone = firstOf("Shadow Stone");
    ASSERT_TRUE(stone) << "placed at the stele's foot";
    EXPECT_FALSE(stone->drawActor) << "hidden by its sheet";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The rope bridge's planks, an animated image, are simulated off screen;
// the dart walls carry the launcher that does nothing; the spikeball's
// collision handler and the hound's stay-in-scene hold the values of their
// data; the hound, walked off its ledge out of the hall, is gone at once.
TEST_F(SmallBehaviours, TheTrapHallsBridgeMovesOffScreenAndItsTrapsHoldTheirValues) {
    newGameIn("Trap Hall");
    if (HasFatalFailure()) return;
    const ActorPtr planks = firstOf("Bridge Planks");
    ASSERT_TRUE(planks);
    EXPECT_TRUE(planks->alwaysSimulate) << "kept simulated off screen";
    for (const char* wall : {"Dart Wall", "Timed Dart Wall"}) {
        const ActorPtr w = firstOf(wall);
        ASSERT_TRUE(w) << wall;
        EXPECT_TRUE(w->hasBehavior("Fireball Launcher")) << wall;
    }
    const ActorPtr ball = firstOf("Spikeball");
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->getValue("Collision Handler", "_Dying").toBool());
    const ActorPtr hound = firstOf("Stone Hound");
    ASSERT_TRUE(hound);

    EXPECT_TRUE(hound->getValue("Stay in Scene", "_DieonLeaveScene").toBool());

    // Left along its ledge, out over the hall's west edge: the hound is gone
    // as it leaves the map, before it can fall.
    runner->press("LEFT");
    double lowest = hound->gridZ;
    const bool gone = runner->until(
        [&] {
            lowest = std::min(lowest, hound->gridZ);
            return hound->recycled;
        },
        300);
    runner->release("LEFT");
    EXPECT_TRUE(gone) << "it leaves the hall";
    EXPECT_GT(lowest, -32) << "gone at the edge, not by a fall";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The physics test's chest stands beside the top level's floor: the scene's
// sheet tells its Load Meta to load as the scene starts, which sets it up
// from its meta actor with its z gravity on, and it falls onto the floor of
// the level below; the player sees it drop.
TEST_F(SmallBehaviours, ThePhysicsTestsChestFallsOntoTheFloorBelow) {
    intoThePhysicsTest();
    if (HasFatalFailure()) return;
    ActorPtr chest;
    ASSERT_TRUE(runner->until([&] { return (chest = firstOf("Test Chest")) && BrenicEngine::isIsometric(chest); }, 30))
        << "set up by its Load Meta";
    // Seen as the scene's fade-in ends, still high, then on the floor below.
    ASSERT_TRUE(runner->until([] { return !Script::isTransitioning(); }, 30));
    runner->frames(1);
    const double z = BrenicEngine::gridActorPosition(2, chest);
    EXPECT_GT(z, 100) << "falling from the top level";
    const double before = rowOfColour(runner->screenshot(), CHEST_BOARDS);
    ASSERT_GT(before, 0) << "the chest is on the screen";
    runner->frames(90);
    EXPECT_EQ(BrenicEngine::gridActorPosition(2, chest), 64) << "on the floor of the level below";
    EXPECT_GT(rowOfColour(runner->screenshot(), CHEST_BOARDS), before + (z - 64) / 2) << "drawn lower on the screen";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

/// A scene behaviour of the class added to the running scene, as the
/// scene's own are: last in its list, its init run.
template <class T>
std::shared_ptr<T> addToTheScene(const std::string& name, const std::string& classname) {
    const auto engine = com::corvex::Engine::engine;
    if (!engine || !engine->behaviors) return nullptr;
    auto b = std::make_shared<com::corvex::behavior::Behavior>(engine, engine, 0, name, classname, true, false,
                                                               std::make_shared<runtime::TextMap>(), "scene", false);
    engine->behaviors->add(b);
    b->initScript(true);
    auto script = std::dynamic_pointer_cast<T>(b->script);
    if (script) script->init();
    return script;
}

// The physics test's spark carries the test actor: killed, it shouts "T"
// to the scene, whose behaviour that defines T runs it once; one that
// defines no T runs nothing. A spark whose test actor is disabled sends
// nothing when it is killed.
TEST_F(SmallBehaviours, ThePhysicsTestsSparkKilledShoutsTToTheScene) {
    intoThePhysicsTest();
    if (HasFatalFailure()) return;
    runner->frames(2);
    const ActorPtr spark = firstOf("Test Spark");
    ASSERT_TRUE(spark);
    ASSERT_TRUE(spark->hasBehavior("Test Actor"));
    ASSERT_TRUE(spark->isBehaviorEnabled("Test Actor"));
    auto t = addToTheScene<HearsT>("Hears T", "small_behaviours.HearsT");
    auto u = addToTheScene<HearsU>("Hears U", "small_behaviours.HearsU");
    ASSERT_TRUE(t && u);
    const ActorPtr chest = firstOf("Test Chest");
    ASSERT_TRUE(chest);

    Script::recycleActor(spark);
    runner->frames(2);
    EXPECT_EQ(t->runs, 1) << "T ran once";
    EXPECT_EQ(std::count(u->undefined.begin(), u->undefined.end(), "_customEvent_T"), 1) << "heard, nothing run";
    EXPECT_EQ(u->runs, 0);
    EXPECT_EQ(ScenarioRunner::actorCount("Test Spark"), 0) << "gone from the scene";
    EXPECT_FALSE(chest->recycled) << "the other actors stay";

    // Another spark, its test actor disabled, killed: nothing is sent.
    const auto type = Script::getActorTypeByName("Test Spark");
    ASSERT_TRUE(type);
    const ActorPtr quiet = Script::createRecycledActor(type, 128, 128, 0);
    ASSERT_TRUE(quiet);
    runner->frames(2);
    ASSERT_TRUE(quiet->hasBehavior("Test Actor"));
    quiet->disableBehavior("Test Actor");
    const std::size_t heard = u->undefined.size();
    Script::recycleActor(quiet);
    runner->frames(2);
    EXPECT_EQ(t->runs, 1);
    EXPECT_EQ(std::count(u->undefined.begin() + std::ptrdiff_t(heard), u->undefined.end(), "_customEvent_T"), 0)
        << "nothing shouted";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
