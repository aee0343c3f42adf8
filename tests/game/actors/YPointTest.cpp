// Two- and three-dimensional vectors: length, normalisation and the offset
// of the nearest point of a segment, and the collision circle and cylinder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/actors/YPoint2D.h"
#include "game/actors/YPoint3D.h"
#include "game/render/DrawStack.h"

namespace ypoint_test {

using game::actors::YCircle;
using game::actors::YCylinder;
using game::actors::YPoint2D;
using game::actors::YPoint3D;
using game::render::DrawStack;

// Builds a new shared vector on each call, so two calls with the same numbers give equal
// coordinates but different pointers. The tests below rely on that when they compare pointers.
std::shared_ptr<YPoint2D> p2(double x, double y) { return std::make_shared<YPoint2D>(x, y); }
std::shared_ptr<YPoint3D> p3(double x, double y, double z) { return std::make_shared<YPoint3D>(x, y, z); }

class YPointTest : public ::testing::Test {
protected:
    // The error lists are static and outlive a test. Tests here expect them empty or count their
    // entries, so each test has to start from a reset.
    void SetUp() override { DrawStack::resetStatics(); }
    void TearDown() override { DrawStack::resetStatics(); }
};

TEST_F(YPointTest, ANewVectorHoldsItsCoordinatesAndClearFlags) {
    const YPoint2D v(1.5, -2);
    EXPECT_DOUBLE_EQ(v.x, 1.5);
    EXPECT_DOUBLE_EQ(v.y, -2);
    EXPECT_DOUBLE_EQ(v.det, 0);
    EXPECT_FALSE(v.endpoint);
    EXPECT_FALSE(v.endpoint_collider);
}

TEST_F(YPointTest, LengthAndNormalisation) {
    auto v = p2(3, 4);
    EXPECT_DOUBLE_EQ(v->length(), 5);
    v->do_normalize();
    EXPECT_DOUBLE_EQ(v->x, 0.6);
    EXPECT_DOUBLE_EQ(v->y, 0.8);
    // A zero vector has no direction, and dividing by its length would give NaN, which fails these
    // comparisons. It has to stay at zero.
    auto zero = p2(0, 0);
    zero->do_normalize();
    EXPECT_DOUBLE_EQ(zero->x, 0);
    EXPECT_DOUBLE_EQ(zero->y, 0);

    // 4 + 9 + 36 = 49, so the length is exactly 7; the dot product with (1, 1, 1) is the plain sum
    // 2 + 3 + 6 = 11.
    auto w = p3(2, 3, 6);
    EXPECT_DOUBLE_EQ(w->length(), 7);
    EXPECT_DOUBLE_EQ(w->dot(p3(1, 1, 1)), 11);
    w->do_normalize();
    // The three quotients by 7 are rounded, so the length may miss 1 by a last digit.
    EXPECT_NEAR(w->length(), 1, 1e-15);
    EXPECT_DOUBLE_EQ(w->z, 6.0 / 7);
    auto zero3 = p3(0, 0, 0);
    zero3->do_normalize();
    EXPECT_DOUBLE_EQ(zero3->length(), 0);
    EXPECT_TRUE(DrawStack::errorCodes->empty());  // nothing reported
}

// One case: segment a-b, the point p, and the offset o expected from a.
struct Projection2 {
    double ax, ay, bx, by, px, py, ox, oy;
};

TEST_F(YPointTest, TheNearestPointOfASegmentAsAnOffsetFromItsStart) {
    // In the fourth case the nearest point is (6, 3); less the start (2, 3) that is the offset (4,
    // 0).
    const Projection2 cases[] = {
        {0, 0, 10, 0, -1, 5, 0, 0},   // before the start
        {0, 0, 10, 0, 15, 5, 10, 0},  // beyond the end
        {0, 0, 10, 0, 4, 5, 4, 0},
        {2, 3, 12, 3, 6, 8, 4, 0},    // an offset from a, not a point
        {0, 0, 10, 0, 0, 7, 0, 0},    // exactly at the start
        {0, 0, 10, 0, 10, -7, 10, 0}, // exactly at the end
    };
    for (const Projection2& c : cases) {
        const auto a = p2(c.ax, c.ay), b = p2(c.bx, c.by);
        const auto r = YPoint2D::project(a, b, c.px, c.py);
        EXPECT_DOUBLE_EQ(r->x, c.ox) << c.px << "," << c.py;
        EXPECT_DOUBLE_EQ(r->y, c.oy) << c.px << "," << c.py;
        // The member form takes the point from its own vector and must agree with the static one.
        const auto me = p2(c.px, c.py)->project_me(a, b);
        EXPECT_DOUBLE_EQ(me->x, c.ox);
        EXPECT_DOUBLE_EQ(me->y, c.oy);
        // Pointer comparison: where the offset has the same coordinates as a or b, as in the first
        // two cases, the result must still be an object of its own.
        EXPECT_NE(r, a);
        EXPECT_NE(r, b);
    }
    EXPECT_TRUE(DrawStack::errorCodes->empty());
}

TEST_F(YPointTest, ProjectionsAgreeWithTheClampedClosedFormOnRandomSegments) {
    // A fixed seed, so a failing segment comes up again on the next run.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> c(-50, 50);
    for (int n = 0; n < 2000; ++n) {
        const double ax = c(rng), ay = c(rng), az = c(rng), bx = c(rng), by = c(rng), bz = c(rng);
        const double px = c(rng), py = c(rng), pz = c(rng);
        // Foot of the perpendicular as a fraction of the segment, clamped to it.
        const double vx = bx - ax, vy = by - ay, vz = bz - az;
        // For a = (0, 0), b = (10, 0), p = (4, 5) this is 40 / 100 = 0.4, an offset of 4 along x.
        // Below 0 or above 1 the nearest point is an end.
        const double f2 = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        const auto r2 = YPoint2D::project(p2(ax, ay), p2(bx, by), px, py);
        ASSERT_NEAR(r2->x, f2 * vx, 1e-9);
        ASSERT_NEAR(r2->y, f2 * vy, 1e-9);
        // The fraction is worked out anew, since z changes both the dot product and the squared
        // length.
        const double f3 =
            std::clamp(((px - ax) * vx + (py - ay) * vy + (pz - az) * vz) / (vx * vx + vy * vy + vz * vz), 0.0, 1.0);
        const auto r3 = YPoint3D::project(p3(ax, ay, az), p3(bx, by, bz), px, py, pz);
        ASSERT_NEAR(r3->x, f3 * vx, 1e-9);
        ASSERT_NEAR(r3->y, f3 * vy, 1e-9);
        ASSERT_NEAR(r3->z, f3 * vz, 1e-9);
    }
}

TEST_F(YPointTest, ThreeDimensionalProjectionsAlongAnUprightSegment) {
    struct Case {
        double px, py, pz, oz;
    };
    // Only z counts on an upright segment: pz 9 gives 90 / 100 of the length, 12 is held at the
    // top, 10, and -3 at the bottom, 0.
    const Case cases[] = {{5, 5, 9, 9}, {1, 1, 12, 10}, {1, 1, -3, 0}};
    for (const Case& c : cases) {
        const auto r = YPoint3D::project(p3(0, 0, 0), p3(0, 0, 10), c.px, c.py, c.pz);
        EXPECT_DOUBLE_EQ(r->x, 0);
        EXPECT_DOUBLE_EQ(r->y, 0);
        EXPECT_DOUBLE_EQ(r->z, c.oz);
        const auto me = p3(c.px, c.py, c.pz)->project_me(p3(0, 0, 0), p3(0, 0, 10));
        EXPECT_DOUBLE_EQ(me->z, c.oz);
    }
}

// The ends are separate objects with equal coordinates, so the case is told by length, not by
// pointer. The digits after 2D or 3D name the caller: 01 for project, 00 for project_me.
TEST_F(YPointTest, AZeroLengthSegmentIsReportedWithItsCallersCode) {
    const auto a = p2(2, 2);
    const auto a3 = p3(2, 2, 2);
    const auto r1 = YPoint2D::project(a, p2(2, 2), 5, 5);
    const auto r2 = p2(5, 5)->project_me(a, p2(2, 2));
    const auto r3 = YPoint3D::project(a3, p3(2, 2, 2), 5, 5, 5);
    const auto r4 = p3(5, 5, 5)->project_me(a3, p3(2, 2, 2));
    // The answer is a zero offset, the start itself, rather than the NaN of 0 / 0.
    for (const auto& r : {r1, r2}) {
        EXPECT_DOUBLE_EQ(r->x, 0);
        EXPECT_DOUBLE_EQ(r->y, 0);
    }
    for (const auto& r : {r3, r4}) EXPECT_DOUBLE_EQ(r->length(), 0);
    // Stops the test on a wrong count, since the lines below index the list. The messages stand in
    // the order of the four calls above.
    ASSERT_EQ(DrawStack::errorStrings->size(), 4u);
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "2D01: Zero length projection");
    EXPECT_EQ((*DrawStack::errorStrings)[1].toText(), "2D00: Zero length projection");
    EXPECT_EQ((*DrawStack::errorStrings)[2].toText(), "3D01: Zero length projection");
    EXPECT_EQ((*DrawStack::errorStrings)[3].toText(), "3D00: Zero length projection");
}

