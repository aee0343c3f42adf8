// The game actor's facing: angles to direction codes and back, turning,
// the angle to another actor, the fields of view and the closeness tests.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "game/actors/YActor.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/map/MapNode.h"
#include "runtime/Statics.h"

namespace {

using game::actors::YActor;
using game::actors::YCircle;
using game::actors::YCylinder;
using game::map::MapNode;

class YActorFacingTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::resetAllStatics(); }
    void TearDown() override { runtime::resetAllStatics(); }

    /// A map of 32-pixel tiles and 16-pixel levels, current.
    std::shared_ptr<MapNode> currentMap() {
        auto m = MapNode::create("facing");
        m->tileSize = 32;
        m->tileDepth = 16;
        MapNode::currentMap = m;
        return m;
    }
    /// An actor on the map at the point, with a footprint of that radius.
    static std::shared_ptr<YActor> at(const std::shared_ptr<MapNode>& m, double x, double y, double z,
                                      double radius = 0) {
        auto a = std::make_shared<YActor>();
        a->map = m;
        a->gx = x, a->gy = y, a->gz = z;
        a->bounding_cyl = std::make_shared<YCylinder>(std::make_shared<YCircle>(x, y, radius), 16);
        return a;
    }
};

TEST_F(YActorFacingTest, AnglesNameTheirSectorsCorrectedOnce) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double angle;
        int code;
    } rows[] = {
        {0, 3},      {359, 3},   {22.4, 3},  {22.5, 2},  {67.4, 2},    {67.5, 1},   {90, 1},
        {135, 4},    {180, 7},   {225, 8},   {270, 9},   {315, 6},     {337.4, 6},  {337.5, 3},
        {382.4, 3},  {382.5, 2}, {742.4, 3}, {742.5, 0}, {-10, 3},     {-337.6, 2}, {-337.5, 2},
        {-370, 2},   {-382.4, 2}, {-382.5, 0}, {-1000, 0}, {nan, 0},  {inf, 0},    {-inf, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.angle);
        EXPECT_EQ(YActor::codeOfAngle(r.angle), r.code);
        YActor a;
        a.direction = 5;
        a.setDirectionToAngle(r.angle);
        EXPECT_EQ(a.getDirection(), r.code);
    }
    // Each code's angle, and the codes that have none.
    const double angles[10] = {0, 90, 45, 0, 135, 0, 315, 180, 225, 270};
    for (int code = 0; code < 10; ++code) EXPECT_EQ(YActor::angleOfCode(code), angles[code]) << code;
    EXPECT_EQ(YActor::angleOfCode(-1), 0);
    EXPECT_EQ(YActor::angleOfCode(10), 0);
}

TEST_F(YActorFacingTest, TurningAndFacingPoints) {
    const auto m = currentMap();
    struct Row {
        int from;
        double turn;
        int to;
    } turns[] = {{2, 90, 4}, {3, -90, 9}, {7, 180, 3}, {1, 45, 4}, {12, 0, 3}};
    for (const Row& r : turns) {
        auto a = at(m, 0, 0, 0);
        a->direction = r.from;
        a->turn_by(r.turn);
        EXPECT_EQ(a->getDirection(), r.to) << r.from << " by " << r.turn;
    }
    struct Point {
        double x, y;
        int code;
    } points[] = {{10, 0, 3}, {10, 10, 2}, {0, 10, 1}, {-10, 10, 4}, {-10, 0, 7},
                  {-10, -10, 8}, {0, -10, 9}, {10, -10, 6}, {100, 0, 3}};
    for (const Point& p : points) {
        auto a = at(m, 0, 0, 0);
        a->gx = 100, a->gy = 50;
        a->setDirectionToPoint(100 + p.x, 50 + p.y);
        EXPECT_EQ(a->getDirection(), p.code) << p.x << "," << p.y;
    }
}

