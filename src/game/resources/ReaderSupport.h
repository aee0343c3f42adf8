#pragma once

// Number forms of the asset readers' attributes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Dynamic.h"

namespace game::resources::detail {

/// The attribute text read as a decimal number from its start (leading
/// blanks skipped, the longest numeric prefix taken); NaN when the text
/// does not begin with a number. A text of nothing but up to fifteen digits
/// (after an optional "-"), the common case, is read here directly: the
/// same value as the general reading, which takes every other text.
inline double number(std::string_view text) {
    const std::size_t n = text.size();
    const bool negative = n > 0 && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (n > i && n - i <= 15) {
        std::int64_t v = 0;
        for (; i < n; ++i) {
            const unsigned d = unsigned(text[i]) - unsigned('0');
            if (d > 9) break;
            v = v * 10 + std::int64_t(d);
        }
        if (i == n) return negative ? -double(v) : double(v);
    }
    return runtime::readLeadingNumber(text);
}
inline double number(const std::string& text) { return number(std::string_view(text)); }
inline double number(const char* text) { return number(std::string_view(text)); }
/// That number truncated toward zero to 32 bits (NaN gives INT32_MIN).
inline std::int32_t integer(std::string_view text) { return runtime::truncateToInt(number(text)); }
inline std::int32_t integer(const std::string& text) { return integer(std::string_view(text)); }
inline std::int32_t integer(const char* text) { return integer(std::string_view(text)); }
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
