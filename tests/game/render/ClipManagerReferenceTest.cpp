// ClipManager's clipping and quad cover against Boost.Geometry, an
// independent implementation of polygon intersection, over tables of random
// and hand-made polygons.

#include "ClipTestSupport.h"
#include "game/ai/GenGraph.h"

#include <algorithm>
// Full double precision: no rescaling of the inputs to an integer grid.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <cmath>
#include <functional>
#include <random>

namespace {

using namespace cliptest;
namespace bg = boost::geometry;

// Counter-clockwise with y up (the toolkit's positive orientation), open.
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, false>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Shoelace formula, positive for counter-clockwise order with y up. The modulo closes the outline
// from the last vertex to the first. For the unit square the terms are 0, 1, 1 and 0, so the
// result is 2 / 2 = 1. An empty list gives 0.
double signedArea(const Points& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += a.first * b.second - a.second * b.first;
    }
    return s / 2;
}

/// Positive orientation: the reversed order when the area is negative.
Points positive(Points p) {
    // Only a strictly negative area causes a reversal, so degenerate outlines with area 0 keep
    // their order.
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

// The polygon type is declared counter-clockwise, and Boost would report a negative area for the
// other order. The input's orientation is therefore lost here, and a caller that needs the sign
// must take it from the original points.
BPolygon toBoost(const Points& p) {
    BPolygon out;
    for (auto [x, y] : positive(p)) bg::append(out.outer(), BPoint(x, y));
    bg::correct(out);
    return out;
}

double area(const BMulti& m) { return bg::area(m); }

/// Area of subject ∩ polygon.
double intersectionArea(const Points& subject, const Points& clipper) {
    // A multi-polygon, because cutting a concave shape can leave several separate pieces; the area
    // is their sum.
    BMulti out;
    bg::intersection(toBoost(subject), toBoost(clipper), out);
    return area(out);
}

/// Area of the subject within every edge's inner half-plane of the clipper:
/// what Sutherland-Hodgman gives for any clipper, convex or not.
double halfPlanesArea(const Points& subject, const Points& clipper) {
    // Starts with the whole subject and cuts it down by one edge at a time. The clipper must be in
    // positive order, since the left of an edge is taken as inside, and its edges must have
    // non-zero length because of the division by len.
    BMulti region;
    region.push_back(toBoost(subject));
    // A rectangle this large stands in for the unbounded half-plane. It works only while the
    // coordinates stay far smaller, as they do in the test here, where they remain within a few
    // tens.
    const double far = 1e4;
    for (std::size_t i = 0; i < clipper.size(); ++i) {
        auto [ax, ay] = clipper[i];
        auto [bx, by] = clipper[(i + 1) % clipper.size()];
        const double len = std::hypot(bx - ax, by - ay);
        // For the edge (0,0) to (2,0) this gives ux = 10000 and uy = 0, so the rectangle runs from
        // (-10000, 0) to (10000, 10000): everything above the edge's line near the shapes.
        const double ux = (bx - ax) / len * far, uy = (by - ay) / len * far;
        // Inner side of a->b is to the left (y up): normal (-uy, ux).
        const Points half{{ax - ux, ay - uy}, {ax + ux, ay + uy}, {ax + ux - uy, ay + uy + ux},
                          {ax - ux - uy, ay - uy + ux}};
        // A separate output, because region is still being read as input during the intersection.
        BMulti next;
        bg::intersection(region, toBoost(half), next);
        region = next;
    }
    return area(region);
}

/// Andrew's monotone chain: the convex hull, counter-clockwise with y up.
Points convexHull(Points p) {
    // The chain needs the points ordered by x, then y. Both passes below rely on it.
    std::sort(p.begin(), p.end());
    // Positive when o, a, b turn left. The loops drop the middle point at <= 0, which also removes
    // collinear points and duplicates, so the hull has only true corners.
    auto cross = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    Points h(2 * p.size());
    std::size_t k = 0;
    // Lower hull, from left to right.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Upper hull, from right to left. It starts one before the last point, which is already in
    // place, and the bound t keeps the pops from eating into the finished lower hull.
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The second pass ends on the starting point again; dropping it leaves the outline open, as
    // the other helpers expect.
    h.resize(k - 1);
    return h;
}

// One generator feeds all draws, so a fixed seed repeats the same table with the same build.
// Adding, removing or moving a draw changes the shapes that come after it.
class Shapes {
public:
    explicit Shapes(unsigned seed) : rng_(seed) {}
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Hull of n random points in a square of side 2r about the centre. Points falling inside are
    // discarded, so the result may have fewer than n vertices.
    Points convex(int n, double cx, double cy, double r) {
        Points p;
        for (int i = 0; i < n; ++i) p.emplace_back(cx + uniform(-r, r), cy + uniform(-r, r));
        return convexHull(p);
    }
    /// A simple polygon of n >= 4 vertices, star-shaped about (cx, cy) (no
    /// angular gap reaches pi), usually concave.
    Points star(int n, double cx, double cy, double r) {
        Points p;
        const double turn = uniform(0, 2 * M_PI);
        for (int i = 0; i < n; ++i) {
            // The jitter below 0.8 of a step keeps neighbouring angles between 0.2 and 1.8 steps
            // apart. They therefore strictly increase and the outline cannot cross itself. With n
            // = 4 the widest gap is 1.8 * pi / 2 = 0.9 pi, still below pi; with n = 3 it could
            // reach 1.2 pi.
            const double a = turn + (i + uniform(0, 0.8)) * 2 * M_PI / n;
            // The lower bound keeps vertices away from the centre, and the varying radius is what
            // makes notches.
            const double radius = uniform(0.2 * r, r);
            p.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
        }
        return p;
    }

private:
    std::mt19937 rng_;
};

struct Outcome {
    double cleanedArea;
    double subjectArea;  // the subject list after clipping, before cleaning
    Points result;
};

// clipPolygon rewrites its subject in place and returns the cleaned polygon. That is why s is not
// const, and why its area is read only after the call.
Outcome clip(const Points& subject, const Points& clipper) {
    ClipPolygon s = poly(subject);
    const ClipPolygon c = poly(clipper);
    const ClipPolygon r = ClipManager::clipPolygon(s, c);
    return {ClipManager::polygonArea(r), ClipManager::polygonArea(s), points(r)};
}

/// Every vertex of the result lies on the inner side of every clip edge or
/// on it, within rounding.
::testing::AssertionResult withinEdges(const Points& result, const Points& clipper) {
    for (auto [px, py] : result)
        for (std::size_t i = 0; i < clipper.size(); ++i) {
            auto [ax, ay] = clipper[i];
            auto [bx, by] = clipper[(i + 1) % clipper.size()];
            // Cross product of the edge with the vector to the point: positive on the left, and
            // equal to the distance from the line times the edge length. The tolerance below grows
            // with the edge length for that reason. The clipper must be in positive order; an
            // empty result passes.
            const double side = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
            if (side < -1e-9 * (1 + std::hypot(bx - ax, by - ay)))
                return ::testing::AssertionFailure() << "(" << px << "," << py << ") outside edge " << i;
        }
    return ::testing::AssertionSuccess();
}

class ClipManagerReferenceTest : public ClipFixture {};

TEST_F(ClipManagerReferenceTest, AreaOfTheClipAgreesWithBoostForConvexClippers) {
    Shapes shapes(20261217);
    int overlapping = 0;
    for (int round = 0; round < 400; ++round) {
        // The two patterns overlap on purpose of coverage: round 5 is concave and reversed, round
        // 10 convex and reversed, round 1 concave in positive order.
        const bool concaveSubject = round % 2 == 1;
        const bool reversedSubject = round % 5 == 0;
        const Points clipper = shapes.convex(shapes.integer(3, 8), 0, 0, 10);
        Points subject = concaveSubject ? shapes.star(shapes.integer(4, 9), shapes.uniform(-8, 8),
                                                      shapes.uniform(-8, 8), shapes.uniform(2, 12))
                                        : shapes.convex(shapes.integer(3, 8), shapes.uniform(-8, 8),
                                                        shapes.uniform(-8, 8), shapes.uniform(2, 12));
        if (reversedSubject) std::reverse(subject.begin(), subject.end());
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const double want = intersectionArea(subject, clipper);
        // Boost's area is never negative here, because toBoost reorients its input. Clipping keeps
        // the subject's orientation, so the expected area takes its sign from the subject as
        // passed, after any reversal.
        const double sign = signedArea(subject) < 0 ? -1 : 1;
        const Outcome got = clip(subject, clipper);
        // A concave subject may be cut into several pieces, yet the clip holds them in one vertex
        // list. The joining edges run back over each other along the clip edge and add no area, so
        // the total still matches Boost's sum.
        EXPECT_NEAR(got.subjectArea, sign * want, 1e-9 * (1 + want));
        EXPECT_NEAR(got.cleanedArea, sign * want, 1e-9 * (1 + want));
        EXPECT_TRUE(withinEdges(got.result, clipper));
        // Adds 1 for a round with a real overlap. Without this count, a table of misses would pass
        // by comparing 0 with 0.
        overlapping += want > 0;

    }
    EXPECT_GT(overlapping, 200);  // the table is not all misses
}

TEST_F(ClipManagerReferenceTest, ANonConvexClipperKeepsWhatLiesInsideAllItsEdges) {
    Shapes shapes(7);
    for (int round = 0; round < 150; ++round) {
        const Points clipper = positive(shapes.star(shapes.integer(5, 9), 0, 0, 10));
        const Points subject = shapes.convex(shapes.integer(3, 7), shapes.uniform(-6, 6),
                                             shapes.uniform(-6, 6), shapes.uniform(2, 10));
        SCOPED_TRACE(::testing::Message() << "round " << round);
        // For a clipper with notches, the region inside all edge half-planes is smaller than the
        // polygon itself. This is the exact expectation, while the true overlap serves below as an
        // upper bound.
        const double want = halfPlanesArea(subject, clipper);
        const Outcome got = clip(subject, clipper);
        // Looser than in the convex test, since the reference itself is built from repeated cuts
        // with very large rectangles and gathers more rounding.
        EXPECT_NEAR(got.subjectArea, want, 1e-7 * (1 + want));
        // Never more than the true overlap.
        EXPECT_LE(got.subjectArea, intersectionArea(subject, clipper) + 1e-7);
    }
}

TEST_F(ClipManagerReferenceTest, CleaningMergesASliverThinnerThanTheTolerance) {
    // Clipped to the unit square, this is 1 wide and 0.0000001 high, an area of about 1e-7. The
    // two corners at x = 0 lie 1e-7 apart, as do the two at x = 1, so each pair becomes one
    // vertex.
    const Points sliver{{0, 0.5}, {2, 0.5}, {2, 0.5000001}, {0, 0.5000001}};
    const double want = intersectionArea(sliver, kUnitSquare);
    const Outcome got = clip(sliver, kUnitSquare);
    EXPECT_NEAR(got.subjectArea, want, 1e-15);  // before cleaning: the sliver
    EXPECT_EQ(got.result.size(), 2u);          // its ends merge in pairs
    // Two vertices enclose nothing, so the area is exactly 0 and needs no tolerance.
    EXPECT_EQ(got.cleanedArea, 0);
}

// Touching shapes and coinciding edges, which random shapes hardly ever produce. The shared edge
// and corner must give area 0. The larger diamond passes exactly through the square's corners, so
// the whole square remains with area 1. The two wall quads have their sloped edges on the same
// lines and overlap for x from 16 to 32 at height 32, giving 512.
TEST_F(ClipManagerReferenceTest, HandMadeCasesAgreeWithBoost) {
    struct Case {
        const char* name;
        Points subject, clipper;
    } cases[] = {
        {"shared edge", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, kUnitSquare},
        {"shared corner", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, kUnitSquare},
        {"half on a shared edge", {{0.5, 0}, {1.5, 0}, {1.5, 1}, {0.5, 1}}, kUnitSquare},
        {"vertices on the edges", {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}, kUnitSquare},
        {"diamond through the edges", {{0.5, -0.5}, {1.5, 0.5}, {0.5, 1.5}, {-0.5, 0.5}}, kUnitSquare},
        {"same square", kUnitSquare, kUnitSquare},
        {"edge along a clip edge's line", {{-1, 0}, {2, 0}, {2, 0.5}, {-1, 0.5}}, kUnitSquare},
        {"hexagon outline", {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}},
         {{1, 0}, {2, 0.5}, {2, 1.5}, {1, 2}, {0, 1.5}, {0, 0.5}}},
        {"notched subject",
         {{-0.5, -0.5}, {1.5, -0.5}, {1.5, 1.5}, {0.5, 0.2}, {-0.5, 1.5}},
         kUnitSquare},
        {"wall quad on screen", {{0, 0}, {32, 16}, {32, 48}, {0, 32}}, {{16, 8}, {48, 24}, {48, 56}, {16, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are put in positive order: the clipper because its inside is to the left, the
        // subject so that the expected area needs no sign.
        const Points subject = positive(c.subject), clipper = positive(c.clipper);
        const double want = intersectionArea(subject, clipper);
        const Outcome got = clip(subject, clipper);
        EXPECT_NEAR(got.subjectArea, want, 1e-9 * (1 + want));
        EXPECT_NEAR(got.cleanedArea, want, 1e-9 * (1 + want));
        EXPECT_TRUE(withinEdges(got.result, clipper));
    }
}

TEST_F(ClipManagerReferenceTest, AreaAndCentroidAgreeWithBoost) {
    Shapes shapes(141);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        // Both branches yield positive order, which the centroid needs: the reversed copy below is
        // expected to have none.
        const Points p = round % 2 ? positive(shapes.star(shapes.integer(4, 10), shapes.uniform(-50, 50),
                                                          shapes.uniform(-50, 50), shapes.uniform(1, 30)))
                                   : shapes.convex(shapes.integer(3, 10), shapes.uniform(-50, 50),
                                                   shapes.uniform(-50, 50), shapes.uniform(1, 30));
        const BPolygon b = toBoost(p);
        BPoint c;
        bg::centroid(b, c);
        const ClipPolygon poly_ = poly(p);
        const double a = bg::area(b);
        // The allowed error is relative for large values and absolute near zero, so shapes far
        // from the origin and small ones share one rule.
        EXPECT_NEAR(ClipManager::polygonArea(poly_), a, 1e-9 * (1 + a));
        EXPECT_NEAR(ClipManager::polygonCentroidX(poly_), c.x(), 1e-9 * (1 + std::abs(c.x())));
        EXPECT_NEAR(ClipManager::polygonCentroidY(poly_), c.y(), 1e-9 * (1 + std::abs(c.y())));
        // The other orientation has the opposite area and no centroid.
        Points reversed(p.rbegin(), p.rend());
        EXPECT_NEAR(ClipManager::polygonArea(poly(reversed)), -a, 1e-9 * (1 + a));
        EXPECT_TRUE(std::isnan(ClipManager::polygonCentroidX(poly(reversed))));
    }
}

/// The longest chain i1 < i2 < ... of covering polygons in which each
/// consecutive pair overlaps, by trying every chain.
int longestChain(const std::vector<std::vector<bool>>& overlap, int from) {
    // Counts overlaps, not polygons, so a polygon with no later partner gives 0. With overlaps
    // 0-1, 0-2 and 1-2, starting from 0 gives 1 + 1 = 2 by way of 1. Only j > from is tried, which
    // ends the recursion. Trying every chain is affordable because a cover here has at most eight
    // members.
    int best = 0;
    for (std::size_t j = from + 1; j < overlap.size(); ++j)
        if (overlap[from][j]) best = std::max(best, 1 + longestChain(overlap, static_cast<int>(j)));
    return best;
}

TEST_F(ClipManagerReferenceTest, QuadCoverIndexIsTheLongestChainOfOverlaps) {
    Shapes shapes(99);
    auto quad = [&](double spread) {
        // A rotated rectangle: convex, positive orientation.
        const double cx = shapes.uniform(-spread, spread), cy = shapes.uniform(-spread, spread);
        // w and h are half sizes, so the sides are 2 to 12 long. Rotation preserves the vertex
        // order, hence the orientation.
        const double w = shapes.uniform(1, 6), h = shapes.uniform(1, 6), a = shapes.uniform(0, M_PI);
        const double c = std::cos(a), s = std::sin(a);
        Points p;
        for (auto [u, v] : Points{{-w, -h}, {w, -h}, {w, h}, {-w, h}})
            p.emplace_back(cx + u * c - v * s, cy + u * s + v * c);
        return p;
    };
    // The same limit as in ClipManager, so that both sides agree on which overlaps count.
    const double minArea = ClipManager::TOLERANCE;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const Points q = quad(2);
        std::vector<Points> list;
        // The count is drawn once, before the first quad. Centres spread wider than the tested
        // quad's, so some polygons miss it; a count of 0 covers the empty list.
        for (int i = 0, n = shapes.integer(0, 7); i < n; ++i) list.push_back(quad(10));

        // Rebuilds the expected cover from Boost's areas: the quad at position 0, then the
        // polygons that overlap it enough, in list order.
        std::vector<Points> cover{q};
        for (const Points& p : list)
            if (intersectionArea(p, q) >= minArea) cover.push_back(p);
        std::vector<std::vector<bool>> overlap(cover.size(), std::vector<bool>(cover.size(), false));
        // Only pairs with i < j are filled, which is all that longestChain reads.
        for (std::size_t i = 0; i < cover.size(); ++i)
            for (std::size_t j = i + 1; j < cover.size(); ++j)
                overlap[i][j] = intersectionArea(cover[j], cover[i]) >= minArea;
        int want = 0;
        // A chain may start anywhere. Since every later member overlaps the quad at position 0,
        // starting there is never worse, but the loop does not depend on that.
        for (std::size_t i = 0; i < cover.size(); ++i)
            want = std::max(want, longestChain(overlap, static_cast<int>(i)));

        // Kept by name and compared with the original points at the end of the round: clipPolygon
        // changes its subject, so the cover must not run it directly on the caller's polygons.
        std::vector<ClipPolygon> polys;
        for (const Points& p : list) polys.push_back(poly(p));
        const ClipPolygon qp = poly(q);
        const ClipManager::Cover got = ClipManager::quadCover(qp, polys);
        EXPECT_EQ(got.polygons.size(), cover.size());
        // Chain lengths are small whole numbers, which a double holds exactly, so plain equality
        // is enough.
        EXPECT_EQ(ClipManager::quadCoverIndex(qp, polys), static_cast<double>(want));
        if (cover.size() >= 2) {
            EXPECT_EQ(ClipManager::quadCoverGraph(qp, polys)->depth(), static_cast<double>(want));
        }
        // The caller's lists keep their contents.
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_TRUE(samePoints(points(polys[i]), list[i]));
    }
}

}  // namespace
