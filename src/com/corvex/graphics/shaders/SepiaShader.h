#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Turns the screen to sepia tones; the source alpha stays.
class SepiaShader : public BasicShader {
    RUNTIME_CLASS(SepiaShader, BasicShader)

    SepiaShader();
};

}  // namespace com::corvex::graphics::shaders
