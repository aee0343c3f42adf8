// Walls: the covering quad of their planes, the flags the planes raise, the
// screen data in the wall's own bitmap, the inversions, and the small
// operations.

#include "WorldTestSupport.h"

#include <cmath>
#include <cstdint>

#include "game/render/SpritePlane.h"
#include "game/world/Tile.h"

namespace {

using game::world::Wall;
using game::world::WallPlane;
using world_test::Corners;
using world_test::tilePlane;
using WallTest = world_test::WorldTest;

/// The projection of the sector bitmaps, written out: column
/// trunc(originX + x - y), row trunc(originY + x / 2 + y / 2 - z).
std::array<std::int32_t, 2> project(double ox, double oy, const std::array<double, 3>& p) {
    // The cast comes after trunc, so negative positions round toward zero, not down. With origin
    // (320, 112) the point (0, 32, 16) lands in column 320 - 32 = 288 and row 112 + 16 - 16 = 112.
    return {static_cast<std::int32_t>(std::trunc(ox + p[0] - p[1])),
            static_cast<std::int32_t>(std::trunc(oy + p[0] * 0.5 + p[1] * 0.5 - p[2]))};
}

// Puts the twelve corner fields into index order, v0 to v3, so that loops can compare them by
// corner and axis.
std::array<std::array<double, 3>, 4> cornersOf(const Wall& w) {
    return {{{w.v0_x, w.v0_y, w.v0_z}, {w.v1_x, w.v1_y, w.v1_z}, {w.v2_x, w.v2_y, w.v2_z}, {w.v3_x, w.v3_y, w.v3_z}}};
}

/// The screen data of a wall checked against the projection of its corners
/// relative to the sector's corner (sx, sy, sz).
void expectScreen(const Wall& w, double sx, double sy, double sz) {
    std::array<std::array<std::int32_t, 2>, 4> s;
    const auto c = cornersOf(w);
    // 320 and 112 are the projection origin of the map that World builds. The sector's corner is
    // subtracted before projecting, so callers pass zeros when the corners are to be taken as they
    // are.
    for (int i = 0; i < 4; ++i) s[i] = project(320, 112, {c[i][0] - sx, c[i][1] - sy, c[i][2] - sz});
    // The box starts from corner 0 and not from zero, so it is also right when all columns or rows
    // lie on one side of zero.
    std::int32_t x = s[0][0], y = s[0][1], mx = s[0][0], my = s[0][1];
    for (const auto& p : s) x = std::min(x, p[0]), y = std::min(y, p[1]), mx = std::max(mx, p[0]), my = std::max(my, p[1]);
    EXPECT_EQ(w.x, x);
    EXPECT_EQ(w.y, y);
    EXPECT_EQ(w.maxX, mx);
    EXPECT_EQ(w.maxY, my);
    // The size is the plain difference, without adding one: columns 288 to 320 give a width of 32.
    EXPECT_EQ(w.width, mx - x);
    EXPECT_EQ(w.height, my - y);
    // The projection origin as seen from the wall's own bitmap, whose top left pixel is (x, y).
    EXPECT_EQ(w.origin_x, 320 - x);
    EXPECT_EQ(w.origin_y, 112 - y);
    // The wall keeps its screen corners relative to its own bitmap, so the box's top left is taken
    // off the expected values.
    const std::int32_t got[4][2] = {{w.s0_x, w.s0_y}, {w.s1_x, w.s1_y}, {w.s2_x, w.s2_y}, {w.s3_x, w.s3_y}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i][0], s[i][0] - x) << i;
        EXPECT_EQ(got[i][1], s[i][1] - y) << i;
    }
    // b0 is the screen edge from corner 0 to corner 1, b1 the one from corner 0 to corner 3. One
    // component of each is checked here; the others enter through d.
    EXPECT_EQ(w.b0_x, w.s1_x - w.s0_x);
    EXPECT_EQ(w.b1_y, w.s3_y - w.s0_y);
    // The cross product of the two edges, by which the inversions divide. It is signed: a wall in
    // x = 0 with b0 = (-32, 16) and b1 = (0, -16) gives -512. The products are formed in double.
    EXPECT_EQ(w.d, double(w.b1_x) * w.b0_y - double(w.b1_y) * w.b0_x);
}

