/*
 * Draws shapes through the static drawing utilities and checks them at two levels: the commands
 * recorded in the polygon's shape, and the pixels that reach a bitmap. Fill, stroke, the polygon
 * under construction and its point counter are static state, so the fixture resets them around
 * each test, and a test sets its options before it expects visible pixels. Pixel checks measure
 * coverage against a signed distance to the ideal outline, or compare with a bitmap built another
 * way. The arc tests check the angles themselves, and the last test reaches the same methods by
 * name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "game/ui/BitmapDrawingUtilities.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Statics.h"

namespace {

using game::ui::BitmapDrawingUtilities;
using D = BitmapDrawingUtilities;
using Bitmap = std::shared_ptr<platform::BitmapData>;
using Point = std::pair<double, double>;

// The bitmap has an alpha channel and starts fully transparent by default, so any alpha found
// later was drawn.
Bitmap bitmap(int w, int h, std::uint32_t argb = 0) { return std::make_shared<platform::BitmapData>(w, h, true, argb); }

// Pixels are 32-bit ARGB, so shifting by 24 leaves the alpha as 0 to 255.
std::uint32_t alphaAt(const Bitmap& b, int x, int y) { return b->getPixel32(x, y) >> 24; }

bool samePixels(const platform::BitmapData& a, const platform::BitmapData& b) {
    // Sizes are compared first; the loops below read both bitmaps by the dimensions of the first.
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
}

// The summed coverage of the bitmap, in whole pixels.
double coveredArea(const Bitmap& b) {
    // A half-covered edge pixel with alpha 128 adds about 0.5, so the sum comes close to the
    // geometric area. This holds only for an opaque fill on a transparent bitmap.
    double sum = 0;
    for (int y = 0; y < b->height(); ++y)
        for (int x = 0; x < b->width(); ++x) sum += alphaAt(b, x, y) / 255.0;
    return sum;
}

// Pixels whose centre lies well inside the shape are opaque, those well
// outside untouched; `inside` gives the signed distance in pixels, negative
// inside.
template <class Distance>
void expectCoverage(const Bitmap& b, Distance distance, const char* what) {
    int wrong = 0;
    for (int y = 0; y < b->height(); ++y)
        for (int x = 0; x < b->width(); ++x) {
            // Adding 0.5 measures from the pixel's centre rather than its corner.
            double d = distance(x + 0.5, y + 0.5);
            std::uint32_t a = alphaAt(b, x, y);
            // Pixels within one pixel of the outline are not judged, since smoothing gives them a
            // partial alpha. Several conditions can be combined by taking the maximum of their
            // distances, which is negative only where all of them are.
            if ((d < -1 && a != 255) || (d > 1 && a != 0)) ++wrong;
        }
    // Counting first and checking once gives one failure per shape instead of one per pixel.
    EXPECT_EQ(wrong, 0) << what;
}

// The points of the polygon under construction: every move and line.
std::vector<Point> polygonPoints() {
    std::vector<Point> out;
    // There is no shape until a polygon has been begun since the last reset, and that reads as an
    // empty list.
    if (!D::pShape) return out;
    for (const auto& c : D::pShape->graphics()->commands()) {
        // The closing line is recorded as a line too, so a closed polygon of n points yields n + 1
        // entries, the last equal to the first. Curves are left out.
        if (auto* m = std::get_if<platform::Graphics::MoveTo>(&c)) out.emplace_back(m->x, m->y);
        if (auto* l = std::get_if<platform::Graphics::LineTo>(&c)) out.emplace_back(l->x, l->y);
    }
    return out;
}

// The kinds of the polygon's commands, as letters: L line style, N no line,
// F fill, E end of fill, M move, T line to, C curve.
std::string polygonKinds() {
    std::string out;
    if (!D::pShape) return out;
    for (const auto& c : D::pShape->graphics()->commands()) {
        // The letter is picked by the position of the command type in the graphics variant, so
        // this string must keep the same order and length as that variant's alternatives.
        static const char letters[] = "LNFFFEMTCRRR";
        out += letters[c.index()];
    }
    return out;
}

double distanceFrom(const Point& p, double cx, double cy) { return std::hypot(p.first - cx, p.second - cy); }

// Resetting before each test gives it invisible options and no polygon; resetting afterwards keeps
// its options from leaking into other tests that use the same statics.
class BitmapDrawingUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override { runtime::resetAllStatics(); }
    // Fill and stroke both get alpha 1 here. With the defaults after a reset nothing would show,
    // and a test that expects no drawing would prove nothing.
    static void opaqueOptions() {
        D::fillingOptions(0xFF0000, 1);
        D::strokeOptions(2, 0x0000FF, 1);
    }
};

using BitmapDrawingUtilitiesArcs = BitmapDrawingUtilitiesTest;

TEST_F(BitmapDrawingUtilitiesArcs, PointAnglesOneEveryWholeDegree) {
    // This builds the expected whole degrees with both ends included, counting down when the first
    // number is larger.
    auto range = [](int from, int to) {
        std::vector<double> v;
        for (int a = from; from <= to ? a <= to : a >= to; a += from <= to ? 1 : -1) v.push_back(a);
        return v;
    };
    // Fractional ends are kept, with the whole degrees between them: 0.5 to 2.5 gives 0.5, 1, 2,
    // 2.5. More than a full turn in either direction becomes 0 to 360. Angles 600 to 610 drop by
    // one turn to 240 to 250, while 400 to 100 stays as it is. An angle that is not finite, or is
    // as large as 1e300, gives an empty list.
    const struct {
        double start, end;
        std::vector<double> want;
    } cases[] = {
        {0, 90, range(0, 90)},
        {0.5, 2.5, {0.5, 1, 2, 2.5}},
        {90, 0, range(90, 0)},
        {0, 720, range(0, 360)},
        {-720, 0, range(0, 360)},
        {5, 5, {5}},
        {-200, -190, range(160, 170)},
        {600, 610, range(240, 250)},
        {10.5, 10.25, {10.5, 10.25}},
        {400, 30, range(0, 360)},
        {400, 100, range(400, 100)},
        {NAN, 10, {}},
        {0, INFINITY, {}},
        {1e300, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(D::arcAngles(c.start, c.end), c.want) << c.start << " to " << c.end;
}

TEST_F(BitmapDrawingUtilitiesArcs, PiecesRunTowardGrowingAngles) {
    using Pieces = std::vector<std::pair<double, double>>;
    // Two turns are expected to give a single one: 360 pieces of one degree, each beginning where
    // the one before ended.
    Pieces full;
    for (int a = 0; a < 360; ++a) full.emplace_back(a, a + 1);
    // Unlike the point angles, pieces are not made for a falling range: 10 to 5 gives none. A
    // fractional start still yields its first piece up to the next whole degree, so 10.5 to 5
    // gives 10.5 to 11. From -400 only one turn is removed, which leaves -40.
    const struct {
        double start, end;
        Pieces want;
    } cases[] = {
        {0.5, 2.5, {{0.5, 1}, {1, 2}, {2, 2.5}}},
        {10, 5, {}},
        {0, 720, full},
        {10.5, 5, {{10.5, 11}}},
        {-400, -398, {{-40, -39}, {-39, -38}}},
        {3, 3.75, {{3, 3.75}}},
        {NAN, 1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(D::arcPieces(c.start, c.end), c.want) << c.start << " to " << c.end;
}

using BitmapDrawingUtilitiesPolygons = BitmapDrawingUtilitiesTest;

TEST_F(BitmapDrawingUtilitiesPolygons, BuilderRecordsFirstPointAndClosesOnlyFromTwo) {
    auto target = bitmap(8, 8);
    // The flags stand for outline, fill and erase, in that order. The given function adds the
    // points and runs between opening and closing the polygon.
    D::beginDrawPolygon(false, true, false, target, [] { D::addPointToPolygon(3, 4); });
    EXPECT_EQ(polygonKinds(), "NMF");  // no closing line, no end of fill
    EXPECT_EQ(D::pPointCounter, 1);
    EXPECT_EQ(D::pFirstX, 3);
    EXPECT_EQ(D::pFirstY, 4);

    D::beginDrawPolygon(true, false, false, target, [] {
        D::addPointToPolygon(1, 1);
        D::addPointToPolygon(5, 1);
    });
    // The second of the two T letters is the closing line, which returns to the first point.
    EXPECT_EQ(polygonKinds(), "LMTT");
    EXPECT_EQ(polygonPoints().back(), Point(1, 1));

    // A curve piece first records no point and begins no fill.
    D::beginDrawPolygon(false, true, false, target, [] {
        D::addBezierLine(6, 6, 3, 0);
        D::addPointToPolygon(2, 2);
    });
    // The curve raises the point counter to 1 without recording a first point. The next point is
    // then a line rather than a move, and the polygon closes because the counter reaches 2, with
    // the first point of the polygon before it still in place.
    EXPECT_EQ(polygonKinds(), "NCTTE");
    EXPECT_EQ(D::pFirstX, 1);  // kept from the last polygon's first point
    EXPECT_EQ(D::pPointCounter, 2);
}

TEST_F(BitmapDrawingUtilitiesPolygons, WithoutDrawingFunctionNothingReachesTheTarget) {
    // Opaque options make sure that a stray drawing would change the target.
    opaqueOptions();
    auto target = bitmap(16, 16, 0xFF00FF00);
    auto before = target->clone();
    D::beginDrawPolygon(true, true, false, target, nullptr);
    EXPECT_TRUE(samePixels(*target, *before));
    ASSERT_TRUE(D::pShape);
    // Only the line style is recorded; the fill that was asked for is not begun without a function
    // to add points.
    EXPECT_EQ(polygonKinds(), "L");
    // Later pieces go into that shape, which is never drawn.
    D::addPointToPolygon(0, 0);
    D::addPointToPolygon(15, 15);
    EXPECT_TRUE(samePixels(*target, *before));
}

TEST_F(BitmapDrawingUtilitiesPolygons, PiecesBeforeAnyPolygonDoNothing) {
    // After a reset there is no shape, so each of these calls must return without creating one or
    // counting a point.
    D::addPointToPolygon(1, 2);
    D::addBezierLine(1, 2, 3, 4);
    D::addArc(0, 0, 0, 90, 5);
    D::endDrawingPolygon();
    EXPECT_FALSE(D::pShape);
    EXPECT_EQ(D::pPointCounter, 0);
}

TEST_F(BitmapDrawingUtilitiesPolygons, ArcPointsLieOnTheCircle) {
    // Only the recorded commands matter here, so the points may lie outside the small target.
    auto target = bitmap(8, 8);
    D::beginDrawPolygon(false, false, false, target, [] { D::addArc(2, 3, 0, 90, 10); });
    auto points = polygonPoints();
    ASSERT_EQ(points.size(), 92u);  // 91 points and the closing line
    EXPECT_EQ(D::pPointCounter, 91);
    for (std::size_t i = 0; i < 91; ++i) {
        EXPECT_NEAR(distanceFrom(points[i], 2, 3), 10, 1e-12);
        // Point i lies at exactly i degrees. Angles run from the positive x axis toward positive
        // y, which is downward in a bitmap.
        EXPECT_NEAR(std::atan2(points[i].second - 3, points[i].first - 2) * 180 / M_PI, double(i), 1e-9);
    }
}

TEST_F(BitmapDrawingUtilitiesPolygons, RegularPolygonsAndStars) {
    auto target = bitmap(8, 8);
    D::drawPolygon(0, 0, 4, 10, target, false, false, false, 0);
    const Point square[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    auto points = polygonPoints();
    ASSERT_EQ(points.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].first, square[i].first, 1e-9);
        EXPECT_NEAR(points[i].second, square[i].second, 1e-9);
    }
    // With zero sides no point is added, and so there is no closing line either.
    D::drawPolygon(0, 0, 0, 10, target, false, false, false, 0);
    EXPECT_TRUE(polygonPoints().empty());

    D::drawStar(5, 5, 5, 5, 10, target, true, true, false, 30);
    auto star = polygonPoints();
    // The two radii may come in either order: the larger one is used for the tips, which are the
    // points with an even index.
    D::drawStar(5, 5, 5, 10, 5, target, true, true, false, 30);
    EXPECT_EQ(polygonPoints(), star);
    ASSERT_EQ(star.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(distanceFrom(star[i], 5, 5), i % 2 ? 5 : 10, 1e-9);
        double angle = std::atan2(star[i].second - 5, star[i].first - 5) * 180 / M_PI;
        // The remainder removes whole turns before comparing. Point 5 should lie at 30 + 180 = 210
        // degrees, but atan2 reports -150; the difference of -360 becomes 0.
        EXPECT_NEAR(std::remainder(angle - (30 + 36 * i), 360), 0, 1e-9);
    }
}

TEST_F(BitmapDrawingUtilitiesPolygons, WedgesPeanuts) {
    auto target = bitmap(8, 8);
    D::drawWedge(true, 0, 0, 90, 0, 10, target, false, false, false);
    // A wedge given from 90 to 0 has the same points in the same order as one from 0 to 90.
    auto backward = polygonPoints();
    D::drawWedge(true, 0, 0, 0, 90, 10, target, false, false, false);
    EXPECT_EQ(polygonPoints(), backward);
    EXPECT_EQ(D::pPointCounter, 92);  // 0..90 and the centre
    EXPECT_EQ(polygonPoints()[91], Point(0, 0));

    D::drawWedge(true, 0, 0, 0, 360, 10, target, false, false, false);
    // Exactly 360 degrees gives 361 arc points plus the centre. Beyond a full turn the centre is
    // left out, so 400 degrees counts only 361.
    EXPECT_EQ(D::pPointCounter, 362);
    D::drawWedge(true, 0, 0, 0, 400, 10, target, false, false, false);
    EXPECT_EQ(D::pPointCounter, 361);
    D::drawWedge(false, 0, 0, 0, 360, 10, target, false, false, false);
    EXPECT_EQ(D::pPointCounter, 361);

    // Two equal radii turn the peanut into a circle, with 360 points and the closing line.
    D::drawPeanut(1, 1, 7, 7, 0, target, false, false, false);
    auto circle = polygonPoints();
    ASSERT_EQ(circle.size(), 361u);
    for (const auto& p : circle) EXPECT_NEAR(distanceFrom(p, 1, 1), 7, 1e-9);

    D::drawPeanut(0, 0, 20, 10, 45, target, false, false, false);
    auto peanut = polygonPoints();
    ASSERT_EQ(peanut.size(), 361u);
    EXPECT_NEAR(distanceFrom(peanut[0], 0, 0), 20, 1e-9);
    EXPECT_NEAR(distanceFrom(peanut[90], 0, 0), 10, 1e-9);
    // The second radius is reached a quarter turn after the first, so with a rotation of 45
    // degrees it points to 135.
    EXPECT_NEAR(std::atan2(peanut[90].second, peanut[90].first) * 180 / M_PI, 135, 1e-9);
    for (int i = 0; i < 360; ++i) {
        double t = i * M_PI / 180;
        // The distance from the centre at angle t is the length of (20 cos t, 10 sin t). That is
        // 20 at 0 degrees, 10 at 90 and about 15.8 at 45.
        EXPECT_NEAR(distanceFrom(peanut[i], 0, 0), std::hypot(20 * std::cos(t), 10 * std::sin(t)), 1e-6);
    }
}

using BitmapDrawingUtilitiesPixels = BitmapDrawingUtilitiesTest;

TEST_F(BitmapDrawingUtilitiesPixels, WithoutOptionsNothingIsSeen) {
    auto target = bitmap(20, 20, 0xFF123456);
    auto before = target->clone();
    D::drawRect(2, 2, 10, 10, target, true, true, false, 0, 0);
    // Erasing depends on the options as well: an invisible shape makes an empty mask and removes
    // nothing.
    D::drawRect(2, 2, 10, 10, target, true, true, true, 0, 0);
    D::lineTo(0, 0, 19, 19, target, false);
    D::drawCircle(10, 10, 5, target, true, true, true);
    EXPECT_TRUE(samePixels(*target, *before));

    // A game reload puts the options back to invisible.
    opaqueOptions();
    D::drawPolygon(5, 5, 3, 4, target, true, true, false, 0);
    runtime::resetAllStatics();
    // The reset also lets go of the last polygon, not only of the colours.
    EXPECT_FALSE(D::pShape);
    auto fresh = bitmap(20, 20, 0xFF123456);
    D::drawRect(2, 2, 10, 10, fresh, true, true, false, 0, 0);
    EXPECT_TRUE(samePixels(*fresh, *before));
}

TEST_F(BitmapDrawingUtilitiesPixels, RectanglesMatchFillRect) {
    D::fillingOptions(0x33CC99, 1);
    // Origin 0 takes x and y as the top-left corner and origin 1 as the centre, so a 10 x 6
    // rectangle at (8, 7) starts at (3, 4). Origin 2 behaves like 0 here. The last case is clipped
    // by the bitmap, leaving 5 x 5 pixels.
    const struct {
        double x, y, w, h;
        std::int32_t origin;
        platform::Rectangle want;
    } cases[] = {
        {3, 4, 10, 6, 0, {3, 4, 10, 6}},
        {8, 7, 10, 6, 1, {3, 4, 10, 6}},
        {8, 7, 10, 6, 2, {8, 7, 10, 6}},
        {-5, -5, 10, 10, 0, {0, 0, 5, 5}},
    };
    for (const auto& c : cases) {
        auto target = bitmap(24, 16), want = bitmap(24, 16);
        // With its edges on whole pixels the rectangle has no smoothed border, so it can be
        // compared exactly with a plain fill.
        D::drawRect(c.x, c.y, c.w, c.h, target, false, true, false, 0, c.origin);
        want->fillRect(c.want, 0xFF33CC99);
        EXPECT_TRUE(samePixels(*target, *want)) << c.x << ' ' << c.y << " origin " << c.origin;
    }
}

TEST_F(BitmapDrawingUtilitiesPixels, RotationTurnsAboutTheGivenPoint) {
    D::fillingOptions(0xFFFFFF, 1);
    // A quarter turn about the top-left corner (10, 10): x from 5 to 10.
    auto target = bitmap(40, 40);
    // The 20 x 5 rectangle turns clockwise on the bitmap: its width of 20 now runs down from y 10
    // to 30, and its height of 5 runs left from x 10 to 5.
    D::drawRect(10, 10, 20, 5, target, false, true, false, 90, 0);
    expectCoverage(
        target, [](double x, double y) { return std::max({5 - x, x - 10, 10 - y, y - 30}); }, "quarter turn");
    EXPECT_NEAR(coveredArea(target), 100, 1);

    // An eighth turn about the centre of a 20 square: a diamond there.
    auto centred = bitmap(40, 40);
    D::drawRect(20, 20, 20, 20, centred, false, true, false, 45, 1);
    // This is half the diagonal of the 20 square, about 14.14: the reach of the diamond from its
    // centre.
    const double half = 20 / std::sqrt(2.0);
    expectCoverage(
        centred,
        [&](double x, double y) { return (std::fabs(x - 20) + std::fabs(y - 20) - half) / std::sqrt(2.0); },
        "diamond about the centre");
    // The same turn about the top-left corner puts the diamond below it.
    auto cornered = bitmap(40, 40);
    // The corner at (20, 5) stays fixed and becomes the top of the diamond, so its centre lies
    // 14.14 pixels lower, at about y = 19.14.
    D::drawRect(20, 5, 20, 20, cornered, false, true, false, 45, 0);
    expectCoverage(
        cornered,
        [&](double x, double y) { return (std::fabs(x - 20) + std::fabs(y - 5 - half) - half) / std::sqrt(2.0); },
        "diamond below the corner");
}

TEST_F(BitmapDrawingUtilitiesPixels, CirclesEllipsesAndRoundedCorners) {
    D::fillingOptions(0x000000, 1);
    auto circle = bitmap(40, 40);
    D::drawCircle(20, 18, 12, circle, false, true, false);
    expectCoverage(circle, [](double x, double y) { return std::hypot(x - 20, y - 18) - 12; }, "circle");
    EXPECT_NEAR(coveredArea(circle), M_PI * 144, M_PI * 144 * 0.01);

    auto ellipse = bitmap(40, 30);
    D::drawEllipse(4, 5, 30, 16, ellipse, false, true, false, 0, 0);
    auto ellipseDistance = [](double x, double y) {
        // The box from (4, 5) with size 30 x 16 has its centre at (19, 13) and half-axes of 15 and
        // 8. The centred call further down uses these numbers to get the same pixels.
        double u = (x - 19) / 15, v = (y - 13) / 8;
        return (std::hypot(u, v) - 1) * 8;  // within a pixel of the edge counts as the edge
    };
    expectCoverage(ellipse, ellipseDistance, "ellipse");
    EXPECT_NEAR(coveredArea(ellipse), M_PI * 15 * 8, M_PI * 15 * 8 * 0.01);
    auto centred = bitmap(40, 30);
    D::drawEllipse(19, 13, 30, 16, centred, false, true, false, 0, 1);
    EXPECT_TRUE(samePixels(*centred, *ellipse));

    auto round = bitmap(30, 30), square = bitmap(30, 30);
    D::drawRoundRect(5, 5, 20, 20, 10, 10, round, false, true, false, 0, 0);
    D::drawRect(5, 5, 20, 20, square, false, true, false, 0, 0);
    EXPECT_EQ(alphaAt(round, 5, 5), 0u);
    EXPECT_EQ(alphaAt(square, 5, 5), 255u);
    EXPECT_EQ(alphaAt(round, 15, 15), 255u);
    // The corner size of 10 is a diameter, so the corners have a radius of 5. Together they lose
    // 100 - 25 pi, about 21.5 of the 400 pixels.
    EXPECT_NEAR(coveredArea(round), 400 - (100 - M_PI * 25), 2);
}

TEST_F(BitmapDrawingUtilitiesPixels, FilledPolygonsCoverTheirOutline) {
    D::fillingOptions(0x00FF00, 1);
    auto diamond = bitmap(32, 32);
    D::drawPolygon(16, 16, 4, 10, diamond, false, true, false, 0);
    expectCoverage(
        diamond, [](double x, double y) { return (std::fabs(x - 16) + std::fabs(y - 16) - 10) / std::sqrt(2.0); },
        "diamond");
    // A square with a corner radius of 10 has diagonals of 20 and an area of 20 x 20 / 2 = 200.
    EXPECT_NEAR(coveredArea(diamond), 200, 2);

    auto hexagon = bitmap(32, 32);
    D::drawPolygon(16, 16, 6, 12, hexagon, false, true, false, 0);
    EXPECT_NEAR(coveredArea(hexagon), 1.5 * std::sqrt(3.0) * 144, 3);
}

TEST_F(BitmapDrawingUtilitiesPixels, RingsHaveHolesAndWedgesTheirSlice) {
    D::fillingOptions(0xFF8800, 1);
    D::strokeOptions(1, 0x000000, 1);
    auto ring = bitmap(48, 48);
    // The sign of the inner radius makes no difference: -10 cuts the same hole as 10, which leaves
    // an area of pi x (400 - 100).
    D::drawRing(24, 24, 0, 360, 20, -10, ring, false, true, false);
    expectCoverage(
        ring, [](double x, double y) {
            double r = std::hypot(x - 24, y - 24);
            return std::max(r - 20, 10 - r);
        }, "full ring");
    EXPECT_EQ(alphaAt(ring, 24, 24), 0u);
    EXPECT_NEAR(coveredArea(ring), M_PI * 300, M_PI * 300 * 0.02);

    // With the outline, the fill shows no seam along angle 0: the pixels there
    // stay the fill colour.
    auto outlined = bitmap(48, 48);
    D::drawRing(24, 24, 0, 360, 20, 10, outlined, true, true, false);
    // This pixel lies on the angle where the ring starts and ends, at a radius of about 15.5,
    // midway between the edges. A stroked seam would turn it black.
    EXPECT_EQ(outlined->getPixel32(39, 24), 0xFFFF8800u);

    auto quarter = bitmap(48, 48);
    // Angles 0 to 90 cover the quarter to the right of and below the centre, hence the extra
    // limits 24 - x and 24 - y.
    D::drawRing(24, 24, 0, 90, 20, 10, quarter, false, true, false);
    expectCoverage(
        quarter, [](double x, double y) {
            double r = std::hypot(x - 24, y - 24);
            return std::max({r - 20, 10 - r, 24 - x, 24 - y});
        }, "quarter ring");

    auto pie = bitmap(48, 48);
    D::drawWedge(true, 24, 24, 0, 90, 20, pie, false, true, false);
    expectCoverage(
        pie, [](double x, double y) { return std::max({std::hypot(x - 24, y - 24) - 20, 24 - x, 24 - y}); },
        "pie slice");
    // Without the centre the arc is closed by its chord x + y = 20.
    auto segment = bitmap(48, 48);
    // Only the part beyond the chord is filled. The chord term is positive on the centre's side,
    // which marks the triangle next to the centre as outside.
    D::drawWedge(false, 24, 24, 0, 90, 20, segment, false, true, false);
    expectCoverage(
        segment,
        [](double x, double y) {
            return std::max({std::hypot(x - 24, y - 24) - 20, (20 - (x - 24) - (y - 24)) / std::sqrt(2.0), 24 - x,
                             24 - y});
        },
        "segment");
}

TEST_F(BitmapDrawingUtilitiesPixels, LinesAndArcsUseTheStroke) {
    D::strokeOptions(3, 0xFF0000, 1);
    auto line = bitmap(32, 20);
    D::lineTo(2, 10, 28, 10, line, false);
    // A stroke 3 wide around y = 10 covers 8.5 to 11.5, so rows 9 and 10 are fully opaque and rows
    // 8 and 11 only half. The loop stays clear of both ends of the line.
    for (int x = 4; x < 27; ++x) {
        EXPECT_EQ(line->getPixel32(x, 9), 0xFFFF0000u) << x;
        EXPECT_EQ(line->getPixel32(x, 10), 0xFFFF0000u) << x;
    }
    EXPECT_EQ(alphaAt(line, 16, 14), 0u);
    EXPECT_EQ(alphaAt(line, 16, 5), 0u);

    auto curve = bitmap(32, 32);
    D::curveTo(2, 30, 16, -26, 30, 30, curve, false);  // its top at (16, 2)
    EXPECT_GT(alphaAt(curve, 16, 2), 0u);
    // A point under the curve stays empty, which shows that the curve is stroked and not filled.
    EXPECT_EQ(alphaAt(curve, 16, 20), 0u);

    D::strokeOptions(2, 0x0000FF, 1);
    auto arc = bitmap(48, 48);
    D::drawArc(24, 24, 0, 90, 20, arc, false);
    // The middle of the arc at 45 degrees lies at 24 + 14.14 = 38.14, so pixel (38, 38) must be
    // touched.
    const double c = 24 + 20 * std::cos(M_PI / 4);
    EXPECT_GT(alphaAt(arc, int(c), int(c)), 0u);
    EXPECT_EQ(alphaAt(arc, 4, 24), 0u);    // angle 180
    EXPECT_EQ(alphaAt(arc, 24, 4), 0u);    // angle 270
    EXPECT_EQ(alphaAt(arc, 24, 24), 0u);   // the centre
    auto backward = bitmap(48, 48);
    // An arc is drawn only toward growing angles, so 90 to 0 leaves the bitmap empty, whereas a
    // wedge accepts either order.
    D::drawArc(24, 24, 90, 0, 20, backward, false);
    EXPECT_EQ(coveredArea(backward), 0);
}

TEST_F(BitmapDrawingUtilitiesPixels, EraseClearsAlphaAndKeepsColours) {
    D::fillingOptions(0x000000, 1);
    auto target = bitmap(32, 32, 0xFF336699);
    D::drawCircle(16, 16, 8, target, false, true, true);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            std::uint32_t p = target->getPixel32(x, y);
            // The colour must survive even where the alpha drops to 0, so this is checked for
            // every pixel.
            EXPECT_EQ(p & 0xFFFFFF, 0x336699u);
            if (d < 7) { EXPECT_EQ(p >> 24, 0u); }
            if (d > 9) { EXPECT_EQ(p >> 24, 255u); }
        }

    // Half an alpha erases half: floor(255 * (256 - m) / 256) for the mask's m.
    D::fillingOptions(0x000000, 0.5);
    auto half = bitmap(8, 8, 0xFF336699);
    D::drawRect(0, 0, 8, 8, half, false, true, true, 0, 0);
    std::uint32_t a = alphaAt(half, 4, 4);
    // Both results are allowed because half of 255 may be rounded either way in the mask: a mask
    // alpha of 127 gives floor(128.49) = 128, and 128 gives floor(127.5) = 127.
    EXPECT_TRUE(a == 127 || a == 128) << a;

    // Erasing a polygon.
    D::fillingOptions(0x000000, 1);
    auto poly = bitmap(32, 32, 0xFF336699);
    D::drawPolygon(16, 16, 4, 10, poly, false, true, true, 0);
    EXPECT_EQ(alphaAt(poly, 16, 16), 0u);
    EXPECT_EQ(alphaAt(poly, 1, 1), 255u);
}

// Erasing one shape gives what the scripting interface's mask clearing gives
// with the shape drawn into a transparent bitmap of the target's size.
TEST_F(BitmapDrawingUtilitiesPixels, EraseMatchesClearingWithAFullSizeMask) {
    using Op = std::function<void(const Bitmap&, bool)>;
    // Each operation runs twice: once erasing directly on the picture, and once drawing normally
    // into an empty bitmap that then serves as the mask. The cases include shapes partly or wholly
    // outside the target, where a smaller mask would have to be clipped.
    const struct {
        const char* what;
        Op op;
    } cases[] = {
        {"rotated rectangle", [](const Bitmap& t, bool e) { D::drawRect(30, 10, 25, 12, t, true, true, e, 33, 1); }},
        {"stroked circle", [](const Bitmap& t, bool e) { D::drawCircle(20, 20, 9.3, t, true, false, e); }},
        {"circle over the edge", [](const Bitmap& t, bool e) { D::drawCircle(-2, 41, 15, t, true, true, e); }},
        {"star", [](const Bitmap& t, bool e) { D::drawStar(40, 24, 5, 6, 15, t, true, true, e, 10); }},
        {"part of a ring", [](const Bitmap& t, bool e) { D::drawRing(32, 24, -40, 250, 18, 9, t, true, true, e); }},
        {"line", [](const Bitmap& t, bool e) { D::lineTo(3, 44, 61, 2, t, e); }},
        {"curve", [](const Bitmap& t, bool e) { D::curveTo(2, 40, 30, -30, 60, 40, t, e); }},
        {"ellipse past every edge", [](const Bitmap& t, bool e) { D::drawEllipse(-10, -10, 90, 70, t, true, true, e, 0, 0); }},
        {"outside", [](const Bitmap& t, bool e) { D::drawRect(100, 100, 5, 5, t, true, true, e, 0, 0); }},
    };
    // Different alphas for fill and stroke make the result depend on how the two overlap, not just
    // on the outline.
    D::fillingOptions(0x000000, 0.75);
    D::strokeOptions(3, 0x000000, 1);
    std::mt19937 rng(4);
    // The noise comes from a fixed seed, so a failure can be repeated. Its alpha is at least 64,
    // which leaves something to erase in every pixel.
    auto start = bitmap(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) start->setPixel32(x, y, rng() | 0x40000000u);
    for (const auto& c : cases) {
        auto erased = start->clone();
        c.op(erased, true);
        auto mask = bitmap(64, 48);
        c.op(mask, false);
        auto want = start->clone();
        com::corvex::behavior::Script::clearImageUsingMask(want, mask, 0, 0);
        EXPECT_TRUE(samePixels(*erased, *want)) << c.what;
    }
}

TEST_F(BitmapDrawingUtilitiesPixels, RecolouringFollowsTheChannelFormula) {
    std::mt19937 rng(2);
    auto target = bitmap(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) target->setPixel32(x, y, rng());
    auto original = target->clone();
    D::colourImage(0.5, 1.5, 1, 0.8, 10, -20, 300, 5, target);
    // The arguments come as red, green, blue, alpha, but the pixel's highest byte is alpha, so the
    // tables are reordered to match the shift below.
    const double mul[4] = {0.8, 0.5, 1.5, 1}, off[4] = {5, 10, -20, 300};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint32_t before = original->getPixel32(x, y), after = target->getPixel32(x, y);
            for (int ch = 0; ch < 4; ++ch) {
                double c = (before >> (24 - 8 * ch)) & 255;
                // The result is clamped to a byte. A green of 10 gives 10 x 1.5 - 20 = -5 and so
                // 0, while an offset of 300 makes blue 255 for any input.
                double want = std::clamp(c * mul[ch] + off[ch], 0.0, 255.0);
                EXPECT_NEAR(double((after >> (24 - 8 * ch)) & 255), want, 1) << x << ',' << y << " channel " << ch;
            }
        }

    D::changeImgColour(0x12AB34, target);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint32_t p = target->getPixel32(x, y);
            EXPECT_EQ(p & 0xFFFFFF, 0x12AB34u);
        }
    auto kept = bitmap(4, 4, 0x80FFFFFF);
    // Only the colour is replaced; the half-transparent alpha of 0x80 stays.
    D::changeImgColour(0x000080, kept);
    EXPECT_EQ(kept->getPixel32(1, 1), 0x80000080u);
}

TEST_F(BitmapDrawingUtilitiesPixels, RotatedImagesTurnAboutTheirPivot) {
    // Each source pixel gets its own colour, red by column and green by row, so a misplaced or
    // mirrored pixel can't pass unnoticed.
    auto source = bitmap(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) source->setPixel32(x, y, 0xFF000000u | (x * 0x40 << 16) | (y * 0x80 << 8) | 7);

    // No turn: a copy at the offset.
    auto plain = bitmap(8, 8), want = bitmap(8, 8);
    // The arguments after the source are the offset, the pivot within the source and the angle in
    // degrees. Without a turn the pivot has no effect.
    D::drawRotatedImage(source, 3, 2, 1, 1, 0, plain, runtime::Dynamic());
    want->copyPixels(*source, source->rect(), platform::Point(3, 2));
    EXPECT_TRUE(samePixels(*plain, *want));

    // A quarter turn about (0, 0), then 2 to the right: source (u, v) lands
    // at (2 - v, u), so target pixel (i, j) shows source pixel (j, 1 - i).
    for (runtime::Dynamic mode : {runtime::Dynamic(), runtime::Dynamic("normal"), runtime::Dynamic(10)}) {
        // An empty mode, the name "normal" and the code 10 must all give the same picture.
        auto turned = bitmap(4, 6);
        D::drawRotatedImage(source, 2, 0, 0, 0, 90, turned, mode);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(turned->getPixel32(i, j), source->getPixel32(j, 1 - i)) << i << ',' << j;
        EXPECT_EQ(alphaAt(turned, 3, 1), 0u);
    }

    // Turning about the source's centre keeps it in place for a half turn.
    auto half = bitmap(4, 2);
    // The pivot (2, 1) is the middle of the 4 x 2 source, so a half turn swaps (x, y) with (3 - x,
    // 1 - y).
    D::drawRotatedImage(source, 0, 0, 2, 1, 180, half, "normal");
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(half->getPixel32(x, y), source->getPixel32(3 - x, 1 - y));

    // Any turn: inside the image every target pixel shows the source pixel
    // its centre maps back to (no smoothing: the nearest, by floor).
    auto big = bitmap(12, 9);
    std::mt19937 rng(8);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) big->setPixel32(x, y, rng() | 0xFF000000u);
    const double deg = 0.01745329251994278;
    for (double degrees : {30.0, -75.0, 200.0}) {
        auto turned = bitmap(40, 40);
        const double px = 3, py = 2, ox = 18, oy = 15;
        D::drawRotatedImage(big, ox, oy, px, py, degrees, turned, runtime::Dynamic());
        const double c = std::cos(degrees * deg), sn = std::sin(degrees * deg);
        int checked = 0;
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 40; ++i) {
                // Undo the shift, then the turn about the pivot.
                double dx = i + 0.5 - ox - px, dy = j + 0.5 - oy - py;
                // This applies the inverse rotation, with the signs of the sine terms swapped, and
                // adds the pivot back to get a position in the source.
                double u = c * dx + sn * dy + px, v = -sn * dx + c * dy + py;
                // Positions within a pixel of the image border are skipped, since the edge of the
                // turned image may cover a target pixel only partly.
                if (u < 1 || v < 1 || u > 11 || v > 8) continue;
                // Close to the boundary between two source pixels, a tiny rounding difference
                // decides which one is shown, so those positions are not judged.
                if (std::fabs(u - std::round(u)) < 1e-3 || std::fabs(v - std::round(v)) < 1e-3) continue;
                ++checked;
                EXPECT_EQ(turned->getPixel32(i, j), big->getPixel32(int(u), int(v)))
                    << degrees << " at " << i << ',' << j;
            }
        // This guards against the two skips above leaving so few pixels that the test would pass
        // without checking much.
        EXPECT_GT(checked, 50);
    }

    // A blend mode by name or code.
    auto added = bitmap(4, 2, 0xFF010101);
    D::drawRotatedImage(source, 0, 0, 0, 0, 0, added, "add");
    // Adding 0x010101 raises each colour byte by one without a carry: 0x408007 becomes 0x418108.
    // The alpha is already 255 and stays there.
    EXPECT_EQ(added->getPixel32(1, 1), source->getPixel32(1, 1) + 0x010101);
}

TEST_F(BitmapDrawingUtilitiesPixels, ReachedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("game.ui.BitmapDrawingUtilities");
    ASSERT_TRUE(cls);
    // Static methods are looked up by name and called without an instance, with the arguments
    // packed into a runtime list as a script would pass them.
    auto call = [&](const char* name, std::vector<runtime::Dynamic> args) {
        runtime::List list;
        for (auto& a : args) list.push_back(a);
        return cls->findStaticMethod(name)->call(nullptr, list);
    };
    auto target = bitmap(16, 16), want = bitmap(16, 16);
    call("fillingOptions", {0x4080C0, 1.0});
    call("drawRect", {2, 3, 5, 6, runtime::Dynamic(target), false, true, false, 0, 0});
    want->fillRect({2, 3, 5, 6}, 0xFF4080C0);
    EXPECT_TRUE(samePixels(*target, *want));

    auto poly = bitmap(16, 16);
    int calls = 0;
    // The drawing function is passed as a runtime function value. It is called once,
    // synchronously, so capturing the local counter by reference is enough.
    runtime::Dynamic draw = runtime::makeFunction([&](const runtime::List&) {
        ++calls;
        D::addPointToPolygon(0, 0);
        D::addPointToPolygon(16, 0);
        D::addPointToPolygon(16, 16);
        D::addPointToPolygon(0, 16);
    });
    call("beginDrawPolygon", {false, true, false, runtime::Dynamic(poly), draw});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coveredArea(poly), 256);
    // The counter holds the four added points; the closing line isn't counted.
    EXPECT_EQ(cls->getStaticByName("pPointCounter").second.toFloat(), 4);

    auto m = std::make_shared<platform::Matrix>();
    // The matrix turns about (10, 0). The point (20, 0) lies 10 to the right of it, and a quarter
    // turn puts it 10 below, at (10, 10).
    call("rotateMatrix", {runtime::Dynamic(m), 10, 0, 90});
    platform::Point p = m->transformPoint({20, 0});
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 10, 1e-9);
}

}  // namespace
