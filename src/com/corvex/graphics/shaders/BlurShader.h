#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// One pass of a 9-tap Gaussian along the direction ("dirx", "diry"), taps
/// radius / width apart in both components; alpha 1. A chain of two blurs
/// along x and along y blurs both ways.
class BlurShader : public BasicShader {
    RUNTIME_CLASS(BlurShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit BlurShader(double radius = 2.0, double directionX = 1.0, double directionY = 1.0);

    /// Sets "radius".
    void setRadius(double radius);
    /// Sets "dirx".
    void setDirectionX(double directionX);
    /// Sets "diry".
    void setDirectionY(double directionY);
};

}  // namespace com::corvex::graphics::shaders
