#include <gtest/gtest.h>

#include "com/corvex/utils/ARGB.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::utils;
using runtime::Dynamic;

TEST(UtilsARGB, PackedColourWorkedValues) {
    EXPECT_EQ(ARGB::setARGBf(1, 1, 0, 0), static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(ARGB::getA(static_cast<int32_t>(0x80000000u)), 128);
    EXPECT_EQ(ARGB::setB(0, 0x1FF), 0x1FF);  // green and blue OR in the whole value
    EXPECT_EQ(ARGB::setR(0, 0x1FF), 0xFF0000);
    EXPECT_EQ(ARGB::setG(0, 0x1FF), 0x1FF00);
    EXPECT_EQ(ARGB::setA(0x123456, 0x1AB), static_cast<int32_t>(0xAB123456u));
    EXPECT_EQ(ARGB::setRGB(static_cast<int32_t>(0xAB000000u), 1, 2, 3), static_cast<int32_t>(0xAB010203u));
    EXPECT_EQ(ARGB::getRGB(static_cast<int32_t>(0xAB010203u)), 0x010203);
    auto c = ARGB::toARGB(static_cast<int32_t>(0x80FF0000u));
    EXPECT_EQ(c->a, 128 * 0.00392156862745098);
    EXPECT_EQ(c->r, 1);
    EXPECT_EQ(c->g, 0);
    EXPECT_EQ(ARGB().get32(), 0);
    ARGB full(1, 1, 1, 1);
    EXPECT_EQ(full.get32(), -1);
    auto x = std::make_shared<ARGB>(0, 0, 0, 0), y = std::make_shared<ARGB>(1, 1, 1, 1);
    x->lerp(y, 0.5, x);  // target may be this colour
    EXPECT_EQ(x->a, 0.5);
    auto copy = std::make_shared<ARGB>();
    EXPECT_EQ(full.copy(copy), copy);
    EXPECT_EQ(copy->a, 1);
}

TEST(UtilsARGB, ReachedByName) {
    const runtime::ClassInfo* argb = runtime::classes::find("com.corvex.utils.ARGB");
    ASSERT_TRUE(argb);
    auto made = std::dynamic_pointer_cast<ARGB>(argb->create({}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get32(), 0);  // transparent black
    auto other = std::make_shared<ARGB>(1, 1, 1, 1), target = std::make_shared<ARGB>();
    // Other, t, then the target: the order differs from RGB's.
    made->getField("lerp").call({Dynamic(other), 0.5, Dynamic(target)});
    EXPECT_EQ(target->a, 0.5);
    EXPECT_EQ(made->getField("copy").call({Dynamic(target)}).objectAs<ARGB>(), target);
    EXPECT_EQ(target->a, 0);
    Dynamic packed = argb->getStaticByName("toARGB").second.call({0x7F000000});
    ASSERT_TRUE(packed.objectAs<ARGB>());
    EXPECT_EQ(packed.objectAs<ARGB>()->getA8(), 127);
}
