// The solver's quick answers that a move is out of reach (a wall segment of
// the circle's move, another circle along one axis) against the exact
// tests they stand in front of, over random moves, many of them grazing
// the limit.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/actors/YPhysics.h"
#include "game/actors/YPoint2D.h"
#include "game/iso/IsometricUtils.h"
#include "game/render/DrawStack.h"

namespace yphysics_clear_test {

using game::actors::YPhysics;
using game::actors::YPoint2D;
using game::iso::IsometricUtils;

class YPhysicsClearTest : public ::testing::Test {
protected:
    void SetUp() override { game::render::DrawStack::resetStatics(); }
    void TearDown() override { game::render::DrawStack::resetStatics(); }

    std::mt19937 random{104};
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
};

TEST_F(YPhysicsClearTest, ASegmentClearOfTheMoveIsNeitherCrossedNorPushing) {
    int clear = 0, near = 0;
    for (int i = 0; i < 50000; ++i) {
        const double cx = uniform(0, 2048), cy = uniform(0, 2048), r = uniform(1, 16);
        const double dx = uniform(-40, 40), dy = uniform(-40, 40);
        // Segments about the move, ends often just beyond the circle's
        // reach on either side of it, some of them upright or level.
        const double spread = r + uniform(0, 3);
        double ax = cx + uniform(-spread, spread) + (i % 3 == 0 ? dx : 0);
        double ay = cy + uniform(-spread, spread) + (i % 5 == 0 ? dy : 0);
        double bx = ax + uniform(-64, 64), by = ay + uniform(-64, 64);
        if (i % 7 == 0) bx = ax;
        if (i % 11 == 0) by = ay;
        if (!YPhysics::segmentClearOfMove(ax, ay, bx, by, cx, cy, r, dx, dy)) {
            ++near;
            continue;
        }
        ++clear;
        const YPoint2D a(ax, ay), b(bx, by);
        double ox = 0, oy = 0;
        ASSERT_FALSE(IsometricUtils::linesIntersect(ax, ay, bx, by, cx, cy, cx + dx, cy + dy))
            << ax << "," << ay << " " << bx << "," << by << " circle " << cx << "," << cy << " r " << r;
        ASSERT_FALSE(YPhysics::pushSegmentCircle(a, b, {cx, cy, r}, dx, dy, ox, oy))
            << ax << "," << ay << " " << bx << "," << by << " circle " << cx << "," << cy << " r " << r;
    }
    EXPECT_GT(clear, 1000);
    EXPECT_GT(near, 1000);
    // A point of a segment is never clear: its report is made.
    EXPECT_FALSE(YPhysics::segmentClearOfMove(500, 500, 500, 500, 0, 0, 8, 1, 1));
    EXPECT_TRUE(YPhysics::segmentClearOfMove(500, 500, 600, 500, 0, 0, 8, 1, 1));
}

TEST_F(YPhysicsClearTest, CirclesClearAlongAnAxisAreOutOfContact) {
    int clear = 0, touching = 0;
    for (int i = 0; i < 50000; ++i) {
        const double r1 = uniform(0, 16), r2 = uniform(0, 16), frac = i % 2 ? 0.6 : 1.0;
        const double contact = (r2 + r1) * frac;
        const double x1 = uniform(0, 2048), y1 = uniform(0, 2048), dx = uniform(-4, 4), dy = uniform(-4, 4);
        // The other centre about the contact distance from the moved one.
        const double angle = uniform(0, 2 * M_PI), distance = contact * uniform(0.98, 1.02);
        const double x2 = x1 + dx - distance * std::cos(angle), y2 = y1 + dy - distance * std::sin(angle);
        const double ex = x1 - x2 + dx, ey = y1 - y2 + dy;
        const bool inContact = contact > std::sqrt(ex * ex + ey * ey);
        touching += inContact;
        if (!YPhysics::clearAlongAxis(x1, y1, r1, x2, y2, r2, dx, dy, frac)) continue;
        ++clear;
        ASSERT_FALSE(inContact) << x1 << "," << y1 << " against " << x2 << "," << y2;
    }
    EXPECT_GT(clear, 1000);
    EXPECT_GT(touching, 1000);
}

}  // namespace yphysics_clear_test
