#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/detail/DrawingRef.h"

namespace platform {

class BitmapData;

/// Shows a BitmapData at its own pixel size; hit by its bounds.
class Bitmap : public DisplayObject {
public:
    enum class PixelSnapping { NEVER, AUTO, ALWAYS };

    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::AUTO,
                    bool smoothing = false)
        : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_.get(); }
    void setBitmapData(std::shared_ptr<BitmapData> d) { data_ = std::move(d); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }
    /// AUTO snaps to whole pixels when the object is neither rotated nor scaled (scale 1).
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping p) { snapping_ = p; }

    Rectangle ownBounds() const override;
    void renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const override;
    bool hitOwn(double lx, double ly) const override { return ownBounds().contains(lx, ly); }
    bool ownDrawingReads(const BitmapData& b) const override { return data_.get().get() == &b; }

private:
    detail::DrawingRef data_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace platform
