#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scripts/enemies/Combat.h"

namespace {

using namespace scripts::enemies;

// The facing codes by angle: each sector takes its upper bound, "3" the
// rest and anything that is no number.
TEST(EnemyCombat, FacingCodesByAngle) {
    const struct {
        double angle;
        const char* code;
    } cases[] = {{0, "3"},      {22.5, "3"},  {22.6, "2"},  {67.5, "2"},   {90, "1"},   {112.5, "1"},
                 {135, "4"},    {180, "7"},   {202.5, "7"}, {225, "8"},    {270, "9"},  {292.5, "9"},
                 {337.5, "6"},  {337.6, "3"}, {-90, "9"},   {-22.5, "6"},  {NAN, "3"}};
    for (const auto& c : cases) EXPECT_EQ(directionOfAngle(c.angle), c.code) << c.angle;
}

// The point ahead of a fighter: 8 along an axis, 5.66 on each for the
// diagonals, nothing for a text that is no code.
TEST(EnemyCombat, TheStrikePointAhead) {
    const struct {
        const char* code;
        double dx, dy;
    } cases[] = {{"1", 0, 8},         {"2", 5.66, 5.66},  {"3", 8, 0},         {"4", -5.66, 5.66}, {"6", 5.66, -5.66},
                 {"7", -8, 0},        {"8", -5.66, -5.66}, {"9", 0, -8},       {"5", 0, 0},        {"", 0, 0}};
    for (const auto& c : cases) {
        double dx = 1, dy = 1;
        aheadOf(c.code, dx, dy);
        EXPECT_EQ(dx, c.dx) << c.code;
        EXPECT_EQ(dy, c.dy) << c.code;
    }
}

// Rounding takes halves up; a roll is never below 0; armour of 0 takes
// nothing, and piercing never adds damage.
TEST(EnemyCombat, RollsAndArmour) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(2.49), 2);
    EXPECT_EQ(damageRoll(3, 0), 3);
    EXPECT_EQ(damageRoll(2.5, 0), 3);
    EXPECT_EQ(damageRoll(-4, 0), 0);
    EXPECT_EQ(damageRoll(NAN, 1), 0);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(armourTakes(0, 5), 0);
        const double a = armourTakes(3, 0);
        EXPECT_TRUE(a >= 0 && a <= 3 && a == std::floor(a)) << a;
        EXPECT_GE(armourTakes(2, 9), 0);
    }
}

// The strike's roll against the normal distribution: with mean 3 and
// deviation 3 and no armour, a strike fails (a roll below 0.5) about one
// time in five (the normal CDF at -0.8333 is 0.2023).
TEST(EnemyCombat, TheDefaultStrikeFailsOneTimeInFive) {
    int fails = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        if (damageRoll(3, 3) < 1) ++fails;
    // The standard normal distribution at (0.5 - 3) / 3, from its table.
    EXPECT_NEAR(double(fails) / n, 0.2023, 0.015);
}

}  // namespace
