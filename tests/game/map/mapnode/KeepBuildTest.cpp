// The small keep read from its file and built: its cells and sectors, the
// screen buckets and node order of the worked examples, the walls cut from
// its faces, its doorways and graphs, and the same walls rebuilt from the
// wall records the first build wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "game/actors/YPoint3D.h"
#include "game/ai/Doorway.h"
#include "game/ai/GenGraph.h"
#include "game/ai/YGraph.h"
#include "game/iso/CollisionPlane.h"
#include "game/map/MapExit.h"
#include "game/map/Neighbor.h"
#include "game/map/Sector.h"
#include "game/render/MapDrawStack.h"
#include "game/world/Subsector.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallIndexData.h"
#include "game/world/WallPlane.h"
#include "map/MapTestSupport.h"
#include "runtime/Statics.h"

namespace keep_build_test {

using game::ai::YGraphNode;
using game::map::MapNode;
using game::map::Sector;

class KeepBuildTest : public map_test::KeepTest {};

// A face as (row, column, level of its cell, its index among the cell's faces).
using FaceKey = std::tuple<int, int, int, int>;

FaceKey keyOf(const std::shared_ptr<game::world::WallPlane>& p) {
    auto o = p->owner.lock();
    const auto& faces = o->wallPlanes;
    const int index = int(std::find(faces.begin(), faces.end(), p) - faces.begin());
    return {o->gridr, o->gridc, o->gridl, index};
}

TEST_F(KeepBuildTest, CellsSectorsAndTheReadMap) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(latest(), std::vector<std::string>{"Map: keep"});
    EXPECT_EQ(m->description, "The small keep");
    EXPECT_EQ(m->viewboxWidth, 4);
    EXPECT_EQ(m->viewboxDepth, 2);

    // Cell (row, column, level) is number column + width x (row + height x
    // level); its node sits in row `row` at graph column column + level x width.
    const struct {
        int row, column, level;
        std::int64_t index;
        int sector, nodeType;
    } cells[] = {
        {0, 0, 0, 0, 0, YGraphNode::PILLAR},   {0, 3, 0, 3, 1, YGraphNode::WINDOW_XZ},
        {1, 1, 0, 5, 0, YGraphNode::DOOR_XZ},  {1, 3, 0, 7, 1, YGraphNode::STAIRS},
        {2, 2, 0, 10, 1, YGraphNode::FLOOR},   {2, 3, 1, 23, 1, YGraphNode::AIR},
        {0, 0, 1, 12, 0, YGraphNode::AIR},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(m->cellIndex(c.row, c.column, c.level), c.index);
        EXPECT_EQ(m->sectorAt(c.row, c.column, c.level), c.sector);
        auto node = m->nodeAtGrid(c.row, c.column, c.level);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->nodeType, c.nodeType);
        EXPECT_EQ(node->r, c.row);
        EXPECT_EQ(node->c, c.column + c.level * 4);
        EXPECT_EQ(node->sectorNum, c.sector);
        EXPECT_EQ(m->mapNodes[std::size_t(c.row)][std::size_t(node->c)], node);
    }
    EXPECT_EQ(m->cellIndex(3, 0, 0), -1);
    EXPECT_EQ(m->nodeAtGrid(0, 4, 0), nullptr);

    ASSERT_EQ(m->sectors.size(), 2u);
    auto hall = m->getSector(0), stair = m->getSector(1);
    EXPECT_EQ(hall->displayName, "Hall");
    EXPECT_EQ(stair->cameraX, 2);
    EXPECT_EQ(stair->max_column, 3);
    EXPECT_EQ(stair->baseAmbient, 0.5);
    // The doorway element takes the three cells of column 1 on level 0.
    ASSERT_EQ(hall->doorways->size(), 1u);
    EXPECT_EQ(hall->doorways->at(0)->allNodes.size(), 3u);
    // The connection's default cost is the distance of the box centres.
    ASSERT_TRUE(hall->sectorGraphNode && stair->sectorGraphNode);
    auto link = hall->sectorGraphNode->getConnectionToNode(stair->sectorGraphNode);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->cost(), 2.0);
    ASSERT_EQ(m->mapExits.size(), 1u);
    EXPECT_EQ(m->getMapExit("east"), m->mapExits[0]);
    EXPECT_EQ(stair->mapExits.size(), 1u);
    // The exit runs along column 3: beyond it lies no sector.
    EXPECT_TRUE(m->mapExits[0]->isDirection(0, 1, 0));
    EXPECT_FALSE(m->mapExits[0]->isDirection(0, -1, 0));
}

