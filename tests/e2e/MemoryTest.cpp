// The sample game switched between its scenes and reloaded: what a scene
// switch and a reload make, they free again. The live actors, behaviour
// scripts, physics worlds and bodies, listeners and display objects come
// back to the counts of the first scene, and the old engine is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "SampleGame.h"
#include "OnSampleGame.h"
#include "ScenarioRunner.h"
#include "app/ApplicationMain.h"
#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/event/ListenerMap.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "platform/assets/Image.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "runtime/Function.h"
#include "runtime/Object.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using runtime::Dynamic;

namespace {

/// The callables held by a listener table, however deep its lists and maps.
long callablesIn(const Dynamic& v, int depth = 0) {
    if (depth > 4) return 0;
    if (v.isFunction()) return 1;
    long n = 0;
    if (v.isList()) {
        for (const auto& e : *v.list()) n += callablesIn(e, depth + 1);
    } else if (v.isTextMap()) {
        for (const auto& [k, e] : *v.textMap()) n += callablesIn(e, depth + 1);
    } else if (v.isIntMap()) {
        for (const auto& [k, e] : *v.intMap()) n += callablesIn(e, depth + 1);
    } else if (auto map = v.objectAs<com::corvex::event::ListenerMap>()) {
        const auto keys = map->keys();
        for (const auto& key : *keys)
            if (auto list = map->get(key)) n += callablesIn(Dynamic(list), depth + 1);
    }
    return n;
}

/// The listeners an object holds in its fields named "...Listeners".
long listenersOf(runtime::Object& o) {
    runtime::List fields;
    o.listFields(fields);
    long n = 0;
    for (const auto& f : fields) {
        const std::string name = f.toText();
        static const std::string suffix = "Listeners";
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        n += callablesIn(o.getProperty(name));
    }
    return n;
}

struct LiveCounts {
    long actors = 0, scripts = 0, worlds = 0, bodyWrappers = 0, worldBodies = 0, listeners = 0, displayObjects = 0;

