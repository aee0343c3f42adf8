#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/detail/DrawingRef.h"

namespace platform {

class BitmapFilter;
class DisplayObject;
struct Image;
namespace detail { struct SourceView; }

/// Channel bits for copyChannel.
namespace BitmapDataChannel {
constexpr uint32_t RED = 1, GREEN = 2, BLUE = 4, ALPHA = 8;
}

/// A 32-bit image. The pixels, straight (unpremultiplied) ARGB 0xAARRGGBB,
/// row-major, are the source of truth: getPixel32 returns exactly what
/// setPixel32 stored, whatever the alpha. Compositing (draw, display
/// rendering) works on premultiplied pixels. While every pixel is opaque the
/// two forms are the same and the image composites in place; otherwise it
/// keeps a premultiplied copy, and each form is brought up to date from the
/// other only when it is read and only in the rectangle where it is stale (a
/// composite's pixels are converted back where they differ from what the
/// straight pixels give). An opaque (non-transparent) image keeps every alpha
/// at 0xFF.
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
    uint32_t* data() { return straight(); }
    const uint32_t* data() const { return straight(); }
    /// What a writer of the pixels knows of the alpha of those it wrote.
    enum class Wrote { Any, OnlyOpaque, Translucent };
    /// Tells the image its pixels were written directly. A writer that wrote
    /// only opaque pixels into an image whose every pixel was opaque, or one
    /// that wrote a translucent pixel, spares the image the search of its
    /// pixels for one that is not opaque.
    void markChanged(Wrote wrote = Wrote::Any);
    /// Changes whenever the pixels change.
    uint64_t version() const { return version_; }
    /// The premultiplied pixels used for compositing, valid until the next change.
    const uint32_t* premultiplied() const;
    /// True when every pixel is known to be opaque (then premultiplied() and
    /// data() are the same pixels).
    bool allOpaque() const { return opaque_; }
    /// The straight pixels while the premultiplied copy is stale over the
    /// whole picture (all of it was written since the copy was last made) and
    /// the picture does not stand in for itself in a draw; null otherwise. A
    /// composite that premultiplies as it reads them spares making the copy.
    const uint32_t* straightWhileCopyStale() const {
        const Span& s = premulStale_;
        if (opaque_ || drawSource_ || s.empty() || s.x0 > 0 || s.y0 > 0 || s.x1 < w_ || s.y1 < h_) return nullptr;
        return straight();
    }
    /// What the renderer keeps of this image as a drawing source (the
    /// version it last composited from the straight pixels).
    std::shared_ptr<detail::SourceView>& sourceView() const { return sourceView_; }
    /// False when no Bitmap, tileset or bitmap fill holds this image: then no
    /// display object's drawing can read it. True says only that one may.
    bool mayBeDrawnFrom() const { return drawingRefs_.load(std::memory_order_relaxed) != 0; }

    /// Writes the straight pixels as a PNG file through the atomic writer; the
    /// folder must exist.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    friend class Stage;
    friend void detail::holdForDrawing(const BitmapData* b);
    friend void detail::releaseForDrawing(const BitmapData* b);
    // A half-open rectangle of pixels; empty when x1 <= x0 or y1 <= y0.
    struct Span {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void add(const Span& o);
    };
    Span whole() const { return {0, 0, w_, h_}; }
    bool clipCopy(const BitmapData& src, const Rectangle& srcRect, const Point& dest, int& sx, int& sy, int& dx,
                  int& dy, int& w, int& h) const;
    /// Calls each(out, s) for every pixel of srcRect of src copied to dest,
    /// clipped to both images: out the pixel written, s the one read (opaque
    /// when src is). A source row is read before its row is written, so src
    /// may be this image. False when clipping leaves nothing.
    template <class Each>
    bool eachCopiedPixel(const BitmapData& src, const Rectangle& srcRect, const Point& dest, Each each);
    void drawImpl(const DisplayObject* obj, const BitmapData* bmp, const Matrix* m, const ColorTransform* ct,
                  BlendMode mode, const Rectangle* clip, bool smoothing);
    /// The straight pixels, brought up to date.
    uint32_t* straight() const {
        if (fillPending_) makeFill();
        if (!straightStale_.empty()) syncStraight();
        return px_.data();
    }
    void makeFill() const;
    void syncStraight() const;
    void syncPremultiplied() const;
    /// Before writing straight pixels in `r`: the straight form is made
    /// current and the premultiplied one marked stale there.
    uint32_t* writeStraight(const Span& r);
    /// Pixels that may not be opaque were written: from now on the image
    /// keeps a premultiplied copy.
    void mayBeTranslucent();
    /// The canvas a composite draws into (premultiplied) and, after it, what
    /// the composite touched, and whether it composited in a mode that can
    /// leave an opaque pixel translucent (the renderer knows).
    uint32_t* beginComposite();
    void endComposite(const Span& touched, bool mayHaveCleared);
    /// For the stage: every pixel is about to be replaced by an opaque one.
    uint32_t* beginOverwrite();
    void endOverwrite();

    int w_, h_;
    bool transparent_;
    bool disposed_ = false;
    bool opaque_ = true;
    int locks_ = 0;
    uint64_t version_ = 1;
    // The straight pixels are stale in straightStale_ and the premultiplied
    // ones in premulStale_; at most one of the two is non-empty. Reads of
    // either form bring it up to date, so both are mutable. The premultiplied
    // copy of a translucent image is made at its first read (an image never
    // composited from or onto keeps none).
    mutable std::vector<uint32_t> px_;
    mutable std::vector<uint32_t> premul_;
    mutable Span straightStale_, premulStale_;
    // A fill of the whole image with one opaque colour, not made yet: made
    // when the pixels are next read or written, or handed to the renderer of
    // the next draw into the image, which fills its canvas when its first
    // drawing needs the pixels (with the drawing's own rows, band by band).
    mutable bool fillPending_ = false;
    uint32_t pendingFill_ = 0;
    // While this image draws a source that shows itself, the source's pixels
    // as they were before the draw.
    const uint32_t* drawSource_ = nullptr;
    mutable std::shared_ptr<detail::SourceView> sourceView_;
    // The references that may make a drawing read this image (see
    // detail/DrawingRef.h); they may live on any thread.
    mutable std::atomic<int> drawingRefs_{0};
};

}  // namespace platform
