// What the attribute state machine costs an update step: 1,000 actors,
// each with a machine of four states (idle, walk, attack, dmg) bound as the
// enemy behaviour binds them, run by their own timed tasks as the engine's
// step runs them: the continuous message in every step, the clock's tick
// (expiry, then frame message) in every tenth, and a state change whenever
// the expiry passes (every third tick, as a handler would force it). Beside
// it the same machines as a plain switch over the four states, on a struct
// per actor, with the same two tasks per actor sending the same messages
// to the same actors. Messages go to actors without behaviours, so both
// sides pay the same for a send.
//
// Reported: the time of one step of the 1,000 machines (mine_us), the
// switch's (library_us), their ratio, the step's share of the 15.4 ms
// frame and the allocations per step after a warm-up, of the machines and
// of the switch (the engine's call of a task makes its argument list).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "SideBySide.h"
#include "game/actors/StateManager.h"
#include "game/actors/YSMMacros.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/behavior/TimedTask.h"
#include "game/iso/IsoBenchStage.h"
#include "runtime/Function.h"

namespace {

using namespace isobench;
using game::actors::StateManager;
using game::actors::YSMMacros;

constexpr double FRAME_SECONDS = 15.4e-3;
constexpr int ACTORS = 1000;
constexpr int TICK = 10;      // steps per tick of the clock
constexpr double LASTS = 3;   // ticks a state lasts

const std::array<std::string, 4> STATES = {"idle", "walk", "attack", "dmg"};

/// The bindings of each state, as (control, event).
struct Binding {
    const char* control;
    const char* event;
};
const std::vector<Binding> BINDINGS[4] = {
    {{"FrameEvent", "checkattack"}, {"ContinuousEvent", "doStop"}},
    {{"InitEvent", "initwalk"}, {"FrameEvent", "checkattack"}, {"ContinuousEvent", "doWalk"}},
    {{"InitEvent", "initattack"}, {"ContinuousEvent", "doStop"}},
    {{"InitEvent", "initdmg"}, {"FrameEvent", "dodmg"}},
};

/// The same machine written as a switch: what each state sends, fixed.
struct Plain {
    ActorPtr actor;
    int state = 0;
    double clock = 0;
    double expiry = 0;
};

using TaskPtr = std::shared_ptr<com::corvex::behavior::TimedTask>;

/// The engine's task made last (by the call just before).
TaskPtr lastTask() { return Engine::engine->tasks->back().objectAs<com::corvex::behavior::TimedTask>(); }

struct Machines {
    Stage stage;
    std::vector<ActorPtr> actors;
    /// Per actor its clock task, then its continuous task.
    std::vector<TaskPtr> tasks;
    std::vector<Plain> plain;
    std::vector<TaskPtr> plainTasks;
    int steps = 0;
    int plainSteps = 0;
    // The messages of the switch, made once.
    std::array<std::string, 4> continuous, frame, init;
    std::array<std::string, 4> animation;

    Machines() {
        const ActorTypePtr body = stage.type(1, 16, 16, 0xFF808080u,
                                             {"default", "idle-2", "walk-2", "attack-2", "dmg-2"});
        for (int s = 0; s < 4; ++s) {
            for (const Binding& b : BINDINGS[s]) {
                const std::string event = std::string("_customEvent_") + b.event;
                if (std::string(b.control) == "ContinuousEvent") continuous[s] = event;
                if (std::string(b.control) == "FrameEvent") frame[s] = event;
                if (std::string(b.control) == "InitEvent") init[s] = event;
            }
            animation[s] = STATES[s] + "-2";
        }
        plain.reserve(ACTORS);
        for (int i = 0; i < ACTORS; ++i) {
            ActorPtr a = stage.actor(body, (i % 40) * 32, (i / 40) * 32, 0);
            StateManager::initStateManager2(a);
            tasks.push_back(lastTask());
            StateManager::initControlContinuous(a);
            tasks.push_back(lastTask());
            for (int s = 0; s < 4; ++s)
                for (const Binding& b : BINDINGS[s])
                    StateManager::addControlEvent(a, STATES[s], std::string(b.control), std::string(b.event));
            StateManager::setDirection(a, std::string("2"));
            StateManager::forceState(a, STATES[i % 4]);
            YSMMacros::setExpiry(a, LASTS);
            actors.push_back(a);

            plain.push_back(Plain{stage.actor(body, (i % 40) * 32, (i / 40) * 32, 0), i % 4, 0, LASTS});
            Plain* p = &plain.back();
            p->actor->setAnimation(STATES[i % 4] + "-2");
            com::corvex::behavior::Script::runPeriodically(
                TICK * 10, runtime::makeFunction([this, p](const runtime::List&) { plainTick(*p); }), p->actor);
            plainTasks.push_back(lastTask());
            com::corvex::behavior::Script::runPeriodically(
                0, runtime::makeFunction([this, p](const runtime::List&) { plainContinuous(*p); }), p->actor);
            plainTasks.push_back(lastTask());
        }
    }

