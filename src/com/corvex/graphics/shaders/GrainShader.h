#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Animated film grain: gradient noise moved by "uTime", added to the image
/// and faded out in bright and dark areas; alpha 1. It stands still when the
/// time scale is 0.
class GrainShader : public BasicShader {
    RUNTIME_CLASS(GrainShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit GrainShader(double grainAmount = 0.05, bool colored = false, double colorAmount = 0.6,
                         double grainSize = 1.6, double luminance = 1.0);

    /// Sets "grainamount".
    void setGrainAmount(double amount);
    /// Sets "coloramount".
    void setColorAmount(double amount);
    /// Sets "grainsize", the grain particle size (useful from 1.5 to 2.5).
    void setGrainSize(double size);
    /// Sets "lumamount".
    void setLuminance(double luminance);
    /// "colored" = 1.0: coloured grain.
    void enableColor();
    /// "colored" = 0: grey grain.
    void disableColor();
};

}  // namespace com::corvex::graphics::shaders