    static LiveCounts now() {
        using namespace com::corvex;
        LiveCounts c;
        c.actors = models::Actor::liveCount();
        c.scripts = behavior::Script::liveCount();
        c.worlds = physics::B2World::liveCount();
        c.bodyWrappers = physics::B2Body::liveCount();
        c.displayObjects = platform::DisplayObject::liveCount();
        if (auto e = Engine::engine) {
            if (e->world) c.worldBodies = e->world->getBodyCount();
            c.listeners = listenersOf(*e);
            if (e->allActors)
                for (const auto& [id, v] : *e->allActors)
                    if (auto a = v.objectAs<models::Actor>()) c.listeners += listenersOf(*a);
        }
        return c;
    }
    bool operator==(const LiveCounts& o) const {
        return actors == o.actors && scripts == o.scripts && worlds == o.worlds && bodyWrappers == o.bodyWrappers &&
               worldBodies == o.worldBodies && listeners == o.listeners && displayObjects == o.displayObjects;
    }
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
    return out << "{actors " << c.actors << ", scripts " << c.scripts << ", worlds " << c.worlds << ", bodies "
               << c.bodyWrappers << " (world " << c.worldBodies << "), listeners " << c.listeners
               << ", display objects " << c.displayObjects << "}";
}

/// The first script of a behaviour manager, or null.
std::shared_ptr<com::corvex::behavior::Script> firstScript(const com::corvex::behavior::BehaviorManagerPtr& m) {
    if (!m || !m->behaviors) return nullptr;
    for (const auto& v : *m->behaviors)
        if (auto b = v.objectAs<com::corvex::behavior::Behavior>(); b && b->script) return b->script;
    return nullptr;
}

/// The hand the test makes calls with, as a behaviour would: the scene's
/// first behaviour script, or the first actor's where the scene has none.
std::shared_ptr<com::corvex::behavior::Script> aScript() {
    auto engine = com::corvex::Engine::engine;
    if (!engine) return nullptr;
    if (auto s = firstScript(engine->behaviors)) return s;
    if (engine->allActors)
        for (const auto& [id, v] : *engine->allActors)
            if (auto a = v.objectAs<com::corvex::models::Actor>())
                if (auto s = firstScript(a->behaviors)) return s;
    return nullptr;
}

/// What a busy scene does at run time, with the references that make
/// cycles: actors made, killed and recycled, listeners and tasks whose
/// callables hold their actor, an actor value holding its own actor,
/// tweens, and an actor asked for in the next scene.
void stirTheScene() {
    using namespace com::corvex;
    using behavior::Script;
    auto script = aScript();
    auto engine = Engine::engine;
    ASSERT_TRUE(script);
    auto slime = Script::getActorTypeByName("Slime");
    auto coin = Script::getActorTypeByName("Coin");
    auto hero = Script::getActorTypeByName("Hero");
    auto butterfly = Script::getActorTypeByName("Butterfly");
    ASSERT_TRUE(slime && coin && hero && butterfly);

    auto made = Script::createActor(slime, 200, 300, engine->getTopLayer());
    auto walker = Script::createActor(hero, 300, 300, engine->getMiddleLayer());
    auto pickup = Script::createActor(coin, 100, 300, engine->getBottomLayer());
    ASSERT_TRUE(made && walker && pickup);
    auto keep = [](const std::shared_ptr<models::Actor>& a) {
        return runtime::makeFunction([a](const runtime::List&) { return Dynamic(a); });
    };
    script->addWhenUpdatedListener(made, keep(made));
    script->addWhenKilledListener(made, keep(made));
    script->addCollisionListener(walker, keep(walker));
    script->addWhenUpdatedListener(nullptr, keep(walker));
    script->addMousePressedListener(keep(pickup));
    script->addWhenTypeGroupKilledListener(Dynamic(coin), keep(pickup));
    made->setActorValue("self", Dynamic(made));
    Script::runLater(5, keep(made), made);
    Script::runPeriodically(0.02, keep(walker), nullptr);
    made->moveTo(260, 300, 5);
    walker->growTo(2, 2, 5);
    // The HUD layer outlives the scene; an actor anchored to it does not.
    auto anchored = Script::createActor(butterfly, 40, 40, engine->getTopLayer());
    ASSERT_TRUE(anchored);
    anchored->anchorToScreen();
    anchored->makeAlwaysSimulate();
    script->addWhenUpdatedListener(anchored, keep(anchored));

    auto gone = Script::createActor(coin, 120, 300, engine->getTopLayer());
    script->addWhenUpdatedListener(gone, keep(gone));
    gone->die();
    auto pooled = Script::createRecycledActor(butterfly, 50, 50, engine->getTopLayer());
    ASSERT_TRUE(pooled);
    script->addWhenUpdatedListener(pooled, keep(pooled));
    Script::recycleActor(pooled);
    ASSERT_TRUE(Script::createRecycledActor(butterfly, 60, 60, engine->getTopLayer()));
    Script::createActorInNextScene(slime, 220, 320, engine->getTopLayer());

    // A region that keeps itself in its own listener, a joint between two
    // bodies, an image on an actor.
    auto region = Script::createBoxRegion(10, 10, 40, 40);
    ASSERT_TRUE(region);
    script->addActorEntersRegionListener(region, keep(region));
    if (walker->body && pickup->body) {
        Script::lastCreatedJoint = engine->createStickJoint(walker->body, pickup->body);
        EXPECT_TRUE(Script::lastCreatedJoint);
    }
    auto picture = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(4, 4, true, 0xFFFF0000));
    Script::attachImageToActor(std::make_shared<graphics::BitmapWrapper>(picture), made, 0, 0);
}

class SampleGameMemory : public e2e::OnSampleGame {
protected:
    /// Switches with the default transitions; the change happens on the
    /// next frame, and one more frame runs the new scene.
    void switchTo(int sceneID) {
        auto engine = com::corvex::Engine::engine;
        ASSERT_TRUE(engine);
        engine->switchScene(sceneID);
        runner->frames(2);
        ASSERT_EQ(ScenarioRunner::sceneID(), sceneID);
    }
    /// A switch after a few busy frames.
    void stirAndSwitchTo(int sceneID) {
        ASSERT_NO_FATAL_FAILURE(stirTheScene());
        runner->frames(3);
        ASSERT_NO_FATAL_FAILURE(switchTo(sceneID));
    }
    void reload() {
        std::weak_ptr<com::corvex::Engine> old = com::corvex::Engine::engine;
        app::ApplicationMain::reloadGame();
        EXPECT_TRUE(old.expired()) << "the engine before the reload is still held";
        runner->frames(2);
        ASSERT_EQ(ScenarioRunner::sceneID(), 0) << "a reload starts at the first scene";
    }
};

