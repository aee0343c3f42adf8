/*
 * Fills the screen rectangle with a linear blend of two colours, rebuilt from the current screen
 * size at each draw and independent of the camera.
 */
#include "com/corvex/models/background/GradientBackground.h"

#include <cmath>

#include "platform/display/Matrix.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

GradientBackground::GradientBackground(std::int32_t topColor, std::int32_t bottomColor)
    : Background(0, "Gradient Background", -1), topColor(topColor), bottomColor(bottomColor) {}

void GradientBackground::update() {}

void GradientBackground::draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t, std::int32_t,
                              std::int32_t screenWidth, std::int32_t screenHeight) {
    if (!g) return;
    platform::Matrix matrix;
    // acos(-1) is pi, so the angle is a quarter turn, which makes the normally left-to-right
    // gradient run downwards.
    matrix.createGradientBox(screenWidth, screenHeight, std::acos(-1.0) * 0.5, 0, 0);
    g->clear();
    // The ratios 0 and 255 pin topColor to the start of the box and bottomColor to its end, so the
    // order of the two lists matters.
    g->beginGradientFill(platform::Graphics::GradientType::LINEAR,
                         {static_cast<std::uint32_t>(topColor), static_cast<std::uint32_t>(bottomColor)}, {100, 100},
                         {0, 255}, &matrix, platform::Graphics::SpreadMethod::PAD);
    g->drawRect(0, 0, screenWidth, screenHeight);
    g->endFill();
}

RUNTIME_CLASS_TABLE(GradientBackground, "com.corvex.models.background.GradientBackground")
    RUNTIME_FIELD(topColor)
    RUNTIME_FIELD(bottomColor)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(GradientBackground)

}  // namespace com::corvex::models::background
