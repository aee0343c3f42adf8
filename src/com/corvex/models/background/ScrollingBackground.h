#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/background/ImageBackground.h"

namespace com::corvex::models::background {

/// An image background that also scrolls by itself; its scrolling bitmap
/// does the moving.
class ScrollingBackground : public ImageBackground {
    RUNTIME_CLASS(ScrollingBackground, ImageBackground)

    double xVelocity = 0;  ///< automatic scroll speed
    double yVelocity = 0;

    ScrollingBackground(std::int32_t ID, std::int32_t atlasID, const std::string& name,
                        const runtime::ListPtr& durations, double parallaxX, double parallaxY, bool repeats,
                        double xVelocity, double yVelocity);

    void update() override;
    void draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t cameraX, std::int32_t cameraY,
              std::int32_t screenWidth, std::int32_t screenHeight) override;
};

}  // namespace com::corvex::models::background
