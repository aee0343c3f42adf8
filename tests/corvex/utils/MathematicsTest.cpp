/*
 * Checks rounding, clamping and 32-bit conversion at their edges: halves, NaN, infinity, crossed
 * bounds and values out of range.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "com/corvex/utils/Mathematics.h"
#include "com/corvex/utils/ToInt32.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

TEST(UtilsMathematics, RoundingAndClamping) {
    EXPECT_EQ(Mathematics::round(2.5), 3);
    EXPECT_EQ(Mathematics::round(-2.5), -3);
    // The largest double below one half; adding 0.5 to it already gives 1.0 in double arithmetic.
    EXPECT_EQ(Mathematics::round(0.49999999999999994), 1);
    EXPECT_EQ(Mathematics::round(std::nan("")), 0);
    EXPECT_EQ(Mathematics::round(1e300), 0);  // no undefined conversion
    // With crossed bounds the first one, 10, wins.
    EXPECT_EQ(Mathematics::clamp(5, 10, 0), 10);
    EXPECT_TRUE(std::isnan(Mathematics::fclamp(std::nan(""), 0, 1)));
    // 2^32 + 1 wraps round to 1.
    EXPECT_EQ(toInt32(4294967297.0), 1);
    EXPECT_EQ(toInt32(-2.9), -2);
    EXPECT_EQ(toInt32(std::nan("")), INT32_MIN);
    EXPECT_EQ(toInt32(std::numeric_limits<double>::infinity()), 0);
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.Mathematics");
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->getStaticByName("round").second.call({2.5}), Dynamic(3));
}
