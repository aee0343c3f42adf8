// The isometric game's first room, the whole process headless, as the
// end-to-end tests run it: a frame of Room A with the player walking among
// its twenty villagers under four lights (three of the map and the lamp),
// beside a frame of the title in the same run; and the room's loading, one
// chunk a frame, its largest chunk beside the title's frame; and the dark
// cellar with the lamp carried, the process's CPU per frame. Frames are
// reported as shares of the 15.4 ms frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "SampleGame.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "platform/storage/SharedObject.h"
#include "scripts/RoomBehaviors.h"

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

/// The game from its silent boot through the title (whose frame `title`
/// times) into the room with its player made; null when it did not get
/// there.
std::unique_ptr<ScenarioRunner> toTheRoom(const Temp& temp, double& title) {
    platform::SharedObjectStore::get().setDirectory(temp.path / "saves");
    auto r = std::make_unique<ScenarioRunner>(e2e::copyStartingOn(temp.path, 3), ScenarioRunner::startTheGame, 480, 272);
    if (!r->untilScene(16, 400)) return nullptr;
    r->frames(5);
    r->tap("A");
    if (!r->untilScene(15, 120)) return nullptr;
    r->frames(60);
    title = secondsOf(*r, 200);
    r->tap("ENTER");
    if (!r->until([] { return game::player::Player::yactor && ScenarioRunner::actorCount("Explorer") == 1; }, 600))
        return nullptr;
    return r;
}

void BM_RoomFrame(benchmark::State& state) {
    Temp temp;
    double title = 0;
    auto r = toTheRoom(temp, title);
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

void BM_RoomLoadingChunks(benchmark::State& state) {
    Temp temp;
    double title = 0;
    auto r = toTheRoom(temp, title);
    if (!r) return state.SkipWithError("the room was not reached");
    r->frames(30);
    double largest = 0, total = 0;
    long chunks = 0;
    for (auto _ : state) {
        // The room reloaded as an exit reloads it: a frame per chunk.
        com::corvex::behavior::Script::shoutToScene("_customEvent_ExitReload", nullptr);
        if (!r->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 120))
            return state.SkipWithError("the room did not reload");
        if (!r->until([] { auto l = loader(); return l && l->_ChunkSize > 0; }, 120))
            return state.SkipWithError("the loading did not start");
        while (auto l = loader()) {
            if (l->_LoadingComplete) break;
            const double s = secondsOf(*r, 1);
            largest = std::max(largest, s);
            total += s;
            ++chunks;
            if (chunks > 100000) break;
        }
        r->frames(30);
    }
    state.counters["largest_chunk_ms"] = largest * 1e3;
    state.counters["largest_chunk_share_of_frame"] = largest / FRAME_SECONDS;
    state.counters["title_share_of_frame"] = title / FRAME_SECONDS;
    state.counters["chunk_frames_per_load"] = double(chunks) / double(state.iterations());
    state.counters["load_ms"] = total * 1e3 / double(state.iterations());
}
BENCHMARK(BM_RoomLoadingChunks)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
