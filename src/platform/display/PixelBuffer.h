#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "runtime/Object.h"

namespace platform {

/// A byte view of a bitmap's pixels for per-pixel renderers: four bytes per
/// pixel at (row * width + column) * 4, the channels at the positions given
/// by alphaIndex .. blueIndex. Reads beyond the bytes give 0, writes beyond
/// them are ignored. Writes go straight to the bitmap's memory; call
/// writeBack() when done so the bitmap knows its pixels changed.
class PixelBuffer : public runtime::Object {
public:
    explicit PixelBuffer(std::shared_ptr<BitmapData> bitmap);

    int width() const;
    int height() const;
    size_t length() const;
    uint8_t get(size_t index) const;
    void set(size_t index, uint8_t value);
    /// Whole pixels as 0xAARRGGBB; 0 outside.
    uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    /// Tells the bitmap that its pixels changed (and, where the writer knows
    /// it, whether those it wrote were all opaque).
    void writeBack(BitmapData::Wrote wrote = BitmapData::Wrote::Any);
    const std::shared_ptr<BitmapData>& bitmap() const { return bitmap_; }

    const int alphaIndex, redIndex, greenIndex, blueIndex;

private:
    std::shared_ptr<BitmapData> bitmap_;
};

}  // namespace platform
