/*
 * Checks the angle, distance, velocity and list helpers of EasyMath against fixed values and the
 * standard library. Two small runtime classes stand in for game actors: one registers the four
 * getters that the helpers look up by name, the other registers nothing and so provokes the
 * failure path. The helper functions wrap plain numbers as actors or lists in Dynamic values,
 * because the code under test takes Dynamic arguments. Most comparisons are exact, so a change in
 * rounding, in the conversion factor or in the order of summing shows up as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/ui/EasyMath.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/List.h"

namespace ui_test {

// Answers the four members that the math helpers call by name.
class Mover : public runtime::Object {
    RUNTIME_CLASS(Mover, runtime::Object)
public:
    double x = 0, y = 0, vx = 0, vy = 0;
    double getXCenter() const { return x; }
    double getYCenter() const { return y; }
    double getXVelocity() const { return vx; }
    double getYVelocity() const { return vy; }
};

// Registers the getters under their own names, so that a Dynamic holding a Mover can be asked for
// them at run time.
RUNTIME_CLASS_TABLE(Mover, "uitest.Mover")
    RUNTIME_METHOD(getXCenter)
    RUNTIME_METHOD(getYCenter)
    RUNTIME_METHOD(getXVelocity)
    RUNTIME_METHOD(getYVelocity)
RUNTIME_CLASS_TABLE_END(Mover)

// Answers none of them.
class Rock : public runtime::Object {
    RUNTIME_CLASS(Rock, runtime::Object)
};

RUNTIME_CLASS_TABLE(Rock, "uitest.Rock")
RUNTIME_CLASS_TABLE_END(Rock)

}  // namespace ui_test

namespace {

using game::ui::EasyMath;
using runtime::Dynamic;

// Velocity defaults to zero, so position tests need give only a place.
Dynamic mover(double x, double y, double vx = 0, double vy = 0) {
    auto m = std::make_shared<ui_test::Mover>();
    m->x = x;
    m->y = y;
    m->vx = vx;
    m->vy = vy;
    return Dynamic(m);
}

Dynamic list(std::vector<Dynamic> v) {
    Dynamic l = Dynamic::newList();
    for (auto& e : v) l.listIn()->push_back(e);
    return l;
}

TEST(EasyMathAngles, DirectionFromTheSecondPointTowardTheFirst) {
    // The degree values come from the factor 57.29577951308402, not from an exact 180/pi: half of
    // pi times it is 90.00000000000267. "radians" leaves the angle as it is, and the unknown unit
    // "anything" gives degrees. In the wrapping row, 2147483647 - (-1) becomes -2147483648, so the
    // direction flips to pi; as a double the difference stays positive and the angle is 0.
    const struct {
        const char* unit;
        Dynamic x1, y1, x2, y2;
        double want;
    } cases[] = {
        {"degrees", 10, 0, 0, 0, 0},
        {"degrees", 0, 10, 0, 0, 90.00000000000267},
        {"degrees", -10, 0, 0, 0, 180.00000000000534},
        {"degrees", 0, -10, 0, 0, -90.00000000000267},
        {"radians", 0, 10, 0, 0, 1.5707963267948966},
        {"radians", 5, 5, 5, 5, 0},
        {"anything", 3.5, 1.0, 1.5, -1.0, 0.7853981633974483 * 57.29577951308402},
        // Null counts 0; a numeric text reads as its number.
        {"radians", Dynamic(), "10", 0, Dynamic(), std::atan2(10, 0)},
        // Two Ints wrap as 32-bit integers before they become floats.
        {"radians", INT32_MAX, 0, -1, 0, M_PI},
        {"radians", double(INT32_MAX), 0, -1, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EasyMath::angle_between_points(c.unit, c.x1, c.y1, c.x2, c.y2), c.want)
            << c.unit << ' ' << c.x1.toText() << ' ' << c.y1.toText() << ' ' << c.x2.toText() << ' ' << c.y2.toText();
}

TEST(EasyMathDistances, BetweenPointsAndBetweenCentres) {
    EXPECT_EQ(EasyMath::distance_between_points(3, 4, 0, 0), 5);
    EXPECT_EQ(EasyMath::distance_between_points(7, 7, 7, 7), 0);
    EXPECT_EQ(EasyMath::distance_between_points(-1.5, 2.0, 1.5, -2.0), 5);
    // The Int difference wraps here too: -2147483648 - 1 becomes 2147483647, not a distance of
    // 2147483649.
    EXPECT_EQ(EasyMath::distance_between_points(INT32_MIN, 0, 1, 0), 2147483647);
    // A fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> d(-1000, 1000);
    for (int i = 0; i < 200; ++i) {
        double x1 = d(rng), y1 = d(rng), x2 = d(rng), y2 = d(rng);
        // std::hypot may round its last bits differently, hence the tolerance. The actor forms
        // below must match the coordinate forms exactly.
        EXPECT_NEAR(EasyMath::distance_between_points(x1, y1, x2, y2), std::hypot(x1 - x2, y1 - y2), 1e-9);
        EXPECT_EQ(EasyMath::distance_to_target(mover(x1, y1), mover(x2, y2)),
                  EasyMath::distance_between_points(x1, y1, x2, y2));
        EXPECT_EQ(EasyMath::angle_to_target("degrees", mover(x1, y1), mover(x2, y2)),
                  EasyMath::angle_between_points("degrees", x1, y1, x2, y2));
    }
    EXPECT_EQ(EasyMath::angle_to_target("radians", mover(0, 10), mover(0, 0)), 1.5707963267948966);
}

// The velocity (3, 4) has length 5. Here the text for radians is "angle (radians)"; "degrees" and
// a null kind both give degrees.
TEST(EasyMathVelocity, SpeedOrDirectionByKind) {
    Dynamic a = mover(0, 0, 3, 4);
    EXPECT_EQ(EasyMath::velocity_calc("magnitude", a), 5);
    EXPECT_EQ(EasyMath::velocity_calc("angle (radians)", a), std::atan2(4, 3));
    EXPECT_EQ(EasyMath::velocity_calc("degrees", a), std::atan2(4, 3) * 57.29577951308402);
    EXPECT_EQ(EasyMath::velocity_calc(Dynamic(), a), std::atan2(4, 3) * 57.29577951308402);
    EXPECT_EQ(EasyMath::velocity_calc("magnitude", mover(0, 0, 0, 0)), 0);
}

TEST(EasyMathActors, WithoutTheMembersTheCallFails) {
    Dynamic rock(std::make_shared<ui_test::Rock>());
    // An object without the getters, a null and a plain number must end in the same failure value.
    for (const Dynamic& bad : {rock, Dynamic(), Dynamic(5)}) {
        try {
            EasyMath::distance_to_target(mover(0, 0), bad);
            ADD_FAILURE() << "no failure for " << bad.toText();
        } catch (const runtime::Failure& f) {
            EXPECT_EQ(f.value().toText(), "Null Function Pointer");
        }
        EXPECT_THROW(EasyMath::velocity_calc("magnitude", bad), runtime::Failure);
    }
}

// The engine's actor, which the behaviours pass, answers the four names.
TEST(EasyMathActors, TheEngineActorAnswersTheNamesCalled) {
    const runtime::ClassInfo* actor = runtime::classes::find("com.corvex.models.Actor");
    // Stops the test here if the class is not registered, since the loop would go through a null
    // pointer.
    ASSERT_TRUE(actor);
    for (const char* name : {"getXCenter", "getYCenter", "getXVelocity", "getYVelocity"})
        EXPECT_TRUE(actor->lookupMethod(name)) << name;
}

TEST(EasyMathLists, EmptyListsAndTies) {
    // An empty list averages to 0 instead of dividing by zero. A null element counts as 0 yet
    // still counts as an element: null and 4 average to 2.
    const struct {
        std::vector<Dynamic> elements;
        double min, max, avg;
    } cases[] = {
        {{}, 0, 0, 0},
        {{2, 2}, 2, 2, 2},
        {{-5, -2}, -5, -2, -3.5},
        {{1, 2}, 1, 2, 1.5},
        {{Dynamic(), 4}, 0, 4, 2},
        {{"3", 1.5}, 1.5, 3, 2.25},
    };
    for (const auto& c : cases) {
        Dynamic l = list(c.elements);
        EXPECT_EQ(EasyMath::min_list(l), c.min) << l.toText();
        EXPECT_EQ(EasyMath::max_list(l), c.max) << l.toText();
        EXPECT_EQ(EasyMath::avg_list(l), c.avg) << l.toText();
    }
    // A not-a-number element never replaces the running value; as the first
    // it stays.
    EXPECT_EQ(EasyMath::max_list(list({1.0, NAN, 3.0})), 3);
    // Comparisons with NaN are false, so 1.0 cannot displace a NaN that came first.
    EXPECT_TRUE(std::isnan(EasyMath::min_list(list({NAN, 1.0}))));
    // What is no list counts as empty.
    EXPECT_EQ(EasyMath::max_list(Dynamic()), 0);
    // A text is not read as a list of characters, nor as the number 123.
    EXPECT_EQ(EasyMath::avg_list(Dynamic("123")), 0);
}

TEST(EasyMathLists, AgreeWithTheStandardAlgorithms) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> d(-1e6, 1e6);
    // Starts at one element, because std::min_element on an empty range returns the end, which
    // must not be dereferenced.
    for (int n = 1; n < 60; ++n) {
        std::vector<double> v(n);
        for (double& e : v) e = d(rng);
        std::vector<Dynamic> elements(v.begin(), v.end());
        // Every third list starts with an Int among Floats. The cast cuts toward zero, so the
        // expected value is cut the same way with std::trunc.
        if (n % 3 == 0) elements[0] = Dynamic(static_cast<std::int32_t>(v[0])), v[0] = std::trunc(v[0]);
        Dynamic l = list(elements);
        EXPECT_EQ(EasyMath::min_list(l), *std::min_element(v.begin(), v.end()));
        EXPECT_EQ(EasyMath::max_list(l), *std::max_element(v.begin(), v.end()));
        // Exact equality holds only while both sides add from first to last; another order could
        // round differently.
        EXPECT_EQ(EasyMath::avg_list(l), std::accumulate(v.begin(), v.end(), 0.0) / n);
    }
}

}  // namespace
