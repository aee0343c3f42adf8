/*
 * Runs straight ARGB pixels through the matrix in place, one at a time. applyPixel computes all
 * four output channels from the unchanged input pixel, so no row sees another row's result.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <cmath>

namespace platform {

ColorMatrixFilter::ColorMatrixFilter() {
    m_ = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::ColorMatrixFilter(const std::vector<double>& matrix) { setMatrix(matrix); }

void ColorMatrixFilter::setMatrix(const std::vector<double>& matrix) {
    // Clearing first leaves zeros after a short list, not the previous values; an empty list turns
    // every pixel into 0.
    m_.fill(0);
    for (size_t i = 0; i < matrix.size() && i < m_.size(); ++i) m_[i] = matrix[i];
}

std::shared_ptr<BitmapFilter> ColorMatrixFilter::clone() const {
    return std::make_shared<ColorMatrixFilter>(*this);
}

namespace {
uint32_t clampByte(double v) {
    // Written as a negation so that NaN also gives 0.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint32_t>(std::lround(v));
}
}  // namespace

uint32_t ColorMatrixFilter::applyPixel(uint32_t p) const {
    double a = (p >> 24) & 0xFF, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const auto& m = m_;
    // With a row of 0.5, 0.5, 0, 0, 10, r = 100 and g = 50 give 85.
    uint32_t nr = clampByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
    uint32_t ng = clampByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
    uint32_t nb = clampByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
    uint32_t na = clampByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
    return (na << 24) | (nr << 16) | (ng << 8) | nb;
}

void ColorMatrixFilter::applyStraight(uint32_t* px, size_t n) const {
    for (size_t i = 0; i < n; ++i) px[i] = applyPixel(px[i]);
}

}  // namespace platform
