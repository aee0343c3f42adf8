// The searches of one replanning step of 50 pawns across the generated
// 64 x 64 map of 16 sectors (GeneratedMap.h, here with 7 levels): for each
// pawn, as a pawn's walk toward the player's cell plans it, the sector path
// over the map's sector graph (GAStar with cfSector), then the cell path
// inside the pawn's sector to the doorway toward the first sector on it
// (GAStar with cfMap). Reported as a share of the 10 ms engine step (goal:
// 1/5 at most), beside the same searches by boost::astar_search on copies
// of the same graphs.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "PawnCells.h"
#include "BoostGridSearch.h"
#include "SideBySide.h"
#include "game/ai/Doorway.h"
#include "game/ai/GAStar.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "runtime/List.h"

namespace {

using game::ai::GAStar;
using game::ai::GenGraph;
using game::ai::GenNode;
using game::ai::GenNodePtr;
using game::map::MapNode;

constexpr double STEP_MS = 10.0;
using bench_pawns::LEVELS;
using bench_pawns::PAWNS;

using Boost = bench_grid::BoostGridSearch;
using Graph = Boost::Graph;
using Vertex = Boost::Vertex;

/// Boost's copy of a generic graph, with each node's cell for the estimate.
struct BoostCopy {
    Graph graph;
    std::map<const GenNode*, Vertex> index;
    std::vector<std::array<double, 3>> where;
    std::vector<double> distance, rank;
    std::vector<Vertex> predecessor;
    std::vector<boost::default_color_type> color;

    explicit BoostCopy(const GenGraph& g) : graph(g.nodes.size()) {
        for (const auto& n : g.nodes) {
            index[n.get()] = Vertex(where.size());
            auto y = n->ygNode.lock();
            where.push_back(y ? std::array<double, 3>{double(y->gridr), double(y->gridc), double(y->gridl)}
                              : std::array<double, 3>{double(n->r), double(n->c), 0.0});
        }
        for (const auto& n : g.nodes)
            for (std::size_t i = 0; i < n->connections.size(); ++i)
                if (const auto& k = n->connections.link(i); k.to && index.count(k.to))
                    boost::add_edge(index[n.get()], index[k.to], k.cost, graph);
        distance.resize(g.nodes.size());
        rank.resize(g.nodes.size());
        predecessor.resize(g.nodes.size());
        color.resize(g.nodes.size());
    }

    /// The optimal cost from one node to the other (cells: the straight
    /// distance as estimate, else none); infinity when there is no path.
    double search(const GenNode* from, const GenNode* to, bool cells) {
        struct Estimate : boost::astar_heuristic<Graph, double> {
            const BoostCopy* copy;
            Vertex goal;
            bool cells;
            double operator()(Vertex v) const {
                if (!cells) return 0;
                const auto &a = copy->where[v], &b = copy->where[goal];
                return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                 (a[2] - b[2]) * (a[2] - b[2]));
            }
        };
        const Vertex s = index.at(from), t = index.at(to);
        try {
            boost::astar_search(graph, s, Estimate{{}, this, t, cells},
                                boost::distance_map(distance.data())
                                    .predecessor_map(predecessor.data())
                                    .rank_map(rank.data())
                                    .color_map(color.data())
                                    .visitor(Boost::Visitor(t)));
        } catch (const Boost::Found&) {
            return distance[t];
        }
        return INFINITY;
    }
};

/// One pawn's plan: its sector's node and its cell's node, the player's
/// sector's node and the doorway cell toward the first sector of the path.
struct Pawn {
    std::shared_ptr<game::map::Sector> sector;
    GenNodePtr cell;
};

struct PawnMap {
    // The south doorways are gaps like the east ones: a closed door is no
    // cell a walk passes.
    bench_map::DataFolder data{"", LEVELS, false};
    std::shared_ptr<MapNode> map;
    std::vector<Pawn> pawns;
    std::shared_ptr<game::map::Sector> goalSector;
    std::unique_ptr<BoostCopy> sectors;
    std::map<const game::map::Sector*, std::unique_ptr<BoostCopy>> inSector;