TEST_F(SampleGameMemory, SceneSwitchesAndReloadsGiveBackWhatTheyMade) {
    // One round through the scenes first, so that what is made once and
    // kept (fonts, atlases, cached texts) is there before the count.
    const std::array<int, 4> round{1, 90, 1, 0};
    for (int id : round) ASSERT_NO_FATAL_FAILURE(switchTo(id));
    const LiveCounts start = LiveCounts::now();
    ASSERT_GT(start.actors, 0);
    ASSERT_GT(start.scripts, 0);
    ASSERT_GT(start.worldBodies, 0);
    ASSERT_GT(start.listeners, 0);
    EXPECT_EQ(start.worlds, 1);

    int switches = 0;
    while (switches < 100) {
        for (int id : round) {
            ASSERT_NO_FATAL_FAILURE(switchTo(id));
            ++switches;
        }
        ASSERT_EQ(LiveCounts::now(), start) << "after " << switches << " scene switches";
    }

    for (int i = 0; i < 10; ++i) {
        ASSERT_NO_FATAL_FAILURE(reload());
        ASSERT_EQ(LiveCounts::now(), start) << "after reload " << i + 1;
    }
}

TEST_F(SampleGameMemory, BusyScenesGiveBackWhatTheyMadeAtTheSwitchAndTheReload) {
    // The first scene with the actor asked for by the scene before it.
    const std::array<int, 3> round{1, 90, 0};
    for (int id : round) ASSERT_NO_FATAL_FAILURE(stirAndSwitchTo(id));
    const LiveCounts start = LiveCounts::now();
    for (int i = 0; i < 5; ++i) {
        for (int id : round) ASSERT_NO_FATAL_FAILURE(stirAndSwitchTo(id));
        ASSERT_EQ(LiveCounts::now(), start) << "after round " << i + 1;
    }
    ASSERT_NO_FATAL_FAILURE(stirTheScene());
    runner->frames(3);
    ASSERT_NO_FATAL_FAILURE(reload());
    ASSERT_NO_FATAL_FAILURE(reload());
    // The busy scenes again, on the new engine.
    ASSERT_NO_FATAL_FAILURE(stirAndSwitchTo(1));
    ASSERT_NO_FATAL_FAILURE(stirAndSwitchTo(90));
    ASSERT_NO_FATAL_FAILURE(stirAndSwitchTo(0));
    EXPECT_EQ(LiveCounts::now(), start) << "a busy round after the reloads";
}

TEST_F(SampleGameMemory, AReloadRunsTheFirstSceneAgainWithTheInitialAttributes) {
    using com::corvex::Engine;
    auto engine = Engine::engine;
    ASSERT_TRUE(engine && engine->gameAttributes);
    const Dynamic coins = ScenarioRunner::gameAttribute("Coins");
    const Dynamic entrance = ScenarioRunner::gameAttribute("Entrance");
    ASSERT_EQ(coins.toInt(), 0);
    (*engine->gameAttributes)["Coins"] = Dynamic(7);
    (*engine->gameAttributes)["Entrance"] = Dynamic(std::string("cave"));
    (*engine->gameAttributes)["Added"] = Dynamic(true);
    Engine::STEP_SIZE = 20;
    ASSERT_NO_FATAL_FAILURE(switchTo(1));
    ASSERT_EQ(ScenarioRunner::gameAttribute("Coins").toInt(), 7) << "attributes stay across a scene switch";

    std::weak_ptr<Engine> oldEngine = engine;
    std::weak_ptr<com::corvex::Universal> oldRoot = app::ApplicationMain::universal;
    std::weak_ptr<com::corvex::models::Actor> oldHero;
    for (const auto& [id, v] : *engine->allActors)
        if (auto a = v.objectAs<com::corvex::models::Actor>()) oldHero = a;
    ASSERT_FALSE(oldHero.expired());
    engine = nullptr;
    const platform::DisplayObjectContainer* place = app::ApplicationMain::universal->parent();
    ASSERT_TRUE(place);

    app::ApplicationMain::reloadGame();
    EXPECT_TRUE(oldEngine.expired()) << "no one holds the old engine";
    EXPECT_TRUE(oldRoot.expired()) << "nor the old root display object";
    EXPECT_TRUE(oldHero.expired()) << "nor an actor of the old engine";
    ASSERT_TRUE(Engine::engine);
    ASSERT_TRUE(app::ApplicationMain::universal);
    EXPECT_EQ(app::ApplicationMain::universal->parent(), place) << "the new root takes the old one's place";
    EXPECT_EQ(Engine::STEP_SIZE, 10);

    runner->frames(60);
    EXPECT_EQ(ScenarioRunner::sceneID(), 0);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Coins"), coins);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Entrance"), entrance);
    EXPECT_TRUE(ScenarioRunner::gameAttribute("Added").isNull()) << "an attribute the game did not start with";
    EXPECT_EQ(ScenarioRunner::actorCount("Hero"), 1);
    for (const auto& [id, v] : *Engine::engine->allActors) {
        auto a = v.objectAs<com::corvex::models::Actor>();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->engine.lock(), Engine::engine) << "actor " << id << " belongs to the new engine";
    }

    // The game still plays: the hero walks.
    const double x = ScenarioRunner::actorValue("Hero", "getX").toFloat();
    runner->press("RIGHT");
    runner->frames(20);
    runner->release("RIGHT");
    runner->frames(1);
    EXPECT_GT(ScenarioRunner::actorValue("Hero", "getX").toFloat(), x);
}