TEST_F(YPointTest, AMissingSegmentEndIsReportedInsteadOfFollowed) {
    // The first end is missing here and the second one below, so both places are tried.
    const auto r = YPoint2D::project(nullptr, p2(1, 1), 5, 5);
    EXPECT_DOUBLE_EQ(r->length(), 0);
    const auto r3 = p3(1, 2, 3)->project_me(p3(0, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(r3->length(), 0);
    // A dot product with null is 0 and adds no report: the count below stays at the two
    // projections.
    EXPECT_DOUBLE_EQ(p2(1, 1)->dot(nullptr), 0);
    ASSERT_EQ(DrawStack::errorStrings->size(), 2u);
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "2D01: Null projection");
    EXPECT_EQ((*DrawStack::errorStrings)[1].toText(), "3D00: Null projection");
    EXPECT_EQ(YPoint3D::zFlatten(nullptr), nullptr);
}

TEST_F(YPointTest, FlatteningDropsZIntoANewVector) {
    const auto p = p3(1, 2, 3);
    const auto f = YPoint3D::zFlatten(p);
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->x, 1);
    EXPECT_DOUBLE_EQ(f->y, 2);
    // Writing to the flat vector must leave its source alone.
    f->x = 9;
    EXPECT_DOUBLE_EQ(p->x, 1);
}

TEST_F(YPointTest, ACylinderStandsOnItsCircleAndSharesIt) {
    auto circle = std::make_shared<YCircle>(0, 0, 1);
    const YCylinder cylinder(circle, 0);
    EXPECT_EQ(cylinder.base, circle);
    EXPECT_DOUBLE_EQ(cylinder.depth, 0);
    EXPECT_DOUBLE_EQ(circle->radius, 1);
    // The circle is moved after the cylinder was built, and the cylinder, though const, shows the
    // new place: it holds the same circle, not a copy, so nothing has to be carried over.
    circle->x = 40;
    circle->y = 72;
    EXPECT_DOUBLE_EQ(cylinder.base->x, 40);
    EXPECT_DOUBLE_EQ(cylinder.base->y, 72);
}

}  // namespace ypoint_test
