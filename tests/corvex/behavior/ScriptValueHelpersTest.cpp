// Value, text and base-64 helpers of the scripting interface. The expected
// bytes and texts were produced by Python's base64 module and its UTF-8
// decoder.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "runtime/Failure.h"

namespace {

using com::corvex::behavior::Script;
using runtime::Dynamic;

// Reads two digits at a time, so "4142" gives 0x41 and 0x42, and empty text gives no bytes. The i
// + 1 bound drops a lone last digit, and a pair such as "zz" makes std::stoi throw.
std::vector<std::uint8_t> hexBytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The table has full groups and tails with and without padding: the 14 characters of
// "AAECAwQFBgcICQ" carry 84 bits, which make 10 bytes with 4 bits left over and dropped. "+/+/"
// and "/+8A" pin the symbols for 62 and 63.
TEST(ScriptValueHelpers, FromBase64MatchesPython) {
    // base64.b64decode of the text with its padding as the helper leaves it.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"QQ==", "41"},
        {"QUI=", "4142"},
        {"QUJD", "414243"},
        {"SGVsbG8sIFdvcmxkIQ==", "48656c6c6f2c20576f726c6421"},
        {"/+8A", "ffef00"},
        {"AAECAwQFBgcICQ", "00010203040506070809"},
        {"TWFu", "4d616e"},
        {"dGVzdA", "74657374"},
        {"+/+/", "fbffbf"},
        {"QQ=A", "41"},  // "=" next to last: the last two characters go
    };
    // In the last case "QQ=A" loses "=A", and the remaining "QQ" holds 010000 010000, whose first
    // eight bits are 0x41.
    for (const auto& [text, hex] : cases) EXPECT_EQ(Script::fromBase64(text), hexBytes(hex)) << text;
    // A character outside the alphabet is an error and is not skipped: a dash, a blank and a star
    // are tried. In "a=bc" the "=" comes too early to count as padding.
    for (const char* bad : {"QQ-A", "Q Q=", "a=bc", "QUI*"})
        EXPECT_THROW(Script::fromBase64(bad), runtime::Failure) << bad;
}

// The bytes c3 a9 carry the bits 00011 and 101001, which join to 0xE9 and print as ~x00E9. Numbers
// are padded to four hex digits and grow beyond that when needed, with no end mark: in "~x1F600x"
// the last x is the plain letter 0x78.
TEST(ScriptValueHelpers, ConvertToPseudoUnicodeMatchesPythonsDecoder) {
    // The code points Python's UTF-8 decoder gives, above 127 as ~x and hex.
    const std::pair<const char*, const char*> cases[] = {
        {"41c3a9", "A~x00E9"},      {"e282ac", "~x20AC"},           {"706c61696e", "plain"},
        {"f09f988078", "~x1F600x"}, {"c3bfc480", "~x00FF~x0100"}, {"f48fbfbf", "~x10FFFF"},
        {"", ""},
    };
    for (const auto& [hex, expected] : cases) {
        auto bytes = hexBytes(hex);
        EXPECT_EQ(Script::convertToPseudoUnicode(std::string(bytes.begin(), bytes.end())), expected) << hex;
    }
    // Byte strings Python refuses to decode.
    for (const char* hex : {"80", "c3", "c0af", "eda080", "e282", "f888808080", "41e2"}) {
        // In order: a continuation byte without a lead, a lead without its continuation, an
        // overlong "/", the surrogate U+D800, a three-byte form cut short, a five-byte form, and a
        // good "A" before a cut-off lead. The last one shows that a valid start gives no partial
        // result.
        auto bytes = hexBytes(hex);
        EXPECT_THROW(Script::convertToPseudoUnicode(std::string(bytes.begin(), bytes.end())), runtime::Failure) << hex;
    }
}

