// The two path searches the brains and the enemy behaviours call,
// GAStar.findPath over a generic graph and AITools.findPath over a named
// tile graph, beside boost::astar_search on the same 64 x 64 grid in the
// same run: corner to corner (a path found) and toward a cell no edge
// reaches (the whole reachable grid searched, no path).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoostGridSearch.h"
#include "PlainGridSearch.h"
#include "SideBySide.h"
#include "game/ai/AITools.h"
#include "game/ai/GAStar.h"
#include "game/ai/GenGraph.h"
#include "runtime/List.h"

using game::ai::AITools;
using game::ai::GAStar;
using game::ai::GenGraph;
using game::ai::GenNode;
using game::ai::GenNodePtr;

namespace {

using bench_grid::SIDE;

/// The grid as a generic graph and as the tile graph "bench", each with the
/// lone cell past the grid, beside Boost's copy.
struct Grids {
    bench_grid::PlainGridSearch plain;
    std::shared_ptr<GenGraph> cells = std::make_shared<GenGraph>(runtime::Dynamic(1031));
    std::unique_ptr<bench_grid::BoostGridSearch> boost;

    Grids() {
        AITools::resetStatics();
        AITools::createGraph("bench", false);
        plain.build(
            [&](int r, int c) {
                cells->add(std::make_shared<GenNode>(r, c));
                AITools::addNode("bench", r, c, "");
            },
            [&](int r, int c, int r2, int c2, double cost) {
                cells->connect(r, c, r2, c2, cost);
                AITools::connectNode("bench", r, c, r2, c2, cost, "");
            });
        cells->add(std::make_shared<GenNode>(SIDE, SIDE));
        AITools::addNode("bench", SIDE, SIDE, "");
        boost = std::make_unique<bench_grid::BoostGridSearch>(plain);
    }
    ~Grids() { AITools::resetStatics(); }
};

void run(benchmark::State& state, bool generic, bool reachable) {
    Grids grids;
    const int goal = reachable ? SIDE - 1 : SIDE;
    const int boostGoal = reachable ? SIDE * SIDE - 1 : bench_grid::BoostGridSearch::ALONE;
    GenNodePtr from = grids.cells->nodeAt(0, 0), to = grids.cells->nodeAt(goal, goal);
    std::size_t steps = 0;
    int boostSteps = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide<bench::ThreadCpuClock>(
            [&] {
                runtime::ListPtr path = generic ? GAStar::findPath(grids.cells, from, to, &GAStar::cfMap)
                                                : AITools::findPath("bench", 0, 0, goal, goal, false);
                steps = path ? path->size() : 0;
            },
            [&] { boostSteps = grids.boost->search(0, boostGoal); }, 31, 20e-3);
        bench::report(state, s, "vs_boost_astar");
    }
    state.counters["steps"] = double(steps);
    state.counters["boost_steps"] = boostSteps;
}

void BM_GAStarFindPathFound(benchmark::State& state) { run(state, true, true); }
void BM_GAStarFindPathNone(benchmark::State& state) { run(state, true, false); }
void BM_AIToolsFindPathFound(benchmark::State& state) { run(state, false, true); }
void BM_AIToolsFindPathNone(benchmark::State& state) { run(state, false, false); }

BENCHMARK(BM_GAStarFindPathFound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GAStarFindPathNone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIToolsFindPathFound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIToolsFindPathNone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
