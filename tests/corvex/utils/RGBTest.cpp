/*
 * Checks how colour channels between 0 and 1 turn into packed integers and back, where values are
 * clamped and where they are not, and how copy and lerp treat their target. The second test
 * repeats some of this through the class registry.
 */
#include <gtest/gtest.h>

#include "com/corvex/utils/RGB.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

TEST(UtilsRGB, PackedColourWorkedValues) {
    // 0.5 * 255 is 127.5 and rounds up to 128, which is 0x80. The negative half below rounds away
    // from zero in the same way, to -128.
    EXPECT_EQ(RGB(1, 0.5, 0).get24(), 0xFF8000);
    EXPECT_EQ(RGB(0, 0.5, 0).getG8(), 128);
    EXPECT_EQ(RGB(0, -0.5, 0).getG8(), -128);
    // get24 does not clamp: 2 * 255 = 510 is shifted as it is. setRGBf on the next line does
    // clamp, giving 255, 0 and 128.
    EXPECT_EQ(RGB(2, 0, 0).get24(), 510 << 16);
    EXPECT_EQ(RGB::setRGBf(1.2, -0.1, 0.5), (255 << 16) | (0 << 8) | 128);
    // 0x21 is 33, and 33 / 255 gives this value.
    EXPECT_EQ(RGB::getRf(0x210000), 0.12941176470588234);
    EXPECT_EQ(RGB::getRf(0xFF0000), 1.0);
    // The channel is cut to its low eight bits, so 0x1FF becomes 0xFF.
    EXPECT_EQ(RGB::setB(0, 0x1FF), 0xFF);
    auto a = std::make_shared<RGB>(0, 0, 0), b = std::make_shared<RGB>(1, 1, 1), t = std::make_shared<RGB>();
    a->lerp(b, t, 0.25);
    EXPECT_EQ(t->r, 0.25);
    a->lerp(b, a, 0.5);  // target may be this colour
    EXPECT_EQ(a->g, 0.5);
    a->lerp(nullptr, t, 0.5);  // nothing without the other colour
    // Still 0.25 from the first lerp, so the call with null left the target alone.
    EXPECT_EQ(t->r, 0.25);
    RGB s;
    s.set24(255, 0, 0x1FF);
    EXPECT_EQ(s.b, 1);
    auto copy = std::make_shared<RGB>();
    EXPECT_EQ(s.copy(copy), copy);
    EXPECT_EQ(copy->r, 1);
    EXPECT_EQ(copy->b, 1);
    EXPECT_EQ(s.copy(nullptr), nullptr);
}

TEST(UtilsRGB, ReachedByName) {
    const runtime::ClassInfo* rgb = runtime::classes::find("com.corvex.utils.RGB");
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->getStaticByName("setRGBi").second.call({1, 2, 3}), Dynamic(0x010203));
    EXPECT_FALSE(rgb->getStaticByName("RED").first);  // the colour constants are not served
    auto made = std::dynamic_pointer_cast<RGB>(rgb->create({0.5}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->r, 0.5);
    // Arguments that are not given count as 0.
    EXPECT_EQ(made->b, 0);
    auto target = std::make_shared<RGB>();
    Dynamic got = made->getField("copy").call({Dynamic(target)});
    EXPECT_EQ(got.objectAs<RGB>(), target);
    EXPECT_EQ(target->r, 0.5);
    auto other = std::make_shared<RGB>(1, 1, 1);
    made->getField("lerp").call({Dynamic(other), Dynamic(target), 0.5});
    // Half way from 0.5 to 1 is 0.75; green goes from 0 to 0.5.
    EXPECT_EQ(target->r, 0.75);
    EXPECT_EQ(target->g, 0.5);
}
