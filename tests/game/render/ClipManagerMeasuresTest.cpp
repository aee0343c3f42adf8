// Areas, centroids, angles, the text form, the quad cover and the tests
// against a wall's unit square of ClipManager.

#include "ClipTestSupport.h"
#include "game/ai/GenGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace cliptest;

// Marks the expectation "no centroid" in the tables and doubles as an input value. NaN is unequal
// even to itself, so results are checked with std::isnan and never by comparison.
constexpr double kQuietNaN = std::numeric_limits<double>::quiet_NaN();

class ClipManagerMeasuresTest : public ClipFixture {};

// Area is signed: vertices in kUnitSquare's order give a positive area, the reversed order a
// negative one. A centroid is expected only for positive area; zero and negative areas both give
// NaN.
TEST_F(ClipManagerMeasuresTest, AreaAndCentroid) {
    // The L shape's numbers: its 2x1 foot has area 2 and centre (1, 0.5), its 1x2 upright has area
    // 2 and centre (0.5, 2). Weighted by area that gives (2 + 1) / 4 = 0.75 and (1 + 4) / 4 =
    // 1.25.
    struct Case {
        const char* name;
        Points p;
        double area, cx, cy;  // NaN: no centroid
    } cases[] = {
        {"unit square", kUnitSquare, 1, 0.5, 0.5},
        {"reversed square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -1, kQuietNaN, kQuietNaN},
        {"triangle", {{0, 0}, {3, 0}, {0, 3}}, 4.5, 1, 1},
        {"two vertices", {{0, 0}, {5, 5}}, 0, kQuietNaN, kQuietNaN},
        {"one vertex", {{2, 3}}, 0, kQuietNaN, kQuietNaN},
        {"empty", {}, 0, kQuietNaN, kQuietNaN},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, 0, kQuietNaN, kQuietNaN},
        {"shifted rectangle", {{10, 20}, {14, 20}, {14, 22}, {10, 22}}, 8, 12, 21},
        // An L shape: the centroid of two rectangles weighted by area.
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 4, (2 * 1 + 2 * 0.5) / 4, (2 * 0.5 + 2 * 2) / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipPolygon p = poly(c.p);
        EXPECT_DOUBLE_EQ(ClipManager::polygonArea(p), c.area);
        const double cx = ClipManager::polygonCentroidX(p), cy = ClipManager::polygonCentroidY(p);
        // cx decides for both coordinates, so a row must set cx and cy to NaN together. The branch
        // is needed because EXPECT_NEAR fails when either value is NaN.
        if (std::isnan(c.cx)) {
            EXPECT_TRUE(std::isnan(cx));
            EXPECT_TRUE(std::isnan(cy));
        } else {
            EXPECT_NEAR(cx, c.cx, 1e-12);
            EXPECT_NEAR(cy, c.cy, 1e-12);
        }
    }
}

