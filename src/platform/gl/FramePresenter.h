#pragma once

#include <memory>
#include <string>

#include "platform/assets/Image.h"

namespace platform::gl {

class GlFramebuffer;
class GlProgram;
class GlQuad;
class GlTexture;
struct StageGl;

/// Puts frames on screen the same way for every backend: the frame is
/// uploaded as a texture and drawn, scaled to fill, into an offscreen target
/// the size of the window's drawable area (a frame of the target's own size
/// is copied into it, which gives the same pixels; an opaque one, with no GL
/// drawing to come over it, is uploaded as it is and held top row first,
/// which the read-back and the copy to the window turn back); the target is
/// then copied to the window. The target stays readable for screenshots.
///
/// The presenter also makes the GL objects through which a stage draws with
/// GL (stageGl): their 3D context's back buffer is the offscreen target, and
/// a frame goes into that context's current render target, so that a
/// full-screen pass can capture it and draw its result to the screen. Needs
/// a current context of OpenGL 3.0 or later for its whole life.
class FramePresenter {
public:
    FramePresenter(int width, int height);
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    /// Changes the size of the offscreen target; its content is lost.
    void resize(int width, int height);
    /// Fills the target with an opaque colour, 0xRRGGBB.
    void clear(uint32_t rgb);
    /// Draws the frame, stretched, into the current render target of the 3D
    /// context: the offscreen target or, while a pass captures the frame, its
    /// texture; then the offscreen target is cleared to opaque black, as only
    /// the passes put something there. A screen shows no transparency: the
    /// frame's alpha is dropped.
    void present(const PixelView& frame);
    /// The target's content, top row first, into `into` (its storage kept
    /// where its size fits).
    void readBack(Image& into) const;
    /// Copies the target to the default framebuffer of the given size.
    void blitToWindow(int width, int height) const;

    /// The window's render context, the stage's 3D context and GL renderer on
    /// this presenter's context; their calls do nothing once it is gone.
    const std::shared_ptr<const StageGl>& stageGl() const { return stageGl_; }

    unsigned framebuffer() const;
    unsigned colorTexture() const;
    int width() const;
    int height() const;

    /// The GL_VERSION and GL_RENDERER texts of the current context.
    static std::string describeContext();

private:
    std::unique_ptr<GlFramebuffer> target_;
    std::unique_ptr<GlTexture> frame_;
    std::unique_ptr<GlQuad> quad_;
    std::unique_ptr<GlProgram> program_;
    std::shared_ptr<const StageGl> stageGl_;
};

}  // namespace platform::gl
