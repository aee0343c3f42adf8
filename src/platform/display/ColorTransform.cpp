/*
 * Scales and shifts each channel of a straight ARGB pixel on its own, rounding and clamping only
 * when a pixel or a packed colour is produced. The stored multipliers and offsets stay unclamped
 * doubles, so chained transforms lose nothing in between.
 */
#include "platform/display/ColorTransform.h"

#include <cmath>

namespace platform {

namespace {
uint32_t channel(double v) {
    if (!(v > 0)) return 0;  // NaN too
    if (v >= 255) return 255;
    return static_cast<uint32_t>(std::lround(v));
}
// Unlike channel(), this turns an infinite value into 0, since lround has no usable result for it.
uint32_t offsetByte(double v) {
    long r = std::isfinite(v) ? std::lround(v) : 0;
    if (r < 0) r = 0;
    if (r > 255) r = 255;
    return static_cast<uint32_t>(r);
}
}  // namespace

void ColorTransform::assign(const ColorTransform& o) {
    redMultiplier = o.redMultiplier; greenMultiplier = o.greenMultiplier;
    blueMultiplier = o.blueMultiplier; alphaMultiplier = o.alphaMultiplier;
    redOffset = o.redOffset; greenOffset = o.greenOffset; blueOffset = o.blueOffset; alphaOffset = o.alphaOffset;
}

uint32_t ColorTransform::color() const {
    return (offsetByte(redOffset) << 16) | (offsetByte(greenOffset) << 8) | offsetByte(blueOffset);
}

void ColorTransform::setColor(uint32_t rgb) {
    // With zero multipliers apply() yields this RGB whatever the input pixel holds.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& s) {
    // Offsets go first because they need the old multipliers. With this as x2 +10 and s as x0.5
    // +20 the result is x1 +50: 100 becomes 70, then 150, the same as 100 + 50.
    redOffset += redMultiplier * s.redOffset;
    greenOffset += greenMultiplier * s.greenOffset;
    blueOffset += blueMultiplier * s.blueOffset;
    alphaOffset += alphaMultiplier * s.alphaOffset;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

bool ColorTransform::isIdentity() const {
    return isAlphaOnly() && alphaMultiplier == 1;
}

// True for the identity as well; an alpha offset makes it false.
bool ColorTransform::isAlphaOnly() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

uint32_t ColorTransform::apply(uint32_t p) const {
    uint32_t a = channel(((p >> 24) & 0xFF) * alphaMultiplier + alphaOffset);
    uint32_t r = channel(((p >> 16) & 0xFF) * redMultiplier + redOffset);
    uint32_t g = channel(((p >> 8) & 0xFF) * greenMultiplier + greenOffset);
    uint32_t b = channel((p & 0xFF) * blueMultiplier + blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace platform
