// Segment crossings, point-in-quadrilateral and cover, side and
// collinearity tests, and point-against-plane tests.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/iso/IsometricUtils.h"
#include "runtime/Trace.h"

namespace isometric_utils_geometry_test {

using game::iso::IsometricUtils;

// Checks the 2D and plane geometry helpers of IsometricUtils against hand-worked cases and, for
// crossings and point-in-quadrilateral, against independent reference functions on seeded random
// input. Each table row feeds one call and its expected answer; this struct holds two segments,
// the verdict and the two parameters. A crossing call leaves s (along the first segment) and t
// (along the second) in the statics last_s and last_t, so they must be read before the next call
// overwrites them. The random tests count just the inputs they really compare, not the ones they
// skip.
struct Crossing {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool crosses;
    double s, t;
};

TEST(IsometricUtilsGeometryTest, SegmentsCrossAndLeaveTheirParameters) {
    // s and t are fractions of each segment's length, and a crossing needs both within 0 to 1,
    // ends included. In "crossing beyond the second" the second segment starts at y = 1 and runs
    // to 3, so 1 + 2t = 0 gives t = -0.5 and no crossing. Parallel or zero-length input leaves -1
    // in both, even where two segments on one line share an end.
    const Crossing cases[] = {
        {"a cross", 0, 0, 2, 0, 1, -1, 1, 1, true, 0.5, 0.5},
        {"end to end on one line", 0, 0, 1, 0, 1, 0, 2, 0, false, -1, -1},
        {"touching at an end", 0, 0, 1, 0, 1, 0, 1, 1, true, 1, 0},
        {"crossing beyond the second", 0, 0, 2, 0, 1, 1, 1, 3, false, 0.5, -0.5},
        {"crossing beyond the first", 0, 0, 2, 0, 4, -1, 4, 1, false, 2, 0.5},
        {"parallel apart", 0, 0, 1, 1, 0, 1, 1, 2, false, -1, -1},
        {"a point as a segment", 0, 0, 0, 0, 1, -1, 1, 1, false, -1, -1},
    };
    for (const Crossing& c : cases) {
        // 99 is in none of the expected results, so a call that left either static untouched would
        // show up here.
        IsometricUtils::last_s = IsometricUtils::last_t = 99;
        EXPECT_EQ(IsometricUtils::linesIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.crosses)
            << c.name;
        EXPECT_DOUBLE_EQ(IsometricUtils::last_s, c.s) << c.name;
        EXPECT_DOUBLE_EQ(IsometricUtils::last_t, c.t) << c.name;
    }
}

/// Orientation of c against the line a -> b: the sign of the cross product.
int orientation(double ax, double ay, double bx, double by, double cx, double cy) {
    // The coordinates passed in are whole numbers from -20 to 20, so these products are exact in a
    // double and a sign of 0 really means collinear.
    const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return (v > 0) - (v < 0);
}

TEST(IsometricUtilsGeometryTest, CrossingsAgreeWithTheOrientationTestOnRandomSegments) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-20, 20);
    int checked = 0;
    while (checked < 4000) {
        const double x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
        const double x3 = coord(rng), y3 = coord(rng), x4 = coord(rng), y4 = coord(rng);
        const int o1 = orientation(x1, y1, x2, y2, x3, y3), o2 = orientation(x1, y1, x2, y2, x4, y4);
        const int o3 = orientation(x3, y3, x4, y4, x1, y1), o4 = orientation(x3, y3, x4, y4, x2, y2);
        const double den = (x4 - x3) * (y2 - y1) - (y4 - y3) * (x2 - x1);
        if (den == 0) continue;  // parallel: the crossing test has no answer but false
        // The ends of each segment must lie on opposite sides of the other's line. A product of 0
        // means an end lies on that line, so touching counts as crossing, as it does in the table
        // test.
        const bool expected = o1 * o2 <= 0 && o3 * o4 <= 0;
        ASSERT_EQ(IsometricUtils::linesIntersect(x1, y1, x2, y2, x3, y3, x4, y4), expected)
            << x1 << "," << y1 << " " << x2 << "," << y2 << " / " << x3 << "," << y3 << " " << x4 << "," << y4;
        // Both parameters name the same point of the two lines.
        const double s = IsometricUtils::last_s, t = IsometricUtils::last_t;
        // Holds for misses too: the parameters then lie outside 0 to 1 but still name the meeting
        // point of the two infinite lines.
        ASSERT_NEAR(x1 + s * (x2 - x1), x3 + t * (x4 - x3), 1e-9);
        ASSERT_NEAR(y1 + s * (y2 - y1), y3 + t * (y4 - y3), 1e-9);
        ++checked;
    }
}

