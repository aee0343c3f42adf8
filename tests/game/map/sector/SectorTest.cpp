// Sectors on small hand-made maps: the order sort against a brute force,
// bucket keys out of range, the joining of faces, doorways cut from a
// neighbour region, window groups and the in-sector graph's stairs.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "game/ai/Doorway.h"
#include "game/ai/GAStar.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/map/CompareSort.h"
#include "game/map/MapNode.h"
#include "game/map/Neighbor.h"
#include "game/map/Sector.h"
#include "game/world/Tile.h"
#include "game/world/Wall.h"
#include "game/world/WallPlane.h"
#include "game/world/WindowGroup.h"
#include "resources/ResourcesTestSupport.h"

namespace sector_test {

using game::ai::YGraphNode;
using game::map::MapNode;
using game::map::Sector;
using game::world::Tile;

class SectorTest : public resources_test::DataFolderTest {
protected:
    /// A map of that size (tile size 32, level height 64) with one sector
    /// over all of it, its cells to be placed by `put`.
    std::shared_ptr<MapNode> grid(int width, int height, int depth) {
        map = MapNode::create("m");
        map->width = width, map->height = height, map->depth = depth;
        map->tileSize = 32, map->tileDepth = 64;
        map->initialize();
        map->viewboxWidth = width, map->viewboxHeight = height, map->viewboxDepth = depth;
        return map;
    }
    std::shared_ptr<Sector> sector(int id, int c0, int c1) {
        auto s = Sector::create(id);
        s->min_column = c0, s->max_column = c1, s->width = c1 - c0 + 1;
        s->max_row = map->height - 1, s->height = map->height;
        s->max_level = map->depth - 1, s->depth = map->depth;
        s->setX(c0);
        map->addSector(s);
        return s;
    }
    static std::shared_ptr<Tile> tile(int structure, double slopeY = 0, double interceptY = 0) {
        auto t = Tile::create(structure);
        t->setStructureType(structure);
        t->slopeY = slopeY;
        t->interceptY = interceptY;
        return t;
    }
    void put(const std::shared_ptr<Tile>& t, int r, int c, int l, int sector) {
        map->addYGraphNode(t, r, c, l);
        map->setSectorAt(r, c, l, sector);
    }
    /// The sectors adopt their cells (the first pass of the build).
    void adopt() {
        map->copySectorData();
        for (const auto& s : map->sectors) {
            s->newBucketArray();
            for (int r = 0; r < map->height; ++r)
                for (int l = 0; l < map->depth; ++l)
                    for (int c = 0; c < map->width; ++c)
                        if (auto n = map->nodeAtGrid(r, c, l); n && n->sectorNum == s->id) s->addNode(n);
        }
    }

    std::shared_ptr<MapNode> map;
};

TEST_F(SectorTest, TheOrderSortAgainstABruteForce) {
    // The merge sort with answers 1 and -1: ascending keys, items of equal
    // key in the reverse of their order before.
    std::mt19937 random(7);
    for (int n : {0, 1, 2, 3, 5, 8, 17, 64, 257}) {
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < n; ++i) items.emplace_back(int(random() % 5), i);
        auto sorted = items;
        game::map::detail::compareSort(sorted, [](const auto& a, const auto& b) {
            return game::map::detail::compareKeys(a.first, b.first);
        });
        auto expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto lo = expected.begin(); lo != expected.end();) {
            auto hi = std::find_if(lo, expected.end(), [&](const auto& e) { return e.first != lo->first; });
            std::reverse(lo, hi);
            lo = hi;
        }
        EXPECT_EQ(sorted, expected) << n;
    }
}

TEST_F(SectorTest, BucketsOutOfRange) {
    grid(3, 2, 2);
    auto s = sector(0, 0, 2);
    s->newBucketArray();
    // widthOffset (2 - 1) x 2 = 2; (3 + 2) x (2 + 2) buckets.
    EXPECT_EQ(s->maxBucket, 20);
    auto node = YGraphNode::create(0, 0, map);
    const struct {
        int r, c, l;
        bool added;
        const char* code;
    } cases[] = {
        {0, 0, 0, true, nullptr}, {1, 2, 1, true, nullptr}, {2, 0, 0, false, "SE01"},
        {0, 3, 0, false, "SE01"}, {0, 0, 2, false, "SE01"}, {-1, 0, 0, false, "SE01"},
    };
    for (const auto& c : cases) {
        clearErrors();
        std::size_t before = 0;
        for (const auto& b : s->buckets) before += b.size();
        s->addToBucket(node, c.r, c.c, c.l);
        std::size_t after = 0;
        for (const auto& b : s->buckets) after += b.size();
        EXPECT_EQ(after - before, c.added ? 1u : 0u) << c.r << c.c << c.l;
        EXPECT_EQ(codes(), c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{});
    }
    clearErrors();
    // A key past the buckets gives 0 and SE00.
    EXPECT_EQ(s->bucketKey(5, 5, 0), 0);
    EXPECT_EQ(codes(), std::vector<std::string>{"SE00"});
    EXPECT_EQ(messages().front(), "Bad bucket key. (5,5,0,28/19)");
    // A view box asking for more buckets than the bound gets none.
    clearErrors();
    map->viewboxWidth = 1 << 20;
    map->viewboxHeight = 1 << 20;
    s->newBucketArray();
    EXPECT_EQ(codes(), std::vector<std::string>{"SE14"});
    EXPECT_EQ(s->maxBucket, 0);
}

