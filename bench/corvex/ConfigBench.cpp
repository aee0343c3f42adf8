// Loading a configuration of n members against the JSON library parsing the
// same text into its own tree, timed side by side in each iteration. The
// ratio and the time per member stay flat as n grows when loading is linear.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "com/corvex/config/Config.h"
#include "runtime/Trace.h"

namespace {

std::string configOf(int members) {
    std::string s = "{\"stageWidth\":480,\"keys\":{\"left\":[\"LEFT\"]}";
    for (int i = 0; i < members; ++i) s += ",\"m" + std::to_string(i) + "\":" + std::to_string(i % 10);
    return s + "}";
}

void BM_ConfigLoadAgainstJsonParse(benchmark::State& state) {
    const std::string text = configOf(static_cast<int>(state.range(0)));
    runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
    using Clock = std::chrono::steady_clock;
    Clock::duration load{}, parse{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        com::corvex::Config::loadFromString(text, false);
        auto t1 = Clock::now();
        auto tree = nlohmann::json::parse(text);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(tree);
        load += t1 - t0;
        parse += t2 - t1;
    }
    runtime::setTraceSink({});
    double loadNs = std::chrono::duration<double, std::nano>(load).count();
    double parseNs = std::chrono::duration<double, std::nano>(parse).count();
    state.counters["ratio"] = parseNs > 0 ? loadNs / parseNs : 0;
    state.counters["ns_per_member"] =
        loadNs / static_cast<double>(state.iterations()) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_ConfigLoadAgainstJsonParse)->Arg(1'000)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
