#pragma once

#include <array>
#include <vector>

#include "platform/display/BitmapFilter.h"

namespace platform {

/// A 4 x 5 colour matrix over straight ARGB: rows R, G, B, A; columns R, G, B,
/// A and an offset in 0-255 units. Results are rounded and clamped to 0-255.
class ColorMatrixFilter : public BitmapFilter {
public:
    /// The identity.
    ColorMatrixFilter();
    /// Takes up to 20 values; missing ones are 0.
    explicit ColorMatrixFilter(const std::vector<double>& matrix);

    const std::array<double, 20>& matrix() const { return m_; }
    void setMatrix(const std::vector<double>& matrix);

    std::shared_ptr<BitmapFilter> clone() const override;
    void applyStraight(uint32_t* pixels, size_t count) const override;
    uint32_t applyPixel(uint32_t argb) const;

private:
    std::array<double, 20> m_{};
};

}  // namespace platform
