#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace platform {

/// Per-channel multipliers and offsets (offsets in 0-255 units), applied to
/// straight (unpremultiplied) colour: c' = c * multiplier + offset, clamped.
class ColorTransform : public runtime::Object {
public:
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0, double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
          redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}
    ColorTransform(const ColorTransform& o) : runtime::Object() { assign(o); }
    ColorTransform& operator=(const ColorTransform& o) { assign(o); return *this; }

    /// The RGB offsets as 0xRRGGBB.
    uint32_t color() const;
    /// Sets the RGB offsets to the colour's channels and their multipliers to 0; alpha is left alone.
    void setColor(uint32_t rgb);
    /// Makes this the transform that applies `second` first, then the old this.
    void concat(const ColorTransform& second);
    bool isIdentity() const;
    /// Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const;
    /// Applies to a straight ARGB pixel.
    uint32_t apply(uint32_t argb) const;

private:
    void assign(const ColorTransform& o);
};

}  // namespace platform