TEST(IsometricUtilsGeometryTest, PointsInTheUnitSquareIncludingItsEdgesByTheEnginesRule) {
    struct Point {
        double x, y;
        bool inside;
    };
    // The edges are not treated alike: the points on x = 1, y = 0 and y = 1 count as inside, while
    // the one on x = 0 does not.
    const Point points[] = {{0.5, 0.5, true},  {1.5, 0.5, false}, {0.5, 1, true},   {0.5, 0, true},
                            {1, 0.5, true},    {0, 0.5, false},   {-0.5, 0.5, false}, {0.5, 1.5, false},
                            {0.5, -0.5, false}, {0.99, 0.01, true}};
    for (const Point& p : points)
        EXPECT_EQ(IsometricUtils::pointInQuadrilateral(p.x, p.y, 0, 0, 1, 0, 1, 1, 0, 1), p.inside)
            << p.x << "," << p.y;
    // A ray through a corner meets two edges there.
    EXPECT_FALSE(IsometricUtils::pointInQuadrilateral(0.5, 0, 0, 0, 1, -1, 2, 0, 1, 1));
}

/// Even-odd rule by the classic half-open crossing count.
bool evenOdd(double px, double py, const double (&x)[4], const double (&y)[4]) {
    bool inside = false;
    // j trails i by one and starts at 3, which closes the outline from the last corner to the
    // first. An edge takes part only if its ends lie on different sides of py, so level edges drop
    // out and the division never meets a zero. For (0.5, 0.5) in the unit square only the edge at
    // x = 1 lies to the right: one flip, inside.
    for (int i = 0, j = 3; i < 4; j = i++)
        if ((y[i] > py) != (y[j] > py) && px < (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]) + x[i]) inside = !inside;
    return inside;
}

TEST(IsometricUtilsGeometryTest, PointInQuadrilateralAgreesWithTheEvenOddRuleAwayFromEdges) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(0, 100);
    int checked = 0;
    while (checked < 3000) {
        // A convex quadrilateral: four angles around a centre, in order.
        const double cx = 50, cy = 50;
        double angles[4];
        for (double& a : angles) a = std::uniform_real_distribution<double>(0, 2 * M_PI)(rng);
        // Corners taken in angle order around one circle form a convex outline; unsorted angles
        // could give one that crosses itself.
        std::sort(std::begin(angles), std::end(angles));
        double x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            x[i] = cx + 40 * std::cos(angles[i]);
            y[i] = cy + 40 * std::sin(angles[i]);
        }
        // The point ranges over 0 to 100 while the shape stays within 10 to 90, so both inside and
        // outside answers occur.
        const double px = coord(rng), py = coord(rng);
        bool nearCorner = false;
        // Only y matters here: a point level with a corner is where the two rules may count the
        // edges meeting there differently, however far away the corner is.
        for (int i = 0; i < 4; ++i) nearCorner |= std::fabs(py - y[i]) < 1e-6;
        if (nearCorner) continue;
        ASSERT_EQ(IsometricUtils::pointInQuadrilateral(px, py, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]),
                  evenOdd(px, py, x, y));
        ++checked;
    }
}

TEST(IsometricUtilsGeometryTest, QuadCoverCountsTheCornersInside) {
    // Equal squares score 2 rather than 4, since every corner then lies on an edge and the edge
    // rule admits just some of them.
    EXPECT_EQ(IsometricUtils::quadCover(0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1), 2);
    // Shows the direction of the count: the corners of the first quadrilateral are tested against
    // the second. Swapped, this pair would give 0, because no corner of the big square lies in the
    // small one.
    EXPECT_EQ(IsometricUtils::quadCover(0, 0, 1, 0, 1, 1, 0, 1, -1, -1, 2, -1, 2, 2, -1, 2), 4);
    EXPECT_EQ(IsometricUtils::quadCover(5, 5, 6, 5, 6, 6, 5, 6, 0, 0, 1, 0, 1, 1, 0, 1), 0);
    EXPECT_EQ(IsometricUtils::quadCover(0.5, 0.5, 3, 0.5, 3, 3, 0.5, 3, 0, 0, 1, 0, 1, 1, 0, 1), 1);
}

