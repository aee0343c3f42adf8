/*
 * Checks the conversion of hex text, plain numbers and hue/saturation/luminance triples into
 * packed 0xRRGGBB integers. The hex tests compare both the returned value and the trace lines that
 * a refused input leaves behind, collected by a ui_test::TraceLines object that has to exist
 * before the calls it observes. Fixed tables pin the edge cases, while seeded random loops and a
 * colour grid compare the converter with strtol or with an HSL formula written out here. HSL
 * results from those loops are compared channel by channel with a tolerance of one, whereas table
 * values must match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "game/ui/ColorConvert.h"
#include "UiTestSupport.h"

namespace {

using game::ui::ColorConvert;
using Lines = std::vector<std::string>;

// A refusal is expected as two trace lines in this order, the function's name and then the reason.
const Lines improper = {"ERROR: ColorUtils.HexToColor", "ERROR: Improper hex value entered"};
Lines invalidDigit(const std::string& d) {
    return {"ERROR: ColorUtils.singleHexToDec", "ERROR: Invalid hexadecimal digit: " + d};
}
const Lines notOneDigit = {"ERROR: ColorUtils.singleHexToDec", "ERROR: More than 1 hex digits entered"};
const Lines moreThanTwo = {"ERROR: ColorUtils.doubleHexToDec", "ERROR: More than 2 hex digits entered"};

// Expected traces when the same fault is reported two times in one call. Inserting from l rather
// than from out matters, since growing out would invalidate iterators into itself.
Lines twice(const Lines& l) {
    Lines out = l;
    out.insert(out.end(), l.begin(), l.end());
    return out;
}

TEST(ColorConvertHex, FormsAndRefusals) {
    struct Case {
        std::string text;
        std::int32_t colour;
        Lines traces;
    };
    // Three digits are the short form, each one doubled: 084 becomes 00 88 44. The trace count
    // shows how often a digit is converted: each G in #FFGG00 is reported, but the dash in 0xF-F
    // just once, although it fills a whole channel. The prefix 0x is matched by case, so 0X is
    // refused.
    const Case cases[] = {
        {"FFF", 0xFFFFFF, {}},
        {"#fff", 0xFFFFFF, {}},
        {"0xFFF", 0xFFFFFF, {}},
        {"#0f0", 0x00FF00, {}},
        {"084", 0x008844, {}},
        {"0x123456", 1193046, {}},
        {"123456", 1193046, {}},
        {"#aBcDeF", 0xABCDEF, {}},
        {"0X123456", 0, improper},
        {"12345", 0, improper},
        {"#1234", 0, improper},
        {"", 0, improper},
        {"12", 0, improper},
        {"0x1234567", 0, improper},
        {"x#FFFFFF", 0, improper},
        // A bad digit counts as 0 and the conversion goes on.
        {"#FFGG00", 0xFF0000, twice(invalidDigit("G"))},
        {"0xF-F", 0xFF00FF, invalidDigit("-")},
        // Lengths count characters, not bytes: "é" is one (bad) digit.
        {"#é0F", 0x0000FF, invalidDigit("é")},
        {"éé", 0, improper},
    };
    ui_test::TraceLines trace;
    for (const Case& c : cases) {
        // A refused text returns 0, the same value as black, so only the traces checked next tell
        // the two apart.
        EXPECT_EQ(ColorConvert::HexToColor(c.text), c.colour) << '"' << c.text << '"';
        EXPECT_EQ(trace.take(), c.traces) << '"' << c.text << '"';
    }
}

TEST(ColorConvertHex, DigitsAndPairs) {
    ui_test::TraceLines trace;
    const std::string upper = "0123456789ABCDEF", lower = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ColorConvert::singleHexToDec(std::string(1, upper[i])), i);
        EXPECT_EQ(ColorConvert::singleHexToDec(std::string(1, lower[i])), i);
    }
    // Even values are written in upper case and odd ones in lower case, such as AA for 170 and ab
    // for 171. The buffer holds two digits and the terminator.
    for (int v = 0; v < 256; ++v) {
        char buf[3];
        std::snprintf(buf, sizeof buf, v % 2 ? "%02x" : "%02X", v);
        EXPECT_EQ(ColorConvert::doubleHexToDec(buf), v) << buf;
    }
    // One digit alone is accepted as the low digit and must leave no trace, unlike the empty text
    // further down.
    EXPECT_EQ(ColorConvert::doubleHexToDec("7"), 7);
    EXPECT_TRUE(trace.take().empty());

    struct Case {
        double (*op)(const std::string&);
        std::string text;
        Lines traces;
        // Rows that leave this out expect 0.
        double value = 0;
    };
    // A bad digit counts as 0 but the other keeps its place: 1z gives 1 * 16 + 0 = 16, and éF
    // gives 0 * 16 + 15 = 15. An empty pair reports both of its digits as missing, while 100 is
    // turned down as a whole with a single report.
    const Case refused[] = {
        {ColorConvert::singleHexToDec, "g", invalidDigit("g")},
        {ColorConvert::singleHexToDec, " ", invalidDigit(" ")},
        {ColorConvert::singleHexToDec, "+", invalidDigit("+")},
        {ColorConvert::singleHexToDec, "", notOneDigit},
        {ColorConvert::singleHexToDec, "10", notOneDigit},
        {ColorConvert::doubleHexToDec, "100", moreThanTwo},
        {ColorConvert::doubleHexToDec, "", twice(notOneDigit)},
        {ColorConvert::doubleHexToDec, "1z", invalidDigit("z"), 16},
        {ColorConvert::singleHexToDec, "é", invalidDigit("é")},
        {ColorConvert::doubleHexToDec, "éF", invalidDigit("é"), 15},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(c.op(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(trace.take(), c.traces) << '"' << c.text << '"';
    }
}

// Against the standard library's reading of the same digits.
TEST(ColorConvertHex, AgreesWithStrtolOnEveryForm) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
    ui_test::TraceLines trace;
    for (int i = 0; i < 300; ++i) {
        std::uint32_t c = colour(rng);
        char six[8];
        // The zero padding keeps the text at six digits. Without it 0x00FF00 would print as four,
        // a length HexToColor refuses.
        std::snprintf(six, sizeof six, i % 2 ? "%06x" : "%06X", c);
        const std::int32_t expected = static_cast<std::int32_t>(std::strtol(six, nullptr, 16));
        for (std::string prefix : {"", "#", "0x"})
            EXPECT_EQ(ColorConvert::HexToColor(prefix + six), expected) << prefix << six;
        // The short form: each digit doubled.
        std::string three = {six[0], six[2], six[4]};
        // From 12ab9f the short text is 1a9, and strtol reads the expected value from 11aa99.
        std::string doubled = {six[0], six[0], six[2], six[2], six[4], six[4]};
        const std::int32_t expectedShort = static_cast<std::int32_t>(std::strtol(doubled.c_str(), nullptr, 16));
        for (std::string prefix : {"", "#", "0x"})
            EXPECT_EQ(ColorConvert::HexToColor(prefix + three), expectedShort) << prefix << three;
    }
    // Nothing in the loop calls take(), so a trace left by any of the rounds would still show
    // here.
    EXPECT_TRUE(trace.lines.empty());
}

// The fraction is dropped first, then the whole part wraps modulo 2^32: 4294967301 gives 5 and
// 2147483648 gives INT32_MIN. A bare C++ cast of such out-of-range doubles is undefined, so these
// rows hold the converter to one result. NaN has no whole part to wrap and is pinned to INT32_MIN
// as well.
TEST(ColorConvertDec, TruncatesTowardZeroTo32Bits) {
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.0, 0}, {16777215.99, 16777215}, {2147483647.0, 2147483647},
        {4294967296.0 + 5, 5}, {-4294967296.0 - 7, -7}, {2147483648.0, INT32_MIN},
        {std::nan(""), INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorConvert::DecToColor(c.in), c.out) << c.in;
}

// Saturation 160 and luminance 120 give the pure hues. Hue wraps, so -90 equals 270, while
// saturation and luminance are clamped: -50 acts as 0 and 999 as 240. Halves round up: hue 30 puts
// green at 127.5, which becomes 0x80.
TEST(ColorConvertHsl, KnownValues) {
    const struct {
        double h, s, l;
        std::int32_t rgb;
    } cases[] = {
        {0, 160, 120, 0xFF0000},    {360, 160, 120, 0xFF0000},  {720, 160, 120, 0xFF0000},
        {60, 160, 120, 0xFFFF00},   {30, 160, 120, 0xFF8000},   {120, 160, 120, 0x00FF00},
        {240, 160, 120, 0x0000FF},  {-90, 160, 120, 0x8000FF},  {359.5, 160, 120, 0xFF0002},
        {200, 160, 120, 0x00AAFF},  {130, 160, 120, 0x00FF2B},  {0, 80, 120, 0xBF4040},
        {0, 160, 180, 0xFF8080},    {0, 160, 60, 0x800000},     {200, 100, 100, 0x2880AD},
        {77, 0, 120, 0x808080},     {300, -50, 120, 0x808080},  {10, 160, 240, 0xFFFFFF},
        {10, 20, 999, 0xFFFFFF},    {10, 160, 0, 0},            {250, 3, -4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorConvert::getColorHSL(c.h, c.s, c.l), c.rgb) << c.h << ' ' << c.s << ' ' << c.l;
}

// The published HSL to RGB formula (hue in degrees, saturation and lightness
// as fractions), channels rounded half up.
std::int32_t publishedHsl(double h, double s, double l) {
    // The offsets 0, 8 and 4 select red, green and blue. For h = 120, s = 1, l = 0.5, k is 4, 0
    // and 8, giving 0, 1 and 0, which is pure green. Since fmod keeps the sign, h must not be
    // negative here.
    auto f = [&](double n) {
        double k = std::fmod(n + h / 30, 12);
        double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    auto byte = [](double v) { return static_cast<std::int32_t>(std::floor(v * 255 + 0.5)); };
    return byte(f(0)) << 16 | byte(f(8)) << 8 | byte(f(4));
}

// Compares each channel separately, because one step in red changes the packed number by 65536.
// Thus 0x800000 and 0x7F0000 are near at tolerance 1.
bool near(std::int32_t a, std::int32_t b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(((a >> shift) & 255) - ((b >> shift) & 255)) > tolerance) return false;
    return true;
}

// The picker's scales are HSL with saturation out of 160 and luminance out of
// 240; a channel may differ by one where the two formulas round a half apart.
TEST(ColorConvertHsl, AgreesWithThePublishedFormula) {
    // The fixed seed repeats the same samples on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> hue(0, 360), sat(0, 160), lum(0, 240);
    for (int i = 0; i < 2000; ++i) {
        double h = hue(rng), s = sat(rng), l = lum(rng);
        std::int32_t got = ColorConvert::getColorHSL(h, s, l);
        std::int32_t want = publishedHsl(h, s / 160, l / 240);
        EXPECT_TRUE(near(got, want, 1)) << std::hex << got << " vs " << want << std::dec << " for " << h << ' '
                                        << s << ' ' << l;
    }
}

// RGB to HSL by the published formula, then back through the picker.
TEST(ColorConvertHsl, RoundTripsEveryColourOfAGrid) {
    // The steps 15, 17 and 51 all divide 255, so both ends of each channel are on the grid,
    // including black, white and the greys.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                double R = r / 255.0, G = g / 255.0, B = b / 255.0;
                double mx = std::max({R, G, B}), mn = std::min({R, G, B}), d = mx - mn;
                double l = (mx + mn) / 2;
                // Greys need the special case: for black and white the divisor is 0 as well.
                double s = d == 0 ? 0 : d / (1 - std::fabs(2 * l - 1));
                double h = 0;
                if (d != 0) {
                    // Exact comparison works because mx is a copy of one of the three. Adding 6
                    // before fmod keeps the hue from going negative: R = 255, G = 0, B = 51 gives
                    // 5.8 * 60 = 348 instead of -12.
                    if (mx == R) h = 60 * std::fmod((G - B) / d + 6, 6);
                    else if (mx == G) h = 60 * ((B - R) / d + 2);
                    else h = 60 * ((R - G) / d + 4);
                }
                std::int32_t want = r << 16 | g << 8 | b;
                std::int32_t got = ColorConvert::getColorHSL(h, s * 160, l * 240);
                EXPECT_TRUE(near(got, want, 1)) << std::hex << got << " vs " << want;
            }
}

// Hues of any size come back into range without stepping turn by turn, and
// arguments that are no number give a valid colour.
TEST(ColorConvertHsl, HugeAndNonNumericArgumentsStayValid) {
    EXPECT_EQ(ColorConvert::getColorHSL(360.0 * 1e6 + 120, 160, 120), 0x00FF00);
    EXPECT_EQ(ColorConvert::getColorHSL(-360.0 * 1e6 + 240, 160, 120), 0x0000FF);
    // For these hues only the packed range is required, not a particular colour.
    for (double h : {1e300, -1e300, double(INFINITY), -double(INFINITY), double(NAN)}) {
        std::int32_t c = ColorConvert::getColorHSL(h, 160, 120);
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 0xFFFFFF);
    }
    // NaN acts as 0 in whichever argument it appears: hue 0 is red, saturation 0 is mid grey and
    // luminance 0 is black.
    EXPECT_EQ(ColorConvert::getColorHSL(NAN, 160, 120), 0xFF0000);
    EXPECT_EQ(ColorConvert::getColorHSL(0, NAN, 120), 0x808080);
    EXPECT_EQ(ColorConvert::getColorHSL(0, 160, NAN), 0);
}

}  // namespace
