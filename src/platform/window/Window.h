#pragma once

#include <functional>
#include <string>

#include "platform/assets/Image.h"
#include "platform/input/InputEvent.h"
#include "platform/window/WindowSettings.h"

namespace platform {

class Joysticks;
namespace gl {
class FramePresenter;
}

/// Receives the input and window events of one poll, in the order they came.
using InputHandler = std::function<void(const InputEvent&)>;

/// The game's window with its OpenGL context: what the frame loop and the
/// stage need of it. Sizes are in pixels. A window lives on the main thread
/// and its context is current there for the window's whole life.
class Window {
public:
    virtual ~Window() = default;

    /// True for the offscreen window that needs no display.
    virtual bool headless() const = 0;
    /// The backend's name, for messages: "sdl" or "headless".
    virtual std::string backendName() const = 0;
    /// The OpenGL version and renderer of the context.
    virtual std::string describeContext() const = 0;

    virtual const std::string& title() const = 0;
    virtual void setTitle(const std::string& title) = 0;

    /// The window's size; the size of what a frame is drawn to.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Asks for a new client size; a Resize event follows when it changes.
    virtual void resize(int width, int height) = 0;

    /// Size of the screen the window would fill in full-screen display.
    virtual int displayWidth() const = 0;
    virtual int displayHeight() const = 0;

    /// The full-screen flag as the window reports it.
    virtual bool fullScreen() const = 0;
    /// Switches full-screen display on or off; a FullScreen or Restore event
    /// and a Resize event follow.
    virtual void setFullScreen(bool on) = 0;
    /// Sets the reported flag alone, requesting no change of display mode.
    virtual void setFullScreenFlag(bool on) = 0;
    virtual bool minimized() const = 0;
    virtual bool maximized() const = 0;

    /// Delivers the events waiting since the last poll to the handler. A
    /// Close event means the user asked the window to close.
    virtual void pollEvents(const InputHandler& handler) = 0;

    /// Lets the window feed its joystick and gamepad devices into `joysticks`
    /// (null: none). A window without devices ignores it.
    virtual void attachJoysticks(Joysticks* joysticks) { (void)joysticks; }

    /// Draws one frame, scaled to the window; it stays on screen until the
    /// next one.
    virtual void present(const PixelView& frame) = 0;
    /// Shows what was drawn since the last call; with vsync it waits for the
    /// display.
    virtual void swap() = 0;
    /// What the window shows, at its own size, top row first, opaque, into
    /// `frame`, whose pixels' storage is kept where its size fits.
    virtual void readFrame(Image& frame) = 0;
    Image readFrame() {
        Image frame;
        readFrame(frame);
        return frame;
    }
    /// The presenter that draws the frames, with the window's context made
    /// current; null for a window that has none. Through it a stage draws
    /// with GL (full-screen passes).
    virtual gl::FramePresenter* glPresenter() { return nullptr; }
};

}  // namespace platform
