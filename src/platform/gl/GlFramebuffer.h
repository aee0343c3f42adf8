#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/Image.h"

namespace platform::gl {

/// An offscreen render target: an 8-bit RGBA colour texture (stored in the
/// order of the system's ARGB32 words where the driver can, so that writing
/// and reading pictures are plain copies) with a combined 24-bit depth and
/// 8-bit stencil buffer.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    /// Reallocates the buffers when the size changes; the content is lost.
    void resize(int width, int height);
    void bind() const;
    /// Reads the content, top row first, as ARGB32 (turned back when it is
    /// held from the top), into `into`, whose pixels' storage is kept where
    /// its size is the target's: a caller reading every few frames allocates
    /// once.
    void read(Image& into) const;
    /// Replaces the colour content with a picture of the target's size, top
    /// row first, made opaque (alpha 255), as drawing it with blending off
    /// and alpha written as 1 would; depth and stencil are kept. Throws
    /// std::invalid_argument for a picture that cannot be read or is not of
    /// the target's size.
    void writeOpaque(const PixelView& picture);
    /// The same for a picture whose pixels are all opaque (PixelView::opaque),
    /// uploaded as it is, without a copy: the target then holds it from the
    /// top, its first row in GL's bottom row, until the next write; read() and
    /// whoever copies the target take the rows in that order (topDown()). GL
    /// drawing into the target meanwhile would land upside down against it.
    /// Throws std::invalid_argument for a picture that cannot be read, is not
    /// of the target's size or is not known to be opaque.
    void writeTopDown(const PixelView& picture);
    /// Whether the colour content is held top row first (the last write was
    /// writeTopDown); otherwise it is GL's way up.
    bool topDown() const { return topDown_; }
    /// The content is GL's way up from now on (it was drawn with GL).
    void drawnUpright() { topDown_ = false; }

    unsigned id() const { return fbo_; }
    unsigned colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void allocate();
    unsigned fbo_ = 0;
    unsigned color_ = 0;
    unsigned depthStencil_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    std::vector<uint32_t> rows_;  // the picture turned upright for GL and made opaque
};

}  // namespace platform::gl
