#pragma once

#include "platform/assets/Image.h"

namespace platform::gl {

/// An offscreen render target: an RGBA8 colour texture with a combined
/// 24-bit depth and 8-bit stencil buffer.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    /// Reallocates the buffers when the size changes; the content is lost.
    void resize(int width, int height);
    void bind() const;
    /// Reads the content, top row first, as ARGB32.
    Image read() const;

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
};

}  // namespace platform::gl
