// The pairwise draw-order tests against sampling: at every screen point two
// items share, the view ray says which of the two is nearer.

#include <gtest/gtest.h>

#include <string>

#include "OrderTestSupport.h"
#include "game/render/ClipManager.h"
#include "game/render/SortableCanvas.h"

namespace {

using game::render::ClipManager;
using game::render::SortableCanvas;
using namespace ordertest;

class SortableCanvasOrderTest : public ::testing::Test {
protected:
    void SetUp() override { ClipManager::resetStatics(); }
    void TearDown() override { ClipManager::resetStatics(); }
};

/// Sampling of two faces: the first is behind where its plane is nearer
/// the back.
Sampled sampleFaces(const PsuedoWall& a, const PsuedoWall& b) {
    const auto qa = quadOf(a), qb = quadOf(b);
    return sampleShared(qa, qb, [&](double X, double Y) { return inside(qa, X, Y) && inside(qb, X, Y); },
                        [&](double X, double Y) { return *planeDepth(a, X, Y) < *planeDepth(b, X, Y); });
}

/// Pairs of boxes apart along at least one axis (even coordinates, so that
/// every corner projects onto a whole pixel).
const Box kBoxPairs[][2] = {
    {{0, 64, 0, 64, 0, 32}, {80, 144, 0, 64, 0, 32}},     // apart along x
    {{0, 64, 0, 64, 0, 32}, {0, 64, 80, 144, 0, 32}},     // apart along y
    {{0, 64, 0, 64, 0, 32}, {0, 64, 0, 64, 48, 80}},      // stacked
    {{0, 64, 0, 64, 0, 32}, {70, 100, 30, 60, 0, 96}},    // a tower beside
    {{0, 32, 0, 128, 0, 16}, {40, 72, -40, 40, 0, 64}},   // a long slab and a block
    {{-64, 0, -64, 0, 0, 64}, {8, 40, 8, 40, -32, 0}},    // below and in front
    {{0, 96, 0, 32, 0, 32}, {32, 64, 40, 72, 16, 48}},    // partly above
    {{100, 164, 0, 64, 0, 32}, {0, 64, 0, 64, 0, 32}},    // the first pair swapped
};

TEST_F(SortableCanvasOrderTest, FacesOfSeparateBoxesAreOrderedAsTheViewRaySeesThem) {
    int decided = 0;
    for (const auto& pair : kBoxPairs) {
        const auto fa = boxFaces(pair[0]), fb = boxFaces(pair[1]);
        for (std::size_t i = 0; i < fa.size(); ++i)
            for (std::size_t j = 0; j < fb.size(); ++j) {
                SCOPED_TRACE("pair " + std::to_string(&pair - kBoxPairs) + " faces " + std::to_string(i) + "," +
                             std::to_string(j));
                const Sampled ref = sampleFaces(*fa[i], *fb[j]);
                ASSERT_NE(ref.order, 2) << "boxes apart are seen one behind the other";
                const int got = SortableCanvas::psuedoWallProximityTest(fa[i], fb[j]);
                if (got != 0) {
                    ++decided;
                    EXPECT_EQ(got, ref.order);
                }
                // A shared area of some square pixels is always decided.
                if (ref.shared >= 4 * 20) { EXPECT_NE(got, 0) << ref.shared; }
                // And the same geometry through the wall test's template.
                const int asWalls = SortableCanvas::wallProximityTest(*fa[i], *fb[j]);
                if (asWalls != 0) { EXPECT_EQ(asWalls, ref.order); }
            }
    }
    EXPECT_GT(decided, 50);
}

TEST_F(SortableCanvasOrderTest, SubsectorsAreOrderedAsTheirBoxes) {
    for (const auto& pair : kBoxPairs) {
        SCOPED_TRACE("pair " + std::to_string(&pair - kBoxPairs));
        const Subsector s1 = subsector(pair[0]), s2 = subsector(pair[1]);
        const auto h1 = boxOutline(pair[0]), h2 = boxOutline(pair[1]);
        const Sampled ref = sampleShared(
            h1, h2, [&](double X, double Y) { return inside(h1, X, Y) && inside(h2, X, Y); },
            [&](double X, double Y) {
                const auto d1 = boxDepths(pair[0], X, Y), d2 = boxDepths(pair[1], X, Y);
                return d1 && d2 && d1->second <= d2->first;
            });
        ASSERT_NE(ref.order, 2);
        const int got = SortableCanvas::subsProximityTest(s1, s2);
        if (ref.shared > 0 && ref.shared * 0.25 > 0.02 * std::min(signedArea(h1), signedArea(h2)))
            EXPECT_EQ(got, ref.order) << ref.shared;
        else
            EXPECT_EQ(got, 0) << ref.shared;
        const double overlap = SortableCanvas::subsProximityOverlap(s1, s2);
        EXPECT_NEAR(overlap, ref.shared * 0.25, 0.02 * std::max(signedArea(h1), signedArea(h2)) + 1);
    }
}

TEST_F(SortableCanvasOrderTest, SubsectorsWithoutOverlappingFacesAreNotOrdered) {
    Subsector s1 = subsector({0, 64, 0, 64, 0, 32}), s2 = subsector({32, 96, 0, 64, 0, 32});
    ASSERT_NE(SortableCanvas::subsProximityTest(s1, s2), 0);
    // Faces that collapse onto a segment have no screen area.
    for (auto* s : {&s1, &s2})
        for (auto& f : s->psuedoWalls) f = face({0, 0, 0}, {0, 0, 0}, {64, 0, 0}, {64, 0, 0});
    EXPECT_EQ(SortableCanvas::subsProximityTest(s1, s2), 0);
    s1.psuedoWalls.clear();
    EXPECT_EQ(SortableCanvas::subsProximityTest(s1, s2), 0);
}

/// A wall standing beside a box, in one of the box's side planes.
struct WallCase {
    const char* name;
    Vec c0, c1, c2, c3;
    int want;  // +1: the subsector is drawn before the wall
};

TEST_F(SortableCanvasOrderTest, AWallIsOrderedAgainstASubsectorByTheFloorsEdges) {
    const Box box{0, 64, 0, 64, 0, 32};
    const WallCase cases[] = {
        {"in front, beyond x", {80, 0, 0}, {80, 0, 64}, {80, 64, 64}, {80, 64, 0}, 1},
        {"in front, beyond y", {0, 80, 0}, {0, 80, 64}, {64, 80, 64}, {64, 80, 0}, 1},
        {"behind, before x", {-16, 0, 0}, {-16, 0, 64}, {-16, 64, 64}, {-16, 64, 0}, -1},
        {"behind, before y", {0, -16, 0}, {0, -16, 64}, {64, -16, 64}, {64, -16, 0}, -1},
        {"behind and low", {0, -40, -16}, {0, -40, 16}, {48, -40, 16}, {48, -40, -16}, -1},
    };
    const Subsector s = subsector(box);
    const auto hex = boxOutline(box);
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = face(c.c0, c.c1, c.c2, c.c3);
        const auto q = quadOf(*w);
        const Sampled ref = sampleShared(
            q, hex, [&](double X, double Y) { return inside(q, X, Y) && inside(hex, X, Y); },
            [&](double X, double Y) {
                // +1 when the box lies behind the wall at every shared point.
                const auto d = boxDepths(box, X, Y);
                return d && d->second <= *planeDepth(*w, X, Y);
            });
        ASSERT_GT(ref.shared, 100);
        ASSERT_EQ(ref.order, c.want);
        EXPECT_EQ(SortableCanvas::wallSubsProximityTest(*w, s), c.want);
        EXPECT_NEAR(SortableCanvas::wallSubsProximityOverlap(*w, s), ref.shared * 0.25, ref.shared * 0.02 + 2);
    }
}

