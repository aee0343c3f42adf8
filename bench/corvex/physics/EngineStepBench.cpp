// (Beside the physics adapter: its baseline calls Box2D itself.)
//
// The engine's update step and its scene switch on a busy scene:
//
// - 500 physics actors, each with two behaviours that listen to the update
//   step, a scene behaviour that keeps 50 periodic timed tasks, and 20
//   pairs of actors resting against each other (20 contacts), against the
//   same step of the same scene whose actors have no behaviours and which
//   has no tasks ("vs_no_behaviors"); the whole step is also given in
//   microseconds beside the goal of well under a millisecond.
// - A switch to that scene again (the old scene torn down, the new one
//   loaded with its 500 actors, their 1,000 behaviours and the 50 tasks),
//   against making and freeing a plain Box2D world of 500 bodies with one
//   box fixture each ("vs_box2d_bodies").
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <set>

#include "SideBySide.h"
#include "corvex/BenchGame.h"
#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2World.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace scripts {

using com::corvex::behavior::ActorScript;
using com::corvex::behavior::SceneScript;

/// Keeps its actor inside the screen: an actor that drifts past an edge
/// is sent back the other way.
class Design_101_101_Drift : public ActorScript {
    RUNTIME_CLASS(Design_101_101_Drift, ActorScript)
    Design_101_101_Drift(std::int32_t, ActorPtr a, runtime::Dynamic) : ActorScript(std::move(a)) {}
    double steps = 0;
    void init() override {
        addWhenUpdatedListener(nullptr, runtime::makeFunction([this](const runtime::List&) {
                                   step();
                                   return runtime::Dynamic();
                               }));
    }
    void step() {
        ++steps;
        auto a = actor.lock();
        if (!a) return;
        const double x = a->getX(false);
        if ((x < 8 && a->getXVelocity() < 0) || (x > 460 && a->getXVelocity() > 0))
            a->setXVelocity(-a->getXVelocity());
    }
};

/// Counts the time its actor has been shown and fades it a little every
/// half second.
class Design_102_102_Blink : public ActorScript {
    RUNTIME_CLASS(Design_102_102_Blink, ActorScript)
    Design_102_102_Blink(std::int32_t, ActorPtr a, runtime::Dynamic) : ActorScript(std::move(a)) {}
    double shown = 0;
    void init() override {
        addWhenUpdatedListener(nullptr, runtime::makeFunction([this](const runtime::List& args) {
                                   step(args.empty() ? 0 : args[0].toFloat());
                                   return runtime::Dynamic();
                               }));
    }
    void step(double elapsed) {
        shown += elapsed;
        if (shown < 500) return;
        shown = 0;
        if (auto a = actor.lock()) a->setAlpha(a->alpha() > 0.6 ? 0.5 : 1.0);
    }
};

/// Keeps 50 periodic tasks of 100 to 590 ms.
class Design_103_103_Clock : public SceneScript {
    RUNTIME_CLASS(Design_103_103_Clock, SceneScript)
    Design_103_103_Clock(std::int32_t, runtime::Dynamic) {}
    double ticks = 0;
    void init() override {
        for (int i = 0; i < 50; ++i)
            runPeriodically(100 + i * 10, runtime::Dynamic(runtime::makeFunction([this](const runtime::List&) {
                                ++ticks;
                                return runtime::Dynamic();
                            })),
                            nullptr);
    }
};

RUNTIME_CLASS_TABLE(Design_101_101_Drift, "scripts.Design_101_101_Drift")
    RUNTIME_FIELD(steps)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(step)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorScript::ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_101_101_Drift)

RUNTIME_CLASS_TABLE(Design_102_102_Blink, "scripts.Design_102_102_Blink")
    RUNTIME_FIELD(shown)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(step)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorScript::ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_102_102_Blink)

RUNTIME_CLASS_TABLE(Design_103_103_Clock, "scripts.Design_103_103_Clock")
    RUNTIME_FIELD(ticks)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_103_103_Clock)

}  // namespace scripts