TEST_F(YActorFacingTest, AngleToAndFieldsOfView) {
    const auto m = currentMap();
    const auto a = at(m, 0, 0, 0);
    struct Row {
        double bx, by, angle;
    } rows[] = {{0, 10, 90}, {0, 0, 0}, {10, 0, 0}, {-10, 0, 180}, {0, -10, 270}, {10, -10, 315}};
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(a->angle_to(at(m, r.bx, r.by, 0)), r.angle) << r.bx << "," << r.by;

    // Facing code 3 (0 degrees): the default field is 60 degrees either side.
    a->direction = 3;
    const double rad = 3.14159265358979323846 / 180;
    struct Fov {
        double degrees, hfov;
        bool h;
    } fovs[] = {{60, 0, true}, {61, 0, false}, {-60, 0.5, true}, {-61, 0.99, false},
                {10, 1, false}, {0.5, 1, true},  {170, 170, true}, {190, 180, true}};
    for (const Fov& f : fovs) {
        const auto b = at(m, 100 * std::cos(f.degrees * rad), 100 * std::sin(f.degrees * rad), 0);
        EXPECT_EQ(a->is_facing_h(b, f.hfov), f.h) << f.degrees << " within " << f.hfov;
    }
    // The vertical field: the eye half a level (8) above the foot point.
    struct Vertical {
        double bx, bz, vfov;
        bool v;
    } verticals[] = {
        {10, -8, 0, true},                  // level with the eye
        {10, 10 * std::tan(59.9 * rad) - 8, 0, true},
        {10, 10 * std::tan(60.1 * rad) - 8, 0, false},
        {10, 10 * std::tan(30 * rad) - 8, 29.9, false},
        {10, -10 * std::tan(45 * rad) - 8, 45.5, true},  // below the eye
        {0, 50, 0, false},                  // straight above
    };
    for (const Vertical& v : verticals) {
        const auto b = at(m, v.bx, 0, v.bz);
        EXPECT_EQ(a->is_facing_v(b, v.vfov), v.v) << v.bx << "," << v.bz << " within " << v.vfov;
        EXPECT_EQ(a->is_facing(b, 0, v.vfov), v.v);
    }
    // The vertical test follows only a passing horizontal one.
    EXPECT_FALSE(a->is_facing(at(m, -10, 0, -8)));
    EXPECT_TRUE(a->is_facing_v(at(m, -10, 0, -8)));
    // At one point with no level height the eye sees the target.
    m->tileDepth = 0;
    EXPECT_TRUE(a->is_facing(at(m, 0, 0, 0)));
    EXPECT_FALSE(a->is_facing(nullptr));
}

TEST_F(YActorFacingTest, ProximityAndClosenessOnThirtyTwoPixelTiles) {
    const auto m = currentMap();
    // Radii 5 and 5: the footprints' gap is the distance less 6.
    struct Row {
        double bx, by, bz;
        double gap;
        bool close, closeReach1, closeToObject;
    } rows[] = {
        {3, 4, 0, 0, true, true, true},          // overlapping: no negative gap
        {3, 4, 6, 0, true, true, true},          // 6 levels apart: within 0.375 * 16
        {3, 4, 6.5, 0, false, false, true},      // beyond 6 but within 8
        {3, 4, 8.5, 0, false, false, false},     //
        {12, 0, 0, 6, true, true, false},        // 0.375 * 32 = 12 > 6
        {18, 0, 0, 12, false, true, false},      // 12 is not below 12; reach 1: 32 > 12
        {8, 0, 0, 2, true, true, true},          // 2 < 2.016
        {8.1, 0, 0, 2.1, true, true, false},     //
    };
    const auto a = at(m, 0, 0, 0, 5);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.bx << "," << r.by << "," << r.bz);
        const auto b = at(m, r.bx, r.by, r.bz, 5);
        EXPECT_NEAR(a->proximity_to(b), r.gap, 1e-9);
        EXPECT_EQ(a->z_proximity_to(b), r.bz);
        EXPECT_EQ(a->is_close_to(b), r.close);
        EXPECT_EQ(a->is_close_to(b, 1), r.closeReach1);
        EXPECT_EQ(a->is_close_to_object(b), r.closeToObject);
    }
    // Without a current map nothing is close.
    MapNode::currentMap = nullptr;
    EXPECT_FALSE(a->is_close_to(at(m, 0, 0, 0, 5)));
}

}  // namespace
