// One world update in which 50 pawn brains plan their way to the player
// across the generated 64 x 64 map of 16 sectors (GeneratedMap.h, here with
// 7 levels): each pawn is handed a fresh "goto" toward the player's cell
// before the step, so the update's think cycles plan the sector path, the
// cell path to the first doorway and the step beyond it, for every pawn.
// Reported as the update's share of the 10 ms engine step (goal: 1/5 at
// most), beside the planning alone (setPathTo called directly) for scale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "../map/GeneratedMap.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/List.h"

namespace {

using game::actors::World;
using game::actors::YActor;
using game::ai::AIHandler;
using game::map::MapNode;
using game::player::Mobile;
using game::player::MobileIndexData;
using runtime::Dynamic;

constexpr double STEP_MS = 10.0;
constexpr int PAWNS = 50, LEVELS = 7;

/// A game actor standing at the centre of the cell, in its map and sector.
std::shared_ptr<YActor> standing(const std::shared_ptr<MapNode>& m, int r, int c) {
    auto ya = std::make_shared<YActor>();
    ya->gx = (c + 0.5) * m->tileSize;
    ya->gy = (r + 0.5) * m->tileSize;
    ya->gz = 0;
    auto cell = m->nodeAtGrid(r, c, 0);
    ya->map = m;
    ya->node = cell;
    if (cell) ya->sector = cell->sector;
    return ya;
}

struct PawnMap {
    bench_map::DataFolder data{"", LEVELS};
    std::shared_ptr<MapNode> map;
    std::shared_ptr<World> world;
    std::vector<std::shared_ptr<Mobile>> pawns;
    std::vector<std::shared_ptr<AIHandler>> brains;
    double px = 0, py = 0, pz = 0;

    PawnMap() {
        bench_map::DataFolder::readTiles();
        game::resources::ResourceHandler::readAssets("big.xml");
        map = game::resources::ResourceHandler::getMapData("big");
        if (!map) return;
        map->makeDrawData();
        map->buildInSectorGraph();
        MapNode::currentMap = map;
        world = World::create(true);
        world->setMap(map);
        // The player in the far corner's sector.
        game::player::Player::yactor = standing(map, 56, 57);
        game::player::Player::yactor->isPlayer = true;
        px = game::player::Player::yactor->gx;
        py = game::player::Player::yactor->gy;
        auto index = MobileIndexData::create(std::string("bench-pawn"));
        index->AIHandler = std::string("AIPawn");
        // Pawns spread over the sectors, away from walls and stairs.
        for (int i = 0; i < PAWNS; ++i) {
            const int s = i % bench_map::SECTORS, k = i / bench_map::SECTORS;
            const int r = (s / bench_map::PER_ROW) * bench_map::SECTOR + 2 + 3 * k;
            const int c = (s % bench_map::PER_ROW) * bench_map::SECTOR + 9 + k;
            auto mob = Mobile::create(index, true);
            mob->putInMap(map, r, c, 0);
            auto ya = standing(map, r, c);
            ya->mob = mob;
            ya->isNPC = true;
            mob->yactor = ya;
            auto brain = AIHandler::make("AIPawn", mob);
            mob->brain = brain;
            pawns.push_back(mob);
            brains.push_back(brain);
        }
    }
    ~PawnMap() {
        game::player::Player::yactor = nullptr;
        MapNode::currentMap = nullptr;
        World::currentWorld = nullptr;
    }

    /// Every pawn forgets its route and is handed a "goto" to the player.
    void handOutGotos() {
        for (const auto& b : brains) {
            b->clear(runtime::NullableText());
            b->queue.clear();
            b->memory->clear();
            auto at = std::make_shared<runtime::List>(runtime::List{Dynamic(px), Dynamic(py), Dynamic(pz)});
            auto t = b->task("goto", 0, AIHandler::priorityFunction(&AIHandler::priority_important),
                             b->bound(&AIHandler::huntCheck), at);
            b->think(t, true, false, false);
        }
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            // Back on the start cell.
            auto& ya = pawns[i]->yactor;
            auto cell = pawns[i]->node.lock();
            if (ya && cell) {
                ya->gx = (cell->gridc + 0.5) * map->tileSize;
                ya->gy = (cell->gridr + 0.5) * map->tileSize;
            }
        }
    }
};

void BM_WorldUpdate50PawnsReplanning(benchmark::State& state) {
    PawnMap pm;
    if (!pm.map || pm.brains.size() != PAWNS) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    double seconds = 0;
    std::size_t planned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pm.handOutGotos();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        pm.world->update();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        planned = 0;
        for (const auto& b : pm.brains)
            if (b->knows("stepPath")) ++planned;
        state.ResumeTiming();
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    state.counters["update_ms"] = ms;
    state.counters["step_share"] = ms / STEP_MS;
    state.counters["pawns_planned"] = double(planned);
}
BENCHMARK(BM_WorldUpdate50PawnsReplanning)->Unit(benchmark::kMillisecond);

void BM_SetPathTo50Pawns(benchmark::State& state) {
    PawnMap pm;
    if (!pm.map || pm.brains.size() != PAWNS) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pm.handOutGotos();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& b : pm.brains) benchmark::DoNotOptimize(b->setPathTo(pm.px, pm.py, pm.pz));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    state.counters["plan_ms"] = ms;
    state.counters["step_share"] = ms / STEP_MS;
}
BENCHMARK(BM_SetPathTo50Pawns)->Unit(benchmark::kMillisecond);

}  // namespace
