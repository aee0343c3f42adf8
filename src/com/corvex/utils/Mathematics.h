#pragma once

#include <cstdint>

#include "com/corvex/utils/ToInt32.h"
#include "runtime/Class.h"

namespace com::corvex::utils {

/// The clamping and rounding that the colour classes use.
class Mathematics : public runtime::Object {
    RUNTIME_CLASS(Mathematics, runtime::Object)
    Mathematics() = delete;

    /// min when value < min, else max when value > max, else value.
    static int32_t clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    /// As clamp; a NaN fails both tests and comes back unchanged.
    static double fclamp(double value, double min, double max) {
        if (min > value) return min;
        if (value > max) return max;
        return value;
    }
    /// Halves away from zero; the sum is formed in doubles before truncation.
    static int32_t round(double x) {
        if (x > 0) return toInt32(x + 0.5);
        if (x < 0) return toInt32(x - 0.5);
        return 0;
    }
};

}  // namespace com::corvex::utils
