#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"

// The software renderer: draws display objects into premultiplied ARGB32
// pixels with cairo (which composites through pixman). Internal to the
// display code; cairo stays out of this header.
namespace platform {
class BitmapData;
class DisplayObject;
class Graphics;
}  // namespace platform

namespace platform::detail {

class Renderer {
public:
    /// Draws into w x h premultiplied pixels owned by the caller.
    Renderer(uint32_t* premultiplied, int w, int h);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The canvas is to be filled with an opaque colour before anything is
    /// drawn on it: filled when the first drawing needs its pixels, or when
    /// the renderer ends; a drawing that covers the whole canvas with one
    /// opaque colour before that takes the fill's place instead of filling it
    /// again.
    void fillFirst(uint32_t opaqueColour);
    /// Restricts all later drawing to a rectangle of canvas pixels.
    void clipCanvas(const Rectangle& r);
    /// Draws root's drawing and children through m (root's local space to
    /// the canvas); root's own position, colour transform and mode are replaced
    /// by m, ct and mode. Its filters, mask and scrollRect still apply.
    void renderRoot(const DisplayObject& root, const Matrix& m, const ColorTransform& ct, BlendMode mode);
    /// Draws an image through m, ct and mode.
    void renderImage(const BitmapData& image, const Matrix& m, const ColorTransform& ct, BlendMode mode, bool smooth);

    // Primitives for the display objects' renderOwn.
    /// An image, or its source rectangle, with its top-left at the local origin.
    void drawImage(const BitmapData& image, const Matrix& m, double alpha, bool smooth, const Rectangle* source = nullptr);
    void drawGraphics(const Graphics& g, const Matrix& m, double alpha);
    /// Draws geometry at full opacity, for hit tests.
    void setHitTest(bool on);
    void save();
    void restore();
    /// Clips to a rectangle given in the space that m maps.
    void clip(const Matrix& m, const Rectangle& r);
    /// Composites premultiplied pixels placed at (x, y) with a blend mode, through the clip.
    void composite(const uint32_t* layer, int x, int y, int w, int h, BlendMode mode);
    /// Whether anything was composited into the canvas with a mode other
    /// than the normal "over": only such a mode (ALPHA, ERASE, the blends
    /// worked out by hand) can leave a pixel of an opaque canvas translucent.
    bool mayHaveClearedPixels() const;

private:
    void renderNode(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode, bool root);
    void drawDirect(const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

/// Blends premultiplied src over dst pixel by pixel with a mode (the same
/// formulas the renderer uses); for tests and for image-to-image blends.
void blendPixels(uint32_t* dst, const uint32_t* src, size_t count, BlendMode mode);

}  // namespace platform::detail