// A floor over a floor of the hall, a storey above: the cells above the
// lower floor reach up to the upper one, which is the floor of a subsector
// of its own. Nothing is reported (the upper floor was taken by the lower
// floor's subsector, and its own reported SU00, which the boot refused the
// map for).
TEST_F(KeepBuildTest, AFloorOverAFloorIsTheFloorOfASubsectorOfItsOwn) {
    auto m = readMap(keepWith("level=\"1\" sector=\"map\">0,0,0,0,0", "level=\"1\" sector=\"map\">0,0,0,0,1"));
    ASSERT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
    m->makeDrawData();
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    const auto lower = m->nodeAtGrid(1, 0, 0), upper = m->nodeAtGrid(1, 0, 1), air = m->nodeAtGrid(2, 0, 1);
    ASSERT_TRUE(lower && upper && air);
    ASSERT_EQ(lower->nodeType, YGraphNode::FLOOR);
    ASSERT_EQ(upper->nodeType, YGraphNode::FLOOR);
    const auto below = lower->subsector.lock(), above = upper->subsector.lock();
    ASSERT_TRUE(below && above);
    EXPECT_NE(below, above);
    EXPECT_EQ(above->nodes, (std::vector<std::shared_ptr<YGraphNode>>{upper}));
    // The air over the floor beside it is still that floor's.
    EXPECT_EQ(air->subsector.lock(), m->nodeAtGrid(2, 0, 0)->subsector.lock());
}

TEST_F(KeepBuildTest, BucketsAndNodeOrderOfTheBuild) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    m->makeDrawData();
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    EXPECT_EQ(m->aspectRatio, 2);
    auto hall = m->getSector(0);
    // widthOffset = (viewboxDepth - 1) x aspect ratio; (4 + 2) x (3 + 2) buckets.
    EXPECT_EQ(hall->widthOffset, 2);
    EXPECT_EQ(hall->maxBucket, 30);
    EXPECT_EQ(hall->minBucket, 4);
    const struct {
        int r, c, l, key;
    } keys[] = {{0, 0, 0, 10}, {0, 0, 1, 0}, {2, 1, 0, 19}, {2, 3, 1, 11}, {1, 1, 1, 5}};
    for (const auto& k : keys) EXPECT_EQ(hall->bucketKey(k.r, k.c, k.l), k.key) << k.r << k.c << k.l;
    // The cell (0, 0, 1) lies over (-2, -2, 0) in bucket 0 alone; the floor
    // at (2, 1, 0) shares bucket 19 with nothing on level 1 of the hall.
    ASSERT_EQ(hall->buckets[0].size(), 1u);
    EXPECT_EQ(hall->buckets[0][0], m->nodeAtGrid(0, 0, 1));
    ASSERT_EQ(hall->buckets[std::size_t(hall->bucketKey(2, 1, 0))].size(), 1u);
    // (1, 1, 1) and (-1, -1, 0) would share a bucket; (2, 0, 1) and (0, -2, 0)
    // likewise: level 1 only, one node each.
    EXPECT_EQ(hall->buckets[std::size_t(hall->bucketKey(1, 1, 1))].size(), 1u);

    // Sorted by row + column + level; nodes of equal key end in the reverse
    // of their order of adoption (rows, then levels, then columns).
    std::vector<std::tuple<int, int, int>> order;
    for (const auto& n : hall->myNodes) order.emplace_back(n->gridr, n->gridc, n->gridl);
    const std::vector<std::tuple<int, int, int>> expected{
        {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {2, 0, 0}, {1, 0, 1},
        {1, 1, 0}, {0, 1, 1}, {2, 0, 1}, {2, 1, 0}, {1, 1, 1}, {2, 1, 1}};
    EXPECT_EQ(order, expected);
    // 17 memory entries per sector, the joining step of neither skipped.
    EXPECT_EQ(hall->ram.size(), MapNode::BUILD_STEPS);
    ASSERT_FALSE(traces.empty());
    EXPECT_EQ(traces.front(), "RAM of MAP: keep");
    EXPECT_EQ(traces.back().rfind("RAM MB: ", 0), 0u);
}

