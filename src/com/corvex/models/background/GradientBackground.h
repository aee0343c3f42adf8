#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/models/Background.h"

namespace com::corvex::models::background {

/// A vertical two-colour gradient over the whole screen, top to bottom.
class GradientBackground : public Background {
    RUNTIME_CLASS(GradientBackground, Background)

    std::int32_t topColor = 0;     ///< 0xRRGGBB
    std::int32_t bottomColor = 0;  ///< 0xRRGGBB

    /// A resource with ID 0, the name "Gradient Background" and atlas -1.
    GradientBackground(std::int32_t topColor, std::int32_t bottomColor);

    void update() override;
    void draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t cameraX, std::int32_t cameraY,
              std::int32_t screenWidth, std::int32_t screenHeight) override;
};

}  // namespace com::corvex::models::background
