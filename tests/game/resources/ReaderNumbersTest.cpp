// The number forms of the asset readers' attribute values, against C's
// strtod in the C locale (the reference: the longest numeric prefix, NaN
// for a text that begins with no number) and its truncation to 32 bits:
// a table of the forms the map files hold and their edges, then random
// whole and fractional numbers of every length.

#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "game/resources/ReaderSupport.h"

namespace {

using game::resources::detail::integer;
using game::resources::detail::number;

double reference(const std::string& text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    char* end = nullptr;
    const double v = strtod_l(text.c_str(), &end, c);
    return end == text.c_str() ? std::numeric_limits<double>::quiet_NaN() : v;
}

std::int32_t referenceInteger(const std::string& text) {
    const double v = reference(text);
    if (std::isnan(v)) return std::numeric_limits<std::int32_t>::min();
    const double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return std::int32_t(t);
    if (!(t > -9223372036854775808.0 && t < 9223372036854775808.0)) return 0;
    return std::int32_t(std::uint32_t(std::uint64_t(std::int64_t(t))));
}

// Same value, bit for bit (NaN is NaN, -0 is -0).
void expectSame(const std::string& text) {
    const double want = reference(text);
    for (const double got : {number(text), number(std::string_view(text)), number(text.c_str())}) {
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
        } else {
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << '"' << text << "\" " << got << " " << want;
        }
    }
    const std::int32_t wantInt = referenceInteger(text);
    EXPECT_EQ(integer(text), wantInt) << '"' << text << '"';
    EXPECT_EQ(integer(text.c_str()), wantInt) << '"' << text << '"';
}

TEST(ReaderNumbers, TheFormsOfTheFilesReadAsStrtodReadsThem) {
    const char* cases[] = {
        "0", "-0", "7", "-7", "42", "999999999", "-999999999", "1000000000", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "4294967296", "123456789012345", "1234567890123456", "99999999999999999999",
        "1.5", "-1.5", "1.4142135623730951", "0.1", "0.30000000000000004", "-0.0", "10.25", "3.", ".5", "-.5",
        "1e3", "1.5e-3", "1.5E+300", "1e400", "-1e400", "0x10", "inf", "-inf", "nan", "", "-", "+5", " 5", "5 ",
        "5x", "1.5x", "1..5", "1.5.5", "abc", "--1", "+-1", "00012", "-00012", "0.0000000000000000000001",
        "123456789.987654321", "179769313486231570000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000.5",
    };
    for (const char* text : cases) expectSame(text);
}

TEST(ReaderNumbers, RandomWholeAndFractionalNumbersReadAsStrtodReadsThem) {
    std::mt19937_64 rng(20261217);
    auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char('0' + rng() % 10);
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string text = rng() % 3 == 0 ? "-" : "";
        text += digits(1 + int(rng() % 22));
        if (rng() % 2) text += "." + digits(1 + int(rng() % 25));
        expectSame(text);
    }
}

}  // namespace
