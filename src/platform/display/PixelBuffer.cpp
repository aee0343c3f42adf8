/*
 * Reads and writes a shared bitmap's memory in place, by byte or by whole pixel. Bounds come from
 * the bitmap at each call, and a buffer without a bitmap acts as one of size zero.
 */
#include "platform/display/PixelBuffer.h"

#include <bit>

#include "platform/display/BitmapData.h"

namespace platform {

namespace {
// The byte of a native 32-bit word that holds bits `shift` .. shift + 7.
constexpr int byteOf(int shift) { return std::endian::native == std::endian::little ? shift / 8 : 3 - shift / 8; }
}  // namespace

// A word 0xAARRGGBB has alpha in bits 24 to 31: byte 3 on a little-endian machine, byte 0 on a
// big-endian one.
PixelBuffer::PixelBuffer(std::shared_ptr<BitmapData> bitmap)
    : alphaIndex(byteOf(24)), redIndex(byteOf(16)), greenIndex(byteOf(8)), blueIndex(byteOf(0)),
      bitmap_(std::move(bitmap)) {}

int PixelBuffer::width() const { return bitmap_ ? bitmap_->width() : 0; }
int PixelBuffer::height() const { return bitmap_ ? bitmap_->height() : 0; }
size_t PixelBuffer::length() const { return size_t(width()) * height() * 4; }

uint8_t PixelBuffer::get(size_t i) const {
    // With no bitmap the length is 0, so this check also keeps the null pointer from being
    // followed.
    if (i >= length()) return 0;
    return reinterpret_cast<const uint8_t*>(bitmap_->data())[i];
}

void PixelBuffer::set(size_t i, uint8_t v) {
    if (i >= length()) return;
    reinterpret_cast<uint8_t*>(bitmap_->data())[i] = v;
}

uint32_t PixelBuffer::getPixel(int x, int y) const { return bitmap_ ? bitmap_->getPixel32(x, y) : 0; }

void PixelBuffer::setPixel(int x, int y, uint32_t argb) {
    if (!bitmap_ || x < 0 || y < 0 || x >= width() || y >= height()) return;
    bitmap_->data()[size_t(y) * width() + x] = argb;
}

void PixelBuffer::writeBack(BitmapData::Wrote wrote) {
    if (bitmap_) bitmap_->markChanged(wrote);
}

}  // namespace platform
