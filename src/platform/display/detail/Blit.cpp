/*
 * Wraps the caller's pixel buffers in temporary pixman images and has pixman combine them, clipped
 * to the destination.
 */
#include "platform/display/detail/Blit.h"

#include <pixman.h>

namespace platform::detail {

void blitPremultiplied(uint32_t* dst, int dstStride, int dstW, int dstH, const uint32_t* src, int srcStride, int srcW,
                       int srcH, int dx, int dy, bool blend) {
    // Pixman takes strides in bytes: 100 pixels become 400.
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, dstW, dstH, dst, dstStride * 4);
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, srcW, srcH, const_cast<uint32_t*>(src), srcStride * 4);
    pixman_image_composite32(blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, dx, dy, srcW, srcH);
    // Frees the wrappers only; the pixel buffers stay the caller's.
    pixman_image_unref(s);
    pixman_image_unref(d);
}

}  // namespace platform::detail
