#pragma once

// Number forms of the asset readers' attributes, and their reports.

#include <charconv>
#include <cstdint>
#include <system_error>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"

namespace game::resources::detail {

/// A reader's report of a problem in a file: its error code and message,
/// to the game's error log.
void report(const char* code, const std::string& message);
/// The start of a reader's message about the file: the words In file, its
/// name quoted, and a comma.
inline std::string in(const std::string& file) { return "In file \"" + file + "\", "; }

/// The attribute text read as a decimal number from its start (leading
/// blanks skipped, the longest numeric prefix taken); NaN when the text
/// does not begin with a number. A text of nothing but up to fifteen digits
/// (after an optional "-"), the common case, is read here directly, and one
/// of digits, a point and digits (the written costs) by `std::from_chars`:
/// the same value as the general reading (both round correctly), which
/// takes every other text.
inline double number(std::string_view text) {
    const std::size_t n = text.size();
    const bool negative = n > 0 && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    const std::size_t first = i;
    if (n > i && n - i <= 15) {
        std::int64_t v = 0;
        for (; i < n; ++i) {
            const unsigned d = unsigned(text[i]) - unsigned('0');
            if (d > 9) break;
            v = v * 10 + std::int64_t(d);
        }
        if (i == n) return negative ? -double(v) : double(v);
    } else {
        while (i < n && unsigned(text[i]) - unsigned('0') <= 9) ++i;
    }
    if (i > first && i + 1 < n && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < n && unsigned(text[j]) - unsigned('0') <= 9) ++j;
        double v;
        if (j == n && j > i + 1) {
            const auto [end, ec] = std::from_chars(text.data(), text.data() + n, v, std::chars_format::fixed);
            if (ec == std::errc() && end == text.data() + n) return v;
        }
    }
    return runtime::readLeadingNumber(text);
}
inline double number(const std::string& text) { return number(std::string_view(text)); }
/// Whether the text of the parsed file is nothing but 1 to `most` digits
/// after an optional "-", read without measuring it first: then its sign
/// and magnitude.
inline bool plainWhole(const char* text, std::size_t most, bool& negative, std::int64_t& magnitude) {
    negative = text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    std::size_t i = first;
    magnitude = 0;
    for (; i < first + most; ++i) {
        const unsigned d = unsigned(text[i]) - unsigned('0');
        if (d > 9) break;
        magnitude = magnitude * 10 + std::int64_t(d);
    }
    return text[i] == '\0' && i > first;
}
/// The same of a value of the parsed file: a plain whole number is read
/// without measuring the text first.
inline double number(const char* text) {
    bool negative;
    std::int64_t v;
    if (plainWhole(text, 15, negative, v)) return negative ? -double(v) : double(v);
    return number(std::string_view(text));
}
/// That number truncated toward zero to 32 bits (NaN gives INT32_MIN).
inline std::int32_t integer(std::string_view text) { return runtime::truncateToInt(number(text)); }
inline std::int32_t integer(const std::string& text) { return integer(std::string_view(text)); }
inline std::int32_t integer(const char* text) {
    // Up to nine digits are a 32-bit integer as they stand.
    bool negative;
    std::int64_t v;
    if (plainWhole(text, 9, negative, v)) return std::int32_t(negative ? -v : v);
    return runtime::truncateToInt(number(text));
}
/// The text split at every ",", empty pieces kept, nothing trimmed ("" is
/// one empty piece).
inline std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace game::resources::detail