    PawnMap() {
        map = bench_pawns::readBuiltMap();
        if (!map || !map->sectorGraph) return;
        // The player in the far corner's sector.
        auto goal = map->nodeAtGrid(bench_pawns::PLAYER_ROW, bench_pawns::PLAYER_COLUMN, 0);
        goalSector = goal ? goal->sector.lock() : nullptr;
        for (int i = 0; i < PAWNS; ++i) {
            const auto at = bench_pawns::pawnCell(i);
            auto cell = map->nodeAtGrid(at.row, at.column, 0);
            if (!cell || !cell->inSectorGraphNode) continue;
            pawns.push_back({cell->sector.lock(), cell->inSectorGraphNode});
        }
        sectors = std::make_unique<BoostCopy>(*map->sectorGraph);
        for (const auto& s : map->sectors)
            if (s && s->inSectorGraph) inSector[s.get()] = std::make_unique<BoostCopy>(*s->inSectorGraph);
    }
    ~PawnMap() { MapNode::currentMap = nullptr; }

    /// The doorway cell's node toward the next sector, or null.
    GenNodePtr doorwayCell(const game::map::Sector& own, const GenNodePtr& next) const {
        auto k = own.sectorGraphNode ? own.sectorGraphNode->connectionTo(next) : nullptr;
        auto d = k ? k->doorway() : nullptr;
        auto cell = d ? map->nodeAtGrid(d->min_row, d->min_col, d->min_lvl) : nullptr;
        return cell ? cell->inSectorGraphNode : nullptr;
    }

    /// Every pawn's two searches by GAStar; the number of pawns planned.
    int plan() const {
        int planned = 0;
        for (const auto& p : pawns) {
            if (!p.sector || p.sector == goalSector) continue;
            auto path = GAStar::findPath(map->sectorGraph, p.sector->sectorGraphNode, goalSector->sectorGraphNode,
                                         &GAStar::cfSector);
            if (!path || path->size() < 2) continue;
            auto door = doorwayCell(*p.sector, (*path)[1].objectAs<game::ai::GAStep>()->node);
            if (!door) continue;
            auto steps = GAStar::findPath(p.sector->inSectorGraph, p.cell, door, &GAStar::cfMap);
            planned += steps && steps->size() > 1;
        }
        return planned;
    }

    /// The same searches by Boost on the copies (the doorway cells from the
    /// sector paths GAStar found, looked up once).
    int planByBoost(const std::vector<GenNodePtr>& doors) const {
        int planned = 0;
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            const auto& p = pawns[i];
            if (!p.sector || p.sector == goalSector) continue;
            if (!std::isfinite(
                    sectors->search(p.sector->sectorGraphNode.get(), goalSector->sectorGraphNode.get(), false)))
                continue;
            if (!doors[i]) continue;
            planned += std::isfinite(inSector.at(p.sector.get())->search(p.cell.get(), doors[i].get(), true));
        }
        return planned;
    }
};

void BM_Replan50Pawns(benchmark::State& state) {
    PawnMap pm;
    if (!pm.map || !pm.goalSector || pm.pawns.size() != PAWNS) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    // The doorway cell each pawn heads for, for Boost's searches.
    std::vector<GenNodePtr> doors;
    for (const auto& p : pm.pawns) {
        GenNodePtr door;
        if (p.sector && p.sector != pm.goalSector) {
            auto path = GAStar::findPath(pm.map->sectorGraph, p.sector->sectorGraphNode,
                                         pm.goalSector->sectorGraphNode, &GAStar::cfSector);
            if (path && path->size() > 1)
                door = pm.doorwayCell(*p.sector, (*path)[1].objectAs<game::ai::GAStep>()->node);
        }
        doors.push_back(door);
    }
    int planned = 0, boostPlanned = 0;
    double ms = 0;
    for (auto _ : state) {
        auto s = bench::sideBySide<bench::ThreadCpuClock>([&] { planned = pm.plan(); },
                                                          [&] { boostPlanned = pm.planByBoost(doors); }, 15, 50e-3);
        bench::report(state, s, "vs_boost_astar");
        ms = s.mine * 1e3;
    }
    state.counters["plan_ms"] = ms;
    state.counters["step_share"] = ms / STEP_MS;
    state.counters["pawns_planned"] = planned;
    state.counters["boost_planned"] = boostPlanned;
}
BENCHMARK(BM_Replan50Pawns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
