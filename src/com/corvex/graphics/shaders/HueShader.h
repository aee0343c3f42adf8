#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Rotates every colour's chroma in YIQ space by "hue" radians, alpha 1;
/// greys stay as they are.
class HueShader : public BasicShader {
    RUNTIME_CLASS(HueShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit HueShader(double hue = 0, bool inDegrees = true);

    /// Sets "hue", converting degrees to radians when `inDegrees`.
    void setHue(double hue, bool inDegrees = true);
};

}  // namespace com::corvex::graphics::shaders
