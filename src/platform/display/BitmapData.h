#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"

namespace platform {

class BitmapFilter;
class DisplayObject;
struct Image;

/// Channel bits for copyChannel.
namespace BitmapDataChannel {
constexpr uint32_t RED = 1, GREEN = 2, BLUE = 4, ALPHA = 8;
}

/// A 32-bit image. The pixels in memory, straight (unpremultiplied) ARGB
/// 0xAARRGGBB, row-major, are the source of truth: getPixel32 returns exactly
/// what setPixel32 stored, whatever the alpha. Compositing (draw, display
/// rendering) works on a premultiplied copy kept in a cache; only pixels a
/// composite changes are converted back. An opaque (non-transparent) image
/// keeps every alpha at 0xFF.
class BitmapData : public runtime::Object {
public:
    /// The kit's defaults: transparent, every pixel opaque white.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    /// Takes a decoded picture's pixels (straight ARGB), transparent.
    explicit BitmapData(Image&& image);
    static std::shared_ptr<BitmapData> fromImage(const Image& image);
    /// A copy of the pixels as a picture (for encoding).
    Image toImage() const;
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(w_), double(h_)}; }
    /// False after dispose.
    bool readable() const { return !disposed_; }

    /// 0xRRGGBB; 0 outside.
    uint32_t getPixel(int x, int y) const;
    /// 0xAARRGGBB; 0 outside.
    uint32_t getPixel32(int x, int y) const;
    /// Keeps the alpha; ignored outside.
    void setPixel(int x, int y, uint32_t rgb);
    /// Ignored outside.
    void setPixel32(int x, int y, uint32_t argb);
    /// Clipped to the image.
    void fillRect(const Rectangle& r, uint32_t argb);
    /// Copies a rectangle of pixels. With an alpha bitmap, each source alpha
    /// is multiplied by that bitmap's alpha at alphaPoint + offset (0 outside
    /// it). mergeAlpha blends over the destination (straight-alpha "over");
    /// without it the pixels replace the destination.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    const BitmapData* alphaBitmap = nullptr, const Point* alphaPoint = nullptr, bool mergeAlpha = false);
    /// Copies one channel of the source into one channel of this image.
    void copyChannel(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     uint32_t sourceChannel, uint32_t destChannel);
    /// Tests (pixel & mask) op (threshold & mask) for op in < <= > >= == !=; a
    /// passing pixel becomes colour, a failing one the source pixel when
    /// copySource, else stays. Returns the number of passing pixels; an
    /// unknown op changes nothing and returns 0.
    uint32_t threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                       const std::string& operation, uint32_t threshold, uint32_t color = 0,
                       uint32_t mask = 0xFFFFFFFF, bool copySource = false);
    /// Bytes A, R, G, B per pixel, row-major, of the rectangle clipped to the image.
    std::vector<uint8_t> getPixels(const Rectangle& r) const;
    /// Writes A, R, G, B bytes into the rectangle row by row; stops at the end of the data.
    void setPixels(const Rectangle& r, const uint8_t* bytes, size_t size);
    void setPixels(const Rectangle& r, const std::vector<uint8_t>& bytes) { setPixels(r, bytes.data(), bytes.size()); }
    /// Applies the colour transform to the pixels of the rectangle.
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    /// Filters the source rectangle of source into this image at destPoint.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     const BitmapFilter& filter);
    /// Draws a display object (its own transform ignored, its children with
    /// theirs) or an image, through the matrix, colour transform and blend
    /// mode, clipped to clipRect (this image's pixels). Smoothing applies to an
    /// image source; display objects use their own smoothing.
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr, const ColorTransform* ct = nullptr,
              BlendMode blendMode = BlendMode::NORMAL, const Rectangle* clipRect = nullptr, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix* matrix = nullptr, const ColorTransform* ct = nullptr,
              BlendMode blendMode = BlendMode::NORMAL, const Rectangle* clipRect = nullptr, bool smoothing = false);
    std::shared_ptr<BitmapData> clone() const;
    /// Frees the pixels; the image becomes 0 x 0 and unreadable.
    void dispose();
    /// Accepted for the kit's batching; pixels are always current.
    void lock() { ++locks_; }
    void unlock() { if (locks_ > 0) --locks_; }

    /// The straight pixels, width * height, row-major. Call markChanged after writing.
    uint32_t* data() { return px_.data(); }
    const uint32_t* data() const { return px_.data(); }
    /// Tells the image its pixels were written directly.
    void markChanged();
    /// Changes whenever the pixels change.
    uint64_t version() const { return version_; }
    /// The premultiplied copy used for compositing (cached until a change).
    const uint32_t* premultiplied() const;
    /// Writes back a premultiplied picture of the whole image, converting only
    /// the pixels that differ from `before` (the premultiplied state it started from).
    void storePremultiplied(const uint32_t* after, const uint32_t* before);

    /// Writes the straight pixels as a PNG file through the atomic writer; the
    /// folder must exist.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    bool clipCopy(const BitmapData& src, const Rectangle& srcRect, const Point& dest, int& sx, int& sy, int& dx,
                  int& dy, int& w, int& h) const;
    void drawImpl(const DisplayObject* obj, const BitmapData* bmp, const Matrix* m, const ColorTransform* ct,
                  BlendMode mode, const Rectangle* clip, bool smoothing);
    int w_, h_;
    bool transparent_;
    bool disposed_ = false;
    int locks_ = 0;
    std::vector<uint32_t> px_;
    uint64_t version_ = 1;
    mutable std::vector<uint32_t> premul_;
    mutable uint64_t premulVersion_ = 0;
};

}  // namespace platform
