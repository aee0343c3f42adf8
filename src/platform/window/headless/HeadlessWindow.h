#pragma once

#include <deque>
#include <memory>

#include "platform/window/Window.h"

namespace platform {

namespace gl {
class FramePresenter;
}

/// A window without a display: an OpenGL compatibility context on Mesa's
/// surfaceless EGL platform renders every frame into an offscreen target.
/// It has no user, so its events are only those that its own calls cause
/// (resizing, full-screen display); input reaches a headless run through the
/// application's input queue.
class HeadlessWindow final : public Window {
public:
    /// Throws std::runtime_error when no EGL context can be made.
    explicit HeadlessWindow(const WindowSettings& settings);
    ~HeadlessWindow() override;

    bool headless() const override { return true; }
    std::string backendName() const override { return "headless"; }
    std::string describeContext() const override;

    const std::string& title() const override { return title_; }
    void setTitle(const std::string& title) override { title_ = title; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void resize(int width, int height) override;

    int displayWidth() const override { return displayWidth_; }
    int displayHeight() const override { return displayHeight_; }
    /// Sets the size of the pretended screen (1920 by 1080 at start).
    void setDisplaySize(int width, int height);

    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override;
    void setFullScreenFlag(bool on) override { fullScreen_ = on; }
    bool minimized() const override { return false; }
    bool maximized() const override { return false; }

    void pollEvents(const InputHandler& handler) override;

    void present(const PixelView& frame) override;
    void swap() override {}
    using Window::readFrame;
    void readFrame(Image& frame) override;
    gl::FramePresenter* glPresenter() override;

private:
    void makeCurrent() const;

    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
    std::unique_ptr<gl::FramePresenter> presenter_;
    std::deque<InputEvent> queue_;
    std::string title_;
    int width_, height_;
    int windowedWidth_, windowedHeight_;
    int displayWidth_ = 1920, displayHeight_ = 1080;
    bool fullScreen_ = false;
    uint32_t background_;
};

}  // namespace platform