TEST_F(KeepBuildTest, WallsCutFromTheFaces) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    m->makeDrawData();
    auto hall = m->getSector(0), stair = m->getSector(1);
    // The hall's floors form an L and a square apart: the L's top faces are
    // cut into the rectangle of column 0 and the cell (2, 1); the pillar's
    // top is blocked by the air above it; the door shows five faces.
    const struct {
        std::shared_ptr<Sector> sector;
        int wall, nodeType;
        double nz;
        std::vector<FaceKey> faces;
        double v0x, v0y, v2x, v2y;
    } walls[] = {
        {hall, 0, YGraphNode::FLOOR, 1, {{1, 0, 0, 0}, {2, 0, 0, 0}}, 0, 32, 32, 96},
        {hall, 1, YGraphNode::FLOOR, 1, {{2, 1, 0, 0}}, 32, 64, 64, 96},
        {hall, 9, YGraphNode::FLOOR, 1, {{0, 1, 0, 0}}, 32, 0, 64, 32},
        {hall, 8, YGraphNode::PILLAR, -1, {{0, 0, 0, 5}}, 0, 32, 32, 0},
        {hall, 15, YGraphNode::DOOR_XZ, 1, {{1, 1, 0, 4}}, 32, 32, 64, 64},
        {stair, 0, YGraphNode::FLOOR, 1, {{0, 2, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 0}}, 64, 0, 96, 96},
        {stair, 2, YGraphNode::STAIRS, 0.894427190999916, {{1, 3, 0, 0}, {2, 3, 0, 0}}, 96, 32, 128, 96},
    };
    EXPECT_EQ(hall->walls.size(), 16u);
    EXPECT_EQ(stair->walls.size(), 9u);
    for (const auto& w : walls) {
        ASSERT_LT(std::size_t(w.wall), w.sector->walls.size());
        const auto& wall = w.sector->walls[std::size_t(w.wall)];
        EXPECT_EQ(wall->id, w.wall);
        EXPECT_EQ(wall->nodeType, w.nodeType) << w.wall;
        EXPECT_NEAR(wall->nz, w.nz, 1e-12) << w.wall;
        std::vector<FaceKey> faces;
        for (const auto& p : wall->planes()) faces.push_back(keyOf(p));
        EXPECT_EQ(faces, w.faces) << w.wall;
        EXPECT_NEAR(wall->v0_x, w.v0x, 1e-9) << w.wall;
        EXPECT_NEAR(wall->v0_y, w.v0y, 1e-9) << w.wall;
        EXPECT_NEAR(wall->v2_x, w.v2x, 1e-9) << w.wall;
        EXPECT_NEAR(wall->v2_y, w.v2y, 1e-9) << w.wall;
    }
    // Every unblocked face is in exactly one wall.
    for (const auto& s : m->sectors) {
        std::vector<FaceKey> seen;
        for (const auto& w : s->walls)
            for (const auto& p : w->planes()) seen.push_back(keyOf(p));
        std::vector<FaceKey> open;
        for (const auto& n : s->myNodes)
            for (const auto& p : n->wallPlanes)
                if (!p->blocked) open.push_back(keyOf(p));
        std::sort(seen.begin(), seen.end());
        std::sort(open.begin(), open.end());
        EXPECT_EQ(seen, open) << s->id;
    }
}

TEST_F(KeepBuildTest, DoorwaysAndTheInSectorGraph) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    auto hall = m->getSector(0), stair = m->getSector(1);
    hall->findNeighbors();
    ASSERT_EQ(hall->neighbors->size(), 1u);
    const auto& region = hall->neighbors->at(0);
    EXPECT_EQ(region->to.lock(), stair);
    // Column 1's border cells on both levels.
    EXPECT_EQ(region->nodes.size(), 6u);
    EXPECT_EQ(region->min_col, 1);
    EXPECT_EQ(region->max_lvl, 1);
    hall->findNeighbors();
    EXPECT_EQ(hall->neighbors->at(0)->nodes.size(), 6u);
    hall->makeDoorways();
    // Floor, door, floor on level 0 make one rectangle; each takes the air
    // above it.
    ASSERT_EQ(hall->doorways->size(), 1u);
    EXPECT_EQ(hall->doorways->at(0)->walkNodes.size(), 3u);
    EXPECT_EQ(hall->doorways->at(0)->flyNodes.size(), 3u);

    // The sectors adopt their cells in the build.
    m->makeDrawData();
    m->buildInSectorGraph();
    ASSERT_TRUE(stair->inSectorGraph);
    EXPECT_EQ(stair->inSectorGraph->nodes.size(), 12u);
    auto at = [&](int r, int c) { return m->nodeAtGrid(r, c, 0)->inSectorGraphNode; };
    // Floors of one column link both ways at cost 1; the stairs of the
    // flight (direction 2, segments 0 and 1) link to each other.
    EXPECT_TRUE(at(0, 2)->isConnectedTo(at(1, 2)));
    EXPECT_TRUE(at(1, 2)->isConnectedTo(at(0, 2)));
    EXPECT_TRUE(at(1, 3)->isConnectedTo(at(2, 3)));
    EXPECT_TRUE(at(2, 3)->isConnectedTo(at(1, 3)));
    // A floor next to the hall's floor is of another sector.
    EXPECT_FALSE(at(0, 2)->isConnectedTo(at(0, 1)));
    EXPECT_EQ(at(0, 2)->getConnectionToNode(at(1, 2))->cost(), 1.0);
}

