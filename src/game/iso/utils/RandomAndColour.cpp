// Normal random numbers by the polar method, and colour channels.

#include <cmath>
#include <cstdint>
#include <optional>

#include "com/corvex/behavior/Script.h"
#include "game/iso/IsometricUtils.h"

namespace game::iso {

namespace {

/// Pairs drawn before a source is taken as stuck; a working source needs
/// more than 40 with a chance below 1e-26.
constexpr int kMaxPairs = 1000;

double uniform() {
    if (IsometricUtils::uniformSource) return IsometricUtils::uniformSource();
    return com::corvex::behavior::Script::randomFloat();
}

}  // namespace

double IsometricUtils::standardDeviate() {
    double z = 0;
    if (generated) {
        generated = false;
        z = z2;
    } else {
        double u = 0, v = 0, s = 0;
        // A pair at the very centre (s = 0) would give 0 x infinity, NaN:
        // it is drawn again like a pair outside the unit circle. A source
        // that never gives a pair inside (a stuck one) ends with the mean.
        int attempts = 0;
        do {
            u = 2 * uniform() - 1;
            v = 2 * uniform() - 1;
            s = v * v + u * u;
        } while ((!(s < 1) || s == 0) && ++attempts < kMaxPairs);
        if (s < 1 && s > 0) {
            const double f = std::sqrt(-2 * std::log(s) / s);
            z = f * u;
            z2 = f * v;
            generated = true;
        }
    }
    last_z = z;
    return z;
}

double IsometricUtils::randomNormal(double mean, double deviation) { return mean + deviation * standardDeviate(); }

double IsometricUtils::pnSkewRandomNormal(double mean, double positiveScale, double otherScale,
                                          std::optional<double> shift) {
    const double z = standardDeviate();
    const double scale = z > 0 ? positiveScale : otherScale;
    return mean + (shift.value_or(0) + z) * scale;
}

std::int32_t IsometricUtils::getAlpha(std::int32_t c) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(c) >> 24) & 255u);
}

std::int32_t IsometricUtils::getRed(std::int32_t c) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(c) >> 16) & 255u);
}

std::int32_t IsometricUtils::getGreen(std::int32_t c) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(c) >> 8) & 255u);
}

std::int32_t IsometricUtils::getBlue(std::int32_t c) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) & 255u); }

std::int32_t IsometricUtils::getColorRGBA(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a) {
    // Unsigned shifts: the channels spill into each other as 32-bit
    // integers do, without a signed overflow.
    const std::uint32_t c = (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
                            (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    return static_cast<std::int32_t>(c);
}

}  // namespace game::iso
