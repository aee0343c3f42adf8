// The isometric game's first room, the whole process headless, as the
// end-to-end tests run it: a frame of Room A with the player walking among
// its twenty villagers under four lights (three of the map and the lamp),
// beside a frame of the title in the same run; and the loading of each of
// the temple's rooms, one chunk a frame, its largest chunk beside the
// title's frame. Frames are reported as shares of the 15.4 ms frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "SampleGame.h"
#include "SideBySide.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/behavior/Script.h"
#include "game/actors/World.h"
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

// Each of the temple's rooms loaded as an exit loads it (the world's change
// of map, the player kept for the next room, the scene reloaded), a chunk
// a frame. Each loading
// frame is timed by the wall clock and by the thread's CPU clock: on a
// shared machine the wall clock also counts the waits for a core, which
// the frame's own work does not cause.
void BM_RoomLoadingChunks(benchmark::State& state) {
    using com::corvex::behavior::Script;
    Temp temp;
    double title = 0;
    auto r = toTheRoom(temp, title);
    if (!r) return state.SkipWithError("the room was not reached");
    r->frames(30);
    const char* rooms[] = {"Room A", "Atrium", "Cellar"};
    struct Room {
        double largestCpu = 0, largestWall = 0, total = 0;
        long chunks = 0;
    };
    Room of[3];
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            Room& room = of[i];
            const auto target = game::resources::ResourceHandler::getMapData(std::string(rooms[i]));
            if (!target || !game::actors::World::currentWorld) return state.SkipWithError("no world or no room");
            // The player comes in on the cell of row 1, column 2, as the
            // stairs between the rooms bring it.
            game::actors::World::currentWorld->changeMap(target, 2 * 32 + 16, 1 * 32 + 16, 0);
            if (!r->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 120))
                return state.SkipWithError("the room did not reload");
            if (!r->until([] { auto l = loader(); return l && l->_ChunkSize > 0 && !l->_LoadingComplete; }, 120))
                return state.SkipWithError("the loading did not start");
            while (auto l = loader()) {
                if (l->_LoadingComplete) break;
                const auto c0 = bench::ThreadCpuClock::now();
                const double s = secondsOf(*r, 1);
                const double cpu = std::chrono::duration<double>(bench::ThreadCpuClock::now() - c0).count();
                room.largestWall = std::max(room.largestWall, s);
                room.largestCpu = std::max(room.largestCpu, cpu);
                room.total += s;
                ++room.chunks;
                if (room.chunks > 100000) break;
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
        state.counters[k + "_chunk_frames"] = double(of[i].chunks) / double(state.iterations());
        state.counters[k + "_load_ms"] = of[i].total * 1e3 / double(state.iterations());
        largest = std::max(largest, of[i].largestCpu);
    }
    state.counters["largest_chunk_ms"] = largest * 1e3;
    state.counters["largest_chunk_share_of_frame"] = largest / FRAME_SECONDS;
    state.counters["title_share_of_frame"] = title / FRAME_SECONDS;
}
BENCHMARK(BM_RoomLoadingChunks)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