// The stored wall records of the first build as "wid" elements.
std::string widElements(const MapNode& m) {
    std::string out;
    char number[64];
    auto g17 = [&](double v) {
        std::snprintf(number, sizeof number, "%.17g", v);
        return std::string(number);
    };
    for (const auto& s : m.sectors)
        for (const auto& d : *s->wids) {
            std::string a2;
            for (std::size_t i = 0; i < d->wparray.size(); ++i) a2 += (i ? "," : "") + std::to_string(d->wparray[i]);
            out += "<wid se=\"" + std::to_string(s->id) + "\" id=\"" + std::to_string(d->id) + "\" nt=\"" +
                   std::to_string(d->nodeType) + "\" nx=\"" + g17(d->nx) + "\" ny=\"" + g17(d->ny) + "\" nz=\"" +
                   g17(d->nz) + "\" a1=\"" + std::to_string(d->wparray.size()) + "\" a2=\"" + a2 + "\" vw=\"" +
                   std::to_string(d->visibleWallPosition) + "\" ds=\"" + std::to_string(d->drawStackPosition) +
                   "\" li=\"" + std::to_string(d->layerIndex) + "\"/>";
        }
    return out;
}

TEST_F(KeepBuildTest, TheFullBuildAndTheRebuildFromStoredRecordsGiveTheSameWalls) {
    auto full = readMap(keepText);
    ASSERT_NE(full, nullptr);
    full->makeDrawData();
    for (const auto& s : full->sectors) s->buildWIDs();
    EXPECT_TRUE(codes().empty());
    const std::string stored = keepWith("</asset>", widElements(*full) + "</asset>");
    // A fresh start: neither the map nor its draw stack is known.
    game::resources::ResourceHandler::maps.clear();
    game::render::MapDrawStack::resetStatics();
    auto rebuilt = readMap(stored);
    ASSERT_NE(rebuilt, nullptr) << (messages().empty() ? "" : messages().front());
    rebuilt->makeDrawData();
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "RAM of MAP: keep (WIDS SECTORS 2/2)"), traces.end());

    // One row per wall of either build: the same walls, in the same order,
    // with the same faces, normal, corners and layer.
    for (std::size_t si = 0; si < full->sectors.size(); ++si) {
        const auto& a = full->sectors[si];
        const auto& b = rebuilt->sectors[si];
        ASSERT_EQ(a->walls.size(), b->walls.size()) << si;
        EXPECT_FALSE(a->wallGroups.empty());
        EXPECT_TRUE(b->wallGroups.empty());
        EXPECT_EQ(b->ram[5], 0.0);
        for (std::size_t i = 0; i < a->walls.size(); ++i) {
            const auto& x = *a->walls[i];
            const auto& y = *b->walls[i];
            std::vector<FaceKey> fx, fy;
            for (const auto& p : x.planes()) fx.push_back(keyOf(p));
            for (const auto& p : y.planes()) fy.push_back(keyOf(p));
            EXPECT_EQ(std::make_tuple(x.id, x.nodeType, x.nx, x.ny, x.nz, x.layerIndex, fx),
                      std::make_tuple(y.id, y.nodeType, y.nx, y.ny, y.nz, y.layerIndex, fy))
                << "sector " << si << " wall " << i;
            EXPECT_EQ(std::make_tuple(x.v0_x, x.v0_y, x.v0_z, x.v1_x, x.v1_y, x.v1_z, x.v2_x, x.v2_y, x.v2_z, x.v3_x,
                                      x.v3_y, x.v3_z),
                      std::make_tuple(y.v0_x, y.v0_y, y.v0_z, y.v1_x, y.v1_y, y.v1_z, y.v2_x, y.v2_y, y.v2_z, y.v3_x,
                                      y.v3_y, y.v3_z))
                << "sector " << si << " wall " << i;
            EXPECT_EQ(y.index, b->wids->at(i));
            EXPECT_EQ(y.index->wall.lock(), b->walls[i]);
        }
    }
}

