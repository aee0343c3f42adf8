// The builders of a cell's faces: for every kind of cell its faces in
// order, each on the right side of the cell's box and facing out of it,
// with its collision plane, tile plane and marks; cells without a map;
// and the specials listed with a cell.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/ai/YGraph.h"
#include "game/iso/CollisionPlane.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/render/DrawStack.h"
#include "game/render/SpritePlane.h"
#include "game/world/Tile.h"
#include "game/world/TilePlane.h"
#include "game/world/WallPlane.h"
#include "runtime/Statics.h"

namespace {

using game::ai::YGraphNode;
using game::world::TilePlaneInstance;
using game::world::WallPlane;

// Each test starts and ends with all statics reset, so the messages codes() reads come from that
// test alone. The members below are built before SetUp runs, so the map and the six plane
// instances exist before the first reset and are used after it.
struct YGraphBuildersTest : ::testing::Test {
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override { runtime::resetAllStatics(); }

    std::shared_ptr<game::map::MapNode> map = [] {
        // The fixture holds this map for the whole test because a cell does not keep its map
        // alive. The two sizes set the numbers expected later: column 3 * 32 gives x 96 to 128,
        // row 2 * 32 gives y 64 to 96, and level 1 * 16 puts the bottom at z 16 and the top at 32.
        auto m = game::map::MapNode::create("b");
        m->tileSize = 32, m->tileDepth = 16;
        return m;
    }();
    // one instance per slot, to see which face shows which
    std::shared_ptr<TilePlaneInstance> xy = instance(), xz = instance(), yz = instance(), xy2 = instance(),
                                       xz2 = instance(), yz2 = instance();

    // Every call makes a new object, so comparing pointers tells the slots apart even though all
    // six instances are made from the same arguments.
    static std::shared_ptr<TilePlaneInstance> instance() {
        return std::make_shared<TilePlaneInstance>(game::world::TilePlane::create("p", 0, 11));
    }
    /// A cell at row 2, column 3, level 1 with every slot filled.
    std::shared_ptr<YGraphNode> cell(const std::shared_ptr<game::map::MapNode>& m) {
        auto n = YGraphNode::create(2, 3, m);
        n->gridr = 2, n->gridc = 3, n->gridl = 1;
        n->xyPlane = xy, n->xzPlane = xz, n->yzPlane = yz;
        n->xy2Plane = xy2, n->xz2Plane = xz2, n->yz2Plane = yz2;
        return n;
    }
    // The texts of the errors reported since the last reset, in the order they were listed. An
    // empty result means the builders reported nothing.
    static std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const auto& v : *game::render::DrawStack::errorStrings) out.push_back(v.toText());
        return out;
    }
};

// The sides of the cell box, by the normal that faces out of them.
enum Side { UP, DOWN, PY, MY, PX, MX };
// The values are compared directly with the collision plane's type. NONE stands for a face that
// has no collision plane at all, so it is checked as a null pointer and never as a type.
enum Cp { NONE = -1, WALL = 0, FLOOR = 1 };

// One expected face. Heights are fractions of a level, so with a level height of 16 the pair 0 and
// 0.5 means z 16 to 24.
struct Face {
    Side side;
    Cp cp;
    double zb, zt;  // the face's height range in levels above the cell's bottom (zb for flat faces)
};

