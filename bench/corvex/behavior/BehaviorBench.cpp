// Messages and attributes by name through a BehaviorManager against direct
// C++ calls and member access, timed side by side in the same run (see
// bench/SideBySide.h):
// - a shout to 200 scene behaviours, each answering the message, against a
//   plain loop calling the same handler on 200 objects;
// - a say, an attribute read and an attribute write through the manager,
//   and a get, set and call by name on a behaviour's script (its class
//   table, with the whole scripting interface above it), each against the
//   direct member access.
// Allocations per call are counted by the binary's counting operator new
// (bench/CountingNew.h) and reported as the counter "allocs".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "SideBySide.h"

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/ClassTable.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

// ---------------------------------------------------------------------------
// The scene behaviour of the bench, shaped as the game's generated classes are.

namespace scripts {

class Design_90_90_BenchListener : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_90_90_BenchListener, com::corvex::behavior::SceneScript)

    Design_90_90_BenchListener(std::int32_t, std::shared_ptr<com::corvex::Engine>) {
        (*nameMap)["Hits"] = runtime::Dynamic("_Hits");
        (*nameMap)["Speed"] = runtime::Dynamic("_Speed");
    }

    double _Hits = 0;
    double _Speed = 1;

    /// The handler of the message that the bench sends.
    __attribute__((noinline)) runtime::Dynamic _customEvent_tick(double by) {
        _Hits += by;
        return runtime::Dynamic(_Hits);
    }
};

RUNTIME_CLASS_TABLE(Design_90_90_BenchListener, "scripts.Design_90_90_BenchListener")
    RUNTIME_FIELD(_Hits)
    RUNTIME_FIELD(_Speed)
    RUNTIME_METHOD(_customEvent_tick)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::shared_ptr<com::corvex::Engine>)
RUNTIME_CLASS_TABLE_END(Design_90_90_BenchListener)

}  // namespace scripts

namespace {

using com::corvex::behavior::Behavior;
using com::corvex::behavior::BehaviorManager;
using Listener = scripts::Design_90_90_BenchListener;

constexpr int BEHAVIORS = 200;

/// The handler as a plain object has it, for the direct side.
struct Plain {
    double hits = 0;
    double speed = 1;
    __attribute__((noinline)) runtime::Dynamic tick(double by) {
        hits += by;
        return runtime::Dynamic(hits);
    }
};

/// A scene's manager with 200 enabled behaviours of the bench class, named
/// "B0" to "B199", their scripts made and initialised.
struct SceneBehaviors {
    std::shared_ptr<com::corvex::Engine> engine = std::make_shared<com::corvex::Engine>();
    std::shared_ptr<BehaviorManager> manager = std::make_shared<BehaviorManager>();
    std::vector<std::shared_ptr<Listener>> scripts;
    SceneBehaviors() {
        for (int i = 0; i < BEHAVIORS; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "B%d", i);
            auto b = std::make_shared<Behavior>(engine, engine, 90, std::string(name),
                                                "scripts.Design_90_90_BenchListener", true, false,
                                                std::make_shared<runtime::TextMap>(), "scene", false);
            manager->add(b);
        }
        manager->initScripts();
        for (const auto& v : *manager->behaviors)
            scripts.push_back(std::dynamic_pointer_cast<Listener>(v.objectAs<Behavior>()->script));
    }
    bool complete() const {
        for (const auto& s : scripts)
            if (!s) return false;
        return scripts.size() == BEHAVIORS;
    }
};

/// The side-by-side timing in nanoseconds, with the allocations per call of
/// both sides.
template <class A, class B>
void compare(benchmark::State& state, A&& mine, B&& direct) {
    for (auto _ : state) {
        auto s = bench::sideBySide(mine, direct, 15, 2e-3);
        state.counters["x_direct"] = s.ratio();
        state.counters["mine_ns"] = s.mine * 1e9;
        state.counters["direct_ns"] = s.library * 1e9;
    }
    state.counters["allocs"] = bench::allocationsPer(1000, mine);
    state.counters["direct_allocs"] = bench::allocationsPer(1000, direct);
}

// Whether every bench behaviour was made; a benchmark without them is
// skipped with the reason.
bool made(benchmark::State& state, const SceneBehaviors& scene) {
    if (scene.complete()) return true;
    state.SkipWithError("the bench behaviours were not created");
    return false;
}

