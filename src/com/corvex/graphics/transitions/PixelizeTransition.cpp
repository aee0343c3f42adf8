/*
 * Captures the scene on each draw and shows it as blocks of one colour, whose size follows a
 * tween. Start puts displayImg on the transition layer once, and draw then rewrites its pixels in
 * place: at size 1 with the scene itself, above that with cells sampled from srcImg. Both the
 * constructor and start check the two sizes, since a size below 1 would break the division that
 * gives the cell count.
 */
#include "com/corvex/graphics/transitions/PixelizeTransition.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "com/corvex/utils/motion/Easing.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex::graphics::transitions {

PixelizeTransition::PixelizeTransition(double duration, std::int32_t beginPixelSize, std::int32_t endPixelSize)
    : Transition(duration), beginPixelSize(beginPixelSize), endPixelSize(endPixelSize) {
    if (refuseSizes()) complete = true;
}

bool PixelizeTransition::refuseSizes() const {
    // The cell count is the screen divided by the pixel size.
    if (beginPixelSize >= 1 && endPixelSize >= 1) return false;
    // Only one size is reported: with 0 and -3 the message names 0.
    RUNTIME_TRACE("Invalid pixel size: " + std::to_string(beginPixelSize < 1 ? beginPixelSize : endPixelSize));
    return true;
}

void PixelizeTransition::start() {
    active = true;
    // A refused transition that is started anyway (a reset leave transition)
    // ends at once, showing nothing.
    if (refuseSizes()) {
        stop();
        return;
    }
    srcImg = newScreenImage();
    displayImg = newScreenImage();
    pixelRect = std::make_shared<platform::Rectangle>(0, 0, 0, 0);
    displayBitmap = std::make_shared<platform::Bitmap>(displayImg);
    addToLayer(displayBitmap);
    pixelSizeTween = std::make_shared<utils::motion::TweenFloat>();
    stopWhenDone(*pixelSizeTween);
    pixelSizeTween->tween(beginPixelSize, endPixelSize, utils::motion::Easing::linear, durationMs());
}

void PixelizeTransition::cleanup() {
    if (displayBitmap) removeFromLayer(displayBitmap);
}

void PixelizeTransition::draw(const std::shared_ptr<platform::Graphics>&) {
    if (!pixelSizeTween || !displayImg || !srcImg || !pixelRect) return;
    // Cells are whole pixels wide, so a tween value of 3.9 still draws cells of 3.
    const double p = std::trunc(pixelSizeTween->value);
    // Sizes below 1 cannot come from a started tween; they are drawn as 1.
    if (!(p > 1)) {
        captureScene(*displayImg);
        return;
    }
    captureScene(*srcImg);
    const double sw = screenWidthPixels(), sh = screenHeightPixels();
    // Rounding up makes the grid cover the screen. At 640 x 480 with p = 50 there are 13 columns
    // and 10 rows, 650 x 500 pixels, so the overflows are 10 and 20.
    c = runtime::truncateToInt(std::ceil(sw / p));
    r = runtime::truncateToInt(std::ceil(sh / p));
    xOverflow = runtime::truncateToInt(p * c - sw);
    yOverflow = runtime::truncateToInt(p * r - sh);
    // Half the overflow goes past each edge, which centres the grid: in the example the first cell
    // starts at (-5, -10). An odd overflow gives a start on a half pixel.
    pixelRect->x = -xOverflow * 0.5;
    pixelRect->y = -yOverflow * 0.5;
    pixelRect->width = p;
    pixelRect->height = p;
    // The overflow is smaller than p, so even the centre of a cell cut by the edge lies on the
    // screen: the example's first sample is taken at (20, 15).
    halfSize = runtime::truncateToInt(p * 0.5);

    // Both ends of a cell truncate alike, so cells meet without gap or
    // overlap; the loops keep to the image, where the kit's writes land.
    const int width = displayImg->width(), height = displayImg->height();
    // Brings a cell edge into 0 to limit. In the example the first column spans 0 to 45, and the
    // last, 595 to 645, is cut at 640. The negated test also turns a NaN into 0.
    const auto clampToImage = [](double v, int limit) {
        const double t = std::trunc(v);
        if (!(t > 0)) return 0;
        return t < limit ? static_cast<int>(t) : limit;
    };
    std::uint32_t* out = displayImg->data();
    displayImg->lock();
    for (std::int32_t row = 0; row < r; ++row) {
        for (std::int32_t column = 0; column < c; ++column) {
            const std::uint32_t colour = srcImg->getPixel32(runtime::truncateToInt(pixelRect->x + halfSize),
                                                            runtime::truncateToInt(pixelRect->y + halfSize));
            const int x0 = clampToImage(pixelRect->x, width), x1 = clampToImage(pixelRect->x + pixelRect->width, width);
            const int y0 = clampToImage(pixelRect->y, height),
                      y1 = clampToImage(pixelRect->y + pixelRect->height, height);
            // x1 and y1 are exclusive, and the image width serves as the row stride.
            for (int y = y0; y < y1; ++y) std::fill(out + static_cast<ptrdiff_t>(y) * width + x0,
                                                    out + static_cast<ptrdiff_t>(y) * width + x1, colour);
            pixelRect->x += p;
        }
        // Back to the left edge for the next row; the inner loop has moved x past the right one.
        pixelRect->x = -xOverflow * 0.5;
        pixelRect->y += p;
    }
    // The pixels were written through the raw pointer, so the image has to be told that they
    // changed.
    displayImg->markChanged();
    displayImg->unlock();
}

RUNTIME_CLASS_TABLE(PixelizeTransition, "com.corvex.graphics.transitions.PixelizeTransition")
    RUNTIME_FIELD(pixelSizeTween)
    RUNTIME_FIELD(beginPixelSize)
    RUNTIME_FIELD(endPixelSize)
    RUNTIME_FIELD(srcImg)
    RUNTIME_FIELD(displayImg)
    RUNTIME_FIELD(displayBitmap)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(r)
    RUNTIME_FIELD(xOverflow)
    RUNTIME_FIELD(yOverflow)
    RUNTIME_FIELD(pixelRect)
    RUNTIME_FIELD(halfSize)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(cleanup)
    RUNTIME_METHOD(draw)
    RUNTIME_CONSTRUCTOR(double, std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(PixelizeTransition)

}  // namespace com::corvex::graphics::transitions
