#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/models/Background.h"

namespace com::corvex::models::background {

/// One colour over the whole screen.
class ColorBackground : public Background {
    RUNTIME_CLASS(ColorBackground, Background)

    /// 0xRRGGBB, or TRANSPARENT.
    std::int32_t bgColor = 0;

    /// Given to the constructor, stands for 0xFFFFFF.
    static inline std::int32_t WHITE = -1;
    /// Draws nothing and leaves the previous drawing.
    static inline std::int32_t TRANSPARENT = -2;

    /// A resource with ID 0, the name "Color Background" and atlas -1.
    explicit ColorBackground(std::int32_t bgColor);

    void update() override;
    void draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t cameraX, std::int32_t cameraY,
              std::int32_t screenWidth, std::int32_t screenHeight) override;
};

}  // namespace com::corvex::models::background
