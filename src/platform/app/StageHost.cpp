#include "platform/app/StageHost.h"

#include <stdexcept>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gl/FramePresenter.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/StageGl.h"

namespace platform {

namespace {

// Tells the stage the size of the screen it would fill in full-screen
// display, for stages that keep it.
template <class S>
void reportScreenSize(S& stage, const Window& window) {
    if constexpr (requires { stage.setFullScreenSize(1, 1); })
        stage.setFullScreenSize(window.displayWidth(), window.displayHeight());
}

}  // namespace

StageHost::StageHost(Application& application, std::shared_ptr<Stage> stage)
    : application_(application), stage_(std::move(stage)) {
    if (!stage_) throw std::invalid_argument("StageHost needs a stage");
    stage_->setFrameRate(application_.frameRate());
    stage_->onDisplayStateRequest = [this](StageDisplayState state) {
        application_.window().setFullScreen(state != StageDisplayState::NORMAL);
    };
    reportScreenSize(*stage_, application_.window());
    if (gl::FramePresenter* presenter = application_.window().glPresenter()) {
        gl_ = presenter->stageGl();
        gl::setStageGl(stage_.get(), gl_);
    }
    application_.setInputHandler([this](const InputEvent& event) {
        if (const auto* w = std::get_if<WindowInput>(&event); w && w->kind == WindowInput::Resize)
            reportScreenSize(*stage_, application_.window());
        stage_->dispatchInput(event);
    });
    application_.setFrameHandler([this] { runFrame(); });
}

StageHost::~StageHost() {
    if (gl_) gl::setStageGl(stage_.get(), nullptr);
    application_.setInputHandler(nullptr);
    application_.setFrameHandler(nullptr);
    stage_->onDisplayStateRequest = nullptr;
}

void StageHost::runFrame() {
    application_.setFrameRate(stage_->frameRate());
    const int now = application_.getTimer();
    const int elapsed = lastTimer_ < 0 ? 0 : now - lastTimer_;
    lastTimer_ = now;
    // The frame's handlers may draw with GL (a pass captures the frame), so
    // the window's context is current from here on.
    if (gl_) application_.window().glPresenter();
    stage_->dispatchFrame();
    if (gl_) gl_->renderer->enterFrame(*stage_, elapsed);
    const int w = stage_->stageWidth(), h = stage_->stageHeight();
    if (w <= 0 || h <= 0) return;
    if (!frame_ || frame_->width() != w || frame_->height() != h)
        frame_ = std::make_shared<BitmapData>(w, h, false, 0xFFFFFFFF);
    stage_->render(*frame_);
    // An opaque picture (not transparent) keeps every alpha at 0xFF.
    application_.present(PixelView{frame_->data(), w, h, w * 4, !frame_->transparent()});
    // The frame went into the 3D context's target; the passes take it from
    // there, in drawing order, the last one onto the screen.
    if (gl_) {
        application_.window().glPresenter();
        gl_->renderer->render(*stage_);
    }
}

}  // namespace platform
