/*
 * Packed colours, rounding, integer conversion and general helpers are checked here against fixed
 * numbers. Most comparisons are exact, even for floating point, so a rewritten formula that rounds
 * differently in the last digit fails. Several functions with similar names differ in how they
 * treat values out of range, reversed bounds or NaN, and those differences are pinned side by
 * side.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "com/corvex/utils/ARGB.h"
#include "com/corvex/utils/Mathematics.h"
#include "com/corvex/utils/RGB.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/Utils.h"

using namespace com::corvex::utils;

TEST(UtilsColour, PackedColourWorkedValues) {
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 0x80 in the green byte.
    EXPECT_EQ(RGB(1, 0.5, 0).get24(), 0xFF8000);
    EXPECT_EQ(RGB(0, 0.5, 0).getG8(), 128);
    // -127.5 rounds away from zero to -128, and the byte getter does not limit the result to
    // 0..255.
    EXPECT_EQ(RGB(0, -0.5, 0).getG8(), -128);
    // No limiting here either: 2 * 255 = 510 is shifted as it is and spills over the red byte.
    // setRGBf below limits its arguments first.
    EXPECT_EQ(RGB(2, 0, 0).get24(), 510 << 16);
    EXPECT_EQ(RGB::setRGBf(1.2, -0.1, 0.5), (255 << 16) | (0 << 8) | 128);
    EXPECT_EQ(ARGB::setARGBf(1, 1, 0, 0), static_cast<int32_t>(0xFFFF0000u));
    // 0x21 is 33, and 33 / 255 gives this fraction.
    EXPECT_EQ(RGB::getRf(0x210000), 0.12941176470588234);
    EXPECT_EQ(RGB::getRf(0xFF0000), 1.0);
    // The top bit is also the sign bit, so the shift must not carry the sign down, or alpha would
    // read as -128.
    EXPECT_EQ(ARGB::getA(static_cast<int32_t>(0x80000000u)), 128);
    EXPECT_EQ(RGB::setB(0, 0x1FF), 0xFF);
    EXPECT_EQ(ARGB::setB(0, 0x1FF), 0x1FF);  // green and blue OR in the whole value
    // Red is cut to its low byte, so 0x1FF counts as 0xFF and cannot run into alpha; green on the
    // next line does spill into red.
    EXPECT_EQ(ARGB::setR(0, 0x1FF), 0xFF0000);
    EXPECT_EQ(ARGB::setG(0, 0x1FF), 0x1FF00);
    // 0x1AB is cut to 0xAB, and the old colour bits stay in place.
    EXPECT_EQ(ARGB::setA(0x123456, 0x1AB), static_cast<int32_t>(0xAB123456u));
    EXPECT_EQ(ARGB::setRGB(static_cast<int32_t>(0xAB000000u), 1, 2, 3), static_cast<int32_t>(0xAB010203u));
    EXPECT_EQ(ARGB::getRGB(static_cast<int32_t>(0xAB010203u)), 0x010203);
    auto c = ARGB::toARGB(static_cast<int32_t>(0x80FF0000u));
    EXPECT_EQ(c->a, 128 * 0.00392156862745098);
    EXPECT_EQ(c->r, 1);
    EXPECT_EQ(c->g, 0);
    EXPECT_EQ(ARGB().get32(), 0);
    ARGB full(1, 1, 1, 1);
    // All 32 bits are set, which reads as -1 in a signed integer.
    EXPECT_EQ(full.get32(), -1);
    RGB a(0, 0, 0), b(1, 1, 1), t;
    a.lerp(b, t, 0.25);
    EXPECT_EQ(t.r, 0.25);
    ARGB x(0, 0, 0, 0), y(1, 1, 1, 1);
    x.lerp(y, 0.5, x);  // target may be this colour
    EXPECT_EQ(x.a, 0.5);
    RGB s;
    s.set24(255, 0, 0x1FF);
    // 0x1FF is cut to 255 before the division, so blue is 1 and not slightly above 2.
    EXPECT_EQ(s.b, 1);
}

TEST(UtilsColour, Mathematics) {
    EXPECT_EQ(Mathematics::round(2.5), 3);
    EXPECT_EQ(Mathematics::round(-2.5), -3);
    // Adding 0.5 to the largest double below 0.5 already rounds to 1.0, so this style of rounding
    // yields 1 where 0 would be nearest.
    EXPECT_EQ(Mathematics::round(0.49999999999999994), 1);
    EXPECT_EQ(Mathematics::round(std::nan("")), 0);
    EXPECT_EQ(Mathematics::round(1e300), 0);  // no undefined conversion
    // Reversed bounds are not sorted: 5 is below the stated minimum of 10, so 10 is returned.
    // Utils::clamp sorts them and returns 5 for the same arguments.
    EXPECT_EQ(Mathematics::clamp(5, 10, 0), 10);
    EXPECT_TRUE(std::isnan(Mathematics::fclamp(std::nan(""), 0, 1)));
    // Wraps modulo 2^32, and 4294967297 is 2^32 + 1.
    EXPECT_EQ(toInt32(4294967297.0), 1);
    EXPECT_EQ(toInt32(-2.9), -2);
    // NaN and infinity go to different results, the smallest integer and 0, so they cannot be
    // handled by one common check.
    EXPECT_EQ(toInt32(std::nan("")), INT32_MIN);
    EXPECT_EQ(toInt32(std::numeric_limits<double>::infinity()), 0);
}

TEST(UtilsHelpers, WorkedValues) {
    EXPECT_EQ(Utils::angle(3, 3, 3, 3), 0);
    EXPECT_EQ(Utils::angle(0, 0, 1, 0), 0);
    // The tiny excess over 90 comes from the factor used to turn radians into degrees and is
    // expected exactly. Negative angles are brought into 0..360, as the 270 case shows.
    EXPECT_EQ(Utils::angle(0, 0, 0, 1), 90.00000000000267);
    EXPECT_EQ(Utils::angle(0, 0, -1, 0), 180.00000000000534);
    EXPECT_EQ(Utils::angle(0, 0, 0, -1), 269.9999999999973);
    EXPECT_EQ(Utils::clamp(5, 10, 0), 5);
    EXPECT_EQ(Utils::clamp(-3, 10, 0), 0);
    // NaN ends up at the larger bound whichever way round the bounds are given.
    EXPECT_EQ(Utils::clamp(std::nan(""), 10, 0), 10);
    EXPECT_EQ(Utils::clamp(std::nan(""), 0, 10), 10);
    EXPECT_EQ(Utils::clamp(12, 0, 10), 10);
    // The step of 5 would overshoot, so it stops at the target; 10 towards 0 by 3 has room and
    // gives 7.
    EXPECT_EQ(Utils::approach(9, 10, 5), 10);
    EXPECT_EQ(Utils::approach(10, 0, 3), 7);
    EXPECT_EQ(Utils::sign(-0.0), 0);
    EXPECT_EQ(Utils::sign(-2), -1);
    // Each of the four bytes is blended separately, and 127.5 is cut to 127, which is 0x7F.
    EXPECT_EQ(Utils::colorLerp(0, -1, 0.5), 0x7F7F7F7F);
    EXPECT_EQ(Utils::colorLerp(5, 9, -1), 5);
    EXPECT_EQ(Utils::colorLerp(5, 9, 2), 9);
    EXPECT_EQ(Utils::convertColor(-1), 16777215);
    // 256 is not limited and moves one bit beyond the red byte, giving 2^24.
    EXPECT_EQ(Utils::getColorRGB(256, 0, 0), 16777216);
    EXPECT_EQ(Utils::frames(1, 4), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Utils::frames(4, 1), (std::vector<int32_t>{4, 3, 2, 1}));
    // The third argument is how many frames to skip between two, so 1 means a step of 2, and the
    // end is left out when it is not hit.
    EXPECT_EQ(Utils::frames(1, 6, 1), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(Utils::frames(3, 3), (std::vector<int32_t>{3}));
    EXPECT_EQ(Utils::frames(1, 3, -1), (std::vector<int32_t>{1, 2, 3}));  // no endless loop
    EXPECT_EQ(Utils::distanceRectPoint(5, 5, 0, 0, 10, 10), 0);
    EXPECT_EQ(Utils::distanceRectPoint(5, 15, 0, 0, 10, 10), 5);
    // The nearest corner is (10, 10), so the gaps are 3 and 4 and the distance is 5.
    EXPECT_EQ(Utils::distanceRectPoint(13, 14, 0, 0, 10, 10), 5);
    EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 5, 5, 10, 10), 0);
    EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 10, 0, 5, 5), 0);  // touching, vertical overlap
    EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 13, 14, 5, 5), 5);
    // 20 would map to 200 on the target range and is held at its upper end.
    EXPECT_EQ(Utils::scaleClamp(20, 0, 10, 0, 100), 100);
    EXPECT_EQ(Utils::scale(5, 0, 10, 0, 100), 50);
    EXPECT_FALSE(Utils::toBoolean("True"));
    EXPECT_TRUE(Utils::toBoolean("true"));
}
