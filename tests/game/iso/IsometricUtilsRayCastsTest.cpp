// The cell walks and lines of sight through the shown map, the floor
// crossings between levels, and the tests on actors, cells and walls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/iso/IsoStage.h"
#include "game/iso/StageMap.h"
#include "game/world/Wall.h"
#include "runtime/Function.h"

namespace {

using namespace iso_test;
using Cell = std::pair<std::int32_t, std::int32_t>;
using Cells = std::vector<Cell>;

Cells walk(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
    Cells out;
    for (const auto& v : IsometricUtils::bsCoverList(r1, c1, r2, c2)) out.emplace_back(v[0], v[1]);
    return out;
}

/// The cells whose closed square (centred on the cell) the segment between
/// the two cell centres touches, the start cell left out: found by testing
/// every cell of the box, in integers (coordinates doubled).
std::set<Cell> touched(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
    std::set<Cell> out;
    const std::int64_t dr = r2 - r1, dc = c2 - c1;
    for (std::int32_t r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
        for (std::int32_t c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
            std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = std::numeric_limits<std::int64_t>::min();
            for (int corner = 0; corner < 4; ++corner) {
                const std::int64_t cr = 2 * r + (corner & 1 ? 1 : -1), cc = 2 * c + (corner & 2 ? 1 : -1);
                const std::int64_t side = (cr - 2 * r1) * dc - (cc - 2 * c1) * dr;
                lo = std::min(lo, side);
                hi = std::max(hi, side);
            }
            if (lo <= 0 && hi >= 0 && Cell{r, c} != Cell{r1, c1}) out.insert({r, c});
        }
    return out;
}

struct RayCasts : IsoStage {
    std::shared_ptr<StageMap> map = std::make_shared<StageMap>();
    void SetUp() override {
        IsoStage::SetUp();
        DrawStack::currentMap = map;
    }
};

TEST_F(RayCasts, TheWalksOfTheExamples) {
    EXPECT_EQ(walk(0, 0, 1, 1), (Cells{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(walk(0, 0, 1, 3), (Cells{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(walk(0, 0, 3, 1), (Cells{{1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(walk(2, 2, 0, 0), (Cells{{2, 1}, {1, 2}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}));
    EXPECT_EQ(walk(0, 0, 0, 3), (Cells{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_TRUE(walk(4, 4, 4, 4).empty());
}

TEST_F(RayCasts, AWalkVisitsEveryCellTheSegmentTouchesOnceAndInOrder) {
    std::mt19937 random(17);
    std::uniform_int_distribution<std::int32_t> coordinate(-6, 12);
    for (int i = 0; i < 3000; ++i) {
        const std::int32_t r1 = coordinate(random), c1 = coordinate(random), r2 = coordinate(random),
                           c2 = coordinate(random);
        SCOPED_TRACE(std::to_string(r1) + "," + std::to_string(c1) + " to " + std::to_string(r2) + "," +
                     std::to_string(c2));
        const Cells cells = walk(r1, c1, r2, c2);
        const std::set<Cell> seen(cells.begin(), cells.end());
        ASSERT_EQ(seen.size(), cells.size());
        ASSERT_EQ(seen, touched(r1, c1, r2, c2));
        if (!cells.empty()) {
            ASSERT_EQ(cells.back(), (Cell{r2, c2}));
        }
        // Each coordinate only moves toward the end.
        for (std::size_t k = 1; k < cells.size(); ++k) {
            ASSERT_GE((cells[k].first - cells[k - 1].first) * (r2 - r1 >= 0 ? 1 : -1), -1);
            ASSERT_GE((cells[k].second - cells[k - 1].second) * (c2 - c1 >= 0 ? 1 : -1), -1);
        }
    }
}

TEST_F(RayCasts, BlockersBetweenTheEndCells) {
    IsometricUtils::rayTileR = -7;
    IsometricUtils::rayTileC = -7;
    const auto blockAllBut = [&](const Cells& open) {
        map->blockers.clear();
        for (std::int32_t r = 0; r < 10; ++r)
            for (std::int32_t c = 0; c < 70; ++c)
                if (std::find(open.begin(), open.end(), Cell{r, c}) == open.end()) map->blockers.insert({r, c});
    };
    // A walk within one cell asks nothing, however the map is filled.
    blockAllBut({});
    EXPECT_TRUE(IsometricUtils::bsCover(3, 3, 3, 3));
    EXPECT_EQ(IsometricUtils::rayTileR, -7);

    // The diagonal asks its two side cells only.
    blockAllBut({{0, 1}, {1, 0}});
    EXPECT_TRUE(IsometricUtils::bsCover(0, 0, 1, 1));
    map->blockers = {{0, 1}};
    EXPECT_FALSE(IsometricUtils::bsCover(0, 0, 1, 1));
    EXPECT_EQ(IsometricUtils::rayTileR, 0);
    EXPECT_EQ(IsometricUtils::rayTileC, 1);
    map->blockers = {{1, 0}};
    EXPECT_FALSE(IsometricUtils::bsCover(0, 0, 1, 1));
    EXPECT_EQ(IsometricUtils::rayTileR, 1);
    EXPECT_EQ(IsometricUtils::rayTileC, 0);
    // A blocker in an end cell never blocks; a clear walk keeps the cell.
    map->blockers = {{0, 0}, {1, 1}};
    EXPECT_TRUE(IsometricUtils::bsCover(0, 0, 1, 1));
    EXPECT_EQ(IsometricUtils::rayTileR, 1);
    EXPECT_EQ(IsometricUtils::rayTileC, 0);

    // Random blockers against the walk: blocked exactly when a cell between
    // the ends blocks, the first of them in walking order recorded.
    std::mt19937 random(5);
    std::uniform_int_distribution<std::int32_t> coordinate(0, 9), chance(0, 99);
    for (int i = 0; i < 500; ++i) {
        map->blockers.clear();
        for (std::int32_t r = 0; r < 10; ++r)
            for (std::int32_t c = 0; c < 10; ++c)
                if (chance(random) < 12) map->blockers.insert({r, c});
        const std::int32_t r1 = coordinate(random), c1 = coordinate(random), r2 = coordinate(random),
                           c2 = coordinate(random);
        std::optional<Cell> first;
        for (const Cell& c : walk(r1, c1, r2, c2))
            if (!first && c != Cell{r1, c1} && c != Cell{r2, c2} && map->blockers.count(c)) first = c;
        IsometricUtils::rayTileR = IsometricUtils::rayTileC = -1;
        EXPECT_EQ(IsometricUtils::bsCover(r1, c1, r2, c2), !first) << i;
        if (first) {
            EXPECT_EQ((Cell{IsometricUtils::rayTileR, IsometricUtils::rayTileC}), *first) << i;
        }
    }

    // Without a map nothing blocks, and no walk reads a cell past it.
    DrawStack::currentMap = nullptr;
    EXPECT_TRUE(IsometricUtils::bsCover(0, 0, 9, 9));
    DrawStack::currentMap = map;
    // A walk from far left to far right of the stacked row asks the map's
    // cells, its first and last among them, and nothing past them blocks.
    map->blockers = {{0, 75}};
    EXPECT_TRUE(IsometricUtils::bsCover(0, -40, 0, 80));
    for (const Cell& edge : {Cell{0, 0}, Cell{0, 69}}) {
        map->blockers = {edge};
        EXPECT_FALSE(IsometricUtils::bsCover(0, -40, 0, 80)) << edge.second;
    }
    map->blockers = {{0, 5}};
    EXPECT_FALSE(IsometricUtils::bsCover(0, 0, 0, 9));
    // A walk of two billion cells is cut short, never run.
    EXPECT_TRUE(IsometricUtils::bsCover(0, -2000000000, 0, 2000000000));
}

TEST_F(RayCasts, LinesOfSightOnOneLevelAndAcrossLevels) {
    // Level 1, row 1, columns 0 to 3: stacked columns 10 to 13.
    map->blockers = {{1, 12}};
    EXPECT_FALSE(IsometricUtils::rayCastXY2(16, 48, 20, 112, 48, 20));
    EXPECT_FALSE(IsometricUtils::rayCastXYZ2(16, 48, 20, 112, 48, 20));
    EXPECT_FALSE(IsometricUtils::xyzCanSeexyz(16, 48, 20, 112, 48, 20));
    EXPECT_TRUE(IsometricUtils::rayCastXY2(16, 48, 4, 112, 48, 4));
    // Directly across levels the stacked walk passes the cells laid
    // between (here level 0's columns 1 to 9); across levels it does not.
    map->blockers = {{1, 5}};
    EXPECT_FALSE(IsometricUtils::rayCastXY2(16, 48, 4, 16, 48, 20));
    EXPECT_TRUE(IsometricUtils::rayCastXYZ2(16, 48, 4, 16, 48, 20));
    // On one level floors play no part.
    IsometricFloor::setFloor(1, 2, 1, true);
    EXPECT_FALSE(IsometricUtils::floorsBetween(16, 48, 20, 112, 48, 20));

    // From level 0 to level 2: the entries into levels 1 and 2 are at
    // x = 32 and x = 64 (columns 1 and 2), the start's column is 0.
    map->blockers.clear();
    const auto see = [] { return IsometricUtils::rayCastXYZ2(16, 16, 8, 80, 16, 40); };
    const auto seeBack = [] { return IsometricUtils::rayCastXYZ2(80, 16, 40, 16, 16, 8); };
    const auto floors = [] { return IsometricUtils::floorsBetween(16, 16, 8, 80, 16, 40); };
    struct Case {
        std::int32_t column, level;
        bool closes;
    } cases[] = {{0, 0, false}, {1, 1, true}, {2, 2, true}, {1, 2, false}, {2, 1, false}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.level));
        IsometricFloor::initFloors(700);
        IsometricFloor::setFloor(0, c.column, c.level, true);
        EXPECT_EQ(see(), !c.closes);
        EXPECT_EQ(seeBack(), !c.closes);
        EXPECT_EQ(floors(), c.closes);
    }
    IsometricFloor::initFloors(700);
    // The cells of each level are walked on that level.
    map->blockers = {{0, 2 + 2 * 10}};
    EXPECT_TRUE(see());  // an end cell of level 2's part
    // From level 1 (columns 0 to 2) into level 2 (columns 2 to 9).
    map->blockers = {{0, 5 + 2 * 10}};
    EXPECT_FALSE(IsometricUtils::rayCastXYZ2(16, 16, 30, 300, 16, 40));
    map->blockers = {{0, 5}, {0, 5 + 10}};
    EXPECT_TRUE(IsometricUtils::rayCastXYZ2(16, 16, 30, 300, 16, 40));
    map->blockers = {{0, 1 + 10}};
    EXPECT_FALSE(IsometricUtils::rayCastXYZ2(300, 16, 40, 16, 16, 30));

    // A point on a level's boundary belongs to the level above.
    IsometricFloor::setFloor(0, 0, 1, true);
    EXPECT_TRUE(IsometricUtils::floorsBetween(16, 16, 0, 16, 16, 16));
    EXPECT_FALSE(IsometricUtils::floorsBetween(16, 16, 0, 16, 16, 15.99));

    // A point that is no number sees nothing and crosses no floor.
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(IsometricUtils::rayCastXYZ2(nan, 16, 0, 16, 16, 40));
    EXPECT_FALSE(IsometricUtils::rayCastXY2(16, 16, 0, inf, 16, 0));
    EXPECT_FALSE(IsometricUtils::floorsBetween(16, 16, 0, 16, 16, inf));
    EXPECT_FALSE(IsometricUtils::floorsBetween(16, 16, -inf, 16, 16, 40));
    EXPECT_FALSE(IsometricUtils::rayCastXYZ2(16, 16, -1e300, 16, 16, 1e300));
}

TEST_F(RayCasts, TheRetiredRayCastsOnlyTrace) {
    ActorTypePtr t = type(1, 8, 8);
    ActorPtr a = actor(t, 0, 0), b = actor(t, 5, 5);
    traces.lines.clear();
    EXPECT_FALSE(IsometricUtils::rayCastXY(0, 0, 50, 50, a, b));
    EXPECT_FALSE(IsometricUtils::rayCastXYZ(0, 0, 0, 50, 50, 50, a, b));
    const std::string line = "Deprecated rayCastXYZ. " + a->toString() + "," + b->toString();
    EXPECT_EQ(traces.lines, (std::vector<std::string>{line, line}));
}

TEST_F(RayCasts, DistancesAndTheSameCellSectorAndWall) {
    ActorTypePtr t = type(1, 8, 8);
    ActorPtr a = actor(t, 650, 40);
    a->ioriginX = 5;
    ActorPtr b = actor(t, 650 + 3, 40 + 4);
    b->ioriginX = 5;
    b->gridZ = 12;
    EXPECT_EQ(IsometricActor::gridActorX(a), 15);
    EXPECT_EQ(IsometricUtils::XYDistanceBetweenActors(a, b), 5);
    EXPECT_EQ(IsometricUtils::XYZDistanceBetweenActors(a, b), 13);
    EXPECT_EQ(IsometricUtils::XYZDistanceBetweenPoints(1, 2, 3, 4, 6, 15), 13);
    EXPECT_TRUE(std::isnan(IsometricUtils::XYDistanceBetweenActors(a, nullptr)));

    // One cell (row 1, column 0), levels 0 and 1.
    EXPECT_TRUE(IsometricUtils::samePosition(a, a));
    a->gridZ = 2;
    EXPECT_TRUE(IsometricUtils::samePosition(a, b));
    b->gridZ = 16;
    EXPECT_FALSE(IsometricUtils::samePosition(a, b));
    EXPECT_TRUE(IsometricUtils::sameTile(a, 31, 63, 15));
    EXPECT_FALSE(IsometricUtils::sameTile(a, 31, 63, 16));
    EXPECT_TRUE(IsometricUtils::sameTileonLevel(b, 0, 32));
    EXPECT_FALSE(IsometricUtils::sameTileonLevel(b, 32, 32));
    EXPECT_FALSE(IsometricUtils::samePosition(a, nullptr));

    // Cells share a sector only up to the highest sector loaded.
    DrawStack::MAX_SECTOR_LOADED = 3;
    DrawStack::setSectorArray(1, 1, 0, {2, 5});
    DrawStack::setSectorArray(2, 1, 0, {5});
    DrawStack::setSectorArray(3, 1, 0, {0, 2});
    EXPECT_FALSE(IsometricUtils::sameSector(1, 1, 0, 2, 1, 0));
    EXPECT_TRUE(IsometricUtils::sameSector(1, 1, 0, 3, 1, 0));
    EXPECT_FALSE(IsometricUtils::sameSector(1, 1, 0, 4, 4, 0));  // no list there
    DrawStack::MAX_SECTOR_LOADED = 5;
    EXPECT_TRUE(IsometricUtils::sameSector(1, 1, 0, 2, 1, 0));
    EXPECT_FALSE(IsometricUtils::sameSectorAs(a, a));  // in no sector
    IsometricActor::setSectorData(a, {4, 9});
    IsometricActor::setSectorData(b, {1, 9});
    EXPECT_TRUE(IsometricUtils::sameSectorAs(a, b));
    IsometricActor::setSectorData(b, {1, 2});
    EXPECT_FALSE(IsometricUtils::sameSectorAs(a, b));

    const auto wall = [](double x, double y, double z, double nx, double ny, double nz) {
        auto w = std::make_shared<game::world::Wall>();
        w->v0_x = x, w->v0_y = y, w->v0_z = z;
        w->nx = nx, w->ny = ny, w->nz = nz;
        return w;
    };
    EXPECT_TRUE(IsometricUtils::sameWall(wall(0, 0, 0, 1, 0, 0), wall(0, 50, 0, 1, 0, 0.0005)));
    EXPECT_TRUE(IsometricUtils::sameWall(wall(0, 0, 0, 1, 0, 0), wall(0, 50, 20, 1, 0, 0)));
    EXPECT_FALSE(IsometricUtils::sameWall(wall(0, 0, 0, 1, 0, 0), wall(0, 0, 0, -1, 0, 0)));
    EXPECT_FALSE(IsometricUtils::sameWall(wall(0, 0, 0, 1, 0, 0), wall(1, 0, 0, 1, 0, 0)));
    EXPECT_FALSE(IsometricUtils::sameWall(wall(0, 0, 0, 1, 0, 0), nullptr));
    const auto self = wall(3, 4, 5, 0, 0, 1);
    EXPECT_TRUE(IsometricUtils::sameWall(self, self));

    const runtime::Dynamic listener = runtime::makeFunction([](const runtime::List&) {});
    const std::int32_t count = a->collisionListenerCount;
    IsometricUtils::addCollisionListener(a, listener);
    IsometricUtils::addCollisionListener(a, listener);
    EXPECT_EQ(a->collisionListenerCount, count + 2);
    const std::size_t killed = a->whenKilledListeners ? a->whenKilledListeners->size() : 0;
    IsometricUtils::addWhenKilledListener(a, listener);
    EXPECT_EQ(a->whenKilledListeners->size(), killed + 1);
    EXPECT_EQ(a->collisionListenerCount, count + 2);
}

}  // namespace
