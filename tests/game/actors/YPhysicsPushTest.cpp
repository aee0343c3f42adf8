// The push of a moving circle away from a wall segment: its size and way
// against a nearest point found by walking the segment in fine steps, the
// end-point mark it takes from the segment's nearest point, and the cases
// that give no push.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/YCircle.h"
#include "game/actors/YPhysics.h"
#include "game/actors/YPoint2D.h"
#include "game/render/DrawStack.h"

namespace yphysics_push_test {

using game::actors::YCircle;
using game::actors::YPhysics;
using game::actors::YPoint2D;

std::vector<std::string> reportedCodes() {
    std::vector<std::string> out;
    for (const auto& c : *game::render::DrawStack::errorCodes) out.push_back(c.toText());
    return out;
}

class YPhysicsPushTest : public ::testing::Test {
protected:
    void SetUp() override { game::render::DrawStack::resetStatics(); }
    void TearDown() override { game::render::DrawStack::resetStatics(); }
};

/// The nearest point of segment a-b to p, by walking the segment in a
/// million steps.
void walkedNearest(double ax, double ay, double bx, double by, double px, double py, double& qx, double& qy) {
    double best = INFINITY;
    constexpr int STEPS = 1000000;
    for (int i = 0; i <= STEPS; ++i) {
        const double t = double(i) / STEPS;
        const double x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
        const double d = (x - px) * (x - px) + (y - py) * (y - py);
        if (d < best) best = d, qx = x, qy = y;
    }
}

TEST_F(YPhysicsPushTest, TheCircleIsPushedStraightAwayFromTheNearestPointUntilItTouches) {
    const struct {
        const char* name;
        double ax, ay, bx, by, cx, cy, r, dx, dy;
    } cases[] = {
        {"into the middle of a level wall", 0, 0, 100, 0, 50, 10, 8, 0, -5},
        {"into a slanted wall", 0, 0, 60, 80, 40, 30, 12, -3, 2},
        {"past the first end: a diagonal push", 0, 0, 100, 0, -4, 3, 8, 0, 0},
        {"past the second end", 0, 0, 100, 0, 103, -2, 6, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_shared<YPoint2D>(c.ax, c.ay), b = std::make_shared<YPoint2D>(c.bx, c.by);
        auto circle = std::make_shared<YCircle>(c.cx, c.cy, c.r);
        const auto push = YPhysics::collisionOffsetSC(a, b, circle, c.dx, c.dy);
        ASSERT_NE(push, nullptr);
        double qx = 0, qy = 0;
        const double px = c.cx + c.dx, py = c.cy + c.dy;
        walkedNearest(c.ax, c.ay, c.bx, c.by, px, py, qx, qy);
        // Moved by the push, the centre is one radius from the nearest
        // point, on the side it came from.
        const double ex = px + push->x - qx, ey = py + push->y - qy;
        EXPECT_NEAR(std::sqrt(ex * ex + ey * ey), c.r, 1e-3);
        EXPECT_NEAR(push->x * (py - qy) - push->y * (px - qx), 0, 1e-3) << "along the line from the nearest point";
        EXPECT_GT(push->x * (px - qx) + push->y * (py - qy), 0);
        // The mark the nearest point carries goes with the push.
        EXPECT_EQ(push->endpoint_collider, YPhysics::closestPoint(a, b, px, py)->endpoint_collider);
    }
    EXPECT_TRUE(reportedCodes().empty());
}

TEST_F(YPhysicsPushTest, NoPushOutOfReachOnTheSegmentOrWithoutASegmentOrCircle) {
    auto a = std::make_shared<YPoint2D>(0, 0), b = std::make_shared<YPoint2D>(100, 0);
    auto circle = std::make_shared<YCircle>(50, 10, 8);
    EXPECT_EQ(YPhysics::collisionOffsetSC(a, b, circle, 0, 5), nullptr) << "out of reach";
    EXPECT_EQ(YPhysics::collisionOffsetSC(a, b, circle, 0, -10), nullptr) << "the centre on the wall";
    const auto touching = YPhysics::collisionOffsetSC(a, b, circle, 0, -2);
    ASSERT_NE(touching, nullptr) << "exact touching is a push of nothing";
    EXPECT_EQ(touching->x, 0);
    EXPECT_EQ(touching->y, 0);
    EXPECT_TRUE(reportedCodes().empty());

    EXPECT_EQ(YPhysics::collisionOffsetSC(nullptr, b, circle, 0, 0), nullptr);
    EXPECT_EQ(YPhysics::collisionOffsetSC(a, nullptr, circle, 0, 0), nullptr);
    EXPECT_EQ(YPhysics::collisionOffsetSC(a, b, nullptr, 0, 0), nullptr);
    EXPECT_EQ(reportedCodes(), (std::vector<std::string>{"YP02", "YP02", "YP03"}));
}

}  // namespace yphysics_push_test
