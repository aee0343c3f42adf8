#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Adds a glow from the neighbourhood, in three bands chosen by the pixel's
/// red. Its values change only through setProperty and tweenProperty, under
/// the constructor's parameter names.
class BloomShader : public BasicShader {
    RUNTIME_CLASS(BloomShader, BasicShader)

    /// Makes the pass and sets each value as the uniform of its name.
    explicit BloomShader(double currPixelWeight = 0.25, double neighborPixelWeight = 0.004, double sampleX = 4.0,
                         double sampleY = 3.0, double lowThreshold = 0.4, double mediumThreshold = 0.6,
                         double lowMultiplier = 0.012, double mediumMultiplier = 0.009, double highMultiplier = 0.0075);
};

}  // namespace com::corvex::graphics::shaders
