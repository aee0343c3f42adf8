// Pseudo-walls: projection onto the sector bitmap and the reverse mapping.

#include <gtest/gtest.h>

#include <cmath>

#include "OrderTestSupport.h"
#include "game/render/PsuedoWall.h"

namespace {

using game::render::PsuedoWall;
using namespace ordertest;

// Corner 0 projects to (0 - 32 + 320, 16 + 112 - 0) = (288, 128) and corner 1, 16 higher, to (288,
// 112). The smallest x and y become the face's position, so corner 0 is stored as (0, 16).
TEST(PsuedoWallTest, AFaceOfABoxProjectsAsTheWorkedExampleSays) {
    PsuedoWall f;
    f.v0_x = 0, f.v0_y = 32, f.v0_z = 0;
    f.v1_x = 0, f.v1_y = 32, f.v1_z = 16;
    f.v2_x = 32, f.v2_y = 32, f.v2_z = 16;
    f.v3_x = 32, f.v3_y = 32, f.v3_z = 0;
    f.setVerticesAt(10 * 32, 7 * 16);
    EXPECT_EQ(f.x, 288);
    EXPECT_EQ(f.y, 112);
    EXPECT_EQ(f.maxX, 320);
    EXPECT_EQ(f.maxY, 144);
    EXPECT_EQ(f.width, 32);
    EXPECT_EQ(f.height, 32);
    EXPECT_EQ(f.origin_x, 32);
    EXPECT_EQ(f.origin_y, 0);
    const std::int32_t corners[] = {f.s0_x, f.s0_y, f.s1_x, f.s1_y, f.s2_x, f.s2_y, f.s3_x, f.s3_y};
    const std::int32_t want[] = {0, 16, 0, 0, 32, 16, 32, 32};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(corners[i], want[i]) << i;
    EXPECT_EQ(f.b0_x, 0);
    EXPECT_EQ(f.b0_y, -16);
    EXPECT_EQ(f.b1_x, 32);
    EXPECT_EQ(f.b1_y, 16);
    // The edges from corner 0 are (0, -16) and (32, 16); -16 * 32 - 0 * 16 = -512. The sign is
    // opposite to that of the outline's area, whose size is the same.
    EXPECT_EQ(f.d, -512);
    EXPECT_EQ(signedArea(quadOf(f)), 512);
    EXPECT_EQ(f.center_x, 16);
    EXPECT_EQ(f.center_y, 32);
    EXPECT_EQ(f.center_z, 8);
}

// Rounding down instead would put corner 0 at (-3, -2), giving s0_x 7 and y -2.
TEST(PsuedoWallTest, NegativeProjectionsAreTruncatedTowardZero) {
    PsuedoWall f;
    // Corner 0 projects to (-2.5 + 0, -1.25 - 0): truncated to (-2, -1).
    f.v0_x = -2.5, f.v0_y = 0, f.v0_z = 0;
    f.v1_x = 10, f.v1_y = 0, f.v1_z = 0;
    f.v2_x = 10, f.v2_y = 10, f.v2_z = 0;
    f.v3_x = 0, f.v3_y = 10, f.v3_z = 0;
    f.setVerticesAt(0, 0);
    EXPECT_EQ(f.x, -10);     // corner 3: 0 - 10
    EXPECT_EQ(f.s0_x, 8);    // -2 - (-10)
    EXPECT_EQ(f.y, -1);      // corner 0: trunc(-1.25)
    EXPECT_EQ(f.s0_y, 0);
}

TEST(PsuedoWallTest, TheReverseMappingFindsCornersAndPointsOfTheFace) {
    // The corners of these boxes all project to whole pixels, so truncation loses nothing and the
    // tight tolerances below can hold.
    const Box boxes[] = {{0, 64, 0, 64, 0, 32}, {-30, 50, 10, 90, -8, 40}, {100, 102, 0, 200, 0, 2}};
    for (const Box& b : boxes)
        for (const auto& f : boxFaces(b)) {
            // s runs from corner 0 to corner 1 and t from corner 0 to corner 3, both from 0 to 1.
            struct {
                std::int32_t a, b;
                double s, t;
            } corners[] = {{f->s0_x, f->s0_y, 0, 0}, {f->s1_x, f->s1_y, 1, 0}, {f->s3_x, f->s3_y, 0, 1},
                           {f->s2_x, f->s2_y, 1, 1}};
            for (const auto& c : corners) {
                EXPECT_NEAR(f->reverse_s(c.a, c.b), c.s, 1e-12);
                EXPECT_NEAR(f->reverse_t(c.a, c.b), c.t, 1e-12);
            }
            // An inner point maps back onto the face's plane, where the view
            // ray through it meets that plane.
            const double X = f->x + (f->s0_x + f->s2_x) / 2.0, Y = f->y + (f->s0_y + f->s2_y) / 2.0;
            // The mapping takes coordinates relative to the face's position, so x and y are
            // subtracted first. The midpoint of the diagonal gives s = t = 0.5.
            const double s = f->reverse_s(X - f->x, Y - f->y), t = f->reverse_t(X - f->x, Y - f->y);
            const double depth = f->reverseProjectionX(s, t) + f->reverseProjectionY(s, t) + f->reverseProjectionZ(s, t);
            // The depth can be dereferenced because each face is perpendicular to one axis and so
            // is never seen edge-on.
            EXPECT_NEAR(depth, *planeDepth(*f, X, Y), 1e-9);
        }
}

TEST(PsuedoWallTest, AFaceWithoutExtentHasNoScreenArea) {
    // A face of a box that is flat along one of the face's edge directions.
    const auto f = face({0, 0, 0}, {0, 0, 0}, {64, 0, 0}, {64, 0, 0});
    // Corners 0 and 1 coincide, so one edge vector is zero and so is the determinant.
    EXPECT_EQ(f->d, 0);
    EXPECT_EQ(signedArea(quadOf(*f)), 0);
    // With a zero determinant no finite pair (s, t) may come out; one non-finite value is enough.
    EXPECT_FALSE(std::isfinite(f->reverse_s(3, 2)) && std::isfinite(f->reverse_t(3, 2)));
    EXPECT_TRUE(PsuedoWall().owner.expired());
}

}  // namespace
