/*
 * Checks how a textual joystick identifier is decoded into numbers, that equal texts share one
 * cached object, and that the class gives the same results when reached by name through the
 * registry.
 */
#include <gtest/gtest.h>

#include "com/corvex/input/JoystickButton.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace joystick_button_test {
namespace {

using com::corvex::JoystickButton;
using runtime::Dynamic;

// The numbers are pad, kind (0 axis, 1 hat, 2 button), then the button, or an index and a
// direction. For hats the index is 0 for horizontal and 1 for vertical, so "0, up hat" gives 0, 1,
// 1, -1. Malformed text still decodes: an unreadable pad becomes 0, "7" serves as both pad and
// button, a missing plus sign means -1, and a number that is too large stops at 2147483647.
TEST(JoystickButtonIds, DecodesIdentifiers) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"0, 3", {0, 2, 3}},          {"2, 12", {2, 2, 12}},       {"1, +axis 0", {1, 0, 0, 1}},
        {"1, -axis 0", {1, 0, 0, -1}}, {"3, +axis 5", {3, 0, 5, 1}}, {"0, up hat", {0, 1, 1, -1}},
        {"0, down hat", {0, 1, 1, 1}}, {"0, left hat", {0, 1, 0, -1}}, {"0, right hat", {0, 1, 0, 1}},
        {"0, sideways hat", {0, 1, 0, 0}}, {"x, 3", {0, 2, 3}},    {"0x10, 0x1f", {16, 2, 31}},
        {"7", {7, 2, 7}},              {"axis", {0, 0, 0, -1}},     {"99999999999, 2", {2147483647, 2, 2}},
    };
    for (const auto& [id, a] : cases) {
        auto b = JoystickButton::fromID(id);
        EXPECT_EQ(b->id, id);
        EXPECT_EQ(b->a, a) << id;
    }
}

// Identity follows the exact text. The extra blank in "4,  1" makes a second object with the same
// numbers, and equals() still tells the two apart.
TEST(JoystickButtonIds, OneObjectPerIdentifier) {
    auto a = JoystickButton::fromID("4, 1");
    EXPECT_EQ(JoystickButton::fromID("4, 1"), a);
    auto b = JoystickButton::fromID("4,  1");
    EXPECT_NE(b, a);
    EXPECT_EQ(b->a, a->a);
    EXPECT_FALSE(a->equals(b));
    EXPECT_TRUE(a->equals(a));
    EXPECT_FALSE(a->equals(nullptr));
    EXPECT_EQ(JoystickButton::cacheFromID.at("4, 1"), a);
}

TEST(JoystickButtonIds, AnswersByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.JoystickButton");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->getStaticByName("BUTTON").second.toInt(), 2);
    EXPECT_FALSE(cls->setStaticByName("BUTTON", Dynamic(5))) << "the kinds are constants";
    auto b = cls->getStaticByName("fromID").second.call({Dynamic("1, -axis 2")}).objectAs<JoystickButton>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b, JoystickButton::fromID("1, -axis 2"));
    EXPECT_EQ(b->getFieldByName("a").toText(), "[1,0,2,-1]");
    EXPECT_TRUE(b->getFieldByName("equals").call({Dynamic(JoystickButton::fromID("1, -axis 2"))}).toBool());
    EXPECT_FALSE(b->getFieldByName("equals").call({Dynamic("1, -axis 2")}).toBool()) << "a text is no identifier";
    auto fresh = cls->create({});
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getFieldByName("id").toText(), "");
}

}  // namespace
}  // namespace joystick_button_test
