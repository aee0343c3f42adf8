// What every behaviour reads alike: values as numbers and whole numbers,
// and the text of a number.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scripts/BehaviorSupport.h"

namespace {

using runtime::Dynamic;
using namespace scripts::support;

TEST(BehaviorSupport, ValuesReadAsNumbersAndWholeNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Dynamic value;
        double number;
        // The fraction is dropped towards zero (-2.75 gives -2), NaN gives 0, and a number beyond
        // 32 bits stops at the nearest limit, so 1e12 gives 2147483647.
        std::int32_t whole;
    } cases[] = {
        {Dynamic(2.75), 2.75, 2},        {Dynamic(-2.75), -2.75, -2},     {Dynamic(true), 1, 1},
        {Dynamic(), 0, 0},               {Dynamic(std::string("12px")), 12, 12},
        {Dynamic(std::string("x")), nan, 0}, {Dynamic(1e12), 1e12, 2147483647}, {Dynamic(-1e12), -1e12, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toText());
        const double n = numberOf(c.value);
        // NaN equals nothing, itself included, so EXPECT_DOUBLE_EQ would fail on the "x" row even
        // for a right result.
        if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(n));
        else EXPECT_DOUBLE_EQ(n, c.number);
        // wholeOf takes the number already read, so "12px" reaches it as 12.
        EXPECT_EQ(wholeOf(n), c.whole);
    }
    EXPECT_EQ(numberText(3), "3");
    EXPECT_EQ(numberText(0.25), "0.25");
    // At this size the text is in exponent form, with the plus sign kept.
    EXPECT_EQ(numberText(1e21), "1e+21");
}

}  // namespace