using Images = std::vector<std::shared_ptr<platform::BitmapData>>;

// One plane of a case. The defaults let a row name its corners alone; the model also decides which
// images the loop below hands to tilePlane.
struct PlaneSpec {
    Corners corners;
    std::int32_t model = 17;  // -1: no tile plane
    bool blockedByInvisible = false, noCast = false;
};

// Each case builds planes, makes one wall from them and checks the covering quad, its centre, the
// flags and the screen data. The flags come from all planes together, so the rows change one
// property at a time.
TEST_F(WallTest, TheWallCoversItsPlanesAndTheirFlagsDecideItsOwn) {
    // The corners run around the quad, so 0 and 2 lie on a diagonal and are enough to span an
    // axis-aligned rectangle.
    const Corners yz0{{{0, 0, 0}, {0, 32, 0}, {0, 32, 16}, {0, 0, 16}}};
    const Corners yz1{{{0, 32, 0}, {0, 64, 0}, {0, 64, 16}, {0, 32, 16}}};
    const Corners yzUp{{{0, 0, 16}, {0, 32, 16}, {0, 32, 32}, {0, 0, 32}}};
    const Corners xy0{{{0, 0, 16}, {32, 0, 16}, {32, 32, 16}, {0, 32, 16}}};
    const Corners xy1{{{32, 0, 16}, {64, 0, 16}, {64, 32, 16}, {32, 32, 16}}};
    // vertices 1 and 3 far off: only 0 and 2 count
    const Corners xyOdd{{{32, 0, 16}, {200, -90, 16}, {64, 32, 16}, {-70, 99, 16}}};
    // The rows are filled by position: the five flags at the end must keep the order faces,
    // visible, noRedraw, noCast, solid.
    struct Case {
        const char* name;
        std::vector<PlaneSpec> planes;
        std::array<double, 3> n;
        Corners corners;
        bool faces, visible, noRedraw, noCast, solid;
    } cases[] = {
        {"one plane in x = 0", {{yz0}}, {1, 0, 0}, yz0, true, true, false, false, true},
        {"three planes in x = 0",
         {{yz0}, {yz1}, {yzUp}},
         {1, 0, 0},
         {{{0, 0, 0}, {0, 64, 0}, {0, 64, 32}, {0, 0, 32}}},
         true, true, false, false, true},
        {"two floors side by side",
         {{xy0}, {xy1}},
         {0, 0, 1},
         {{{0, 0, 16}, {64, 0, 16}, {64, 32, 16}, {0, 32, 16}}},
         true, true, false, false, true},
        {"only vertices 0 and 2 count",
         {{xy0}, {xyOdd}},
         {0, 0, 1},
         {{{0, 0, 16}, {64, 0, 16}, {64, 32, 16}, {0, 32, 16}}},
         true, true, false, false, true},
        {"facing away", {{yz0}}, {-1, 0, 0}, yz0, false, false, true, false, true},
        {"a plane without tile plane", {{yz0}, {yz1, -1}}, {1, 0, 0},
         {{{0, 0, 0}, {0, 64, 0}, {0, 64, 16}, {0, 0, 16}}}, true, false, true, false, true},
        {"first plane of light model 0", {{yz0, 0}, {yz1}}, {1, 0, 0},
         {{{0, 0, 0}, {0, 64, 0}, {0, 64, 16}, {0, 0, 16}}}, true, true, true, false, true},
        {"a plane with a dark image", {{yz0}, {yz1, 11}}, {1, 0, 0},
         {{{0, 0, 0}, {0, 64, 0}, {0, 64, 16}, {0, 0, 16}}}, true, true, false, false, false},
        {"blocked by an invisible cell", {{yz0}, {yz1, 17, true}}, {1, 0, 0},
         {{{0, 0, 0}, {0, 64, 0}, {0, 64, 16}, {0, 0, 16}}}, true, true, true, false, true},
        {"a plane that casts no shadow", {{yz0, 17, false, true}}, {1, 0, 0}, yz0, true, true, false, true, true},
    };
    const auto img = world_test::picture(2, 2, 0xFF102030);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new world for each case, so no cell or plane is carried over into the next one.
        world_test::World w;
        auto cell = w.cell(0, 0, 0);
        std::vector<std::shared_ptr<WallPlane>> planes;
        for (const PlaneSpec& p : k.planes) {
            // diffuse and ambient only: no dark image; five light levels: the
            // first counts as dark
            auto tp = p.model < 0 ? nullptr
                                  : tilePlane(p.model, p.model == 17 ? Images{img, img, nullptr}
                                                                     : Images{img, img, img, img, img});
            planes.push_back(world_test::plane(cell, p.corners, tp));
            planes.back()->blocked_by_invisible = p.blockedByInvisible;
            planes.back()->no_cast = p.noCast;
        }
        // The plane flags have to be set by now, because this call runs setVertices, which works
        // out the wall's own flags.
        const auto wall = w.wall(planes, k.n[0], k.n[1], k.n[2]);
        const auto got = cornersOf(*wall);
        for (int i = 0; i < 4; ++i)
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[i][a], k.corners[i][a], 1e-9) << i << "," << a;
        // The centre is the midpoint of the diagonal from corner 0 to corner 2; for the three
        // planes in x = 0 that is (0, 32, 16).
        EXPECT_NEAR(wall->center_x, (k.corners[0][0] + k.corners[2][0]) / 2, 1e-9);
        EXPECT_NEAR(wall->center_y, (k.corners[0][1] + k.corners[2][1]) / 2, 1e-9);
        EXPECT_NEAR(wall->center_z, (k.corners[0][2] + k.corners[2][2]) / 2, 1e-9);
        EXPECT_EQ(wall->faces_player, k.faces);
        EXPECT_EQ(wall->visible, k.visible);
        EXPECT_EQ(wall->no_redraw, k.noRedraw);
        EXPECT_EQ(wall->no_cast, k.noCast);
        EXPECT_EQ(wall->solid_wall, k.solid);
        expectScreen(*wall, 0, 0, 0);
        // the corners in the wall's own square
        EXPECT_NEAR(wall->px0, 0, 1e-9);
        // In these coordinates corner 0 is (0, 0) and corner 2 is (1, 1), whatever the wall's real
        // size.
        EXPECT_NEAR(wall->py0, 0, 1e-9);
        EXPECT_NEAR(wall->px2, 1, 1e-9);
        EXPECT_NEAR(wall->py2, 1, 1e-9);
        EXPECT_NEAR(wall->pb1_x, 1, 1e-9);
        EXPECT_NEAR(wall->pb2_y, 1, 1e-9);
    }
    // Statics are reset per test and not per case, so this covers every row, also the one whose
    // plane has no tile plane.
    EXPECT_TRUE(world_test::codes().empty());
}

