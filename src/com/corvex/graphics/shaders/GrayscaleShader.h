#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Turns the screen grey by luminance, alpha 1.
class GrayscaleShader : public BasicShader {
    RUNTIME_CLASS(GrayscaleShader, BasicShader)

    GrayscaleShader();
};

}  // namespace com::corvex::graphics::shaders
