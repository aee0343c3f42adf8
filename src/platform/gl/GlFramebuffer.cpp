/*
 * Ties a colour texture and a depth-stencil renderbuffer to one framebuffer object and moves whole
 * pictures between memory and the texture. The constructor and resize() both go through
 * allocate(), which gives the same GL names new storage. The two write methods replace the colour
 * and record its row order in topDown_, which read() consults before turning the rows. After GL
 * drawing has replaced content written top down, drawnUpright() must be called, or read() would
 * leave the rows unturned.
 */
#include "platform/gl/GlFramebuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/gl/GlHeaders.h"

namespace platform::gl {

GlFramebuffer::GlFramebuffer(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("framebuffer size must be positive");
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depthStencil_);
    allocate();
}

GlFramebuffer::~GlFramebuffer() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &depthStencil_);
    glDeleteTextures(1, &color_);
}

void GlFramebuffer::allocate() {
    // The new storage has no content yet, so the row order of the old one no longer applies.
    topDown_ = false;
    glBindTexture(GL_TEXTURE_2D, color_);
    // The unsized format lets the driver store the texels as the pixels come
    // (BGRA bytes); a sized GL_RGBA8 makes Mesa swap red and blue on every
    // write and read. Either way each channel is 8 bits.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
    // GL's default minifying filter expects mipmaps; with the single level given here the texture
    // would count as incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    // The check looks at the bound framebuffer, so it comes before the unbinding; the throw comes
    // after, so that a failure leaves no binding behind.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Offscreen framebuffer is incomplete (status " + std::to_string(status) + ")");
}

void GlFramebuffer::resize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("framebuffer size must be positive");
    // An unchanged size keeps the content and its row order.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    allocate();
}

void GlFramebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport belongs to the context and not to the framebuffer, so binding alone would keep
    // the previous one's size.
    glViewport(0, 0, width_, height_);
}

void GlFramebuffer::writeOpaque(const PixelView& picture) {
    picture.check();
    if (picture.width != width_ || picture.height != height_)
        throw std::invalid_argument("the picture is not of the target's size");
    // The buffer is a member, so repeated writes of one size allocate once.
    rows_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    // The stride is in bytes and may include padding: with a stride of 64 the next row starts 16
    // pixels on, even if the width is 10.
    const size_t step = static_cast<size_t>(picture.stride / 4);
    // GL counts rows from the bottom.
    const size_t width = static_cast<size_t>(width_);
    for (int y = 0; y < height_; ++y) {
        // Distinct rows, so that the compiler may widen the loop.
        const uint32_t* __restrict from = picture.pixels + static_cast<size_t>(y) * step;
        // With a height of 3, row 0 goes to 2, row 1 stays and row 2 goes to 0.
        uint32_t* __restrict to = rows_.data() + static_cast<size_t>(height_ - 1 - y) * width;
        // Sets alpha to 255 and keeps the colour: 0x00123456 becomes 0xFF123456.
        for (size_t x = 0; x < width; ++x) to[x] = from[x] | 0xFF000000u;
    }
    glBindTexture(GL_TEXTURE_2D, color_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A length of 0 means rows without gaps, which is how rows_ is packed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows_.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    topDown_ = false;
}

void GlFramebuffer::writeTopDown(const PixelView& picture) {
    picture.check();
    if (picture.width != width_ || picture.height != height_)
        throw std::invalid_argument("the picture is not of the target's size");
    if (!picture.opaque) throw std::invalid_argument("the picture is not known to be opaque");
    glBindTexture(GL_TEXTURE_2D, color_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Makes GL step over the padding at the end of each row, so no packed copy is needed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.stride / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, picture.pixels);
    // This setting is the context's and would skew later uploads that expect packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    topDown_ = true;
}

void GlFramebuffer::read(Image& image) const {
    if (image.width != width_ || image.height != height_ ||
        image.pixels.size() != static_cast<size_t>(width_) * height_)
        image = Image(width_, height_);
    // Only the read binding is used, so the framebuffer being drawn to stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; content held from the top came out in
    // the picture's order.
    if (topDown_) return;
    // Swaps rows in place from both ends: with a height of 5, 0 with 4 and 1 with 3, while the
    // middle row stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(image.pixels.begin() + static_cast<ptrdiff_t>(y) * width_,
                         image.pixels.begin() + static_cast<ptrdiff_t>(y + 1) * width_,
                         image.pixels.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
}

}  // namespace platform::gl