TEST_F(SectorTest, JoiningFacesOfNeighbouringPillars) {
    grid(3, 1, 1);
    auto s = sector(0, 0, 2);
    auto pillar = tile(2);
    put(pillar, 0, 0, 0, 0);
    put(pillar, 0, 1, 0, 0);
    adopt();
    s->wpOptimize();
    auto a = map->nodeAtGrid(0, 0, 0), b = map->nodeAtGrid(0, 1, 0);
    // The touching faces (a's high-column side 1, b's low-column side 3)
    // are blocked; the faces on the last row are blocked by the invisible.
    EXPECT_TRUE(a->wallPlanes[1]->blocked);
    EXPECT_TRUE(b->wallPlanes[3]->blocked);
    EXPECT_TRUE(a->wallPlanes[2]->blocked_by_invisible);
    s->connectAllWallPlanes();
    // The low-row faces join into one group with west/east links.
    auto g = a->wallPlanes[0]->wallgroup.lock();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g, b->wallPlanes[0]->wallgroup.lock());
    EXPECT_EQ(a->wallPlanes[0]->wpWest.lock(), b->wallPlanes[0]);
    EXPECT_EQ(b->wallPlanes[0]->wpEast.lock(), a->wallPlanes[0]);
    EXPECT_EQ(a->wallPlanes[1]->wallgroup.lock(), nullptr);
    s->makeWalls();
    std::size_t faces = 0;
    for (const auto& w : s->walls) faces += w->planes().size();
    std::size_t open = 0;
    for (const auto& n : s->myNodes)
        for (const auto& p : n->wallPlanes) open += !p->blocked;
    EXPECT_EQ(faces, open);
    // Two faces of a group already are left as they are; two new ones are
    // grouped before an unknown direction is reported.
    clearErrors();
    s->connectWallPlanes(a, b, 0, 3);
    EXPECT_TRUE(codes().empty());
    grid(2, 1, 1);
    auto t = sector(0, 0, 1);
    put(tile(1), 0, 0, 0, 0);
    put(tile(1), 0, 1, 0, 0);
    adopt();
    auto c = map->nodeAtGrid(0, 0, 0), d = map->nodeAtGrid(0, 1, 0);
    t->connectWallPlanes(c, d, 0, 3);
    EXPECT_EQ(codes(), std::vector<std::string>{"SE02"});
    EXPECT_EQ(messages().front(), "Unimplemented dir=3");
    ASSERT_EQ(t->wallGroups.size(), 1u);
    EXPECT_EQ(c->wallPlanes[0]->wallgroup.lock(), d->wallPlanes[0]->wallgroup.lock());
}