TEST_F(WallTest, TheWorkedScreenExampleAndItsInversions) {
    // b0 = (32, 16), b1 = (0, -16): a wall along x, one level high.
    world_test::World w;
    // Corner 0 projects to (320, 112), corner 1 to (352, 128) and corner 3 to (320, 96). The box
    // therefore starts at (320, 96), and corner 0 is (0, 16) inside the bitmap.
    const Corners xz{{{0, 0, 0}, {32, 0, 0}, {32, 0, 16}, {0, 0, 16}}};
    const auto wall = w.wall({world_test::plane(w.cell(0, 0, 0), xz, tilePlane(11))}, 0, -1, 0);
    EXPECT_EQ(wall->b0_x, 32);
    EXPECT_EQ(wall->b0_y, 16);
    EXPECT_EQ(wall->b1_x, 0);
    EXPECT_EQ(wall->b1_y, -16);
    // b1_x * b0_y - b1_y * b0_x = 0 * 16 + 16 * 32 = 512.
    EXPECT_EQ(wall->d, 512);
    // 1/32 and 1/16, for a wall 32 long and 16 high. Both are exact in binary, so plain equality
    // works.
    EXPECT_EQ(wall->ds, 0.03125);
    EXPECT_EQ(wall->dt, 0.0625);
    // gb1 and gb2 are the same two edges in world units: 32 along x and 16 up.
    EXPECT_EQ(wall->gb1_x, 32);
    EXPECT_EQ(wall->gb2_z, 16);
    // A wall that faces away still gets its full screen data, as the next check shows.
    EXPECT_FALSE(wall->faces_player);
    expectScreen(*wall, 0, 0, 0);
    // Bitmap points made from known s and t: corners 0, 1 and 3, then an inner point. That last
    // one is (0 + 16 + 0, 16 + 8 - 4) = (16, 20).
    const struct {
        double px, py, s, t;
    } points[] = {
        {double(wall->s0_x), double(wall->s0_y), 0, 0},
        {double(wall->s0_x + wall->b0_x), double(wall->s0_y + wall->b0_y), 1, 0},
        {double(wall->s0_x + wall->b1_x), double(wall->s0_y + wall->b1_y), 0, 1},
        {wall->s0_x + 0.5 * wall->b0_x + 0.25 * wall->b1_x, wall->s0_y + 0.5 * wall->b0_y + 0.25 * wall->b1_y, 0.5,
         0.25},
    };
    // The inner point lies (16, 4) from corner 0, so s = (16 * 16 + 0 * 4) / 512 = 0.5 and t = (16
    // * 16 - 32 * 4) / 512 = 0.25. The static forms must agree with the members: s takes q1 with
    // b1, t takes q2 with b0.
    for (const auto& p : points) {
        EXPECT_DOUBLE_EQ(wall->reverse_s(p.px, p.py), p.s);
        EXPECT_DOUBLE_EQ(wall->reverse_t(p.px, p.py), p.t);
        EXPECT_DOUBLE_EQ(Wall::reverse_s2(p.px, p.py, wall->q1, wall->b1_x, wall->b1_y, wall->d), p.s);
        EXPECT_DOUBLE_EQ(Wall::reverse_t2(p.px, p.py, wall->q2, wall->b0_x, wall->b0_y, wall->d), p.t);
    }
    // The way back to the world starts at corner 0 and adds s times gb1 and t times gb2; (0.25,
    // 0.5) gives x = 8 and z = 8.
    EXPECT_EQ(wall->reverseProjectionX(1, 1), 32);
    EXPECT_EQ(wall->reverseProjectionY(1, 1), 0);
    EXPECT_EQ(wall->reverseProjectionZ(1, 1), 16);
    EXPECT_EQ(wall->reverseProjectionX(0.25, 0.5), 8);
    EXPECT_EQ(wall->reverseProjectionZ(0.25, 0.5), 8);
}

