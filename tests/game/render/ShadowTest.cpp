// Shadow quads: construction, edge flags, point tests and the blur thinning.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "game/iso/IsometricUtils.h"
#include "game/render/ClipManager.h"
#include "game/render/Shadow.h"
#include "game/world/Wall.h"

#include "RenderTestSupport.h"

namespace {

using game::render::Shadow;

using render_test::kNaN;

struct Quad {
    double x0, y0, x1, y1, x2, y2, x3, y3;
};

std::shared_ptr<Shadow> shadow(const Quad& q) {
    return std::make_shared<Shadow>(nullptr, nullptr, q.x0, q.y0, q.x1, q.y1, q.x2, q.y2, q.x3, q.y3);
}

std::array<bool, 4> flags(const Shadow& s) { return {s.e0, s.e1, s.e2, s.e3}; }

TEST(ShadowTest, ANewShadowIsSolidWithoutFlags) {
    auto owner = std::make_shared<game::world::Wall>();
    auto light = std::make_shared<runtime::Object>();
    const Shadow s(owner, light, 0.2, 0.2, 0.8, 0.2, 0.8, 0.8, 0.2, 0.8);
    EXPECT_EQ(s.owner.lock(), owner);
    EXPECT_EQ(s.castingLight.lock(), light);
    EXPECT_TRUE(s.caster.expired());
    EXPECT_TRUE(s.solid);
    EXPECT_FALSE(s.solidBlur);
    EXPECT_EQ(flags(s), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(s.blur_len, 0);
    auto shared = std::make_shared<Shadow>(s);
    // Without flags every point passes the renderer's test; all four edges
    // still count for interiorPoint.
    EXPECT_TRUE(Shadow::interiorPoint3(shared, 5, 5));
    EXPECT_FALSE(s.interiorPoint(5, 5));
    EXPECT_TRUE(s.interiorPoint(0.5, 0.5));
    EXPECT_FALSE(s.interiorPoint(0.2, 0.5));  // on an edge: not strictly inside
    EXPECT_FALSE(Shadow::interiorPoint3(nullptr, 0.5, 0.5));
}

TEST(ShadowTest, OptimizeFlagsTheEdgesThatTouchTheWall) {
    struct Case {
        const char* name;
        Quad q;
        std::array<bool, 4> flags;
    } cases[] = {
        {"covering the whole wall", {-1, -1, 2, -1, 2, 2, -1, 2}, {false, false, false, false}},
        {"left edge across the wall", {0.5, -1, 2, -1, 2, 2, 0.5, 2}, {false, false, false, true}},
        {"corner on the wall's border", {1, 0.5, 3, 0.5, 3, 3, 1, 3}, {true, false, false, true}},
        {"inside the wall", {0.2, 0.2, 0.8, 0.2, 0.8, 0.8, 0.2, 0.8}, {true, true, true, true}},
        {"apart from the wall", {2, 2, 3, 2, 3, 3, 2, 3}, {false, false, false, false}},
        {"edge through a corner", {-1, 1, 1, -1, 3, -1, 3, 3}, {true, false, false, false}},
        {"edge along a side's line", {-1, 0, 2, 0, 2, -1, -1, -1}, {true, false, false, false}},
        {"NaN corners", {kNaN, kNaN, kNaN, 0.5, 2, 2, -1, 2}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = shadow(c.q);
        s->optimize();
        EXPECT_EQ(flags(*s), c.flags);
    }
    auto half = shadow({0.5, -1, 2, -1, 2, 2, 0.5, 2});
    half->optimize();
    EXPECT_TRUE(Shadow::interiorPoint3(half, 0.6, 0.5));
    EXPECT_FALSE(Shadow::interiorPoint3(half, 0.4, 0.5));
    EXPECT_FALSE(Shadow::interiorPoint3(half, kNaN, 0.5));
}

TEST(ShadowTest, FlagsAreOnlyAdded) {
    auto s = shadow({0.5, -1, 2, -1, 2, 2, 0.5, 2});
    s->e1 = true;
    s->optimize();
    EXPECT_EQ(flags(*s), (std::array<bool, 4>{false, true, false, true}));
    // Moved away, a second call keeps what the first set.
    s->p0_x = s->p3_x = 5;
    s->optimize();
    EXPECT_EQ(flags(*s), (std::array<bool, 4>{false, true, false, true}));
}

TEST(ShadowTest, PointInsideTheClosedWallSquare) {
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{1, 1, true},  {0, 0, true},       {0.5, 0.5, true},          {1.0000001, 0.5, false},
                 {0.5, -1e-12, false}, {kNaN, 0.5, false}, {0.5, 1.0000001, false}};
    for (const auto& c : cases) EXPECT_EQ(Shadow::shPointInsideWall(c.x, c.y), c.inside) << c.x << "," << c.y;
}

/// Whether the closed segment meets the closed unit square, by separating
/// axes in exact arithmetic (the inputs are multiples of 1/4).
bool segmentMeetsSquare(double ax, double ay, double bx, double by) {
    if (std::max(ax, bx) < 0 || std::min(ax, bx) > 1 || std::max(ay, by) < 0 || std::min(ay, by) > 1) return false;
    const double nx = -(by - ay), ny = bx - ax;
    int above = 0, below = 0;
    for (auto [cx, cy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
        const double d = nx * (cx - ax) + ny * (cy - ay);
        above += d > 0;
        below += d < 0;
    }
    return !(above == 4 || below == 4);
}

TEST(ShadowTest, AnEdgeIsFlaggedExactlyWhenItMeetsTheWall) {
    std::mt19937 rng(142);
    std::uniform_int_distribution<int> quarter(-6, 10);  // -1.5 .. 2.5 in steps of 1/4
    int flagged = 0, unflagged = 0;
    for (int round = 0; round < 2000; ++round) {
        double c[8];
        for (double& v : c) v = quarter(rng) / 4.0;
        auto s = shadow({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
        s->optimize();
        for (int k = 0; k < 4; ++k) {
            const int j = (k + 1) % 4;
            const bool want = segmentMeetsSquare(c[2 * k], c[2 * k + 1], c[2 * j], c[2 * j + 1]);
            EXPECT_EQ(s->edgeFlag(k), want) << "round " << round << " edge " << k;
            (want ? flagged : unflagged)++;
        }
    }
    EXPECT_GT(flagged, 1000);
    EXPECT_GT(unflagged, 1000);
}

TEST(ShadowTest, BlurThinsTheShadowWithDistance) {
    Shadow s;
    EXPECT_TRUE(s.blurCovers(1e9, 1, 0));  // without blur every pixel is covered
    s.solidBlur = true;
    s.blur_len = 10;
    struct Case {
        double distance;
        int column, row;
        bool covered;
    } cases[] = {
        {3, 1, 0, true},     // n = 1
        {0, 7, 8, true},     // n = 0
        {5, 1, 1, true},     // n = 2: every second diagonal
        {5, 2, 1, false},
        {6.5, 2, 1, true},   // n = 3
        {6.5, 2, 2, false},
        {8.5, 4, 4, true},   // n = 4
        {8.5, 3, 4, false},
        {10, 0, 0, false},   // n = 5
        {1e300, 0, 0, false},
        {kNaN, 0, 0, false},
        {5, -3, 1, true},    // negative pixel sums divide too
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.blurCovers(c.distance, c.column, c.row), c.covered) << c.distance << " " << c.column << "," << c.row;
    // A caster quad whose diagonal has no length.
    s.blur_len = 0;
    EXPECT_FALSE(s.blurCovers(1, 0, 0));
    EXPECT_FALSE(s.blurCovers(0, 0, 0));
}

}  // namespace

namespace {

using game::iso::IsometricUtils;
using game::render::ClipManager;
using game::render::Shadow;

TEST(ShadowMakeTest, ShadowsThatReachTheWallAreMade) {
    struct Case {
        const char* name;
        double q[8];
        bool made;
        std::array<bool, 4> flags;
    } cases[] = {
        {"half the wall", {0.5, -1, 2, -1, 2, 2, 0.5, 2}, true, {false, false, false, true}},
        {"inside the wall", {0.2, 0.2, 0.8, 0.2, 0.8, 0.8, 0.2, 0.8}, true, {true, true, true, true}},
        // Every edge outside the wall and the quad over it: all the wall is in
        // shadow, so the shadow is kept without flags.
        {"covering the whole wall", {-1, -1, 2, -1, 2, 2, -1, 2}, true, {false, false, false, false}},
        {"apart from the wall", {2, 2, 3, 2, 3, 3, 2, 3}, false, {}},
        {"touching a corner", {1, 1, 2, 1, 2, 2, 1, 2}, false, {}},
        {"along a side", {1, 0, 2, 0, 2, 1, 1, 1}, false, {}},
        // Slivers along the bottom: the clip's first vertex lies within 2.5 %
        // of the side from its second to its third, or does not.
        {"sliver, first vertex on the far side's line", {-1, -1, 2, -1, 2, -0.002, -1, 0.004}, false, {}},
        {"sliver, first vertex off the far side's line", {-1, -1, 2, -1, 2, 0.004, -1, -0.002}, true,
         {false, false, true, false}},
        {"small corner triangle", {0.99, 1.001, 1.001, 0.99, 1.5, 1.5, 1.4, 1.5}, true, {true, false, false, false}},
        // Clipping takes a subject of either orientation.
        {"other orientation", {0.2, 0.2, 0.2, 0.8, 0.8, 0.8, 0.8, 0.2}, true, {true, true, true, true}},
    };
    auto owner = std::make_shared<game::world::Wall>();
    auto light = std::make_shared<runtime::Object>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Shadow::make(owner, light, c.q[0], c.q[1], c.q[2], c.q[3], c.q[4], c.q[5], c.q[6], c.q[7]);
        ASSERT_EQ(s != nullptr, c.made);
        if (!s) continue;
        EXPECT_EQ((std::array<bool, 4>{s->e0, s->e1, s->e2, s->e3}), c.flags);
        EXPECT_EQ(s->owner.lock(), owner);
        EXPECT_EQ(s->castingLight.lock(), light);
        EXPECT_EQ(s->p0_x, c.q[0]);
        EXPECT_EQ(s->p3_y, c.q[7]);
        EXPECT_TRUE(s->solid);
    }
    // The whole-wall shadow covers every pixel of the wall.
    auto all = Shadow::make(owner, light, -1, -1, 2, -1, 2, 2, -1, 2);
    for (double x : {0.0, 0.3, 1.0})
        for (double y : {0.0, 0.7, 1.0}) EXPECT_TRUE(Shadow::interiorPoint3(all, x, y));
}

TEST(ShadowMakeTest, AShadowIsMadeExactlyWhenTheClipLeavesAnOutline) {
    // Random quads of either orientation, over the wall, beside it, just
    // beyond a side and far away: make agrees with the clip by the unit
    // square (at least three vertices, not a sliver of three to five).
    auto owner = std::make_shared<game::world::Wall>();
    auto light = std::make_shared<runtime::Object>();
    std::mt19937 random(31);
    const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    int made = 0, refused = 0;
    for (int i = 0; i < 4000; ++i) {
        const double spread = i % 4 == 0 ? 1e5 : (i % 4 == 1 ? 0.01 : 2);
        const double cx = uni(-1.5, 2.5), cy = uni(-1.5, 2.5);
        double q[8];
        for (int k = 0; k < 4; ++k) q[2 * k] = cx + uni(-spread, spread), q[2 * k + 1] = cy + uni(-spread, spread);
        if (i % 5 == 0)  // just beyond the left side
            for (int k = 0; k < 4; ++k) q[2 * k] = -1e-3 - uni(0, 1e-3);
        static constexpr double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
        double out[32];
        const int n = ClipManager::clipQuadrilateralValues({q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]}, square, out);
        const bool meets =
            n >= 3 && !(n < 6 && IsometricUtils::parallelogramAreaIsTiny(out[0], out[1], out[2], out[3], out[4], out[5]));
        const auto s = Shadow::make(owner, light, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
        ASSERT_EQ(s != nullptr, meets) << i;
        (meets ? made : refused)++;
    }
    EXPECT_GT(made, 500);
    EXPECT_GT(refused, 500);
}

TEST(ShadowMakeTest, AShadowPastACornerOfTheWallIsMadeExactlyWhenTheClipLeavesAnOutline) {
    // Quads beside each corner of the wall, beyond neither side line there
    // but perhaps past the corner: the edge that faces the corner lies at
    // `gap` from it (overlapping the wall below 0), tilted, with its far
    // corners near or far, in either orientation, some corner on a side's
    // line. make agrees with the clip.
    auto owner = std::make_shared<game::world::Wall>();
    auto light = std::make_shared<runtime::Object>();
    std::mt19937 random(47);
    const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    static constexpr double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int made = 0, refused = 0;
    for (const double gap : {-0.02, -1e-3, -1e-5, 0.0, 1e-5, 5e-4, 9e-4, 1e-3, 1.1e-3, 1.5e-3, 2e-3, 3e-3, 0.01, 0.2})
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 12; ++k) {
                SCOPED_TRACE(testing::Message() << "gap " << gap << " corner " << c << " case " << k);
                // Outward from the corner along the diagonal, and along the
                // edge that faces it (tilted up to 0.3 rad).
                const double ox = corners[c][0] == 0 ? -1 : 1, oy = corners[c][1] == 0 ? -1 : 1;
                const double tilt = k < 4 ? 0 : uni(-0.3, 0.3), a = std::atan2(oy, ox) + tilt;
                const double nx = std::cos(a), ny = std::sin(a), ex = -ny, ey = nx;
                const double half = k % 3 == 0 ? uni(0.05, 0.5) : uni(0.5, 300), depth = k % 2 ? uni(0.01, 1) : uni(1, 400);
                const double bx = corners[c][0] + nx * gap, by = corners[c][1] + ny * gap;
                double q[8] = {bx - ex * half, by - ey * half, bx + ex * half, by + ey * half,
                               bx + ex * half * uni(0.2, 1.5) + nx * depth, by + ey * half * uni(0.2, 1.5) + ny * depth,
                               bx - ex * half * uni(0.2, 1.5) + nx * depth, by - ey * half * uni(0.2, 1.5) + ny * depth};
                if (k % 4 == 3)  // the other orientation
                    for (int m = 0; m < 2; ++m) std::swap(q[2 + m], q[6 + m]);
                if (k % 3 == 2)  // a corner on the line of a side, as a neighbouring wall's shadow has
                    q[2 * (k % 4) + k % 2] = q[2 * (k % 4) + k % 2] > 0.5 ? 1.0 : 0.0;
                static constexpr double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
                double out[32];
                const int n =
                    ClipManager::clipQuadrilateralValues({q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]}, square, out);
                const bool meets = n >= 3 && !(n < 6 && IsometricUtils::parallelogramAreaIsTiny(out[0], out[1], out[2],
                                                                                                 out[3], out[4], out[5]));
                const auto s = Shadow::make(owner, light, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
                ASSERT_EQ(s != nullptr, meets);
                (meets ? made : refused)++;
            }
    EXPECT_GT(made, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