TEST_F(ClipManagerMeasuresTest, AnglesAndTheTinyAngleTest) {
    auto v = [](double x, double y) { return std::make_shared<ClipVertex>(x, y); };
    // The middle argument is the apex, the outer two are the ends of the arms. The angle has no
    // sign: it runs from 0 for arms in the same direction to pi for opposite ones.
    EXPECT_DOUBLE_EQ(ClipManager::vertexAngle(v(1, 0), v(0, 0), v(0, 1)), M_PI / 2);
    EXPECT_DOUBLE_EQ(ClipManager::vertexAngle(v(1, 0), v(0, 0), v(-1, 0)), M_PI);
    EXPECT_DOUBLE_EQ(ClipManager::vertexAngle(v(1, 0), v(0, 0), v(2, 0)), 0);
    EXPECT_NEAR(ClipManager::vertexAngle(v(1, 0), v(0, 0), v(1, std::sqrt(3.0))), M_PI / 3, 1e-12);
    // An arm of length zero has no direction, so the expected angle is NaN and not 0. A null
    // vertex is answered the same way.
    EXPECT_TRUE(std::isnan(ClipManager::vertexAngle(v(0, 0), v(0, 0), v(0, 1))));
    EXPECT_TRUE(std::isnan(ClipManager::vertexAngle(nullptr, v(0, 0), v(0, 1))));

    const auto square = ClipManager::polygonAngles(poly(kUnitSquare));
    ASSERT_EQ(square.size(), 4u);
    for (double a : square) EXPECT_DOUBLE_EQ(a, M_PI / 2);
    // Unequal corners show the order, which the square cannot: entry k belongs to vertex k + 1,
    // and the first vertex's angle comes last.
    const auto triangle = ClipManager::polygonAngles(poly({{0, 0}, {1, 0}, {0, 1}}));
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_NEAR(triangle[0], M_PI / 4, 1e-12);  // at (1,0)
    EXPECT_NEAR(triangle[1], M_PI / 4, 1e-12);  // at (0,1)
    EXPECT_NEAR(triangle[2], M_PI / 2, 1e-12);  // at (0,0), last
    EXPECT_TRUE(ClipManager::polygonAngles({}).empty());

    // One angle strictly below the limit is enough. In the long triangle the angle at (100,0) is
    // atan(1/100), about 0.01, which is under 0.017453293. The limit 10 exceeds any possible
    // angle, so those rows show which angles count at all: with {0,0} doubled, only (1,1) has two
    // real arms, and its angle is 0.
    struct TinyCase {
        Points p;
        double limit;
        bool tiny;
    } cases[] = {
        {kUnitSquare, 0, false},
        {{{0, 0}, {100, 0}, {0, 1}}, 0.017453293, true},
        {kUnitSquare, M_PI / 2, false},  // strictly smaller
        {kUnitSquare, M_PI / 2 + 1e-9, true},
        {{{0, 0}, {0, 0}, {1, 1}}, 10, true},  // NaN angles never count, the others do
        {{{0, 0}, {0, 0}, {0, 0}}, 10, false},  // all NaN
        {{}, 10, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ClipManager::tinyAngleTest(poly(c.p), c.limit), c.tiny);
}

TEST_F(ClipManagerMeasuresTest, TextForm) {
    EXPECT_EQ(ClipManager::polygonString(poly(kUnitSquare)), "(0,0); (1,0); (1,1); (0,1)");
    EXPECT_EQ(ClipManager::polygonString(poly({{0.5, 2}})), "(0.5,2)");
    EXPECT_EQ(ClipManager::polygonString({}), "");
    // Numbers carry at most 15 significant digits, so 1/3 stops after fifteen threes while -0.1
    // stays short. NaN is written with capitals, and large values take the exponent form.
    EXPECT_EQ(ClipManager::polygonString(poly({{-0.1, 1.0 / 3}, {kQuietNaN, 1e20}})),
              "(-0.1,0.333333333333333); (NaN,1e+20)");
}

TEST_F(ClipManagerMeasuresTest, QuadCover) {
    const Points q = kUnitSquare;
    // An edge {i, j} with i < j joins cover positions, where 0 is the quad and the overlapping
    // list polygons follow in list order. The index is the longest chain of edges. Strips ending
    // at 0.3 and starting at 0.7 both meet the quad but not each other, so it is 1; strips sharing
    // 0.4 to 0.6 add edge {1, 2}, and the chain 0-1-2 gives 2. A miss takes no position.
    struct Case {
        const char* name;
        std::vector<Points> list;
        double index;
        std::vector<std::pair<int, int>> edges;
    } cases[] = {
        {"empty list", {}, 0, {}},
        {"touching along edges", {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}}, 0, {}},
        {"one overlap", {{{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}}, 1, {{0, 1}}},
        {"two apart", {{{-1, -1}, {0.3, -1}, {0.3, 2}, {-1, 2}}, {{0.7, -1}, {2, -1}, {2, 2}, {0.7, 2}}}, 1,
         {{0, 1}, {0, 2}}},
        {"two overlapping", {{{-1, -1}, {0.6, -1}, {0.6, 2}, {-1, 2}}, {{0.4, -1}, {2, -1}, {2, 2}, {0.4, 2}}}, 2,
         {{0, 1}, {0, 2}, {1, 2}}},
        {"misses skipped", {{{5, 5}, {6, 5}, {6, 6}, {5, 6}}, {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}}, 1,
         {{0, 1}}},
        {"reversed never overlaps", {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, 0, {}},
        {"overlap below the minimum", {{{0, 0}, {0.001, 0}, {0.001, 0.001}, {0, 0.001}}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ClipPolygon> list;
        for (const Points& p : c.list) list.push_back(poly(p));
        // Needs a name and must outlive the cover, which holds pointers to polygons; the identity
        // check below compares against this very object.
        const ClipPolygon qp = poly(q);
        EXPECT_EQ(ClipManager::quadCoverIndex(qp, list), c.index);
        const ClipManager::Cover cover = ClipManager::quadCover(qp, list);
        EXPECT_EQ(cover.edges, c.edges);
        // Even an empty list yields a cover holding the quad itself. The assertion stops the test
        // before element 0 of an empty vector is read.
        ASSERT_FALSE(cover.polygons.empty());
        EXPECT_EQ(cover.polygons[0], &qp);
        // The same cover as a graph: a node per cover position, an edge of
        // cost 1 per overlapping pair, and the index as its depth.
        const auto graph = ClipManager::quadCoverGraph(qp, list);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->name, "");
        ASSERT_EQ(graph->nodes.size(), cover.polygons.size());
        std::vector<std::pair<int, int>> edges;
        for (std::size_t k = 0; k < graph->nodes.size(); ++k) {
            const auto node = graph->nodeAt(0, static_cast<std::int32_t>(k));
            ASSERT_NE(node, nullptr);
            for (const auto& e : node->connections) {
                EXPECT_EQ(e->cost(), 1.0);
                edges.emplace_back(static_cast<int>(k), e->to()->c);
            }
        }
        // The order of connections within a node is not part of the expectation, so the pairs are
        // sorted to match the ascending order in the table.
        std::sort(edges.begin(), edges.end());
        EXPECT_EQ(edges, c.edges);
        // Depth is compared with the index only from two nodes up; a graph of the quad alone is
        // left out of this check.
        if (graph->nodes.size() >= 2) { EXPECT_EQ(graph->depth(), c.index); }
    }
}

// Boundary points count as inside: the triangle touching only at (1,1) is neither all outside nor
// free of wall corners. The covering quad shows that having every vertex outside does not mean a
// miss. Half the square holds the corners at x = 1 but not those at x = 0, so both corner tests
// are false.
TEST_F(ClipManagerMeasuresTest, TestsAgainstTheWallSquare) {
    struct Case {
        const char* name;
        Points p;
        bool allOutside, noCornerInside, wallContained;
    } cases[] = {
        {"the square itself", kUnitSquare, false, false, true},
        {"missing the square", {{2, 2}, {3, 2}, {3, 3}, {2, 3}}, true, true, false},
        {"covering the square", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}, true, false, true},
        {"a vertex on the corner", {{1, 1}, {2, 1}, {2, 2}}, false, false, false},
        {"half the square", {{0.5, -1}, {2, -1}, {2, 2}, {0.5, 2}}, true, false, false},
        {"empty", {}, true, false, true},  // an empty polygon holds every point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipPolygon p = poly(c.p);
        EXPECT_EQ(ClipManager::everyPointOutsideWall(p), c.allOutside);
        EXPECT_EQ(ClipManager::noWallVerticesInsideShadow(p), c.noCornerInside);
        EXPECT_EQ(ClipManager::wallContainedInShadow(p), c.wallContained);
    }
}

}  // namespace
