#include "platform/gl/FramePresenter.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/gl/Context3D.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlFramebuffer.h"
#include "platform/gl/GlHeaders.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlQuad.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/StageGl.h"

namespace platform::gl {

namespace {

const char* kVertexShader = R"(#version 120
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 uv;
void main() {
    uv = texCoord;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 120
uniform sampler2D frame;
varying vec2 uv;
void main() {
    gl_FragColor = vec4(texture2D(frame, uv).rgb, 1.0);
}
)";

const char* glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void requireGl3() {
    const char* version = glText(GL_VERSION);
    int major = std::atoi(version);
    if (major < 3)
        throw std::runtime_error(std::string("OpenGL 3.0 or later is needed; the context offers \"") +
                                 version + "\"");
}

}  // namespace

FramePresenter::FramePresenter(int width, int height) {
    requireGl3();
    target_ = std::make_unique<GlFramebuffer>(width, height);
    frame_ = std::make_unique<GlTexture>();
    quad_ = std::make_unique<GlQuad>();
    program_ = std::make_unique<GlProgram>(kVertexShader, kFragmentShader);
    program_->use();
    glUniform1i(program_->uniform("frame"), 0);
    glUseProgram(0);
    auto gl = std::make_shared<GlContext>();
    auto context3D = std::make_shared<Context3D>(gl);
    context3D->setBackBuffer(target_->id(), width, height);
    auto stageGl = std::make_shared<StageGl>();
    stageGl->window = std::make_shared<RenderContext>("opengl", gl);
    stageGl->context3D = context3D;
    stageGl->renderer = std::make_shared<GlRenderer>(gl, context3D);
    stageGl_ = std::move(stageGl);
    clear(0);
}

FramePresenter::~FramePresenter() {
    // What the stage's GL objects made goes with the context; whoever still
    // holds them gets calls that do nothing.
    stageGl_->context3D->setRenderToBackBuffer();
    stageGl_->window->gl()->lose();
}

void FramePresenter::resize(int width, int height) {
    target_->resize(width, height);
    stageGl_->context3D->setBackBuffer(target_->id(), target_->width(), target_->height());
}

void FramePresenter::clear(uint32_t rgb) {
    target_->bind();
    target_->drawnUpright();
    glClearColor(((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1.f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FramePresenter::present(const PixelView& frame) {
    Context3D& context3D = *stageGl_->context3D;
    // Unscaled and not captured, drawing the frame as a quad would put each
    // pixel, opaque, in its own place in the target: a copy does the same
    // without the driver's rasteriser and fragment shader.
    const bool copied =
        !context3D.renderTarget() && frame.width == target_->width() && frame.height == target_->height();
    if (copied && frame.opaque && !GlRenderer::anyDrawables()) {
        // Opaque, and nothing draws with GL over it after: uploaded as it is,
        // held from the top, which the read-back and the blit to the window
        // turn back; the rows are not turned nor made opaque in a copy first.
        target_->writeTopDown(frame);
    } else if (copied) {
        target_->writeOpaque(frame);
    } else {
        target_->drawnUpright();
        frame_->upload(frame);
        // A frame captured by a pass reaches the screen only through the passes.
        if (auto captured = context3D.renderTarget()) {
            context3D.setRenderToBackBuffer();
            context3D.clear();
            context3D.setRenderToTexture(captured);
        }
    }
    // Both ways leave the GL state as the drawing does, which the stage's
    // own GL drawing then meets.
    context3D.bindRenderTarget();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    if (!copied) {
        program_->use();
        frame_->bind(0);
        quad_->draw();
    } else {
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FramePresenter::readBack(Image& into) const { target_->read(into); }

void FramePresenter::blitToWindow(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A target held from the top is turned over on the way.
    const bool turned = target_->topDown();
    glBlitFramebuffer(0, 0, target_->width(), target_->height(), 0, turned ? height : 0, width, turned ? 0 : height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

unsigned FramePresenter::framebuffer() const { return target_->id(); }
unsigned FramePresenter::colorTexture() const { return target_->colorTexture(); }
int FramePresenter::width() const { return target_->width(); }
int FramePresenter::height() const { return target_->height(); }

std::string FramePresenter::describeContext() {
    return std::string("OpenGL ") + glText(GL_VERSION) + " on " + glText(GL_RENDERER);
}

}  // namespace platform::gl
