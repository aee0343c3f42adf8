// What the room's behaviours cost an update step: the scene's z physics,
// the world manager and the renderer's frame, with 20 actors that fall,
// jump and walk four ways and one the camera follows, beside the same
// facade calls made directly (what the behaviours add is their listeners,
// their enabled tests and their messages by name), and as a share of the
// 15.4 ms frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/TimedTask.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsoBenchStage.h"

namespace {

using game::facade::BrenicEngine;
using isobench::Script;
// Builds a room of actors with scripted behaviours and compares a step driven through their
// listeners with the same kind of work called directly. The Room constructor prepares floor,
// gravity, scene behaviours and actors, in that order. After a warm-up, step and plainStep are
// timed side by side on that one room, so each continues from the state the other left. The
// behaviours' time is then divided by this frame length.
constexpr double FRAME_SECONDS = 15.4e-3;

// Owns the scene under test. The managers are kept here so the destructor can shut the behaviours
// down while the engine held by the base class still exists, since a destructor's body runs before
// its bases are destroyed.
struct Room : isobench::Stage {
    std::vector<std::shared_ptr<com::corvex::behavior::BehaviorManager>> managers;
    std::vector<isobench::ActorPtr> actors;

    Room() {
        engine->behaviors = std::make_shared<com::corvex::behavior::BehaviorManager>();
        managers.push_back(engine->behaviors);
        image("plain", std::make_shared<platform::BitmapData>(16, 16, true, 0xFF808080u));
        for (int row = 0; row < 40; ++row)
            for (int col = 0; col < 40; ++col) BrenicEngine::setFloor(row, col, 0, true);
        BrenicEngine::setIsometricGravity(0, 0, 500);
        // The scene behaviours are attached before any value is set or message sent, because those
        // calls find a behaviour by the name given here.
        attach(nullptr, "Isometric Physics", "scripts.Design_285_285_IsometricPhysics");
        attach(nullptr, "General Game Manager", "scripts.Design_651_651_GeneralGameManager");
        attach(nullptr, "Isometric Renderer", "scripts.Design_208_208_IsometricRenderer");
        Script::setValueForScene("Isometric Physics", "_GravityReady", runtime::Dynamic(true));
        Script::shoutToScene("_customEvent_EnableVelocity", nullptr);
        Script::setValueForScene("Isometric Renderer", "_Ready", runtime::Dynamic(true));
        auto body = type(1, 16, 16, 0xFF808080u);
        // Twenty-one actors: the first carries the camera behaviour as well, the other twenty only
        // jump and walk. They stand in rows of seven, so i = 20 starts at x = 40 + 50 * 6 = 340
        // and y = 40 + 60 * 2 = 160.
        for (int i = 0; i < 21; ++i) {
            auto a = Script::createRecycledActor(body, 40.0 + 50 * (i % 7), 40.0 + 60 * (i / 7), 0);
            BrenicEngine::makeActorIsometric2(a, 0, std::string("plain"));
            BrenicEngine::setZGravity(a, true);
            BrenicEngine::setZFloor(a, true);
            attach(a, "Jump", "scripts.Design_28_28_IsometricJump");
            attach(a, "Walk", "scripts.Design_27_27_4WayMovement");
            if (i == 0) attach(a, "Camera Follow", "scripts.Design_644_644_CameraFollow");
            a->say("Walk", "_customEvent_Ready", nullptr);
            actors.push_back(a);
        }
    }
    ~Room() {
        for (auto& m : managers) m->destroy();
    }
    // Gives a behaviour to an actor, or to the scene when the actor is null. An actor's first
    // behaviour creates its manager and later ones reuse it, so Jump and Walk share one.
    void attach(const isobench::ActorPtr& a, const std::string& name, const std::string& classname) {
        auto manager = engine->behaviors;
        runtime::ObjectPtr owner = engine;
        if (a) {
            a->behaviors = a->behaviors ? a->behaviors : std::make_shared<com::corvex::behavior::BehaviorManager>();
            manager = a->behaviors;
            managers.push_back(manager);
            owner = a;
        }
        auto b = std::make_shared<com::corvex::behavior::Behavior>(owner, engine, 0, name, classname, true, false,
                                                                   std::make_shared<runtime::TextMap>(),
                                                                   a ? "actor" : "scene", false);
        manager->add(b);
        b->initScript(true);
        // init runs only after initScript, and only if that left a script in place.
        if (b->script) b->script->init();
    }
    static void call(const runtime::ListPtr& listeners, const runtime::List& args) {
        if (!listeners) return;
        // Walks a copy, so a listener that adds or removes listeners during its call cannot
        // invalidate the loop; such changes show from the next call on.
        const runtime::List copy = *listeners;
        for (const auto& l : copy) l.call(args);
    }
    /// One update step and one drawn frame through the behaviours.
    void step() {
        // Indexing with a fresh size check tolerates tasks being appended by an update. A missing
        // task list, finished tasks and entries of another type are passed over.
        for (std::size_t i = 0; engine->tasks && i < engine->tasks->size(); ++i)
            if (auto t = (*engine->tasks)[i].objectAs<com::corvex::behavior::TimedTask>(); t && !t->done) t->update(10);
        const runtime::List args{runtime::Dynamic(10.0)};
        call(engine->whenUpdatedListeners, args);
        for (const auto& a : actors) {
            // The move message goes out before this actor's update listeners run, so they can act
            // on it within the same step.
            a->say("Walk", "_customEvent_MoveRight", nullptr);
            call(a->whenUpdatedListeners, args);
        }
        call(engine->whenDrawingListeners, {runtime::Dynamic(g), runtime::Dynamic(0), runtime::Dynamic(0)});
    }
    /// The same facade work called directly.
    void plainStep() {
        BrenicEngine::gravityIteration();
        BrenicEngine::velocityIteration();
        for (const auto& a : actors) {
            // The push stops once the actor reaches a speed of 30, so repeated steps do not
            // accelerate it without end.
            if (a->getXVelocity() < 30) a->applyImpulse(1, 0, 9);
            // Damps sideways motion by a constant factor: 10 becomes 7, then 4.9.
            a->setYVelocity(0.7 * a->getYVelocity());
        }
        BrenicEngine::MDSUpdate();
    }
};

void BM_RoomBehaviorsStep(benchmark::State& state) {
    Room room;
    // These untimed steps carry the actors past their starting state before anything is measured.
    for (int i = 0; i < 50; ++i) room.step();
    bench::SideBySide s;
    for (auto _ : state)
        s = bench::sideBySide<bench::ThreadCpuClock>([&] { room.step(); }, [&] { room.plainStep(); }, 15);
    bench::report(state, s, "vs_direct_calls");
    // The measured time is in seconds, like the frame length: a step of 154 microseconds gives
    // 0.01.
    state.counters["share_of_frame"] = s.mine / FRAME_SECONDS;
}
// One iteration is enough because sideBySide does its own repeated timing inside the loop body.
BENCHMARK(BM_RoomBehaviorsStep)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
