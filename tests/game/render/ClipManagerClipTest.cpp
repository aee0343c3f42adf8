// Clipping, cleaning, the side tests and the vertex pool of ClipManager.

#include "ClipTestSupport.h"
#include "RenderTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace cliptest;

using render_test::kNaN;

// Checks ClipManager's polygon clipping, its side tests and its vertex pool against small polygons
// worked out by hand. Coordinate lists become lists of shared vertices through poly, pass through
// the clipper and come back through points for comparison. Where it matters which vertex object
// comes back, the pointers themselves are compared. Clipping rewrites the subject list it is given
// and draws new crossings from the shared clipVertexCache, so the tests that count pooled vertices
// need that cache to start empty.
struct ClipCase {
    const char* name;
    Points subject;
    Points clipper;
    Points result;          // cleaned, in traversal order
    Points subjectAfter;    // the subject list after clipping, before cleaning
};

class ClipManagerClipTest : public ClipFixture {};

TEST_F(ClipManagerClipTest, ClipsToTheKnownPolygons) {
    // Inside means strictly on the inner side of each clip edge, which is why a shared edge or
    // corner leaves nothing. The clipper's winding decides which side is inner, so a reversed
    // square also leaves nothing. In the diamond case the corners (0.5, 0) and (0.5, 1) lie on
    // clip edges and appear twice in the raw list: eight entries, six after cleaning. Cleaning
    // merges equal points only, so the three points on one line all stay.
    const ClipCase cases[] = {
        {"square by itself", kUnitSquare, kUnitSquare,
         {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
        {"overlapping squares", {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}, kUnitSquare,
         {{0.5, 1}, {0.5, 0.5}, {1, 0.5}, {1, 1}}, {{0.5, 1}, {0.5, 0.5}, {1, 0.5}, {1, 1}}},
        {"triangle on the square's corners", {{0, 0}, {1, 0}, {1, 1}}, kUnitSquare,
         {{1, 1}, {0, 0}, {1, 0}}, {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 0}}},
        {"subject inside", {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}, kUnitSquare,
         {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}},
         {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}},
        {"clipper inside", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}},
         {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}},
         {{0.25, 0.75}, {0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}},
         {{0.25, 0.75}, {0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}}},
        {"shared edge", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, kUnitSquare, {}, {}},
        {"shared corner", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, kUnitSquare, {}, {}},
        {"apart", {{3, 3}, {4, 3}, {4, 4}, {3, 4}}, kUnitSquare, {}, {}},
        {"clipper of the other orientation", {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}},
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, {}},
        {"clipper of one vertex", kUnitSquare, {{0.5, 0.5}}, {}, {}},
        {"clipper of two vertices", kUnitSquare, {{0, 0.5}, {1, 0.5}}, {}, {}},
        {"subject of one vertex inside", {{0.5, 0.5}}, kUnitSquare, {{0.5, 0.5}}, {{0.5, 0.5}}},
        {"subject with a vertex on an edge", {{0.5, 0}, {1.5, 0.5}, {0.5, 1}, {-0.5, 0.5}}, kUnitSquare,
         {{0, 0.25}, {0.5, 0}, {1, 0.25}, {1, 0.75}, {0.5, 1}, {0, 0.75}},
         {{0, 0.25}, {0.5, 0}, {0.5, 0}, {1, 0.25}, {1, 0.75}, {0.5, 1}, {0.5, 1}, {0, 0.75}}},
        {"degenerate subject on a line", {{0.2, 0.5}, {0.8, 0.5}, {0.5, 0.5}}, kUnitSquare,
         {{0.2, 0.5}, {0.8, 0.5}, {0.5, 0.5}}, {{0.2, 0.5}, {0.8, 0.5}, {0.5, 0.5}}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Not const, because clipPolygon rewrites this list in place; each case builds its own so
        // that no result leaks into the next.
        ClipPolygon subject = poly(c.subject);
        const ClipPolygon clipper = poly(c.clipper);
        const ClipPolygon result = ClipManager::clipPolygon(subject, clipper);
        EXPECT_TRUE(samePoints(points(result), c.result));
        // The returned list is cleaned but the subject is not: for the triangle the result has
        // three vertices, the subject five, with (1, 1) and (0, 0) doubled.
        EXPECT_TRUE(samePoints(points(subject), c.subjectAfter));
    }
}

