#pragma once

#include <memory>
#include <string>

#include "com/corvex/graphics/shaders/BasicShader.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics::shaders {

/// Contrast, saturation and brightness, applied as brightness, then
/// saturation, then contrast; alpha 1.
class CSBShader : public BasicShader {
    RUNTIME_CLASS(CSBShader, BasicShader)

    /// Makes the pass and applies the values through the setters, in order.
    explicit CSBShader(double contrast = 1.0, double brightness = 1.0, double saturation = 1.0);

    /// Sets "contrast".
    void setContrast(double value);
    /// Sets "brightness".
    void setBrightness(double value);
    /// Sets "saturation".
    void setSaturation(double value);
    /// A new shader with `amount` as its contrast ("contrast"), its saturation
    /// ("saturation") or, for any other text, its brightness; the other two 1.
    static std::shared_ptr<CSBShader> create(const runtime::NullableText& type = std::string("contrast"),
                                             double amount = 1.0);
};

}  // namespace com::corvex::graphics::shaders