namespace {

using namespace benchgame;
namespace physics = com::corvex::physics;

constexpr int ACTORS = 500, PAIRS = 20, GROUP = 4;
constexpr int BUSY_SCENE = 1, PLAIN_SCENE = 2;

/// 460 single actors on a grid, apart, and 20 pairs resting side by side,
/// all at rest and without gravity.
void placeActors(SceneDef& s, int typeID) {
    int aid = 0;
    for (int i = 0; i < ACTORS - 2 * PAIRS; ++i)
        s.actors.push_back(placement(aid++, typeID, GROUP, 16 + (i % 23) * 20, 16 + (i / 23) * 20));
    for (int p = 0; p < PAIRS; ++p) {
        const int x = 20 + (p % 10) * 44, y = 424 - (p / 10) * 14;
        s.actors.push_back(placement(aid++, typeID, GROUP, x, y));
        s.actors.push_back(placement(aid++, typeID, GROUP, x + 12, y));
    }
}

GameDef game() {
    GameDef g;
    g.groups = {{GROUP, "Walkers"}};
    g.collide = {{GROUP, GROUP}};
    g.resources = json::array({sprite(1, "Walker", 12, 12),
                               actorType(30, "Busy", 1, GROUP, 0, Body::DYNAMIC, {101, 102}, true),
                               actorType(31, "Plain", 1, GROUP, 0, Body::DYNAMIC, {}, true)});
    g.behaviors = json::array({behavior(101, "Drift", "actor"), behavior(102, "Blink", "actor"),
                               behavior(103, "Clock", "scene")});
    SceneDef busy;
    busy.id = BUSY_SCENE;
    busy.name = "Busy";
    busy.behaviors = {103};
    placeActors(busy, 30);
    SceneDef plain;
    plain.id = PLAIN_SCENE;
    plain.name = "Plain";
    placeActors(plain, 31);
    g.scenes = {busy, plain};
    return g;
}

int touchingContacts(physics::B2World& world) {
    std::set<const physics::B2Contact*> seen;
    for (auto b = world.getBodyList(); b; b = b->getNext())
        for (const auto& c : b->getContactList())
            if (c && c->isTouching()) seen.insert(c.get());
    return static_cast<int>(seen.size());
}

int tasksOf(com::corvex::Engine& engine) { return engine.tasks ? static_cast<int>(engine.tasks->size()) : 0; }

void BM_EngineStep500ActorsWithBehaviors(benchmark::State& state) {
    install(game());
    // Two engines side by side, each on its own reading of the game: the
    // statics they share (screen, camera, scale) are the same for both.
    RunningEngine busy(BUSY_SCENE);
    auto busyEngine = busy.engine;
    forgetReadGame();
    RunningEngine plain(PLAIN_SCENE);
    auto plainEngine = plain.engine;
    auto stepOf = [](const std::shared_ptr<com::corvex::Engine>& e) {
        return [e] {
            com::corvex::Engine::engine = e;
            com::corvex::behavior::Script::engine = e;
            e->update(com::corvex::Engine::STEP_SIZE);
        };
    };
    auto busyStep = stepOf(busyEngine), plainStep = stepOf(plainEngine);
    for (int i = 0; i < 50; ++i) {
        busyStep();
        plainStep();
    }
    for (auto _ : state) {
        auto s = bench::sideBySide(busyStep, plainStep, 15, 20e-3);
        bench::report(state, s, "vs_no_behaviors");
        state.counters["step_us"] = s.mine * 1e6;
        state.counters["goal_us"] = 1000;
    }
    state.counters["contacts"] = touchingContacts(*busyEngine->world);
    state.counters["plain_contacts"] = touchingContacts(*plainEngine->world);
    state.counters["tasks"] = tasksOf(*busyEngine);
    state.counters["update_listeners"] = [&] {
        double n = 0;
        for (auto& [id, v] : *busyEngine->allActors)
            if (auto a = v.objectAs<com::corvex::models::Actor>(); a && a->whenUpdatedListeners)
                n += static_cast<double>(a->whenUpdatedListeners->size());
        return n;
    }();
    // Each engine tears its own scene down, the running one last.
    com::corvex::Engine::engine = plainEngine;
    com::corvex::behavior::Script::engine = plainEngine;
}
BENCHMARK(BM_EngineStep500ActorsWithBehaviors)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A plain world of the same 500 boxes, made and freed.
void plainWorldOf500() {
    b2World world(b2Vec2(0, 0));
    b2PolygonShape box;
    box.SetAsBox(0.6f, 0.6f);
    for (int i = 0; i < ACTORS; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(1.6f + (i % 23) * 2.0f, 1.6f + (i / 23) * 2.0f);
        world.CreateBody(&def)->CreateFixture(&box, 1);
    }
    benchmark::DoNotOptimize(world.GetBodyCount());
}

void BM_SceneSwitch500Actors(benchmark::State& state) {
    install(game());
    RunningEngine running(BUSY_SCENE);
    int actors = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { running.switchTo(BUSY_SCENE); }, plainWorldOf500, 7, 50e-3);
        bench::report(state, s, "vs_box2d_bodies");
        state.counters["switch_ms"] = s.mine * 1e3;
    }
    for (auto& [id, v] : *running.engine->allActors)
        if (auto a = v.objectAs<com::corvex::models::Actor>(); a && !a->isCamera) ++actors;
    state.counters["actors"] = actors;
    state.counters["tasks"] = tasksOf(*running.engine);
}
BENCHMARK(BM_SceneSwitch500Actors)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
