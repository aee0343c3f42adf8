// Path search and the minimum-spanning copy over the named tile graphs,
// beside plain versions of the same algorithms on an adjacency array with a
// binary heap, timed side by side in the same run. The graph is a 64 x 64
// top-down tile graph with eight-way connections and scattered walls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "PlainGridSearch.h"
#include "SideBySide.h"
#include "game/ai/AITools.h"
#include "game/ai/HashGraph.h"

using game::ai::AITools;

namespace {

using bench_grid::Edge;
using bench_grid::SIDE;

struct Plain : bench_grid::PlainGridSearch {
    std::vector<std::vector<Edge>> copy;

    /// Prim's forest, built as a copy with both directions of each tree
    /// edge; its weight.
    double spanning() {
        copy.assign(SIDE * SIDE, {});
        std::vector<int> from(SIDE * SIDE, -1);
        std::vector<double> key(SIDE * SIDE, std::numeric_limits<double>::infinity());
        std::vector<char> taken(SIDE * SIDE, 0);
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
        double total = 0;
        for (int root = 0; root < SIDE * SIDE; ++root) {
            if (taken[root] || out[root].empty()) continue;
            heap.push({0, root});
            key[root] = 0;
            while (!heap.empty()) {
                auto [k, u] = heap.top();
                heap.pop();
                if (taken[u] || k != key[u]) continue;
                taken[u] = 1;
                total += k;
                if (from[u] >= 0) {
                    copy[u].push_back({from[u], k});
                    copy[from[u]].push_back({u, k});
                }
                for (const Edge& e : out[u])
                    if (!taken[e.to] && e.cost < key[e.to]) {
                        key[e.to] = e.cost;
                        from[e.to] = u;
                        heap.push({e.cost, e.to});
                    }
            }
        }
        return total;
    }
};

/// The same graph registered as "bench" and as the plain arrays.
Plain build() {
    AITools::resetStatics();
    AITools::createGraph("bench", false);
    Plain plain;
    plain.build([](int r, int c) { AITools::addNode("bench", r, c, ""); },
                [](int r, int c, int r2, int c2, double cost) { AITools::connectNode("bench", r, c, r2, c2, cost, ""); });
    return plain;
}

void BM_FindPathAcrossTiles(benchmark::State& state) {
    Plain plain = build();
    std::size_t steps = 0;
    int plainSteps = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide(
            [&] { steps = AITools::findPath("bench", 0, 0, SIDE - 1, SIDE - 1, false)->size(); },
            [&] { plainSteps = plain.search(0, SIDE * SIDE - 1); }, 15, 20e-3);
        bench::report(state, s, "vs_plain_astar");
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["plain_steps"] = plainSteps;
    AITools::resetStatics();
}
BENCHMARK(BM_FindPathAcrossTiles)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrimCopyOfTiles(benchmark::State& state) {
    Plain plain = build();
    double weight = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide(
            [&] {
                AITools::primCopy("bench", "copy");
                AITools::deleteGraph("copy");
            },
            [&] { weight = plain.spanning(); }, 15, 20e-3);
        bench::report(state, s, "vs_plain_prim");
    }
    state.counters["weight"] = weight;
    AITools::resetStatics();
}
BENCHMARK(BM_PrimCopyOfTiles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
