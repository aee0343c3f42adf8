#pragma once

#include <cstdint>

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Moves every colour towards a tint: out = c * (1 - amount) + tint * amount,
/// alpha 1. An amount above 1 extrapolates away from the tint.
class TintShader : public BasicShader {
    RUNTIME_CLASS(TintShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit TintShader(std::int32_t color = 0, double amount = 1.0);

    /// Sets "red", "green" and "blue" from the colour's low 24 bits (0xRRGGBB).
    void setColor(std::int32_t color);
    /// Sets "amount".
    void setAmount(double amount);
};

}  // namespace com::corvex::graphics::shaders
