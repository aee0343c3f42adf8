#pragma once

#include "platform/assets/Image.h"

namespace platform::gl {

/// A 2D RGBA texture filled from ARGB32 pixels, sampled nearest so that
/// pixel art stays sharp when scaled.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Replaces the texture's content; the texture takes the picture's size.
    void upload(const PixelView& picture);
    void bind(int unit = 0) const;
    unsigned id() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::gl