/// One face checked against the cell box x 96..128, y 64..96, z from 16.
void expectFace(const WallPlane& p, const Face& f, const YGraphBuildersTest& t, int index) {
    // Adds the face's index to every failure below, since the same checks run for many faces.
    SCOPED_TRACE("face " + std::to_string(index));
    // Outward normals indexed by Side, like the two tables further down; reordering the enum means
    // reordering all three.
    static constexpr double N[6][3] = {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};
    EXPECT_NEAR(p.nx, N[f.side][0], 1e-12);
    EXPECT_NEAR(p.ny, N[f.side][1], 1e-12);
    EXPECT_NEAR(p.nz, N[f.side][2], 1e-12);
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next face.
    ASSERT_EQ(p.vertices.size(), 4u);
    for (const auto& v : p.vertices) {
        EXPECT_TRUE(v[0] >= 96 && v[0] <= 128 && v[1] >= 64 && v[1] <= 96) << v[0] << "," << v[1];
        // PY and MX both give 96 for different reasons: y 96 is the cell's far edge in y, while x
        // 96 is its near edge in x. Flat faces have no such side, and their -1 is never compared.
        const double onSide = f.side == PY ? 96 : f.side == MY ? 64 : f.side == PX ? 128 : f.side == MX ? 96 : -1;
        if (f.side == PY || f.side == MY) {
            EXPECT_EQ(v[1], onSide);
        } else if (f.side == PX || f.side == MX) {
            EXPECT_EQ(v[0], onSide);
        }
        if (f.side == UP || f.side == DOWN) {
            EXPECT_DOUBLE_EQ(v[2], 16 + 16 * f.zb);
        } else {
            // A corner of an upright face may lie at the bottom or the top height and nowhere
            // between: for a quarter pillar, z 16 or 20.
            EXPECT_TRUE(v[2] == 16 + 16 * f.zb || v[2] == 16 + 16 * f.zt) << v[2];
        }
    }
    if (f.cp == NONE) {
        EXPECT_EQ(p.collisionPlane, nullptr);
    } else {
        ASSERT_NE(p.collisionPlane, nullptr);
        EXPECT_EQ(p.collisionPlane->type, f.cp);
    }
    // Only flat faces carry the cell's own row and column. The y sides carry one row less (1,3),
    // and the x sides one less of both (1,2), whichever of the two opposite sides it is.
    const int rc[6][2] = {{2, 3}, {2, 3}, {1, 3}, {1, 3}, {1, 2}, {1, 2}};
    EXPECT_EQ(p.r, rc[f.side][0]);
    EXPECT_EQ(p.c, rc[f.side][1]);
    // The slots without a 2 show on the faces towards positive z, y and x, those with a 2 on the
    // opposite faces. The visible-face marks below are set only for the positive ones.
    const std::shared_ptr<TilePlaneInstance> slot[6] = {t.xy, t.xy2, t.xz, t.xz2, t.yz, t.yz2};
    EXPECT_EQ(p.tilePlane, slot[f.side]);
    EXPECT_EQ(p.xyVisibleFace, f.side == UP);
    EXPECT_EQ(p.xzVisibleFace, f.side == PY);
    EXPECT_EQ(p.yzVisibleFace, f.side == PX);
}