TEST_F(WallTest, SectorCornerAndSpritePlaneWalls) {
    // setVertices projects relative to the sector's corner; setVertices2
    // projects the corners as they are and never shows the wall.
    world_test::World w;
    // The sector's corner must be set before the wall is made, since w.wall projects at once.
    w.sector->v0_x = 32, w.sector->v0_y = 64, w.sector->v0_z = 16;
    const Corners xy{{{32, 64, 32}, {64, 64, 32}, {64, 96, 32}, {32, 96, 32}}};
    const auto wall = w.wall({world_test::plane(w.cell(2, 1, 1), xy, tilePlane(11))}, 0, 0, 1);
    // Corner 0 becomes (0, 0, 16) and lands at (320, 96). Without the subtraction it would land at
    // (288, 128).
    expectScreen(*wall, 32, 64, 16);
    EXPECT_TRUE(wall->visible);

    // This wall gets no planes; its corners and normal are written by hand before setVertices2
    // reads them.
    auto sp = Wall::create(w.sector);
    sp->isSPWall = true;
    // Corner 0 is at the top here and corner 3 below it, so b1 points down the screen.
    sp->v0_x = 32, sp->v0_y = 64, sp->v0_z = 48;
    sp->v1_x = 64, sp->v1_y = 64, sp->v1_z = 48;
    sp->v2_x = 64, sp->v2_y = 64, sp->v2_z = 16;
    sp->v3_x = 32, sp->v3_y = 64, sp->v3_z = 16;
    sp->ny = 1;
    sp->setVertices2();
    // The sector's corner is still (32, 64, 16), so passing zeros shows that it is not subtracted.
    expectScreen(*sp, 0, 0, 0);
    EXPECT_TRUE(sp->no_redraw);
    EXPECT_FALSE(sp->visible);
    EXPECT_TRUE(sp->faces_player);
    EXPECT_EQ(sp->center_z, 32);
    EXPECT_EQ(sp->q1, 0);  // left as it was
}

