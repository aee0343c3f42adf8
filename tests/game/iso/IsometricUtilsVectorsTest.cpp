// Dot products and lengths, angle differences, box overlap, coordinates in
// a basis and the crossing of a ray with a plane.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/iso/IsometricUtils.h"

namespace isometric_utils_vectors_test {

using game::iso::IsometricUtils;

TEST(IsometricUtilsVectorsTest, DotProductsAndLengths) {
    EXPECT_DOUBLE_EQ(IsometricUtils::dotProduct2(1, 2, 3, 4), 11);
    EXPECT_DOUBLE_EQ(IsometricUtils::dotProduct3(1, 2, 3, 4, 5, 6), 32);
    EXPECT_DOUBLE_EQ(IsometricUtils::vectorLength2D(3, 4), 5);
    EXPECT_DOUBLE_EQ(IsometricUtils::vectorLength(2, 3, 6), 7);
    EXPECT_DOUBLE_EQ(IsometricUtils::vectorLength(0, 0, 0), 0);
}

TEST(IsometricUtilsVectorsTest, TheShortestTurnLiesFromMinusAHalfTurnUpToAHalfTurn) {
    struct Turn {
        double a, b, turn;
    };
    const Turn turns[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, -180}, {0, 540, -180}, {0, -180, -180},
                          {90, 90, 0},   {0, 179, 179},  {0, 181, -179}, {-720, 45, 45}, {45, -675, 0}};
    for (const Turn& t : turns) EXPECT_DOUBLE_EQ(IsometricUtils::shortest_angle(t.a, t.b), t.turn) << t.a << " " << t.b;
    // Against a reference by remainder: same turn, modulo whole turns.
    for (double a = -400; a <= 400; a += 23.5)
        for (double b = -400; b <= 400; b += 31.25) {
            const double r = IsometricUtils::shortest_angle(a, b);
            ASSERT_GE(r, -180);
            ASSERT_LT(r, 180);
            ASSERT_NEAR(std::remainder(r - (b - a), 360.0), 0, 1e-9);
        }
}

TEST(IsometricUtilsVectorsTest, BoxesThatOnlyTouchDoNotOverlap) {
    EXPECT_FALSE(IsometricUtils::AABBOverlap(0, 0, 1, 1, 1, 0, 2, 1));
    EXPECT_TRUE(IsometricUtils::AABBOverlap(0, 0, 1, 1, 0.5, 0.5, 2, 2));
    EXPECT_FALSE(IsometricUtils::AABBOverlap(0, 0, 1, 1, 0, 1, 1, 2));
    EXPECT_TRUE(IsometricUtils::AABBOverlap(0, 0, 10, 10, 2, 2, 3, 3));  // inside
    EXPECT_FALSE(IsometricUtils::AABBOverlap(0, 0, 1, 1, 5, 5, 6, 6));
}

TEST(IsometricUtilsVectorsTest, TheStandardBasisGivesThePointsOwnCoordinates) {
    EXPECT_DOUBLE_EQ(IsometricUtils::AABBProjectionX(1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4), 3);
    EXPECT_DOUBLE_EQ(IsometricUtils::AABBProjectionY(1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4), 4);
    EXPECT_DOUBLE_EQ(IsometricUtils::AABBProjection1(1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4), 9);
    EXPECT_DOUBLE_EQ(IsometricUtils::FastAABBProjectionX(1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4, -1), 3);
    EXPECT_DOUBLE_EQ(IsometricUtils::FastAABBProjectionY(1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4, -1), 4);
}

/// The coefficients of P in the rows' basis by Gaussian elimination on the
/// transposed system (alpha R1 + beta R2 + gamma R3 = P).
void solve(const double (&r)[3][3], const double (&p)[3], double (&out)[3]) {
    double m[3][4];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[i][j] = r[j][i];
        m[i][3] = p[i];
    }
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int i = c + 1; i < 3; ++i)
            if (std::fabs(m[i][c]) > std::fabs(m[pivot][c])) pivot = i;
        for (int j = 0; j < 4; ++j) std::swap(m[c][j], m[pivot][j]);
        for (int i = 0; i < 3; ++i) {
            if (i == c) continue;
            const double f = m[i][c] / m[c][c];
            for (int j = c; j < 4; ++j) m[i][j] -= f * m[c][j];
        }
    }
    for (int i = 0; i < 3; ++i) out[i] = m[i][3] / m[i][i];
}