TEST_F(SectorTest, DoorwaysOfATwoByThreeRegion) {
    // Sector 0 is column 0, sector 1 columns 1 and 2, of a map 3 rows by 3
    // columns; the region is the walkable cells of sector 1 beside column 0,
    // seen from sector 1: rows 0..2, column 1, and a region whose lowest
    // level holds a 2 x 3 rectangle.
    grid(4, 2, 1);
    auto left = sector(0, 0, 0), right = sector(1, 1, 3);
    auto floor = tile(1), pillar = tile(2);
    for (int r = 0; r < 2; ++r) {
        put(floor, r, 0, 0, 0);
        for (int c = 1; c <= 3; ++c) put(r == 0 && c == 2 ? pillar : floor, r, c, 0, 1);
    }
    adopt();
    // A region of the right sector spanning rows 0..1 and columns 1..3.
    auto region = std::make_shared<game::map::Neighbor>(right, left);
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= 3; ++c)
            if (!(r == 0 && c == 2)) region->addNode(map->nodeAtGrid(r, c, 0));
    clearErrors();
    region->addNode(map->nodeAtGrid(0, 2, 0));
    EXPECT_EQ(codes(), std::vector<std::string>{"NB00"});
    EXPECT_EQ(messages().front(), "Cannot Neighbor.addNode not a neighboring type m.1");
    right->neighbors = std::vector<std::shared_ptr<game::map::Neighbor>>{region};
    right->makeDoorways();
    // The middle cell of the first row is a pillar: the first column, the
    // third column, then the middle cell of the second row.
    ASSERT_EQ(right->doorways->size(), 3u);
    auto cellsOf = [](const game::ai::DoorwayPtr& d) {
        std::vector<std::pair<int, int>> out;
        for (const auto& n : d->allNodes) out.emplace_back(n->gridr, n->gridc);
        return out;
    };
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(cellsOf(right->doorways->at(0)), (Cells{{0, 1}, {1, 1}}));
    EXPECT_EQ(cellsOf(right->doorways->at(1)), (Cells{{0, 3}, {1, 3}}));
    EXPECT_EQ(cellsOf(right->doorways->at(2)), (Cells{{1, 2}}));

    // Sector-graph binding: none yet gives SE09, and then nothing is bound.
    clearErrors();
    right->linkDoorways();
    EXPECT_EQ(codes(), std::vector<std::string>{"SE09"});
    right->neighbors.reset();
    clearErrors();
    right->makeDoorways();
    EXPECT_EQ(codes(), std::vector<std::string>{"SE05"});
    EXPECT_EQ(right->doorways->size(), 3u);
}

// A region of two levels need not be whole on the upper one: over the
// doorway's second floor stands a pillar, or no cell at all (taken out of
// the grid). The doorway takes the air over the first floor and passes the
// other by, unreported (an engine error in the map editor's save).
TEST_F(SectorTest, ADoorwayPassesByWhatStandsOverItsFloorsThatNoDoorwayTakes) {
    for (const bool pillar : {true, false}) {
        SCOPED_TRACE(pillar ? "a pillar over the second floor" : "no cell over the second floor");
        grid(2, 2, 2);
        auto left = sector(0, 0, 0), right = sector(1, 1, 1);
        for (int r = 0; r < 2; ++r) {
            put(tile(1), r, 0, 0, 0);
            put(tile(0), r, 0, 1, 0);
            put(tile(1), r, 1, 0, 1);
        }
        put(tile(0), 0, 1, 1, 1);
        if (pillar) put(tile(2), 1, 1, 1, 1);
        adopt();
        clearErrors();
        right->findNeighbors();
        ASSERT_EQ(right->neighbors->size(), 1u);
        EXPECT_EQ(right->neighbors->at(0)->max_lvl, 1);
        right->makeDoorways();
        EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
        ASSERT_EQ(right->doorways->size(), 1u);
        std::vector<std::tuple<int, int, int>> cells;
        for (const auto& n : right->doorways->at(0)->allNodes) cells.emplace_back(n->gridr, n->gridc, n->gridl);
        EXPECT_EQ(cells, (std::vector<std::tuple<int, int, int>>{{0, 1, 0}, {0, 1, 1}, {1, 1, 0}}));
    }
}

TEST_F(SectorTest, FindingNeighboursOnTheGrid) {
    grid(2, 1, 2);
    auto left = sector(0, 0, 0), right = sector(1, 1, 1);
    put(tile(1), 0, 0, 0, 0);
    put(tile(0), 0, 0, 1, 0);
    put(tile(1), 0, 1, 0, 1);
    put(tile(2), 0, 1, 1, 1);
    adopt();
    left->findNeighbors();
    ASSERT_EQ(left->neighbors->size(), 1u);
    // The pillar beside the air on level 1 is no neighbouring type.
    EXPECT_EQ(left->neighbors->at(0)->nodes.size(), 1u);
    EXPECT_EQ(left->neighbors->at(0)->max_lvl, 0);
    // A sector box reaching past the grid finds the same.
    left->max_row = 2000000000;
    left->min_level = -2000000000;
    left->findNeighbors();
    EXPECT_EQ(left->neighbors->at(0)->nodes.size(), 1u);
}