    /// One step of every machine: its tasks, and after a tick the
    /// handler's part: a passed expiry moves on to the next state.
    void step() {
        const bool tick = ++steps % TICK == 0;
        for (std::size_t i = 0; i < actors.size(); ++i) {
            tasks[2 * i]->update(Engine::STEP_SIZE);
            if (tick && YSMMacros::getExpiry(actors[i]) == 0) {
                const ActorPtr& a = actors[i];
                const auto current = YSMMacros::getState(a);
                int s = 0;
                while (s < 3 && STATES[static_cast<std::size_t>(s)] != current) ++s;
                StateManager::forceState(a, STATES[static_cast<std::size_t>((s + 1) % 4)]);
                YSMMacros::setExpiry(a, YSMMacros::getStateClock(a) + LASTS);
            }
            tasks[2 * i + 1]->update(Engine::STEP_SIZE);
        }
    }

    static void send(const ActorPtr& a, const std::string& message) {
        if (!message.empty()) a->shout(message, nullptr);
    }

    void plainContinuous(Plain& p) {
        switch (p.state) {
            case 0: send(p.actor, continuous[0]); break;
            case 1: send(p.actor, continuous[1]); break;
            case 2: send(p.actor, continuous[2]); break;
            default: send(p.actor, continuous[3]); break;
        }
    }

    void plainTick(Plain& p) {
        const double e = p.expiry;
        p.clock += 1;
        if (e > 0 && p.clock > e) p.expiry = 0;
        send(p.actor, frame[static_cast<std::size_t>(p.state)]);
        if (p.expiry == 0) {
            switch (p.state) {
                case 0: p.state = 1; break;
                case 1: p.state = 2; break;
                case 2: p.state = 3; break;
                default: p.state = 0; break;
            }
            p.actor->setAnimation(animation[static_cast<std::size_t>(p.state)]);
            send(p.actor, init[static_cast<std::size_t>(p.state)]);
            p.expiry = p.clock + LASTS;
        }
    }

    void plainStep() {
        ++plainSteps;
        for (const TaskPtr& t : plainTasks) t->update(Engine::STEP_SIZE);
    }
};

void BM_StateMachineStep(benchmark::State& state) {
    Machines m;
    for (int i = 0; i < 200; ++i) {
        m.step();
        m.plainStep();
    }
    const double allocations = bench::allocationsPer(200, [&] { m.step(); });
    const double plainAllocations = bench::allocationsPer(200, [&] { m.plainStep(); });
    bench::SideBySide s;
    for (auto _ : state)
        s = bench::sideBySide<bench::ThreadCpuClock>([&] { m.step(); }, [&] { m.plainStep(); }, 31);
    bench::report(state, s, "vs_plain_switch");
    state.counters["share_of_frame"] = s.mine / FRAME_SECONDS;
    state.counters["allocs_per_step"] = allocations;
    state.counters["plain_allocs_per_step"] = plainAllocations;
}
BENCHMARK(BM_StateMachineStep)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
