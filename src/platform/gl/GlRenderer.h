#pragma once

#include <memory>

#include "runtime/Object.h"

namespace platform {
class Stage;
}

namespace platform::gl {

class Context3D;
class GlContext;
class GlRenderer;

/// What a display object implements to draw with GL itself. The display
/// list composites in software; once the stage's frame is presented, the
/// GL renderer walks the stage and hands each such object it reaches, in
/// drawing order, to its renderGL (renderGLMask for an object used as a
/// mask). A plain interface, so that the display object keeps one runtime
/// base.
class GlDrawable {
public:
    virtual ~GlDrawable();
    virtual void renderGL(GlRenderer& renderer) = 0;
    virtual void renderGLMask(GlRenderer& renderer) = 0;
    /// Once per frame, before the stage is rendered, with the frame's
    /// milliseconds.
    virtual void enterFrame(int elapsed) = 0;

    /// Whether the object asked to be drawn again since the renderer last
    /// reached it; the renderer draws every drawable of the stage each frame.
    bool renderDirty() const { return renderDirty_; }

protected:
    GlDrawable();
    GlDrawable(const GlDrawable&);
    GlDrawable& operator=(const GlDrawable&) = default;
    void setRenderDirty() { renderDirty_ = true; }

private:
    friend class GlRenderer;
    bool renderDirty_ = false;
};

/// The stage's GL renderer: runs the GL drawing of the display objects that
/// have their own, after the software frame, on the stage's 3D context.
class GlRenderer : public runtime::Object {
public:
    GlRenderer(std::shared_ptr<GlContext> gl, std::shared_ptr<Context3D> context3D);
    /// Whether any object that draws with GL itself exists (in any stage).
    static bool anyDrawables();

    const std::shared_ptr<GlContext>& gl() const { return gl_; }
    const std::shared_ptr<Context3D>& context3D() const { return context3D_; }

    /// Normal blending for what is drawn next: the source, premultiplied,
    /// over the target.
    void resetBlendMode();
    /// enterFrame on every drawable on the stage, in drawing order.
    void enterFrame(Stage& stage, int elapsed);
    /// Draws every drawable the stage shows (visible all the way up), in
    /// drawing order.
    void render(Stage& stage);

private:
    std::shared_ptr<GlContext> gl_;
    std::shared_ptr<Context3D> context3D_;
};

}  // namespace platform::gl