TEST(IsometricUtilsVectorsTest, BasisCoordinatesAgreeWithGaussianEliminationOnRandomBases) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> value(-5, 5);
    for (int n = 0; n < 500; ++n) {
        double r[3][3], p[3];
        for (auto& row : r)
            for (double& v : row) v = value(rng);
        for (double& v : p) v = value(rng);
        const double det = r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                           r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                           r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
        if (std::fabs(det) < 0.5) continue;
        double coef[3];
        solve(r, p, coef);
        const double tol = 1e-8;
        EXPECT_NEAR(IsometricUtils::AABBProjectionX(r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2], r[2][0],
                                                    r[2][1], r[2][2], p[0], p[1], p[2]),
                    coef[1], tol);
        EXPECT_NEAR(IsometricUtils::AABBProjectionY(r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2], r[2][0],
                                                    r[2][1], r[2][2], p[0], p[1], p[2]),
                    coef[2], tol);
        EXPECT_NEAR(IsometricUtils::AABBProjection1(r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2], r[2][0],
                                                    r[2][1], r[2][2], p[0], p[1], p[2]),
                    coef[0] + coef[1] + coef[2], tol);
        // The fast forms with the denominator R3 . (R2 x R1) = -det.
        EXPECT_NEAR(IsometricUtils::FastAABBProjectionX(r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2],
                                                        r[2][0], r[2][1], r[2][2], p[0], p[1], p[2], -det),
                    coef[1], tol);
        EXPECT_NEAR(IsometricUtils::FastAABBProjectionY(r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2],
                                                        r[2][0], r[2][1], r[2][2], p[0], p[1], p[2], -det),
                    coef[2], tol);
    }
}

TEST(IsometricUtilsVectorsTest, AZeroColumnIsGuardedOrNudged) {
    // Rows without x: the sum gives 0 and divides nothing.
    EXPECT_DOUBLE_EQ(IsometricUtils::AABBProjection1(0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 3, 4), 0);
    // The coordinate functions work on the nudged basis: x entries 0.1 and
    // P's x raised by 0.1, which Gaussian elimination confirms.
    const double r[3][3] = {{0.1, 1, 0}, {0.1, 0, 1}, {0.1, 1, 1}};
    const double p[3] = {2.1, 3, 4};
    double coef[3];
    solve(r, p, coef);
    EXPECT_NEAR(IsometricUtils::AABBProjectionX(0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 3, 4), coef[1], 1e-9);
    EXPECT_NEAR(IsometricUtils::AABBProjectionY(0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 3, 4), coef[2], 1e-9);
    EXPECT_TRUE(std::isfinite(IsometricUtils::AABBProjectionX(0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 3, 4)));
    // The fast forms raise only the rows of their numerator: for X the rows
    // R1 and R3, so that P . (R1 x R3) is taken with R1 = (0.1, 1, 0),
    // R3 = (0.1, 1, 1), P = (2.1, 3, 4) and R2 untouched.
    const double x13 = 1 * 1 - 0 * 1, y13 = 0 * 0.1 - 0.1 * 1, z13 = 0.1 * 1 - 1 * 0.1;
    EXPECT_NEAR(IsometricUtils::FastAABBProjectionX(0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 3, 4, 2),
                (2.1 * x13 + 3 * y13 + 4 * z13) / 2, 1e-12);
    // For Y the rows R1 and R2: R2 x R1 with R1 = (0.1, 1, 0), R2 = (0.1, 0, 1).
    const double x21 = 0 * 0 - 1 * 1, y21 = 1 * 0.1 - 0.1 * 0, z21 = 0.1 * 1 - 0 * 0.1;
    EXPECT_NEAR(IsometricUtils::FastAABBProjectionY(0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 3, 4, 2),
                (2.1 * x21 + 3 * y21 + 4 * z21) / 2, 1e-12);
}

TEST(IsometricUtilsVectorsTest, ARayMeetsAPlane) {
    EXPECT_DOUBLE_EQ(IsometricUtils::WFProjectionT(0, 0, 1, 0, 0, 5, 0, 0, 2, 1, 1, 1), 2);
    EXPECT_DOUBLE_EQ(IsometricUtils::WFProjectionX(0, 0, 1, 0, 0, 5, 0, 0, 2, 1, 1, 1), 1);
    EXPECT_DOUBLE_EQ(IsometricUtils::WFProjectionY(0, 0, 1, 0, 0, 5, 0, 0, 2, 1, 1, 1), 1);
    EXPECT_DOUBLE_EQ(IsometricUtils::WFProjectionZ(0, 0, 1, 0, 0, 5, 0, 0, 2, 1, 1, 1), 5);
    // Any slanted plane: the crossing point lies on it.
    const double n[3] = {1, -2, 0.5}, q[3] = {3, 1, -2}, v[3] = {0.2, 0.7, -1}, o[3] = {-4, 6, 9};
    const double x = IsometricUtils::WFProjectionX(n[0], n[1], n[2], q[0], q[1], q[2], v[0], v[1], v[2], o[0], o[1], o[2]);
    const double y = IsometricUtils::WFProjectionY(n[0], n[1], n[2], q[0], q[1], q[2], v[0], v[1], v[2], o[0], o[1], o[2]);
    const double z = IsometricUtils::WFProjectionZ(n[0], n[1], n[2], q[0], q[1], q[2], v[0], v[1], v[2], o[0], o[1], o[2]);
    EXPECT_TRUE(IsometricUtils::pointOnPlane(q[0], q[1], q[2], n[0], n[1], n[2], x, y, z));
    // A ray along the plane never meets it: no finite parameter.
    EXPECT_FALSE(std::isfinite(IsometricUtils::WFProjectionT(0, 0, 1, 0, 0, 5, 1, 0, 0, 1, 1, 1)));
}

}  // namespace isometric_utils_vectors_test
