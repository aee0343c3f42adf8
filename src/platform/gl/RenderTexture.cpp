/*
 * Keeps a colour texture that GL can draw into and copies its content back into an image. The
 * constructor allocates the texture, and glFramebuffer wraps it in a framebuffer on first use,
 * which read relies on too. A texture name of 0 is the shared sign that there is nothing to work
 * on, whether after dispose or because no live context was there at construction. Methods that
 * bind a texture or framebuffer put the earlier binding back, so a caller's passes can go on
 * around them.
 */
#include "platform/gl/RenderTexture.h"

#include <algorithm>

#include "platform/gl/GlContext.h"
#include "platform/gl/GlHeaders.h"

namespace platform::gl {

RenderTexture::RenderTexture(std::shared_ptr<GlContext> gl, int width, int height)
    : gl_(std::move(gl)), width_(std::max(0, width)), height_(std::max(0, height)) {
    // Without a live context the texture name stays 0, so the object counts as disposed from the
    // start.
    if (!gl_ || !gl_->alive()) return;
    // GL refuses larger sizes; the texture keeps the largest it accepts.
    const int largest = gl_->getInteger(GL_MAX_TEXTURE_SIZE);
    width_ = std::min(width_, largest);
    height_ = std::min(height_, largest);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

RenderTexture::~RenderTexture() { dispose(); }

void RenderTexture::dispose() {
    // With the context gone the names are only forgotten. Zeroing them makes a second call
    // harmless, such as the destructor's after an explicit dispose.
    if (gl_ && gl_->alive()) {
        if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_ != 0) glDeleteTextures(1, &texture_);
    }
    framebuffer_ = 0;
    texture_ = 0;
}

std::uint32_t RenderTexture::glFramebuffer() {
    // A null context implies a texture name of 0, so testing the name first keeps gl_ from being
    // dereferenced when null.
    if (framebuffer_ != 0 || texture_ == 0 || !gl_->alive()) return framebuffer_;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return framebuffer_;
}

std::int32_t RenderTexture::textureTarget() const { return GL_TEXTURE_2D; }
std::int32_t RenderTexture::internalFormat() const { return GL_RGBA8; }

void RenderTexture::clearStorage() {
    if (texture_ == 0 || !gl_->alive()) return;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture keeps its name and size, so a framebuffer made earlier still refers to it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

Image RenderTexture::read() {
    if (texture_ == 0 || !gl_->alive() || width_ == 0 || height_ == 0) return {};
    Image image(width_, height_);
    GLint previous = 0;
    // Queried before glFramebuffer runs, because its first call rebinds the read target as well.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, glFramebuffer());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Row y trades places with row height - 1 - y. With 5 rows, 0 swaps with 4, 1 with 3, and row
    // 2 stays; going past the middle would undo the swaps.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(image.pixels.begin() + static_cast<ptrdiff_t>(y) * width_,
                         image.pixels.begin() + static_cast<ptrdiff_t>(y + 1) * width_,
                         image.pixels.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
    return image;
}

}  // namespace platform::gl
