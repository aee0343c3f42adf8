#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"

namespace com::corvex::graphics::transitions {

/// Shows the scene as a grid of square cells, each the colour of the scene
/// pixel at its centre, the cell size moving linearly from the first to the
/// last pixel size. "In" and "out" are only the order of the two sizes;
/// `direction` stays null.
class PixelizeTransition : public Transition {
    RUNTIME_CLASS(PixelizeTransition, Transition)

    /// A pixel size below 1 is refused: traced, and the transition is
    /// complete at once.
    PixelizeTransition(double duration, std::int32_t beginPixelSize, std::int32_t endPixelSize);

    /// Its value, truncated, is the current pixel size.
    std::shared_ptr<utils::motion::TweenFloat> pixelSizeTween;
    std::int32_t beginPixelSize = 0;
    std::int32_t endPixelSize = 0;
    /// The captured screen.
    std::shared_ptr<platform::BitmapData> srcImg;
    /// The image shown.
    std::shared_ptr<platform::BitmapData> displayImg;
    /// Shows displayImg on the transition layer from start on.
    std::shared_ptr<platform::Bitmap> displayBitmap;
    /// Cell columns and rows of the last draw.
    std::int32_t c = 0;
    std::int32_t r = 0;
    /// How far the last draw's cell grid overshoots the screen.
    std::int32_t xOverflow = 0;
    std::int32_t yOverflow = 0;
    /// The cell being filled.
    std::shared_ptr<platform::Rectangle> pixelRect;
    /// Half the pixel size, truncated.
    std::int32_t halfSize = 0;

    void start() override;
    void cleanup() override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;

private:
    /// Traces a pixel size below 1 and answers true.
    bool refuseSizes() const;
};

}  // namespace com::corvex::graphics::transitions
