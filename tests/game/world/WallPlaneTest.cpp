// Wall planes: normals, collision planes, their hand-over to the owner cell,
// and the projection onto a plane.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "game/actors/YPoint2D.h"
#include "game/actors/YPoint3D.h"
#include "game/ai/YGraph.h"
#include "game/iso/CollisionPlane.h"
#include "game/render/DrawStack.h"
#include "game/world/WallPlane.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "runtime/Statics.h"

namespace wall_plane_test {

using game::world::WallPlane;

class WallPlaneTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override { runtime::resetAllStatics(); }
    static std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const auto& v : *game::render::DrawStack::errorCodes) out.push_back(v.toText());
        return out;
    }
    static std::shared_ptr<game::ai::YGraphNode> makeCell() {
        auto n = game::ai::YGraphNode::create(3, 4, nullptr);
        n->gridr = 3, n->gridc = 4, n->gridl = 0;
        return n;
    }
    std::shared_ptr<game::ai::YGraphNode> cell = makeCell();
};

TEST_F(WallPlaneTest, NormalsOfTheFirstThreeVertices) {
    const double s = 32, d = 16, c = 2, r = 5, l = 1;
    const struct {
        std::vector<std::vector<double>> v;
        double nx, ny, nz;
    } cases[] = {
        // floor top, then the underside in reverse order
        {{{c * s, r * s, l * d}, {(c + 1) * s, r * s, l * d}, {(c + 1) * s, (r + 1) * s, l * d}, {c * s, (r + 1) * s, l * d}},
         0, 0, 1},
        {{{c * s, (r + 1) * s, l * d}, {(c + 1) * s, (r + 1) * s, l * d}, {(c + 1) * s, r * s, l * d}, {c * s, r * s, l * d}},
         0, 0, -1},
        // a wall in the xz plane, and a slope of 45 degrees
        {{{0, 0, 0}, {0, 0, 16}, {32, 0, 16}, {32, 0, 0}}, 0, 1, 0},
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, 0, -std::sqrt(0.5), std::sqrt(0.5)},
        // collinear: no normal, nothing reported
        {{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 0, 0, 0},
        // a fifth vertex plays no part
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {9, 9, 9}}, 0, 0, 1},
    };
    for (const auto& k : cases) {
        WallPlane p(cell);
        for (const auto& v : k.v) p.addVertex(v[0], v[1], v[2]);
        p.finalize();
        EXPECT_NEAR(p.nx, k.nx, 1e-12);
        EXPECT_NEAR(p.ny, k.ny, 1e-12);
        EXPECT_NEAR(p.nz, k.nz, 1e-12);
        EXPECT_EQ(p.vx, k.v[0][0]);
        EXPECT_EQ(p.vy, k.v[0][1]);
        EXPECT_EQ(p.vz, k.v[0][2]);
    }
    EXPECT_TRUE(codes().empty());
}

TEST_F(WallPlaneTest, TooFewVerticesReportTheCell) {
    WallPlane p(cell);
    p.addVertex(0, 0, 0);
    p.addVertex(1, 0, 0);
    p.finalize();
    EXPECT_EQ(codes(), std::vector<std::string>{"WP00"});
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[0].toText(),
              "WP00: Cannot compute normal with less than three vertices. (3,4,0)");
    EXPECT_EQ(p.nz, 0);
    // without an owner the report still comes, with no place
    WallPlane orphan(nullptr);
    orphan.finalize();
    EXPECT_EQ(codes().size(), 2u);
    // vertices written short by name count their missing numbers as 0
    WallPlane shortOnes(cell);
    shortOnes.vertices = {{1}, {2, 0}, {1, 1}};
    shortOnes.finalize();
    EXPECT_EQ(shortOnes.nz, 1);
    shortOnes.convertToFloorCP();
    EXPECT_EQ(shortOnes.collisionPlane->display(), " (1,0,0) (2,0,0) (1,1,0)");
    // and so do they through the member table: short, long, not a list;
    // read back by name each corner is its three numbers
    auto byName = std::make_shared<WallPlane>(cell);
    const auto list = [](std::initializer_list<runtime::Dynamic> items) {
        auto l = std::make_shared<runtime::List>();
        for (const auto& i : items) l->push_back(i);
        return runtime::Dynamic(std::move(l));
    };
    byName->setField("vertices", list({list({1.0}), list({2.0, 0.0, 0.0, 9.0}), list({1.0, 1.0}),
                                       runtime::Dynamic(5.0)}));
    ASSERT_EQ(byName->vertices.size(), 4u);
    const std::array<double, 3> expected[4] = {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(byName->vertices[i], expected[i]) << i;
    byName->finalize();
    EXPECT_EQ(byName->nz, 1);
    const auto back = byName->getField("vertices").list();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto corner = (*back)[i].list();
        ASSERT_TRUE(corner) << i;
        ASSERT_EQ(corner->size(), 3u) << i;
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ((*corner)[k].toFloat(), expected[i][k]) << i << "," << k;
    }
}

