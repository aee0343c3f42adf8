/*
 * Checks number formatting and text measuring against results worked out separately. Fixed tables
 * pin the edge cases, and seeded random values are then compared with text built by the standard
 * stream grouping and printf. The formatter under test keeps its last result in static state, so
 * its tests share a fixture that clears all statics after each one. The measuring test builds a
 * small font in memory and changes the global asset scale while it runs, putting the old value
 * back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "game/ui/TextUtils.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"
#include "runtime/Statics.h"

namespace {

using game::ui::TextUtils;
using game::ui::YStringUtils;

// The standard library's grouping of digits by threes, as an independent
// formatter.
struct Threes : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // The character with value 3, not the digit '3'. The last group size repeats, so 1234567
    // becomes 1,234,567.
    std::string do_grouping() const override { return "\3"; }
};

// The facet can return only a single char as separator, so the stream always writes commas and
// each is then swapped for `separator`, which may be empty or several characters long.
std::string grouped(std::int64_t v, const std::string& separator = ",") {
    std::ostringstream os;
    // The locale owns the facet and deletes it with its last copy, so the plain `new` needs no
    // matching delete.
    os.imbue(std::locale(std::locale::classic(), new Threes));
    os << v;
    std::string s = os.str(), out;
    for (char c : s) {
        if (c == ',') out += separator;
        else out += c;
    }
    return out;
}

// Fifteen significant digits: 0.0001 stays as it is, 1e-5 turns into 1e-05, and 1e15, needing
// sixteen digits, turns into 1e+15.
std::string printed(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

TEST(YStringUtilsNumberComma, GroupsDigitsByThrees) {
    // INT32_MIN is here because its magnitude does not fit in 32 bits, so code that simply negates
    // the value would overflow. -999 and -1000 show that the sign does not count as a digit.
    const struct {
        std::int32_t v;
        const char* want;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1000, "-1,000"}, {-999, "-999"}, {100000, "100,000"},
        {1234567, "1,234,567"}, {INT32_MIN, "-2,147,483,648"}, {INT32_MAX, "2,147,483,647"}, {-12, "-12"},
    };
    for (const auto& c : cases) EXPECT_EQ(YStringUtils::numberComma(c.v), c.want) << c.v;

    std::mt19937 rng(1);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 500; ++i) {
        // The shift of 0 to 30 bits spreads the lengths: unshifted values mostly have nine or ten
        // digits, while a shift of 30 leaves only -2 to 1.
        std::int32_t v = any(rng) >> (i % 31);
        EXPECT_EQ(YStringUtils::numberComma(v), grouped(v)) << v;
    }
}

class TextUtilsProcessNumber : public ::testing::Test {
protected:
    // processNumber leaves its text in outputString, which would otherwise carry over into the
    // next test and break the check for an empty start.
    void TearDown() override { runtime::resetAllStatics(); }
};

TEST_F(TextUtilsProcessNumber, GroupsWholeNumbersFromOneHundredUp) {
    EXPECT_EQ(TextUtils::outputString, "");
    // Negative numbers are below one hundred and so stay ungrouped, as -5000 shows.
    // 999999999999999 is the largest whole number that still prints as plain digits.
    const struct {
        double x;
        const char* separator;
        const char* want;
    } cases[] = {
        {99.5, ",", "99.5"},       {100, ",", "100"},           {1234, ",", "1,234"},
        {12345, ",", "12,345"},    {1234567, ",", "1,234,567"}, {-5000, ",", "-5000"},
        {123456, " ", "123 456"},  {1234.0, "", "1234"},        {1e6, "--", "1--000--000"},
        {0.0001, ",", "0.0001"},   {1e-5, ",", "1e-05"},
        // A fraction stays behind the grouped whole part.
        {1234.5, ",", "1,234.5"},  {100.25, ",", "100.25"},
        // Texts that are no run of digits are not torn apart.
        {1e15, ",", "1e+15"},      {INFINITY, ",", "inf"},      {NAN, ",", "nan"},
        {999999999999999, ",", "999,999,999,999,999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextUtils::processNumber(c.x, c.separator), c.want) << c.x;
        // The static must hold the same text that was returned.
        EXPECT_EQ(TextUtils::outputString, c.want) << c.x;
    }
}

TEST_F(TextUtilsProcessNumber, AgreesWithTheStandardGroupingAndPrintf) {
    std::mt19937_64 rng(9);
    for (int i = 0; i < 500; ++i) {
        // Staying below 1e15 keeps every value exact in a double and free of an exponent in print.
        // As 1e15 is less than 2^50, the largest shift, 49, leaves just 0 or 1.
        std::int64_t v = static_cast<std::int64_t>(rng() % 1000000000000000ULL) >> (i % 50);
        double x = static_cast<double>(v);
        std::string want = x < 100 ? printed(x) : grouped(v, ".");
        EXPECT_EQ(TextUtils::processNumber(x, "."), want) << v;
        // Below zero even when x is 0, and always with a fraction: 1234 gives -1234.5, which must
        // come back without a separator.
        double negative = -x - 0.5;
        EXPECT_EQ(TextUtils::processNumber(negative, ","), printed(negative));
    }
}

TEST_F(TextUtilsProcessNumber, ResetClearsTheLastResult) {
    // Leaves "4,321" behind, so that the reset has something to clear.
    TextUtils::processNumber(4321, ",");
    runtime::resetAllStatics();
    EXPECT_EQ(TextUtils::outputString, "");
}

// A font of boxes: "a" advances 5, "W" advances 11, the space 3.
std::shared_ptr<com::corvex::models::Font> boxFont() {
    auto image = std::make_shared<platform::BitmapData>(32, 8, true, 0);
    auto bitmapFont = com::corvex::graphics::fonts::BitmapFont::create();
    bitmapFont->reset();
    bitmapFont->_tileset = std::make_shared<platform::Tileset>(image);
    // Advances differ from box widths, so the two cannot be confused: "aWa" is 21 by advance but
    // would be 18 by width.
    const struct {
        char code;
        int advance, width;
    } glyphs[] = {{'a', 5, 4}, {'W', 11, 10}, {' ', 3, 1}};
    int x = 0, number = 0;
    for (const auto& g : glyphs) {
        bitmapFont->setGlyph(g.code, std::make_shared<platform::Rectangle>(x, 0, g.width, 8), number++, 0, 0,
                             g.advance);
        // One empty column between boxes: they start at 0, 5 and 16 and end at 17, inside the 32
        // pixel image.
        x += g.width + 1;
    }
    auto font = std::make_shared<com::corvex::models::Font>(1, 0, "box", false);
    font->font = bitmapFont;
    font->letterSpacing = 7;  // not used in measuring
    return font;
}

TEST(TextUtilsGetTextWidth, PixelsOfTheBitmapFontOverTheAssetScale) {
    auto font = boxFont();
    const double saved = com::corvex::Engine::SCALE;
    // "?" has no glyph and adds nothing, so "a?a" is 10. The scale divides: "aWa" at 2 is 21 / 2 =
    // 10.5, and "a" at 0.5 is 10. All these quotients are exact in binary, so plain equality is
    // enough.
    const struct {
        double scale;
        const char* text;
        double want;
    } cases[] = {
        {1.0, "", 0},      {1.0, "a", 5},    {1.0, "aWa", 21},  {1.0, "a a", 13},
        {1.0, "a?a", 10},  {2.0, "aWa", 10.5}, {4.0, "W", 2.75}, {0.5, "a", 10},
    };
    for (const auto& c : cases) {
        com::corvex::Engine::SCALE = c.scale;
        EXPECT_EQ(TextUtils::getTextWidth(c.text, font), c.want) << c.text << " at " << c.scale;
        EXPECT_EQ(TextUtils::getTextWidth(c.text, font),
                  font->font->getTextWidth(c.text) / c.scale);
    }
    // SCALE is global, so later tests would measure at the last scale, 0.5, without this. The loop
    // uses EXPECT rather than ASSERT, so a failed case still reaches this line.
    com::corvex::Engine::SCALE = saved;
    // Without a font the width is 0, even for text that is not empty.
    EXPECT_EQ(TextUtils::getTextWidth("aWa", nullptr), 0);
}

}  // namespace