// Actors that die and regions that are removed while their scene runs give
// back what they hold at once, whatever their listeners and values hold. A
// killed actor's emptied object stays in its type's pool list until the
// scene ends; a removed region goes at once.
TEST_F(SampleGameMemory, KilledActorsAndRemovedRegionsLetGoBeforeTheirSceneEnds) {
    using namespace com::corvex;
    using behavior::Script;
    runner->frames(2);
    const LiveCounts start = LiveCounts::now();
    auto script = aScript();
    ASSERT_TRUE(script);
    auto engine = Engine::engine;
    std::weak_ptr<models::Actor> slimeGone, coinGone, regionGone;
    {
        auto slime = Script::createActor(Script::getActorTypeByName("Slime"), 30, 30, engine->getTopLayer());
        auto coin = Script::createActor(Script::getActorTypeByName("Coin"), 60, 30, engine->getTopLayer());
        auto region = Script::createBoxRegion(20, 20, 60, 60);
        ASSERT_TRUE(slime && coin && region);
        for (const auto& a : {slime, coin, std::static_pointer_cast<models::Actor>(region)}) {
            auto held = runtime::makeFunction([a](const runtime::List&) { return Dynamic(a); });
            script->addWhenUpdatedListener(a, held);
            script->addWhenKilledListener(a, held);
            a->setActorValue("self", Dynamic(a));
        }
        script->addActorEntersRegionListener(
            region, runtime::makeFunction([region](const runtime::List&) { return Dynamic(region); }));
        runner->frames(3);
        slime->die();
        coin->die();
        Script::removeRegion(region->ID);
        slimeGone = slime;
        coinGone = coin;
        regionGone = region;
    }
    script = nullptr;
    // The last-made references stay until a behaviour makes another one.
    Script::lastCreatedActor = nullptr;
    Script::lastCreatedRegion = nullptr;
    runner->frames(2);
    EXPECT_TRUE(regionGone.expired()) << "the removed region";
    for (const auto& gone : {slimeGone, coinGone}) {
        auto a = gone.lock();
        ASSERT_TRUE(a) << "a killed actor stays in its pool list";
        EXPECT_TRUE(a->destroyed);
        EXPECT_FALSE(a->behaviors && a->behaviors->behaviors) << "its behaviours are gone";
        EXPECT_EQ(a->registry, nullptr);
    }
    LiveCounts now = LiveCounts::now();
    EXPECT_EQ(now.actors, start.actors + 2) << "the two pooled entries";
    now.actors = start.actors;
    now.displayObjects -= 2;
    EXPECT_EQ(now, start);
    engine = nullptr;
    ASSERT_NO_FATAL_FAILURE(switchTo(1));
    EXPECT_TRUE(slimeGone.expired());
    EXPECT_TRUE(coinGone.expired());
}

// A reload asked for while a scene switch waits for its frame: the switch
// is dropped with the old engine.
TEST_F(SampleGameMemory, AReloadDuringASceneSwitch) {
    using com::corvex::Engine;
    std::weak_ptr<Engine> old = Engine::engine;
    Engine::engine->switchScene(1);
    ASSERT_TRUE(Engine::engine->isTransitioning());
    app::ApplicationMain::reloadGame();
    EXPECT_TRUE(old.expired());
    runner->frames(5);
    EXPECT_EQ(ScenarioRunner::sceneID(), 0);
    EXPECT_EQ(ScenarioRunner::actorCount("Hero"), 1);
}

