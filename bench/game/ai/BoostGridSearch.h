#pragma once

// The benchmark grid (PlainGridSearch.h) as a Boost.Graph adjacency list,
// searched by boost::astar_search with the same straight-distance estimate;
// the search stops at the goal (the visitor's usual exception) and explores
// the whole reachable part when the goal cannot be reached. The vertex past
// the grid's cells stands alone, a goal no search reaches.

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cmath>
#include <vector>

#include "PlainGridSearch.h"

namespace bench_grid {

struct BoostGridSearch {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, double>>;
    using Vertex = Graph::vertex_descriptor;
    static constexpr int ALONE = SIDE * SIDE;

    Graph graph{std::size_t(SIDE * SIDE + 1)};
    std::vector<Vertex> predecessor = std::vector<Vertex>(SIDE * SIDE + 1);
    std::vector<double> distance = std::vector<double>(SIDE * SIDE + 1);
    std::vector<double> rank = std::vector<double>(SIDE * SIDE + 1);
    std::vector<boost::default_color_type> color = std::vector<boost::default_color_type>(SIDE * SIDE + 1);

    /// The same steps as the plain search's arrays.
    explicit BoostGridSearch(const PlainGridSearch& plain) {
        for (int u = 0; u < SIDE * SIDE; ++u)
            for (const Edge& e : plain.out[std::size_t(u)]) boost::add_edge(Vertex(u), Vertex(e.to), e.cost, graph);
    }

    struct Found {};
    struct Visitor : boost::default_astar_visitor {
        Vertex goal;
        explicit Visitor(Vertex g) : goal(g) {}
        void examine_vertex(Vertex u, const Graph&) const {
            if (u == goal) throw Found();
        }
    };
    struct Estimate : boost::astar_heuristic<Graph, double> {
        int goal;
        explicit Estimate(int g) : goal(g) {}
        double operator()(Vertex v) const {
            const int n = int(v);
            if (n >= SIDE * SIDE || goal >= SIDE * SIDE) return 0;
            return std::hypot(n / SIDE - goal / SIDE, n % SIDE - goal % SIDE);
        }
    };

    /// The length of the path found (0 for none).
    int search(int from, int to) {
        try {
            boost::astar_search(graph, Vertex(from), Estimate(to),
                                boost::predecessor_map(predecessor.data())
                                    .distance_map(distance.data())
                                    .rank_map(rank.data())
                                    .color_map(color.data())
                                    .visitor(Visitor(Vertex(to))));
        } catch (const Found&) {
            int steps = 1;
            for (Vertex v = Vertex(to); v != Vertex(from); v = predecessor[v]) ++steps;
            return steps;
        }
        return 0;
    }
};

}  // namespace bench_grid