TEST_F(SortableCanvasOrderTest, AFloorAtHeightZeroSolvesLikeAnyOtherHeight) {
    const double n[3] = {0, 0, 1};
    const double points[][3] = {{80, 10, 5}, {10, 80, 40}, {-10, 30, 2}, {30, 30, 60}, {64, 64, 0}, {100, -5, 1}};
    for (const auto& p : points) {
        double a0 = 0, g0 = 0, a16 = 0, g16 = 0;
        const double f0[3] = {0, 0, 0}, f1[3] = {64, 0, 0}, f3[3] = {0, 64, 0};
        const double h0[3] = {0, 0, 16}, h1[3] = {64, 0, 16}, h3[3] = {0, 64, 16};
        const int r0 = SortableCanvas::floorSideTest(p[0], p[1], p[2], n, f0, f1, f3, &a0, &g0);
        const int r16 = SortableCanvas::floorSideTest(p[0], p[1], p[2] + 16, n, h0, h1, h3, &a16, &g16);
        EXPECT_TRUE(std::isfinite(a0) && std::isfinite(g0));
        EXPECT_NEAR(a0, p[0] / 64, 1e-12);
        EXPECT_NEAR(g0, p[1] / 64, 1e-12);
        EXPECT_NEAR(a0, a16, 1e-12);
        EXPECT_NEAR(g0, g16, 1e-12);
        EXPECT_EQ(r0, r16);
        EXPECT_EQ(r0, (p[0] > 64 || p[1] > 64) ? 1 : -1);
    }
    // A degenerate floor gives NaN coordinates and so -1.
    const double z[3] = {0, 0, 0}, zn[3] = {0, 0, 0};
    EXPECT_EQ(SortableCanvas::floorSideTest(5, 5, 5, zn, z, z, z), -1);
}

