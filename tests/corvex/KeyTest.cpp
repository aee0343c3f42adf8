/*
 * Checks the lookup from key name to code, the reverse lookup to a display text, and the
 * replacement of the static name table through the registry.
 */
#include <gtest/gtest.h>

#include <set>

#include "com/corvex/input/Key.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace key_test {
namespace {

using com::corvex::Key;
using runtime::Dynamic;

// A code of 0 means that the name is unknown. Case and surrounding blanks count, so "left" and
// "LEFT " both fail.
TEST(KeyNames, KeyFromNameIsExact) {
    const std::pair<const char*, int> cases[] = {
        {"LEFT", 37},     {"NUMBER_0", 48}, {"A", 65},         {"F15", 126},      {"QUOTE", 222},
        {"COMMAND", 15},  {"NUMPAD", 21},   {"NUMPAD_ENTER", 108}, {"NUMPAD_9", 105}, {"LEFTBRACKET", 219},
        {"left", 0},      {" LEFT", 0},     {"LEFT ", 0},      {"", 0},           {"0", 0},
        {"DIGIT_0", 0},   {"LEFT_BRACKET", 0}, {"F16", 0},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(Key::keyFromName(name), code) << name;
}

// Names are unique as map keys; collecting the codes in a set shows that no two names share a code
// either.
TEST(KeyNames, TableHasOneNamePerCode) {
    EXPECT_EQ(Key::keyboardNameMap.size(), 101u);
    std::set<int> codes;
    for (const auto& [name, code] : Key::keyboardNameMap) codes.insert(code);
    EXPECT_EQ(codes.size(), 101u);
}

TEST(KeyNames, NameOfKey) {
    const std::pair<int, const char*> cases[] = {
        {112, "F1"},       {123, "F12"},        {126, "F15"},  {96, "NUMPAD 0"}, {97, "NUMPAD 1"},
        {106, "NUMPAD MULTIPLY"}, {111, "NUMPAD DIVIDE"}, {65, "A"}, {48, "0"}, {33, "PAGE UP"},
        {20, "CAPS LOCK"}, {13, "ENTER"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(Key::nameOfKey(code), text) << code;
    // Codes without a name of their own become a single character of that value. Negative codes
    // wrap by 256, so -191 becomes 65, which is 'A'; 300 and -257 give no text.
    EXPECT_EQ(Key::nameOfKey(186), std::string(1, static_cast<char>(186)));
    EXPECT_EQ(Key::nameOfKey(18), std::string(1, static_cast<char>(18)));
    EXPECT_EQ(Key::nameOfKey(-191), std::string(1, 'A'));
    EXPECT_FALSE(Key::nameOfKey(300).has_value());
    EXPECT_FALSE(Key::nameOfKey(-257).has_value());
}

TEST(KeyNames, TheTableIsReplacedByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.Key");
    ASSERT_NE(cls, nullptr);
    // This is a copy, not a reference. The table is static and outlives the test, so it has to be
    // put back at the end for the other lookups to work.
    const auto original = Key::keyboardNameMap;
    Dynamic table = cls->getStaticByName("keyboardNameMap").second;
    ASSERT_TRUE(table.isTextMap());
    EXPECT_EQ(table.textMap()->at("QUOTE").toInt(), 222);
    EXPECT_TRUE(cls->getStaticByName("nameOfKey").second.call({Dynamic(300)}).isNull()) << "a null text by name";

    // The assigned map replaces the whole table instead of merging with it, which is why "LEFT" is
    // unknown afterwards.
    auto replaced = std::make_shared<runtime::TextMap>();
    (*replaced)["JUMP"] = Dynamic(32);
    ASSERT_TRUE(cls->setStaticByName("keyboardNameMap", Dynamic(replaced)));
    EXPECT_EQ(Key::keyFromName("JUMP"), 32);
    EXPECT_EQ(Key::keyFromName("LEFT"), 0);
    Key::keyboardNameMap = original;
}

}  // namespace
}  // namespace key_test
