#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Object.h"

namespace platform::gl {

class GlContext;
class RenderTexture;

/// The stage's 3D context: where GL drawing goes (the back buffer, which is
/// the presenter's offscreen target and what the window shows, or a render
/// texture), its textures, and the GL state the presenter's own drawing
/// relies on. The stage's frame is drawn into the current target when it is
/// presented; passes then move the target along their chain.
class Context3D : public runtime::Object {
public:
    explicit Context3D(std::shared_ptr<GlContext> gl);
    Context3D(const Context3D&) = delete;
    Context3D& operator=(const Context3D&) = delete;

    const std::shared_ptr<GlContext>& gl() const { return gl_; }

    /// A new width x height render texture of this context.
    std::shared_ptr<RenderTexture> createRectangleTexture(int width, int height);

    /// The texture becomes the target: its framebuffer is bound and the
    /// viewport covers it. None, or a disposed texture, means the back buffer.
    void setRenderToTexture(const std::shared_ptr<RenderTexture>& texture);
    /// The back buffer becomes the target.
    void setRenderToBackBuffer();
    /// The current target; null while it is the back buffer.
    const std::shared_ptr<RenderTexture>& renderTarget() const { return target_; }
    /// Binds the current target's framebuffer and sets the viewport to it.
    void bindRenderTarget();
    /// Clears the current target: the colour given (opaque black by
    /// default), depth 1, stencil 0.
    void clear(double red = 0, double green = 0, double blue = 0, double alpha = 1);
    /// Copies a texture, stretched, into the current target.
    void copyToRenderTarget(RenderTexture& source);

    /// Binds a GL texture (0: none) to the 2D target of the active unit.
    void bindTexture(std::uint32_t texture);
    /// Puts back what the presenter's drawing expects after another
    /// program drew: no program and no element buffer bound.
    void resetProgramState();

    /// The presenter's offscreen target, its framebuffer and size.
    void setBackBuffer(std::uint32_t framebuffer, int width, int height);
    std::uint32_t backBuffer() const { return backBuffer_; }
    int backBufferWidth() const { return backWidth_; }
    int backBufferHeight() const { return backHeight_; }

private:
    std::shared_ptr<GlContext> gl_;
    std::shared_ptr<RenderTexture> target_;
    std::uint32_t backBuffer_ = 0;
    int backWidth_ = 0;
    int backHeight_ = 0;
};

}  // namespace platform::gl
