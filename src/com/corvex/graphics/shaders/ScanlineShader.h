#pragma once

#include "com/corvex/graphics/shaders/BasicShader.h"

namespace com::corvex::graphics::shaders {

/// Blacks out every other band of "scale" pixel rows, starting with the band
/// at texture coordinate y = 0.
class ScanlineShader : public BasicShader {
    RUNTIME_CLASS(ScanlineShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit ScanlineShader(double scale = 1.0);

    /// Sets "scale".
    void setScale(double scale);
};

}  // namespace com::corvex::graphics::shaders
