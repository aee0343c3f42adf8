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
#include <vector>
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

// Seconds of one call by the clock, the median of `reps` calls in a row.
template <class Clock, class F> double timed(F&& f, int reps = 1) {
    const auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double>(Clock::now() - t0).count() / reps;
}

void BM_ReadMapFileVsPugixml(benchmark::State& state) {
    bench_map::DataFolder data;
    const std::string text = data.text;
    constexpr int ROUNDS = 9, PARSES = 20;
    auto parse = [&] {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), pugi::parse_default));
    };
    // The definition-file reader's own part: the registered text, its line
    // ends and tabs dropped, attributes separated, parsed into an element.
    auto parseData = [] { benchmark::DoNotOptimize(ResourceHandler::parseData("big.xml")); };
    std::vector<double> readWall, readCpu, parseWall, parseCpu, parseDataCpu;
    for (auto _ : state) {
        for (int r = 0; r < ROUNDS; ++r) {
            // A fresh run of the game's reading: the registries empty but for
            // the tiles (the previous map freed outside the timing), the
            // file's text read from the data folder, then parsed and read.
            state.PauseTiming();
            bench_map::DataFolder::readTiles();
            state.ResumeTiming();
            const auto w0 = std::chrono::steady_clock::now();
            const auto c0 = bench::ThreadCpuClock::now();
            ResourceHandler::readAssets("big.xml");
            readCpu.push_back(std::chrono::duration<double>(bench::ThreadCpuClock::now() - c0).count());
            readWall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count());
            if (!ResourceHandler::getMapData("big")) {
                state.SkipWithError("the generated map did not read");
                return;
            }
            parseWall.push_back(timed<std::chrono::steady_clock>(parse, PARSES));
            parseCpu.push_back(timed<bench::ThreadCpuClock>(parse, PARSES));
            parseDataCpu.push_back(timed<bench::ThreadCpuClock>(parseData, PARSES));
        }
    }
    using bench::sidebyside_detail::median;
    const double rc = median(readCpu), pc = median(parseCpu), pdc = median(parseDataCpu);
    state.counters["vs_pugixml"] = median(readWall) / median(parseWall);
    state.counters["vs_pugixml_cpu"] = rc / pc;
    state.counters["read_cpu_ms"] = rc * 1e3;
    state.counters["pugixml_cpu_us"] = pc * 1e6;
    state.counters["parseData_vs_pugixml_cpu"] = pdc / pc;
    state.counters["parseData_cpu_us"] = pdc * 1e6;
    state.counters["file_kB"] = double(text.size()) / 1024;
}
BENCHMARK(BM_ReadMapFileVsPugixml)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
