#pragma once

#include <cstdint>

// A raw pixman blit of premultiplied ARGB32 rows, for callers that hold
// plain buffers (and for measuring the display list against pixman itself).
namespace platform::detail {

/// Copies (blend false) or composites "over" (blend true) a w x h block.
/// Strides are in pixels.
void blitPremultiplied(uint32_t* dst, int dstStride, int dstW, int dstH, const uint32_t* src, int srcStride,
                       int srcW, int srcH, int dx, int dy, bool blend);

}  // namespace platform::detail
