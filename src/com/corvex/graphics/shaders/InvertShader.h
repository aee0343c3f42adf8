#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Inverts every colour; the source alpha stays.
class InvertShader : public BasicShader {
    RUNTIME_CLASS(InvertShader, BasicShader)

    InvertShader();
};

}  // namespace com::corvex::graphics::shaders