TEST_F(SortableCanvasOrderTest, AWallSampledAtParameterZeroIsNotOrdered) {
    // A wall whose corner 0 -> 3 edge has no screen extent gives t = 0 for
    // every point; its corner 0 -> 1 edge still spans the subsector.
    auto w = std::make_shared<PsuedoWall>();
    w->x = 300, w->y = 100, w->s0_x = 0, w->s0_y = 0, w->s1_x = 60, w->s1_y = 0, w->s2_x = 60, w->s2_y = 60;
    w->s3_x = 0, w->s3_y = 60;
    w->b0_x = 60, w->b0_y = 0, w->b1_x = 0, w->b1_y = 60, w->d = -3600;
    const Subsector s = subsector({0, 64, 0, 64, 0, 32});
    ASSERT_NE(SortableCanvas::wallSubsProximityTest(*w, s), 0);
    w->b0_y = 0, w->b0_x = 0;  // reverse_t = 0 everywhere
    w->d = 1;
    EXPECT_EQ(w->reverse_t(17, 23), 0.0);
    EXPECT_EQ(SortableCanvas::wallSubsProximityTest(*w, s), 0);
}

/// A face given by its screen quad only (depth from a plane z = depth).
PsuedoWallPtr screenQuad(std::vector<Screen> q, double depth = 0) {
    auto f = std::make_shared<PsuedoWall>();
    double minX = 1e300, minY = 1e300;
    for (auto [x, y] : q) minX = std::min(minX, x), minY = std::min(minY, y);
    f->x = static_cast<std::int32_t>(minX), f->y = static_cast<std::int32_t>(minY);
    std::int32_t* c[] = {&f->s0_x, &f->s0_y, &f->s1_x, &f->s1_y, &f->s2_x, &f->s2_y, &f->s3_x, &f->s3_y};
    for (int i = 0; i < 4; ++i) {
        *c[2 * i] = static_cast<std::int32_t>(q[i].first - minX);
        *c[2 * i + 1] = static_cast<std::int32_t>(q[i].second - minY);
    }
    f->b0_x = f->s1_x - f->s0_x, f->b0_y = f->s1_y - f->s0_y, f->b1_x = f->s3_x - f->s0_x;
    f->b1_y = f->s3_y - f->s0_y, f->d = f->b0_y * f->b1_x - f->b0_x * f->b1_y;
    f->v0_z = f->v1_z = f->v3_z = depth;
    return f;
}

