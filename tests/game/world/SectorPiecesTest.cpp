// The pieces a sector keeps beside its walls: window groups, subsectors with
// their outline and box faces, and the stored wall records.

#include "WorldTestSupport.h"

#include <cmath>

#include "game/render/PsuedoWall.h"
#include "game/world/Subsector.h"
#include "game/world/WallIndexData.h"
#include "game/world/WindowGroup.h"

namespace {

using game::ai::YGraphNode;
using game::world::Subsector;
using game::world::WallIndexData;
using game::world::WindowGroup;
using SectorPiecesTest = world_test::WorldTest;

// Builds the pieces of a sector by hand and checks their fields after each step. Each test makes
// its own world, creates pieces that belong to its sector, and where a piece gathers cells, feeds
// them in through addNode. A window group updates its bounds and light settings with every cell,
// while a subsector works out its box, outline and faces only in finalize, so the cells have to be
// added first. Refused or mismatched cells show up in the collected messages, which are compared
// in full.
TEST_F(SectorPiecesTest, WindowGroupsGrowWithTheirCells) {
    world_test::World w;
    auto g = std::make_shared<WindowGroup>(w.sector);
    // The bounds of an empty group are inside out, the minimum huge and the maximum hugely
    // negative, so the first cell replaces both without a special case.
    EXPECT_EQ(g->min_row, 99999999);
    EXPECT_EQ(g->max_lvl, -99999999);
    EXPECT_EQ(g->cen_c, 0);
    EXPECT_EQ(g->sectorAmbient, 0);
    EXPECT_EQ(g->fullRadiusPct, 0.3);
    EXPECT_EQ(g->owner.lock(), w.sector);

    g->addNode(w.cell(4, 7, 1, YGraphNode::WINDOW_XZ));
    EXPECT_EQ(g->min_row, 4);
    EXPECT_EQ(g->max_col, 7);
    // A cell covers a whole unit, so the centre is (min + max + 1) / 2: row 4 alone gives 4.5.
    EXPECT_EQ(g->cen_r, 4.5);
    EXPECT_EQ(g->cen_c, 7.5);
    EXPECT_EQ(g->cen_l, 1.5);
    // Each cell closes a fixed share of the gap to 1: 2 % for the ambient setting, 0 to 0.02, and
    // 3 % for the radius, 1 - 0.7 * 0.97 = 0.321.
    EXPECT_DOUBLE_EQ(g->sectorAmbient, 0.02);
    EXPECT_DOUBLE_EQ(g->fullRadiusPct, 0.321);
    EXPECT_TRUE(g->is_xz);

    // sixteen cells in all: the settings after k cells are 1 - 0.98^k and
    // 1 - 0.7 * 0.97^k
    for (int i = 1; i < 16; ++i) g->addNode(w.cell(4 + i % 3, 7 + i / 3, 1, YGraphNode::WINDOW_XZ));
    EXPECT_NEAR(g->sectorAmbient, 1 - std::pow(0.98, 16), 1e-12);
    EXPECT_NEAR(g->fullRadiusPct, 1 - 0.7 * std::pow(0.97, 16), 1e-12);
    // i runs to 15, so rows reach 4 + 2 and columns 7 + 15 / 3 = 12, and the column centre is (7 +
    // 12 + 1) / 2 = 10.
    EXPECT_EQ(g->max_row, 6);
    EXPECT_EQ(g->max_col, 12);
    EXPECT_EQ(g->cen_c, 10);
    // Eight more cells make 24, the first count at which the formula passes the cap: 1 - 0.7 *
    // 0.97^24 is about 0.663, while 23 cells give about 0.653. Hence the exact comparison with
    // 0.66.
    for (int i = 16; i < 24; ++i) g->addNode(w.cell(4, 7, 1, YGraphNode::WINDOW_XZ));
    EXPECT_EQ(g->fullRadiusPct, 0.66);

    // a cell of the other orientation is kept but changes nothing else
    const auto before = g->sectorAmbient;
    g->addNode(w.cell(0, 0, 0, YGraphNode::WINDOW_YZ));
    // This cell has the group's own orientation, yet after the mismatch it is reported as well and
    // leaves the bounds alone: row 9 and level 9 appear in neither check below.
    g->addNode(w.cell(9, 9, 9, YGraphNode::WINDOW_XZ));
    EXPECT_EQ(world_test::messages(), (std::vector<std::string>{"WW00: Window xz-yz", "WW00: Window xz-yz"}));
    // 24 cells plus the two reported ones; repeated coordinates count each time.
    EXPECT_EQ(g->nodes.size(), 26u);
    EXPECT_EQ(g->min_row, 4);
    EXPECT_EQ(g->max_lvl, 1);
    EXPECT_EQ(g->sectorAmbient, before);
}

// One cell at the origin fills 32 x 32 x 16 units, so every expected number can be worked out by
// hand. A map point projects to column 320 + x - y and row 112 + x / 2 + y / 2 - z.
TEST_F(SectorPiecesTest, ASubsectorsBoxOutlineAndFaces) {
    world_test::World w;
    auto floor = game::world::Wall::create(w.sector);
    auto sub = Subsector::create(w.sector, floor);
    EXPECT_EQ(floor->subsector.lock(), sub);
    EXPECT_EQ(sub->layerIndex, -1);
    sub->finalize();  // no cells: nothing changes
    // The starting bound survives, so an empty subsector must not be read as having a real box.
    EXPECT_EQ(sub->min_x, 99999999);
    EXPECT_TRUE(sub->psuedoWalls.empty());

    auto cell = w.cell(0, 0, 0, 2);
    sub->addNode(cell);
    sub->finalize();
    EXPECT_EQ(cell->subsector.lock(), sub);
    EXPECT_EQ((std::array{sub->min_x, sub->max_x, sub->min_y, sub->max_y, sub->min_z, sub->max_z}),
              (std::array{0, 32, 0, 32, 0, 16}));
    EXPECT_EQ((std::array{sub->center_x, sub->center_y, sub->center_z}), (std::array{16, 16, 8}));
    // The left edge comes from (0, 32): 320 - 32 = 288. The top comes from the far upper corner:
    // 112 - 16 = 96. The right edge is 320 + 32 = 352 and the bottom 112 + 16 + 16 = 144.
    EXPECT_EQ((std::array{sub->x, sub->y, sub->maxX, sub->maxY, sub->width, sub->height}),
              (std::array{288, 96, 352, 144, 64, 48}));
    // The six outline points are relative to x and y, and run from the lower left corner up, over
    // the top and down to the nearest floor corner: s5 is (320 - 288, 144 - 96) = (32, 48).
    EXPECT_EQ((std::array{sub->s0_x, sub->s0_y, sub->s1_x, sub->s1_y, sub->s2_x, sub->s2_y, sub->s3_x, sub->s3_y,
                          sub->s4_x, sub->s4_y, sub->s5_x, sub->s5_y}),
              (std::array{0, 32, 0, 16, 32, 0, 64, 16, 64, 32, 32, 48}));
    EXPECT_EQ((std::array{sub->origin_x, sub->origin_y}), (std::array{32, 16}));

    // the six faces of the box in their order, each with its outward normal
    ASSERT_EQ(sub->psuedoWalls.size(), 6u);
    // Faces i and i + 3 are opposite each other.
    const double normals[6][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        const auto& p = *sub->psuedoWalls[std::size_t(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.owner.lock(), sub);
        EXPECT_EQ((std::array{p.nx, p.ny, p.nz}), (std::array{normals[i][0], normals[i][1], normals[i][2]}));
        // all four corners lie on the face the normal names
        const double c[4][3] = {{p.v0_x, p.v0_y, p.v0_z}, {p.v1_x, p.v1_y, p.v1_z}, {p.v2_x, p.v2_y, p.v2_z},
                                {p.v3_x, p.v3_y, p.v3_z}};
        const double lo[3] = {0, 0, 0}, hi[3] = {32, 32, 16};
        for (const auto& v : c)
            for (int a = 0; a < 3; ++a)
                if (normals[i][a] != 0) {
                    EXPECT_EQ(v[a], normals[i][a] > 0 ? hi[a] : lo[a]);
                }
        // projected with the map's origin
        EXPECT_EQ(p.center_x, (c[0][0] + c[2][0]) / 2);
        // x differs from face to face, but origin_x makes up the difference, so each sum comes
        // back to the same map origin.
        EXPECT_EQ(p.x + p.origin_x, 320);
        EXPECT_EQ(p.y + p.origin_y, 112);
    }

    // the near and far faces share their winding: vertex order as listed
    const auto& near = *sub->psuedoWalls[0];
    const auto& far = *sub->psuedoWalls[3];
    // Both faces go up, across and down in the same direction although their normals are opposite,
    // so a normal can't be derived from the corner order alone.
    EXPECT_EQ((std::array{near.v0_x, near.v0_y, near.v1_z, near.v2_x, near.v3_z}), (std::array{0.0, 32.0, 16.0, 32.0, 0.0}));
    EXPECT_EQ((std::array{far.v0_x, far.v0_y, far.v1_z, far.v2_x, far.v3_z}), (std::array{0.0, 0.0, 16.0, 32.0, 0.0}));

    // a cell that already has a subsector stays with it
    auto other = Subsector::create(w.sector, game::world::Wall::create(w.sector));
    other->addNode(cell);
    // Even the subsector that holds the cell is refused, which keeps the cell from being listed
    // twice.
    sub->addNode(cell);
    EXPECT_EQ(world_test::messages(),
              (std::vector<std::string>{"SU00: node already assigned subsector  MAP=w YG(r,c,l) = (0,0,0)",
                                        "SU00: node already assigned subsector  MAP=w YG(r,c,l) = (0,0,0)"}));
    EXPECT_TRUE(other->nodes.empty());
    EXPECT_EQ(sub->nodes.size(), 1u);
    EXPECT_EQ(cell->subsector.lock(), sub);
}

TEST_F(SectorPiecesTest, ASubsectorOverSeveralCellsInAShiftedSector) {
    world_test::World w;
    // The corner is set before finalize, which subtracts it when projecting the outline.
    w.sector->v0_x = 32, w.sector->v0_y = 0, w.sector->v0_z = 16;
    auto sub = Subsector::create(w.sector, game::world::Wall::create(w.sector));
    for (int c = 1; c <= 3; ++c) sub->addNode(w.cell(0, c, 1, 2));
    // Columns 1 to 3 span x from 32 to 128. This cell, of another node type, still widens the box:
    // row 1 takes y to 64 and level 3 takes z to 64.
    sub->addNode(w.cell(1, 2, 3, 3));
    sub->finalize();
    EXPECT_EQ((std::array{sub->min_x, sub->max_x, sub->min_y, sub->max_y, sub->min_z, sub->max_z}),
              (std::array{32, 128, 0, 64, 16, 64}));
    EXPECT_EQ((std::array{sub->center_x, sub->center_y, sub->center_z}), (std::array{80, 32, 40}));
    // the outline is projected relative to the sector's corner
    const auto bx = [](double x, double y) { return int(std::trunc(320 + x - y)); };
    const auto by = [](double x, double y, double z) { return int(std::trunc(112 + x / 2 + y / 2 - z)); };
    // min_x 32 less the corner's 32 is 0, and max_y 64 less 0 is 64, giving column 256.
    EXPECT_EQ(sub->x, bx(0, 64));  // s0 / s1: (min_x, max_y) less the corner
    EXPECT_EQ(sub->maxX, bx(96, 0));
    EXPECT_EQ(sub->y, by(0, 0, 48));
    EXPECT_EQ(sub->maxY, by(96, 64, 0));
    EXPECT_EQ(sub->s5_x + sub->x, bx(96, 64));
    EXPECT_EQ(sub->s5_y + sub->y, by(96, 64, 0));
    // its faces are not: they lie in map coordinates
    EXPECT_EQ(sub->psuedoWalls[2]->v0_z, 64);
    // The top face uses min_x as it is, so its left edge is 320 + 32 - 64 = 288, not the outline's
    // 256.
    EXPECT_EQ(sub->psuedoWalls[2]->x, bx(32, 64));
}

TEST_F(SectorPiecesTest, AWallRecordStartsUnplaced) {
    world_test::World w;
    const auto r = WallIndexData::create(w.sector);
    EXPECT_EQ(r->owner.lock(), w.sector);
    // The wall is held weakly and is unset at first, so the result of lock has to be tested before
    // use.
    EXPECT_EQ(r->wall.lock(), nullptr);
    EXPECT_TRUE(r->wparray.empty());
    // The two positions and two layer indices start at -1, which sets an unplaced record apart
    // from one at index 0; id and nodeType start at plain 0.
    EXPECT_EQ((std::array{r->id, r->nodeType, r->visibleWallPosition, r->drawStackPosition, r->layerIndex,
                          r->subsLayerIndex}),
              (std::array{0, 0, -1, -1, -1, -1}));
    EXPECT_FALSE(r->hasSubs);
    EXPECT_EQ((std::array{r->nx, r->ny, r->nz}), (std::array{0.0, 0.0, 0.0}));
}

}  // namespace