TEST_F(WallPlaneTest, ConversionToCollisionPlanes) {
    auto wall = std::make_shared<WallPlane>(cell);
    for (auto v : std::vector<std::vector<double>>{{0, 0, 0}, {0, 0, 16}, {32, 0, 16}, {32, 0, 0}, {5, 5, 5}})
        wall->addVertex(v[0], v[1], v[2]);
    wall->finalize();
    wall->convertToWallCP();
    auto cp = wall->collisionPlane;
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->type, 0);
    EXPECT_EQ(cp->vertices.size(), 4u);
    EXPECT_EQ(cp->owner.lock(), cell);
    ASSERT_NE(cp->wall_u, nullptr);
    EXPECT_EQ(cp->wall_u->x, 0);
    EXPECT_EQ(cp->wall_v->x, 32);
    EXPECT_EQ(cp->wall_v->y, 0);
    EXPECT_TRUE(cp->wall_u->endpoint);
    EXPECT_TRUE(cp->wall_v->endpoint);
    EXPECT_EQ(cp->ny, 1);
    EXPECT_EQ(cp->display(), " (0,0,0) (0,0,16) (32,0,16) (32,0,0)");

    wall->convertToFloorCP();
    EXPECT_EQ(wall->collisionPlane->type, 1);
    EXPECT_EQ(wall->collisionPlane->wall_u, nullptr);
    EXPECT_EQ(wall->collisionPlane->floor_h, 0);

    wall->convertToCollisionPlane(2);
    EXPECT_EQ(codes(), std::vector<std::string>{"WP01"});
    EXPECT_EQ((*game::render::DrawStack::errorStrings)[0].toText(), "WP01: Cannot convertToCollisionPlane bad type 2");
    EXPECT_EQ(wall->collisionPlane->type, 2);
    EXPECT_EQ(wall->collisionPlane->nz, 0);
    EXPECT_EQ(wall->collisionPlane->ny, 0);
    // handed over twice, it is in the cell's list twice
    wall->finalizeCPConversion();
    wall->finalizeCPConversion();
    ASSERT_EQ(cell->collisionPlanes.size(), 2u);
    EXPECT_EQ(cell->collisionPlanes[0], wall->collisionPlane);
    // never converted: nothing handed over
    WallPlane bare(cell);
    bare.finalizeCPConversion();
    EXPECT_EQ(cell->collisionPlanes.size(), 2u);
    EXPECT_EQ(game::iso::CollisionPlane(nullptr).display(), "");
}

// A collision plane's corners by name: read as copies of its points (a
// change to one leaves the plane as it was), written from points, a value
// that is no point writing the origin; the wall's segment follows them.
TEST_F(WallPlaneTest, CollisionCornersByName) {
    using game::actors::YPoint3D;
    auto cp = std::make_shared<game::iso::CollisionPlane>(cell);
    cp->addVertex(1, 2, 3);
    cp->addVertex(4, 5, 6);
    const auto read = cp->getField("vertices").list();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    auto first = (*read)[0].objectAs<YPoint3D>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->z, 3);
    first->x = 99;
    EXPECT_EQ(cp->vertices[0].x, 1);
    auto l = std::make_shared<runtime::List>();
    l->push_back(runtime::Dynamic(std::make_shared<YPoint3D>(7, 8, 9)));
    l->push_back(runtime::Dynamic());
    l->push_back(runtime::Dynamic(std::make_shared<YPoint3D>(10, 11, 12)));
    cp->setField("vertices", runtime::Dynamic(l));
    EXPECT_EQ(cp->display(), " (7,8,9) (0,0,0) (10,11,12)");
    cp->makeWall();
    ASSERT_TRUE(cp->wall_u && cp->wall_v);
    EXPECT_EQ(cp->wall_u->x, 7);
    EXPECT_EQ(cp->wall_v->y, 11);
}

TEST_F(WallPlaneTest, ProjectionOntoThePlane) {
    WallPlane p(cell);
    for (auto v : std::vector<std::vector<double>>{{0, 0, 16}, {32, 0, 16}, {32, 32, 16}}) p.addVertex(v[0], v[1], v[2]);
    p.finalize();
    EXPECT_EQ(p.projectPointZ(0, 0, -1, 10, 20, 100, 0, 0, 1), 16);
    EXPECT_EQ(p.projectPointX(1, 0, -1, 10, 20, 100, 0, 0, 1), 94);
    EXPECT_EQ(p.projectPointY(0, 2, -4, 10, 20, 100, 0, 0, 1), 62);
    // parallel to the plane: plain division
    EXPECT_TRUE(std::isinf(p.projectPointX(1, 0, 0, 10, 20, 100, 0, 0, 1)));
    EXPECT_TRUE(std::isnan(p.projectPointX(1, 0, 0, 10, 20, 16, 0, 0, 1)));
}

}  // namespace wall_plane_test
