// One chunk of the chunked scene loading (`ResourceHandler.loadNextChunk`)
// as a share of a 15.4 ms frame: the generated 64 x 64 x 8 map with 256
// placements of a meta actor, on an engine running headless on a scene of
// the bench game (corvex/BenchGame.h). With no sector draw stack queued
// (the map draw stack is the renderer's), each chunk places one actor: the
// actor type looked up, the actor made on the rendering layer (recycled
// actors of the previous pass taken again), its sectors set and its
// behaviours told the meta actor's event. Each pass over the placements
// starts with step 1 of the loading and ends with the actors recycled,
// outside the timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "GeneratedMap.h"
#include "corvex/BenchGame.h"
#include "com/corvex/behavior/Script.h"
#include "game/map/MapNode.h"
#include "game/resources/ResourceHandler.h"

namespace {

using namespace benchgame;
using com::corvex::behavior::Script;
using game::resources::ResourceHandler;

constexpr int PLACEMENTS = 256, GROUP = 4, SCENE = 1;
constexpr double FRAME_MS = 15.4;

std::string placements() {
    std::string out;
    for (int i = 0; i < PLACEMENTS; ++i) {
        const int r = 1 + (i / 16) * 4 % 60, c = 1 + (i % 16) * 4;
        out += "\t<place asset=\"crate\" row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) +
               "\" level=\"0\" sector=\"" + std::to_string((r / 16) * 4 + c / 16) + "\"/>\n";
    }
    return out;
}

GameDef game() {
    GameDef g;
    g.groups = {{GROUP, "Things"}};
    g.resources = json::array({sprite(1, "Crate", 12, 12), actorType(30, "Crate", 1, GROUP, 1, Body::STATIC)});
    SceneDef s;
    s.id = SCENE;
    s.name = "Map";
    g.scenes.push_back(s);
    return g;
}

void BM_LoadingChunkPlacesOneActor(benchmark::State& state) {
    install(game());
    RunningEngine engine(SCENE, true);
    bench_map::DataFolder data(placements());
    bench_map::DataFolder::readTiles();
    std::ofstream(data.folder / "actors.xml") << "<asset type=\"actor\" template=\"Crate\" name=\"crate\" event=\"go\"/>";
    ResourceHandler::readAssets("actors.xml");
    ResourceHandler::readAssets("big.xml");
    auto m = ResourceHandler::getMapData("big");
    if (!m || m->placements.size() != PLACEMENTS || !ResourceHandler::loadSceneFromMeta1("big", std::nullopt)) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    std::vector<com::corvex::behavior::Script::ActorPtr> made;
    double seconds = 0;
    std::int64_t chunks = 0, placed = 0;
    for (auto _ : state) {
        if (ResourceHandler::cIndex >= PLACEMENTS) {
            state.PauseTiming();
            for (auto& a : made) Script::recycleActor(a);
            made.clear();
            ResourceHandler::loadSceneFromMeta1("big", std::nullopt);
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ResourceHandler::loadNextChunk());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++chunks;
        state.PauseTiming();
        if (auto a = Script::getLastCreatedActor(); a && (made.empty() || made.back() != a)) {
            made.push_back(a);
            ++placed;
        }
        state.ResumeTiming();
    }
    const double ms = seconds * 1e3 / double(chunks ? chunks : 1);
    state.counters["chunk_us"] = ms * 1e3;
    state.counters["frame_share"] = ms / FRAME_MS;
    state.counters["actors_per_chunk"] = double(placed) / double(chunks ? chunks : 1);
    for (auto& a : made) Script::recycleActor(a);
}
BENCHMARK(BM_LoadingChunkPlacesOneActor)->Unit(benchmark::kMicrosecond);

}  // namespace
