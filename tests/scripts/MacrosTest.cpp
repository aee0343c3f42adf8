// The arrow tables against a reference built from the screen directions
// of the four arrows.

#include <gtest/gtest.h>

#include <cmath>

#include "scripts/Macros.h"

namespace {

using scripts::Macros;

TEST(Macros, EveryMaskAgainstTheArrowsScreenDirections) {
    // Screen directions (right, down) and grid steps of up, right, down, left.
    const int screenX[] = {0, 1, 0, -1}, screenY[] = {-1, 0, 1, 0};
    const int gridX[] = {-1, 1, 1, -1}, gridY[] = {-1, -1, 1, 1};
    for (int mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        int keys = 0, sx = 0, sy = 0, gx = 0, gy = 0;
        for (int k = 0; k < 4; ++k)
            if (mask & (1 << k)) ++keys, sx += screenX[k], sy += screenY[k], gx += gridX[k], gy += gridY[k];
        // One arrow, or two at right angles; opposing arrows and three or
        // four give no direction.
        const bool moves = keys == 1 || (keys == 2 && (sx != 0 && sy != 0));
        const int code = moves ? 5 + sx - 3 * sy : 0;
        EXPECT_EQ(Macros::directionCode(mask), code);
        const double len = std::hypot(gx, gy);
        const double wantX = moves ? gx / len : 0, wantY = moves ? gy / len : 0;
        EXPECT_NEAR(Macros::xDirKey(mask), wantX, 5e-4);
        EXPECT_NEAR(Macros::yDirKey(mask), wantY, 5e-4);
        // The code's step points the other way from its keys' step.
        if (moves) {
            EXPECT_EQ(Macros::xDir(code), -Macros::xDirKey(mask));
            EXPECT_EQ(Macros::yDir(code), -Macros::yDirKey(mask));
        }
    }
    // The diagonal component is 0.707 exactly.
    EXPECT_EQ(Macros::xDirKey(1), -0.707);
    EXPECT_EQ(Macros::yDir(8), 0.707);
}

TEST(Macros, IndicesOutsideTheTablesGiveZero) {
    for (int i : {-1, 10, 16, 1000}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Macros::directionCode(i), 0);
        EXPECT_EQ(Macros::xDirKey(i), 0);
        EXPECT_EQ(Macros::yDirKey(i), 0);
        EXPECT_EQ(Macros::xDir(i), 0);
        EXPECT_EQ(Macros::yDir(i), 0);
    }
    EXPECT_EQ(Macros::xDir(5), 0);
    EXPECT_EQ(Macros::yDir(5), 0);
}

}  // namespace
