#pragma once

// The cell grid both graph benchmarks search (64 x 64, eight-way, with
// scattered walls) and the plain baseline beside them: the same graph as
// adjacency arrays, searched by A* with a binary heap.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace bench_grid {

constexpr int SIDE = 64;

inline bool wall(int r, int c) { return (r % 8 == 4 && c % 8 != 3) || (c % 10 == 7 && r % 12 < 9); }

struct Edge {
    int to;
    double cost;
};

struct PlainGridSearch {
    std::vector<std::vector<Edge>> out = std::vector<std::vector<Edge>>(SIDE * SIDE);
    std::vector<double> g = std::vector<double>(SIDE * SIDE);
    std::vector<int> parent = std::vector<int>(SIDE * SIDE);
    std::vector<char> closed = std::vector<char>(SIDE * SIDE);
    std::vector<int> path;

    /// Calls addNode(r, c) for every free cell, then connect(r, c, r2, c2,
    /// cost) for every step between free neighbours, and keeps the same
    /// steps in the adjacency arrays.
    template <class AddNode, class Connect>
    void build(AddNode addNode, Connect connect) {
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c)
                if (!wall(r, c)) addNode(r, c);
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        int r2 = r + dr, c2 = c + dc;
                        if ((!dr && !dc) || r2 < 0 || c2 < 0 || r2 >= SIDE || c2 >= SIDE || wall(r, c) ||
                            wall(r2, c2))
                            continue;
                        double cost = dr && dc ? 1.414213562 : 1.0;
                        connect(r, c, r2, c2, cost);
                        out[r * SIDE + c].push_back({r2 * SIDE + c2, cost});
                    }
    }

    /// A* with the straight-distance estimate; the length of the path found.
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
};

}  // namespace bench_grid