// A comparison with NaN is false, so such a vertex fails the side test of each edge and is
// replaced by crossings computed from it.
TEST_F(ClipManagerClipTest, ANaNVertexLiesOutsideEveryEdge) {
    // Its crossings are NaN too; the real vertices survive in order.
    ClipPolygon subject = poly({{0.25, 0.25}, {kNaN, 0.5}, {0.75, 0.75}});
    const ClipPolygon result = ClipManager::clipPolygon(subject, poly(kUnitSquare));
    Points real;
    // One NaN coordinate is enough to drop a point here, since NaN equals nothing and would spoil
    // the comparison of the real vertices.
    for (const auto& v : result)
        if (!std::isnan(v->x) && !std::isnan(v->y)) real.emplace_back(v->x, v->y);
    EXPECT_TRUE(samePoints(real, {{0.25, 0.25}, {0.75, 0.75}}));
    // The NaN crossings are still in the result, and a single one makes the whole sum NaN.
    EXPECT_TRUE(std::isnan(ClipManager::polygonArea(result)));
}

TEST_F(ClipManagerClipTest, KeepsTheSubjectsOwnVerticesAndMakesNewCrossings) {
    ClipPolygon subject = poly({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
    // Copies the pointers, not the vertices, so the original objects can still be recognised after
    // the call has rewritten subject.
    const ClipPolygon original = subject;
    const ClipPolygon clipper = poly(kUnitSquare);
    const ClipPolygon result = ClipManager::clipPolygon(subject, clipper);
    ASSERT_EQ(result.size(), 4u);
    EXPECT_EQ(result[1], original[0]);  // (0.5, 0.5) survives as itself
    for (int i : {0, 2, 3})
        for (const auto& v : original) EXPECT_NE(result[i], v);
    // The overlap runs from 0.5 to 1 on both axes, hence 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(ClipManager::polygonArea(result), 0.25, 1e-12);
    // The subject list holds the same four vertex objects as the result.
    ASSERT_EQ(subject.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(subject[i], result[i]);

    // Clipped by itself, every corner lies on a clip edge's line: all four
    // come back as crossing points, new objects.
    ClipPolygon square = poly(kUnitSquare);
    const ClipPolygon corners = square;
    const ClipPolygon self = ClipManager::clipPolygon(square, poly(kUnitSquare));
    ASSERT_EQ(self.size(), 4u);
    for (const auto& v : self)
        for (const auto& c : corners) EXPECT_NE(v, c);
}

// The subject is rewritten while the clipper's edges are walked, so with one list in both roles
// the edges must still be those of the original four corners. The 2 by 1 rectangle then keeps its
// area of 2.
TEST_F(ClipManagerClipTest, OneListAsSubjectAndClipperClipsLikeTwoCopies) {
    ClipPolygon square = poly({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    const ClipPolygon result = ClipManager::clipPolygon(square, square);
    EXPECT_NEAR(ClipManager::polygonArea(result), 2.0, 1e-12);
    EXPECT_EQ(result.size(), 4u);
}

TEST_F(ClipManagerClipTest, EmptyOrMissingInputGivesTheSubjectUntouched) {
    // The second and third vertices are 0.000001 apart, below the cleaning tolerance of 0.00001,
    // so a cleaning pass would leave three vertices instead of four.
    ClipPolygon subject = poly({{0, 0}, {1, 0}, {1, 0.000001}, {1, 1}});
    const ClipPolygon before = subject;
    ClipPolygon result = ClipManager::clipPolygon(subject, {});
    EXPECT_EQ(result, before);  // not cleaned: the repeated vertex stays
    EXPECT_EQ(subject, before);
    EXPECT_TRUE(before[0]->vout.expired());  // nothing chained
    ClipPolygon empty;
    EXPECT_TRUE(ClipManager::clipPolygon(empty, poly(kUnitSquare)).empty());
    // antiClipPolygon returns a reference to the list it was given, so the addresses are compared,
    // not the contents.
    EXPECT_EQ(&ClipManager::antiClipPolygon(subject, {}), &subject);
}

// Five entries come back for a triangle because the corners (1, 1) and (0, 0) lie on clip edges
// and are each stored twice; clipPolygon would return three for the same input.
TEST_F(ClipManagerClipTest, AntiClipAnswersTheSubjectBeforeCleaning) {
    ClipPolygon subject = poly({{0, 0}, {1, 0}, {1, 1}});
    ClipPolygon& result = ClipManager::antiClipPolygon(subject, poly(kUnitSquare));
    EXPECT_EQ(&result, &subject);
    EXPECT_TRUE(samePoints(points(result), {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 0}}));
}

TEST_F(ClipManagerClipTest, QuadrilateralFormsClipTheFirstByTheSecond) {
    // The first eight numbers are the x, y pairs of the quadrilateral to be clipped, the next
    // eight those of the clipper. Swapping the two groups changes which vertex the result starts
    // from.
    const ClipPolygon q = ClipManager::clipQuadrilateral(0.5, 0.5, 1.5, 0.5, 1.5, 1.5, 0.5, 1.5,  //
                                                         0, 0, 1, 0, 1, 1, 0, 1);
    EXPECT_TRUE(samePoints(points(q), {{0.5, 1}, {0.5, 0.5}, {1, 0.5}, {1, 1}}));
    const auto pairs = ClipManager::clipQuadrilateralAsArray(0.5, 0.5, 1.5, 0.5, 1.5, 1.5, 0.5, 1.5,  //
                                                             0, 0, 1, 0, 1, 1, 0, 1);
    const std::vector<std::vector<double>> want{{0.5, 1}, {0.5, 0.5}, {1, 0.5}, {1, 1}};
    // Compared exactly, which works because 0.5 and 1 have exact binary forms.
    EXPECT_EQ(pairs, want);
    // A screen quad (y downwards) against a subsector's six-sided outline.
    const ClipPolygon h = ClipManager::clipQuadHexagon(-1, -1, 3, -1, 3, 3, -1, 3,  //
                                                       1, 0, 2, 0.5, 2, 1.5, 1, 2, 0, 1.5, 0, 0.5);
    EXPECT_EQ(h.size(), 6u);
    // The quad covers the whole outline, so the outline itself remains: its 2 by 2 bounding box
    // less four corner triangles of 0.25 each gives 3.
    EXPECT_NEAR(ClipManager::polygonArea(h), 3.0, 1e-12);
}

// The line y = x meets y = 1 at (1, 1). When there is no single crossing, or an end is null, the
// result is the first argument itself and not a new vertex, so a caller cannot assume it owns a
// fresh object.
TEST_F(ClipManagerClipTest, IntersectionPlacesThePointOnTheSecondLine) {
    auto a = std::make_shared<ClipVertex>(0, 0), b = std::make_shared<ClipVertex>(2, 2);
    auto c = std::make_shared<ClipVertex>(0, 1), d = std::make_shared<ClipVertex>(4, 1);
    const ClipVertexPtr x = ClipManager::intersection(a, b, c, d);
    EXPECT_DOUBLE_EQ(x->x, 1);
    EXPECT_DOUBLE_EQ(x->y, 1);
    auto e = std::make_shared<ClipVertex>(0, 3), f = std::make_shared<ClipVertex>(5, 8);
    EXPECT_EQ(ClipManager::intersection(a, b, e, f), a);  // parallel: the first vertex itself
    EXPECT_EQ(ClipManager::intersection(a, b, a, b), a);
    EXPECT_EQ(ClipManager::intersection(a, nullptr, c, d), a);
}

// Each vertex is compared with all those kept so far, not just its neighbour. (0.000005, 0) falls
// to the first vertex although (1, 0) stands between them, and (1.000009, 0.999991) falls to (1,
// 1), being 0.000009 off on each axis. The earlier object is the one kept, so p[0], p[1] and p[3]
// remain.
TEST_F(ClipManagerClipTest, CleaningDropsEveryLaterEqualVertex) {
    const ClipPolygon p = poly({{0, 0}, {1, 0}, {0.000005, 0}, {1, 1}, {1.000009, 0.999991}, {0, 0}});
    const ClipPolygon clean = ClipManager::cleanPolygon(p);
    ASSERT_EQ(clean.size(), 3u);
    EXPECT_EQ(clean[0], p[0]);
    EXPECT_EQ(clean[1], p[1]);
    EXPECT_EQ(clean[2], p[3]);
    // Equality needs both axes to differ by less than 0.00001. A NaN vertex equals nothing, not
    // even another NaN one, so cleaning never merges them.
    struct EqualCase {
        Points ab;
        bool equal;
    } eq[] = {
        {{{0, 0}, {0.0000099, -0.0000099}}, true},
        {{{0, 0}, {0.00001, 0}}, false},  // both comparisons strict
        {{{0, 0}, {0, 0.00002}}, false},
        {{{kNaN, 0}, {kNaN, 0}}, false},
    };
    for (const auto& c : eq) {
        const ClipPolygon ab = poly(c.ab);
        EXPECT_EQ(ClipManager::verticesEqual(ab[0], ab[1]), c.equal);
        EXPECT_EQ(ClipManager::polygonContainsVertex({ab[0]}, ab[1]), c.equal);
    }
    EXPECT_FALSE(ClipManager::polygonContainsVertex({}, p[0]));
    EXPECT_FALSE(ClipManager::verticesEqual(p[0], nullptr));
}

// The side tests differ on the line itself: insideEdge and insideEdge3 reject a point on it,
// insideEdge2 accepts it. Exchanging one for another changes how touching polygons behave.
TEST_F(ClipManagerClipTest, SideAndContainmentTests) {
    const ClipPolygon square = poly(kUnitSquare);
    auto onLine = std::make_shared<ClipVertex>(0.5, 0);
    EXPECT_FALSE(ClipManager::insideEdge(onLine, square[0], square[1]));
    EXPECT_TRUE(ClipManager::insideEdge2(0.5, 0, square[0], square[1]));
    EXPECT_FALSE(ClipManager::insideEdge3(0.5, 0, 0, 0, 1, 0));
    EXPECT_TRUE(ClipManager::insideEdge3(0.5, 0.1, 0, 0, 1, 0));
    EXPECT_FALSE(ClipManager::insideEdge3(0.5, -0.1, 0, 0, 1, 0));
    EXPECT_FALSE(ClipManager::insideEdge2(kNaN, 0, square[0], square[1]));

    // The border counts as inside here, unlike in clipping: (1, 0.5) and both corners are
    // accepted, while 1.000001 is already out.
    struct PointCase {
        double x, y;
        bool inside;
    } cases[] = {{0.5, 0.5, true}, {1, 0.5, true},       {1.000001, 0.5, false}, {0, 0, true},
                 {1, 1, true},     {-0.1, 0.5, false},   {0.5, 1.1, false},      {kNaN, 0.5, false}};
    for (const auto& c : cases) EXPECT_EQ(ClipManager::pointInClipPolygon(c.x, c.y, square), c.inside) << c.x;
    // An outline without edges has none to fail, so it contains any point; a caller that wants the
    // opposite must check for an empty list first.
    EXPECT_TRUE(ClipManager::pointInClipPolygon(100, 100, {}));

    // True when either outline holds a vertex of the other, in whichever order they are passed.
    // False does not prove them apart: the two crossing bars below share a 0.2 by 0.2 square and
    // still answer false.
    EXPECT_TRUE(ClipManager::vertexTest(poly({{0.5, 0.5}, {3, 0.5}, {3, 3}}), square));
    EXPECT_TRUE(ClipManager::vertexTest(poly({{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}), square));  // b in a
    EXPECT_TRUE(ClipManager::vertexTest(poly({{1, 1}, {2, 1}, {2, 2}}), square));  // a shared corner counts
    EXPECT_FALSE(ClipManager::vertexTest(poly({{2, 2}, {3, 2}, {3, 3}}), square));
    // Crossing outlines with no vertex inside the other.
    EXPECT_FALSE(ClipManager::vertexTest(poly({{-1, 0.4}, {2, 0.4}, {2, 0.6}, {-1, 0.6}}),
                                         poly({{0.4, -1}, {0.6, -1}, {0.6, 2}, {0.4, 2}})));
}

// vout points to the next vertex and vin to the previous one, wrapping at the ends: for i = 0 they
// are p[1] and p[2]. Both are weak links, so the ring does not keep its vertices alive and a link
// must be locked before use.
TEST_F(ClipManagerClipTest, ChainLinksTheRingAndStowUnhooksTheNeighbours) {
    const ClipPolygon p = poly({{0, 0}, {1, 0}, {1, 1}});
    ClipManager::chainPolygon(p);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p[i]->vout.lock(), p[(i + 1) % 3]);
        EXPECT_EQ(p[i]->vin.lock(), p[(i + 2) % 3]);
    }
    // Only the neighbours' links to the stowed vertex are cleared. They are not joined to each
    // other, so the ring stays open between p[0] and p[2].
    p[1]->stow();
    EXPECT_TRUE(p[0]->vout.expired());
    EXPECT_TRUE(p[2]->vin.expired());
    EXPECT_EQ(p[1]->vin.lock(), p[0]);  // its own links stay
    EXPECT_EQ(p[1]->vout.lock(), p[2]);

    // A lone vertex is its own neighbour on both sides, and an empty list is accepted without
    // effect.
    const ClipPolygon one = poly({{5, 5}});
    ClipManager::chainPolygon(one);
    EXPECT_EQ(one[0]->vin.lock(), one[0]);
    EXPECT_EQ(one[0]->vout.lock(), one[0]);
    ClipManager::chainPolygon({});
}

TEST_F(ClipManagerClipTest, PoolHandsBackRecycledVerticesLastInFirstOut) {
    auto a = std::make_shared<ClipVertex>(1, 2), b = std::make_shared<ClipVertex>(3, 4);
    ClipPolygon list{a, b};
    // The list is emptied from its back, so b enters the pool before a, and the pool hands out its
    // newest entry first. The two reversals cancel, and vertices return in list order.
    ClipManager::recycleClipVertices(list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(ClipManager::clipVertexCache.size(), 2u);
    const ClipVertexPtr first = ClipManager::getRecycledClipVertex(7, 8);
    EXPECT_EQ(first, a);  // b was recycled first, a last
    EXPECT_EQ(first->x, 7);
    EXPECT_EQ(first->y, 8);
    EXPECT_EQ(ClipManager::getRecycledClipVertex(0, 0), b);
    // With the pool used up, a new vertex is made instead of failing.
    const ClipVertexPtr fresh = ClipManager::getRecycledClipVertex(5, 6);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(fresh->x, 5);
}

// Pooling one object twice would hand it out as two vertices, and writing (9, 9) to the second
// would overwrite the (0, 0) of the first. A repeated recycle is therefore ignored, as is null.
TEST_F(ClipManagerClipTest, AVertexIsPooledOnceHoweverOftenItIsRecycled) {
    auto a = std::make_shared<ClipVertex>(1, 2);
    ClipManager::recycleClipVertex(a);
    ClipManager::recycleClipVertex(a);
    ClipManager::recycleClipVertex(nullptr);
    EXPECT_EQ(ClipManager::clipVertexCache.size(), 1u);
    const ClipVertexPtr first = ClipManager::getRecycledClipVertex(0, 0);
    const ClipVertexPtr second = ClipManager::getRecycledClipVertex(9, 9);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);  // two vertices, not one object twice
    EXPECT_EQ(first->x, 0);
    // Taken out, it may be recycled again; a reset lets pooled vertices go.
    ClipManager::recycleClipVertex(a);
    EXPECT_EQ(ClipManager::clipVertexCache.size(), 1u);
    // The reset must also forget that a was pooled; if it only emptied the cache, the next recycle
    // would be ignored as a repeat.
    ClipManager::resetStatics();
    EXPECT_TRUE(ClipManager::clipVertexCache.empty());
    ClipManager::recycleClipVertex(a);
    EXPECT_EQ(ClipManager::clipVertexCache.size(), 1u);
}

TEST_F(ClipManagerClipTest, ClippingTakesItsCrossingsFromThePool) {
    // The overlapping squares make four crossing points (one is clipped
    // away again by a later edge): all four come from the pool.
    ClipPolygon spare;
    for (int i = 0; i < 10; ++i) spare.push_back(std::make_shared<ClipVertex>(i, i));
    const ClipPolygon pooled = spare;
    ClipManager::recycleClipVertices(spare);
    ASSERT_EQ(ClipManager::clipVertexCache.size(), 10u);

    ClipPolygon subject = poly({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
    const ClipPolygon own = subject;
    const ClipPolygon result = ClipManager::clipPolygon(subject, poly(kUnitSquare));
    EXPECT_TRUE(samePoints(points(result), {{0.5, 1}, {0.5, 0.5}, {1, 0.5}, {1, 1}}));
    // Ten pooled less four crossings leaves six. Three of the four are in the result at 0, 2 and
    // 3; the fourth was cut off by a later edge and had not gone back to the pool when this is
    // counted.
    EXPECT_EQ(ClipManager::clipVertexCache.size(), 6u);
    for (int i : {0, 2, 3}) EXPECT_NE(std::find(pooled.begin(), pooled.end(), result[i]), pooled.end());
    EXPECT_EQ(result[1], own[0]);
}

TEST_F(ClipManagerClipTest, NonFiniteCoordinatesGiveAnswersNotFaults) {
    // Every operation over polygons with infinities, NaNs and huge values:
    // no fault, results of bounded size.
    const double odd[] = {kNaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          1e308, -1e308, 0, 1, 0.5};
    // A fixed seed repeats the same polygons on each run, so a failing round can be reproduced.
    std::mt19937 rng(16140);
    std::uniform_int_distribution<int> pick(0, 7), count(0, 7);
    auto randomPolygon = [&] {
        Points p;
        for (int i = 0, n = count(rng); i < n; ++i) p.emplace_back(odd[pick(rng)], odd[pick(rng)]);
        return poly(p);
    };
    for (int round = 0; round < 300; ++round) {
        ClipPolygon a = randomPolygon();
        const ClipPolygon b = randomPolygon();
        // Taken before the call, because clipPolygon changes the size of a.
        const std::size_t na = a.size();
        const ClipPolygon r = ClipManager::clipPolygon(a, b);
        // One clip edge can at most double the list, so b's vertex count is the number of
        // doublings: 4 vertices against 3 edges may give up to 4 << 3 = 32. An empty subject
        // counts as one to keep the bound above zero.
        EXPECT_LE(r.size(), std::max<std::size_t>(na, 1) << std::min<std::size_t>(b.size(), 8));
        // The answers from here on are dropped, since odd coordinates have no useful expected
        // value; the calls only have to return.
        ClipManager::polygonArea(r);
        ClipManager::polygonCentroidX(r);
        ClipManager::polygonCentroidY(r);
        ClipManager::polygonAngles(r);
        ClipManager::tinyAngleTest(r, 0.1);
        ClipManager::polygonString(r);
        ClipManager::vertexTest(a, b);
        ClipManager::pointInClipPolygon(odd[pick(rng)], odd[pick(rng)], b);
        ClipManager::everyPointOutsideWall(b);
        ClipManager::noWallVerticesInsideShadow(b);
        ClipManager::wallContainedInShadow(b);
        ClipManager::cleanPolygon(b);
        ClipManager::quadCoverIndex(b, {a, r, b});
        // recycleClipVertices empties the list it is given and r is const, so a copy is passed.
        // Later rounds then clip with vertices that held infinities and NaNs before.
        ClipPolygon done = r;
        ClipManager::recycleClipVertices(done);
    }
}

}  // namespace
