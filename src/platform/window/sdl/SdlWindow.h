#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "platform/window/Window.h"

struct SDL_Window;

namespace platform {

class SdlInputTranslator;
class SdlJoysticks;

namespace gl {
class FramePresenter;
}

/// A desktop window through SDL2 with an OpenGL context.
class SdlWindow final : public Window {
public:
    /// Throws std::runtime_error with SDL's reason when no window opens.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow() override;

    bool headless() const override { return false; }
    std::string backendName() const override { return "sdl"; }
    std::string describeContext() const override;

    const std::string& title() const override { return title_; }
    void setTitle(const std::string& title) override;

    int width() const override;
    int height() const override;
    void resize(int width, int height) override;

    int displayWidth() const override;
    int displayHeight() const override;

    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override;
    void setFullScreenFlag(bool on) override { fullScreen_ = on; }
    bool minimized() const override;
    bool maximized() const override;

    void pollEvents(const InputHandler& handler) override;

    void present(const PixelView& frame) override;
    void swap() override;
    using Window::readFrame;
    void readFrame(Image& frame) override;
    gl::FramePresenter* glPresenter() override { return presenter_.get(); }

    void attachJoysticks(Joysticks* joysticks) override;

private:
    void fitPresenter();
    /// Takes the full-screen flag from SDL after a change of size to
    /// width x height, and notes a full screen that the window manager ended.
    void noteFullScreen(int width, int height);
    /// Full screen without a window manager to grant it: the window itself,
    /// without its frame, over the whole display, and back to where it was.
    void cover();
    void uncover();
    void deliver(const InputEvent& event, const InputHandler& handler);
    std::pair<double, double> toStage(double wx, double wy) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    std::unique_ptr<gl::FramePresenter> presenter_;
    std::deque<InputEvent> pending_;
    std::unique_ptr<SdlInputTranslator> translator_;
    Joysticks* joysticks_ = nullptr;
    std::unique_ptr<SdlJoysticks> sdlJoysticks_;  // feeds joysticks_ while it is attached
    std::string title_;
    uint32_t background_;
    int frameWidth_, frameHeight_;  // size of the last frame, for mouse positions
    bool fullScreen_ = false;
    bool closeSent_ = false;
    /// The window covers its display by itself (cover()); where it stood
    /// and its size before.
    bool covering_ = false;

    int coveredX_ = 0, coveredY_ = 0, coveredWidth_ = 0, coveredHeight_ = 0;
};

}  // namespace platform
