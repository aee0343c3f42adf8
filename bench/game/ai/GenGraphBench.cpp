// The generic graph's path search and depth sort beside plain versions of
// the same algorithms on adjacency arrays, timed side by side in the same
// run. The search runs on a 64 x 64 eight-way cell graph with scattered
// walls (a sector's cell graph); the depth sort on a layered dependency
// graph of 2,000 nodes (a sector renderer's walls).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "PlainGridSearch.h"
#include "SideBySide.h"
#include "game/ai/GAStar.h"
#include "game/ai/GenGraph.h"

using game::ai::GAStar;
using game::ai::GenGraph;
using game::ai::GenNode;
using game::ai::GenNodePtr;

namespace {

using bench_grid::Edge;
using bench_grid::SIDE;

// One call to build fills both sides, so the two searches see the same steps at the same costs:
// the base class keeps its adjacency arrays while the callbacks mirror them into the generic
// graph. The generic graph holds free cells only; in the arrays a wall cell keeps its index with
// an empty edge list.
struct Cells : bench_grid::PlainGridSearch {
    std::shared_ptr<GenGraph> graph = std::make_shared<GenGraph>(runtime::Dynamic(1031));

    Cells() {
        // build adds every free cell before it connects the first pair, so both ends of a step are
        // already in the graph.
        build([&](int r, int c) { graph->add(std::make_shared<GenNode>(r, c)); },
              [&](int r, int c, int r2, int c2, double cost) { graph->connect(r, c, r2, c2, cost); });
    }
};

void BM_GenGraphFindPathAcrossCells(benchmark::State& state) {
    Cells cells;
    // Both corners must be free cells, or they would have no node: 63 % 8 is 7 and 63 % 10 is 3,
    // so wall(63, 63) is false. The plain search names the same goal as 63 * 64 + 63 = 4095.
    GenNodePtr from = cells.graph->nodeAt(0, 0), to = cells.graph->nodeAt(SIDE - 1, SIDE - 1);
    std::size_t steps = 0;
    int plainSteps = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { steps = GAStar::findPath(cells.graph, from, to, &GAStar::cfMap)->size(); },
                                   [&] { plainSteps = cells.search(0, SIDE * SIDE - 1); }, 15, 20e-3);
        bench::report(state, s, "vs_plain_astar");
    }
    state.counters["steps"] = static_cast<double>(steps);
    // Counts cells with both ends included; 0 would mean that no path was found.
    state.counters["plain_steps"] = plainSteps;
}
BENCHMARK(BM_GenGraphFindPathAcrossCells)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GenGraphDepthSort(benchmark::State& state) {
    constexpr int N = 2000, LAYER = 50;
    auto graph = std::make_shared<GenGraph>(runtime::Dynamic(1031));
    std::vector<std::vector<Edge>> out(N);
    // The fixed seed gives the same graph on each run, so timings stay comparable.
    std::mt19937 rng(3);
    for (int i = 0; i < N; ++i) graph->add(std::make_shared<GenNode>(i / LAYER, i % LAYER));
    for (int i = 0; i < N - LAYER; ++i)
        for (int k = 0; k < 3; ++k) {
            // Edges lead one to three layers forward, which keeps the graph free of cycles. From i
            // = 1949 (layer 38) a jump of one lands in 1950 to 1999, while a longer one passes N
            // and is dropped.
            int j = (i / LAYER + 1 + int(rng() % 3)) * LAYER + int(rng() % LAYER);
            if (j >= N) continue;
            // Whole costs from 1 to 4 add up exactly in a double, so the two depths can be
            // compared without a tolerance.
            double cost = 1 + double(rng() % 4);
            graph->connectNode(graph->nodes[i], graph->nodes[j], cost);
            out[i].push_back({j, cost});
        }
    double mine = 0, plain = 0;
    std::vector<int> indegree(N), ready;
    std::vector<double> longest(N);
    auto plainDepth = [&] {
        // Kahn's order with the longest-path relaxation on arrays.
        std::fill(indegree.begin(), indegree.end(), 0);
        std::fill(longest.begin(), longest.end(), 0.0);
        // Each run counts the indegrees down to zero, so they are rebuilt here. An edge drawn
        // twice counts twice and is also taken off twice.
        for (const auto& es : out)
            for (const Edge& e : es) ++indegree[e.to];
        ready.clear();
        for (int i = 0; i < N; ++i)
            if (!indegree[i]) ready.push_back(i);
        double deepest = 0;
        while (!ready.empty()) {
            // Taking the newest entry is fine: a node becomes ready only after its last incoming
            // edge is relaxed, so its longest value is final in whatever order ready nodes leave.
            int u = ready.back();
            ready.pop_back();
            deepest = std::max(deepest, longest[u]);
            for (const Edge& e : out[u]) {
                longest[e.to] = std::max(longest[e.to], longest[u] + e.cost);
                if (--indegree[e.to] == 0) ready.push_back(e.to);
            }
        }
        return deepest;
    };
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { mine = graph->depth(); }, [&] { plain = plainDepth(); }, 15, 20e-3);
        bench::report(state, s, "vs_plain_kahn");
    }
    state.counters["depth"] = mine;
    state.counters["plain_depth"] = plain;
}
BENCHMARK(BM_GenGraphDepthSort)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
