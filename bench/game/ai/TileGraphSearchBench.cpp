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

#include "SideBySide.h"
#include "game/ai/AITools.h"
#include "game/ai/HashGraph.h"

using game::ai::AITools;

namespace {

constexpr int SIDE = 64;

bool wall(int r, int c) { return (r % 8 == 4 && c % 8 != 3) || (c % 10 == 7 && r % 12 < 9); }

struct Plain {
    struct Edge {
        int to;
        double cost;
    };
    std::vector<std::vector<Edge>> out = std::vector<std::vector<Edge>>(SIDE * SIDE);
    std::vector<double> g = std::vector<double>(SIDE * SIDE);
    std::vector<int> parent = std::vector<int>(SIDE * SIDE);
    std::vector<char> closed = std::vector<char>(SIDE * SIDE);
    std::vector<int> path;
    std::vector<std::vector<Edge>> copy;

    /// A* with the Euclidean estimate; the length of the path found.
    int search(int from, int to) {
        std::fill(g.begin(), g.end(), std::numeric_limits<double>::infinity());
        std::fill(closed.begin(), closed.end(), 0);
        auto h = [&](int n) { return std::hypot(n / SIDE - to / SIDE, n % SIDE - to % SIDE); };
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        g[from] = 0;
        parent[from] = -1;
        open.push({h(from), from});
        while (!open.empty()) {
            int cur = open.top().second;
            open.pop();
            if (closed[cur]) continue;
            if (cur == to) break;
            closed[cur] = 1;
            for (const Edge& e : out[cur]) {
                double gNew = g[cur] + e.cost;
                if (closed[e.to] || gNew >= g[e.to]) continue;
                g[e.to] = gNew;
                parent[e.to] = cur;
                open.push({gNew + h(e.to), e.to});
            }
        }
        // The path as a list of cells, goal first, then turned round.
        path.clear();
        for (int n = to; n >= 0 && !std::isinf(g[to]); n = parent[n]) path.push_back(n);
        std::reverse(path.begin(), path.end());
        return static_cast<int>(path.size());
    }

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
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c)
            if (!wall(r, c)) AITools::addNode("bench", r, c, "");
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    int r2 = r + dr, c2 = c + dc;
                    if ((!dr && !dc) || r2 < 0 || c2 < 0 || r2 >= SIDE || c2 >= SIDE || wall(r, c) || wall(r2, c2))
                        continue;
                    double cost = dr && dc ? 1.414213562 : 1.0;
                    AITools::connectNode("bench", r, c, r2, c2, cost, "");
                    plain.out[r * SIDE + c].push_back({r2 * SIDE + c2, cost});
                }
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