void BM_ShoutTo200Behaviors(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    std::vector<std::unique_ptr<Plain>> plain;
    for (int i = 0; i < BEHAVIORS; ++i) plain.push_back(std::make_unique<Plain>());
    const std::string message = "_customEvent_tick";
    const auto args = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(1.0)});
    compare(
        state,
        [&] {
            runtime::Dynamic r = scene.manager->call(message, args);
            benchmark::DoNotOptimize(r);
        },
        [&] {
            runtime::Dynamic r;
            for (auto& p : plain) r = p->tick(1.0);
            benchmark::DoNotOptimize(r);
        });
    // Every behaviour heard every shout.
    if (scene.scripts.front()->_Hits != scene.scripts.back()->_Hits || scene.scripts.back()->_Hits == 0)
        state.SkipWithError("a behaviour missed the shout");
}
BENCHMARK(BM_ShoutTo200Behaviors)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SayToOneBehavior(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    Plain plain;
    const std::string name = "B117", message = "_customEvent_tick";
    const auto args = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(1.0)});
    compare(
        state,
        [&] {
            runtime::Dynamic r = scene.manager->call2(name, message, args);
            benchmark::DoNotOptimize(r);
        },
        [&] {
            benchmark::DoNotOptimize(&plain);
            runtime::Dynamic r = plain.tick(1.0);
            benchmark::DoNotOptimize(r);
        });
    if (scene.scripts[117]->_Hits == 0) state.SkipWithError("the say did not arrive");
}
BENCHMARK(BM_SayToOneBehavior)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GetAttributeOfBehavior(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    Plain plain;
    const std::string name = "B117", attribute = "Speed";
    scene.scripts[117]->_Speed = 2.5;
    compare(
        state,
        [&] {
            runtime::Dynamic r = scene.manager->getAttribute(name, attribute);
            benchmark::DoNotOptimize(r);
        },
        [&] {
            benchmark::DoNotOptimize(&plain);
            runtime::Dynamic r(plain.speed);
            benchmark::DoNotOptimize(r);
        });
    if (scene.manager->getAttribute(name, attribute) != runtime::Dynamic(2.5))
        state.SkipWithError("the attribute read the wrong field");
}
BENCHMARK(BM_GetAttributeOfBehavior)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SetAttributeOfBehavior(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    Plain plain;
    const std::string name = "B117", field = "_Speed";
    const runtime::Dynamic value(3.5);
    compare(
        state,
        [&] { scene.manager->setAttribute(name, field, value); },
        [&] {
            benchmark::DoNotOptimize(&plain);
            plain.speed = value.toFloat();
            benchmark::ClobberMemory();
        });
    if (scene.scripts[117]->_Speed != 3.5) state.SkipWithError("the attribute was not written");
}
BENCHMARK(BM_SetAttributeOfBehavior)->Iterations(1)->Unit(benchmark::kMillisecond);

// By name on the script itself: its class's table first, then the tables of
// SceneScript and Script (the whole scripting interface) above it.
void BM_ScriptGetFieldByName(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    auto script = scene.scripts[117];
    Plain plain;
    compare(
        state,
        [&] {
            runtime::Dynamic r = script->getFieldByName("_Speed");
            benchmark::DoNotOptimize(r);
        },
        [&] {
            benchmark::DoNotOptimize(&plain);
            runtime::Dynamic r(plain.speed);
            benchmark::DoNotOptimize(r);
        });
}
BENCHMARK(BM_ScriptGetFieldByName)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ScriptSetFieldByName(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    auto script = scene.scripts[117];
    Plain plain;
    const runtime::Dynamic value(3.5);
    compare(
        state,
        [&] {
            runtime::Dynamic r = script->setFieldByName("_Speed", value);
            benchmark::DoNotOptimize(r);
        },
        [&] {
            benchmark::DoNotOptimize(&plain);
            plain.speed = value.toFloat();
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_ScriptSetFieldByName)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ScriptCallByName(benchmark::State& state) {
    SceneBehaviors scene;
    if (!made(state, scene)) return;
    auto script = scene.scripts[117];
    Plain plain;
    const runtime::List args{runtime::Dynamic(1.0)};
    compare(
        state,
        [&] {
            runtime::Dynamic r = script->getFieldByName("_customEvent_tick").call(args);
            benchmark::DoNotOptimize(r);
        },
        [&] {
            benchmark::DoNotOptimize(&plain);
            runtime::Dynamic r = plain.tick(1.0);
            benchmark::DoNotOptimize(r);
        });
}
BENCHMARK(BM_ScriptCallByName)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
