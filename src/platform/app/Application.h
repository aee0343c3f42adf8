#pragma once

#include <functional>
#include <memory>

#include "platform/app/Clock.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Joysticks.h"
#include "platform/window/Window.h"

namespace platform {

/// The application and its frame loop. Each frame: the window's events, then
/// the events queued in input(), go to the input handler; sockets and sound
/// completions are delivered; the frame handler runs (the per-frame event, where the
/// game updates and draws and hands its picture to present()), the window
/// shows the frame, and the loop waits for the next frame time.
///
/// A desktop window runs on the wall clock and sleeps between frames; a
/// headless one runs frames back to back on a clock that moves by exactly one
/// frame period per frame, so a run of N frames always covers the same time.
class Application {
public:
    /// Without a clock: a ManualClock for a headless window, else a SteadyClock.
    explicit Application(std::unique_ptr<Window> window, std::shared_ptr<Clock> clock = nullptr,
                         double frameRate = 60.0);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Window& window() { return *window_; }
    Clock& clock() { return *clock_; }
    /// Input injected from outside the window, delivered after its own.
    InputQueue& input() { return input_; }
    /// The joystick and gamepad devices; the window feeds them.
    Joysticks& joysticks() { return joysticks_; }

    double frameRate() const { return frameRate_; }
    /// Frames per second; a value that is not a positive number is ignored.
    void setFrameRate(double fps);

    /// The per-frame event.
    void setFrameHandler(std::function<void()> handler) { frameHandler_ = std::move(handler); }
    /// Receives every input and window event; Close also ends the loop.
    void setInputHandler(InputHandler handler) { inputHandler_ = std::move(handler); }

    /// Draws the frame to the window; the last one presented stays shown.
    void present(const PixelView& frame) { window_->present(frame); }

    /// Milliseconds since the clock began, truncated.
    int getTimer() const;

    /// Runs frames until the window closes, exit() is called or, when
    /// `maxFrames` is positive, that many frames have run. Returns the exit
    /// code. A failure thrown by a handler leaves the loop and propagates.
    int run(long maxFrames = 0);
    /// Ends the loop after the current frame with the given exit code.
    void exit(int code);
    bool running() const { return running_; }
    /// Frames completed by run() so far.
    long frameCount() const { return frames_; }

    /// The application whose loop is running, or null.
    static Application* current();

private:
    std::unique_ptr<Window> window_;
    // Attached to the window from construction until the destructor detaches it.
    Joysticks joysticks_;
    InputQueue input_;
    std::shared_ptr<Clock> clock_;
    std::function<void()> frameHandler_;
    InputHandler inputHandler_;
    double frameRate_;
    long frames_ = 0;
    int exitCode_ = 0;
    bool exiting_ = false;
    bool running_ = false;
};

}  // namespace platform