TEST_F(YGraphBuildersTest, EveryKindOfCellGetsItsFacesInOrder) {
    // Full-height sides in the order the pillar and the statue both build them.
    const Face pillarSides[4] = {{MY, WALL, 0, 1}, {PX, WALL, 0, 1}, {PY, WALL, 0, 1}, {MX, WALL, 0, 1}};
    struct Case {
        const char* name;
        std::function<void(YGraphNode&)> make;
        std::int32_t type;
        std::vector<Face> faces;
    } cases[] = {
        {"floor", [](YGraphNode& n) { n.makeFloor(); }, 2, {{UP, FLOOR, 0, 0}, {DOWN, FLOOR, 0, 0}}},
        {"pillar",
         [](YGraphNode& n) { n.makePillar(); },
         1,
         {pillarSides[0], pillarSides[1], pillarSides[2], pillarSides[3], {UP, FLOOR, 1, 1}, {DOWN, FLOOR, 0, 0}}},
        {"half pillar",
         [](YGraphNode& n) {
             // Has to be set before the call, because the faces are made inside it. The node type
             // stays 1; only the height drops to half.
             n.halfpillar = true;
             n.makePillar();
         },
         1,
         {{MY, WALL, 0, 0.5}, {PX, WALL, 0, 0.5}, {PY, WALL, 0, 0.5}, {MX, WALL, 0, 0.5}, {UP, FLOOR, 0.5, 0.5},
          {DOWN, FLOOR, 0, 0}}},
        {"quarter pillar with walls",
         [](YGraphNode& n) { n.makeFractionPillar(0.25, true); },
         11,
         {{MY, WALL, 0, 0.25}, {PX, WALL, 0, 0.25}, {PY, WALL, 0, 0.25}, {MX, WALL, 0, 0.25}, {UP, FLOOR, 0.25, 0.25},
          {DOWN, FLOOR, 0, 0}}},
        {"three-quarter pillar without walls",
         [](YGraphNode& n) { n.makeFractionPillar(0.75, false); },
         11,
         {{MY, NONE, 0, 0.75}, {PX, NONE, 0, 0.75}, {PY, NONE, 0, 0.75}, {MX, NONE, 0, 0.75}, {UP, FLOOR, 0.75, 0.75},
          {DOWN, FLOOR, 0, 0}}},
        {"water",
         [](YGraphNode& n) { n.makeWater2(0.75, false); },
         12,
         {{UP, NONE, 0.75, 0.75}, {DOWN, NONE, 0.75, 0.75}, {PY, NONE, 0, 0.75}, {PX, NONE, 0, 0.75},
          {MY, NONE, 0, 0.75}, {DOWN, NONE, 0, 0}, {MX, NONE, 0, 0.75}}},
        {"water with walls",
         [](YGraphNode& n) { n.makeWater2(0.5, true); },
         12,
         {{UP, WALL, 0.5, 0.5}, {DOWN, WALL, 0.5, 0.5}, {PY, WALL, 0, 0.5}, {PX, WALL, 0, 0.5}, {MY, WALL, 0, 0.5},
          {DOWN, WALL, 0, 0}, {MX, WALL, 0, 0.5}}},
        {"statue",
         [](YGraphNode& n) { n.makeStatue(); },
         8,
         {{UP, FLOOR, 0, 0}, {DOWN, FLOOR, 0, 0}, pillarSides[0], pillarSides[1], pillarSides[2], pillarSides[3]}},
        {"window xz",
         [](YGraphNode& n) { n.makeWindowXZ(); },
         5,
         {{MY, WALL, 0, 1}, {PX, NONE, 0, 1}, {PY, WALL, 0, 1}, {MX, NONE, 0, 1}, {UP, FLOOR, 1, 1}}},
        {"window yz",
         [](YGraphNode& n) { n.makeWindowYZ(); },
         6,
         {{MY, NONE, 0, 1}, {PX, WALL, 0, 1}, {PY, NONE, 0, 1}, {MX, WALL, 0, 1}, {UP, FLOOR, 1, 1}}},
        {"door xz",
         [](YGraphNode& n) { n.makeDoorXZ(); },
         9,
         {{MY, WALL, 0, 1}, {PX, NONE, 0, 1}, {PY, WALL, 0, 1}, {MX, NONE, 0, 1}, {UP, FLOOR, 1, 1}}},
        {"half-height door yz",
         [](YGraphNode& n) {
             // Set before the door is built for the same reason as the half pillar's flag; without
             // it the faces would be a full level high, as in the xz door.
             n.partial = true;
             n.makeDoorYZ();
         },
         10,
         {{MY, NONE, 0, 0.5}, {PX, WALL, 0, 0.5}, {PY, NONE, 0, 0.5}, {MX, WALL, 0, 0.5}, {UP, FLOOR, 0.5, 0.5}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto n = cell(map);
        n->tile = std::make_shared<game::world::Tile>(1);
        // Every case gets this cap height, yet the plain pillar, the windows and the xz door still
        // expect full height, so a cap height alone must not lower them.
        n->tile->capHeight = 0.5;
        k.make(*n);
        EXPECT_EQ(n->nodeType, k.type);
        // Must stop the test on a mismatch, since the loop indexes both lists by the expected
        // count.
        ASSERT_EQ(n->wallPlanes.size(), k.faces.size());
        for (std::size_t i = 0; i < k.faces.size(); ++i) {
            expectFace(*n->wallPlanes[i], k.faces[i], *this, int(i));
            EXPECT_EQ(n->wallPlanes[i]->owner.lock(), n);
        }
        EXPECT_TRUE(n->collisionPlanes.empty());  // handed over by the sector build
    }
    EXPECT_TRUE(codes().empty());
}

TEST_F(YGraphBuildersTest, MarksOfTheFaces) {
    // no-cast marks go to the face of their side; a pillar's top never casts
    // and is never redrawn; water's surfaces are not redrawn
    auto n = cell(map);
    // In pillar order (MY, PX, PY, MX, UP, DOWN) the YZ mark lands on index 1 and the XY2 mark on
    // index 5. Index 4 is the top, which is no-cast without any mark.
    n->noCastYZ = n->noCastXY2 = true;
    n->makePillar();
    const bool noCast[6] = {false, true, false, false, true, true};
    const bool noRedraw[6] = {false, false, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(n->wallPlanes[std::size_t(i)]->no_cast, noCast[i]) << i;
        EXPECT_EQ(n->wallPlanes[std::size_t(i)]->no_redraw, noRedraw[i]) << i;
    }
    auto w = cell(map);
    w->noCastXY = true;
    w->makeWater2(0.75, false);
    for (std::size_t i = 0; i < w->wallPlanes.size(); ++i) {
        // Indexes 0 and 1 are the two windings of the surface. The other downward face, the bottom
        // at index 5, is still redrawn.
        EXPECT_EQ(w->wallPlanes[i]->no_redraw, i < 2) << i;
        EXPECT_EQ(w->wallPlanes[i]->no_cast, i == 0) << i;
    }

    // the statue pairs its floor's two windings, hangs its pictures on the
    // upper one and stands its tile's sprite plane on the cell
    auto s = cell(map);
    s->tile = std::make_shared<game::world::Tile>(5);
    s->tile->spritePlane = std::make_shared<game::render::SpritePlane>("st");
    s->makeStatue();
    EXPECT_TRUE(s->wallPlanes[0]->spriteAnchor);
    EXPECT_FALSE(s->wallPlanes[1]->spriteAnchor);
    EXPECT_EQ(s->wallPlanes[0]->partner.lock(), s->wallPlanes[1]);
    EXPECT_EQ(s->wallPlanes[1]->partner.lock(), s->wallPlanes[0]);
    ASSERT_EQ(s->spritePlanes.size(), 1u);
    EXPECT_EQ(s->spritePlanes[0]->node.lock(), s);
    // The sprite stands at the middle of the cell's floor: (96 + 128) / 2 = 112, (64 + 96) / 2 =
    // 80, and z at the cell's bottom.
    EXPECT_EQ(s->spritePlanes[0]->gx, 112);
    EXPECT_EQ(s->spritePlanes[0]->gy, 80);
    EXPECT_EQ(s->spritePlanes[0]->gz, 16);

    // stairs: the surface rises with the slopes, both windings
    auto st = cell(map);
    st->makeStairs(0.25, 0, 0.5, 0.25);
    ASSERT_EQ(st->wallPlanes.size(), 2u);
    // Heights start a quarter level up and rise by 0.5 along x and 0.25 along y, so the far corner
    // is 16 + 16 * (0.25 + 0.5 + 0.25) = 32, the cell's top. The loop also fixes the corner order
    // of the upper winding.
    const double up[4] = {16 + 4, 16 + 12, 16 + 16, 16 + 8};  // (x0,y0) (x1,y0) (x1,y1) (x0,y1)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(st->wallPlanes[0]->vertices[std::size_t(i)][2], up[i]) << i;
    EXPECT_GT(st->wallPlanes[0]->nz, 0);
    EXPECT_LT(st->wallPlanes[1]->nz, 0);
    EXPECT_EQ(st->wallPlanes[1]->collisionPlane->type, 1);
    EXPECT_EQ(st->wallPlanes[0]->tilePlane, xy);
    EXPECT_EQ(st->wallPlanes[1]->tilePlane, xy2);
}

TEST_F(YGraphBuildersTest, BadCellsAndNumbers) {
    struct Case {
        std::function<void(YGraphNode&)> make;
        std::int32_t type;
        const char* message;
    } cases[] = {
        {[](YGraphNode& n) { n.makeFloor(); }, 2, "YG00: Cannot makeFloor null map."},
        {[](YGraphNode& n) { n.makePillar(); }, 1, "YG01: Cannot makePillar null map."},
        {[](YGraphNode& n) { n.makeStairs(0, 0, 1, 1); }, 4, "YG02: Cannot makeStairs null map."},
        {[](YGraphNode& n) { n.makeWindowXZ(); }, 5, "YG03: Cannot makeWindowXZ null map."},
        {[](YGraphNode& n) { n.makeWindowYZ(); }, 6, "YG04: Cannot makeWindowYZ null map."},
        {[](YGraphNode& n) { n.makeStatue(); }, 8, "YG05: Cannot makeStatue null map."},
        {[](YGraphNode& n) { n.makeDoorXZ(); }, 9, "YG40: Cannot makeDoorXZ null map."},
        {[](YGraphNode& n) { n.makeDoorYZ(); }, 10, "YG41: Cannot makeDoorYZ null map."},
        {[](YGraphNode& n) { n.makeFractionPillar(0.5, true); }, 11, "YG42: Cannot makeFractionPillar null map."},
        {[](YGraphNode& n) { n.makeWater2(0.75, false); }, 12, "YG43: Cannot makeWater2 null map."},
    };
    for (const Case& k : cases) {
        // SetUp runs once per test, not per case, so the messages are cleared here to let each
        // case see only its own.
        runtime::resetAllStatics();
        auto n = cell(nullptr);
        k.make(*n);
        EXPECT_EQ(codes(), std::vector<std::string>{k.message});
        // The type is set even when the build is refused; only the faces are missing.
        EXPECT_EQ(n->nodeType, k.type);
        EXPECT_TRUE(n->wallPlanes.empty());
    }
    // a map that went away counts as none
    auto gone = cell(game::map::MapNode::create("gone"));
    // The temporary map above was released at the end of its statement. This clears the last
    // case's message, so the single one counted below comes from this cell.
    runtime::resetAllStatics();
    gone->makeFloor();
    EXPECT_EQ(codes().size(), 1u);

    // heights and slopes that are not numbers count as 0; nothing is NaN
    runtime::resetAllStatics();
    const double nan = std::nan("");
    auto a = cell(map), b = cell(map), c = cell(map);
    a->makeStairs(nan, INFINITY, nan, -INFINITY);
    b->makeWater2(nan, true);
    c->makeFractionPillar(INFINITY, true);
    for (const auto& n : {a, b, c})
        for (const auto& p : n->wallPlanes) {
            for (const auto& v : p->vertices) EXPECT_TRUE(std::isfinite(v[2]));
            // Heights taken as 0 flatten the upright sides to a line, which has no direction of
            // its own, so a normal scaled by its length could become NaN here.
            EXPECT_TRUE(std::isfinite(p->nx) && std::isfinite(p->ny) && std::isfinite(p->nz));
        }
    // Vertex 2 is the corner where both slopes add up, so it shows that the start and both rises
    // counted as 0.
    EXPECT_EQ(a->wallPlanes[0]->vertices[2][2], 16);
    EXPECT_TRUE(codes().empty());
}

TEST_F(YGraphBuildersTest, SpecialsOfACell) {
    auto n = cell(map);
    auto plain = std::make_shared<game::map::MapSpecial>(map, "chest", 2, 3, 1);
    auto wall = std::make_shared<game::map::MapSpecial>(map, "fbwall", 2, 3, 1);
    n->addSpecial(plain);
    // Checked between the two calls to show that the chest leaves the map's active tiles alone and
    // that the entry found later comes from the fbwall.
    EXPECT_TRUE(map->activeTiles.empty());
    n->addSpecial(wall);
    EXPECT_EQ(n->mapSpecials, (std::vector<std::shared_ptr<game::map::MapSpecial>>{plain, wall}));
    ASSERT_EQ(map->activeTiles.size(), 1u);
    EXPECT_EQ(map->activeTiles[0], n);
    n->addSpecial(nullptr);  // listed, nothing more
    EXPECT_EQ(n->mapSpecials.size(), 3u);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