TEST(ScriptValueHelpers, LooseValueReaders) {
    // True, the number 1 and the exact lower-case text "true" pass. The number 2 and the text "1"
    // do not, so this is not the usual non-zero test.
    EXPECT_TRUE(Script::asBoolean(Dynamic(1.0)));
    EXPECT_TRUE(Script::asBoolean(Dynamic(1)));
    EXPECT_TRUE(Script::asBoolean(Dynamic(true)));
    EXPECT_TRUE(Script::asBoolean(Dynamic("true")));
    for (const Dynamic& v : {Dynamic("True"), Dynamic("TRUE"), Dynamic("1"), Dynamic(0), Dynamic(2), Dynamic(),
                             Dynamic(false)})
        EXPECT_FALSE(Script::asBoolean(v)) << v.toText();

    EXPECT_EQ(Script::asNumber(Dynamic(" 42.5kg")), 42.5);
    EXPECT_EQ(Script::asNumber(Dynamic("12abc")), 12);
    // NaN is unequal to itself, so EXPECT_EQ could not check it. Text without a leading number and
    // lists give NaN, while null gives 0.
    EXPECT_TRUE(std::isnan(Script::asNumber(Dynamic("abc"))));
    EXPECT_TRUE(std::isnan(Script::asNumber(Dynamic::newList())));
    EXPECT_EQ(Script::asNumber(Dynamic(true)), 1);
    EXPECT_EQ(Script::asNumber(Dynamic()), 0);
    EXPECT_EQ(Script::asNumber(Dynamic(7)), 7);

    // The default of an integer comes back as the float 0.0, so the kind of number is not kept.
    Dynamic zero = Script::getDefaultValue(Dynamic(7));
    EXPECT_TRUE(zero.isFloat());
    EXPECT_EQ(zero.numberValue(), 0.0);
    EXPECT_EQ(Script::getDefaultValue(Dynamic("x")), Dynamic(""));
    EXPECT_EQ(Script::getDefaultValue(Dynamic(true)), Dynamic(false));
    EXPECT_TRUE(Script::getDefaultValue(Dynamic::newList()).isNull());
    EXPECT_TRUE(Script::getDefaultValue(Dynamic()).isNull());
}

// Two kinds of empty answer are kept apart: the control codes and the negative code tried here
// give an empty text, while 256 and 300 give no value at all.
TEST(ScriptValueHelpers, CharFromCharCode) {
    EXPECT_EQ(Script::charFromCharCode(9), std::string());
    EXPECT_EQ(Script::charFromCharCode(-4), std::string());
    EXPECT_EQ(Script::charFromCharCode(127), std::string());
    EXPECT_EQ(Script::charFromCharCode(159), std::string());
    EXPECT_EQ(Script::charFromCharCode(32), std::string(" "));
    EXPECT_EQ(Script::charFromCharCode(65), std::string("A"));
    EXPECT_EQ(Script::charFromCharCode(126), std::string("~"));
    // 233 gives the single byte E9, not the two-byte UTF-8 form C3 A9.
    EXPECT_EQ(Script::charFromCharCode(233), std::string(1, '\xE9'));
    EXPECT_EQ(Script::charFromCharCode(255), std::string(1, '\xFF'));
    EXPECT_EQ(Script::charFromCharCode(256), std::nullopt);
    EXPECT_EQ(Script::charFromCharCode(300), std::nullopt);
}

TEST(ScriptValueHelpers, ServicesThisDesktopLacksAnswerAsSignedOut) {
    Script::gameCenterInitialize();
    EXPECT_EQ(Script::gameCenterGetPlayerName(), "None");
    EXPECT_EQ(Script::gameCenterGetPlayerID(), "None");
    EXPECT_FALSE(Script::gameCenterIsAuthenticated());
    auto a = Script::getCompletedGPGQuests();
    // Writing into the returned list must not show in the next call, so one shared list may not be
    // handed out.
    a->push_back(Dynamic("quest"));
    EXPECT_TRUE(Script::getCompletedGPGQuests()->empty());
    EXPECT_EQ(Script::gameURL(), "");
}

}  // namespace