// A statue's own wall is no wall of the cells: the statue step makes it on
// either path, so the stored records leave it out, and the map they are
// written into loads again.
TEST_F(KeepBuildTest, TheStoredRecordsLeaveOutAStatuesOwnWall) {
    auto full = readMap(keepText);
    ASSERT_NE(full, nullptr);
    full->makeDrawData();
    auto hall = full->getSector(0);
    ASSERT_TRUE(hall);
    const std::size_t cellWalls = hall->walls.size();
    auto own = game::world::Wall::create(hall);
    own->isSPWall = true;
    own->id = -10007;
    hall->walls.push_back(own);
    for (const auto& s : full->sectors) s->buildWIDs();
    ASSERT_TRUE(hall->wids);
    EXPECT_EQ(hall->wids->size(), cellWalls);
    for (const auto& d : *hall->wids) EXPECT_NE(d->id, -10007);
    const std::string stored = keepWith("</asset>", widElements(*full) + "</asset>");
    game::resources::ResourceHandler::maps.clear();
    game::render::MapDrawStack::resetStatics();
    auto rebuilt = readMap(stored);
    ASSERT_NE(rebuilt, nullptr);
    rebuilt->makeDrawData();
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
    EXPECT_EQ(rebuilt->getSector(0)->walls.size(), cellWalls);
}

// A sector without a size takes the box of its cells; one that holds no
// cell (a sector just defined in the editor) keeps the box it has.
TEST_F(KeepBuildTest, ASectorWithoutASizeTakesTheBoxOfItsCells) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    auto stair = m->getSector(1);
    stair->width = 0;
    stair->max_column = 0;
    auto empty = Sector::create(2);
    m->sectors.push_back(empty);
    m->autoSector();
    EXPECT_EQ(stair->width, 2);
    EXPECT_EQ(stair->max_column, 3);
    EXPECT_EQ(empty->width, 0);
    EXPECT_EQ(empty->min_row, 0);
    EXPECT_EQ(empty->max_row, 0);
}

// The cells are made in their map's arena: a cell kept after its map and
// every registry let go still has its faces with their collision planes and
// tile planes, and the arena has all its room back once the last part goes.
TEST_F(KeepBuildTest, ACellOutlivesItsMap) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    const game::ai::CellArena arena = m->cellArena();
    auto node = m->nodeAtGrid(2, 2, 0);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->nodeType, YGraphNode::FLOOR);
    ASSERT_FALSE(node->connections.empty());
    EXPECT_GT(arena.arena().blocksInUse(), 0u);
    // What the floor's faces read while the map is there.
    std::vector<double> corners;
    for (const auto& wp : node->wallPlanes) {
        ASSERT_NE(wp->collisionPlane, nullptr);
        for (const auto& v : wp->collisionPlane->vertices) corners.insert(corners.end(), {v.x, v.y, v.z});
        corners.push_back(wp->nz);
    }
    ASSERT_EQ(corners.size(), 2u * 13);
    ASSERT_NE(node->xyPlane, nullptr);
    const std::int32_t xOffset = node->xyPlane->xOffset;

    std::weak_ptr<MapNode> gone = m;
    m.reset();
    runtime::resetAllStatics();
    ASSERT_TRUE(gone.expired());
    EXPECT_TRUE(node->map.expired());
    std::vector<double> after;
    for (const auto& wp : node->wallPlanes) {
        for (const auto& v : wp->collisionPlane->vertices) after.insert(after.end(), {v.x, v.y, v.z});
        after.push_back(wp->nz);
        EXPECT_EQ(wp->owner.lock(), node);
        EXPECT_EQ(wp->collisionPlane->owner.lock(), node);
    }
    EXPECT_EQ(after, corners);
    EXPECT_EQ(node->xyPlane->xOffset, xOffset);

    node.reset();
    EXPECT_EQ(arena.arena().blocksInUse(), 0u);
}

}  // namespace keep_build_test