TEST(IsometricUtilsGeometryTest, SideAreaAndCollinearityTests) {
    EXPECT_TRUE(IsometricUtils::pointToRight(1, 1, 0, 0, 1, 0));
    // Exchanging the last two points reverses the line, and with it the side.
    EXPECT_FALSE(IsometricUtils::pointToRight(1, 1, 1, 0, 0, 0));
    EXPECT_FALSE(IsometricUtils::pointToRight(5, 0, 0, 0, 1, 0));  // on the line
    // The area is signed and measured from the third point: 2 x 2 - 0 x 0 = 4. Exchanging the
    // first two points turns it into -4.
    EXPECT_DOUBLE_EQ(IsometricUtils::parallelogramArea(2, 0, 0, 2, 0, 0), 4);
    EXPECT_DOUBLE_EQ(IsometricUtils::parallelogramArea(0, 2, 2, 0, 0, 0), -4);
    EXPECT_TRUE(IsometricUtils::parallelogramAreaIsTiny(5, 0.1, 0, 0, 10, 0));
    EXPECT_FALSE(IsometricUtils::parallelogramAreaIsTiny(5, 1, 0, 0, 10, 0));
    // The area here is 0, yet the answer must be false: a line whose two points coincide has no
    // direction to be close to.
    EXPECT_FALSE(IsometricUtils::parallelogramAreaIsTiny(0, 0, 3, 3, 3, 3));  // zero side
    struct OnSegment {
        double px, py, x1, y1, x2, y2;
        bool on;
    };
    // The test has a tolerance around the line. At x = 5 the first line is at y = 0.5, so 0.6 is
    // accepted, being 0.1 off, and 0.1 is refused, being 0.4 off. (11, 1.1) lies exactly on the
    // extended line and fails only because it is past the end.
    const OnSegment cases[] = {
        {5, 0.6, 0, 0, 10, 1, true},
        {5, 0.1, 0, 0, 10, 1, false},   // too far from the line
        {11, 1.1, 0, 0, 10, 1, false},  // beyond the end
        {0, 0, 0, 0, 10, 1, true},      // an end
        // Segments given the other way round, or level, hold their points too.
        {5, 0.6, 10, 1, 0, 0, true},
        {5, 0.5, 0, 1, 10, 0, true},
        {5, 0, 0, 0, 10, 0, true},
        {0, 5, 0, 0, 0, 10, true},
        {5, 0.5, 0, 0, 10, 0, false},
    };
    for (const OnSegment& c : cases)
        EXPECT_EQ(IsometricUtils::pointOnLineSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.on)
            << c.px << "," << c.py << " on " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
}

TEST(IsometricUtilsGeometryTest, PointsAgainstAPlane) {
    // The point comes first in the facing test and last in the other two.
    EXPECT_FALSE(IsometricUtils::planeFacesPoint(1, 2, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_TRUE(IsometricUtils::pointOnPlane(0, 0, 0, 0, 0, 1, 1, 2, 0));
    // Half a unit along the normal faces the plane and half a unit against it does not; a point
    // lying in the plane, as in the first check, does not face it either.
    EXPECT_TRUE(IsometricUtils::planeFacesPoint(1, 2, 0.5, 0, 0, 0, 0, 0, 1));
    EXPECT_FALSE(IsometricUtils::planeFacesPoint(1, 2, -0.5, 0, 0, 0, 0, 0, 1));
    // The result is a multiple of the normal, not a distance: (P - O) . N / |N|^2 = 10 / 4 = 2.5,
    // and 2.5 x (0, 0, 2) reaches back to the plane from z = 5. Dividing by the length alone would
    // give 5.
    EXPECT_DOUBLE_EQ(IsometricUtils::planeProject(0, 0, 0, 0, 0, 2, 3, 4, 5), 2.5);
    EXPECT_FALSE(IsometricUtils::pointOnPlane(0, 0, 0, 0, 0, 1, 1, 2, 0.01));
    // P - planeProject x N lies on the plane, for any normal.
    const double o[3] = {1, -2, 3}, n[3] = {0.3, -1.7, 2.2}, p[3] = {7, 4, -5};
    // P - O is (6, 6, -8), so k = (1.8 - 10.2 - 17.6) / 7.82, about -3.32. It is negative because
    // P lies on the side the normal points away from.
    const double k = IsometricUtils::planeProject(o[0], o[1], o[2], n[0], n[1], n[2], p[0], p[1], p[2]);
    EXPECT_TRUE(IsometricUtils::pointOnPlane(o[0], o[1], o[2], n[0], n[1], n[2], p[0] - k * n[0], p[1] - k * n[1],
                                             p[2] - k * n[2]));
}

TEST(IsometricUtilsGeometryTest, TheRetiredClipPolygonTestSaysSoAndAnswersFalse) {
    std::vector<std::string> traced;
    // The sink keeps a reference to the local vector, so it must be removed before the test
    // returns. The check before the removal is therefore an EXPECT, which carries on after a
    // failure, and not an ASSERT, which would return with the sink still installed.
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& text, const std::string&) {
        traced.push_back(text);
    });
    EXPECT_FALSE(IsometricUtils::pointInClipPolygon(1, 1, nullptr));
    runtime::setTraceSink({});
    // Comparing the whole vector also demands that the message is traced exactly once.
    EXPECT_EQ(traced, std::vector<std::string>{"DEPRECATED"});
}

}  // namespace isometric_utils_geometry_test