TEST_F(SortableCanvasOrderTest, TheOverlapGateRefusesEdgesCornersSmallSharesAndSlivers) {
    const auto a = screenQuad({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0);
    struct Case {
        const char* name;
        std::vector<Screen> b;
        int wall;    // the wall test (with the share check)
        int psuedo;  // the pseudo-wall test (without)
    } cases[] = {
        {"shared edge", {{100, 0}, {200, 0}, {200, 100}, {100, 100}}, 0, 0},
        {"shared corner", {{100, 100}, {200, 100}, {200, 200}, {100, 200}}, 0, 0},
        // 80 x 125 = 10000 square pixels, as the first; 1 x 100 of them shared.
        {"exactly one per cent", {{99, -12}, {179, -12}, {179, 113}, {99, 113}}, 1, 1},
        {"below one per cent", {{99, 1}, {179, 1}, {179, 126}, {99, 126}}, 0, 1},
        {"apart", {{300, 0}, {400, 0}, {400, 100}, {300, 100}}, 0, 0},
        {"sliver corner", {{40, 50}, {2000, 44}, {2500, 50}, {2000, 56}}, 0, 0},
        {"fat corner", {{40, 50}, {200, -40}, {250, 50}, {200, 140}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = screenQuad(c.b, 10);
        ASSERT_GT(signedArea(quadOf(*b)), 0);
        EXPECT_EQ(SortableCanvas::wallProximityTest(*a, *b), c.wall);
        EXPECT_EQ(SortableCanvas::psuedoWallProximityTest(a, b), c.psuedo);
    }
}

TEST_F(SortableCanvasOrderTest, EqualDepthsPutEachInFrontOfTheOther) {
    const auto a = screenQuad({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 5);
    const auto b = screenQuad({{50, 50}, {150, 50}, {150, 150}, {50, 150}}, 5);
    EXPECT_EQ(SortableCanvas::wallProximityTest(*a, *b), -1);
    EXPECT_EQ(SortableCanvas::wallProximityTest(*b, *a), -1);
    b->v0_z = b->v1_z = b->v3_z = 6;
    EXPECT_EQ(SortableCanvas::wallProximityTest(*a, *b), 1);
    EXPECT_EQ(SortableCanvas::wallProximityTest(*b, *a), -1);
    // A reversed outline gives no order.
    const auto r = screenQuad({{50, 50}, {50, 150}, {150, 150}, {150, 50}}, 6);
    EXPECT_EQ(SortableCanvas::wallProximityTest(*a, *r), 0);
    EXPECT_EQ(SortableCanvas::psuedoWallProximityTest(a, nullptr), 0);
}

// The pairwise tests clip plain numbers: they neither take vertices from
// the pool nor leave any in it, and a vertex held outside the pool keeps its
// values however many pairs are tested.
TEST_F(SortableCanvasOrderTest, TheTestsTakeNoVertexFromThePool) {
    const auto fa = boxFaces({0, 64, 0, 64, 0, 32}), fb = boxFaces({80, 144, 0, 64, 0, 32});
    game::render::ClipPolygon held = ClipManager::quadrilateral(1, 2, 3, 4, 5, 6, 7, 8);
    ClipManager::recycleClipVertex(ClipManager::getRecycledClipVertex(9, 9));
    const std::size_t pooled = ClipManager::clipVertexCache.size();
    int ordered = 0;
    for (int k = 0; k < 20; ++k)
        for (const auto& u : fa)
            for (const auto& v : fb) ordered += SortableCanvas::psuedoWallProximityTest(u, v) != 0;
    EXPECT_GT(ordered, 0);
    EXPECT_EQ(ClipManager::clipVertexCache.size(), pooled);
    EXPECT_EQ(ClipManager::clipVertexCache.back()->x, 9);
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(held[0]->x, 1);
    EXPECT_EQ(held[3]->y, 8);
    ClipManager::recycleClipVertices(held);
}

}  // namespace