TEST_F(WallTest, MissingPlanesAreReportedAndChangeNothing) {
    world_test::World w;
    auto wall = Wall::create(w.sector);
    EXPECT_EQ(wall->maxX, wall->width);  // the screen's size until set
    // A marker value: if a failing setVertices wrote any corner, the 7 checked below would be
    // lost.
    wall->v0_x = 7;
    // Writing an empty value by name clears the optional list itself, which is a different case
    // from a list with no planes.
    wall->setField("wallPlanes", runtime::Dynamic());
    ASSERT_FALSE(wall->wallPlanes.has_value());
    wall->setVertices();
    wall->id = 4;
    // Now the list exists but has no entries, which takes the second report. The id was changed in
    // between, so the two messages can be told apart.
    wall->wallPlanes.emplace();
    wall->setVertices();
    EXPECT_EQ(world_test::messages(),
              (std::vector<std::string>{"WA00: Null wallPlanes array. (-1)", "WA01: No length wallPlanes array. (4)"}));
    EXPECT_EQ(wall->v0_x, 7);
    EXPECT_FALSE(wall->visible);
    // a wall without faces draws nothing and is not current
    wall->drawWall();
    EXPECT_FALSE(wall->isCurrent);
    EXPECT_EQ(wall->getLayer(), -1);
}

TEST_F(WallTest, FloorTestsPseudoFloorsAndSpritePlanes) {
    world_test::World w;
    const Corners xy{{{0, 0, 0}, {32, 0, 0}, {32, 32, 0}, {0, 32, 0}}};
    // Both conditions are needed: a node type of 2 or 4, and a visible wall.
    const struct {
        std::int32_t nodeType;
        bool visible, floor;
    } rows[] = {{2, true, true}, {4, true, true}, {2, false, false}, {1, true, false}, {8, true, false}};
    for (const auto& r : rows) {
        auto wall = Wall::create(w.sector);
        wall->nodeType = r.nodeType;
        wall->visible = r.visible;
        EXPECT_EQ(wall->isFloorType(), r.floor) << r.nodeType << r.visible;
    }

    // The type given to the cell reaches the wall through World::wall, which copies it from the
    // plane's owner.
    auto cell = w.cell(0, 0, 0, 2);
    auto wall = w.wall({world_test::plane(cell, xy, tilePlane(11))}, 0, 0, 1);
    EXPECT_FALSE(wall->psuedoFloor());  // no tile
    // The tile is put on the cell after the wall was made, and the answers follow without another
    // setVertices, so the cell is asked at call time.
    cell->tile = std::make_shared<game::world::Tile>(3);
    EXPECT_FALSE(wall->psuedoFloor());
    cell->tile->psuedoFloor = true;
    EXPECT_TRUE(wall->psuedoFloor());
    EXPECT_FALSE(Wall::create(w.sector)->psuedoFloor());

    auto inst = std::make_shared<game::render::SpritePlaneInstance>(std::make_shared<game::render::SpritePlane>("s"));
    // Pushing the same instance twice keeps one entry. The push also points the instance back at
    // the wall and gives it the wall's normal, hence nz = 1.
    wall->pushSpritePlane(inst);
    wall->pushSpritePlane(inst);
    ASSERT_EQ(wall->spritePlanes.size(), 1u);
    EXPECT_EQ(inst->wall.lock(), wall);
    EXPECT_EQ(inst->nz, 1);
}

}  // namespace
