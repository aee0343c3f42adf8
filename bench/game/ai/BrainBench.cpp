// One world update in which 50 pawn brains plan their way to the player
// across the generated 64 x 64 map of 16 sectors (GeneratedMap.h, here with
// 7 levels): before the update each pawn forgets its route and has a fresh
// "goto" toward the player's cell queued, so the update's think cycles take
// it up and plan the sector path, the cell path to the first doorway and
// the step beyond it (in the player's own sector, the cell path to it).
// Reported, with the handing out of the tasks, as the update's share of the
// 10 ms engine step (goal: 1/5 at most) and of the 15.4 ms frame, beside
// the planning alone (setPathTo called directly for every pawn, after the
// same handing out) in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PawnCells.h"
#include "SideBySide.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/ai/AIHandler.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "runtime/List.h"

namespace {

using game::actors::World;
using game::actors::YActor;
using game::ai::AIHandler;
using game::map::MapNode;
using game::player::Mobile;
using game::player::MobileIndexData;
using runtime::Dynamic;

constexpr double STEP_MS = 10.0, FRAME_MS = 15.4;
using bench_pawns::LEVELS;
using bench_pawns::PAWNS;

/// A game actor standing at the centre of the cell, in its map and sector
/// (outside the scene: it thinks, but has no engine actor to move).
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
    // The south doorways are gaps like the east ones: a closed door is no
    // cell a walk passes.
    bench_map::DataFolder data{"", LEVELS, false};
    std::shared_ptr<MapNode> map;
    std::shared_ptr<World> world;
    std::vector<std::shared_ptr<Mobile>> pawns;
    double px = 0, py = 0, pz = 0;

    PawnMap() {
        map = bench_pawns::readBuiltMap();
        if (!map) return;
        MapNode::currentMap = map;
        world = World::create(true);
        world->setMap(map);
        // The player in the far corner's sector.
        game::player::Player::yactor = standing(map, bench_pawns::PLAYER_ROW, bench_pawns::PLAYER_COLUMN);
        game::player::Player::yactor->isPlayer = true;
        px = game::player::Player::yactor->gx;
        py = game::player::Player::yactor->gy;
        auto index = std::make_shared<MobileIndexData>();
        index->name = std::string("bench-pawn");
        index->AIHandler = std::string("AIPawn");
        for (int i = 0; i < PAWNS; ++i) {
            const auto at = bench_pawns::pawnCell(i);
            auto mob = Mobile::create(index, true);
            mob->putInMap(map, at.row, at.column, 0);
            auto ya = standing(map, at.row, at.column);
            ya->mob = mob;
            ya->isNPC = true;
            mob->yactor = ya;
            mob->initBrain();
            if (mob->brain) pawns.push_back(mob);
        }
    }
    ~PawnMap() {
        game::player::Player::yactor = nullptr;
        MapNode::currentMap = nullptr;
        World::currentWorld = nullptr;
    }

    /// Every pawn forgets its route and has a "goto" to the player queued
    /// (no think cycle yet).
    void queueGotos() {
        for (const auto& mob : pawns) {
            const auto& b = mob->brain;
            b->clear(runtime::NullableText());
            b->queue.clear();
            b->memory->clear();
            // The same task over and over is a loop to the thought guard.
            b->clearRecord();
            auto at = std::make_shared<runtime::List>(runtime::List{Dynamic(px), Dynamic(py), Dynamic(pz)});
            // No done test: one that asks for a planned path would drop the
            // task before the thought step plans one.
            b->think(b->task("goto", 0, AIHandler::priorityFunction(&AIHandler::priority_important), Dynamic(), at),
                     true, false, false);
        }
    }
    /// The pawns with a cell path to walk.
    int planned() const {
        int n = 0;
        for (const auto& mob : pawns) n += mob->brain->knows("stepPath");
        return n;
    }
};

void BM_WorldUpdate50PawnsReplanning(benchmark::State& state) {
    PawnMap pm;
    if (!pm.map || pm.pawns.size() != PAWNS) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    int updated = 0, planned = 0;
    double ms = 0;
    for (auto _ : state) {
        // Each side queues the gotos before its own work, so the two carry
        // the same overhead and differ by the update's think cycles.
        auto s = bench::sideBySide<bench::ThreadCpuClock>(
            [&] {
                pm.queueGotos();
                pm.world->update();
                updated = pm.planned();
            },
            [&] {
                pm.queueGotos();
                for (const auto& mob : pm.pawns) benchmark::DoNotOptimize(mob->brain->setPathTo(pm.px, pm.py, pm.pz));
                planned = pm.planned();
            },
            15, 50e-3);
        bench::report(state, s, "vs_planning_alone");
        ms = s.mine * 1e3;
    }
    state.counters["update_ms"] = ms;
    state.counters["step_share"] = ms / STEP_MS;
    state.counters["frame_share"] = ms / FRAME_MS;
    state.counters["pawns_planned"] = updated;
    state.counters["pawns_planned_alone"] = planned;
}
BENCHMARK(BM_WorldUpdate50PawnsReplanning)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
