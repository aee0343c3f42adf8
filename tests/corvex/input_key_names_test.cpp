/*
 * Checks the lookups between key names and key codes, and the decoding of joystick button
 * identifiers. Key answers unknown input with 0 or an empty optional. JoystickButton::fromID turns
 * text into a vector of integers and returns the same object for the same text, so buttons can be
 * compared by pointer.
 */
#include <gtest/gtest.h>

#include <set>

#include "com/corvex/Control.h"
#include "com/corvex/JoystickButton.h"
#include "com/corvex/Key.h"

namespace {

using com::corvex::Control;
using com::corvex::JoystickButton;
using com::corvex::Key;

TEST(InputKeyNames, KeyFromNameIsExact) {
    // Names match exactly, without trimming or case folding. The digit key is NUMBER_0 here but
    // "0" in nameOfKey, so a displayed name can't in general be looked up again.
    const std::pair<const char*, int> cases[] = {
        {"LEFT", 37},     {"NUMBER_0", 48}, {"A", 65},         {"F15", 126},      {"QUOTE", 222},
        {"COMMAND", 15},  {"NUMPAD", 21},   {"NUMPAD_ENTER", 108}, {"NUMPAD_9", 105}, {"LEFTBRACKET", 219},
        {"left", 0},      {" LEFT", 0},     {"LEFT ", 0},      {"", 0},           {"0", 0},
        {"DIGIT_0", 0},   {"LEFT_BRACKET", 0}, {"F16", 0},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(Key::keyFromName(name), code) << name;
}

TEST(InputKeyNames, TableHasOneNamePerCode) {
    EXPECT_EQ(Key::keyboardNameMap.size(), 101u);
    // The set drops repeated codes, so equal sizes prove that no two names share one.
    std::set<int> codes;
    for (const auto& [name, code] : Key::keyboardNameMap) codes.insert(code);
    EXPECT_EQ(codes.size(), 101u);
}

TEST(InputKeyNames, NameOfKey) {
    const std::pair<int, const char*> cases[] = {
        {112, "F1"},       {123, "F12"},        {126, "F15"},  {96, "NUMPAD 0"}, {97, "NUMPAD 1"},
        {106, "NUMPAD MULTIPLY"}, {111, "NUMPAD DIVIDE"}, {65, "A"}, {48, "0"}, {33, "PAGE UP"},
        {20, "CAPS LOCK"}, {13, "ENTER"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(Key::nameOfKey(code), text) << code;
    EXPECT_EQ(Key::nameOfKey(186), std::string(1, static_cast<char>(186)));
    EXPECT_EQ(Key::nameOfKey(18), std::string(1, static_cast<char>(18)));
    // A negative code wraps by 256: -191 + 256 = 65, which is 'A'. -257 lies beyond that range.
    EXPECT_EQ(Key::nameOfKey(-191), std::string(1, 'A'));
    EXPECT_FALSE(Key::nameOfKey(300).has_value());
    EXPECT_FALSE(Key::nameOfKey(-257).has_value());
}

TEST(InputJoystickButton, DecodesIdentifiers) {
    // The vector holds device, kind (0 axis, 1 hat, 2 button) and details: "up hat" is axis 1,
    // sign -1. An unreadable number becomes 0, a huge one stops at 2147483647, and "7" without a
    // comma supplies both device and button.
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

TEST(InputJoystickButton, OneObjectPerIdentifier) {
    auto a = JoystickButton::fromID("4, 1");
    EXPECT_EQ(JoystickButton::fromID("4, 1"), a);
    // The second space makes a different identifier and so a different object, though both decode
    // alike.
    auto b = JoystickButton::fromID("4,  1");
    EXPECT_NE(b, a);
    EXPECT_EQ(b->a, a->a);
    EXPECT_FALSE(a->equals(*b));
    EXPECT_TRUE(a->equals(*a));
}

TEST(InputJoystickButton, NewControlIsIdle) {
    Control c("jump");
    EXPECT_EQ(c.name, "jump");
    EXPECT_TRUE(c.keys.empty());
    EXPECT_TRUE(c.buttons.empty());
    EXPECT_FALSE(c.down || c.pressed || c.released);
    EXPECT_EQ(c.pressure, 0);
}

}  // namespace
