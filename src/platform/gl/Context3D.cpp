/*
 * Keeps one current target, a render texture or the back buffer when target_ is null, and points
 * GL at it. Setting a target, clearing and copying all go through bindRenderTarget, which sets
 * framebuffer and viewport together. Calls that touch GL do nothing once the shared GlContext is
 * no longer alive, so holders may outlive it.
 */
#include "platform/gl/Context3D.h"

#include "platform/gl/GlContext.h"
#include "platform/gl/GlHeaders.h"
#include "platform/gl/RenderTexture.h"

namespace platform::gl {

Context3D::Context3D(std::shared_ptr<GlContext> gl) : gl_(std::move(gl)) {}

std::shared_ptr<RenderTexture> Context3D::createRectangleTexture(int width, int height) {
    return std::make_shared<RenderTexture>(gl_, width, height);
}

void Context3D::setRenderToTexture(const std::shared_ptr<RenderTexture>& texture) {
    target_ = texture && !texture->disposed() ? texture : nullptr;
    bindRenderTarget();
}

void Context3D::setRenderToBackBuffer() {
    target_ = nullptr;
    bindRenderTarget();
}

void Context3D::bindRenderTarget() {
    if (!gl_->alive()) return;
    // A texture may be disposed after it became the target; drawing then falls back to the back
    // buffer.
    if (target_ && target_->disposed()) target_ = nullptr;
    if (target_) {
        glBindFramebuffer(GL_FRAMEBUFFER, target_->glFramebuffer());
        glViewport(0, 0, target_->width(), target_->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
        glViewport(0, 0, backWidth_, backHeight_);
    }
}

void Context3D::clear(double red, double green, double blue, double alpha) {
    if (!gl_->alive()) return;
    bindRenderTarget();
    glClearColor(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue),
                 static_cast<GLfloat>(alpha));
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Context3D::copyToRenderTarget(RenderTexture& source) {
    if (!gl_->alive() || source.disposed()) return;
    bindRenderTarget();
    const int width = target_ ? target_->width() : backWidth_;
    const int height = target_ ? target_->height() : backHeight_;
    // Only the read side changes; the draw side keeps the target bound above.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.glFramebuffer());
    glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binding GL_FRAMEBUFFER sets both sides, so later reads no longer come from the source.
    bindRenderTarget();
}

void Context3D::bindTexture(std::uint32_t texture) {
    if (gl_->alive()) glBindTexture(GL_TEXTURE_2D, texture);
}

void Context3D::resetProgramState() {
    if (!gl_->alive()) return;
    glUseProgram(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Binds nothing: a new size reaches the viewport at the next bindRenderTarget.
void Context3D::setBackBuffer(std::uint32_t framebuffer, int width, int height) {
    backBuffer_ = framebuffer;
    backWidth_ = width;
    backHeight_ = height;
}

}  // namespace platform::gl
