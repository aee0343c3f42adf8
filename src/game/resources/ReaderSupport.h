#pragma once

// Number forms of the asset readers' attributes.

#include <cstdint>
#include <string>

#include "runtime/Dynamic.h"

namespace game::resources::detail {

/// The attribute text read as a decimal number from its start (leading
/// blanks skipped, the longest numeric prefix taken); NaN when the text
/// does not begin with a number.
inline double number(const std::string& text) { return runtime::readLeadingNumber(text); }
/// That number truncated toward zero to 32 bits (NaN gives INT32_MIN).
inline std::int32_t integer(const std::string& text) { return runtime::truncateToInt(number(text)); }

}  // namespace game::resources::detail
