/*
 * Checks the decomposition of outlines into convex pieces, by comparison with stored reference
 * results and by worked shapes. Outlines are written as coordinate pairs, turned into shared
 * points by makePoints, decomposed, and turned back by coordsOf so that values can be compared;
 * where identity matters, the point pointers are compared instead. Pieces arrive through a
 * callback, in order. For the reference comparison both sides are first brought into one form by
 * canonical and then sorted, since start point and order of pieces may differ. Further tests cover
 * clean-up, degenerate and self-crossing outlines, the static geometry functions and access by
 * name.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/utils/PolyDecompBayazit.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

using com::corvex::utils::Point;
using com::corvex::utils::PointPtr;
using com::corvex::utils::PolyDecompBayazit;
using runtime::Dynamic;

namespace poly_decomp_test {

// Coordinates are flat, x and y in turn, so a triangle takes six numbers. fromFlat makes pairs of
// them.
struct GoldenCase {
    std::vector<double> outline;
    std::vector<std::vector<double>> pieces;
};

#include "golden/PolyDecompBayazitGolden.inc"

// The golden cases, read from the flat tables once.
const std::vector<GoldenCase>& goldenCases() {
    // Filled on the first call and kept, so the returned reference and pointers to its elements
    // stay valid through the program.
    static const std::vector<GoldenCase> cases = [] {
        std::vector<GoldenCase> out;
        // A cursor through the flat table. take moves it on, so the calls have to come in the
        // order in which the table was written.
        const double* coord = std::begin(GOLDEN_COORDS);
        auto take = [&coord](int count) {
            // Compared with what is left before anything is read, so a shape table that does not
            // fit the coordinates ends in an exception and not in a read past the array.
            if (count < 0 || count > std::end(GOLDEN_COORDS) - coord)
                throw std::logic_error("golden tables disagree");
            std::vector<double> v(coord, coord + count);
            coord += count;
            return v;
        };
        // For each case the shape table holds the length of the outline, the number of pieces and
        // then one length per piece. Lengths count numbers, not points: a square is 8.
        for (const int* shape = std::begin(GOLDEN_SHAPE); shape != std::end(GOLDEN_SHAPE);) {
            GoldenCase g;
            g.outline = take(*shape++);
            int pieces = *shape++;
            for (int i = 0; i < pieces; ++i) g.pieces.push_back(take(*shape++));
            out.push_back(std::move(g));
        }
        // Coordinates left over mean that the two tables do not belong together, just as too few
        // do.
        if (coord != std::end(GOLDEN_COORDS)) throw std::logic_error("golden tables disagree");
        return out;
    }();
    return cases;
}

using Coords = std::vector<std::pair<double, double>>;

// Makes a new Point for each pair, so two lists made from the same coordinates are equal in value
// but not as pointers.
std::vector<PointPtr> makePoints(const Coords& c) {
    std::vector<PointPtr> pts;
    for (auto& [x, y] : c) pts.push_back(std::make_shared<Point>(x, y));
    return pts;
}

Coords coordsOf(const std::vector<PointPtr>& pts) {
    Coords c;
    for (auto& p : pts) c.emplace_back(p->x, p->y);
    return c;
}

Coords fromFlat(const std::vector<double>& f) {
    Coords c;
    // The bound i + 1 leaves out a last x that has no y.
    for (std::size_t i = 0; i + 1 < f.size(); i += 2) c.emplace_back(f[i], f[i + 1]);
    return c;
}

// The shoelace sum: positive for an outline that runs counterclockwise with y upwards, negative
// for the other way. (0,0), (4,0), (4,4) adds up to 16 and gives 8. An empty outline gives 0,
// since the loop with its modulo is not entered.
double signedArea(const Coords& c) {
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        auto& p = c[i];
        auto& q = c[(i + 1) % c.size()];
        a += p.first * q.second - q.first * p.second;
    }
    return a / 2;
}

// A piece up to rotation: points on a straight run dropped (the reference
// keeps them), then started at its smallest point.
Coords canonical(Coords c) {
    bool changed = true;
    // Goes round again after every removal, because the neighbours then form new triples, and
    // stops at three points so that a piece stays a polygon.
    while (changed && c.size() > 3) {
        changed = false;
        for (std::size_t i = 0; i < c.size(); ++i) {
            auto& a = c[(i + c.size() - 1) % c.size()];
            auto& b = c[i];
            auto& d = c[(i + 1) % c.size()];
            // Twice the area of the triangle a, b, d. Near 0 the middle point lies on the line
            // through its neighbours: (0,0), (5,0), (10,0) gives 5 * 0 - 10 * 0 = 0, and (5,0)
            // goes.
            double cross = (b.first - a.first) * (d.second - a.second) -
                           (d.first - a.first) * (b.second - a.second);
            if (std::fabs(cross) < 1e-9) {
                // Erasing shifts the points and invalidates the references a, b and d, hence the
                // break and the new start.
                c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    // Pairs compare by x and then by y. Rotating to the smallest keeps the direction, so a piece
    // that runs the other way round still counts as different.
    auto m = std::min_element(c.begin(), c.end());
    std::rotate(c.begin(), m, c.end());
    return c;
}

bool sameCoords(const Coords& a, const Coords& b) {
    // Has to come first: the loop below indexes b with positions of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].first - b[i].first) > 1e-9 || std::fabs(a[i].second - b[i].second) > 1e-9)
            return false;
    return true;
}

std::vector<Coords> decompose(const Coords& outline) {
    auto d = PolyDecompBayazit::create(makePoints(outline));
    std::vector<Coords> pieces;
    // Copies the coordinates during the callback, so the result does not depend on what becomes of
    // the piece afterwards.
    d->decompose([&](const PolyDecompBayazit::Piece& p) { pieces.push_back(coordsOf(p->points)); });
    return pieces;
}

// Expects a counterclockwise outline; a clockwise one turns right at its corners and is refused.
// The small negative bound lets straight runs through, along with rounding errors.
bool convex(const Coords& c) {
    for (std::size_t i = 0; i < c.size(); ++i) {
        auto& a = c[(i + c.size() - 1) % c.size()];
        auto& b = c[i];
        auto& d = c[(i + 1) % c.size()];
        double cross = (b.first - a.first) * (d.second - a.second) -
                       (d.first - a.first) * (b.second - a.second);
        if (cross < -1e-9) return false;
    }
    return true;
}

PointPtr pt(double x, double y) { return std::make_shared<Point>(x, y); }

}  // namespace poly_decomp_test

using namespace poly_decomp_test;

// Random simple outlines against poly-decomp's quickDecomp (golden data from
// tools/golden/polydecomp.js): the same pieces up to rotation, every piece
// convex, the areas adding up to the outline's.
TEST(UtilsPolyDecomp, MatchesReferenceOnRandomSimplePolygons) {
    ASSERT_EQ(goldenCases().size(), 200u);
    int matched = 0, refIncomplete = 0;
    for (const GoldenCase& g : goldenCases()) {
        Coords outline = fromFlat(g.outline);
        auto pieces = decompose(outline);
        double total = 0;
        for (auto& p : pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_TRUE(convex(p));
            total += signedArea(p);
        }
        // The outline may run either way, hence fabs, while the pieces are expected
        // counterclockwise with positive areas. The tolerance grows with the outline: one
        // millionth of its area. Gaps or overlaps between pieces would show here.
        EXPECT_NEAR(total, std::fabs(signedArea(outline)), 1e-6 * std::fabs(signedArea(outline)));

        std::vector<Coords> ours, ref;
        for (auto& p : pieces) ours.push_back(canonical(p));
        double refTotal = 0;
        for (auto& p : g.pieces) {
            ref.push_back(canonical(fromFlat(p)));
            refTotal += signedArea(fromFlat(p));
        }
        // The reference now and then drops a piece; there it proves nothing.
        if (std::fabs(refTotal - std::fabs(signedArea(outline))) > 1e-6) {
            // Our own pieces have been checked by this point; just the comparison with the
            // reference is skipped.
            ++refIncomplete;
            continue;
        }
        // Neither side promises an order of pieces. Sorting works because canonical has given
        // equal pieces the same first point.
        std::sort(ours.begin(), ours.end());
        std::sort(ref.begin(), ref.end());
        bool same = ours.size() == ref.size();
        // same starts as the comparison of sizes and is tested first, so ref is not read past its
        // end when it has fewer pieces.
        for (std::size_t i = 0; same && i < ours.size(); ++i) same = sameCoords(ours[i], ref[i]);
        // g refers to an element of the kept vector, so the pointer difference is its index.
        EXPECT_TRUE(same) << "outline " << (&g - goldenCases().data());
        matched += same;
    }
    // Bounds the number of skipped outlines; without it the test could pass after comparing almost
    // nothing.
    EXPECT_LE(refIncomplete, 3);
    EXPECT_EQ(matched + refIncomplete, static_cast<int>(goldenCases().size()));
}

TEST(UtilsPolyDecomp, CleanUpAndOrientation) {
    // Row one loses a point on a straight run and a repeated corner. Row three is clockwise and
    // comes back reversed. The last row already has the wanted form and stays as it is.
    struct Case {
        Coords in, out;
    } cases[] = {
        {{{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // the outline turns straight back at (10, 0)
        {{{0, 0}, {10, 0}, {5, 0}, {5, 5}}, {{0, 0}, {5, 0}, {5, 5}}},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (auto& c : cases) {
        auto pts = makePoints(c.in);
        // A copy of the pointers, not of the points: comparing it later shows that neither the
        // order nor the objects in the caller's list changed.
        auto before = pts;
        PolyDecompBayazit d(pts);
        EXPECT_EQ(coordsOf(d.points), c.out);
        EXPECT_EQ(pts, before);  // the caller's list is untouched
    }
}

TEST(UtilsPolyDecomp, ConvexAndDegenerateOutlines) {
    auto d = PolyDecompBayazit::create(makePoints({{0, 0}, {4, 0}, {4, 4}}));
    int calls = 0;
    d->decompose([&](const PolyDecompBayazit::Piece& p) {
        ++calls;
        EXPECT_EQ(p, d);  // the decomposer itself
    });
    EXPECT_EQ(calls, 1);
    // Made without shared ownership: hands itself out all the same.
    PolyDecompBayazit local(makePoints({{0, 0}, {4, 0}, {4, 4}}));
    local.decompose([&](const PolyDecompBayazit::Piece& p) { EXPECT_EQ(p.get(), &local); });

    // No points, one, two, four on one line, and one point three times: none of them has an area,
    // so the callback must not be called.
    for (Coords c : {Coords{}, Coords{{1, 1}}, Coords{{1, 1}, {2, 2}}, Coords{{0, 0}, {1, 1}, {2, 2}, {3, 3}},
                     Coords{{5, 5}, {5, 5}, {5, 5}}}) {
        int n = 0;
        PolyDecompBayazit e(makePoints(c));
        e.decompose([&](const PolyDecompBayazit::Piece&) { ++n; });
        EXPECT_EQ(n, 0);
    }
}

TEST(UtilsPolyDecomp, SplitsAtVerticesInOrder) {
    // A U with two inward corners, (7,3) and (3,3). Its area is 100 - 28 = 72, and the expected
    // pieces hold 25.5, 21 and 25.5.
    Coords u = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
    std::vector<Coords> expected = {
        {{10, 0}, {10, 10}, {7, 10}, {7, 3}},
        {{0, 0}, {10, 0}, {7, 3}, {3, 3}},
        {{3, 3}, {3, 10}, {0, 10}, {0, 0}},
    };
    EXPECT_EQ(decompose(u), expected);
    // The reversed outline is turned back when the decomposer is made, so the pieces agree in
    // order and start point too.
    std::reverse(u.begin(), u.end());
    EXPECT_EQ(decompose(u), expected);
}

TEST(UtilsPolyDecomp, SplitsAtANewPointWhateverTheStart) {
    // The one inward corner is (10,2). The cut from it goes straight down to (10,0), which is no
    // corner of the outline and has to be made.
    Coords notch = {{0, 0}, {20, 0}, {20, 10}, {10, 2}, {0, 10}};
    std::vector<Coords> expected = {
        {{20, 0}, {20, 10}, {10, 2}, {10, 0}},
        {{10, 2}, {0, 10}, {0, 0}, {10, 0}},
    };
    // Tries every corner as the first one. The pieces and their start points must not depend on
    // it, so no canonical form is used here.
    for (std::size_t s = 0; s < notch.size(); ++s) {
        Coords c = notch;
        std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(s), c.end());
        auto d = PolyDecompBayazit::create(makePoints(c));
        std::vector<PolyDecompBayazit::Piece> pieces;
        d->decompose([&](const PolyDecompBayazit::Piece& p) { pieces.push_back(p); });
        ASSERT_EQ(pieces.size(), 2u) << s;
        EXPECT_EQ(coordsOf(pieces[0]->points), expected[0]) << s;
        EXPECT_EQ(coordsOf(pieces[1]->points), expected[1]) << s;
        // Compares pointers: both pieces hold the same Point object, not two with equal
        // coordinates.
        EXPECT_EQ(pieces[0]->points.back(), pieces[1]->points.back());  // one shared new point
    }
}

TEST(UtilsPolyDecomp, StaticsAndIndexing) {
    auto a = pt(0, 0), b = pt(1, 0), c = pt(0, 1), d = pt(1, 1);
    // The lines a-b and c-d are parallel and give no point. The next check has both on the same
    // line, which gives none either; the diagonals of the unit square then meet in its middle.
    EXPECT_EQ(PolyDecompBayazit::getIntersection(a, b, c, d), nullptr);
    EXPECT_EQ(PolyDecompBayazit::getIntersection(a, b, a, b), nullptr);
    auto x = PolyDecompBayazit::getIntersection(a, d, b, c);
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(x->x, 0.5);
    EXPECT_DOUBLE_EQ(x->y, 0.5);
    EXPECT_TRUE(PolyDecompBayazit::left(a, b, c));
    // (2,0) lies on the line through a and b, so leftOn accepts it and the strict left does not.
    EXPECT_TRUE(PolyDecompBayazit::leftOn(a, b, pt(2, 0)));
    EXPECT_FALSE(PolyDecompBayazit::left(a, b, pt(2, 0)));
    auto nan = pt(std::nan(""), 0);
    // Every ordering comparison with NaN is false, so the point is on no side, not even with the
    // variants that include the line.
    EXPECT_FALSE(PolyDecompBayazit::left(a, b, nan) || PolyDecompBayazit::right(a, b, nan) ||
                 PolyDecompBayazit::leftOn(a, b, nan) || PolyDecompBayazit::rightOn(a, b, nan));
    PolyDecompBayazit sq(makePoints({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    // Indexes wrap by one length: with four points -1 is the last and 4 is the first, while -5 is
    // still outside afterwards.
    EXPECT_EQ(sq.at(-1), sq.points.back());
    EXPECT_EQ(sq.at(4), sq.points.front());
    // Outside the list there is no point, rather than a read out of bounds.
    EXPECT_EQ(sq.at(-5), nullptr);
    PolyDecompBayazit empty({});
    EXPECT_EQ(empty.at(0), nullptr);
    EXPECT_THROW(empty.isReflex(0), runtime::Failure);
    EXPECT_EQ(sq.polyFromRange(0, 9)->points.size(), 4u);  // indexes past the end are left out
    EXPECT_THROW(PolyDecompBayazit::sqdist(a, nullptr), runtime::Failure);
}

TEST(UtilsPolyDecomp, ReachedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.PolyDecompBayazit");
    ASSERT_TRUE(cls);
    auto pts = Dynamic::newList({Dynamic(pt(0, 0)), Dynamic(pt(4, 0)), Dynamic("not a point"), Dynamic(pt(4, 4))});
    Dynamic d = cls->getStaticByName("create").second.call({pts});
    auto decomposer = d.objectAs<PolyDecompBayazit>();
    ASSERT_TRUE(decomposer);
    // The list had four entries; the text among them is skipped without a failure.
    EXPECT_EQ(decomposer->points.size(), 3u);  // only points make the outline
    EXPECT_EQ(decomposer->getField("points").list()->size(), 3u);
    int pieces = 0;
    decomposer->getField("decompose").call({runtime::makeFunction([&](const runtime::List& a) {
        // The outline is a triangle and already convex, so the piece handed to the callback is the
        // decomposer itself.
        EXPECT_EQ(a.at(0).objectAs<PolyDecompBayazit>(), decomposer);
        ++pieces;
    })});
    EXPECT_EQ(pieces, 1);
    decomposer->getField("decompose").call({Dynamic()});  // no callback: nothing happens
    decomposer->setField("points", Dynamic::newList({Dynamic(pt(1, 1)), Dynamic(), 5}));
    // The null and the number are dropped, as at construction. With one point left, -1 and 0 name
    // the same one.
    EXPECT_EQ(decomposer->points.size(), 1u);
    EXPECT_EQ(decomposer->getField("at").call({-1}).objectAs<Point>(), decomposer->points[0]);
    auto made = cls->create({pts});
    ASSERT_TRUE(std::dynamic_pointer_cast<PolyDecompBayazit>(made));
    auto call = [&](const char* name, runtime::List args) { return cls->getStaticByName(name).second.call(args); };
    // The triangle has an area of one half: the function gives the plain cross product, which is
    // twice the area.
    EXPECT_EQ(call("area", {Dynamic(pt(0, 0)), Dynamic(pt(1, 0)), Dynamic(pt(0, 1))}), Dynamic(1.0));
    EXPECT_EQ(call("left", {Dynamic(pt(0, 0)), Dynamic(pt(1, 0)), Dynamic(pt(0, 1))}), Dynamic(true));
    // 3 * 3 + 4 * 4, without taking the root.
    EXPECT_EQ(call("sqdist", {Dynamic(pt(0, 0)), Dynamic(pt(3, 4))}), Dynamic(25.0));
    Dynamic x = call("getIntersection", {Dynamic(pt(0, 0)), Dynamic(pt(1, 1)), Dynamic(pt(1, 0)), Dynamic(pt(0, 1))});
    ASSERT_TRUE(x.objectAs<Point>());
    EXPECT_DOUBLE_EQ(x.objectAs<Point>()->x, 0.5);
    EXPECT_THROW(call("rightOn", {Dynamic(pt(0, 0)), Dynamic(), Dynamic(pt(0, 1))}), runtime::Failure);
}

// Outlines that cross themselves, and a long comb whose decomposition would
// recurse once per tooth: both must end without exhausting the stack.
TEST(UtilsPolyDecomp, HostileOutlinesEnd) {
    Coords bow = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {5, -3}, {12, 4}, {-2, 6}};
    // Nothing is expected of the pieces, as an outline that crosses itself has no proper
    // decomposition; the call merely has to return.
    decompose(bow);
    Coords star;
    for (int i = 0; i < 50; ++i) {
        // Each step goes 7/50 of a full turn. 7 and 50 have no common factor, so the 50 points are
        // all different and the line goes round seven times.
        double a = i * 2 * 3.141592653589793 * 7 / 50;  // a star polygon, edges crossing
        star.emplace_back(std::cos(a) * 100, std::sin(a) * 100);
    }
    decompose(star);

    Coords comb;
    const int teeth = 1000;
    // Four points for each tooth, two at the top and two at its feet, which with the two closing
    // points below makes 4002.
    for (int i = 0; i < teeth; ++i) {
        comb.emplace_back(i * 4.0, 0.0 + (i % 2) * 0.001);
        comb.emplace_back(i * 4.0 + 1, 50.0);
        comb.emplace_back(i * 4.0 + 2, 50.0);
        comb.emplace_back(i * 4.0 + 3, 1.0 + (i % 3) * 0.001);
    }
    comb.emplace_back(teeth * 4.0, -10);
    comb.emplace_back(0, -10.5);
    auto pieces = decompose(comb);
    // At least one piece for each tooth and more: the decomposition was carried through, not cut
    // off at some depth.
    EXPECT_GT(pieces.size(), static_cast<std::size_t>(teeth));
}
