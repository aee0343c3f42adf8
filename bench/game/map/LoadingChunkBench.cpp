// One chunk of the chunked scene loading (`ResourceHandler.loadNextChunk`)
// as a share of a 15.4 ms frame, on the generated 64 x 64 x 8 map, on an
// engine running headless on a scene of the bench game
// (corvex/BenchGame.h):
//
// - with 256 placements of a meta actor and no sector draw stack queued,
//   each chunk places one actor: the actor type looked up, the actor made
//   on the rendering layer (recycled actors of the previous pass taken
//   again), its sectors set and its behaviours told the meta actor's event.
//   Each pass over the placements starts with step 1 of the loading and
//   ends with the actors recycled, outside the timing;
// - with the map's draw data made (as map processing makes it) and its map
//   draw stack queued, each chunk builds one sector's draw stack: the
//   sector's shadows cast, its visible walls drawn and wrapped, its layers
//   added (the largest of the 16 sectors' chunks, by the thread's CPU
//   clock, and their mean).
//
// Beside each, the sector's draw data itself (`MapBuildBench.cpp`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "GeneratedMap.h"
#include "corvex/BenchGame.h"
#include "com/corvex/behavior/Script.h"
#include "SideBySide.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorDrawStack.h"
#include "game/render/SectorRenderer.h"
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

void BM_LoadingChunkBuildsOneSector(benchmark::State& state) {
    using game::render::MapDrawStack;
    install(game());
    RunningEngine engine(SCENE, true);
    bench_map::DataFolder data;
    bench_map::DataFolder::readTiles();
    ResourceHandler::readAssets("big.xml");
    auto m = ResourceHandler::getMapData("big");
    if (!m || m->sectors.size() != bench_map::SECTORS) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    m->makeDrawData();
    std::vector<double> chunks;
    std::size_t faces = 0;
    for (auto _ : state) {
        MapDrawStack::loadMapDrawStack("big", true);
        MapDrawStack::beginDrawWalls(MapDrawStack::currentDrawStack);
        for (;;) {
            const auto t0 = bench::ThreadCpuClock::now();
            const bool done = MapDrawStack::initUpdate();
            const auto t1 = bench::ThreadCpuClock::now();
            if (done) break;
            chunks.push_back(std::chrono::duration<double>(t1 - t0).count() * 1e3);
        }
    }
    for (const auto& s : m->sectors)
        if (s && s->renderer && s->renderer->myDrawStack) faces += s->renderer->myDrawStack->wallWrappers.size();
    if (chunks.empty() || faces == 0) {
        state.SkipWithError("no sector draw stack was built");
        return;
    }
    double largest = 0, sum = 0;
    for (double c : chunks) {
        largest = std::max(largest, c);
        sum += c;
    }
    state.counters["largest_chunk_ms"] = largest;
    state.counters["largest_frame_share"] = largest / FRAME_MS;
    state.counters["mean_chunk_ms"] = sum / double(chunks.size());
    state.counters["faces_wrapped"] = double(faces);
}
BENCHMARK(BM_LoadingChunkBuildsOneSector)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