// A switch behind a fade tears the scene left down at the end of the frame
// its fade out finishes in, under the fade's cover, and makes the next scene
// in the following frame, as the switch did before; a switch without a
// transition does both in its one frame, so that no frame shows no scene.
TEST_F(SampleGameMemory, AFadedSwitchTearsDownUnderTheCoverOfItsLastFrame) {
    using com::corvex::Engine;
    using com::corvex::behavior::Script;
    constexpr auto BLACK = static_cast<std::int32_t>(0xFF000000);
    ASSERT_NO_FATAL_FAILURE(switchTo(1));
    std::weak_ptr<com::corvex::physics::B2World> oldWorld = Engine::engine->world;
    const auto out = Script::createFadeOut(0.05, BLACK);
    Engine::engine->switchScene(90, out, Script::createFadeIn(0.05, BLACK));
    for (int frame = 0; frame < 60 && !out->isComplete(); ++frame) {
        runner->frames(1);
        if (out->isComplete()) break;
        ASSERT_FALSE(oldWorld.expired()) << "the scene left runs under its fade, frame " << frame;
    }
    ASSERT_TRUE(out->isComplete());
    EXPECT_TRUE(oldWorld.expired()) << "torn down in the fade's last frame";
    EXPECT_FALSE(Engine::engine->sceneInitialized);
    const platform::Image shot = runner->screenshot();
    ASSERT_FALSE(shot.pixels.empty());
    const auto covered = std::count(shot.pixels.begin(), shot.pixels.end(), 0xFF000000u);
    EXPECT_EQ(covered, static_cast<long>(shot.pixels.size())) << "the frame shows the fade's black alone";
    runner->frames(1);
    EXPECT_EQ(ScenarioRunner::sceneID(), 90) << "the next scene is made in the frame after";
    EXPECT_TRUE(Engine::engine->sceneInitialized);
    EXPECT_TRUE(Engine::engine->world);

    ASSERT_TRUE(runner->until([] { return !Engine::engine->isTransitioning(); }, 60)) << "the fade in ends";
    oldWorld = Engine::engine->world;
    Engine::engine->switchScene(1);
    runner->frames(1);
    EXPECT_TRUE(oldWorld.expired());
    EXPECT_EQ(ScenarioRunner::sceneID(), 1);
    EXPECT_TRUE(Engine::engine->sceneInitialized);
}

// A behaviour may reload the game from its own update: the old engine ends
// that frame without updating or drawing and is torn down after it.
TEST_F(SampleGameMemory, AReloadFromABehavioursUpdateListener) {
    using com::corvex::Engine;
    ASSERT_NO_FATAL_FAILURE(switchTo(1));
    ASSERT_NO_FATAL_FAILURE(stirTheScene());
    auto script = aScript();
    ASSERT_TRUE(script);
    std::weak_ptr<Engine> oldEngine = Engine::engine;
    std::weak_ptr<com::corvex::models::Actor> oldActor;
    for (const auto& [id, v] : *Engine::engine->allActors)
        if (auto a = v.objectAs<com::corvex::models::Actor>()) oldActor = a;
    int calls = 0;
    script->addWhenUpdatedListener(nullptr, runtime::makeFunction([&calls](const runtime::List&) {
        if (calls++ == 0) app::ApplicationMain::reloadGame();
        return Dynamic();
    }));
    script = nullptr;
    runner->frames(1);
    EXPECT_EQ(calls, 1) << "the old engine ran no more steps in that frame";
    EXPECT_TRUE(oldEngine.expired());
    EXPECT_TRUE(oldActor.expired());
    runner->frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ScenarioRunner::sceneID(), 0);
    EXPECT_EQ(ScenarioRunner::actorCount("Hero"), 1);
}

// The next game in this process, as the next test's runner starts it,
// starts from the classes' start values, as a new process would: it steps
// none of the last game's animation clocks (each test of a shard made every
// frame dearer by one game's), runs none of its tweens and is not muted.
TEST_F(SampleGameMemory, TheNextGameInTheProcessStartsFromTheClassesStartValues) {
    using com::corvex::models::SoundChannel;
    using com::corvex::models::actor::Animation;
    using com::corvex::utils::motion::TweenManager;
    runner->frames(10);
    const std::size_t clocks = Animation::allAnimations->size(), tweens = TweenManager::activeObjects.size();
    ASSERT_GT(clocks, 0u) << "the meadow's looping animations";
    ASSERT_NO_FATAL_FAILURE(stirTheScene());
    runner->frames(1);
    ASSERT_GT(TweenManager::activeObjects.size(), tweens) << "the stirred scene's tweens";
    SoundChannel::muted = true;

    runner.reset();
    runner = std::make_unique<ScenarioRunner>(e2e::sampleGame());
    runner->frames(12);
    ASSERT_EQ(ScenarioRunner::sceneID(), 0);
    EXPECT_EQ(Animation::allAnimations->size(), clocks);
    EXPECT_EQ(TweenManager::activeObjects.size(), tweens);
    EXPECT_FALSE(SoundChannel::muted);
}

}  // namespace
