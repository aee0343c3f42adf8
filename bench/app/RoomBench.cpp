// The isometric game's first room, the whole process headless, as the
// end-to-end tests run it: a frame of Room A with the player walking among
// its twenty villagers under four lights (three of the map and the lamp),
// beside a frame of the title in the same run; and the loading of each of
// the temple's rooms, one chunk a frame, its largest chunk beside the
// title's frame. A frame of the test map "Drill Hall" with its twenty
// guards awake and pursuing the player, beside the same hall with the
// guards asleep, and the guards' brains within it. Frames are reported as
// shares of the 15.4 ms frame; and the dark cellar with the lamp carried,
// the process's CPU per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "SideBySide.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/StateManager.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "platform/storage/SharedObject.h"
#include "scripts/enemies/Design_423_423_EnemyManager.h"
#include "scripts/scene/RoomBehaviors.h"

namespace {

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
constexpr double FRAME_SECONDS = 0.0154;

struct Temp {
    fs::path path = fs::temp_directory_path() / ("brenic-room-bench-" + std::to_string(::getpid()));
    Temp() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Temp() { fs::remove_all(path); }
};

double secondsOf(ScenarioRunner& r, long frames) {
    const auto t0 = std::chrono::steady_clock::now();
    r.frames(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(frames);
}

std::shared_ptr<scripts::Design_207_207_LoadMetaScene> loader() {
    auto e = com::corvex::Engine::engine;
    if (!e || !e->behaviors || !e->behaviors->cache) return nullptr;
    auto it = e->behaviors->cache->find("Load Meta Scene");
    if (it == e->behaviors->cache->end()) return nullptr;
    auto b = it->second.objectAs<com::corvex::behavior::Behavior>();
    return b ? std::dynamic_pointer_cast<scripts::Design_207_207_LoadMetaScene>(b->script) : nullptr;
}

/// The frames from New Game to the room: the longest by the wall clock,
/// and the longest wait of one (its wall clock less the main thread's CPU:
/// a wait for the disk, or for a core).
struct NewGame {
    double longest = 0, longestWait = 0;
};

/// The game from its silent boot through the title (whose frame `title`
/// times) into the room (the game's start map, or the one named) with its
/// player made; null when it did not get there.
std::unique_ptr<ScenarioRunner> toTheRoom(const Temp& temp, double& title, const std::string& map = "",
                                          NewGame* newGame = nullptr) {
    platform::SharedObjectStore::get().setDirectory(temp.path / "saves");
    const fs::path game = map.empty() ? e2e::copyStartingOn(temp.path, 3) : e2e::copyStartingOnMap(temp.path, map);
    if (game.empty()) return nullptr;
    auto r = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
    if (!r->untilScene(16, 400)) return nullptr;
    r->frames(5);
    r->tap("A");
    if (!r->untilScene(15, 120)) return nullptr;
    r->frames(60);
    title = secondsOf(*r, 200);
    const auto there = [] { return game::player::Player::yactor && ScenarioRunner::actorCount("Explorer") == 1; };
    r->press("ENTER");
    for (int frame = 0; !there(); ++frame) {
        if (frame == 600) return nullptr;
        const auto c0 = bench::ThreadCpuClock::now();
        const double wall = secondsOf(*r, 1);
        const double cpu = std::chrono::duration<double>(bench::ThreadCpuClock::now() - c0).count();
        if (frame == 0) r->release("ENTER");
        if (newGame) {
            newGame->longest = std::max(newGame->longest, wall);
            newGame->longestWait = std::max(newGame->longestWait, wall - cpu);
        }
    }
    return r;
}

void BM_RoomFrame(benchmark::State& state) {
    Temp temp;
    double title = 0;
    NewGame newGame;
    auto r = toTheRoom(temp, title, "", &newGame);
    if (!r) return state.SkipWithError("the room was not reached");
    r->frames(60);
    std::vector<double> frames;
    const char* keys[] = {"RIGHT", "LEFT"};
    int k = 0;
    for (auto _ : state) {
        // The player walks to and fro: 40 frames each way.
        r->press(keys[k]);
        frames.push_back(secondsOf(*r, 40));
        r->release(keys[k]);
        k = 1 - k;
    }
    std::sort(frames.begin(), frames.end());
    const double room = frames[frames.size() / 2];
    state.counters["room_ms"] = room * 1e3;
    state.counters["title_ms"] = title * 1e3;
    state.counters["room_share_of_frame"] = room / FRAME_SECONDS;
    state.counters["title_share_of_frame"] = title / FRAME_SECONDS;
    state.counters["room_to_title"] = title > 0 ? room / title : 0;
    state.counters["villagers"] = ScenarioRunner::actorCount("Villager");
    // New Game saves a fresh game: no frame of it waits for the disk.
    state.counters["new_game_longest_frame_ms"] = newGame.longest * 1e3;
    state.counters["new_game_longest_wait_ms"] = newGame.longestWait * 1e3;
}
BENCHMARK(BM_RoomFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The process's CPU seconds so far (every thread's: the worker pool's too).
double processSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The dark cellar with the lamp carried: the lamp taken from its star in
// the hall, the player made in the cellar's scene and walked about under
// the lamp, the torches and the window. The process's CPU time per frame
// (all its threads: the walls are relit on the worker pool) and its wall
// time, as shares of the frame, beside the title's frame.
void BM_CellarFrameWithTheLamp(benchmark::State& state) {
    Temp temp;
    double title = 0;
    auto r = toTheRoom(temp, title);
    if (!r) return state.SkipWithError("the room was not reached");
    r->frames(60);
    // The lamp's star gives the lamp, as Enter on it does.
    (*com::corvex::Engine::engine->gameAttributes)["Has Lamp"] = runtime::Dynamic(true);
    (*com::corvex::Engine::engine->gameAttributes)["Current Lamp"] = runtime::Dynamic(std::string("Oil Lamp"));
    if (game::facade::BrenicEngine::countInventoryByName("Oil Lamp") == 0)
        game::facade::BrenicEngine::addInventoryByName("Oil Lamp");
    const auto cellar = game::resources::ResourceHandler::getMapData(std::string("Cellar"));
    if (!cellar) return state.SkipWithError("no cellar");
    game::actors::World::changeMap(cellar, 3.5 * 32, 2.5 * 32, 0);
    if (!r->until([] { return game::player::Player::yactor && game::player::Player::yactor->light &&
                              ScenarioRunner::actorCount("Explorer") == 1; }, 600))
        return state.SkipWithError("the cellar was not lit");
    r->frames(60);
    std::vector<double> cpu, wall;
    // Down, right, up, left: 30 frames each, so the lamp crosses cells.
    const char* keys[] = {"DOWN", "RIGHT", "UP", "LEFT"};
    int k = 0;
    for (auto _ : state) {
        r->press(keys[k]);
        const double c0 = processSeconds();
        wall.push_back(secondsOf(*r, 30));
        cpu.push_back((processSeconds() - c0) / 30);
        r->release(keys[k]);
        k = (k + 1) % 4;
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    const double c = cpu[cpu.size() / 2], w = wall[wall.size() / 2];
    state.counters["cpu_ms"] = c * 1e3;
    state.counters["wall_ms"] = w * 1e3;
    state.counters["cpu_share_of_frame"] = c / FRAME_SECONDS;
    state.counters["wall_share_of_frame"] = w / FRAME_SECONDS;
    state.counters["title_share_of_frame"] = title / FRAME_SECONDS;
    state.counters["cpu_to_title"] = title > 0 ? c / title : 0;
}
BENCHMARK(BM_CellarFrameWithTheLamp)->Iterations(12)->Unit(benchmark::kMillisecond);

// Each of the temple's rooms loaded as an exit loads it (the world's change
// of map, the player kept for the next room, the scene reloaded), a chunk
// a frame. Each loading frame is timed by the wall clock and by the
// thread's CPU clock: on a shared machine the wall clock also counts the
// waits for a core, which the frame's own work does not cause. The frame
// that begins the loading makes the new scene (its step draws plain walls
// only): it is counted apart, as the start frame; and so are the frames
// from the exit to it (the fade out, whose last frame tears the room left
// down), by the largest of them.
void BM_RoomLoadingChunks(benchmark::State& state) {
    using com::corvex::behavior::Script;
    Temp temp;
    double title = 0;
    auto r = toTheRoom(temp, title);
    if (!r) return state.SkipWithError("the room was not reached");
    r->frames(30);
    const char* rooms[] = {"Room A", "Atrium", "Cellar"};
    struct Room {
        double largestCpu = 0, largestWall = 0, total = 0, largestStartCpu = 0, largestLeaveCpu = 0;
        long chunks = 0;
    };
    Room of[3];
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            Room& room = of[i];
            const auto target = game::resources::ResourceHandler::getMapData(std::string(rooms[i]));
            if (!target || !game::actors::World::currentWorld) return state.SkipWithError("no world or no room");
            // The loader of the room left, done: the new scene's is timed
            // from the frame that begins its loading on.
            const auto left = loader();
            // The player comes in on the cell of row 1, column 2, as the
            // stairs between the rooms bring it.
            game::actors::World::currentWorld->changeMap(target, 2 * 32 + 16, 1 * 32 + 16, 0);
            const auto frameCpu = [&r](double& wall) {
                const auto c0 = bench::ThreadCpuClock::now();
                wall = secondsOf(*r, 1);
                return std::chrono::duration<double>(bench::ThreadCpuClock::now() - c0).count();
            };
            bool gone = false;
            for (int k = 0; k < 120 && !gone; ++k) {
                double wall = 0;
                room.largestLeaveCpu = std::max(room.largestLeaveCpu, frameCpu(wall));
                gone = ScenarioRunner::actorCount("Explorer") == 0;
            }
            if (!gone) return state.SkipWithError("the room did not reload");
            bool started = false;
            for (int waited = 0;;) {
                double s = 0;
                const double cpu = frameCpu(s);
                const auto l = loader();
                if (!l || l == left || l->_ChunkSize <= 0) {
                    room.largestLeaveCpu = std::max(room.largestLeaveCpu, cpu);
                    if (++waited > 120) return state.SkipWithError("the loading did not start");
                    continue;
                }
                if (!started) {
                    started = true;
                    room.largestStartCpu = std::max(room.largestStartCpu, cpu);
                    if (l->_LoadingComplete) break;
                    continue;
                }
                room.largestWall = std::max(room.largestWall, s);
                room.largestCpu = std::max(room.largestCpu, cpu);
                room.total += s;
                ++room.chunks;
                if (l->_LoadingComplete || room.chunks > 100000) break;
            }
            if (!r->until([] { return ScenarioRunner::actorCount("Explorer") == 1; }, 400))
                return state.SkipWithError((std::string("no player in ") + rooms[i]).c_str());
            if (Script::getGameAttribute("Current Scene").toText() != rooms[i])
                return state.SkipWithError((std::string("another room was loaded for ") + rooms[i]).c_str());
            r->frames(30);
        }
    }
    const char* keys[] = {"room_a", "atrium", "cellar"};
    double largest = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string k = keys[i];
        state.counters[k + "_largest_chunk_share"] = of[i].largestCpu / FRAME_SECONDS;
        state.counters[k + "_largest_chunk_share_wall"] = of[i].largestWall / FRAME_SECONDS;
        state.counters[k + "_start_frame_share"] = of[i].largestStartCpu / FRAME_SECONDS;
        state.counters[k + "_leave_frame_share"] = of[i].largestLeaveCpu / FRAME_SECONDS;
        state.counters[k + "_chunk_frames"] = double(of[i].chunks) / double(state.iterations());
        state.counters[k + "_load_ms"] = of[i].total * 1e3 / double(state.iterations());
        largest = std::max(largest, of[i].largestCpu);
    }
    state.counters["largest_chunk_ms"] = largest * 1e3;
    state.counters["largest_chunk_share_of_frame"] = largest / FRAME_SECONDS;
    state.counters["title_share_of_frame"] = title / FRAME_SECONDS;
}
BENCHMARK(BM_RoomLoadingChunks)->Iterations(3)->Unit(benchmark::kMillisecond);

using EnemyManager = scripts::Design_423_423_EnemyManager;
struct Enemy {
    std::shared_ptr<com::corvex::models::Actor> actor;
    std::shared_ptr<EnemyManager> brain;
};

/// The live members of the game's group "Enemies" (9) with their "Enemy
/// Manager".
std::vector<Enemy> enemiesOfTheRoom() {
    std::vector<Enemy> out;
    auto group = com::corvex::behavior::Script::getActorGroup(9);
    if (!group || !group->list) return out;
    for (const auto& v : *group->list) {
        auto a = v.objectAs<com::corvex::models::Actor>();
        if (!a || a->dead || a->recycled || !a->behaviors || !a->behaviors->cache) continue;
        auto it = a->behaviors->cache->find("Enemy Manager");
        if (it == a->behaviors->cache->end()) continue;
        auto b = it->second.objectAs<com::corvex::behavior::Behavior>();
        if (auto em = b ? std::dynamic_pointer_cast<EnemyManager>(b->script) : nullptr) out.push_back({a, em});
    }
    return out;
}

/// Wakes the enemies, as the player's arrival in their sector does; or puts
/// them to sleep as leaving it does, and stops them where they stand.
void setAwake(const std::vector<Enemy>& enemies, bool awake) {
    for (const Enemy& e : enemies) {
        if (awake) {
            if (!e.brain->_awake) e.actor->say("Enemy Manager", "_customEvent_awaken", nullptr);
        } else {
            e.brain->_awake = false;
            game::actors::StateManager::forceState(e.actor, std::string("idle"));
        }
    }
}

/// The enemies' brains of one engine step, as their state machines and
/// listeners run them: each one's contact test and the program its state
/// runs at every step; with `decide`, the decision each state machine's
/// tick (one step in ten) fires. Seconds of the thread's CPU per step.
double brainsStep(const std::vector<Enemy>& enemies, bool decide) {
    constexpr int REPEATS = 20;
    const auto t0 = bench::ThreadCpuClock::now();
    for (int k = 0; k < REPEATS; ++k)
        for (const Enemy& e : enemies) {
            const std::string s = game::actors::StateManager::getState(e.actor);
            if (decide) {
                if (s == "idle" || s == "walk") e.actor->shout("_customEvent_" + e.brain->_DecisionProgram, nullptr);
                continue;
            }
            e.brain->touchStep();
            if (s == "walk") e.actor->shout("_customEvent_" + e.brain->_WalkProgram, nullptr);
            else if (s == "idle" || s == "attack") e.actor->shout("_customEvent_" + e.brain->_StopProgram, nullptr);
        }
    return std::chrono::duration<double>(bench::ThreadCpuClock::now() - t0).count() / REPEATS;
}

void keepThePlayerAlive() {
    for (const char* name : {"HP", "Max HP"}) com::corvex::behavior::Script::setGameAttribute(name, runtime::Dynamic(1e6));
}

void BM_EnemiesFrame(benchmark::State& state) {
    Temp temp;
    double title = 0;
    auto r = toTheRoom(temp, title, "Drill Hall");
    if (!r) return state.SkipWithError("the drill hall was not reached");
    keepThePlayerAlive();
    r->frames(30);
    const auto enemies = enemiesOfTheRoom();
    if (enemies.size() != 20) return state.SkipWithError("the drill hall holds other than twenty enemies");
    std::vector<double> awake, asleep, awakeCpu, asleepCpu, steps, decisions;
    const char* keys[] = {"RIGHT", "LEFT"};
    int k = 0, round = 0, pursuing = 0, woken = 0;
    const auto walk = [&](bool brains) {
        setAwake(enemies, brains);
        r->press(keys[k]);
        // A few frames to take up the walk, then the measured ones.
        r->frames(4);
        const auto w0 = std::chrono::steady_clock::now();
        const auto c0 = bench::ThreadCpuClock::now();
        r->frames(40);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count() / 40;
        const double cpu = std::chrono::duration<double>(bench::ThreadCpuClock::now() - c0).count() / 40;
        r->release(keys[k]);
        k = 1 - k;
        (brains ? awake : asleep).push_back(wall);
        (brains ? awakeCpu : asleepCpu).push_back(cpu);
        if (brains) {
            for (const Enemy& e : enemies) {
                woken += e.brain->_awake;
                pursuing += game::actors::StateManager::getState(e.actor) != "idle";
            }
            steps.push_back(brainsStep(enemies, false));
            decisions.push_back(brainsStep(enemies, true));
        }
        keepThePlayerAlive();
    };
    for (auto _ : state) {
        // The two sides interleaved, their order alternating.
        walk(round % 2 == 0);
        walk(round % 2 != 0);
        ++round;
    }
    if (game::facade::BrenicEngine::errorState())
        return state.SkipWithError(("the engine reported " + game::facade::BrenicEngine::errorCodes()).c_str());
    const auto median = [](std::vector<double> v) { return bench::sidebyside_detail::median(std::move(v)); };
    const double frame = median(awake), base = median(asleep);
    // Steps and decision ticks of the frame: its period over the engine's
    // step of 10 ms and over the state machines' tick of 100 ms.
    const double stepsPerFrame = FRAME_SECONDS / 0.010, ticksPerFrame = FRAME_SECONDS / 0.100;
    const double brains = median(steps) * stepsPerFrame + median(decisions) * ticksPerFrame;
    state.counters["awake_ms"] = frame * 1e3;
    state.counters["asleep_ms"] = base * 1e3;
    state.counters["awake_share_of_frame"] = frame / FRAME_SECONDS;
    state.counters["asleep_share_of_frame"] = base / FRAME_SECONDS;
    state.counters["awake_to_asleep"] = base > 0 ? frame / base : 0;
    state.counters["awake_cpu_ms"] = median(awakeCpu) * 1e3;
    state.counters["asleep_cpu_ms"] = median(asleepCpu) * 1e3;
    state.counters["brains_ms"] = brains * 1e3;
    state.counters["brains_share_of_frame"] = brains / FRAME_SECONDS;
    state.counters["brains_step_us"] = median(steps) * 1e6;
    state.counters["brains_decision_us"] = median(decisions) * 1e6;
    state.counters["enemies"] = double(enemies.size());
    state.counters["awake_per_round"] = double(woken) / double(awake.size());
    state.counters["moving_per_round"] = double(pursuing) / double(awake.size());
}
BENCHMARK(BM_EnemiesFrame)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
