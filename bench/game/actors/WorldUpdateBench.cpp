// One world step (`World.globalUpdate`) as a share of the engine's 10 ms
// update step: 200 mobiles walking and 100 projectiles in flight (twice as
// many of each in the second run, for the step's growth) on the
// generated 64 x 64 x 8 map of the map benchmarks (map/GeneratedMap.h), on
// an engine running headless on a scene of the bench game
// (corvex/BenchGame.h). The mobiles have no brains: each walks at its own
// velocity, renewed outside the timing when a wall or its own slowing down
// has stopped it; the projectiles live their type's 100 steps, and those
// killed by their age or by a wall are replaced outside the timing, so that
// every timed step moves its mobiles and projectiles through the collision
// solver, their cells, sectors and draw-stack entries.
//
// Reported: the step's time (step_us) and its share of the 10 ms step,
// and the allocations made per step (the replacements outside the timing
// are not counted).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "SideBySide.h"
#include "corvex/BenchGame.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YCamera.h"
#include "game/map/MapNode.h"
#include "game/player/Mobile.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "../map/GeneratedMap.h"

namespace {

using namespace benchgame;
using game::actors::World;
using game::actors::YActorType;
using game::map::MapNode;
using game::player::Mobile;
using game::player::MobileIndexData;
using game::player::Projectile;
using game::player::ProjectileType;
using game::resources::ResourceHandler;

constexpr int GROUP = 4, SCENE = 1;
constexpr double STEP_MS = 10;

GameDef game() {
    GameDef g;
    g.groups = {{GROUP, "Things"}};
    g.resources = json::array({sprite(1, "Rat", 16, 16), sprite(2, "Bolt", 8, 8),
                               actorType(30, "Rat", 1, GROUP, 1, Body::KINEMATIC),
                               actorType(31, "Bolt", 2, GROUP, 1, Body::KINEMATIC)});
    SceneDef s;
    s.id = SCENE;
    s.name = "Map";
    g.scenes.push_back(s);
    return g;
}

std::shared_ptr<YActorType> gameActorType(const std::string& name, double radius, double depth) {
    auto t = YActorType::create(name);
    t->radius = radius;
    t->depth = depth;
    ResourceHandler::yActorTypes.push_back(t);
    return t;
}

/// The population of the map and what keeps it moving.
struct Population {
    std::shared_ptr<MapNode> map;
    std::shared_ptr<ProjectileType> bolt;
    std::vector<std::shared_ptr<Mobile>> mobiles;
    std::size_t projectiles = 0;  ///< how many fly at every step
    std::mt19937 random{28};

    /// A cell of floor inside a sector (off its edge of pillars).
    std::pair<int, int> floorCell() {
        std::uniform_int_distribution<int> inner(1, bench_map::SECTOR - 3), sector(0, bench_map::PER_ROW - 1);
        for (;;) {
            const int r = sector(random) * bench_map::SECTOR + inner(random);
            const int c = sector(random) * bench_map::SECTOR + inner(random);
            if (bench_map::tileAt(r, c, 0) == bench_map::FLOOR) return {r, c};
        }
    }
    /// A velocity of 2 to 4 grid pixels per step in some direction.
    void kick(double& vx, double& vy) {
        std::uniform_real_distribution<double> angle(0, 2 * M_PI), speed(20, 40);
        const double a = angle(random), s = speed(random);
        vx = s * std::cos(a), vy = s * std::sin(a);
    }
    /// New velocities for the mobiles at rest; new projectiles for the ended.
    void renew() {
        for (const auto& m : mobiles)
            if (const auto& ya = m->yactor; ya && std::hypot(ya->vx, ya->vy) < 10) kick(ya->vx, ya->vy);
        while (map->projectiles.size() < projectiles) {
            const auto [r, c] = floorCell();
            const auto ya = Projectile::makeProjectile(bolt, (c + 0.5) * map->tileSize, (r + 0.5) * map->tileSize, 16);
            if (ya) kick(ya->vx, ya->vy);
        }
    }
};

void BM_WorldStep(benchmark::State& state) {
    install(game());
    RunningEngine engine(SCENE, true);
    bench_map::DataFolder data;
    bench_map::DataFolder::readTiles();
    ResourceHandler::readAssets("big.xml");
    // Two thirds walk, a third fly.
    const int actors = static_cast<int>(state.range(0));
    Population p;
    p.projectiles = static_cast<std::size_t>(actors / 3);
    p.map = ResourceHandler::getMapData("big");
    ResourceHandler::startMapProcessing();
    while (!ResourceHandler::processNextMap()) {
    }
    if (!p.map || !ResourceHandler::loadSceneFromMeta1("big", std::nullopt)) {
        state.SkipWithError("the generated map did not read");
        return;
    }
    while (!ResourceHandler::loadNextChunk()) {
    }
    MapNode::currentMap = p.map;
    game::actors::YCamera::currentSector = p.map->sectors[0];
    World::initialize();
    World::currentWorld->map = p.map;

    gameActorType("rat", 0.25, 0.5);
    const auto shot = gameActorType("shot", 0.125, 0.125);
    shot->projectile = true;
    const auto index = MobileIndexData::create(std::string("rat"), std::string("Rat"));
    if (!index) {
        state.SkipWithError("the NPC type did not make");
        return;
    }
    index->yatname = std::string("rat");
    p.bolt = ProjectileType::create(std::string("bolt"));
    p.bolt->yatname = std::string("shot");
    p.bolt->templateType = com::corvex::behavior::Script::getActorTypeByName("Bolt");
    ResourceHandler::projectileTypes.push_back(p.bolt);
    for (int i = 0; i < actors - actors / 3; ++i) {
        const auto m = Mobile::create(index);
        const auto [r, c] = p.floorCell();
        m->putInMap(p.map, r, c, 0);
        m->enable();
        if (!m->yactor) {
            const auto& reports = *game::render::DrawStack::errorStrings;
            static std::string why;
            why = "a mobile did not enter the map: " + (reports.empty() ? std::string("no report") : reports.front().toText());
            state.SkipWithError(why.c_str());
            return;
        }
        p.mobiles.push_back(m);
    }
    p.renew();
    if (p.map->projectiles.size() != p.projectiles) {
        state.SkipWithError("the projectiles did not start");
        return;
    }

    double seconds = 0;
    std::int64_t steps = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::allocationCount();
        const auto t0 = bench::ThreadCpuClock::now();
        World::globalUpdate();
        seconds += std::chrono::duration<double>(bench::ThreadCpuClock::now() - t0).count();
        allocations += bench::allocationCount() - before;
        ++steps;
        state.PauseTiming();
        p.renew();
        state.ResumeTiming();
    }
    const double ms = seconds * 1e3 / double(steps ? steps : 1);
    state.counters["step_us"] = ms * 1e3;
    state.counters["step_share"] = ms / STEP_MS;
    state.counters["allocs_per_step"] = double(allocations) / double(steps ? steps : 1);
    for (const auto& m : p.mobiles) m->clear();
}
// The same thousand steps from the same start at each size and in every
// run, so that the two sizes and two runs time the same steps.
BENCHMARK(BM_WorldStep)->Arg(300)->Arg(600)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
