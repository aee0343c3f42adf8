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

#include "SideBySide.h"
#include "game/ai/GAStar.h"
#include "game/ai/GenGraph.h"

using game::ai::GAStar;
using game::ai::GenGraph;
using game::ai::GenNode;
using game::ai::GenNodePtr;

namespace {

constexpr int SIDE = 64;

bool wall(int r, int c) { return (r % 8 == 4 && c % 8 != 3) || (c % 10 == 7 && r % 12 < 9); }

struct Edge {
    int to;
    double cost;
};

struct Cells {
    std::shared_ptr<GenGraph> graph = std::make_shared<GenGraph>(runtime::Dynamic(1031));
    std::vector<std::vector<Edge>> out = std::vector<std::vector<Edge>>(SIDE * SIDE);
    std::vector<double> g = std::vector<double>(SIDE * SIDE);
    std::vector<int> parent = std::vector<int>(SIDE * SIDE);
    std::vector<char> closed = std::vector<char>(SIDE * SIDE);
    std::vector<int> path;

    Cells() {
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c)
                if (!wall(r, c)) graph->add(std::make_shared<GenNode>(r, c));
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        int r2 = r + dr, c2 = c + dc;
                        if ((!dr && !dc) || r2 < 0 || c2 < 0 || r2 >= SIDE || c2 >= SIDE || wall(r, c) ||
                            wall(r2, c2))
                            continue;
                        double cost = dr && dc ? 1.414213562 : 1.0;
                        graph->connect(r, c, r2, c2, cost);
                        out[r * SIDE + c].push_back({r2 * SIDE + c2, cost});
                    }
    }

    /// A* with the straight-distance estimate; the length of the path.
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
        path.clear();
        for (int n = to; n >= 0 && !std::isinf(g[to]); n = parent[n]) path.push_back(n);
        std::reverse(path.begin(), path.end());
        return static_cast<int>(path.size());
    }
};

void BM_GenGraphFindPathAcrossCells(benchmark::State& state) {
    Cells cells;
    GenNodePtr from = cells.graph->nodeAt(0, 0), to = cells.graph->nodeAt(SIDE - 1, SIDE - 1);
    std::size_t steps = 0;
    int plainSteps = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide([&] { steps = GAStar::findPath(cells.graph, from, to, &GAStar::cfMap)->size(); },
                                   [&] { plainSteps = cells.search(0, SIDE * SIDE - 1); }, 15, 20e-3);
        bench::report(state, s, "vs_plain_astar");
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["plain_steps"] = plainSteps;
}
BENCHMARK(BM_GenGraphFindPathAcrossCells)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GenGraphDepthSort(benchmark::State& state) {
    constexpr int N = 2000, LAYER = 50;
    auto graph = std::make_shared<GenGraph>(runtime::Dynamic(1031));
    std::vector<std::vector<Edge>> out(N);
    std::mt19937 rng(3);
    for (int i = 0; i < N; ++i) graph->add(std::make_shared<GenNode>(i / LAYER, i % LAYER));
    for (int i = 0; i < N - LAYER; ++i)
        for (int k = 0; k < 3; ++k) {
            int j = (i / LAYER + 1 + int(rng() % 3)) * LAYER + int(rng() % LAYER);
            if (j >= N) continue;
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
        for (const auto& es : out)
            for (const Edge& e : es) ++indegree[e.to];
        ready.clear();
        for (int i = 0; i < N; ++i)
            if (!indegree[i]) ready.push_back(i);
        double deepest = 0;
        while (!ready.empty()) {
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
