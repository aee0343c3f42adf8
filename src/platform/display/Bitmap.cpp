/*
 * Reports a bitmap's size as its bounds and draws it through the Renderer; without data the bounds
 * are empty and nothing is drawn.
 */
#include "platform/display/Bitmap.h"

#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/detail/Renderer.h"

namespace platform {

Rectangle Bitmap::ownBounds() const {
    if (!bitmapData()) return {};
    return {0, 0, double(bitmapData()->width()), double(bitmapData()->height())};
}

void Bitmap::renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const {
    if (!bitmapData()) return;
    Matrix mm = m;
    bool plain = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    // Only the translation is rounded: unscaled under AUTO, tx 10.4 becomes 10, while at scale 2
    // it stays 10.4.
    if (snapping_ == PixelSnapping::ALWAYS || (snapping_ == PixelSnapping::AUTO && plain)) {
        mm.tx = std::round(mm.tx);
        mm.ty = std::round(mm.ty);
    }
    r.drawImage(*bitmapData(), mm, alpha, smoothing_);
}

}  // namespace platform
