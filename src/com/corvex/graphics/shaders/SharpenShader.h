#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Sharpens by the four neighbours a pixel apart (both offsets 1 / width),
/// alpha 1.
class SharpenShader : public BasicShader {
    RUNTIME_CLASS(SharpenShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit SharpenShader(double amount = 2.0);

    /// Sets "amount".
    void setAmount(double amount);
};

}  // namespace com::corvex::graphics::shaders