TEST_F(SectorTest, WindowGroupsRowByRow) {
    grid(4, 2, 2);
    auto s = sector(0, 0, 3);
    auto pane = tile(8);
    // Row 0: an L of panes in (column, level); row 1: one pane.
    put(pane, 0, 0, 0, 0);
    put(pane, 0, 1, 0, 0);
    put(pane, 0, 0, 1, 0);
    put(pane, 1, 3, 0, 0);
    adopt();
    s->makeWindows();
    ASSERT_EQ(s->windows.size(), 3u);
    EXPECT_EQ(s->windows[0]->nodes.size(), 2u);
    EXPECT_EQ(s->windows[1]->nodes.size(), 1u);
    EXPECT_EQ(s->windows[2]->nodes.front(), map->nodeAtGrid(1, 3, 0));
    for (const auto& w : s->windows) EXPECT_TRUE(w->is_xz);
}

TEST_F(SectorTest, TheInSectorGraphOfAFloorAndAFlight) {
    // A floor at row 0 and a flight toward higher rows: direction 2,
    // segments 0 and 1; the floor links with the stairs below it in the
    // table's first row.
    grid(1, 3, 2);
    auto s = sector(0, 0, 0);
    put(tile(3, 0.25, 0), 0, 0, 0, 0);
    put(tile(1), 1, 0, 0, 0);
    put(tile(3, 0.25, 0.25), 2, 0, 0, 0);
    adopt();
    map->buildInSectorGraph();
    auto g = [&](int r) { return map->nodeAtGrid(r, 0, 0)->inSectorGraphNode; };
    EXPECT_EQ(s->inSectorGraph->nodes.size(), 3u);
    // Floor (1, 0, 0) with stairs at the row before, direction 2, segment 0:
    // both ways, cost 1.
    EXPECT_TRUE(g(1)->isConnectedTo(g(0)));
    EXPECT_TRUE(g(0)->isConnectedTo(g(1)));
    // The stairs two rows apart do not touch.
    EXPECT_FALSE(g(0)->isConnectedTo(g(2)));
    EXPECT_EQ(g(1)->getConnectionToNode(g(0))->cost(), 1.0);
    EXPECT_EQ(g(1)->getConnectionToNode(g(0))->color(), 1);
    // Without the node step first: SE06.
    for (const auto& n : s->myNodes) n->inSectorGraphNode = nullptr;
    clearErrors();
    s->buildInSectorGraphConnections();
    EXPECT_EQ(codes(), std::vector<std::string>{"SE06"});
}

// A loft reached by a stair that climbs a whole level in one cell, the
// temple's own stair (slope 1 from intercept 0) as a map maker paints it: the
// floor, the stair east of it, the air above the stair and the loft's floor
// one level up beyond it. A walker finds its way up and down; the stair's
// own cells are on the way. The palette's stair rises along the columns:
// east, and west.
TEST_F(SectorTest, AStairOfAWholeLevelLeadsFromTheFloorToTheLoft) {
    struct Way {
        const char* name;
        int dr, dc;          // the step from the floor onto the stair and on
        double slopeX, slopeY, interceptX, interceptY;
    };
    const Way ways[] = {
        {"east", 0, 1, 1, 0, 0, 0},
        {"west", 0, -1, -1, 0, 1, 0},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        grid(5, 5, 2);
        auto s = sector(0, 0, 4);
        auto floor = tile(1), air = tile(0);
        auto stair = Tile::create(3);
        stair->setStructureType(3);
        stair->slopeX = w.slopeX, stair->slopeY = w.slopeY;
        stair->interceptX = w.interceptX, stair->interceptY = w.interceptY;
        const int r0 = 2 - w.dr, c0 = 2 - w.dc;
        put(floor, r0, c0, 0, 0);
        put(stair, 2, 2, 0, 0);
        put(air, 2, 2, 1, 0);
        put(floor, 2 + w.dr, 2 + w.dc, 1, 0);
        adopt();
        map->buildInSectorGraph();
        ASSERT_TRUE(s->inSectorGraph);
        auto node = [&](int r, int c, int l) { return map->nodeAtGrid(r, c, l)->inSectorGraphNode; };
        const auto foot = node(r0, c0, 0), step = node(2, 2, 0), loft = node(2 + w.dr, 2 + w.dc, 1);
        EXPECT_TRUE(foot->isConnectedTo(step));
        EXPECT_TRUE(step->isConnectedTo(loft)) << "the stair's top meets the loft";
        EXPECT_TRUE(loft->isConnectedTo(step)) << "the loft's edge meets the stair";
        const auto up = game::ai::GAStar::findPath(s->inSectorGraph, foot, loft, &game::ai::GAStar::cfMap);
        ASSERT_TRUE(up) << "a path up";
        EXPECT_EQ(up->size(), 3u);
        EXPECT_TRUE(game::ai::GAStar::findPath(s->inSectorGraph, loft, foot, &game::ai::GAStar::cfMap)) << "and down";
    }
}

}  // namespace sector_test
