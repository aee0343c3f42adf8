// The generated 64 x 64 x 8 map of 16 sectors (GeneratedMap.h):
//
// - its draw-data build (`MapNode.makeDrawData`: every sector's seventeen
//   steps, the map's graphs and cost matrix), in milliseconds a sector, and
//   the whole build as a share of a 15.4 ms frame (map processing builds one
//   map per frame);
// - reading its file as the game reads it (the text registry, the
//   definition-file reader and the map reader: grid, cells, sectors,
//   doorways, sector graph) beside pugixml parsing the same text alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <pugixml.hpp>

#include "GeneratedMap.h"
#include "SideBySide.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"

namespace {

using game::resources::ResourceHandler;

constexpr double FRAME_MS = 15.4;

std::shared_ptr<game::map::MapNode> readBig() {
    ResourceHandler::maps.clear();
    ResourceHandler::readAssets("big.xml");
    return ResourceHandler::getMapData("big");
}

void BM_MakeDrawData64x64x8(benchmark::State& state) {
    bench_map::DataFolder data;
    bench_map::DataFolder::readTiles();
    double seconds = 0;
    std::size_t walls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = readBig();
        if (!m || m->sectors.size() != bench_map::SECTORS) {
            state.SkipWithError("the generated map did not read");
            break;
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        m->makeDrawData();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        walls = 0;
        for (const auto& s : m->sectors) walls += s->walls.size();
        state.ResumeTiming();
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    state.counters["ms_per_sector"] = ms / bench_map::SECTORS;
    state.counters["frames_per_map"] = ms / FRAME_MS;
    state.counters["sector_frame_share"] = ms / bench_map::SECTORS / FRAME_MS;
    state.counters["walls"] = double(walls);
}
BENCHMARK(BM_MakeDrawData64x64x8)->Unit(benchmark::kMillisecond);

void BM_ReadMapFileVsPugixml(benchmark::State& state) {
    bench_map::DataFolder data;
    bench_map::DataFolder::readTiles();
    // The first reading registers the file's text; the later ones parse it
    // again, as a second reading of a definition file does.
    if (!readBig()) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    const std::string text = data.text;
    bench::SideBySide s;
    for (auto _ : state) {
        s = bench::sideBySide(
            [] { benchmark::DoNotOptimize(readBig()); },
            [&] {
                pugi::xml_document doc;
                benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), pugi::parse_default));
            },
            9, 20e-3);
    }
    bench::report(state, s, "vs_pugixml");
    state.counters["file_kB"] = double(text.size()) / 1024;
}
BENCHMARK(BM_ReadMapFileVsPugixml)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
