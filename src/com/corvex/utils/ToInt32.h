#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace com::corvex::utils {

/// The engine's float-to-integer rule: truncate toward zero; outside the
/// 32-bit range keep the low 32 bits of the 64-bit truncation (0 when even
/// that overflows); NaN gives INT32_MIN. Never undefined behaviour.
inline int32_t toInt32(double v) {
    if (std::isnan(v)) return INT32_MIN;
    double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int32_t>(t);
    if (!(t > -9223372036854775808.0 && t < 9223372036854775808.0)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(t)));
}

/// A 64-bit integer held to the 32-bit range: the nearest 32-bit value.
inline int32_t clampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace com::corvex::utils
