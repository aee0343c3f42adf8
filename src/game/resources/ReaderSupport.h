#pragma once

// Number forms of the asset readers' attributes.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"

namespace game::resources::detail {

/// The attribute text read as a decimal number from its start (leading
/// blanks skipped, the longest numeric prefix taken); NaN when the text
/// does not begin with a number.
inline double number(const std::string& text) { return runtime::readLeadingNumber(text); }
/// That number truncated toward zero to 32 bits (NaN gives INT32_MIN).
inline std::int32_t integer(const std::string& text) { return runtime::truncateToInt(number(text)); }

/// The text split at every ",", without trimming (empty pieces kept).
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
